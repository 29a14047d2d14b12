#include "SymbolRecords.h"

#include <cmath>

namespace cadhost {

double LinetypeRecord::patternLength() const
{
    double total = 0.0;
    for (double d : m_dashes)
        total += std::fabs(d);
    return total;
}

void TextStyleRecord::setFont(const CString& face, bool bold, bool italic, int charset, int pitchAndFamily)
{
    m_face = face;
    m_bold = bold;
    m_italic = italic;
    m_charset = charset;
    m_pitchAndFamily = pitchAndFamily;
}

bool BlockRecord::isAnonymous() const
{
    return !name().IsEmpty() && name()[0] == L'*' && !isLayout();
}

} // namespace cadhost
