#include "CKdContinueDimInfo.h"

namespace drawlayout
{

void CKdContinueDimInfo::SetUnit(bool on, bool first, bool last)
{
    m_nUnitFlags = on ? 1 + 2 * (first ? 1 : 0) + 4 * (last ? 1 : 0) : 0;
}
} // namespace drawlayout
