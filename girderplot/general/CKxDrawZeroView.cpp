#include "CKxDrawZeroView.h"
#include "CKxZeroBlockVolume.h"
#include "KxDrawLines.h"
#include "KxHaunchFit.h"
#include "KxScaleText.h"
#include "KxViewScale.h"

#include "CKmCurrency.h"
#include "CKmStringOperator.h"

#include <algorithm>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
constexpr int kViewScale = 0;
CKdObjectId* const kNoId = nullptr;

using KxDrawLines::At;
using KxDrawLines::Line;
} // namespace

CKxDrawZeroView::CKxDrawZeroView()
{
    m_dViewScale[0] = 50.0;
    m_dViewScale[1] = 50.0;
    m_dViewScale[2] = 50.0;
}

CKxDrawZeroView::~CKxDrawZeroView() = default;

std::unique_ptr<CKxDrawZeroView> CKxDrawZeroView::CreateObject()
{
    return std::make_unique<CKxDrawZeroView>();
}

int CKxDrawZeroView::DrawWorking(const CKmPoint3d& pt)
{
    if (!KxViewScale::Usable(m_dViewScale[kViewScale], L"零号块构造图"))
        return 1;
    // A scaled copy: the owner's contour keeps its metres exactly.
    CKxProjectContour working(m_objContour);
    working *= 1000.0 / m_dViewScale[kViewScale];
    m_pWorking = &working;
    switch (working.m_TrigidContour[m_iTFrame].m_ZeroBlock.m_iZeroBlockType)
    {
    case 0:
        DrawZero1(pt);
        break;
    case 1:
        DrawZero2(pt);
        break;
    case 2:
        DrawZero3(pt);
        break;
    case 3:
        DrawZero4(pt);
        break;
    default:
        break;
    }
    DrawFree();
    return 1;
}

void CKxDrawZeroView::DrawFree()
{
    m_arrFacadePoint.RemoveAll();
    m_arrPlanPoint.RemoveAll();
    m_pWorking = nullptr;
}

int CKxDrawZeroView::DrawZero1(const CKmPoint3d& pt)
{
    DrawFacade1(pt);
    const double Hp = m_pWorking->m_TrigidContour[m_iTFrame].m_BeamDepth.m_dPierHeigh;
    DrawPlan1(At(pt.x, pt.y - Hp - 50.0));
    return 1;
}

int CKxDrawZeroView::DrawZero2(const CKmPoint3d& pt)
{
    DrawFacade2(pt);
    const double Hp = m_pWorking->m_TrigidContour[m_iTFrame].m_BeamDepth.m_dPierHeigh;
    DrawPlan2(At(pt.x, pt.y - Hp - 50.0));
    return 1;
}

// Double-chamber and reinforced blocks have no general views.
int CKxDrawZeroView::DrawZero3(const CKmPoint3d&)
{
    return 1;
}

int CKxDrawZeroView::DrawZero4(const CKmPoint3d&)
{
    return 1;
}

int CKxDrawZeroView::DrawFacade1(const CKmPoint3d& pt)
{
    DrawFacadeTitle(pt);
    return DrawFacadeInnerFrame1(At(pt.x, pt.y - 15.0));
}

int CKxDrawZeroView::DrawFacade2(const CKmPoint3d& pt)
{
    DrawFacadeTitle(pt);
    return DrawFacadeOuterFrame2(At(pt.x, pt.y - 15.0));
}

void CKxDrawZeroView::DrawFacadeTitle(const CKmPoint3d& pt)
{
    const double scale = m_dViewScale[kViewScale];
    UseViewDimstyle(scale);
    DrawTitle(pt, L"立面图", scale);
}

int CKxDrawZeroView::DrawPlan1(const CKmPoint3d& pt)
{
    DrawTitle(pt, L"平面", KxScaleText(m_dViewScale[kViewScale]));
    return DrawPlanOuterFrame1(At(pt.x, pt.y - 15.0));
}

int CKxDrawZeroView::DrawPlan2(const CKmPoint3d& pt)
{
    DrawTitle(pt, L"平面", KxScaleText(m_dViewScale[kViewScale]));
    return DrawPlanOuterFrame2(At(pt.x, pt.y - 15.0));
}

#if !KXPLOT_PREVIEW_BUILD
// The preview library's frames add the page's symbols as sketch items.
int CKxDrawZeroView::DrawFacadeInnerFrame1(const CKmPoint3d& pt)
{
    return DrawFacadeFrame(pt, true, m_arrFacadePoint);
}

int CKxDrawZeroView::DrawFacadeOuterFrame2(const CKmPoint3d& pt)
{
    CKmPointArray points;
    return DrawFacadeFrame(pt, false, points);
}
#endif

int CKxDrawZeroView::DrawFacadeFrame(const CKmPoint3d& p, bool hollow, CKmPointArray& A)
{
    CKxTrigidContour frame = m_pWorking->m_TrigidContour[m_iTFrame];
    frame.InitModulus();
    const CKxLongitudinalStag& stag = frame.m_LongitudinalStag;
    const CKxZeroBlock& z = frame.m_ZeroBlock;
    const double Z = stag.m_dZeroBlockLength, s0 = stag.m_adSegmentLength[0];
    const double Hp = frame.m_BeamDepth.m_dPierHeigh;
    const double x1Law = frame.GetCantileverSectX(1);
    const double H1 = frame.GetBeamDepth(x1Law), t1 = frame.GetPlateThick(x1Law);
    const double B = z.m_dCrossBeamWidth, Dw = z.m_dSideDiaphragmWidth;
    const double Ts = m_pWorking->m_BoxGriderSection.m_dTopThick;
    const double x0 = p.x - (Z / 2.0 + s0) / 2.0, x1 = x0 + Z / 2.0 + s0;
    const double xz = x0 + Z / 2.0, xb = x0 + B / 2.0, y0 = p.y;
    // Haunches facing each other across a cell lower than both (a shallow
    // girder) shrink in proportion, slopes kept, until they meet.
    const double f0 = KxHaunchFit::Shrink(Hp - z.m_dTopThick - z.m_dBotThick, z.m_adZeroBotChop[1],
                                          z.m_adZeroTopChop[1]);
    double ch = z.m_adOneTopChop[0], cv = z.m_adOneTopChop[1];
    double dh = z.m_adOneBotChop[0], dv = z.m_adOneBotChop[1];

    A.RemoveAll();
    auto add = [&A](CKmPoint3d q) { A.Add(q); };
    add(At(x0, y0));
    add(At(x1, y0));
    add(At(x1, y0 - H1));
    add(At(xz, y0 - Hp));
    add(At(x0, y0 - Hp));
    add(At(x0, y0 - z.m_dTopThick));
    add(At(xb - Dw - z.m_adZeroTopChop[0] * f0, y0 - z.m_dTopThick));
    add(At(xb - Dw, y0 - z.m_dTopThick - z.m_adZeroTopChop[1] * f0));
    add(At(xb - Dw, y0 - Hp + z.m_dBotThick + z.m_adZeroBotChop[1] * f0));
    add(At(xb - Dw - z.m_adZeroBotChop[0] * f0, y0 - Hp + z.m_dBotThick));
    add(At(x0, y0 - Hp + z.m_dBotThick));
    // The segment's bottom slab at the foot of its haunch, which moves as
    // the haunches shrink.
    auto foot = [&](double reach) {
        CKmPoint3d q = CKmCurrency::GetLinePointByCoordinate(A[2], A[3], xb + reach, 1);
        q.y += frame.GetPlateThick(x1Law + (x1 - xb - reach));
        return q;
    };
    const double f1 = CKxZeroBlockVolume::OneHaunchFit(frame, Ts);
    ch *= f1;
    cv *= f1;
    dh *= f1;
    dv *= f1;
    CKmPoint3d Q = foot(dh);
    add(At(x1, y0 - Ts));
    add(At(xb + ch, y0 - Ts));
    add(At(xb, y0 - Ts - cv));
    add(At(Q.x - dh, Q.y + dv));
    add(Q);
    add(At(x1, y0 - H1 + t1));

    SetCurLayer(CKdEnum::LayerStruct);
    Line(*this, A[0], A[1]);
    Line(*this, A[2], A[3]);
    Line(*this, A[3], A[4]);
    SetCurLayer(CKdEnum::LayerOutline);
    if (hollow)
        CKdDraw::CreateEntPolyline(&A[5], 6, false, kNoId);
    CKdDraw::CreateEntPolyline(&A[11], 6, false, kNoId);
    const CKxGirderChannels& manhole = m_pWorking->m_GirderChannels[1];
    if (manhole.m_iExist)
    {
        const double y = A[14].y, hm = manhole.m_dHeigh;
        const double inner = hollow ? xb - Dw : x0;
        Line(*this, At(inner, y), A[14]);
        Line(*this, At(inner, y + hm), At(xb, y + hm));
    }
    SetCurLayer(CKdEnum::LayerCenter);
    Line(*this, A[0], A[4]);
    SetCurLayer(CKdEnum::LayerDashed);
    Line(*this, A[1], A[2]);
    return 1;
}

#if !KXPLOT_PREVIEW_BUILD
int CKxDrawZeroView::DrawPlanOuterFrame1(const CKmPoint3d& pt)
{
    return DrawPlanFrame(pt, true, SideWeb0());
}

int CKxDrawZeroView::DrawPlanOuterFrame2(const CKmPoint3d& pt)
{
    return DrawPlanFrame(pt, false, SideWeb0());
}
#endif

double CKxDrawZeroView::SideWeb0() const
{
    return m_pWorking->m_TrigidContour[m_iTFrame].m_WebWidth.SideThick(0, 1);
}

CKxDrawZeroView::PlanPoints CKxDrawZeroView::PlanFramePoints(const CKxTrigidContour& frame, const CKmPoint3d& p,
                                                             double sideWeb)
{
    const CKxZeroBlock& z = frame.m_ZeroBlock;
    const double Z = frame.m_LongitudinalStag.m_dZeroBlockLength;
    const double s0 = frame.m_LongitudinalStag.m_adSegmentLength[0];
    const double h = (Z / 2.0 + s0) / 2.0;
    const double xL = p.x - h, xR = p.x + h, y = p.y;
    const double ba = z.m_adZeroBotChop[2], da = z.m_adOneBotChop[2];
    // The strip is a fixed 30 units plus the larger transverse haunch deep.
    const double yb = y - std::max(da, ba) - 30.0;
    PlanPoints q;
    q.P[0] = At(xL, y);
    q.P[1] = At(xR, y);
    q.P[2] = At(xR, yb);
    q.P[3] = At(xL, yb);
    const double xb = xL + z.m_dCrossBeamWidth / 2.0, Dw = z.m_dSideDiaphragmWidth;
    const double Wz = z.SideThick(1);
    const double W1 = frame.m_WebWidth.SideThick(1, 1);
    CKmPoint3d* G = q.G;
    G[0] = At(xL, yb + Wz);
    G[1] = At(xb - Dw - z.m_adZeroBotChop[0], yb + Wz);
    G[2] = At(xb - Dw, yb + Wz + ba);
    G[3] = At(xb, yb + sideWeb + da);
    G[4] = At(xb + z.m_adOneBotChop[0], yb + sideWeb);
    G[5] = At(xR, yb + W1);
    return q;
}

int CKxDrawZeroView::DrawPlanFrame(const CKmPoint3d& p, bool hollow, double sideWeb)
{
    const PlanPoints q = PlanFramePoints(m_pWorking->m_TrigidContour[m_iTFrame], p, sideWeb);
    const double y = p.y;
    m_arrPlanPoint.RemoveAll();
    for (const CKmPoint3d& corner : q.P)
        m_arrPlanPoint.Add(CKmPoint3d(corner));
    const CKmPointArray& P = m_arrPlanPoint;

    SetCurLayer(CKdEnum::LayerDashed);
    Line(*this, At(P[0].x - 15.0, y), At(P[1].x + 15.0, y));
    Line(*this, P[0], P[3]);
    Line(*this, P[1], P[2]);
    SetCurLayer(CKdEnum::LayerStruct);
    Line(*this, P[2], P[3]);

    CKmPoint3d* G = m_ptWork[1][0];
    std::copy(q.G, q.G + 6, G);
    SetCurLayer(CKdEnum::LayerOutline);
    if (hollow)
    {
        Line(*this, G[0], G[1]);
        Line(*this, G[1], G[2]);
    }
    Line(*this, G[3], G[4]);
    Line(*this, G[4], G[5]);
    if (hollow)
        Line(*this, G[2], At(G[2].x, y));
    Line(*this, G[3], At(G[3].x, y));
    return 1;
}

GIRDERPLOT_END_NAMESPACE
