// Counts and lengths of the mid-span diaphragm's marks, their bar shapes, the
// schedule, the quantity table and the notes. Every length is turned into
// metres by the scale of the view it was measured in.
#include "CKxDrawMidSpanDiaphragm.h"

#include "DiaphragmGeometry.h"
#include "KxPlotConstants.h"
#include "SegmentBarText.h"

#include "CKxTrigidContour.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKdHoopSteelMark.h"
#include "CKdLineSteelMark.h"
#endif

#include "CKmCurrency.h"
#include "CKmExtents3d.h"
#include "CKmStringOperator.h"
#include "CKrSteelTable.h"

#include <algorithm>
#include <cmath>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;
using namespace diaphragm;

#if !KXPLOT_PREVIEW_BUILD
namespace
{
// Clear gap between two groups of bar shapes side by side, paper units.
constexpr double kShapeGap = 3.0;
// The lowest row of bars under page 1's section keeps its anchor this far
// above the foot of the drawing area (a bar's leader and code hang 7 below it).
constexpr double kRowsAboveFoot = 8.0;
// Rows closer than this meet.
constexpr double kLeastRowPitch = 9.0;

// The hoops' side texts, which only the sheet's bar details show.
CString Cm(double metres)
{
    return CKmStringOperator::GetRealString(metres * 100.0, 1);
}

CString Range(double a, double b)
{
    return Cm(a) + L"~" + Cm(b);
}
} // namespace
#endif

void CKxDrawMidSpanDiaphragm::SetSteelLenCount()
{
    // Metres per drawing unit of E—E and of the elevations and plans.
    const double m2 = m_dViewScale[2] / 1000.0;
    const double m0 = m_dViewScale[0] / 1000.0;
    const int n = CellCount();
    const bool channels = HasChannels();
    const CKxGirderChannels& hole = m_Contour.m_GirderChannels[2];
    const double cv = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double T = m_Contour.m_MidSpanDiaphragm.m_dWidth;
    const double as = m_Contour.m_TransSlope.m_dLeftSlope;
    auto mark = [this](int slot) { return m_SteelMark.Mark(slot); };
    auto set = [&](int slot, int count, double length)
    {
        mark(slot)->SetSteelCount1(count);
        mark(slot)->m_dLength = length;
    };
    const int legs = m_SectStirrupPoints.GetSize();
    const int split = channels ? m_SplitLegCount : 0;
    // Hoop width in metres: the diaphragm between covers plus the bars' outer diameters.
    const double B =
        (T - 2.0 * cv) * m0 + (mark(SlotBar)->GetSteelOutDiam() + mark(SlotLeg)->GetSteelOutDiam()) / 1000.0;
    const double lift = B * std::tan(as);
    auto hoop = [&](int slot, int count, double lo, double hi)
    {
        CKdSteelMark* h = mark(slot);
        h->SetSteelCount1(count);
        h->m_dLength = (lo + hi) / 2.0;
        double* g = h->m_dParam;
        g[0] = slot == SlotLeg ? lo : h->m_dLength;
        g[1] = slot == SlotLeg ? hi : h->m_dLength;
        g[2] = g[3] = g[9] = g[10] = B;
        g[5] = lo;
        g[6] = hi;
        g[7] = g[5] + lift;
        g[8] = g[6] + lift;
    };
    hoop(SlotLeg, legs - split, m_FullLegMinLen * m2, m_FullLegMaxLen * m2);
    hoop(SlotLowerLeg, split, m_LowerLegMinLen * m2, m_LowerLegMaxLen * m2);
    hoop(SlotUpperLeg, split, m_UpperLegMinLen * m2, m_UpperLegMaxLen * m2);
    auto range = [&](int slot, int count, double lo, double hi)
    {
        set(slot, count, (lo + hi) / 2.0);
        mark(slot)->m_dParam[0] = lo;
        mark(slot)->m_dParam[1] = hi;
    };
    range(SlotBar, 2 * m_FullBarCount, m_FullBarMinLen * m2, m_FullBarMaxLen * m2);
    // E—E holds one face: two bars 2a and n - 1 bars 2b a level (m_SideBarCount
    // is two a level); both faces are counted, as for mark 2.
    range(SlotSideBar, 2 * m_SideBarCount, m_SideBarMinLen * m2, m_SideBarMaxLen * m2);
    range(SlotMidBar, m_SideBarCount * (n - 1), m_MidBarMinLen * m2, m_MidBarMaxLen * m2);

    const CKmPointArray& F = m_FacadeFramePoints;
    auto anchored = [&](int slot, double drawn) { return drawn * m0 + 60.0 * mark(slot)->GetSteelDiam() / 1000.0; };
    set(SlotTopChop, 2 * legs, anchored(SlotTopChop, CKmCurrency::GetDistance(F[5], F[6])));
    range(SlotTopChopPoint, m_TopChopBarCount, mark(SlotBar)->m_dParam[0], mark(SlotBar)->m_dParam[1]);
    set(SlotBotChop, 2 * legs, anchored(SlotBotChop, CKmCurrency::GetDistance(F[7], F[8])));
    range(SlotBotChopPoint, m_BottomChopBarCount, mark(SlotBar)->m_dParam[0], mark(SlotBar)->m_dParam[1]);
    set(SlotPlanChop, 4 * n * m_SectTransPoints.GetSize(),
        anchored(SlotPlanChop, CKmCurrency::GetDistance(m_PlanPoints[1], m_PlanPoints[2])));
    range(SlotPlanChopPoint, m_PlanChopBarCount, mark(SlotLeg)->m_dParam[0], mark(SlotLeg)->m_dParam[1]);

    // Erection bars: levels of the elevation times rows of the half plan.
    const CKxAuxiliarySteel& aux = m_Steel.m_AuxiliarySteel;
    const double vstep = aux.m_iQuincunx != 0 ? 2.0 * aux.m_dVertSpace : aux.m_dVertSpace;
    int nv = 0;
    int nmv = 0;
    const int levels = m_SectTransPoints.GetSize();
    if (levels >= 2)
    {
        for (double y = F[3].y + (m_SectTransPoints[levels - 2].y - m_BoxSection.ptBotLeft.y) * SectionToFacade() - 0.4;
             Greater(y, F[8].y) && Greater(y, F[14].y); y -= vstep)
        {
            ++nv;
            if (Greater(y, F[7].y) && Less(y, F[7].y + hole.m_dHeigh))
                ++nmv;
        }
    }
    const CKmPointArray& P = m_ChannelPlanPoints;
    int nr = 0;
    for (double y = P[0].y - aux.m_dTransSpace; Greater(y, m_PlanPoints[1].y) && Greater(y, m_PlanPoints[4].y);
         y -= 2.0 * aux.m_dTransSpace)
        ++nr;
    int nmr = 0;
    for (double y = P[0].y - aux.m_dTransSpace / 2.0; y > P[0].y - hole.m_dWidth / 2.0; y -= 2.0 * aux.m_dTransSpace)
        ++nmr;
    set(SlotAux, channels ? 4 * (nv * nr - nmv * nmr * n) : 4 * nv * nr, B);

    // Manhole bars of the manhole detail, elevation drawing units.
    if (channels)
        CKxManholeDetail(*this, ManholeRecord(), m_SteelMark).SetSteelLenCount(m_SteelMark, n, m0);
}

bool CKxDrawMidSpanDiaphragm::SetAllSteelPara()
{
#if !KXPLOT_PREVIEW_BUILD
    const bool slope = m_Contour.m_TransSlope.GetTransverseSlopeMode() != CKrEnum::SlopeFlat;
    const double as = m_Contour.m_TransSlope.m_dLeftSlope;
    const bool inclined = m_Contour.m_BoxGriderSection.GetWebDirectMode() != CKrEnum::WebVertical;
    CKrSteelTable table;
    for (int slot : {int(SlotLeg), int(SlotLowerLeg), int(SlotUpperLeg)})
    {
        auto* h = static_cast<CKdHoopSteelMark*>(m_SteelMark.Mark(slot));
        if (slot != SlotLeg && !m_SteelMark.Exists(slot))
            continue;
        const double* g = h->m_dParam;
        const bool ranges = slot != SlotLeg || slope;
        h->InitTrapeziaHoopSteel(g[5], g[6], g[7] - g[5], kHalfPi, g[9], g[10], as, 0.0);
        h->m_strSide[0] = Cm(g[10]);
        h->m_strSide[1] = Cm(g[9]);
        h->m_strSide[2] = ranges ? Range(g[5], g[6]) : Cm(g[5]);
        h->m_strSide[3] = ranges ? Range(g[7], g[8]) : Cm(g[7]);
        const double cm = ((g[5] + g[6]) / 2.0 + (g[7] + g[8]) / 2.0 + g[9] + g[10]) * 100.0 +
                          2.0 * table.GetIncrea(h->GetSteelDiam(), 135, CKrEnum::SteelGrade(h->GetSteelGrade())) / 10.0;
        h->m_strLength = (ranges ? CString(L"平均") : CString()) + CKmStringOperator::GetRealString(cm, 0);
        h->m_dLength = cm / 100.0;
    }
    const double sketch = m_dFrameWidth / 6.0;
    auto line = [&](int slot) { return static_cast<CKdLineSteelMark*>(m_SteelMark.Mark(slot)); };
    // Bar lengths in the unit and with the decimals of the document's bar details.
    const CKdParamSteel& detail = m_pParamDocument->m_Steel;
    auto unitText = [&](double metres)
    { return SteelLengthText(metres, CKdEnum::Unit(detail.m_nLengthUnit), detail.GetParamPrec()); };
    auto rangeBar = [&](int slot, bool showRange)
    {
        CKdLineSteelMark* l = line(slot);
        const double lo = l->m_dParam[0];
        const double hi = l->m_dParam[1];
        l->SetLineLength(lo, hi);
        l->m_strLine1 = showRange ? unitText(lo) + L"~" + unitText(hi) : unitText(lo);
        l->m_dDrawLine1 = sketch;
        l->CalLineSteelLen();
    };
    auto hooked = [&](int slot, bool text)
    {
        CKdLineSteelMark* l = line(slot);
        const double len = l->m_dLength;
        l->SetLineLength(len);
        if (text)
            l->m_strLine1 = unitText(len);
        l->m_iStartType = l->m_iEndType = CKdLineSteelMark::EndHook90;
        l->m_dDrawLine1 = sketch;
        l->CalLineSteelLen();
    };
    rangeBar(SlotBar, inclined);
    for (int slot : {int(SlotSideBar), int(SlotMidBar)})
    {
        if (m_SteelMark.Exists(slot))
            rangeBar(slot, true);
    }
    for (int slot : {int(SlotTopChop), int(SlotBotChop), int(SlotPlanChop)})
        hooked(slot, true);
    rangeBar(SlotTopChopPoint, inclined);
    rangeBar(SlotBotChopPoint, inclined);
    if (slope)
    {
        rangeBar(SlotPlanChopPoint, true);
    }
    else
    {
        CKdLineSteelMark* l = line(SlotPlanChopPoint);
        l->SetLineLength(l->m_dLength);
        l->m_strLine1 = unitText(l->m_dLength);
        l->m_dDrawLine1 = sketch;
        l->CalLineSteelLen();
    }
    hooked(SlotAux, false);
    if (HasChannels())
    {
        for (int slot = SlotChannelVert; slot <= SlotChannelPoint; ++slot)
            hooked(slot, false);
    }
    // The hooks rise from the bars' ends: every straight bar's label hangs
    // below its bar, clear of them, and a column's circles stay a row apart.
    for (int slot = 0; slot < CKxSteelMarkTable::kSlotCount; ++slot)
    {
        if (m_SteelMark.Exists(slot) && m_SteelMark.KindOf(slot) == CKxSteelMarkTable::KindLine)
            line(slot)->m_iLeaderUp = 0;
    }
#endif
    return true;
}

bool CKxDrawMidSpanDiaphragm::DrawAllSteel(const CKmPoint3d& origin, double)
{
#if !KXPLOT_PREVIEW_BUILD
    SetCurLayer(CKdEnum::LayerBundle);
    const double scale = m_dViewScale[2];
    const double w = m_SteelMark.Mark(SlotLowerLeg)->m_dParam[2] * 1000.0 / scale;
    double x = origin.x + m_dFrameMarginX + m_dFrameWidth / 6.0;
    const double y0 = m_BoxSection.ptBotLeft.y - 0.15 * m_dFrameHeight;
    // The bars under the section in two columns, the second beside the first.
    std::vector<int> first;
    if (HasChannels())
    {
        first.push_back(SlotSideBar);
        if (m_SteelMark.Exists(SlotMidBar))
            first.push_back(SlotMidBar);
    }
    for (int slot : {int(SlotTopChop), int(SlotTopChopPoint), int(SlotBotChop), int(SlotBotChopPoint)})
        first.push_back(slot);
    const bool planChopHere = m_Contour.BoxCount() < 2;
    if (planChopHere)
        first.push_back(SlotPlanChop);
    std::vector<int> column;
    if (!planChopHere)
        column.push_back(SlotPlanChop);
    column.push_back(SlotPlanChopPoint);
    column.push_back(SlotAux);
    if (HasChannels())
    {
        for (int slot = SlotChannelVert; slot <= SlotChannelPoint; ++slot)
            column.push_back(slot);
    }
    // Rows a seventeenth of the page apart; a deep section closes them up to
    // end above the foot of the drawing area, but never so tight that they meet.
    const double rows = static_cast<double>(std::max(first.size(), column.size() - 1));
    const double room = (y0 - (origin.y + m_dFrameMarginY + kRowsAboveFoot)) / rows;
    const double g = std::max(std::min(m_dFrameHeight / 17.0, room), kLeastRowPitch);
    // Each shape's entities, so that a group can keep clear of the one before.
    auto draw = [&](int slot, const CKmPoint3d& at, CKdObjectIdArray& ids)
    {
        CKdSteelMark* mark = m_SteelMark.Mark(slot);
        if (m_SteelMark.KindOf(slot) == CKxSteelMarkTable::KindHoop)
            DrawSteel(static_cast<CKdHoopSteelMark*>(mark), at, scale, &ids);
        else
            DrawSteel(static_cast<CKdLineSteelMark*>(mark), at, scale, &ids);
        SetCurLayer(CKdEnum::LayerBundle);
    };
    // The hoops' spacing follows E—E's scale, their texts do not: at a small
    // scale a group moves right until it keeps the gap to the group before.
    CKmExtents3d before;
    auto keepClear = [&](const CKdObjectIdArray& ids)
    {
        CKmExtents3d box;
        if (ids.GetSize() == 0 || !GetEntityGeomExtents(ids, box) || box.ExtentsNull())
            return 0.0;
        double shift = 0.0;
        if (!before.ExtentsNull())
            shift = std::max(0.0, before.MaxPoint().x + kShapeGap - box.MinPoint().x);
        if (shift > 0.0)
        {
            EditEntMove(ids, CKmVector3d(shift, 0.0, 0.0));
            box = CKmExtents3d();
            GetEntityGeomExtents(ids, box);
        }
        before = box;
        return shift;
    };
    CKdObjectIdArray legs;
    draw(SlotLeg, At(x, y0), legs);
    keepClear(legs);
    const bool channels = m_SteelMark.Exists(SlotLowerLeg);
    if (channels)
    {
        x += 4.0 * w;
        CKdObjectIdArray split;
        draw(SlotLowerLeg, At(x, y0), split);
        draw(SlotUpperLeg, At(x, y0 - 2.0 * g), split);
        x += keepClear(split);
    }
    x += 7.0 * w;
    CKdObjectIdArray bars;
    draw(SlotBar, At(x, y0), bars);
    double y = y0;
    for (int slot : first)
    {
        y -= g;
        draw(slot, At(x, y), bars);
    }
    x += keepClear(bars);
    const CKmPoint3d second = At(x + m_dFrameWidth / 4.0, y0);
    CKdObjectIdArray unused;
    y = second.y;
    for (int slot : column)
    {
        draw(slot, At(second.x, y), unused);
        y -= g;
    }
#else
    (void)origin;
#endif
    return true;
}

bool CKxDrawMidSpanDiaphragm::DrawMidSpanDetailTable(const CKmPoint3d& pt, double)
{
    return m_SteelMark.DrawDetailTable(*this, pt, L"本梁段钢筋明细表");
}

bool CKxDrawMidSpanDiaphragm::DrawMidSpanTotalTable(const CKmPoint3d& pt, double)
{
    // No concrete row: the diaphragm's concrete is counted with the mid-span closure.
    return m_SteelMark.DrawTotalTable(*this, pt, m_Contour.m_SpanLayout.m_iMidSpanCount);
}

CStringArray CKxDrawMidSpanDiaphragm::NoteLines() const
{
    const double k0 = m_dViewScale[0];
    const CKxAuxiliarySteel& aux = m_Steel.m_AuxiliarySteel;
    const CKdSteelMark* erection = m_SteelMark.Mark(SlotAux);
    const int number = erection ? erection->m_iCode : 0;
    CStringArray lines;
    segmentbar::AddUnitNotes(lines);
    lines.Add(L"[*]N" + CKmStringOperator::GetRealString(number, 0) + L"钢筋沿横桥向按" +
              CKmStringOperator::GetRealString(2.0 * aux.m_dTransSpace * k0 / 10.0, 0) + L"cm间距布置，纵桥向按" +
              CKmStringOperator::GetRealString(2.0 * aux.m_dVertSpace * k0 / 10.0, 0) + L"cm间距布置。");
    segmentbar::AddSpacingNotes(lines);
    lines.Add(L"[*]横隔板混凝土用量已在中跨合拢段中计入。");
    return lines;
}

void CKxDrawMidSpanDiaphragm::DrawNoteDim(const CKmPoint3d& pt, int columns, CKdObjectIdArray* ids)
{
    DrawNote(pt, NoteLines(), 1000.0, columns == 1 ? 1000 : 4, ids);
}

GIRDERPLOT_END_NAMESPACE
