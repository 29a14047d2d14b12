// The half plan 半C-C: the bottom of the girder from the centre line to the
// side web's outer face, from the zero block's middle to the end of the
// first segment; the webs cut horizontally with the side diaphragm and its
// manholes, the web face bars, the stirrups end-on, the erection bars, the
// dimensions and the labels.
#include "CKxDrawSteelZero1.h"

#include "CKxBoxSectionMarkSet.h"
#include "KxChainParts.h"
#include "KxDrawLines.h"
#include "KxPlotConstants.h"
#include "KxZeroBlockLines.h"
#include "SegmentBarText.h"

#include "CKrBoxSection.h"
#include "CKrBoxSectionData.h"
#include "CKxTrigidContour.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using namespace KxZeroBlockLines;

GIRDERPLOT_BEGIN_NAMESPACE

using KxDrawLines::At;

namespace
{
// Decimals beyond the plan style's whole centimetres that a cover may print.
constexpr int kCoverExtraDecimals = 3;
// A row of stirrup dots is labelled on mirror leaders onto a line this far
// from the row, the circle this far beyond it.
constexpr double kRowOffset = 4.0;
constexpr double kRowRise = 5.0;
// Leader of a bar's label from the bar to its circle.
constexpr double kLeader = 5.0;
// Clear gap between two label circles set side by side.
constexpr double kCircleGap = 1.0;
} // namespace

struct CKxDrawSteelZero1::PlanValues : PlanSteel
{
    double B = 0.0, d = 0.0;
    double ts0 = 0.0, tm0 = 0.0, ts1 = 0.0, tm1 = 0.0;
    double h0 = 0.0, a0 = 0.0, h1 = 0.0, a1 = 0.0;
    int n = 1;
    double Wc = 0.0, W2 = 0.0, hb = 0.0, wo = 0.0, xR = 0.0;
    int manhole = 0;
    double wm = 0.0;
    double xl = 0.0, xr = 0.0, yc = 0.0, ye = 0.0;
    // The segment-side chamfer runs the whole first segment.
    bool RE = false;
    // Web faces on each side of the half plan: towards the centre line
    // ⌈n/2⌉, towards the edge ⌊n/2⌋.
    int CentreRows() const { return std::min((n + 1) / 2, kPlanRows); }
    int EdgeRows() const { return std::min(n / 2, kPlanRows); }
    // Level of the outer-face bar.
    double OuterBarY() const { return ye + co + eOut; }
};

CKxDrawSteelZero1::PlanValues CKxDrawSteelZero1::PlanData(const CKmPoint3d& O) const
{
    PlanValues v;
    static_cast<PlanSteel&>(v) = PlanSteelValues();
    const double s1 = m_dViewScale[KxPlot::kPlanView];
    const double f = v.f;
    const CKxTrigidContour& t = Rigid();
    const CKxZeroBlock& z = t.m_ZeroBlock;
    v.B = z.m_dCrossBeamWidth * f;
    v.d = z.m_dSideDiaphragmWidth * f;
    v.ts0 = z.SideThick(1) * f;
    v.tm0 = z.m_dMidWebWidth * f;
    v.ts1 = t.m_WebWidth.SideThick(1, 1) * f;
    v.tm1 = t.m_WebWidth.m_adMidThick[1] * f;
    v.h0 = z.m_adZeroBotChop[0] * f;
    v.a0 = z.m_adZeroBotChop[2] * f;
    v.h1 = z.m_adOneBotChop[0] * f;
    v.a1 = z.m_adOneBotChop[2] * f;
    v.RE = Equal(z.m_adOneBotChop[0], t.m_LongitudinalStag.m_adSegmentLength[0]);
    v.n = std::max(m_Contour.BoxCount(), 1);
    CKrBoxSectionData data;
    SectionData(m_ContourOrigin, data);
    v.Wc = data.dRoomWid[0] * 1000.0 / s1;
    v.W2 = (v.n > 1 ? data.dRoomWid[1] : data.dRoomWid[0]) * 1000.0 / s1;
    if (const CKrBoxSection* s = m_SteelSection.m_pBoxSection)
    {
        v.hb = (s->ptBotRight.x - s->ptBotLeft.x) / 2.0 * f;
        v.wo = (s->ptBotLeft.x - s->ptArmRootLeft.x) * f;
        v.xR = s->ptBotRight.x * f;
    }
    const CKxGirderChannels& hole = m_Contour.m_GirderChannels[1];
    v.manhole = hole.m_iExist;
    v.wm = hole.m_dWidth * f;
    const double a = (v.L0 / 2.0 + v.L1) / 2.0;
    v.xl = O.x - a;
    v.xr = O.x + a;
    v.yc = O.y;
    v.ye = O.y - v.hb;
    return v;
}

int CKxDrawSteelZero1::DrawPlan(const CKmPoint3d& pt)
{
#if KXPLOT_PREVIEW_BUILD
    const CKmPoint3d p = At(pt.x - m_dFrameWidth / 5.0, pt.y);
    BeginView(p, L"半C-C", KxPlot::kPlanView);
    DrawPlanOuterFrame(At(p.x, pt.y - 15.0));
#else
    DrawHalfPlan(*this, pt, 15.0);
#endif
    return 0;
}

int CKxDrawSteelZero1::DrawPlanOuterFrame(const PlanValues& v)
{
    auto line = [this](const CKmPoint3d& a, const CKmPoint3d& b)
    { CreateEntLine(a, b, static_cast<CKdObjectId*>(nullptr)); };
    m_PlanFramePts.Add(At(v.xl, v.yc));
    m_PlanFramePts.Add(At(v.xr, v.yc));
    SetCurLayer(CKdEnum::LayerCenter);
    line(At(v.xl - 3.0, v.yc), At(v.xr + 2.0 * v.lap, v.yc));
    m_PlanFramePts.Add(At(v.xr, v.ye));
    m_PlanFramePts.Add(At(v.xl, v.ye));
    line(m_PlanFramePts[0], m_PlanFramePts[3]);
    SetCurLayer(CKdEnum::LayerDashed);
    line(m_PlanFramePts[1], m_PlanFramePts[2]);
    SetCurLayer(CKdEnum::LayerOutline);
    line(m_PlanFramePts[2], m_PlanFramePts[3]);

    auto drawFace = [&line](const CKmPoint3d* P)
    {
        line(P[0], P[1]);
        line(P[1], P[2]);
        line(P[3], P[4]);
        line(P[4], P[5]);
    };
    // A face at base level y0 (thickness in the zero block w0, at section 1
    // w1) whose chamfers widen the web by `sign` (+1 towards the centre line).
    auto face = [&v](CKmPoint3d* P, double y0, double y1, double sign)
    {
        P[0] = At(v.xl, y0);
        P[1] = At(v.xl + v.B / 2.0 - v.d - v.h0, y0);
        P[2] = At(P[1].x + v.h0, y0 + sign * v.a0);
        P[3] = At(v.xl + v.B / 2.0, y1 + sign * v.a1);
        P[4] = At(P[3].x + v.h1, y1);
        P[5] = At(v.xr, y1);
    };
    face(m_ptPlanFrame[0], v.ye + v.ts0, v.ye + v.ts1, 1.0);
    drawFace(m_ptPlanFrame[0]);
    for (int k = 1; k <= v.EdgeRows(); ++k)
    {
        // Middle web k, its centre line yk.
        const double yk = v.ye - v.wo + k * v.Wc;
        CKmPoint3d* G = m_ptPlanStirrup[k - 1];
        face(G, yk - v.tm0 / 2.0, yk - v.tm1 / 2.0, -1.0);
        drawFace(G);
        // The side diaphragm's two faces across cell k - 1.
        line(G[2], m_ptPlanFrame[k - 1][2]);
        line(G[3], m_ptPlanFrame[k - 1][3]);
        if (k < v.CentreRows())
        {
            face(m_ptPlanFrame[k], yk + v.tm0 / 2.0, yk + v.tm1 / 2.0, 1.0);
            drawFace(m_ptPlanFrame[k]);
        }
    }
    if (v.n % 2 == 1)
    {
        // The central cell reaches the centre line.
        const CKmPoint3d* F = m_ptPlanFrame[v.CentreRows() - 1];
        line(At(v.xl + v.B / 2.0 - v.d, v.yc), F[2]);
        line(At(v.xl + v.B / 2.0, v.yc), F[3]);
    }
    if (v.manhole)
    {
        CKmPointArray centres;
        AnalyseBoxCenterLine(centres);
        const double f = m_dViewScale[KxPlot::kFacadeView] / m_dViewScale[KxPlot::kPlanView];
        const int m = v.n % 2 == 0 ? v.n / 2 : v.n / 2 + 1;
        const double x0 = v.xl + v.B / 2.0 - v.d;
        const double x1 = v.xl + v.B / 2.0;
        for (int j = 0; j < m; ++j)
        {
            const int cell = v.n - 1 - j;
            if (cell < 0 || cell >= centres.GetSize())
                break;
            const double y = v.n == 1 ? v.yc - v.wm / 2.0 : v.ye + v.xR - centres[cell].x * f - v.wm / 2.0;
            line(At(x0, y), At(x1, y));
            if (!(v.n % 2 == 1 && j == m - 1))
                line(At(x0, y + v.wm), At(x1, y + v.wm));
        }
    }
    return 1;
}

int CKxDrawSteelZero1::DrawPlanLongitudinal(const PlanValues& v)
{
    SetCurLayer(CKdEnum::LayerBundle);
    auto line = [this](const CKmPoint3d& a, const CKmPoint3d& b)
    { CreateEntLine(a, b, static_cast<CKdObjectId*>(nullptr)); };
    const double e = v.ci + v.eIn;
    // A bar `sign` e from the face F (+1 towards the centre line).
    auto bar = [&](const CKmPoint3d* F, CKmPoint3d* Q, double sign, double endCover)
    {
        Q[0] = At(F[0].x, F[0].y + sign * e);
        Q[1] = At(F[1].x + 2.0, Q[0].y);
        if (!v.RE)
        {
            Q[2] = At(F[4].x - 2.0, F[4].y + sign * e);
            Q[3] = At(v.xr + v.lap, F[5].y + sign * (endCover + v.eIn));
            line(Q[0], Q[1]);
            line(Q[1], Q[2]);
            line(Q[2], Q[3]);
        }
        else
        {
            const CKmPoint3d to = At(F[4].x, F[4].y + sign * e);
            Q[2] = Q[3] = At(F[4].x + v.lap, LineY(Q[1], to, F[4].x + v.lap));
            line(Q[0], Q[1]);
            line(Q[1], Q[2]);
        }
    };
    for (int k = 0; k < v.CentreRows(); ++k)
        bar(m_ptPlanFrame[k], m_ptPlanLongB[k], -1.0, v.ci);
    for (int k = 0; k < v.EdgeRows(); ++k)
        bar(m_ptPlanStirrup[k], m_ptPlanLongA[k], 1.0, v.cm);
    line(At(v.xl, v.OuterBarY()), At(v.xr + 2.0 * v.lap, v.OuterBarY()));
    return 1;
}

int CKxDrawSteelZero1::DrawPlanStirrup(const PlanValues& v)
{
    for (double& l : m_dPlanStirrupLen)
        l = 0.0;
    CArray<double, double> xs;
    for (int i = 0; v.st > 0.0; ++i)
    {
        const double x = v.xl + v.st / 2.0 + i * v.st;
        if (!Less(x, v.xr))
            break;
        xs.Add(x);
    }
    const double xMid = v.xl + v.L0 / 2.0;
    // Dots along a bar row `lift` towards its face, in a zero-block group and
    // a segment group.
    auto dots = [&](const CKmPoint3d* Q, double lift, CKmPointArray& zero, CKmPointArray& seg)
    {
        SetCurLayer(CKdEnum::LayerBundle);
        for (int i = 0; i < xs.GetSize(); ++i)
        {
            CKmPoint3d p;
            if (Q != nullptr && !PointAt(Q, 4, xs[i], p))
                break;
            if (Q == nullptr)
                p = At(xs[i], v.OuterBarY());
            const CKmPoint3d dot = At(xs[i], p.y + lift);
            DrawPointBar(dot, 1.0);
            (xs[i] <= xMid ? zero : seg).Add(dot);
        }
    };
    auto label = [&](const CKmPointArray& zero, const CKmPointArray& seg, int zeroSlot, int segSlot, double side)
    {
        DrawMirrorSteelCode(zero, side * kRowOffset, side * kRowRise, Code(zeroSlot));
        SetCurLayer(CKdEnum::LayerBundle);
        DrawMirrorSteelCode(seg, side * kRowOffset, side * kRowRise, Code(segSlot));
        SetCurLayer(CKdEnum::LayerBundle);
    };
    auto span = [](const CKmPointArray& g) { return g.GetSize() > 0 ? g[g.GetSize() - 1].y - g[0].y : 0.0; };
    auto metres = [this](double plan) { return Metres(plan, KxPlot::kPlanView); };
    // Cell k lies between the face rows m_ptPlanLongB[k] (below) and
    // m_ptPlanLongA[k]; their labels are set together once both rows stand.
    std::vector<CKmPointArray> belowZero(v.CentreRows()), belowSeg(v.CentreRows());
    auto centreSlots = [](int k)
    {
        return k == 0 ? std::pair(int(CKxBoxSectionMarkSet::SlotStirrupLeft), int(SlotSegStirrupLeft))
                      : std::pair(CKxBoxSectionMarkSet::SlotStirrupMid + k, SlotSegStirrupMid + k);
    };
    for (int k = 0; k < v.CentreRows(); ++k)
    {
        CKmPointArray& zero = belowZero[k];
        CKmPointArray& seg = belowSeg[k];
        dots(m_ptPlanLongB[k], 0.4, zero, seg);
        if (k >= v.EdgeRows())
            label(zero, seg, centreSlots(k).first, centreSlots(k).second, 1.0);
        if (k == 0)
        {
            m_dPlanStirrupLen[0] = metres(span(zero));
            m_dPlanStirrupLen[1] = -metres(span(seg));
        }
    }
    {
        CKmPointArray zero, seg;
        dots(nullptr, -0.4, zero, seg);
        label(zero, seg, CKxBoxSectionMarkSet::SlotStirrupLeft, SlotSegStirrupLeft, -1.0);
    }
    for (int k = 0; k < v.EdgeRows(); ++k)
    {
        CKmPointArray zero, seg;
        dots(m_ptPlanLongA[k], -0.4, zero, seg);
        const auto [belowZeroSlot, belowSegSlot] = centreSlots(k);
        LabelFacingRows(belowZero[k], kRowOffset, Code(belowZeroSlot), zero, -kRowOffset,
                        Code(CKxBoxSectionMarkSet::SlotStirrupMid + k + 1), kRowRise);
        SetCurLayer(CKdEnum::LayerBundle);
        LabelFacingRows(belowSeg[k], kRowOffset, Code(belowSegSlot), seg, -kRowOffset, Code(SlotSegStirrupMid + k + 1),
                        kRowRise);
        SetCurLayer(CKdEnum::LayerBundle);
        if (k == v.EdgeRows() - 1)
        {
            m_dPlanStirrupLen[2] = -2.0 * metres(span(zero));
            m_dPlanStirrupLen[3] = 2.0 * metres(span(seg));
        }
    }
    return 1;
}

int CKxDrawSteelZero1::DrawPlanAuxiliary(const PlanValues& v)
{
    CArray<double, double> xs;
    for (int i = 0; v.sa > 0.0; ++i)
    {
        const double off = v.sa / 4.0 + i * v.sa;
        if (!(off < v.L0 / 2.0 + v.L1))
            break;
        xs.Add(v.xl + off);
    }
    const CString code = Code(CKxBoxSectionMarkSet::SlotAuxiliary);
    auto arrow = [this](const CKmPoint3d& at)
    {
        SetCurLayer(CKdEnum::LayerDim);
        Arrow(at, 0.0, true);
        SetCurLayer(CKdEnum::LayerBundle);
    };
    // Bars from `from` (row, x) to `to`, arrows at level `arrowY`, the label
    // from the last arrow to the left of the plan.
    auto rowOfBars = [&](const CKmPoint3d* from, const CKmPoint3d* other, double toY, double arrowY)
    {
        SetCurLayer(CKdEnum::LayerBundle);
        bool any = false;
        double last = 0.0;
        for (int i = 0; i < xs.GetSize(); ++i)
        {
            CKmPoint3d P, Q;
            if (!PointAt(from, 4, xs[i], P))
                break;
            if (other != nullptr)
            {
                if (!PointAt(other, 4, xs[i], Q))
                    break;
            }
            else
            {
                Q = At(P.x, toY);
            }
            CreateEntLine(P, Q, static_cast<CKdObjectId*>(nullptr));
            arrow(At(P.x, arrowY));
            any = true;
            last = P.x;
        }
        if (any)
        {
            DrawSteelCode(At(last, arrowY), At(v.xl - 5.0, arrowY), code);
            SetCurLayer(CKdEnum::LayerBundle);
        }
    };
    rowOfBars(m_ptPlanLongB[0], nullptr, v.OuterBarY(), v.ye + std::min(v.ts1, v.ts0) / 2.0);
    const int webs = v.n % 2 == 0 ? v.n / 2 - 1 : v.n / 2;
    for (int w = 1; w <= webs && w < kPlanRows; ++w)
        rowOfBars(m_ptPlanLongB[w], m_ptPlanLongA[w - 1], 0.0, v.ye + w * v.W2 - v.wo);
    if (v.n % 2 == 0 && v.EdgeRows() > 0)
        rowOfBars(m_ptPlanLongA[v.EdgeRows() - 1], nullptr, v.yc, v.yc - std::min(v.tm0, v.tm1) / 4.0);
    return 1;
}

int CKxDrawSteelZero1::DimPlan(const PlanValues& v)
{
    SetCurLayer(CKdEnum::LayerDim);
    const double s1 = m_dViewScale[KxPlot::kPlanView];
    CString T;
    T.Format(L"%g/2", 2.0 * v.hb / (10.0 / s1));
    auto single =
        [this](const CKmPoint3d& p, const CKmPoint3d& q, CKdEnum::DimMode mode, double distance, const CString& text)
    { CreateEntAlignDimension(p, q, mode, 0.0, distance, text, static_cast<CKdObjectId*>(nullptr)); };
    const double yb = v.ye - 10.0;
    single(At(v.xl, yb), At(v.xr, yb), CKdEnum::DimHorizontal, -9.0, CString());
    CKmPointArray chain;
    chain.Add(At(v.xl, yb));
    chain.Add(At(v.xl + v.t / 2.0, yb));
    for (int k = 1; v.t > 0.0; ++k)
    {
        const double x = v.xl + v.t / 2.0 + k * v.t;
        if (!Less(x, v.xr - v.t / 2.0))
            break;
        chain.Add(At(x, yb));
    }
    chain.Add(At(v.xr - v.t / 2.0, yb));
    chain.Add(At(v.xr, v.ye));
    chain.Add(At(v.xr + v.lap, yb));
    // The last cover's text, too long for its span, steps out past the
    // extension lines.
    CKdContinueDimInfo info;
    info.m_bStaggerTexts = 1;
    info.m_bStaggerPastExtensions = 1;
    CreateEntContinueDimension(chain, CKdEnum::DimHorizontal, 0.0, -4.0, &info);
    single(At(v.xr + v.lap, yb), At(v.xr + 2.0 * v.lap, yb), CKdEnum::DimHorizontal, -4.0, CString());

    // Both sides: the half width and the bar levels of every web face.
    auto sideChain = [&](double x, int end, double sign)
    {
        CKdObjectId overall;
        CreateEntAlignDimension(At(x, v.ye), At(x, v.yc), CKdEnum::DimVertical, 0.0, sign * 9.0, T, &overall);
        CKmPointArray c;
        c.Add(At(x, v.ye));
        c.Add(At(x, v.OuterBarY()));
        for (int k = 0; k < v.EdgeRows(); ++k)
        {
            c.Add(At(x, m_ptPlanLongB[k][end].y));
            c.Add(At(x, m_ptPlanLongA[k][end].y));
        }
        if (v.n % 2 == 1)
            c.Add(At(x, m_ptPlanLongB[v.CentreRows() - 1][end].y));
        c.Add(At(x, v.yc));
        // Covers print all their decimals (5.535 at 1:50), both faces of a web
        // alike; a cell's clear width then prints as many, so that the parts
        // add up to the half width beside them.
        CKdObjectIdArray ids;
        KxFineChainDimension(*this, c, CKdEnum::DimVertical, 0.0, sign * 4.0, kCoverExtraDecimals, &ids);
        // Narrow covers push a cell's text out towards the half width's.
        KxKeepClearOfChain(overall, ids, CKdEnum::DimVertical);
    };
    sideChain(v.xl - 10.0, 0, -1.0);
    sideChain(v.xr + 2.0 * v.lap + 10.0, 3, 1.0);

    // Labels of the inner-face bars (slot 8) and of the outer-face bar.
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    const CString code8 = Code(CKxBoxSectionMarkSet::SlotSideInner);
    const double xLabel = v.xr + v.lap / 2.0;
    auto barY = [&](const CKmPoint3d* Q, double x)
    {
        const CKmPoint3d& a = v.RE ? Q[1] : Q[2];
        const CKmPoint3d& b = v.RE ? Q[2] : Q[3];
        return LineY(a, b, x);
    };
    // A label `dx` aside of xLabel, its circle `leader` from the bar.
    auto label = [&](const CKmPoint3d* Q, double dir, const CString& code, double dx, double leader)
    {
        const CKmPoint3d P = At(xLabel + dx, barY(Q, xLabel + dx));
        DrawSteelCode(P, At(P.x, P.y + dir * (leader + r)), code);
        SetCurLayer(CKdEnum::LayerDim);
        Arrow(P, -dir * KxPlot::kHalfPi);
    };
    // A cell too low for its two faces' labels one above the other gets them
    // side by side, their circles at its mid-height.
    const double aside = r + kCircleGap / 2.0;
    auto cellHeight = [&](int k) { return barY(m_ptPlanLongA[k], xLabel) - barY(m_ptPlanLongB[k], xLabel); };
    auto narrow = [&](int k) { return k < v.EdgeRows() && cellHeight(k) < 2.0 * (kLeader + 2.0 * r) + kCircleGap; };
    auto halfLeader = [&](int k) { return std::max(0.5, cellHeight(k) / 2.0 - r); };
    for (int k = 0; k < v.CentreRows(); ++k)
    {
        if (narrow(k))
            label(m_ptPlanLongB[k], 1.0, code8, -aside, halfLeader(k));
        else
            label(m_ptPlanLongB[k], 1.0, code8, 0.0, kLeader);
    }
    for (int k = 0; k < v.EdgeRows(); ++k)
    {
        if (narrow(k))
            label(m_ptPlanLongA[k], -1.0, code8, aside, halfLeader(k));
        else
            label(m_ptPlanLongA[k], -1.0, code8, 0.0, kLeader);
    }
    const CKmPoint3d P = At(v.xr + 1.5 * v.lap, v.OuterBarY());
    DrawSteelCode(P, At(P.x, P.y - kLeader - r), Code(CKxBoxSectionMarkSet::SlotSideOuter));
    SetCurLayer(CKdEnum::LayerDim);
    Arrow(P, KxPlot::kHalfPi);
    return 1;
}

GIRDERPLOT_END_NAMESPACE
