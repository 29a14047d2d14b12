// The preview library's check-hole plan of the "other bars" page and its
// symbols: "s4" the ring spacing (two or more rings), "s1" the radial bar's
// length, "s2" the hole and "s3" the vertical cover. Without a ring the plan
// is the hole alone; with fewer vertical bars than rings, the rings alone.
#include "CKxDrawSteelCast.h"
#include "KxDrawLines.h"
#include "KxPlotConstants.h"

#include "CKgAlignDimension.h"
#include "CKgRadiusDimension.h"

#include <algorithm>
#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
using KxDrawLines::At;
using KxDrawLines::Line;
constexpr double kTwoDegrees = 0.03490658503988659;
} // namespace

int CKxDrawSteelCast::DrawCheckHolePlan(const CKmPoint3d& origin)
{
    const CKxCheckHoleDetail::Record r = CheckHoleDetail().GetRecord();
    const double F = r.m_dDiameter;
    const int nr = std::max(r.m_iPlanRings, 0);
    const int m = nr > 0 ? r.m_iVertBarCount / nr : 0;
    DrawTitle(At(origin.x, origin.y - 12.0), L"平 面", L" ");
    UseViewDimstyle(r.m_dPlanScale);
    const CKmPoint3d O = At(origin.x, origin.y - 35.0 - F / 2.0);
    m_CheckHolePlanPoint = O;
    SetCurLayer(CKdEnum::LayerOutline);
    CreateEntCircle(O, F / 2.0, static_cast<CKdObjectId*>(nullptr));
    SetCurLayer(CKdEnum::LayerBundle);
    const double R = F / 2.0 + r.m_dPlanCover;
    const double sp = r.m_dRingSpace;
    for (int k = 0; k < nr; ++k)
        CreateEntCircle(O, R + k * sp, static_cast<CKdObjectId*>(nullptr));
    if (m <= 0)
        return 1;
    const double step = 2.0 * KxPlot::kPi / m;
    for (int k = 0; k < nr; ++k)
        for (int q = 1; q <= m; ++q)
            DrawPointBar(O + CKmVector3d(std::cos(q * step), std::sin(q * step), 0.0) * (R - 0.4 + k * sp), 1.0);
    for (int q = 1; q <= m; ++q)
    {
        const double a = q * step + kTwoDegrees;
        const CKmVector3d u(std::cos(a), -std::sin(a), 0.0);
        Line(*this, O + u * R, O + u * (R + r.m_dRadialLength));
    }
    if (nr >= 2)
    {
        SetCurLayer(CKdEnum::LayerDim);
        const double a = (m / 2 + 1.5) * step + kTwoDegrees;
        const CKmVector3d u(std::cos(a), -std::sin(a), 0.0);
        const CKmPoint3d Q0 = O + u * R;
        const CKmPoint3d Q1 = O + u * (R + sp);
        AppendSketchDimension(new CKgAlignDimension(Q1, Q0, Q0 + CKmVector3d(0.0, 5.0, 0.0), L"s4"));
    }
    return 1;
}

void CKxDrawSteelCast::DimPertainSpace()
{
    SetCurLayer(CKdEnum::LayerDim);
    const CKmPointArray& A = m_CheckHoleFacadePoints;
    const CKmPointArray& B = m_CheckHoleBarPoints;
    if (A.GetSize() > 0 && B.GetSize() > 0)
    {
        const CKmPoint3d a = A[0] + CKmVector3d(0.0, 2.0, 0.0);
        AppendSketchDimension(new CKgAlignDimension(At(B[0].x, a.y), a, A[0] + CKmVector3d(0.0, 7.0, 0.0), L"s1"));
    }
    const double F = CheckHoleDetail().GetRecord().m_dDiameter;
    const CKmPoint3d& O = m_CheckHolePlanPoint;
    AppendSketchDimension(new CKgRadiusDimension(O, O + CKmVector3d(F / 2.0, 0.0, 0.0), -5.0, L"s2"));
    const CKmPoint3d& H = m_CheckHoleKeyPoints[7];
    AppendSketchDimension(new CKgRadiusDimension(H + CKmVector3d(0.0, 10.0, 0.0), H, -5.0, L"s3"));
}

GIRDERPLOT_END_NAMESPACE
