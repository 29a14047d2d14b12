#include "CKxDrawDripChannel.h"
#include "KxDrawLines.h"
#include "KxScaleText.h"
#include "KxViewScale.h"

#include "CKmCurrency.h"
#include "CKmStringOperator.h"

#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
CKdObjectId* const kNoId = nullptr;
} // namespace

CKxDrawDripChannel::CKxDrawDripChannel() = default;

CKxDrawDripChannel::~CKxDrawDripChannel() = default;

std::unique_ptr<CKxDrawDripChannel> CKxDrawDripChannel::CreateObject()
{
    return std::make_unique<CKxDrawDripChannel>();
}

void CKxDrawDripChannel::InitScale(double dScale)
{
    const double factor = 1000.0 / dScale;
    m_objSection.ParamScale(factor);
    m_objDripChannel.ParamScale(factor);
    m_objTransSlope.ParamScale(factor);
}

void CKxDrawDripChannel::OpenDetail(const CKmPoint3d& ptInsert, double dScale)
{
    DrawTitle(ptInsert, L"滴水槽大样", KxScaleText(dScale));
    UseViewDimstyle(dScale);
    m_objSection = m_objContour.m_BoxGriderSection;
    m_objDripChannel = m_objContour.m_DripChannel;
    m_objTransSlope = m_objContour.m_TransSlope;
    InitScale(dScale);
}

#if !KXPLOT_PREVIEW_BUILD
int CKxDrawDripChannel::DrawDripChannel(const CKmPoint3d& ptInsert, double dScale)
{
    if (!KxViewScale::Usable(dScale, L"滴水槽大样"))
        return 1;
    OpenDetail(ptInsert, dScale);

    const double t0 = m_objSection.m_dArmEndHeigh;
    const double w1 = m_objSection.m_dArmChop1Width, h1 = m_objSection.m_dArmChop1Heigh;
    const double a = m_objDripChannel.m_dDistance, r2 = m_objDripChannel.m_dRadius;
    const double r1 = m_objDripChannel.m_dChopRadius;
    // Positive when the deck falls towards the right edge (the tip).
    const double i = m_objTransSlope.m_dRightSlope;

    const CKmPoint3d P0(ptInsert.x - 20.0, ptInsert.y - 10.0, 0.0);
    const CKmPoint3d P1(P0.x + 40.0, P0.y - 40.0 * i, 0.0);
    const CKmPoint3d B(P1.x, P1.y - t0, 0.0);
    // The underside reaches the thickness h1 at w1 from the tip.
    const double fall = w1 > 0.0 ? (h1 - t0) / w1 - i : -i;
    auto underside = [&](double x) { return CKmPoint3d(x, B.y - fall * (B.x - x), 0.0); };
    const CKmPoint3d P6 = underside(P0.x);

    CKmPoint3d P2 = B, P3 = B;
    if (r1 > 0.0) {
        const double G = CKmCurrency::GetAngleBy3Pt(P1, B, P6);
        const double tangent = r1 / std::tan(G / 2.0);
        P2 = CKmPoint3d(B.x, B.y + tangent, 0.0);
        P3 = CKmCurrency::GetLinePointByDistance(B, P6, tangent);
    }
    const CKmPoint3d C1(P2.x - r1, P2.y, 0.0);
    const CKmPoint3d C2 = underside(B.x - a);
    const CKmPoint3d P4 = CKmCurrency::GetLinePointByDistance(C2, B, r2);
    const CKmPoint3d P5 = CKmCurrency::GetLinePointByDistance(C2, P6, r2);

    SetCurLayer(CKdEnum::LayerStruct);
    KxDrawLines::Line(*this, P0, P1);
    KxDrawLines::Line(*this, P1, P2);
    KxDrawLines::Line(*this, P3, P4);
    KxDrawLines::Line(*this, P5, P6);
    if (r1 > 0.0)
        CKdDraw::CreateEntArc(C1, P3, P2, r1, kNoId);
    CKdDraw::CreateEntArc(C2, B, P6, r2, kNoId);

    SetCurLayer(CKdEnum::LayerAssist);
    CKmPoint3d breakTop(P0.x, P0.y + 2.5, 0.0), breakBottom(P6.x, P6.y - 2.5, 0.0);
    DrawBreakLine(breakTop, breakBottom, 1, kNoId);

    SetCurLayer(CKdEnum::LayerDim);
    CKdDraw::CreateEntAlignDimension(P1, B, CKdEnum::DimVertical, 1, 4, CString(), kNoId);
    CKdDraw::CreateEntAlignDimension(C2, B, CKdEnum::DimHorizontal, -1, -4, CString(), kNoId);
    DrawLeader(C2, -5, -5, L"滴水槽", CString(), CKdEnum::DirectHorizontal);
    // The radii in drawing units: centimetres of the girder at the sheet's 1:10.
    const double diagonal = std::sqrt(0.5);
    if (r1 > 0.0)
        CKdDraw::CreateEntRadialDimension(C1, CKmPoint3d(C1.x + r1 * diagonal, C1.y - r1 * diagonal, 0.0), 5.0,
                                          L"R" + CKmStringOperator::GetRealString(r1, -2), kNoId);
    CKdDraw::CreateEntRadialDimension(C2, CKmPoint3d(C2.x - r2 * diagonal, C2.y + r2 * diagonal, 0.0), 5.0,
                                      L"R" + CKmStringOperator::GetRealString(r2, -2), kNoId);
    return 1;
}
#endif
GIRDERPLOT_END_NAMESPACE
