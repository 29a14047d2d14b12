// Manholes of the mid-span diaphragm: the half plan through them ("半D-D")
// and the manhole detail "人洞加强钢筋构造" with its elevation and plan.
// Elevation drawing units.
#include "CKxDrawMidSpanDiaphragm.h"
#include "KxScaleText.h"

#include "DiaphragmGeometry.h"

#include "CKxTrigidContour.h"

#include "CKmCurrency.h"
#include "CKmStringOperator.h"

#include <cmath>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace diaphragm;

namespace
{
constexpr double kPi = 3.14159265358979323846;

int HalfCells(int n)
{
    return (n + 1) / 2;
}

// Count points from a to b (both ends included), at least the two ends.
void EvenPoints(const CKmPoint3d& a, const CKmPoint3d& b, int count, CKmPointArray& out)
{
    count = count < 2 ? 2 : count;
    for (int i = 0; i < count; ++i) {
        CKmPoint3d p = CKmCurrency::GetLinePointByFactor(a, b, static_cast<double>(i) / (count - 1));
        out.Add(p);
    }
}
} // namespace

bool CKxDrawMidSpanDiaphragm::DrawChannelPlanStirrupSteel()
{
    const int n = CellCount();
    const int N = m_SectStirrupPoints.GetSize();
    const double W = m_Contour.m_GirderChannels[2].m_dWidth;
    const double cm = m_Steel.m_SteelCross.m_Protection.m_dChannelCover;
    const double cv = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double k = SectionToFacade();
    const double xL = m_PlanPoints[2].x + cv - 0.4;
    const double xR = m_PlanPoints[3].x - cv + 0.4;
    CKmPointArray centres;
    AnalyseBoxCenterLine(centres);
    // Section abscissas compared in plan units.
    auto u = [&](int i) { return m_SectStirrupPoints[i].x * k; };
    auto uc = [&](int j) { return centres[j].x * k; };
    CKmPointArray dl;
    CKmPointArray dr;
    CKmPointArray rowsL[kMaxCells + 1];
    CKmPointArray rowsR[kMaxCells + 1];
    auto dot = [&](int i, int group) {
        const double y = PlanY(m_SectStirrupPoints[i].x);
        CKmPoint3d l = At(xL, y);
        CKmPoint3d r = At(xR, y);
        SetCurLayer(CKdEnum::LayerBundle);
        DrawPointBar(l, 1.0);
        DrawPointBar(r, 1.0);
        dl.Add(l);
        dr.Add(r);
        rowsL[group].Add(l);
        rowsR[group].Add(r);
    };
    const int m = N / 2;
    for (int i = N - 1; i >= N - m; --i) {
        if (Greater(u(i), uc(n - 1) + W / 2.0 + cm))
            dot(i, 0);
    }
    if (n > 1) {
        for (int c = 0; c < HalfCells(n) && n - c - 2 >= 0; ++c) {
            for (int i = N - 1; i >= N - m; --i) {
                if (Greater(u(i), uc(n - c - 2) + W / 2.0 + cm) && Less(u(i), uc(n - c - 1) - W / 2.0 - cm))
                    dot(i, c + 1);
            }
        }
    }
    for (int g = 0; g <= kMaxCells; ++g) {
        LabelRow(rowsL[g], -4.0, 7.4, SlotLeg);
        LabelRow(rowsR[g], 4.0, -7.4, SlotLeg);
    }
    SetCurLayer(CKdEnum::LayerDim);
    const CKmPointArray& P = m_ChannelPlanPoints;
    const double xd = P[3].x - 250.0 / m_dViewScale[2];
    CKmPointArray chain;
    chain.Add(At(xd, P[3].y));
    for (int i = 0; i < dl.GetSize(); ++i)
        chain.Add(At(xd, dl[i].y));
    chain.Add(At(xd, P[0].y));
    CreateEntContinueDimension(chain, CKdEnum::DimVertical, 0.0, -4.0);
    return true;
}

bool CKxDrawMidSpanDiaphragm::DrawChannelPlanTransSteel()
{
    const int n = CellCount();
    const CKmPointArray& P = m_ChannelPlanPoints;
    const double W = m_Contour.m_GirderChannels[2].m_dWidth;
    const double cm = m_Steel.m_SteelCross.m_Protection.m_dChannelCover;
    const double cv = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double eh = m_Steel.m_DiaphragmSteel.m_dWebEdgeDistance;
    const double xl = m_PlanPoints[2].x + cv;
    const double xr = m_PlanPoints[3].x - cv;
    CKmPointArray centres;
    AnalyseBoxCenterLine(centres);
    auto Y = [&](int j) { return PlanY(centres[j].x); };
    auto bar = [&](double y1, double y2) {
        SetCurLayer(CKdEnum::LayerBundle);
        Line(At(xl, y1), At(xl, y2));
        Line(At(xr, y1), At(xr, y2));
    };
    auto label = [&](double y, int slot) {
        DrawSteelCode(At(xl, y), At(P[2].x + 250.0 / m_dViewScale[2], y), Code(slot));
        DrawArrow(At(xl, y), kPi, 0);
        DrawArrow(At(xr, y), kPi, 0);
    };
    bar(Y(n - 1) - W / 2.0 - cm, P[3].y + eh);
    const int N = m_SectStirrupPoints.GetSize();
    if (N > 0)
        label(P[3].y + (m_BoxSection.ptBotRight.x - m_SectStirrupPoints[N - 1].x) * SectionToFacade() / 2.0,
              SlotSideBar);
    if (n > 1) {
        for (int i = 0; i <= n / 2 - 2; ++i)
            bar(Y(n - i - 2) - W / 2.0 - cm, Y(n - i - 1) + W / 2.0 + cm);
        if (n % 2 == 0)
            bar(P[0].y, Y(n / 2) + W / 2.0 + cm);
        else
            bar(Y(n / 2) - W / 2.0 - cm, Y(n / 2 + 1) + W / 2.0 + cm);
        label(P[3].y + m_BoxSection.dRoomWid[0] * SectionToFacade() - m_Steel.m_AuxiliarySteel.m_dTransSpace / 4.0,
              SlotMidBar);
    }
    return true;
}

bool CKxDrawMidSpanDiaphragm::DrawChannelPlanAuxiliary()
{
    const int n = CellCount();
    const CKmPointArray& P = m_ChannelPlanPoints;
    const double W = m_Contour.m_GirderChannels[2].m_dWidth;
    const double cm = m_Steel.m_SteelCross.m_Protection.m_dChannelCover;
    const double cv = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double t = m_Steel.m_AuxiliarySteel.m_dTransSpace;
    const double xL = m_PlanPoints[2].x + cv - 0.4;
    const double xR = m_PlanPoints[3].x - cv + 0.4;
    const double xm = (m_PlanPoints[2].x + m_PlanPoints[3].x) / 2.0;
    CKmPointArray centres;
    AnalyseBoxCenterLine(centres);
    auto Y = [&](int j) { return PlanY(centres[j].x); };
    std::vector<double> candidates;
    for (double y = P[0].y - t; Greater(y, m_PlanPoints[1].y); y -= 2.0 * t)
        candidates.push_back(y);
    std::vector<double> kept;
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        if (Less(*it, Y(n - 1) - W / 2.0))
            kept.push_back(*it);
    }
    if (n > 1) {
        for (int k = 0; k < HalfCells(n) && n - k - 2 >= 0; ++k) {
            for (double y : candidates) {
                if (Greater(y, Y(n - k - 1) + W / 2.0) && Less(y, Y(n - k - 2) - W / 2.0))
                    kept.push_back(y);
            }
        }
    }
    for (double& y : kept) {
        for (int k = 0; k < HalfCells(n); ++k) {
            const double yc = Y(n - 1 - k);
            if (std::fabs(y - (yc - W / 2.0)) < cm)
                y -= cm;
            else if (std::fabs(y - (yc + W / 2.0)) < cm)
                y += cm;
        }
        SetCurLayer(CKdEnum::LayerBundle);
        Line(At(xL, y), At(xR, y));
    }
    if (kept.empty())
        return true;
    DrawSteelCode(At(xm, kept.front()), At(xm, P[0].y + 300.0 / m_dViewScale[1]), Code(SlotAux));
    for (double y : kept)
        DrawArrow(At(xm, y), -kPi / 2.0, 0);
    return true;
}

bool CKxDrawMidSpanDiaphragm::DimChannelPlan()
{
    const CKmPointArray& P = m_ChannelPlanPoints;
    SetCurLayer(CKdEnum::LayerDim);
    const double e = 500.0 / m_dViewScale[2];
    const double cv = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double xL = m_PlanPoints[2].x;
    const double xR = m_PlanPoints[3].x;
    const double y1 = P[2].y - e / 2.0;
    CreateEntAlignDimension(At(xL, y1), At(xR, y1), CKdEnum::DimHorizontal, 0.0, -9.0, CString(),
                            static_cast<CKdObjectId*>(nullptr));
    CKmPointArray chain;
    for (double x : {xL, xL + cv, xR - cv, xR}) {
        CKmPoint3d p = At(x, y1);
        chain.Add(p);
    }
    CreateEntContinueDimension(chain, CKdEnum::DimHorizontal, 0.0, -4.0);
    CString text;
    text.Format(L"%s/2", CKmStringOperator::GetRealString(2.0 * (P[0].y - P[3].y) * m_dViewScale[0] / 10.0, 1));
    CreateEntAlignDimension(At(P[3].x - e / 2.0, P[3].y), At(P[3].x - e / 2.0, P[0].y), CKdEnum::DimVertical, 0.0,
                            -9.0, text, static_cast<CKdObjectId*>(nullptr));
    return true;
}

bool CKxDrawMidSpanDiaphragm::DrawGirderChannels(const CKmPoint3d& pt)
{
    const double wf = m_dFrameWidth;
    const double s0 = m_dViewScale[0];
    const double s1 = m_dViewScale[1];
    DrawTitle(pt, L"人洞加强钢筋构造", KxScaleText(s0));
    DrawTitle(At(pt.x - wf / 9.0, pt.y - 12.0), L"立 面", CString(L" "));
    SetCurLayer(CKdEnum::LayerOutline);
    CreateDimstyleByScale(s0, 1, CKdEnum::UnitCM);
    SetCurDimstyle(s0);
    const CKmPoint3d o = At(pt.x - wf / 9.0, pt.y - 12.0 - 1150.0 / s0);
    DrawChannelFrameFacade(o);
    DrawChannelSteelFacade(o);
    DrawTitle(At(pt.x + wf / 9.0, pt.y - 12.0), L"平 面", CString(L" "));
    CreateDimstyleByScale(s1, 1, CKdEnum::UnitCM);
    SetCurDimstyle(s1);
    DrawChannelSteelPlan(At(pt.x + wf / 9.0, pt.y - 12.0 - 1150.0 / s1));
    return true;
}

void CKxDrawMidSpanDiaphragm::AnalyseChannelFrame(const CKmPoint3d& o, CKmPointArray& frame) const
{
    const CKxGirderChannels& hole = m_Contour.m_GirderChannels[2];
    const double W = hole.m_dWidth;
    const double H = hole.m_dHeigh;
    const double c = hole.m_dChopWidth;
    const double d = hole.m_dChopHeigh;
    for (CKmPoint3d p : {At(o.x - W / 2.0 + c, o.y - H), At(o.x - W / 2.0, o.y - H + d), At(o.x - W / 2.0, o.y - d),
                         At(o.x - W / 2.0 + c, o.y), At(o.x + W / 2.0 - c, o.y), At(o.x + W / 2.0, o.y - d),
                         At(o.x + W / 2.0, o.y - H + d), At(o.x + W / 2.0 - c, o.y - H)})
        frame.Add(p);
}

bool CKxDrawMidSpanDiaphragm::DrawChannelFrameFacade(const CKmPoint3d& o)
{
    CKmPointArray frame;
    AnalyseChannelFrame(o, frame);
    Polyline(frame, true);
    return true;
}

bool CKxDrawMidSpanDiaphragm::DrawChannelSteelFacade(const CKmPoint3d& o)
{
    const CKxGirderChannels& hole = m_Contour.m_GirderChannels[2];
    const double W = hole.m_dWidth;
    const double H = hole.m_dHeigh;
    const double c = hole.m_dChopWidth;
    const double d = hole.m_dChopHeigh;
    const double cm = m_Steel.m_SteelCross.m_Protection.m_dChannelCover;
    const double s = m_Steel.m_SteelCross.m_Channels.m_dSpace;
    const double a = cm + 0.4;
    const double e = 250.0 / m_dViewScale[0];
    const double lo = a + s;
    CKmPointArray F;
    AnalyseChannelFrame(o, F);
    SetCurLayer(CKdEnum::LayerBundle);
    const double yLo = F[0].y - lo - e;
    const double yHi = F[3].y + lo + e;
    const double xLo = F[2].x - lo - e;
    const double xHi = F[5].x + lo + e;
    for (double x : {F[1].x - a, F[1].x - a - s, F[6].x + a, F[6].x + a + s})
        Line(At(x, yLo), At(x, yHi));
    for (double y : {F[3].y + a, F[3].y + a + s, F[0].y - a, F[0].y - a - s})
        Line(At(xLo, y), At(xHi, y));
    // Chamfer bars: parallel to each chamfer at distances a and lo, between
    // the outer limits of the vertical and horizontal bars.
    const double theta = std::atan2(d, c);
    struct Chamfer
    {
        CKmPoint3d p;
        CKmPoint3d q;
        double sy;
        double xLimit;
        double yLimit;
    };
    const Chamfer chamfers[] = {
        {F[2], F[3], 1.0, xLo, yHi},
        {F[5], F[4], 1.0, xHi, yHi},
        {F[1], F[0], -1.0, xLo, yLo},
        {F[6], F[7], -1.0, xHi, yLo},
    };
    CKmPointArray chamferDots;
    for (const Chamfer& ch : chamfers) {
        for (double dist : {lo, a}) {
            const double dy = ch.sy * dist / std::cos(theta);
            const CKmPoint3d p = At(ch.p.x, ch.p.y + dy);
            const CKmPoint3d q = At(ch.q.x, ch.q.y + dy);
            Line(CKmCurrency::GetLinePointByCoordinate(p, q, ch.xLimit, 1),
                 CKmCurrency::GetLinePointByCoordinate(p, q, ch.yLimit, 0));
        }
    }
    m_ChannelWidthBarCount = Floor((W - 2.0 * c) / s);
    m_ChannelHeightBarCount = Floor((H - 2.0 * d) / s);
    // End-on bars along the straight edges, both layers; an edge with room
    // for fewer than two bars gets its two end bars.
    CKmPointArray top;
    EvenPoints(At(F[3].x, F[3].y + cm + s), At(F[4].x, F[4].y + cm + s), m_ChannelWidthBarCount, top);
    CKmPointArray side;
    EvenPoints(At(F[1].x - cm - s, F[1].y), At(F[2].x - cm - s, F[2].y), m_ChannelHeightBarCount, side);
    for (int i = 0; i < top.GetSize(); ++i) {
        for (double y : {top[i].y, top[i].y - s, F[0].y - cm, F[0].y - cm - s})
            DrawPointBar(At(top[i].x, y), 1.0);
    }
    for (int i = 0; i < side.GetSize(); ++i) {
        for (double x : {side[i].x, side[i].x + s, F[5].x + cm, F[5].x + cm + s})
            DrawPointBar(At(x, side[i].y), 1.0);
    }
    // Along each chamfer: from the inner top bar to the inner side bar, a bar every s at most.
    const double D = CKmCurrency::GetDistance(At(F[3].x, F[3].y + cm), At(F[2].x - cm, F[2].y));
    const double q = D / s;
    m_ChannelChamferBarCount = Equal(q - std::trunc(q), 0.0) ? static_cast<int>(std::round(q)) + 1 : Floor(q) + 2;
    for (const Chamfer& ch : chamfers) {
        const double dy = ch.sy * a / std::cos(theta);
        const double sx = ch.xLimit < o.x ? -1.0 : 1.0;
        CKmPoint3d p1 = At(ch.q.x + sx * 0.0, ch.q.y + dy);
        CKmPoint3d p2 = At(ch.p.x, ch.p.y + dy);
        CKmPointArray dots;
        EvenPoints(p1, p2, m_ChannelChamferBarCount, dots);
        for (int i = 0; i < dots.GetSize(); ++i) {
            DrawPointBar(dots[i], 1.0);
            DrawPointBar(At(dots[i].x + sx * s * std::sin(theta), dots[i].y + ch.sy * s * std::cos(theta)), 1.0);
        }
    }
    // Labels and the opening's height.
    DrawSteelCode(At(F[6].x + lo, F[0].y - lo - e / 2.0), At(F[2].x - lo - e - 2.0 * s, F[0].y - lo - e / 2.0),
                  Code(SlotChannelVert));
    DrawSteelCode(At(F[6].x + lo + e / 2.0, F[4].y + lo), At(F[6].x + lo + e / 2.0, F[0].y - lo - e - 2.0 * s),
                  Code(SlotChannelHoriz));
    const double phi = CKmCurrency::GetLineAngle(F[4], F[5]) + kPi;
    const CKmPoint3d mid = CKmCurrency::GetMiddlePoint(F[4], F[5]);
    const CKmPoint3d at = At(mid.x + lo * std::sin(theta), mid.y + lo * std::cos(theta));
    DrawSteelCode(at, At(at.x + 2.0 * lo * std::cos(phi - kPi / 2.0), at.y + 2.0 * lo * std::sin(phi - kPi / 2.0) + 2.0 * lo),
                  Code(SlotChannelChamfer));
    const CKdParamText& text = m_pParamDocument->m_Text;
    CreateEntText(L"点筋均为N" + Code(SlotChannelPoint), At(F[1].x - cm - 0.4, F[0].y - cm - 5.0 * s),
                  text.m_dNormalHeight, text.m_dWidthFactor, 0.0, CKdObjectId(), CKdEnum::AlignMode(5),
                  static_cast<CKdObjectId*>(nullptr));
    SetCurLayer(CKdEnum::LayerDim);
    // The point bars of the top row and of the left column, ends included.
    auto evenly = [](const CKmPointArray& row) {
        CString label;
        label.Format(L"均布%s根", CKmStringOperator::GetRealString(row.GetSize(), 0));
        return label;
    };
    CreateEntAlignDimension(top[0], top[top.GetSize() - 1], CKdEnum::DimHorizontal, 4.0, 4.0, evenly(top),
                            static_cast<CKdObjectId*>(nullptr));
    CreateEntAlignDimension(side[0], side[side.GetSize() - 1], CKdEnum::DimVertical, -4.0, -4.0, evenly(side),
                            static_cast<CKdObjectId*>(nullptr));
    CreateEntAlignDimension(CKmCurrency::GetMiddlePoint(F[0], F[7]), CKmCurrency::GetMiddlePoint(F[3], F[4]),
                            CKdEnum::DimVertical, 0.0, 0.0, CString(), static_cast<CKdObjectId*>(nullptr));
    return true;
}

bool CKxDrawMidSpanDiaphragm::DrawChannelSteelPlan(const CKmPoint3d& o)
{
    const CKxGirderChannels& hole = m_Contour.m_GirderChannels[2];
    const double W = hole.m_dWidth;
    const double T = m_Contour.m_MidSpanDiaphragm.m_dWidth;
    const double cm = m_Steel.m_SteelCross.m_Protection.m_dChannelCover;
    const double s = m_Steel.m_SteelCross.m_Channels.m_dSpace;
    const double A = W / 2.0 + cm + 2.0 * s + 10.0;
    SetCurLayer(CKdEnum::LayerOutline);
    Line(At(o.x - A, o.y), At(o.x + A, o.y));
    Line(At(o.x - A, o.y - T), At(o.x + A, o.y - T));
    for (double x : {o.x - A, o.x + A}) {
        CKmPoint3d p1 = At(x, o.y + 2.5);
        CKmPoint3d p2 = At(x, o.y - T - 2.5);
        DrawBreakLine(p1, p2, 1, static_cast<CKdObjectId*>(nullptr));
    }
    Line(At(o.x - W / 2.0, o.y), At(o.x - W / 2.0, o.y - T));
    Line(At(o.x + W / 2.0, o.y), At(o.x + W / 2.0, o.y - T));
    SetCurLayer(CKdEnum::LayerBundle);
    for (double x : {o.x - W / 2.0 - cm, o.x - W / 2.0 - cm - s, o.x + W / 2.0 + cm, o.x + W / 2.0 + cm + s})
        Line(At(x, o.y - cm), At(x, o.y - T + cm));
    const double D = T - 2.0 * cm;
    int r = Floor(D / s);
    double p = s;
    if (!Equal(D - r * s, 0.0)) {
        ++r;
        p = D / r;
    }
    CKmPointArray left;
    CKmPointArray right;
    for (int i = 0; i < r; ++i) {
        const double y = o.y - cm - p / 2.0 - p * i;
        for (double x : {o.x - W / 2.0 - cm - 0.4, o.x - W / 2.0 - cm - 0.4 - s, o.x + W / 2.0 + cm + 0.4,
                         o.x + W / 2.0 + cm + 0.4 + s})
            DrawPointBar(At(x, y), 1.0);
        CKmPoint3d l = At(o.x - W / 2.0 - cm - 0.4, y);
        CKmPoint3d rr = At(o.x + W / 2.0 + cm + 0.4, y);
        left.Add(l);
        right.Add(rr);
    }
    m_ChannelBarCount = 4 * r * CellCount();
    m_SteelMark.Mark(SlotChannelVert)->SetSteelCount1(m_ChannelBarCount);
    m_SteelMark.Mark(SlotChannelHoriz)->SetSteelCount1(m_ChannelBarCount);
    SetCurLayer(CKdEnum::LayerDim);
    CreateEntAlignDimension(At(o.x + W / 2.0 + cm + 0.4, o.y), At(o.x + W / 2.0 + cm + 0.4, o.y - T),
                            CKdEnum::DimVertical, 4.0, 4.0, CString(), static_cast<CKdObjectId*>(nullptr));
    const double yc = o.y - T + cm - 3.0 * s;
    for (double sign : {-1.0, 1.0}) {
        CKmPointArray chain;
        for (double x : {o.x + sign * W / 2.0, o.x + sign * (W / 2.0 + cm), o.x + sign * (W / 2.0 + cm + s)}) {
            CKmPoint3d q = At(x, yc);
            chain.Add(q);
        }
        CreateEntContinueDimension(chain, CKdEnum::DimHorizontal, 0.0, -4.0);
    }
    DrawSteelCode(At(o.x + W / 2.0 + cm, o.y - cm - 2.0 * s), At(o.x + A + 5.0, o.y - cm - 2.0 * s),
                  Code(SlotChannelPoint));
    DrawArrow(At(o.x + W / 2.0 + cm, o.y - cm - 2.0 * s), kPi, 0);
    DrawArrow(At(o.x + W / 2.0 + cm + s, o.y - cm - 2.0 * s), kPi, 0);
    LabelRow(left, 4.0, 4.0, SlotChannelVert);
    LabelRow(right, -4.0, -4.0, SlotChannelVert);
    CreateEntAlignDimension(At(o.x - W / 2.0, o.y), At(o.x + W / 2.0, o.y), CKdEnum::DimHorizontal, 1.0, 4.0,
                            CString(), static_cast<CKdObjectId*>(nullptr));
    return true;
}

GIRDERPLOT_END_NAMESPACE
