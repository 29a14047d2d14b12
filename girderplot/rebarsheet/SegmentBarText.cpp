#include "SegmentBarText.h"

#include "KxRefusal.h"
#include "KxScaleText.h"

GIRDERPLOT_BEGIN_NAMESPACE

namespace segmentbar
{
CString ScaleText(double scale)
{
    return KxScaleText(scale);
}

void Refuse(const CString& text)
{
    KxRefusal::Refuse(text);
}

bool ScalesPositive(std::initializer_list<double> scales, const CString& sheet)
{
    return KxRefusal::ScalesPositive(scales, sheet);
}

bool Positive(double value, const CString& sheet, const CString& what)
{
    return KxRefusal::Positive(value, sheet, what);
}
} // namespace segmentbar

GIRDERPLOT_END_NAMESPACE
