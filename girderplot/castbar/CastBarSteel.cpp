#include "CastBarSteel.h"

#include "CKrBoxSection.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKdHoopSteelMark.h"
#include "CKdLineSteelMark.h"
#endif

#include "CKmRealOperator.h"

#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

namespace castbar
{
double WebAngle(double webSlope)
{
    return CKmRealOperator::RealEqual(webSlope, 0.0, -1.0, -1.0) ? CKmRealOperator::GetPI() / 2.0 : std::atan(webSlope);
}

double MidWebSlope(const CKrBoxSection& section, int k, double leftSlope, double rightSlope)
{
    const CKmPoint3d m = section.ptMidWebLeft[k][1].MiddleTo(section.ptMidWebRight[k][1]);
    const bool left = CKmRealOperator::RealCompare(m.x, section.ptCrown.x, -1.0, -1.0) == -1;
    return left ? leftSlope : -rightSlope;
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

void SetUpStirrup(CKdHoopSteelMark& hoop, double slope, double sideAngle)
{
    const double* v = hoop.m_dParam;
    hoop.InitTrapeziaHoopSteel(v[0], v[0], v[1] - v[0], sideAngle, v[2], v[3], std::atan(slope), 0.0);
    hoop.CalHoopSteelLen();
}
#endif
} // namespace castbar

GIRDERPLOT_END_NAMESPACE
