// The cast segment's elevations on page 2: A-A through the side web and B-B
// through a cell, FacadeSpacing below it. Drawing units, x along the segment
// from the girder end (left) to the closure joint, y up.
#include "CKxDrawSteelCast.h"

#include "CKxBoxSectionMarkSet.h"
#include "KxPlotConstants.h"
#include "SegmentBarDraw.h"
#include "SegmentBarGeometry.h"
#include "SegmentBarText.h"

#include "CKxTrigidContour.h"

#include "CKmCurrency.h"
#include "CKmRealOperator.h"

#include <algorithm>
#include <optional>
#include <utility>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

namespace
{
// Title of an elevation above the point its outline takes its x from.
constexpr double kTitleDrop = 20.0;
using segmentbar::At;
using segmentbar::Line;
using segmentbar::LinePointAt;

// The top slab's top bar, cranked down by the rabbet's depth under the rabbet:
// from the girder end to xk at the notch level, then at yTop to xEnd. A leg
// of no length (no rabbet, or a rabbet of no width or depth) is left out, so
// that no two zero-length lines stand on one point.
void CrankedTopBar(const CKdDraw& draw, double xg, double xk, double yTop, double depth, double xEnd)
{
    const double yn = yTop - depth;
    const bool deep = !CKmRealOperator::IsZero(depth, -1.0, -1.0);
    if (deep && !CKmRealOperator::IsZero(xk - xg, -1.0, -1.0))
        Line(draw, At(xg, yn), At(xk, yn));
    if (deep)
        Line(draw, At(xk, yn), At(xk, yTop));
    Line(draw, At(deep ? xk : xg, yTop), At(xEnd, yTop));
}

// The haunch face of B-B's top (bottom) slab, from the end cross beam's face
// to the end of the transition, moved into the slab by `inset`.
std::pair<CKmPoint3d, CKmPoint3d> HaunchLine(const CKmPointArray& b, bool top, double inset)
{
    const CKmVector3d in(0.0, top ? inset : -inset, 0.0);
    return {(top ? b[6] : b[7]) + in, (top ? b[5] : b[8]) + in};
}
} // namespace

CKxDrawSteelCast::FacadeValues CKxDrawSteelCast::GetFacadeValues() const
{
    const CKxTrigidContour& rigid = m_Contour.m_TrigidContour[m_TrigidIndex];
    const CKxSideSpanCast& cast = m_Contour.m_SideSpanCast;
    const CKxSteelProtection& cover = m_Steel.m_SteelProtection;
    FacadeValues v;
    v.J = rigid.m_LongitudinalStag.m_dExpansionJoint;
    v.L = rigid.m_LongitudinalStag.m_dSideCastLength;
    v.H = rigid.m_BeamDepth.m_dMidHeigh;
    v.tb = rigid.m_BasePlateThick.m_dMidThick;
    v.tt = m_Contour.m_BoxGriderSection.m_dTopThick;
    v.wr = m_Contour.m_ExpaJointRabet.m_dStartWidth;
    v.dr = m_Contour.m_ExpaJointRabet.m_dStartDepth;
    v.we = cast.m_dCrossBeamWidth;
    v.tte = cast.m_dTopThick;
    v.tbe = cast.m_dBotThick;
    v.lt = cast.m_dTopTransLength;
    v.ctt = cover.m_dTopSlabTopCover;
    v.ctb = cover.m_dTopSlabBottomCover;
    v.cbt = cover.m_dBotSlabTopCover;
    v.cbb = cover.m_dBotSlabBottomCover;
    v.cg = cover.m_dBeamEndMainCover;
    v.cn = cover.m_dNonBeamEndMainCover;
    v.lap = m_Steel.m_LongitudinalSteel.m_dLapLength;
    v.sf = m_Steel.m_LongitudinalSteel.m_dSideSpace;
    v.st = m_Steel.m_TransverseSteel.m_dSpace;
    v.ss = m_Steel.m_Stirrup.m_dSpace;
    v.al = m_Steel.m_AuxiliarySteel.m_dLongSpace;
    v.av = m_Steel.m_AuxiliarySteel.m_dVertSpace;
    v.quincunx = m_Steel.m_AuxiliarySteel.m_iQuincunx;
    v.ll = std::max(v.lap, 4.0 * m_pParamDocument->m_Steel.m_dCircleSize);
    return v;
}

double CKxDrawSteelCast::FacadeDiam(int slot) const
{
    return m_SteelSection.m_dSteelOutDiam[CKxBoxSectionMarkSet::DiamEntry(slot)];
}

CString CKxDrawSteelCast::FacadeCode(int slot) const
{
    return m_SteelMark.Code(slot);
}

double CKxDrawSteelCast::FacadeTopLevel(double top) const
{
    return top - (m_Steel.m_SteelProtection.m_dTopSlabTopCover + FacadeDiam(9) + FacadeDiam(0) / 2.0);
}

double CKxDrawSteelCast::FacadeBottomLevel(double top) const
{
    const double depth = m_Contour.m_TrigidContour[m_TrigidIndex].m_BeamDepth.m_dMidHeigh;
    return top - depth + m_Steel.m_SteelProtection.m_dBotSlabBottomCover + FacadeDiam(12) + FacadeDiam(3) / 2.0;
}

bool CKxDrawSteelCast::FacadeDrawable() const
{
    const FacadeValues v = GetFacadeValues();
    return v.st > 0.0 && v.ss > 0.0 && v.al > 0.0;
}

int CKxDrawSteelCast::DrawOuterSectFacade(const CKmPoint3d& ref)
{
    if (!FacadeDrawable()) {
        segmentbar::Refuse(L"现浇段钢筋：横向钢筋、箍筋或架立钢筋的纵向间距必须大于0，未绘制立面！\n");
        return 0;
    }
    if (m_SteelSection.m_arrLeftWebOuterBar.GetSize() == 0)
        return 0;
    const double scale = m_dViewScale[kFacadeView];
    const CKmPoint3d origin = At(ref.x - m_dFrameWidth / 5.0, ref.y);
    OpenView(origin, L"A-A", scale);
    DrawFacadeOuterFrame(origin - CKmVector3d(0.0, kTitleDrop, 0.0), true);
    DrawOuterSectLongitudinal();
    DrawOuterSectTopPointBar();
    DrawOuterSectBotPointBar();
    DrawStirrup();
    DrawOuterSectAuxiliary();
    SetCurDimstyle(scale);
    DimOuterSectFacade();
    return 0;
}

int CKxDrawSteelCast::DrawInnerSectFacade(const CKmPoint3d& ref)
{
    // A-A lays out the stations that B-B takes over.
    if (!FacadeDrawable() || m_OuterFacadePoints.GetSize() < 7)
        return 0;
    const double scale = m_dViewScale[kFacadeView];
    const CKmPoint3d origin = At(ref.x - m_dFrameWidth / 5.0, ref.y - (m_FacadeSpacing + 8.0));
    DrawTitle(origin, L"B-B", segmentbar::ScaleText(scale));
    const CKmPoint3d p = origin - CKmVector3d(0.0, kTitleDrop, 0.0);
    DrawFacadeOuterFrame(p, false);
    DrawInnerSectLongitudinal();
    DrawInnerSectTopPointBar();
    DrawInnerSectBotPointBar();
    DrawInnerSectAuxiliary();
    SetCurDimstyle(scale);
    DimInnerSectFacade(p);
    return 0;
}

bool CKxDrawSteelCast::DrawFacadeOuterFrame(const CKmPoint3d& point, bool outer)
{
    const FacadeValues v = GetFacadeValues();
    const CKmPointArray& web = m_SteelSection.m_arrLeftWebOuterBar;
    if (web.GetSize() == 0)
        return true;
    const double x0 = point.x - v.L / 2.0 + v.J;
    const double xR = x0 + v.L - v.J;
    const double yA = web[0].y + v.H;
    // The closure joint dashed at the far end, the section line at the girder
    // end from the rabbet's top down to the soffit.
    auto ends = [&](const CKmPoint3d& jointTop, const CKmPoint3d& jointBottom, double yTop, double yBottom) {
        SetCurLayer(CKdEnum::LayerDashed);
        Line(*this, jointTop, jointBottom);
        m_FacadeSectLineStart = At(x0 - v.J, yTop);
        m_FacadeSectLineEnd = At(x0 - v.J, yBottom);
        Line(*this, m_FacadeSectLineStart, m_FacadeSectLineEnd);
    };
    if (outer) {
        CKmPointArray& a = m_OuterFacadePoints;
        a.RemoveAll();
        a.Add(At(x0, yA - v.dr));
        a.Add(At(x0 + v.wr, yA - v.dr));
        a.Add(At(x0 + v.wr, yA));
        a.Add(At(xR, yA));
        a.Add(At(xR, yA - v.H));
        a.Add(At(x0, yA - v.H));
        a.Add(a[0]);
        SetCurLayer(CKdEnum::LayerOutline);
        CKmPointArray run;
        for (int i : {3, 2, 1, 0, 5, 4})
            run.Add(a[i]);
        CreateEntPolyline(run, nullptr, false, static_cast<CKdObjectId*>(nullptr));
        ends(a[3], a[4], a[2].y, a[5].y);
        // The cut of E—E, overhanging by the section view's 200 mm.
        const double d = 200.0 / m_dViewScale[kSectionView];
        const CKmPoint3d s = At(xR, yA + d + 2.0);
        DrawSectionSymbol(s, At(xR, yA - v.H - d), L"E", 1, s);
        return true;
    }
    const double yB = yA - m_FacadeSpacing;
    CKmPointArray& b = m_InnerFacadePoints;
    b.RemoveAll();
    b.Add(At(x0, yB - v.dr));
    b.Add(At(x0 + v.wr, yB - v.dr));
    b.Add(At(x0 + v.wr, yB));
    b.Add(At(xR, yB));
    b.Add(At(xR, yB - v.tt));
    b.Add(At(x0 + v.we + v.lt, yB - v.tt));
    b.Add(At(x0 + v.we, yB - v.tte));
    b.Add(At(x0 + v.we, yB - v.H + v.tbe));
    b.Add(At(x0 + v.we + v.lt, yB - v.H + v.tb));
    b.Add(At(xR, yB - v.H + v.tb));
    b.Add(At(xR, yB - v.H));
    b.Add(At(x0, yB - v.H));
    SetCurLayer(CKdEnum::LayerOutline);
    CreateEntPolyline(b, nullptr, true, static_cast<CKdObjectId*>(nullptr));
    ends(b[3], b[10], b[2].y, b[11].y);
    return true;
}

bool CKxDrawSteelCast::DrawOuterSectLongitudinal()
{
    const CKmPointArray& a = m_OuterFacadePoints;
    if (a.GetSize() < 7)
        return true;
    const FacadeValues v = GetFacadeValues();
    const double x0 = a[0].x;
    const double xR = a[3].x;
    const double xg = x0 + v.cg;
    SetCurLayer(CKdEnum::LayerBundle);
    auto bar = [&](double y, double xEnd) {
        Line(*this, At(xg, y), At(xEnd, y));
        m_OuterLongPoints.Add(At(xg, y));
        m_OuterLongEndPoints.Add(At(xEnd, y));
    };
    bar(FacadeBottomLevel(a[3].y), xR + 2.0 * v.lap);
    // Neighbouring web bars lap one lap length apart past the joint.
    const CKmPointArray& web = m_SteelSection.m_arrLeftWebOuterBar;
    for (int i = 2; i < web.GetSize(); ++i)
        bar(web[i].y, xR + ((i - 2) % 2 == 0 ? v.lap : 2.0 * v.lap));
    CrankedTopBar(*this, xg, x0 + v.wr + v.cg, FacadeTopLevel(a[3].y), v.dr, xR + 2.0 * v.lap);
    return true;
}

double CKxDrawSteelCast::FacadeInset(bool top) const
{
    const FacadeValues v = GetFacadeValues();
    return top ? v.ctb + FacadeDiam(10) + FacadeDiam(1) / 2.0 : v.cbt + FacadeDiam(11) + FacadeDiam(2) / 2.0;
}

std::optional<double> CKxDrawSteelCast::FacadeHaunchY(bool top, double x) const
{
    if (m_InnerFacadePoints.GetSize() < 12)
        return std::nullopt;
    const auto [p1, p2] = HaunchLine(m_InnerFacadePoints, top, FacadeInset(top));
    const std::optional<CKmPoint3d> q = LinePointAt(p1, p2, x, true);
    if (!q)
        return std::nullopt;
    return q->y;
}

bool CKxDrawSteelCast::DrawInnerSectLongitudinal()
{
    const CKmPointArray& b = m_InnerFacadePoints;
    if (b.GetSize() < 12)
        return true;
    const FacadeValues v = GetFacadeValues();
    const double x0 = b[0].x;
    const double xR = b[3].x;
    const double xg = x0 + v.cg;
    const double xk = x0 + v.wr + v.cg;
    const double yTop = FacadeTopLevel(b[3].y);
    const double yBot = FacadeBottomLevel(b[3].y);
    SetCurLayer(CKdEnum::LayerBundle);
    Line(*this, At(xg, yBot), At(xR + 2.0 * v.lap, yBot));
    const double y3 = b[9].y - FacadeInset(false);
    Line(*this, At(xg, y3), At(xR + v.lap, y3));
    CrankedTopBar(*this, xg, xk, yTop, v.dr, xR + 2.0 * v.lap);
    const double y2 = b[4].y + FacadeInset(true);
    Line(*this, At(xk, y2), At(xR + v.lap, y2));

    // A haunch bar runs from the end face along its haunch to the outer layer
    // of the slab. A haunch line without a point at that level (a flat or a
    // vertical haunch) leaves the bar out: it is stored ending where it
    // starts, so it has no length.
    // Into the end cross beam the two haunch lines converge: where two bars
    // would meet before their start (a deep beam without a rabbet), both
    // start one end cover past that meeting point instead of crossing.
    m_InnerSectPoints.RemoveAll();
    double xs = xk;
    const auto [t1, t2] = HaunchLine(b, true, FacadeInset(true));
    const auto [u1, u2] = HaunchLine(b, false, FacadeInset(false));
    CKmPoint3d meet;
    if (LinePointAt(t1, t2, yTop, false) && LinePointAt(u1, u2, yBot, false) &&
        CKmCurrency::GetLineIntersectLine(t1, t2, u1, u2, meet, 1, 1) != 0 &&
        CKmRealOperator::RealCompare(meet.x + v.cg, xk, -1.0, -1.0) == 1)
        xs = std::min(meet.x + v.cg, b[6].x);
    for (bool top : {true, false}) {
        const auto [p1, p2] = HaunchLine(b, top, FacadeInset(top));
        std::optional<CKmPoint3d> start = LinePointAt(p1, p2, xs, true);
        std::optional<CKmPoint3d> end = LinePointAt(p1, p2, top ? yTop : yBot, false);
        if (start && end) {
            Line(*this, *start, *end);
            m_InnerSectPoints.Add(*start);
            m_InnerSectPoints.Add(*end);
        } else {
            if (!start)
                start = At(xk, top ? y2 : y3);
            m_InnerSectPoints.Add(*start);
            m_InnerSectPoints.Add(*start);
        }
    }
    return true;
}

GIRDERPLOT_END_NAMESPACE
