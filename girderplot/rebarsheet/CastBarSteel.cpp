#include "CastBarSteel.h"

#include "CKrBoxSection.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKdHoopSteelMark.h"
#endif

#include "CKmRealOperator.h"

#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

namespace castbar
{
double MidWebSlope(const CKrBoxSection& section, int k, double leftSlope, double rightSlope)
{
    const CKmPoint3d m = section.ptMidWebLeft[k][1].MiddleTo(section.ptMidWebRight[k][1]);
    const bool left = CKmRealOperator::RealCompare(m.x, section.ptCrown.x, -1.0, -1.0) == -1;
    return left ? leftSlope : -rightSlope;
}

#if !KXPLOT_PREVIEW_BUILD
void SetUpStirrup(CKdHoopSteelMark& hoop, double slope, double sideAngle)
{
    const double* v = hoop.m_dParam;
    hoop.InitTrapeziaHoopSteel(v[0], v[0], v[1] - v[0], sideAngle, v[2], v[3], std::atan(slope), 0.0);
    hoop.CalHoopSteelLen();
}
#endif
} // namespace castbar

GIRDERPLOT_END_NAMESPACE
