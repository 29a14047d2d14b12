// Half plans of the mid-span diaphragm at the bottom slab ("半C-C" / "半B-B")
// and the outline shared with the half plan through the manholes. Elevation
// drawing units; E—E abscissas are mapped by the ratio of the scales.
#include "CKxDrawMidSpanDiaphragm.h"
#include "KxChainParts.h"

#include "CKxDiaphragmPlan.h"

#include "DiaphragmGeometry.h"
#include "KxPlotConstants.h"

#include "CKxTrigidContour.h"

#include "CKmCurrency.h"
#include "CKmStringOperator.h"

#include <algorithm>
#include <cmath>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;
using namespace diaphragm;

namespace
{
constexpr int kMaxRows = CKxDrawMidSpanDiaphragm::kMaxCells;
// Least gap between two code circles of the plan, paper units.
constexpr double kCircleGap = 0.5;

// Half the cells of the section, the middle one included: those the half plan shows.
int HalfCells(int n)
{
    return CKxDiaphragmPlan::HalfCells(n);
}
} // namespace

double CKxDrawMidSpanDiaphragm::PlanY(double u) const
{
    return m_ChannelPlanPoints[3].y + (m_BoxSection.ptBotRight.x - u) * SectionToFacade();
}

double CKxDrawMidSpanDiaphragm::PlanHalfWidthPrinted() const
{
    const CKmPointArray& P = m_ChannelPlanPoints;
    return std::round((P[0].y - P[3].y) * 2.0 * m_dViewScale[0]) / 20.0;
}

bool CKxDrawMidSpanDiaphragm::CaculateBWebSpace(double widths[kMaxCells + 2]) const
{
    const std::vector<double> w =
        CKxDiaphragmPlan::WebSpace(m_BoxSection, CellCount(), SectionToFacade(), Rigid().m_WebWidth.LastSideThick(1),
                                   m_Contour.m_BoxGriderSection.GetWebDirectMode() == CKrEnum::WebVertical);
    for (size_t i = 0; i < w.size() && i < static_cast<size_t>(kMaxCells) + 2; ++i)
        widths[i] = w[i];
    return !w.empty();
}

bool CKxDrawMidSpanDiaphragm::DrawBPlanOuterFrame(const CKmPoint3d& pt)
{
    const double x0 = pt.x;
    const double y0 = pt.y;
    const double W = Rigid().m_LongitudinalStag.m_dMidClosureLength;
    const double hb = (m_BoxSection.ptBotRight.x - m_BoxSection.ptBotLeft.x) / 2.0 * SectionToFacade();
    const CKxMidSpanDiaphragm& dia = m_Contour.m_MidSpanDiaphragm;
    const double a = dia.m_dWidth;
    SetCurLayer(CKdEnum::LayerCenter);
    for (CKmPoint3d p :
         {At(x0 - W / 2.0, y0), At(x0 + W / 2.0, y0), At(x0 + W / 2.0, y0 - hb), At(x0 - W / 2.0, y0 - hb)})
        m_ChannelPlanPoints.Add(p);
    const CKmPointArray& P = m_ChannelPlanPoints;
    Line(*this, P[0], P[1]);
    SetCurLayer(CKdEnum::LayerDashed);
    Line(*this, P[0], P[3]);
    Line(*this, P[1], P[2]);
    SetCurLayer(CKdEnum::LayerOutline);
    Line(*this, P[2], P[3]);

    // One wall across the closure, the same haunch on both faces; the webs
    // keep their thickness along the plan.
    CKxDiaphragmPlan::Settings set;
    const int n = CellCount();
    set.cells = n;
    for (int i = 0; i < 4; ++i)
        set.P[i] = P[i];
    set.wallIn = x0 - a / 2.0;
    set.wallOut = x0 + a / 2.0;
    set.inChop = {dia.m_adBotChop[0], dia.m_adBotChop[2]};
    set.outChop = set.inChop;
    const double t = Rigid().m_WebWidth.LastSideThick(1);
    const double wm = n > 1 ? Rigid().m_WebWidth.LastMidThick() : 0.0;
    set.side = {t, t, t};
    set.middle = {wm, wm, wm};
    set.webSpace = CKxDiaphragmPlan::WebSpace(m_BoxSection, n, SectionToFacade(), t,
                                              m_Contour.m_BoxGriderSection.GetWebDirectMode() == CKrEnum::WebVertical);
    if (HasChannels() && n >= 1)
    {
        set.channels = true;
        set.holeWidth = m_Contour.m_GirderChannels[2].m_dWidth;
        set.holeRise = set.holeWidth;
        CKmPointArray centres;
        AnalyseBoxCenterLine(centres);
        for (int i = 0; i < HalfCells(n); ++i)
            set.holeCentres.push_back(n == 1 ? y0 : PlanY(centres[n - 1 - i].x));
    }
    const CKxDiaphragmPlan::Rows rows = CKxDiaphragmPlan(set).DrawFrame(*this);
    for (size_t k = 0; k < rows.outer.size() && k < static_cast<size_t>(kMaxRows); ++k)
        std::copy(rows.outer[k].begin(), rows.outer[k].end(), m_PlanPoints + 6 * k);
    for (size_t k = 0; k < rows.inner.size() && k < static_cast<size_t>(kMaxRows); ++k)
        std::copy(rows.inner[k].begin(), rows.inner[k].end(), m_PlanInnerPoints + 6 * k);
    return n >= 1;
}

bool CKxDrawMidSpanDiaphragm::DrawBPlanStirrupSteel()
{
    const double x0 = (m_ChannelPlanPoints[0].x + m_ChannelPlanPoints[1].x) / 2.0;
    const double a = m_Contour.m_MidSpanDiaphragm.m_dWidth;
    const double c1 = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double xL = x0 - a / 2.0 + c1 - 0.4;
    const double xR = x0 + a / 2.0 - c1 + 0.4;
    const int sc = m_SectStirrupPoints.GetSize();
    SetCurLayer(CKdEnum::LayerBundle);
    CKmPointArray left;
    CKmPointArray right;
    for (int i = 0; i < sc / 2; ++i)
    {
        const double y = PlanY(m_SectStirrupPoints[sc - 1 - i].x);
        CKmPoint3d l = At(xL, y);
        CKmPoint3d r = At(xR, y);
        SetCurLayer(CKdEnum::LayerBundle);
        DrawPointBar(l, 1.0);
        DrawPointBar(r, 1.0);
        left.Add(l);
        right.Add(r);
    }
    if (!HasChannels())
    {
        LabelRow(left, 4.0, 4.4, SlotLeg, true);
        LabelRow(right, -4.0, -4.4, SlotLeg, true);
        return true;
    }
    const int n = CellCount();
    const double mw = m_Contour.m_GirderChannels[2].m_dWidth;
    const double mc = m_Steel.m_SteelCross.m_Protection.m_dChannelCover;
    const double vt = m_Steel.m_DiaphragmSteel.m_dVertTransSpace;
    CKmPointArray centres;
    AnalyseBoxCenterLine(centres);
    const double yLim = PlanY(centres[n - 1].x) - mw / 2.0 - mc;
    CKmPointArray gl;
    CKmPointArray gr;
    for (int i = 0; i < left.GetSize() && Less(left[i].y, yLim); ++i)
    {
        gl.Add(left[i]);
        gr.Add(right[i]);
    }
    const int k = gl.GetSize();
    LabelRow(gl, n == 1 ? 4.0 : -4.0, n == 1 ? 4.0 : 7.4, SlotLeg, true);
    LabelRow(gr, n == 1 ? -4.0 : 4.0, n == 1 ? -4.0 : -7.4, SlotLeg, true);
    if (k == 0)
        return true;
    if (n == 1)
    {
        CKmPointArray rl;
        CKmPointArray rr;
        for (int i = 1; i <= left.GetSize() - k; ++i)
        {
            CKmPoint3d l = At(gl[k - 1].x, gl[k - 1].y + i * vt);
            CKmPoint3d r = At(gr[k - 1].x, gr[k - 1].y + i * vt);
            rl.Add(l);
            rr.Add(r);
        }
        LabelRow(rl, 4.0, 4.4, SlotLowerLeg, true);
        LabelRow(rr, -4.0, -4.4, SlotLowerLeg, true);
        return true;
    }
    const int nh = HalfCells(n);
    for (int c = 0; c < nh; ++c)
    {
        const double yc = PlanY(centres[n - 1 - c].x);
        CKmPointArray rl;
        CKmPointArray rr;
        for (int i = k; i < left.GetSize(); ++i)
        {
            if (!Less(left[i].y, yc - mw / 2.0 - mc) && !Greater(left[i].y, yc + mw / 2.0 + mc))
            {
                rl.Add(left[i]);
                rr.Add(right[i]);
            }
        }
        LabelRow(rl, -4.0, 7.4, SlotLowerLeg, true);
        LabelRow(rr, 4.0, -7.4, SlotLowerLeg, true);
    }
    for (int c = 0; c < nh && n - 2 - c >= 0; ++c)
    {
        const double lo = PlanY(centres[n - 1 - c].x) + mw / 2.0 + mc;
        const double hi = PlanY(centres[n - 2 - c].x) - mw / 2.0 - mc;
        CKmPointArray rl;
        CKmPointArray rr;
        for (int i = k; i < left.GetSize(); ++i)
        {
            if (Greater(left[i].y, lo) && Less(left[i].y, hi))
            {
                rl.Add(left[i]);
                rr.Add(right[i]);
            }
        }
        LabelRow(rl, -4.0, 7.4, SlotLeg, true);
        LabelRow(rr, 4.0, -7.4, SlotLeg, true);
    }
    return true;
}

bool CKxDrawMidSpanDiaphragm::DrawBPlanTransSteel()
{
    const CKmPointArray& P = m_ChannelPlanPoints;
    const double x0 = (P[0].x + P[1].x) / 2.0;
    const double a = m_Contour.m_MidSpanDiaphragm.m_dWidth;
    const double c1 = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double eh = m_Steel.m_DiaphragmSteel.m_dWebEdgeDistance;
    const double xl = x0 - a / 2.0 + c1;
    const double xr = x0 + a / 2.0 - c1;
    SetCurLayer(CKdEnum::LayerBundle);
    Line(*this, At(xl, P[0].y), At(xl, P[3].y + eh));
    Line(*this, At(xr, P[0].y), At(xr, P[3].y + eh));
    const int sc = m_SectStirrupPoints.GetSize();
    if (sc == 0)
        return true;
    const double u = m_SectStirrupPoints[sc - 1].x;
    const double yt = P[3].y + (m_BoxSection.ptBotRight.x - u) * SectionToFacade() / 2.0;
    const CKmPoint3d centre = At(P[2].x + 250.0 / m_dViewScale[2], yt);
    DrawSteelCode(At(xl, yt), centre, Code(SlotBar));
    m_PlanCodes.AddCircle(KxCircle{centre, m_pParamDocument->m_Steel.m_dCircleSize});
    DrawArrow(At(xl, yt), kPi, 0);
    DrawArrow(At(xr, yt), kPi, 0);
    return true;
}

void CKxDrawMidSpanDiaphragm::AnalyseBPlanChopLine(CKmPoint3d outer[][4], CKmPoint3d inner[][4]) const
{
    const int n = CellCount();
    const double c1 = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double L = AnchorLength(m_SteelMark.Mark(SlotPlanChop)->GetSteelDiam());
    auto fill = [&](const CKmPoint3d* q, CKmPoint3d* row, double dy)
    {
        const double xs[4] = {q[0].x + (q[1].x - q[0].x) / 2.0, q[2].x + L, q[3].x - L,
                              q[4].x + (q[5].x - q[4].x) / 2.0};
        for (int i = 0; i < 4; ++i)
        {
            const CKmPoint3d& a = i < 2 ? q[1] : q[3];
            const CKmPoint3d& b = i < 2 ? q[2] : q[4];
            row[i] = CKmCurrency::GetLinePointByCoordinate(a, b, xs[i], 1);
            row[i].y += dy;
        }
    };
    for (int k = 0; k < HalfCells(n) && k < kMaxRows; ++k)
        fill(m_PlanPoints + 6 * k, outer[k], -c1);
    for (int k = 0; k < n / 2 && k < kMaxRows; ++k)
        fill(m_PlanInnerPoints + 6 * k, inner[k], c1);
}

bool CKxDrawMidSpanDiaphragm::DrawPlanChopLine()
{
    CKmPoint3d outer[kMaxRows][4];
    CKmPoint3d inner[kMaxRows][4];
    AnalyseBPlanChopLine(outer, inner);
    const int n = CellCount();
    const double half = AnchorLength(m_SteelMark.Mark(SlotPlanChop)->GetSteelDiam()) * 0.5;
    const CString text = L"N" + Code(SlotPlanChop);
    // The circles of the leg rows drawn before, where they stand now.
    KxLabelRoom circles;
    for (const RowLabel& row : m_SlidingLabels)
    {
        KxCircle c;
        if (row.ids.GetSize() >= 2 && KxLabelRoom::MeasureCircle(*this, row.ids[row.ids.GetSize() - 2], c))
            circles.AddCircle(c);
    }
    const CKdParamSteel& steel = m_pParamDocument->m_Steel;
    const double gap = KxLabelRoom::LabelGap(steel.m_dTextHeight);
    const double width =
        GetVirtualTextWidth(text, m_objTextstyleId[CKdEnum::TextstyleDim], steel.m_dTextHeight, steel.m_dWidthFactor);
    bool shown = false;
    // The labels stand fixed in the view's room: the row labels slide clear
    // of them (a middle web's circles at 1:75). Where a label's place is
    // taken (a middle web's leg circle between two haunches, at 1:100) it
    // is left off once the view shows the code.
    auto label = [&](const CKmPoint3d& at, const CKmPoint3d& towards, int side)
    {
        // The text's box as DrawAlignSteelCode writes it: along the line,
        // its offset off it, on the left (side 1) or hanging to the right.
        const CKmVector3d u = (towards - at).GetNormal();
        const CKmVector3d left(-u.y, u.x, 0.0);
        const double off = (steel.m_dOffset + steel.m_dTextHeight / 2.0) * (side != 0 ? 1.0 : -1.0);
        KxTextRect place;
        place.centre = at + left * off;
        place.along = u;
        place.halfLength = width / 2.0;
        place.halfHeight = steel.m_dTextHeight / 2.0;
        if (shown && !(m_FacadeRoom.IsFree(place, gap) && circles.IsFree(place, gap)))
            return;
        CKdObjectId id;
        DrawAlignSteelCode(at, towards, text, side, &id);
        shown = true;
        KxTextRect rect;
        if (!id.IsNull() && KxLabelRoom::Measure(*this, id, CKmCurrency::GetLineAngle(at, towards), steel.m_dTextHeight,
                                                 rect))
        {
            m_FacadeRoom.AddFixed(rect, id);
            m_PlanCodes.AddFixed(rect);
        }
    };
    auto draw = [&](const CKmPoint3d* p, int side, bool labelled)
    {
        SetCurLayer(CKdEnum::LayerBundle);
        Line(*this, p[0], p[1]);
        Line(*this, p[2], p[3]);
        if (!labelled)
            return;
        label(CKmCurrency::GetLinePointByCoordinate(p[0], p[1], p[0].x + half, 1), p[1], side);
        label(CKmCurrency::GetLinePointByCoordinate(p[2], p[3], p[3].x - half, 1), p[3], side);
    };
    for (int k = 0; k < HalfCells(n) && k < kMaxRows; ++k)
        draw(outer[k], 0, true);
    // As with the haunch dots: where the web's other face is shown too, its
    // mirrored lines carry the code, which would fall on this one's.
    for (int k = 0; k < n / 2 && k < kMaxRows; ++k)
        draw(inner[k], 1, k + 1 >= HalfCells(n));
    return true;
}

bool CKxDrawMidSpanDiaphragm::DrawPlanChopPoint()
{
    const int n = CellCount();
    const double c1 = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double sv = m_Steel.m_DiaphragmSteel.m_dHorizVertSpace;
    int drawn = 0;
    // The rows' circles drawn so far: where the two haunches of a cell meet
    // (a shallow cell at a small scale) the second row's circle would fall
    // on the first's; the view shows the code already, so it is left off.
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    KxLabelRoom codes;
    auto haunch =
        [&](const CKmPoint3d& a, const CKmPoint3d& b, double off, double turn, double la, double lb, bool label = true)
    {
        const CKmPointArray row = CKxDiaphragmPlan::ChamferDots(a, b, sv, off, turn);
        for (int j = 0; j < row.GetSize(); ++j)
        {
            SetCurLayer(CKdEnum::LayerBundle);
            DrawPointBar(row[j], 1.0);
            // The legs' sliding circles keep off the haunch bars too.
            KxTextRect dot;
            dot.centre = row[j];
            dot.halfLength = dot.halfHeight = 0.5;
            m_FacadeRoom.AddFixed(dot);
        }
        drawn += row.GetSize();
        const int m = row.GetSize();
        if (!label || m < 2)
            return;
        // LabelRow's circle: the common line la to the left of the row, the
        // circle lb beyond its middle.
        const CKmVector3d u = (row[m - 1] - row[0]).GetNormal();
        const CKmPoint3d centre =
            CKmCurrency::GetMiddlePoint(row[0], row[m - 1]) + CKmVector3d(-u.y, u.x, 0.0) * (la + lb);
        if (!codes.IsFree(KxCircle{centre, r}, kCircleGap))
            return;
        codes.AddCircle(KxCircle{centre, r});
        m_PlanCodes.AddCircle(KxCircle{centre, r});
        LabelRow(row, la, lb, SlotPlanChopPoint);
    };
    for (int k = 0; k < HalfCells(n); ++k)
    {
        const CKmPoint3d* q = m_PlanPoints + 6 * k;
        const double off = c1 * std::cos(CKmCurrency::GetLineAngle(q[1], q[2])) - 0.4;
        haunch(q[1], q[2], off, -kPi / 2.0, 4.0, 4.0);
        haunch(q[3], q[4], off, -kPi / 2.0, 4.0, 4.0);
    }
    for (int k = 0; k < n / 2; ++k)
    {
        const CKmPoint3d* q = m_PlanInnerPoints + 6 * k;
        const double off = c1 * std::cos(CKmCurrency::GetLineAngle(q[1], q[2])) - 0.4;
        const double l = k == 0 ? -4.0 : 4.0;
        // Where the web's other face is shown too, its mirrored rows carry
        // the code: both labels would fall on one spot.
        const bool label = k + 1 >= HalfCells(n);
        haunch(q[1], q[2], off, kPi / 2.0, l, l, label);
        haunch(q[3], q[4], off, kPi / 2.0, l, l, label);
    }
    m_PlanChopBarCount = 2 * drawn;
    return true;
}

bool CKxDrawMidSpanDiaphragm::DrawBPlanAuxiliary()
{
    const CKmPointArray& P = m_ChannelPlanPoints;
    const double x0 = (P[0].x + P[1].x) / 2.0;
    const double a = m_Contour.m_MidSpanDiaphragm.m_dWidth;
    const double c1 = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double ta = m_Steel.m_AuxiliarySteel.m_dTransSpace;
    const double xL = x0 - a / 2.0 + c1 - 0.4;
    const double xR = x0 + a / 2.0 - c1 + 0.4;
    const double xm = (xL + xR) / 2.0;
    CKmPointArray lines;
    for (double y = P[0].y - ta; Greater(y, m_PlanPoints[1].y) && Greater(y, m_PlanPoints[4].y); y -= 2.0 * ta)
    {
        SetCurLayer(CKdEnum::LayerBundle);
        Line(*this, At(xL, y), At(xR, y));
        CKmPoint3d p = At(xm, y);
        lines.Add(p);
    }
    if (lines.GetSize() == 0)
        return true;
    DrawSteelCode(lines[lines.GetSize() - 1], At(xm, P[0].y + 300.0 / m_dViewScale[1]), Code(SlotAux));
    for (int i = lines.GetSize() - 1; i >= 0; --i)
        DrawArrow(lines[i], -kPi / 2.0, 0);
    return true;
}

bool CKxDrawMidSpanDiaphragm::DimBPlan()
{
    const CKmPointArray& P = m_ChannelPlanPoints;
    SetCurLayer(CKdEnum::LayerDim);
    const double x0 = (P[0].x + P[1].x) / 2.0;
    const double a = m_Contour.m_MidSpanDiaphragm.m_dWidth;
    const double c1 = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double off = 250.0 / m_dViewScale[2];
    const double xDL = x0 - a / 2.0;
    const double xDR = x0 + a / 2.0;
    const double yo = P[2].y - off;
    CreateEntAlignDimension(At(xDL, yo), At(xDR, yo), CKdEnum::DimHorizontal, 0.0, -9.0, CString(),
                            static_cast<CKdObjectId*>(nullptr));
    CKmPointArray chain;
    for (double x : {xDL, xDL + c1, xDR - c1, xDR})
    {
        CKmPoint3d p = At(x, yo);
        chain.Add(p);
    }
    CreateEntContinueDimension(chain, CKdEnum::DimHorizontal, 0.0, -4.0);
    // The plan is drawn at the elevation scale: its full width in centimetres.
    CString text;
    text.Format(L"%s/2", CKmStringOperator::GetRealString((P[0].y - P[3].y) * 2.0 * m_dViewScale[0] / 10.0, 1));
    const double xv = P[3].x - off;
    CreateEntAlignDimension(At(xv, P[3].y), At(xv, P[0].y), CKdEnum::DimVertical, 0.0, -9.0, text,
                            static_cast<CKdObjectId*>(nullptr));
    chain.RemoveAll();
    chain.Add(At(xv, P[3].y));
    const int sc = m_SectStirrupPoints.GetSize();
    for (int i = sc - 1; i >= sc - sc / 2; --i)
        chain.Add(At(xv, PlanY(m_SectStirrupPoints[i].x)));
    chain.Add(At(xv, P[0].y));
    KxChainDimension(*this, chain, CKdEnum::DimVertical, 0.0, -4.0, CKdContinueDimInfo(), PlanHalfWidthPrinted());
    return true;
}

GIRDERPLOT_END_NAMESPACE
