// The preview library's detail "滴水槽大样" for the drainage page: the tip of
// the right flange with its rounded corner and the drip groove, the groove's
// distance from the tip "B" and the radii "R5" (also when 0) and "R1" as
// sketch items, and the leader naming the groove. The underside runs through
// the tip's lower corner D with the slope k = (c1 + a1 s - a) / a1.
#include "CKxDrawDripChannel.h"
#include "KxDrawLines.h"
#include "KxPlotConstants.h"
#include "KxViewScale.h"

#include "CKgAlignDimension.h"
#include "CKgRadiusDimension.h"

#include "CKmCurrency.h"

#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

int CKxDrawDripChannel::DrawDripChannel(const CKmPoint3d& ptInsert, double dScale)
{
    if (!KxViewScale::Usable(dScale, L"滴水槽大样"))
        return 1;
    OpenDetail(ptInsert, dScale);
    const double a = m_objSection.m_dArmEndHeigh;
    const double a1 = m_objSection.m_dArmChop1Width, c1 = m_objSection.m_dArmChop1Heigh;
    const double b = m_objDripChannel.m_dDistance, r1 = m_objDripChannel.m_dRadius;
    const double r5 = m_objDripChannel.m_dChopRadius;
    const double s = m_objTransSlope.m_dRightSlope;

    SetCurLayer(CKdEnum::LayerStruct);
    const CKmPoint3d A(ptInsert.x - 20.0, ptInsert.y - 10.0, 0.0);
    const CKmPoint3d C(A.x + 40.0, A.y - 40.0 * s, 0.0);
    KxDrawLines::Line(*this, A, C);
    // Without a first chamfer length the underside has no slope: the deck alone.
    if (std::fabs(a1) < KxPlot::kCountTolerance)
        return 1;
    const CKmPoint3d D(C.x, C.y - a, 0.0);
    const double k = (c1 + a1 * s - a) / a1;
    const CKmPoint3d F(A.x, D.y + k * (A.x - D.x), 0.0);

    // The rounded corner: J on the tip face, K on the underside, G the centre.
    CKmPoint3d J = D, K = D;
    if (std::fabs(r5) >= KxPlot::kCountTolerance)
    {
        const double t = r5 / std::tan(CKmCurrency::GetAngleBy3Pt(C, D, F) / 2.0);
        J = CKmPoint3d(D.x, D.y + t, 0.0);
        K = CKmCurrency::GetLinePointByDistance(D, F, t);
    }
    const CKmPoint3d G(J.x - r5, J.y, 0.0);
    // The groove: centre M on the underside, N1 towards the tip, N2 towards the cut.
    const CKmPoint3d M(D.x - b, D.y - k * b, 0.0);
    const CKmPoint3d N1 = CKmCurrency::GetLinePointByDistance(M, D, r1);
    const CKmPoint3d N2 = CKmCurrency::GetLinePointByDistance(M, F, r1);

    KxDrawLines::Line(*this, C, J);
    KxDrawLines::Line(*this, K, N1);
    KxDrawLines::Line(*this, N2, F);
    CKdObjectId* const noId = nullptr;
    CKdDraw::CreateEntArc(G, K, J, r5, noId);
    CKdDraw::CreateEntArc(M, D, F, r1, noId);

    SetCurLayer(CKdEnum::LayerAssist);
    CKmPoint3d breakTop(A.x, A.y + 2.5, 0.0), breakBottom(F.x, F.y - 2.5, 0.0);
    DrawBreakLine(breakTop, breakBottom, 1, noId);

    SetCurLayer(CKdEnum::LayerDim);
    AppendSketchDimension(new CKgLinearDimension(M, D, CKgEnum::DimHorizontal, -1.0, -4.0, L"B"));
    DrawLeader(M, -5.0, -5.0, L"滴水槽", CString(), CKdEnum::DirectHorizontal);
    const double diagonal = std::sqrt(0.5);
    AppendSketchDimension(
        new CKgRadiusDimension(G, CKmPoint3d(G.x + r5 * diagonal, G.y - r5 * diagonal, 0.0), 5.0, L"R5"));
    AppendSketchDimension(
        new CKgRadiusDimension(M, CKmPoint3d(M.x - r1 * diagonal, M.y + r1 * diagonal, 0.0), 5.0, L"R1"));
    return 1;
}

GIRDERPLOT_END_NAMESPACE
