// The cast segment's half plan 半C-C on page 3: a cut through the webs seen
// from above, the box centre line at the top, the side web's outer face at
// the bottom; x runs from the girder end to the closure joint. Every web face
// is a row of three points: the end cross-beam face X0, the end of the width
// transition X1 and the closure joint.
#include "CKxDrawSteelCast.h"

#include "KxLabelRoom.h"
#include "KxPlotConstants.h"
#include "SegmentBarGeometry.h"
#include "SegmentBarText.h"

#include "CKrBoxSection.h"
#include "CKxTrigidContour.h"

#include "CKmCurrency.h"
#include "CKmRealOperator.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

namespace
{
// Erection bars stand this far beside the stirrup legs they would hit.
constexpr double kBeside = 0.4;

using segmentbar::LinePointAt;
using segmentbar::Up;

// Number of j >= 0 with first + j step <= limit; step must be positive.
int CountUpTo(double first, double step, double limit)
{
    int count = 0;
    while (CKmRealOperator::RealCompare(first + count * step, limit, -1.0, -1.0) != 1)
        ++count;
    return count;
}

// y of a recorded sloped bar at x; a bar left out (end equal to start, or no
// point at x) keeps the level of its start.
double BarY(const CKmPoint3d& start, const CKmPoint3d& end, double x)
{
    const std::optional<CKmPoint3d> q = LinePointAt(start, end, x, true);
    return q ? q->y : start.y;
}
} // namespace

CKxDrawSteelCast::PlanValues CKxDrawSteelCast::GetPlanValues() const
{
    const CKxTrigidContour& rigid = m_Contour.m_TrigidContour[m_TrigidIndex];
    const CKxSideSpanCast& cast = m_Contour.m_SideSpanCast;
    const CKxSteelProtection& cover = m_Steel.m_SteelProtection;
    PlanValues v;
    v.n = m_Contour.BoxCount();
    v.L = rigid.m_LongitudinalStag.m_dSideCastLength;
    v.J = rigid.m_LongitudinalStag.m_dExpansionJoint;
    v.we = cast.m_dCrossBeamWidth;
    v.lw = cast.m_dWebTransLength;
    v.tse = cast.SideThick(1);
    v.tme = cast.m_dMidWebWidth;
    v.ts = rigid.m_WebWidth.LastSideThick(1);
    v.tm = rigid.m_WebWidth.LastMidThick();
    v.p = m_Steel.m_LongitudinalSteel.m_dLapLength;
    v.cg = cover.m_dBeamEndMainCover;
    v.cn = cover.m_dNonBeamEndMainCover;
    v.ss = m_Steel.m_Stirrup.m_dSpace;
    v.sa = m_Steel.m_AuxiliarySteel.m_dLongSpace;
    v.eps = m_pParamDocument->m_Rebar.m_dDotSize;
    // Engine diameter entries of slots 5, 8 and 13.
    v.od5 = m_SteelSection.m_dSteelOutDiam[6];
    v.od8 = m_SteelSection.m_dSteelOutDiam[7];
    v.od13 = m_SteelSection.m_dSteelOutDiam[12];
    v.dO = cover.m_dSideWebOuterCover + v.od13 + v.od5 / 2.0;
    v.dI = cover.m_dSideWebInnerCover + v.od13 + v.od8 / 2.0;
    v.dM = cover.m_dMidWebCover + v.od13 + v.od8 / 2.0;
    v.eO = cover.m_dSideWebOuterCover + v.od13 / 2.0;
    v.eI = cover.m_dSideWebInnerCover + v.od13 / 2.0;
    v.eM = cover.m_dMidWebCover + v.od13 / 2.0;
    return v;
}

int CKxDrawSteelCast::DrawSectPlan(const CKmPoint3d& ref)
{
    const PlanValues v = GetPlanValues();
    if (m_SteelSection.m_pBoxSection == nullptr) {
        segmentbar::Refuse(L"半C-C：断面未绘制，平面未绘制！\n");
        return 0;
    }
    if (v.n < 1 || (v.n + 1) / 2 > kPlanFaceRows) {
        segmentbar::Refuse(L"半C-C：箱室个数超出范围，平面未绘制！\n");
        return 0;
    }
    if (!(v.ss > 0.0) || !(v.sa > 0.0)) {
        segmentbar::Refuse(L"半C-C：箍筋或架立钢筋纵向间距必须大于0，平面未绘制！\n");
        return 0;
    }
    m_PlanMarks.clear();
    const double scale = m_dViewScale[kPlanView];
    const CKmPoint3d title(ref.x - m_dFrameWidth / 5.0, ref.y, 0.0);
    OpenView(title, L"半C-C", scale);
    DrawPlanOuterFrame(CKmPoint3d(title.x, title.y - 15.0, 0.0));
    DrawPlanLongitudinal();
    DrawPlanStirrup();
    DrawPlanAuxiliary();
    SetCurDimstyle(scale);
    DimPlan();
    CaptionPlanCentreLine();
    return 0;
}

bool CKxDrawSteelCast::DrawPlanOuterFrame(const CKmPoint3d& origin)
{
    const PlanValues v = GetPlanValues();
    const int n = v.n;
    const double xl = origin.x - v.L / 2.0;
    const double x0 = xl + v.J;
    const double xR = origin.x + v.L / 2.0;
    const double X0 = x0 + v.we;
    const double X1 = X0 + v.lw;
    const CKrBoxSection& box = *m_SteelSection.m_pBoxSection;
    const double b1 = (box.ptBotRight.x - box.ptBotLeft.x) / 2.0;
    const double toDrawing = 1000.0 / m_dViewScale[kPlanView];
    m_PlanSideWidth = m_SteelSection.m_SectionData.dRoomWid[0] * toDrawing;
    m_PlanMidWidth = m_SteelSection.m_SectionData.dRoomWid[1] * toDrawing;
    const double ws = m_PlanSideWidth;
    const double wm = m_PlanMidWidth;

    SetCurLayer(CKdEnum::LayerCenter);
    std::vector<double> y{origin.y};
    if (n == 1) {
        y.push_back(y.back() - b1);
    } else if (n % 2 == 0) {
        for (int k = 1; k <= n / 2 - 1; ++k)
            y.push_back(y.back() - wm);
        y.push_back(y.back() - ws);
    } else {
        y.push_back(y.back() - wm / 2.0);
        for (int k = 2; k <= (n - 1) / 2; ++k)
            y.push_back(y.back() - wm);
        y.push_back(y.back() - ws);
    }
    const int m = static_cast<int>(y.size());
    for (double yk : y) {
        m_PlanLeftPoints.Add(CKmPoint3d(xl, yk, 0.0));
        m_PlanRightPoints.Add(CKmPoint3d(xR, yk, 0.0));
    }
    const double yOut = y[m - 1];
    CreateEntLine(CKmPoint3d(xl, y[0], 0.0), CKmPoint3d(xl, yOut, 0.0));
    SetCurLayer(CKdEnum::LayerDashed);
    CreateEntLine(CKmPoint3d(xR, y[0], 0.0), CKmPoint3d(xR, yOut, 0.0));
    SetCurLayer(CKdEnum::LayerCenter);
    for (int k = 0; k + 1 < m; ++k)
        CreateEntLine(CKmPoint3d(xl - v.p / 4.0, y[k], 0.0), CKmPoint3d(xR + 2.0 * v.p, y[k], 0.0));
    for (int k = 0; k < m_PlanLeftPoints.GetSize(); ++k)
        m_PlanLeftPoints[k].x += v.J;

    SetCurLayer(CKdEnum::LayerOutline);
    m_PlanStationCount = m;
    const double h = n == 1 ? b1 : (2.0 * ws + (n - 2) * wm) / 2.0;
    m_PlanKeyPoints[0] = CKmPoint3d(x0, y[0], 0.0);
    m_PlanKeyPoints[1] = CKmPoint3d(x0, y[0] - h, 0.0);
    m_PlanKeyPoints[2] = CKmPoint3d(xR, yOut, 0.0);
    CreateEntLine(m_PlanKeyPoints[0], m_PlanKeyPoints[1]);
    CreateEntLine(m_PlanKeyPoints[1], m_PlanKeyPoints[2]);

    CKmPoint3d* U = m_PlanWebUpperFaces;
    CKmPoint3d* D = m_PlanWebLowerFaces;
    auto setRow = [&](CKmPoint3d* row, double level, double endHalf, double normalHalf) {
        row[0] = CKmPoint3d(X0, level + endHalf, 0.0);
        row[1] = CKmPoint3d(X1, level + normalHalf, 0.0);
        row[2] = CKmPoint3d(xR, level + normalHalf, 0.0);
    };
    setRow(U, yOut, v.tse, v.ts);
    const int upperRows = (n + 1) / 2;
    for (int r = 1; r < upperRows; ++r)
        setRow(U + 3 * r, y[m - 2] + (r - 1) * wm, v.tme / 2.0, v.tm / 2.0);
    const int lowerRows = n / 2;
    for (int r = 0; r < lowerRows; ++r)
        setRow(D + 3 * r, y[m - 2] + r * wm, -v.tme / 2.0, -v.tm / 2.0);

    // A cell narrower than its two webs widened at the end cross beam closes
    // where their faces meet over the transition: the faces end there, and
    // the cell has no closing line at the beam.
    const int cellRows = n == 1 ? 0 : (n % 2 == 0 ? n / 2 : (n - 1) / 2);
    std::vector<std::optional<CKmPoint3d>> meet(std::max(cellRows, 0));
    for (int r = 0; r < cellRows; ++r) {
        CKmPoint3d q;
        const CKmPoint3d* Ur = U + 3 * r;
        const CKmPoint3d* Dr = D + 3 * r;
        if (CKmCurrency::GetLineIntersectLine(Ur[0], Ur[1], Dr[0], Dr[1], q, 0, 0) != 0 &&
            CKmRealOperator::RealCompare(q.x, X0, -1.0, -1.0) == 1)
            meet[r] = q;
    }
    auto drawRow = [&](const CKmPoint3d* row, const std::optional<CKmPoint3d>& from) {
        CreateEntLine(from.value_or(row[0]), row[1]);
        CreateEntLine(row[1], row[2]);
    };
    auto meetOf = [&](int r) { return r < cellRows ? meet[r] : std::nullopt; };
    for (int r = 0; r < upperRows; ++r)
        drawRow(U + 3 * r, meetOf(r));
    for (int r = 0; r < lowerRows; ++r)
        drawRow(D + 3 * r, meetOf(r));

    const CKmPoint3d centreAtBeam(X0, y[0], 0.0);
    for (int r = 0; r < cellRows; ++r)
        if (!meet[r])
            CreateEntLine(U[3 * r], D[3 * r]);
    if (n % 2 == 1) {
        const int half = (n - 1) / 2;
        D[3 * half] = centreAtBeam;
        CreateEntLine(centreAtBeam, U[3 * half]);
    }

    return true;
}

void CKxDrawSteelCast::CaptionPlanCentreLine()
{
    const PlanValues v = GetPlanValues();
    const CKdParamText& text = m_pParamDocument->m_Text;
    const double h = text.m_dNormalHeight;
    constexpr double kPitch = 4.0; // between the caption's characters
    constexpr double kGap = 0.5;   // clear of a mark
    const double span = 4.0 * kPitch;
    const double y0 = m_PlanLeftPoints[0].y;
    // The centre line runs from a quarter lap left of the girder end to two
    // laps right of the joint.
    const double lineLeft = m_PlanLeftPoints[0].x - v.J - v.p / 4.0 + h / 2.0;
    const double lineRight = m_PlanRightPoints[0].x + 2.0 * v.p - h / 2.0 - span;
    const double centred = (m_PlanLeftPoints[0].x + m_PlanRightPoints[0].x) / 2.0 - 8.0;
    // Levels: just above the line, then just above each mark's top.
    std::vector<double> levels{y0 + 2.0};
    for (const KxCircle& c : m_PlanMarks)
        if (c.centre.y + c.radius + kGap + h / 2.0 > levels[0])
            levels.push_back(c.centre.y + c.radius + kGap + h / 2.0);
    std::sort(levels.begin() + 1, levels.end());
    // On each level centred, then stepping out either way along the line.
    std::vector<CKmPoint3d> starts;
    std::vector<KxTextRect> candidates;
    const auto add = [&](double x, double y) {
        starts.emplace_back(x, y, 0.0);
        KxTextRect r;
        r.centre = CKmPoint3d(x + span / 2.0, y, 0.0);
        r.halfLength = (span + h) / 2.0;
        r.halfHeight = h / 2.0;
        candidates.push_back(r);
    };
    for (double y : levels) {
        for (const double d : KxStepsAlong(kGap, lineLeft - centred, lineRight - centred))
            add(centred + d, y);
    }
    KxLabelRoom room;
    for (const KxCircle& c : m_PlanMarks)
        room.AddCircle(c);
    CKmPoint3d at = starts[room.Seat(L"箱梁中心线", candidates, kGap).index];
    SetCurLayer(CKdEnum::LayerDim);
    SetCurTextStyle(CKdEnum::TextstyleDim);
    for (const wchar_t* c : {L"箱", L"梁", L"中", L"心", L"线"}) {
        CreateEntText(c, at, h, text.m_dWidthFactor, 0.0, CKdObjectId(), CKdEnum::AlignMiddleCenter);
        at.x += kPitch;
    }
}

bool CKxDrawSteelCast::DrawPlanLongitudinal()
{
    const PlanValues v = GetPlanValues();
    const int n = v.n;
    const double x0 = m_PlanKeyPoints[0].x;
    const double xR = m_PlanKeyPoints[2].x;
    const double xE = x0 + v.we / 2.0;
    const double yOut = m_PlanKeyPoints[2].y;
    const CKmPoint3d* U = m_PlanWebUpperFaces;
    const CKmPoint3d* D = m_PlanWebLowerFaces;
    SetCurLayer(CKdEnum::LayerBundle);

    auto straight = [&](double y, double end, CKmPointArray& ends) {
        const CKmPoint3d right(end, y, 0.0);
        CreateEntLine(CKmPoint3d(x0 + v.cg, y, 0.0), right);
        ends.Add(right);
    };
    // The sloped bar on the face segment row[0]-row[1] moved by dy, from the
    // middle of the end cross beam to the level yEnd.
    auto sloped = [&](const CKmPoint3d* row, double dy, double yEnd, CKmPointArray& starts, CKmPointArray& ends) {
        const CKmPoint3d a = Up(row[0], dy);
        const CKmPoint3d b = Up(row[1], dy);
        std::optional<CKmPoint3d> s = LinePointAt(a, b, xE, true);
        std::optional<CKmPoint3d> e = s ? LinePointAt(a, b, yEnd, false) : std::nullopt;
        if (!e) {
            CKmPoint3d at = s.value_or(b);
            starts.Add(at);
            ends.Add(at);
            return;
        }
        CreateEntLine(*s, *e);
        starts.Add(*s);
        ends.Add(*e);
    };
    const int cellRows = n == 1 ? 0 : (n % 2 == 0 ? n / 2 : (n - 1) / 2);
    for (int r = 0; r < cellRows; ++r) {
        const CKmPoint3d* Ur = U + 3 * r;
        const CKmPoint3d* Dr = D + 3 * r;
        const double d = r == 0 ? v.dI : v.dM;
        straight(Dr[2].y + v.dM, xR + v.p, m_PlanLongPoints1);
        straight(Ur[2].y - d, xR + 2.0 * v.p, m_PlanLongPoints2);
        sloped(Dr, v.dM, Dr[1].y + v.dM, m_PlanLongPoints3, m_PlanLongPoints4);
        sloped(Ur, -d, r == 0 ? yOut + v.dO : Ur[1].y - d, m_PlanLongPoints5, m_PlanLongPoints6);
    }
    if (n == 1) {
        straight(U[2].y - v.dI, xR + 2.0 * v.p, m_PlanLongPoints2);
        sloped(U, -v.dI, yOut + v.dO, m_PlanLongPoints5, m_PlanLongPoints6);
    } else if (n % 2 == 1) {
        const CKmPoint3d* Uh = U + 3 * ((n - 1) / 2);
        straight(Uh[2].y - v.dM, xR + 2.0 * v.p, m_PlanLongPoints2);
        sloped(Uh, -v.dM, Uh[1].y - v.dM, m_PlanLongPoints5, m_PlanLongPoints6);
    }
    CreateEntLine(CKmPoint3d(x0 + v.cg, yOut + v.dO, 0.0), CKmPoint3d(xR + 2.0 * v.p, yOut + v.dO, 0.0));
    return true;
}

bool CKxDrawSteelCast::DrawPlanStirrup()
{
    const PlanValues v = GetPlanValues();
    const int n = v.n;
    const int Ns = m_StirrupCount;
    const double xR = m_PlanKeyPoints[2].x;
    const double yOut = m_PlanKeyPoints[2].y;
    const double x1 = xR - v.cn;
    const CKmPoint3d* U = m_PlanWebUpperFaces;
    const CKmPoint3d* D = m_PlanWebLowerFaces;
    auto upperOffset = [&](int r) { return r == 0 ? v.eI : v.eM; };
    auto legRow = [&](double y, CKmPointArray* keep) {
        for (int k = 0; k < Ns; ++k) {
            const CKmPoint3d leg(x1 - k * v.ss, y, 0.0);
            DrawPointBar(leg, 1.0);
            if (keep)
                keep->Add(leg);
        }
    };

    m_PlanStirrupPoints2.Add(CKmPoint3d(x1, U[2].y - v.eI, 0.0));
    if (n >= 2)
        m_PlanStirrupPoints1.Add(CKmPoint3d(x1, D[2].y + v.eM, 0.0));
    const int cellRows = n == 1 ? 0 : (n % 2 == 0 ? n / 2 : (n - 1) / 2);
    for (int r = 0; r < cellRows; ++r) {
        const double yu = U[3 * r + 2].y - upperOffset(r);
        const double yd = D[3 * r + 2].y + v.eM;
        for (int k = 0; k < Ns; ++k) {
            const CKmPoint3d up(x1 - k * v.ss, yu, 0.0);
            const CKmPoint3d down(x1 - k * v.ss, yd, 0.0);
            DrawPointBar(up, 1.0);
            m_PlanStirrupPoints2.Add(up);
            DrawPointBar(down, 1.0);
            m_PlanStirrupPoints1.Add(down);
        }
    }
    if (n == 1)
        legRow(U[2].y - v.eI, &m_PlanStirrupPoints2);
    else if (n % 2 == 1)
        legRow(U[3 * ((n - 1) / 2) + 2].y - v.eM, nullptr);
    legRow(yOut + v.eO, nullptr);

    const double lw = U[1].x - U[0].x;
    // Transition stirrups stand on legs of the straight row: never more of
    // them than the segment has stirrups.
    const int Nt = std::min(1 + CountUpTo(v.cn, v.ss, lw), std::max(Ns, 0));
    m_PlanStirrupCount = Nt;
    // The transition legs on the face segment row[0]-row[1] moved by dy. The
    // straight row (at row[1]'s level) has a leg at every station: a
    // transition leg that would cover it, where the face has hardly widened,
    // is not drawn a second time. Nor is a leg on a leg of the facing face
    // (`facing`, its straight or its transition legs) where the two faces of
    // a narrow cell meet: one dot shows both.
    const double dot = 2.0 * m_pParamDocument->m_Rebar.m_dDotSize;
    using Legs = std::vector<const CKmPointArray*>;
    auto covers = [dot](const CKmPoint3d& leg, const Legs& facing) {
        for (const CKmPointArray* legs : facing)
            for (int i = 0; i < legs->GetSize(); ++i)
                if (CKmRealOperator::RealCompare(leg.DistanceTo((*legs)[i]), dot, -1.0, -1.0) == -1)
                    return true;
        return false;
    };
    auto transition = [&](const CKmPoint3d* row, double dy, const Legs& facing = {}) {
        CKmPointArray legs;
        const CKmPoint3d a = Up(row[0], dy);
        const CKmPoint3d b = Up(row[1], dy);
        for (int j = 0; j < Nt; ++j) {
            std::optional<CKmPoint3d> leg = LinePointAt(a, b, x1 - (Ns - Nt + j) * v.ss, true);
            if (!leg)
                continue;
            SetCurLayer(CKdEnum::LayerBundle);
            if (CKmRealOperator::RealCompare(std::fabs(leg->y - b.y), dot, -1.0, -1.0) != -1 && !covers(*leg, facing))
                DrawPointBar(*leg, 1.0);
            legs.Add(*leg);
        }
        return legs;
    };
    auto label = [&](const CKmPointArray& legs, double a, int slot) {
        const CString code = m_SteelMark.Code(slot);
        CKdObjectIdArray ids;
        KxCircle mark;
        if (!code.IsEmpty() && DrawMirrorSteelCode(legs, a, a, code, &ids) && ids.GetSize() >= 2 &&
            KxLabelRoom::MeasureCircle(*this, ids[ids.GetSize() - 2], mark))
            m_PlanMarks.push_back(mark);
    };
    if (n == 1) {
        label(transition(U, -v.eI), -4.0, SlotTransitStirrupLeft);
    } else if (n % 2 == 1) {
        const int half = (n - 1) / 2;
        label(transition(U + 3 * half, -v.eM), -4.0, SlotTransitStraight + half);
    }
    for (int r = 0; r < cellRows; ++r) {
        const CKmPointArray upper = transition(U + 3 * r, -upperOffset(r), {&m_PlanStirrupPoints1});
        const CKmPointArray lower = transition(D + 3 * r, v.eM, {&upper, &m_PlanStirrupPoints2});
        CKdObjectIdArray marks;
        LabelFacingRows(upper, -4.0, m_SteelMark.Code(r == 0 ? SlotTransitStirrupLeft : SlotTransitStraight + r),
                        lower, 4.0, m_SteelMark.Code(SlotTransitStraight + 1 + r), 4.0, &marks);
        for (int i = 0; i + 1 < marks.GetSize(); i += 2) {
            KxCircle mark;
            if (KxLabelRoom::MeasureCircle(*this, marks[i], mark))
                m_PlanMarks.push_back(mark);
        }
    }
    return true;
}

bool CKxDrawSteelCast::DrawPlanAuxiliary()
{
    const PlanValues v = GetPlanValues();
    const int n = v.n;
    const int m = m_PlanStationCount;
    const double xR = m_PlanKeyPoints[2].x;
    const double yOut = m_PlanKeyPoints[2].y;
    const CKmPoint3d* U = m_PlanWebUpperFaces;
    const double yIn = yOut + v.ts - v.dI;
    const double yOuter = yOut + v.dO;
    const double xa = xR - v.cn - kBeside;
    const int N1 = 1 + CountUpTo(v.cn + kBeside, v.sa, U[2].x - U[1].x);
    const int Na = m_AuxiliaryCount;
    // The first bar always stands; the straight part holds N1 - 1 bars, the
    // transition the rest of the Na.
    const int straightCount = std::max(1, N1 - 1);
    const int total = std::max(straightCount, Na);
    SetCurLayer(CKdEnum::LayerBundle);

    auto bar = [&](const CKmPoint3d& a, const CKmPoint3d& b) {
        CreateEntLine(a, b);
        m_PlanAuxPoints1.Add(a);
        m_PlanAuxPoints2.Add(b);
    };
    bar(CKmPoint3d(xa, yIn, 0.0), CKmPoint3d(xa, yOuter, 0.0));
    for (int j = 1; j < straightCount; ++j) {
        CKmPoint3d pt(xa - j * v.sa, yIn, 0.0);
        AdjustPointCoord(m_PlanStirrupPoints2, pt, true, v.eps, kBeside);
        bar(pt, CKmPoint3d(pt.x, yOuter, 0.0));
    }
    const CKmPoint3d& s5 = m_PlanLongPoints5[0];
    const CKmPoint3d& e5 = m_PlanLongPoints6[0];
    for (int j = straightCount; j < total; ++j) {
        const int last = m_PlanAuxPoints1.GetSize() - 1;
        const double xi = m_PlanAuxPoints1[last].x - v.sa;
        CKmPoint3d inner(xi, BarY(s5, e5, xi), 0.0);
        AdjustPointCoord(m_PlanStirrupPoints2, inner, true, v.eps, kBeside);
        CKmPoint3d outer(m_PlanAuxPoints2[last].x - v.sa, yOuter, 0.0);
        AdjustPointCoord(m_PlanStirrupPoints2, outer, true, v.eps, kBeside);
        bar(inner, outer);
    }
    if (n < 2)
        return true;

    const double g = v.tm - 2.0 * v.dM;
    const double xFirst = m_PlanAuxPoints1[0].x;
    // Bars of one middle web between its two face-bar levels; in the
    // transition each end follows the sloped bar given (none: stays level).
    auto web = [&](double yUp, double yDown, int upperBar, int lowerBar) {
        for (int i = 0; i < total; ++i) {
            const double x = xFirst - i * v.sa;
            double a = yUp;
            double b = yDown;
            if (i >= straightCount) {
                if (upperBar >= 0)
                    a = BarY(m_PlanLongPoints5[upperBar], m_PlanLongPoints6[upperBar], x);
                b = BarY(m_PlanLongPoints3[lowerBar], m_PlanLongPoints4[lowerBar], x);
            }
            CreateEntLine(CKmPoint3d(x, a, 0.0), CKmPoint3d(x, b, 0.0));
        }
    };
    for (int l = 0; l <= n / 2 - 2; ++l) {
        const double y = m_PlanLeftPoints[m - l - 2].y;
        web(y + g / 2.0, y - g / 2.0, l + 1, l);
    }
    const double y0 = m_PlanLeftPoints[0].y;
    if (n % 2 == 0) {
        web(y0, y0 - g / 2.0, -1, n / 2 - 1);
    } else {
        const int half = (n - 1) / 2;
        const double y1 = m_PlanLeftPoints[1].y;
        web(y1 + g / 2.0, y1 - g / 2.0, half, half - 1);
    }
    return true;
}

GIRDERPLOT_END_NAMESPACE
