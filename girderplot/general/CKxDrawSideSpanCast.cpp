#include "CKxDrawSideSpanCast.h"
#include "KxDrawLines.h"
#include "KxOpeningInsets.h"
#include "KxRefusal.h"
#include "KxViewScale.h"

#include "KdDrawBackEnd.h"

#include "CKmCurrency.h"

#include <algorithm>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxDrawLines;

namespace
{
// An opening lower than this (drawing units) has no room in its cross beam.
constexpr double kNoRoom = 1e-6;
} // namespace

CKxDrawSideSpanCast::CKxDrawSideSpanCast() = default;

double CKxDrawSideSpanCast::ManholeInset(const CKxGirderChannels& m, int style)
{
    switch (style) {
    case CKxGirderChannels::StyleChamfer: return m.m_dChopHeigh;
    case CKxGirderChannels::StyleRise2: return m.m_dStyle2Rise;
    case CKxGirderChannels::StyleHalfWidth: return m.m_dWidth / 2.0;
    case CKxGirderChannels::StyleRise4: return m.m_dStyle4Rise;
    default: return 0.0;
    }
}
CKxDrawSideSpanCast::~CKxDrawSideSpanCast() = default;

void CKxDrawSideSpanCast::AdjustLayer() const
{
    SetCurLayer(m_bOutline ? CKdEnum::LayerOutline : CKdEnum::LayerStruct);
}

double CKxDrawSideSpanCast::EndX() const
{
    const CKxLongitudinalStag& stag = m_objWork.m_TrigidContour[m_iTFrame].m_LongitudinalStag;
    const double h = m_bHalfClosure ? stag.m_dSideClosureLength / 2.0 : stag.m_dSideClosureLength;
    return m_ptFacadeOuter[0].x - m_dDir * (h + stag.m_dSideCastLength - stag.m_dExpansionJoint);
}

double CKxDrawSideSpanCast::JointX() const
{
    const CKxLongitudinalStag& stag = m_objWork.m_TrigidContour[m_iTFrame].m_LongitudinalStag;
    return EndX() + m_dDir * (stag.m_dSideCastLength - stag.m_dExpansionJoint);
}

int CKxDrawSideSpanCast::InitData()
{
    m_bReady = false;
    if (!KxViewScale::Usable(m_dScale, L"边跨现浇段"))
        return 0;
    const int cells = m_objContour.m_BoxGriderSection.m_iBoxCount;
    if (cells < 1 || cells > kMaxCells) {
        CString text;
        text.Format(L"箱室数%d超出绘图范围（1至%d），无法绘制边跨现浇段！\n", cells, kMaxCells);
        KxRefusal::Refuse(text);
        return 0;
    }
    m_objWork = m_objContour;
    m_objWork.ParamScale(1000.0 / m_dScale);
    m_bReady = true;
    return 1;
}

int CKxDrawSideSpanCast::DrawSpanFacade(const CKmPoint3d& pt)
{
    m_dDir = m_bLeftSpan ? 1.0 : -1.0;
    if (!InitData())
        return 0;
    UseViewDimstyle(m_dScale);
    AnalyseFacadeFrame(pt);
    AdjustLayer();
    CKdDraw::CreateEntPolyline(m_ptFacadeOuter, 6, false, static_cast<CKdObjectId*>(nullptr));
    CKdDraw::CreateEntPolyline(m_ptFacadeInner, 6, false, static_cast<CKdObjectId*>(nullptr));
    DrawFacadeChamfer();
    DrawFacadePertain();
    DimFacade();
    return 0;
}

int CKxDrawSideSpanCast::AnalyseFacadeFrame(const CKmPoint3d& pt)
{
    const CKxTrigidContour& frame = m_objWork.m_TrigidContour[m_iTFrame];
    const CKxLongitudinalStag& stag = frame.m_LongitudinalStag;
    const CKxSideSpanCast& cast = m_objWork.m_SideSpanCast;
    const double d = m_dDir, x0 = pt.x, y0 = pt.y;
    const double h = m_bHalfClosure ? stag.m_dSideClosureLength / 2.0 : stag.m_dSideClosureLength;
    const double Rw = m_objWork.m_ExpaJointRabet.m_dStartWidth, Rd = m_objWork.m_ExpaJointRabet.m_dStartDepth;
    const double Hm = frame.m_BeamDepth.m_dMidHeigh, Tb = frame.m_BasePlateThick.m_dMidThick;
    const double xE = x0 - d * (h + stag.m_dSideCastLength - stag.m_dExpansionJoint);
    CKmPoint3d* P = m_ptFacadeOuter;
    P[0] = pt;
    P[1] = At(x0 - d * (h + stag.m_dSideCastLength - stag.m_dExpansionJoint - Rw), y0);
    P[2] = At(P[1].x, y0 - Rd);
    P[3] = At(P[2].x - d * Rw, P[2].y);
    P[4] = At(xE, y0 - Hm);
    P[5] = At(x0, P[4].y);
    CKmPoint3d* Q = m_ptFacadeInner;
    Q[0] = At(x0, y0 - m_objWork.m_BoxGriderSection.m_dTopThick);
    Q[1] = At(xE + d * (cast.m_dCrossBeamWidth + cast.m_dTopTransLength), Q[0].y);
    Q[2] = At(xE + d * cast.m_dCrossBeamWidth, y0 - cast.m_dTopThick);
    Q[3] = At(Q[2].x, P[5].y + cast.m_dBotThick);
    Q[4] = At(Q[1].x, P[5].y + Tb);
    Q[5] = At(x0, Q[4].y);
    m_ptFacadeBack[0] = At(xE - d * stag.m_dExpansionJoint, P[3].y);
    m_ptFacadeBack[1] = At(m_ptFacadeBack[0].x, P[5].y);
    return 1;
}

int CKxDrawSideSpanCast::DrawFacadeChamfer()
{
    const CKxBoxGriderSection& s = m_objWork.m_BoxGriderSection;
    const CKxSideSpanCast& cast = m_objWork.m_SideSpanCast;
    const CKmPoint3d* Q = m_ptFacadeInner;
    const double x0 = m_ptFacadeOuter[0].x;
    SetCurLayer(CKdEnum::LayerChamfer);
    const double yTop = Q[0].y - s.m_dRoomTopChopHeigh, yBottom = Q[4].y + s.m_dRoomBotChopHeigh;
    CKdDraw::CreateEntPolyline(3, false, static_cast<CKdObjectId*>(nullptr), nullptr, At(x0, yTop), At(Q[1].x, yTop), Q[2]);
    CKdDraw::CreateEntPolyline(3, false, static_cast<CKdObjectId*>(nullptr), nullptr, At(x0, yBottom), At(Q[1].x, yBottom), Q[3]);
    CKmPoint3d hits[2];
    const double xw = EndX() + m_dDir * (cast.m_dCrossBeamWidth + cast.m_dWebTransLength);
    if (CKmCurrency::GetMultLinePointByCoordinate2(Q, 6, xw, 1, hits, 2) < 2)
        return 0;
    Line(*this, hits[0], hits[1]);
    return 1;
}

double CKxDrawSideSpanCast::SlabTopAt(double x) const
{
    const CKmPoint3d* Q = m_ptFacadeInner;
    const bool inTransition = std::min(Q[3].x, Q[4].x) <= x && x <= std::max(Q[3].x, Q[4].x);
    const CKmPoint3d& a = inTransition ? Q[3] : Q[4];
    const CKmPoint3d& b = inTransition ? Q[4] : Q[5];
    if (a.x == b.x)
        return a.y;
    return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

void CKxDrawSideSpanCast::DrawNodeNumbers(const double* xs, double y0) const
{
    const CKdParamText& text = m_pParamDocument->m_Text;
    const double J = m_objWork.m_TrigidContour[m_iTFrame].m_LongitudinalStag.m_dExpansionJoint;
    SetCurLayer(CKdEnum::LayerDim);
    SetCurTextStyle(CKdEnum::TextstyleDim);
    auto put = [&](const CString& s, double x, double y) {
        CKdDraw::CreateEntText(s, At(x, y), text.m_dSmallHeight, text.m_dWidthFactor, 0.0, CKdObjectId(),
                               CKdEnum::AlignMiddleCenter, static_cast<CKdObjectId*>(nullptr));
    };
    for (int k = 0; k < 4; ++k) {
        CString s;
        s.Format(L"%d", m_bLeftSpan ? m_iStartNum + k : m_iStartNum + 3 - k);
        put(s, xs[k], y0 + 1.4);
    }
    put(L"节点编号", EndX() - m_dDir * (J + 5.0), y0 + 2.4);
}

int CKxDrawSideSpanCast::DrawFacadePertain()
{
    const CKxTrigidContour& frame = m_objWork.m_TrigidContour[m_iTFrame];
    const CKxLongitudinalStag& stag = frame.m_LongitudinalStag;
    const CKmPoint3d* P = m_ptFacadeOuter;
    const CKmPoint3d* Q = m_ptFacadeInner;
    const double d = m_dDir, x0 = P[0].x, y0 = P[0].y;
    const double xE = EndX(), xJ = JointX(), J = stag.m_dExpansionJoint;
    if (!m_bOutline) {
        SetCurLayer(CKdEnum::LayerCenter);
        Line(*this, At(xE - d * J, y0 + 6.0), At(xE - d * J, P[4].y - 15.0));
        DrawLeader(At(xE - d * J, P[4].y - 12.0), 5.0 * d, -5.0, L"桥台背墙线", L"或桥墩中心线",
                   CKdEnum::DirectHorizontal);

        const CKxGirderChannels& m = m_objWork.m_GirderChannels[0];
        // The opening stops at the end cross-beam's top slab; slabs that fill
        // the girder's depth there leave it no room.
        const double yT = std::min(Q[3].y + m.m_dHeigh, Q[2].y);
        if (m.m_iExist && yT - Q[3].y <= kNoRoom)
            KxRefusal::RefuseOnce(L"梁端人洞底高于端横梁顶板（梁高不足），未绘制梁端人洞！\n");
        if (m.m_iExist && yT - Q[3].y > kNoRoom) {
            const KxOpeningInsets insets(Q[3].y, yT, m.m_iBotStyle ? ManholeInset(m, m.m_iBotStyle) : 0.0,
                                         m.m_iTopStyle ? ManholeInset(m, m.m_iTopStyle) : 0.0);
            AdjustLayer();
            Line(*this, At(xE, Q[3].y), Q[3]);
            if (insets.hasBottom) {
                SetCurLayer(CKdEnum::LayerOutline);
                Line(*this, At(xE, insets.bottomLine), At(Q[3].x, insets.bottomLine));
            }
            AdjustLayer();
            Line(*this, At(xE, yT), At(Q[3].x, yT));
            if (insets.hasTop) {
                SetCurLayer(CKdEnum::LayerOutline);
                Line(*this, At(xE, insets.topLine), At(Q[3].x, insets.topLine));
            }
        }

        const double D = m_objWork.m_CheckHole.m_dDiameter, s = m_objWork.m_CheckHole.m_dDistance;
        for (int edge = 0; edge < 2; ++edge) {
            const double sign = edge == 0 ? 1.0 : -1.0;
            const double x = xE + d * (s - sign * D / 2.0);
            AdjustLayer();
            Line(*this, At(x, P[4].y), At(x, SlabTopAt(x)));
            SetCurLayer(CKdEnum::LayerOutline);
            for (double step : {0.125, 0.375, 0.75, 1.25}) {
                const double xs = x + sign * d * step;
                Line(*this, At(xs, P[4].y), At(xs, SlabTopAt(xs)));
            }
        }

        const double a = m_objWork.m_SupportSet.m_dEndDistance;
        SetCurLayer(CKdEnum::LayerCenter);
        Line(*this, At(xE + d * a, y0 + 3.0), At(xE + d * a, P[4].y - 10.0));
        DrawLeader(At(xE + d * a, P[4].y - 7.0), 5.0 * d, -5.0, L"支座中心线", L"", CKdEnum::DirectHorizontal);
        SetCurLayer(CKdEnum::LayerDashed);
        Line(*this, At(xJ, y0), At(xJ, P[5].y));
    }
    if (m_bNodeNum) {
        const double xs[4] = {xE, Q[2].x, Q[1].x, xJ};
        DrawNodeNumbers(xs, y0);
    }
    const double xv = m_bHalfClosure ? x0 : x0 - d * stag.m_dSideClosureLength / 2.0;
    AdjustLayer();
    if (!m_bOutline)
        CKdDraw::CreateEntCircle(At(xv, y0 - m_objWork.m_AirVent.m_dDistance), m_objWork.m_AirVent.m_dDiameter / 2.0,
                                 static_cast<CKdObjectId*>(nullptr));
    if (m_bNodeNum) {
        const CKxBoxGriderSection& sec = m_objWork.m_BoxGriderSection;
        const double y = ((Q[0].y - sec.m_dRoomTopChopHeigh) + (Q[5].y + sec.m_dRoomBotChopHeigh)) / 2.0;
        const int N = stag.UsedSegmentCount();
        CString code;
        code.Format(L"%d'", N + 1);
        DrawSteelCode(At(xv, y), At(xv, y), code);
        code.Format(L"%d'", N + 2);
        // Within the cast segment, between its top haunch and the joint.
        const double xc = (Q[1].x + JointX()) / 2.0;
        DrawSteelCode(At(xc, y), At(xc, y), code);
    }
    if (!m_bNodeNum && !m_bOutline) {
        SetCurLayer(CKdEnum::LayerDashed);
        Line(*this, P[0], P[5]);
    }
    return 1;
}

// The preview library's labels the elevation with the page's symbols.
#if !KXPLOT_PREVIEW_BUILD
int CKxDrawSideSpanCast::DimFacade()
{
    const CKxLongitudinalStag& stag = m_objWork.m_TrigidContour[m_iTFrame].m_LongitudinalStag;
    const CKmPoint3d* P = m_ptFacadeOuter;
    const CKmPoint3d* Q = m_ptFacadeInner;
    const double d = m_dDir, y0 = P[0].y;
    const double xE = EndX(), xJ = JointX(), J = stag.m_dExpansionJoint, Lh = stag.m_dSideClosureLength;
    const double a = m_objWork.m_SupportSet.m_dEndDistance;
    SetCurLayer(CKdEnum::LayerDim);
    auto align = [this](const CKmPoint3d& p1, const CKmPoint3d& p2, int mode, double gap, double distance) {
        CKdDraw::CreateEntAlignDimension(p1, p2, CKdEnum::DimMode(mode), gap, distance, L"",
                                         static_cast<CKdObjectId*>(nullptr));
    };
    auto chain = [this](std::initializer_list<CKmPoint3d> points, int mode, double gap, double distance) {
        CKmPointArray list;
        for (CKmPoint3d p : points)
            list.Add(p);
        CKdDraw::CreateEntContinueDimension(list, CKdEnum::DimMode(mode), gap, distance);
    };
    CKdObjectId bearing;
    if (!m_bOutline)
        CKdDraw::CreateEntAlignDimension(At(xE + d * a, P[4].y), P[4], CKdEnum::DimMode(1), -1.0, -4.0, L"",
                                         &bearing);
    align(At(xE - d * J, P[4].y), At(xE - d * J, y0), 2, -d, -4.0 * d);
    if (!m_bOutline)
        chain({At(xE, y0), Q[2], Q[1], At(xJ, y0)}, 1, 3.0, 4.0);
    chain({At(xE - d * J, y0), At(xE, y0), At(xJ, y0), At(xJ + d * Lh, y0)}, 1, m_bOutline ? 10.0 : 3.0,
          m_bOutline ? 6.0 : 9.0);
    if (!m_bNodeNum && !m_bOutline) {
        const double D = m_objWork.m_CheckHole.m_dDiameter, s = m_objWork.m_CheckHole.m_dDistance;
        chain({Q[3], At(xE + d * (s - D / 2.0), P[4].y), At(xE + d * (s + D / 2.0), P[4].y)}, 1, 0.0, 3.0);
        chain({P[0], Q[0], Q[5], P[5]}, 2, d, 4.0 * d);
        align(P[0], P[5], 2, d, 10.0 * d);
    }
    if (!m_bOutline) {
        const double y = (P[5].y + Q[5].y) / 2.0;
        // Lower than the cast segment's label: clear of the bottom slab's
        // thickness, written below the chain where the slab is thin.
        DrawLeader(At(xJ + d * Lh / 2.0, y), d, -13.0, L"边跨合拢段", L"", CKdEnum::DirectHorizontal);
        // Towards the girder end: turned towards the closure it would run
        // over the closure's label. Its text ends half a unit short of the
        // bearing distance's line (its arrows stand outside on a short
        // distance), the leader moved towards the joint as far as that needs
        // where the segment leaves the room.
        const CString cast = L"边跨现浇段";
        const CKdParamLeader& leader = m_pParamDocument->m_Leader;
        const double w = CKdDraw::GetVirtualTextWidth(cast, m_objTextstyleId[CKdEnum::TextstyleDim],
                                                      leader.m_dTextHeight, leader.m_dWidthFactor) +
                         2.0 * leader.m_dOverWidth;
        double reach = a;
        CKmPoint3d e1, e2;
        if (CKdDraw::GetDimLineEnds(bearing, e1, e2))
            reach = std::max({reach, d * (e1.x - xE), d * (e2.x - xE)});
        const double clear = xE + d * (reach + 0.5 + w + 1.0);
        double xc = (xJ + Q[4].x) / 2.0;
        if (d * (clear - xc) > 0.0 && d * (xJ - clear) > 0.0)
            xc = clear;
        DrawLeader(At(xc, y), -d, -8.0, cast, L"", CKdEnum::DirectHorizontal);
    }
    if (!m_bNodeNum)
        DrawFacadeSideSpanCastSymbol();
    return 0;
}
#endif

void CKxDrawSideSpanCast::DrawFacadeSideSpanCastSymbol()
{
    if (!m_bLeftSpan)
        return;
    const CKxLongitudinalStag& stag = m_objWork.m_TrigidContour[m_iTFrame].m_LongitudinalStag;
    const CKmPoint3d* P = m_ptFacadeOuter;
    const double Lh = stag.m_dSideClosureLength, Lc = stag.m_dSideCastLength;
    auto cut = [this](const CKmPoint3d& p1, const CKmPoint3d& p2, const wchar_t* name, bool stubs = true) {
        DrawSectionSymbol(p1, p2, name, 1, p1, nullptr, stubs);
    };
    cut(At(P[5].x - Lh, P[5].y - 20.0), At(P[0].x - Lh, P[0].y + 20.0), L"D");
    cut(At(P[5].x - (Lc + Lh), P[5].y - 20.0), At(P[0].x - (Lc + Lh), P[0].y + 20.0), L"E");
    const CKmPoint3d M = At((P[0].x + P[5].x) / 2.0 + 20.0, (P[0].y + P[5].y) / 2.0);
    const CKmPoint3d far = At(M.x - (Lc + Lh) - 30.0, M.y);
    // C runs back along B's line: B's stubs serve both.
    cut(M, far, L"B");
    cut(far, M, L"C", false);
}

GIRDERPLOT_END_NAMESPACE
