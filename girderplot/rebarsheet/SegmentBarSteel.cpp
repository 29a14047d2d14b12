#include "SegmentBarSteel.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKdLineSteelMark.h"
#endif

#include "CKmRealOperator.h"

#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

namespace segmentbar
{
double WebAngle(double webSlope)
{
    return CKmRealOperator::RealEqual(webSlope, 0.0, -1.0, -1.0) ? CKmRealOperator::GetPI() / 2.0 : std::atan(webSlope);
}

#if !KXPLOT_PREVIEW_BUILD
void FinishLine(CKdLineSteelMark& mark, double a, double b, double sketch, int startType, int endType)
{
    mark.SetLineLength(a, b);
    mark.m_dDrawLine1 = sketch;
    mark.m_iStartType = startType;
    mark.m_iEndType = endType;
    mark.CalLineSteelLen();
}
#endif
} // namespace segmentbar

GIRDERPLOT_END_NAMESPACE
