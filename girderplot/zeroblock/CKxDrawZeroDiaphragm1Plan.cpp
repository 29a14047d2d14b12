// The half plans of the zero-block diaphragm: 半C-C (半B-B without manholes)
// at the bottom slab and 半D-D through the manholes, from the pier axis to the
// end of segment 1 and from the side web's outer face up to the box centre
// line. The side wall stands between B/2 - w and B/2 from the pier axis and
// meets every web through a plan chamfer on each side (CKxDiaphragmPlan).
// Plan drawing units (the facade scale's); E—E abscissas are mapped by the
// ratio of the scales.
#include "CKxDrawZeroDiaphragm1.h"

#include "KxDimRows.h"
#include "KxDrawLines.h"
#include "KxLabelRoom.h"
#include "KxPlotConstants.h"
#include "KxZeroBlockLines.h"

#include "CKxTrigidContour.h"

#include "CKmCurrency.h"
#include "CKmRealOperator.h"
#include "CKmStringOperator.h"

#include <algorithm>
#include <cmath>
#include <optional>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;
using KxDrawLines::At;
using KxDrawLines::Line;
using namespace KxZeroBlockLines;

namespace
{
// Quarter steps a chamfer row's code may stand further out, and radius
// steps it may slide along its row.
constexpr int kChopCodeSteps = 8;
constexpr int kChopCodeSlides = 4;
// Least gap between a code's circle and another code's circle or leader.
constexpr double kCircleGap = 0.5;

void AlignDim(const CKdDraw& draw, const CKmPoint3d& a, const CKmPoint3d& b, CKdEnum::DimMode mode, double distance,
              const CString& text = CString())
{
    draw.CreateEntAlignDimension(a, b, mode, 0.0, distance, text, static_cast<CKdObjectId*>(nullptr));
}

// The whole bottom width in centimetres over 2, from the half width in
// units of the scale.
CString HalfWidthText(double half, double scale)
{
    CString text;
    text.Format(L"%s/2", (const wchar_t*)CKmStringOperator::GetRealString(half * 2.0 * scale / 10.0, 1));
    return text;
}

// The value that text stands for: the chains beside it add up to it.
double HalfWidthValue(double half, double scale)
{
    return std::round(half * 2.0 * scale) / 10.0 / 2.0;
}
} // namespace

double CKxDrawZeroDiaphragm1::SectionToPlan() const
{
    return m_dViewScale[kSectionView] / m_dViewScale[kFacadeView];
}

double CKxDrawZeroDiaphragm1::PlanY(double x) const
{
    return m_ptPlanFrame[3].y + (m_boxSection.ptBotRight.x - x) * SectionToPlan();
}

int CKxDrawZeroDiaphragm1::DrawBottomPlan(const CKmPoint3d& pt)
{
    m_idsPlanTitle.RemoveAll();
    OpenView(pt, HasChannels() ? L"半C-C" : L"半B-B", m_dViewScale[kPlanView], &m_idsPlanTitle);
    m_PlanWallCodes.Clear();
    DrawBPlanOuterFrame(At(pt.x, pt.y - 15.0));
    DrawBPlanVertSteel();
    DrawBPlanTransSteel();
    DrawPlanChopLine();
    DrawPlanChopPoint(PlanAuxRows(false));
    DrawBPlanAuxiliary();
    DimBPlan();
    return 1;
}

int CKxDrawZeroDiaphragm1::DrawChannelPlan(const CKmPoint3d& pt)
{
    m_idsPlanTitle.RemoveAll();
    OpenView(pt, L"半D-D", m_dViewScale[kPlanView], &m_idsPlanTitle);
    m_ptPlanFrame.RemoveAll();
    m_PlanWallCodes.Clear();
    m_idsPlanFaceChain.RemoveAll();
    DrawBPlanOuterFrame(At(pt.x, pt.y - 15.0));
    DrawChannelPlanVertSteel();
    DrawChannelPlanTransSteel();
    DrawPlanChopLine();
    DrawPlanChopPoint(PlanAuxRows(true));
    DrawChannelPlanAuxiliary();
    DimChannelPlan();
    return 1;
}

bool CKxDrawZeroDiaphragm1::CaculateBWebSpace(std::vector<double>& space) const
{
    space = CKxDiaphragmPlan::WebSpace(m_boxSection, CellCount(), SectionToPlan(), Rigid().m_ZeroBlock.SideThick(1),
                                       m_Contour.m_BoxGriderSection.GetWebDirectMode() == CKrEnum::WebVertical);
    return !space.empty();
}

int CKxDrawZeroDiaphragm1::DrawBPlanOuterFrame(const CKmPoint3d& origin)
{
    const CKxTrigidContour& rigid = Rigid();
    const CKxZeroBlock& z = rigid.m_ZeroBlock;
    const CKxLongitudinalStag& stag = rigid.m_LongitudinalStag;
    const double v = (stag.m_dZeroBlockLength / 2.0 + stag.GetPrevCantiLength(1)) / 2.0;
    const double b = (m_boxSection.ptBotRight.x - m_boxSection.ptBotLeft.x) / 2.0 * SectionToPlan();
    const double x0 = origin.x;
    const double y0 = origin.y;
    for (CKmPoint3d p : {At(x0 - v, y0), At(x0 + v, y0), At(x0 + v, y0 - b), At(x0 - v, y0 - b)})
        m_ptPlanFrame.Add(p);
    const CKmPointArray& P = m_ptPlanFrame;
    SetCurLayer(CKdEnum::LayerCenter);
    Line(*this, At(P[0].x - 3.0, y0), At(P[1].x + m_Steel.m_LongitudinalSteel.m_dLapLength, y0));
    Line(*this, P[0], P[3]);
    SetCurLayer(CKdEnum::LayerDashed);
    Line(*this, P[1], P[2]);
    SetCurLayer(CKdEnum::LayerOutline);
    Line(*this, P[2], P[3]);

    const int n = CellCount();
    CKxDiaphragmPlan::Settings set;
    set.cells = n;
    for (int i = 0; i < 4; ++i)
        set.P[i] = P[i];
    set.wallOut = P[0].x + z.m_dCrossBeamWidth / 2.0;
    set.wallIn = m_bSolid ? P[0].x : set.wallOut - z.m_dSideDiaphragmWidth;
    set.solid = m_bSolid;
    set.inChop = PlanInChop();
    set.outChop = PlanOutChop();
    const double t1 = rigid.m_WebWidth.SideThick(1, 1);
    set.side = {z.SideThick(1), t1, t1};
    set.middle = {z.m_dMidWebWidth, rigid.m_WebWidth.m_adMidThick[0], rigid.m_WebWidth.m_adMidThick[1]};
    CaculateBWebSpace(set.webSpace);
    if (HasChannels() && n >= 1)
    {
        set.channels = true;
        set.holeWidth = m_Contour.m_GirderChannels[1].m_dWidth;
        set.holeRise = rigid.m_GirderChannels.m_dWidth;
        CKmPointArray centres;
        AnalyseBoxCenterLine(centres);
        for (int i = 0; i < CKxDiaphragmPlan::HalfCells(n) && n - 1 - i >= 0; ++i)
            set.holeCentres.push_back(n == 1 ? y0 : PlanY(centres[n - 1 - i].x));
    }
    const CKxDiaphragmPlan::Rows rows = CKxDiaphragmPlan(set).DrawFrame(*this);
    m_ptPlanGridB = rows.outer;
    m_ptPlanGridA = rows.inner;
    return n >= 1 ? 1 : 0;
}

std::vector<double> CKxDrawZeroDiaphragm1::PlanBarColumns() const
{
    std::vector<double> x;
    if (m_bSolid)
    {
        for (int i = 0; i < m_ptFacadeVertBar.GetSize(); ++i)
            x.push_back(PlanX(m_ptFacadeVertBar[i]));
        return x;
    }
    const double c = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    x.push_back(m_ptPlanGridB[0][2].x + c);
    x.push_back(m_ptPlanGridB[0][3].x - c);
    return x;
}

void CKxDrawZeroDiaphragm1::LabelColumns(const std::vector<CKmPointArray>& cols, int slot)
{
    if (cols.empty())
        return;
    auto label = [&](const CKmPointArray& col, double offset)
    {
        LabelRow(col, offset, offset, slot);
        AddRowCode(m_PlanWallCodes, col, offset, offset);
    };
    // The hollow wall's two faces; the solid wall's face only.
    if (!m_bSolid)
        label(cols.front(), 4.0);
    label(cols.back(), -4.0);
}

int CKxDrawZeroDiaphragm1::DrawBPlanVertSteel()
{
    SetCurLayer(CKdEnum::LayerBundle);
    const CKrBoxSection& s = m_boxSection;
    const std::vector<double> xs = PlanBarColumns();
    if (xs.empty())
        return 0;
    CArray<double, double> V;
    for (int i = 0; i < m_ptSectVertBar.GetSize(); ++i)
    {
        const double x = m_ptSectVertBar[i].x;
        if (Greater(x, s.ptBotLeft.x) && Less(x, s.ptBotRight.x))
            V.Add(x);
    }
    const int mv = V.GetSize();
    std::vector<CKmPointArray> cols(xs.size());
    for (int i = 0; i < mv / 2; ++i)
    {
        const double y = PlanY(V[mv - 1 - i]);
        for (size_t k = 0; k < xs.size(); ++k)
        {
            CKmPoint3d a = At(xs[k], y);
            SetCurLayer(CKdEnum::LayerBundle);
            DrawPointBar(a, 1.0);
            cols[k].Add(a);
        }
    }
    if (!HasChannels())
    {
        LabelColumns(cols, SlotVert);
        return 1;
    }
    const int n = CellCount();
    const double mw = m_Contour.m_GirderChannels[1].m_dWidth;
    const double mc = m_Steel.m_SteelCross.m_Protection.m_dChannelCover;
    CKmPointArray centres;
    AnalyseBoxCenterLine(centres);
    auto centre = [&](int k) { return m_ptPlanFrame[2].y + (s.ptBotRight.x - centres[n - 1 - k].x) * SectionToPlan(); };
    const CKmPointArray& face = cols.front();
    auto label = [&](int from, auto&& take, int slot)
    {
        std::vector<CKmPointArray> some(cols.size());
        for (int i = from; i < face.GetSize(); ++i)
        {
            if (!take(face[i].y))
                continue;
            for (size_t k = 0; k < cols.size(); ++k)
                some[k].Add(cols[k][i]);
        }
        LabelColumns(some, slot);
        return some.front().GetSize();
    };
    const double lo0 = centre(0) - mw / 2.0 - mc;
    const int j0 = label(0, [&](double y) { return Less(y, lo0); }, SlotVert);
    // The first bar below the first manhole starts the lower pieces' steps.
    if (j0 == 0)
        return 1;
    if (n == 1)
    {
        const double pv = m_Steel.m_DiaphragmSteel.m_dVertTransSpace;
        std::vector<CKmPointArray> some(cols.size());
        for (int i = 1; i <= face.GetSize() - j0; ++i)
        {
            for (size_t k = 0; k < cols.size(); ++k)
                some[k].Add(At(cols[k][j0 - 1].x, cols[k][j0 - 1].y + i * pv));
        }
        LabelColumns(some, SlotVertLower);
        return 1;
    }
    const int m = CKxDiaphragmPlan::HalfCells(n);
    for (int k = 0; k < m; ++k)
    {
        const double lo = centre(k) - mw / 2.0 - mc;
        const double hi = centre(k) + mw / 2.0 + mc;
        label(j0, [&](double y) { return !Less(y, lo) && !Greater(y, hi); }, SlotVertLower);
    }
    for (int k = 0; k < m && n - k - 2 >= 0; ++k)
    {
        const double hi = centre(k) + mw / 2.0 + mc;
        const double lo = centre(k + 1) - mw / 2.0 - mc;
        label(j0, [&](double y) { return Greater(y, hi) && Less(y, lo); }, SlotVert);
    }
    return 1;
}

void CKxDrawZeroDiaphragm1::LabelPlanTrans(const std::vector<double>& xs, int slot)
{
    if (xs.empty())
        return;
    const double et = m_Steel.m_DiaphragmSteel.m_dWebEdgeDistance;
    const CKxDiaphragmPlan::Face& G = m_ptPlanGridB[0];
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    const double from = m_bSolid ? xs.front() : xs.back();
    const double xc = m_bSolid ? G[3].x + 10.0 : G[2].x - Rigid().m_ZeroBlock.m_dSideDiaphragmWidth / 2.0;
    // Where the wall's codes are too near its place (a shallow plan at a
    // small scale), the code steps down the bars, a quarter radius at a
    // time, until its circle and leader keep clear of their circles.
    double yl = m_ptPlanFrame[3].y + 5.0 * et;
    for (const double step : KxStepsAlong(r / 4.0, std::min(0.0, m_ptPlanFrame[3].y + et - yl), 0.0))
    {
        const CKmPoint3d c = At(xc, yl + step);
        const CKmPoint3d a = At(from, c.y);
        const bool leader = a.DistanceTo(c) > r;
        if (m_PlanWallCodes.IsFree(KxCircle{c, r}, kCircleGap) &&
            (!leader || m_PlanWallCodes.IsClearOfCircles(
                            KxSegmentRect(a, CKmCurrency::GetLinePointByDistance(c, a, r)), kCircleGap)))
        {
            yl = c.y;
            break;
        }
    }
    // The chamfer rows' codes keep clear of its circle and leader.
    const CKmPoint3d centre = At(xc, yl);
    DrawSteelCode(At(from, yl), centre, Code(slot));
    m_PlanWallCodes.AddCircle(KxCircle{centre, r});
    m_PlanWallCodes.AddLine(At(from, yl), centre);
    if (m_bSolid)
    {
        for (double x : xs)
            Arrow(At(x, yl), kPi, 0);
        return;
    }
    Arrow(At(xs.back(), yl), 0.0, 1);
    Arrow(At(xs.front(), yl), 0.0, 1);
}

std::vector<double> CKxDrawZeroDiaphragm1::PlanTransColumns() const
{
    std::vector<double> xs = PlanBarColumns();
    for (size_t k = 0; k < xs.size(); ++k)
        xs[k] += m_bSolid || k + 1 == xs.size() ? 0.4 : -0.4;
    return xs;
}

int CKxDrawZeroDiaphragm1::DrawBPlanTransSteel()
{
    SetCurLayer(CKdEnum::LayerBundle);
    const CKmPointArray& P = m_ptPlanFrame;
    const double ew = m_Steel.m_DiaphragmSteel.m_dWebEdgeDistance;
    const std::vector<double> xs = PlanTransColumns();
    for (double x : xs)
        Line(*this, At(x, P[0].y), At(x, P[3].y + ew));
    LabelPlanTrans(xs, SlotTrans);
    return 1;
}

void CKxDrawZeroDiaphragm1::AnalyseBPlanChopLine(ChopBars& bot, ChopBars& top) const
{
    const CKxDiaphragmPlan::Chamfer zero = PlanInChop();
    const CKxDiaphragmPlan::Chamfer one = PlanOutChop();
    const double c = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double d = ChopAnchor(SlotPlanChop);
    // The chamfer line moved by the cover towards its web, prolonged by d
    // at both ends; a chamfer not given keeps its corners.
    auto bars = [&](const CKxDiaphragmPlan::Face& q, double dy)
    {
        std::array<CKmPoint3d, 4> r = {q[1], q[2], q[3], q[4]};
        if (zero.Given())
        {
            r[0] = OnX(q[1], q[2], q[1].x - d);
            r[1] = OnX(q[1], q[2], q[2].x + d);
        }
        if (one.Given())
        {
            r[2] = OnX(q[3], q[4], q[3].x - d);
            r[3] = OnX(q[3], q[4], q[4].x + d);
        }
        for (CKmPoint3d& p : r)
            p.y += dy;
        return r;
    };
    bot.clear();
    top.clear();
    for (const CKxDiaphragmPlan::Face& q : m_ptPlanGridB)
        bot.push_back(bars(q, -c));
    for (const CKxDiaphragmPlan::Face& q : m_ptPlanGridA)
        top.push_back(bars(q, c));
}

int CKxDrawZeroDiaphragm1::DrawPlanChopLine()
{
    const bool zero = PlanInChop().Given();
    const bool one = PlanOutChop().Given();
    if (!zero && !one)
        return 1;
    ChopBars bot;
    ChopBars top;
    AnalyseBPlanChopLine(bot, top);
    const double h = ChopAnchor(SlotPlanChop) * 0.5;
    const CString text = L"N" + Code(SlotPlanChop);
    const double height = m_pParamDocument->m_Steel.m_dTextHeight;
    // A label that comes to a wall-face code steps along its bar: towards
    // the wall at most half the bar, back to the bar's end.
    KxLabelRoom codes = m_PlanWallCodes;
    // A face's labels, on its zero-block side and on its segment side.
    using Labels = std::array<KxLabelRoom::BarLabel, 2>;
    auto draw = [&](const std::array<CKmPoint3d, 4>& p, int side, int zeroSide)
    {
        SetCurLayer(CKdEnum::LayerBundle);
        if (zero)
            Line(*this, p[0], p[1]);
        if (one)
            Line(*this, p[2], p[3]);
        Labels labels;
        auto label = [&](KxLabelRoom::BarLabel& l, const CKmPoint3d& at, const CKmPoint3d& towards, int on)
        {
            DrawAlignSteelCode(at, towards, text, on, &l.text);
            l.rotation = CKmCurrency::GetLineAngle(at, towards);
            l.onBar = at;
            if constexpr (!KxPlotBuild::kPreview)
                if (!l.text.IsNull() && codes.Count() > 0)
                    l.onBar = at + codes.Place(*this, l.text, l.rotation, height,
                                               {0.5 * at.DistanceTo(towards), h});
        };
        if (zero)
            label(labels[0], OnX(p[0], p[1], p[0].x + h), p[1], zeroSide);
        if (one)
            label(labels[1], OnX(p[2], p[3], p[3].x - h), p[3], side);
        return labels;
    };
    std::vector<Labels> below, above;
    // The side web's zero-block side label on the cell's side of its bar,
    // clear of the codes of the rows along the wall.
    for (const auto& p : bot)
        below.push_back(draw(p, 0, below.empty() ? 1 : 0));
    for (const auto& p : top)
        above.push_back(draw(p, 1, 1));
    // A middle web's two faces (above[k] and below[k + 1]): where the web is
    // thin their bars cross near their ends and the labels there meet; they
    // step apart along their bars, at most half a bar.
    if constexpr (!KxPlotBuild::kPreview)
    {
        const KxLabelRoom room;
        for (size_t k = 0; k < above.size() && k + 1 < below.size(); ++k)
            for (int end = 0; end < 2; ++end)
            {
                const KxLabelRoom::BarLabel& a = above[k][end];
                const KxLabelRoom::BarLabel& b = below[k + 1][end];
                if (a.text.IsNull() || b.text.IsNull())
                    continue;
                const auto& bar = top[k];
                const double reach = 0.5 * bar[2 * end].DistanceTo(bar[2 * end + 1]);
                room.StepApart(*this, a, b, height, reach);
            }
    }
    return 1;
}

int CKxDrawZeroDiaphragm1::DrawPlanChopPoint(const AuxRows& aux)
{
    const bool zero = PlanInChop().Given();
    const bool one = PlanOutChop().Given();
    const double c = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double pt = m_Steel.m_DiaphragmSteel.m_dHorizVertSpace;
    const double far = -250.0 / m_dViewScale[kFacadeView];
    int drawn = 0;
    // A row's code that would meet a wall-face code or the transverse bars'
    // (or one of these rows' before it), or lead past one, stands further
    // out, in quarter steps of its offset up to three times it (a large
    // scale's bars are close to the wall's codes).
    const double circle = m_pParamDocument->m_Steel.m_dCircleSize;
    KxLabelRoom codes = m_PlanWallCodes;
    // Nor does it cross the plan's outer edge.
    const CKmPointArray& P = m_ptPlanFrame;
    if (P.GetSize() >= 4)
        codes.AddLine(P[2], P[3]);
    if (!aux.ys.empty())
    {
        codes.AddLine(aux.from, aux.centre);
        codes.AddCircle(KxCircle{aux.centre, circle});
    }
    for (int i = 0; i < m_idsPlanTitle.GetSize(); ++i)
    {
        CKmExtents3d box;
        if (GetEntityGeomExtents(m_idsPlanTitle[i], box) && !box.ExtentsNull())
            codes.AddFixed(KxUprightRect(box));
    }
    // Where no offset is free, the circle slides along the row a radius at
    // a time, nearer first, each slide tried at every offset.
    auto dots = [&](const CKmPoint3d& a, const CKmPoint3d& b, double offset, double turn, double label)
    {
        const CKmPointArray row = CKxDiaphragmPlan::ChamferDots(a, b, pt, offset, turn);
        for (int j = 0; j < row.GetSize(); ++j)
        {
            SetCurLayer(CKdEnum::LayerBundle);
            DrawPointBar(row[j], 1.0);
        }
        drawn += row.GetSize();
        if (row.GetSize() < 2 || row[0] == row[row.GetSize() - 1])
        {
            LabelRow(row, label, label, SlotPlanChopDot);
            return;
        }
        const CKmVector3d along = (row[row.GetSize() - 1] - row[0]).GetNormal();
        struct Place
        {
            double l = 0.0;
            int slide = 0;
            CKmPoint3d centre;
        };
        // The code drawn at `p`, and all it draws known to the rows after it.
        auto seat = [&](const Place& p)
        {
            const RowCode code = RowCodeAt(row, p.l, p.l);
            if (p.slide == 0)
                LabelRow(row, p.l, p.l, SlotPlanChopDot);
            else
                DrawMirrorSteelCodeAt(row, p.l, p.centre, Code(SlotPlanChopDot));
            codes.AddLine(code.lineStart, code.lineEnd);
            for (int j = 0; j < row.GetSize(); ++j)
                codes.AddLine(row[j], code.lineStart + (row[j] - row[0]));
            if (code.foot.DistanceTo(p.centre) > circle)
                codes.AddLine(code.foot, p.centre);
            codes.AddCircle(KxCircle{p.centre, circle});
        };
        // Where no place is clear, the one that meets the fewest: a circle
        // on something counts twice, each line through a circle once.
        std::optional<Place> best;
        int least = 0;
        for (int slide = 0; slide <= kChopCodeSlides; ++slide)
        {
            for (int side : {1, -1})
            {
                if (slide == 0 && side < 0)
                    continue;
                for (int k = 0; k <= kChopCodeSteps; ++k)
                {
                    const double l = label * (1.0 + 0.25 * k);
                    const RowCode code = RowCodeAt(row, l, l);
                    const CKmPoint3d centre = code.centre + along * (side * slide * circle);
                    const bool leader = code.foot.DistanceTo(centre) > circle;
                    // The common line too, and where the circle stands on
                    // it the middle bar's leader, which then ends on it.
                    std::vector<KxTextRect> lines = {KxSegmentRect(code.lineStart, code.lineEnd)};
                    if (leader)
                        lines.push_back(KxSegmentRect(
                            code.foot, CKmCurrency::GetLinePointByDistance(centre, code.foot, circle)));
                    else if (row.GetSize() % 2 == 1)
                        lines.push_back(KxSegmentRect(row[row.GetSize() / 2], code.foot));
                    int met = codes.IsFree(KxCircle{centre, circle}, kCircleGap) ? 0 : 2;
                    for (const KxTextRect& seg : lines)
                        met += codes.IsClearOfCircles(seg, kCircleGap) ? 0 : 1;
                    if (met == 0)
                    {
                        seat({l, slide, centre});
                        return;
                    }
                    if (!best || met < least)
                    {
                        best = Place{l, slide, centre};
                        least = met;
                    }
                }
            }
        }
        if (best)
            seat(*best);
    };
    for (size_t k = 0; k < m_ptPlanGridB.size(); ++k)
    {
        const CKxDiaphragmPlan::Face& q = m_ptPlanGridB[k];
        // The solid wall's bars stand the cover off its one chamfer.
        const double o = m_bSolid ? c * std::cos(CKmCurrency::GetLineAngle(q[3], q[4])) - 0.4
                                  : c / 2.0 * std::cos(CKmCurrency::GetLineAngle(q[1], q[2]));
        const double label = k == 0 ? far : 4.0;
        if (zero)
            dots(q[1], q[2], o, -kHalfPi, label);
        if (one)
            dots(q[3], q[4], o, -kHalfPi, label);
    }
    for (size_t k = 0; k < m_ptPlanGridA.size(); ++k)
    {
        const CKxDiaphragmPlan::Face& q = m_ptPlanGridA[k];
        const double o = c * std::cos(m_bSolid ? CKmCurrency::GetLineAngle(q[4], q[5])
                                               : CKmCurrency::GetLineAngle(q[1], q[2])) - 0.4;
        const double label = k == 0 ? far : 4.0;
        if (zero)
            dots(q[1], q[2], o, kHalfPi, label);
        if (one)
            dots(q[3], q[4], o, kHalfPi, label);
    }
    m_iPlanChopCount = 4 * drawn;
    return 1;
}

CKxDrawZeroDiaphragm1::AuxRows CKxDrawZeroDiaphragm1::PlanAuxRows(bool channel) const
{
    const CKmPointArray& P = m_ptPlanFrame;
    const CKxDiaphragmPlan::Face& G = m_ptPlanGridB[0];
    const double c = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    AuxRows rows;
    // The solid wall's erection bars start at the pier axis.
    rows.xa = m_bSolid ? P[0].x : G[2].x + c - 0.4;
    rows.xb = G[3].x - c + 0.4;
    const double xm = (rows.xa + rows.xb) / 2.0;
    if (!channel)
    {
        const double pa = m_Steel.m_AuxiliarySteel.m_dTransSpace;
        for (double y = P[0].y - pa; y > G[1].y && y > G[4].y; y -= 2.0 * pa)
            rows.ys.push_back(y);
        if (!rows.ys.empty())
        {
            rows.from = At(xm, rows.ys.back());
            rows.centre = At(xm, P[0].y + 300.0 / m_dViewScale[kPlanView]);
        }
        return rows;
    }
    const int n = CellCount();
    const double W = m_Contour.m_GirderChannels[1].m_dWidth;
    const double cm = m_Steel.m_SteelCross.m_Protection.m_dChannelCover;
    const double sa = m_Steel.m_AuxiliarySteel.m_dTransSpace;
    CKmPointArray centres;
    AnalyseBoxCenterLine(centres);
    auto R = [&](int i) { return PlanY(centres[i].x) - W / 2.0; };
    auto L = [&](int i) { return PlanY(centres[i].x) + W / 2.0; };
    CArray<double, double> cand;
    for (double y = P[0].y - sa; Greater(y, G[1].y) && Greater(y, G[4].y); y -= 2.0 * sa)
        cand.Add(y);
    std::vector<double>& ys = rows.ys;
    for (int i = cand.GetSize() - 1; i >= 0; --i)
    {
        if (Less(cand[i], R(n - 1)))
            ys.push_back(cand[i]);
    }
    const int h = CKxDiaphragmPlan::HalfCells(n);
    for (int k = 0; n > 1 && k < h && n - k - 2 >= 0; ++k)
    {
        for (int i = 0; i < cand.GetSize(); ++i)
        {
            if (Less(cand[i], R(n - k - 2)) && Greater(cand[i], L(n - k - 1)))
                ys.push_back(cand[i]);
        }
    }
    if (ys.empty())
        return rows;
    // A bar within the cover of a manhole edge moves off it, once.
    std::vector<bool> moved(ys.size(), false);
    for (int k = 0; k < h; ++k)
    {
        const int i = n - 1 - k;
        for (size_t j = 0; j < ys.size(); ++j)
        {
            if (moved[j])
                continue;
            if (std::fabs(ys[j] - R(i)) < cm)
            {
                ys[j] -= cm;
                moved[j] = true;
            }
            else if (std::fabs(ys[j] - L(i)) < cm)
            {
                ys[j] += cm;
                moved[j] = true;
            }
        }
    }
    rows.from = At(xm, std::min(ys.front(), ys.back()));
    rows.centre = At(xm, P[0].y + 6.0);
    return rows;
}

int CKxDrawZeroDiaphragm1::DrawBPlanAuxiliary()
{
    SetCurLayer(CKdEnum::LayerBundle);
    const AuxRows rows = PlanAuxRows(false);
    for (double y : rows.ys)
        Line(*this, At(rows.xa, y), At(rows.xb, y));
    if (rows.ys.empty())
        return 1;
    DrawSteelCode(rows.from, rows.centre, Code(SlotAux));
    for (auto y = rows.ys.rbegin(); y != rows.ys.rend(); ++y)
        Arrow(At(rows.from.x, *y), -kHalfPi, 0);
    return 1;
}

double CKxDrawZeroDiaphragm1::PlanX(const CKmPoint3d& bar) const
{
    return m_ptPlanFrame[0].x + bar.x - m_ptFacadeFrame[0].x;
}

void CKxDrawZeroDiaphragm1::DimPlanAlong(double y)
{
    const CKxDiaphragmPlan::Face& G = m_ptPlanGridB[0];
    const double c = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    // The hollow block's wall with its covers; the solid wall from the pier
    // axis with its vertical bars.
    const double x0 = m_bSolid ? m_ptPlanFrame[0].x : G[2].x;
    AlignDim(*this, At(x0, y), At(G[3].x, y), CKdEnum::DimHorizontal, -9.0);
    CKmPointArray chain;
    chain.Add(At(x0, y));
    if (m_bSolid)
    {
        for (int i = 0; i < m_ptFacadeVertBar.GetSize(); ++i)
            chain.Add(At(PlanX(m_ptFacadeVertBar[i]), y));
    }
    else
    {
        chain.Add(At(G[2].x + c, y));
        chain.Add(At(G[3].x - c, y));
    }
    chain.Add(At(G[3].x, y));
    ChainDim(chain, CKdEnum::DimHorizontal, 0.0, -4.0);
}

int CKxDrawZeroDiaphragm1::DimBPlan()
{
    SetCurLayer(CKdEnum::LayerDim);
    const CKmPointArray& P = m_ptPlanFrame;
    const double o = m_bSolid ? 5.0 : 250.0 / m_dViewScale[kSectionView];
    DimPlanAlong(P[2].y - o);
    CKmPointArray chain;
    const double xv = P[3].x - o;
    AlignDim(*this, At(xv, P[3].y), At(xv, P[0].y), CKdEnum::DimVertical, -9.0,
             HalfWidthText(P[0].y - P[3].y, m_dViewScale[kFacadeView]));
    chain.RemoveAll();
    chain.Add(At(xv, P[3].y));
    const int u = m_ptSectVertBar.GetSize();
    for (int i = 0; i < u / 2; ++i)
        chain.Add(At(xv, PlanY(m_ptSectVertBar[u - 1 - i].x)));
    chain.Add(At(xv, P[0].y));
    ChainDim(chain, CKdEnum::DimVertical, 0.0, -4.0, HalfWidthValue(P[0].y - P[3].y, m_dViewScale[kFacadeView]));
    return 1;
}

// ---------- 半D-D ----------

int CKxDrawZeroDiaphragm1::DrawChannelPlanVertSteel()
{
    SetCurLayer(CKdEnum::LayerBundle);
    const CKrBoxSection& s = m_boxSection;
    const CKmPointArray& P = m_ptPlanFrame;
    const CKxDiaphragmPlan::Face& G = m_ptPlanGridB[0];
    const int n = CellCount();
    const double W = m_Contour.m_GirderChannels[1].m_dWidth;
    const double cm = m_Steel.m_SteelCross.m_Protection.m_dChannelCover;
    std::vector<double> xs = PlanBarColumns();
    if (m_bSolid)
    {
        // The face column stands at the cover whether the bars along the
        // bridge are drawn or not.
        if (!xs.empty())
            xs.pop_back();
        xs.push_back(G[3].x - m_Steel.m_SteelProtection.m_dDiaphragmCover);
    }
    CKmPointArray centres;
    AnalyseBoxCenterLine(centres);
    auto R = [&](int i) { return PlanY(centres[i].x) - W / 2.0; };
    auto L = [&](int i) { return PlanY(centres[i].x) + W / 2.0; };
    CArray<double, double> V;
    for (int i = 0; i < m_ptSectVertBar.GetSize(); ++i)
    {
        const double x = m_ptSectVertBar[i].x;
        if (Greater(x, s.ptBotLeft.x) && Less(x, s.ptBotRight.x))
            V.Add(x);
    }
    const int m = V.GetSize();
    const int h = CKxDiaphragmPlan::HalfCells(n);
    std::vector<CKmPointArray> cols(xs.size());
    auto dot = [&](double y)
    {
        for (size_t k = 0; k < xs.size(); ++k)
        {
            CKmPoint3d a = At(xs[k], y);
            SetCurLayer(CKdEnum::LayerBundle);
            DrawPointBar(a, 1.0);
            cols[k].Add(a);
        }
    };
    for (int j = 0; j < m / 2; ++j)
    {
        const double y = PlanY(V[m - 1 - j]);
        if (Less(y, R(n - 1) - cm))
            dot(y);
    }
    for (int k = 0; n > 1 && k < h && n - k - 2 >= 0; ++k)
    {
        for (int j = 0; j < m / 2; ++j)
        {
            const double y = PlanY(V[m - 1 - j]);
            if (Less(y, R(n - k - 2) - cm) && Greater(y, L(n - k - 1) + cm))
                dot(y);
        }
    }
    const CKmPointArray& face = cols.back();
    auto group = [&](double lo, double hi)
    {
        std::vector<CKmPointArray> some(cols.size());
        for (int i = 0; i < face.GetSize(); ++i)
        {
            if (Greater(face[i].y, lo) && Less(face[i].y, hi))
            {
                for (size_t k = 0; k < cols.size(); ++k)
                    some[k].Add(cols[k][i]);
            }
        }
        LabelColumns(some, SlotVert);
    };
    group(-1.0e30, R(n - 1));
    for (int k = 0; n > 1 && k < h && n - k - 2 >= 0; ++k)
        group(L(n - k - 1), R(n - k - 2));
    CKmPointArray chain;
    chain.Add(At(G[0].x - 5.0, P[3].y));
    for (int i = 0; i < face.GetSize(); ++i)
        chain.Add(At(G[0].x - 5.0, face[i].y));
    chain.Add(At(G[0].x - 5.0, P[0].y));
    ChainDim(chain, CKdEnum::DimVertical, 0.0, -4.0, HalfWidthValue(P[0].y - P[3].y, m_dViewScale[kFacadeView]),
             &m_idsPlanFaceChain);
    return 1;
}

int CKxDrawZeroDiaphragm1::DrawChannelPlanTransSteel()
{
    SetCurLayer(CKdEnum::LayerBundle);
    const CKmPointArray& P = m_ptPlanFrame;
    const int n = CellCount();
    const double W = m_Contour.m_GirderChannels[1].m_dWidth;
    const double cm = m_Steel.m_SteelCross.m_Protection.m_dChannelCover;
    const double et = m_Steel.m_DiaphragmSteel.m_dWebEdgeDistance;
    const std::vector<double> xs = PlanTransColumns();
    CKmPointArray centres;
    AnalyseBoxCenterLine(centres);
    auto R = [&](int i) { return PlanY(centres[i].x) - W / 2.0; };
    auto L = [&](int i) { return PlanY(centres[i].x) + W / 2.0; };
    for (double x : xs)
        Line(*this, At(x, R(n - 1) - cm), At(x, P[3].y + et));
    LabelPlanTrans(xs, SlotTransSide);
    SetCurLayer(CKdEnum::LayerBundle);
    if (n <= 1)
        return 1;
    for (double x : xs)
    {
        for (int k = 0; k <= n / 2 - 2; ++k)
            Line(*this, At(x, R(n - k - 2) - cm), At(x, L(n - k - 1) + cm));
        if (n % 2 == 0)
            Line(*this, At(x, P[0].y), At(x, L(n / 2) + cm));
        else
            Line(*this, At(x, R(n / 2) - cm), At(x, L(n / 2 + 1) + cm));
    }
    return 1;
}
int CKxDrawZeroDiaphragm1::DrawChannelPlanAuxiliary()
{
    SetCurLayer(CKdEnum::LayerBundle);
    const AuxRows rows = PlanAuxRows(true);
    if (rows.ys.empty())
        return 0;
    for (double y : rows.ys)
        Line(*this, At(rows.xa, y), At(rows.xb, y));
    DrawSteelCode(rows.from, rows.centre, Code(SlotAux));
    for (auto y = rows.ys.rbegin(); y != rows.ys.rend(); ++y)
        Arrow(At(rows.from.x, *y), -kHalfPi, 0);
    return 1;
}

int CKxDrawZeroDiaphragm1::DimChannelPlan()
{
    SetCurLayer(CKdEnum::LayerDim);
    const CKmPointArray& P = m_ptPlanFrame;
    const double d = 500.0 / m_dViewScale[kSectionView];
    DimPlanAlong(P[2].y - (m_bSolid ? 5.0 : d / 2.0));
    const double xv = P[3].x - (m_bSolid ? 10.0 : d / 2.0);
    CKdObjectIdArray half;
    half.SetSize(1);
    CreateEntAlignDimension(At(xv, P[3].y), At(xv, P[0].y), CKdEnum::DimVertical, 0.0, -9.0,
                            HalfWidthText(P[0].y - P[3].y, m_dViewScale[kFacadeView]), &half[0]);
    // The half width stands outside the web face's chain and its texts.
    if (m_ptPlanGridB.empty() || m_idsPlanFaceChain.GetSize() == 0)
        return 1;
    KxDimRows rows(*this, CKdEnum::DimVertical, m_ptPlanGridB[0][0].x - 5.0, -1.0);
    rows.Add(m_idsPlanFaceChain);
    rows.Add(half);
    return 1;
}

GIRDERPLOT_END_NAMESPACE
