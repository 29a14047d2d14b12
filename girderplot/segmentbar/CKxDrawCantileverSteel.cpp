// Bar marks of a cantilever segment: creation and numbering, lengths and
// counts over the whole segment, bar shapes with their texts, the shapes'
// layout on the pages, the schedule, the quantity table and the notes.
#include "CKxDrawCantilever.h"

#include "CKxBoxSectionMarkSet.h"
#include "KxFreePlace.h"
#include "KxLabelRoom.h"
#include "KxPlotConstants.h"
#include "KxViewScale.h"
#include "SegmentBarSteel.h"
#include "SegmentBarText.h"

#include "CKxContourInfo.h"
#include "CKxTrigidContour.h"

#include "CKrBoxSection.h"
#include "CKrSteelTable.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKdHoopSteelMark.h"
#include "CKdLineSteelMark.h"
#endif

#include "CKmCurrency.h"
#include "CKmRealOperator.h"
#include "CKmStringOperator.h"

#include <algorithm>
#include <cmath>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

namespace
{
using Set = CKxBoxSectionMarkSet;

bool IsZero(double v)
{
    return CKmRealOperator::RealEqual(v, 0.0, -1.0, -1.0);
}

bool Less(double a, double b)
{
    return CKmRealOperator::RealCompare(a, b, -1.0, -1.0) == -1;
}

// Centimetres with one decimal.
CString Cm(double cm)
{
    return CKmStringOperator::GetRealString(cm, 1);
}

// Bar shapes keep this far from a table and from one another when moved.
constexpr double kShapeGap = 3.0;
// A line bar's shape reaches this far under its bar: the break mark's tip.
constexpr double kShapeDrop = 2.0;
// Shapes and notes keep this far above the title strip, as the notes of the
// default pages do.
constexpr double kShapesAboveStrip = 5.0;
// The least pitch of the compact page's rows under E—E: a row's shape with
// its length texts above and below and its label circle.
constexpr double kCompactRowPitch = 15.0;
// The compact page's pitch: five rows from the first one's bar down to 2
// margins above the page's foot.
double CompactRowPitch(double top, double pageBottom, double margin)
{
    return (top - pageBottom - 2.0 * margin) / 4.5;
}
// Room a hoop's shape leaves at its sides for its leg texts.
constexpr double kHoopTextRoom = 5.0;
// The bottom loop's room ends this far short of the deck bars beside it: its
// leg text then stands a text gap and more off theirs.
constexpr double kLoopBesideDeckBars = 2.0;

#if !KXPLOT_PREVIEW_BUILD
// Shapes of a row nearer than this touch.
constexpr double kApart = 1e-9;

// The scale a hoop's shape is drawn at: the section's, or smaller where the
// hoop would reach past `halfRoom` either side of its middle (0: no limit).
double HoopScale(const CKdHoopSteelMark& hoop, double scale, double halfRoom)
{
    const auto side = [&](int k) { return std::max(std::fabs(hoop.m_dSide[k][0]), std::fabs(hoop.m_dSide[k][1])); };
    const double metres = std::max(side(0), side(1)) + std::max(side(2), side(3));
    return halfRoom > 0.0 ? KxViewScale::Fitting(metres, scale, 2.0 * (halfRoom - kHoopTextRoom)) : scale;
}
#endif
} // namespace

bool CKxDrawCantilever::InitSteelMark()
{
    m_SteelMark.Clear();
    Set::Create(m_SteelMark, m_Steel, CellCount(), m_BottomClosed != 0, Set::Options());
    return true;
}

bool CKxDrawCantilever::SetSteelNum()
{
    const bool mode3 = m_SectionData.GetArmChopMode() == CKrEnum::ChopTwoStep;
    Set::Number(m_SteelMark, m_BottomClosed != 0, mode3, Set::Options());
    return true;
}

bool CKxDrawCantilever::HasMarks() const
{
    for (int slot = 0; slot < Set::kSlotCount; ++slot) {
        if (m_SteelMark.Mark(slot) == nullptr)
            return false;
    }
    return true;
}

bool CKxDrawCantilever::LeftOutOfTables(int slot) const
{
    return Set::LeftOut(slot, m_BottomClosed != 0);
}

int CKxDrawCantilever::TableRowCount() const
{
    int rows = 0;
    for (int slot = 0; slot < CKxSteelMarkTable::kSlotCount; ++slot)
        rows += m_SteelMark.Exists(slot) && !LeftOutOfTables(slot) ? 1 : 0;
    return rows;
}

int CKxDrawCantilever::ErectionStations() const
{
    const CKmPointArray& stations = m_FacadePoints[2];
    const CKmPointArray& outline = m_FacadePoints[0];
    const double step = m_Steel.m_AuxiliarySteel.m_dLongSpace;
    if (stations.GetSize() < 1 || outline.GetSize() < 2 || !(step > 0.0))
        return 0;
    const CKxSteelProtection& cover = m_Steel.m_SteelProtection;
    const double end = outline[1].x - cover.m_dBeamEndMainCover;
    int n = 0;
    for (double x = stations[0].x + cover.m_dNonBeamEndMainCover + 0.4; Less(x, end); x += step)
        ++n;
    return n;
}

int CKxDrawCantilever::ErectionBarCount(int stations) const
{
    const int rows = m_SteelSection.m_arrAuxPoint.GetSize();
    const int top = m_SteelSection.m_arrTransAuxPoint1.GetSize();
    const int bottom = m_SteelSection.m_arrTransAuxPoint2.GetSize();
    const int webs = m_SectionData.iRoomNum + 1;
    // Staggered web rows: odd stations carry every row, even ones all but the last.
    const int odd = (stations + 1) / 2;
    const int even = stations / 2;
    return stations * (top + bottom) + odd * webs * rows + even * webs * std::max(rows - 1, 0);
}

bool CKxDrawCantilever::SetSteelLenCount()
{
    const CKmPointArray& A = m_FacadePoints[0];
    const CKmPointArray& B = m_FacadePoints[1];
    // Nothing to complete before the marks and both outlines exist.
    if (A.GetSize() < 4 || B.GetSize() < 4 || !HasMarks())
        return true;
    auto mark = [this](int slot) { return m_SteelMark.Mark(slot); };
    const double s0 = m_dViewScale[kFacadeView];
    const double s2 = m_dViewScale[kSectionView];
    const double L = A[1].x - A[0].x;
    const double lap = m_Steel.m_LongitudinalSteel.m_dLapLength;
    const double D = m_SectionData.dDepth;
    const double tb = m_SectionData.dBotThick;
    const int nt = std::max(0, static_cast<int>(m_FacadePoints[2].GetSize()) - 1);
    const int cells = m_SectionData.iRoomNum;
    const CKmPoint3d& BL = B[3];
    const CKmPoint3d& BR = B[2];

    // Longitudinal bars, elevation drawing units: the segment and one lap.
    for (int slot : {int(Set::SlotTopTop), int(Set::SlotTopBottom), int(Set::SlotArmBottom), int(Set::SlotSideOuter),
                     int(Set::SlotSideInner)})
        mark(slot)->m_dLength = L + lap;
    const CKmPoint3d slabTop = BL + CKmVector3d(0.0, tb, 0.0);
    const CKmPoint3d slabTopFar = BR + CKmVector3d(0.0, m_EndBottomThick, 0.0);
    mark(Set::SlotBottomTop)->m_dLength =
        CKmCurrency::GetDistance(slabTop, CKmCurrency::GetLinePointByCoordinate(slabTop, slabTopFar, BR.x + lap, 1));
    mark(Set::SlotBottomBottom)->m_dLength =
        CKmCurrency::GetDistance(BL, CKmCurrency::GetLinePointByCoordinate(BR, BL, BR.x + lap, 1));
    mark(Set::SlotSideOuterA)->m_dLength = mark(Set::SlotBottomBottom)->m_dLength;
    CKdSteelMark* transition = mark(Set::SlotSideOuterB);
    transition->m_dLength = L;
    transition->SetExist(transition->m_iCount1 != 0 ? 1 : 0);

    // Transverse bars and stirrups: one per station of A-A.
    for (int slot = Set::SlotTransTopTop; slot <= Set::SlotStirrupRight; ++slot)
        mark(slot)->SetSteelCount1(nt);
    for (int j = 1; j < cells && j <= Set::kMaxMidWebs; ++j)
        mark(Set::SlotStirrupMid + j)->SetSteelCount1(nt);
    // The bottom slab narrows with the depth on inclined webs.
    const double slope = m_Contour.m_BoxGriderSection.m_dWebSlope;
    const bool inclined = !IsZero(slope);
    mark(Set::SlotTransBottomTop)->m_dParam[0] =
        inclined ? 2.0 * ((D - tb) - (m_EndDepth - m_EndBottomThick)) / slope : 0.0;
    mark(Set::SlotTransBottomBottom)->m_dParam[0] = inclined ? 2.0 * (D - m_EndDepth) / slope : 0.0;

    // Stirrup legs from the section (metres) to section drawing units; the
    // far end is shorter by the spread of A-A's web bars.
    const double spread = (m_FacadeBarMaxLen - m_FacadeBarMinLen) * s0 / s2;
    auto legs = [&](int slot) {
        double* g = mark(slot)->m_dParam;
        g[6] = g[0] * 1000.0 / s2;
        g[5] = g[6] - spread;
        g[8] = g[1] * 1000.0 / s2;
        g[7] = g[8] - spread;
    };
    legs(Set::SlotStirrupLeft);
    legs(Set::SlotStirrupRight);
    for (int j = 1; j < cells && j <= Set::kMaxMidWebs; ++j)
        legs(Set::SlotStirrupMid + j);

    mark(Set::SlotArmChop)->SetSteelCount1(2 * nt);
    mark(Set::SlotArmChopA)->SetSteelCount1(2 * nt);
    mark(Set::SlotTopChop)->SetSteelCount1(2 * nt * cells);
    mark(Set::SlotBottomChop)->SetSteelCount1(2 * nt * cells);

    // Cell chamfer bars at the far end, metres: shorter by the thinning of
    // the web (both) and of the bottom slab (bottom chamfer).
    CKdSteelMark* topChop = mark(Set::SlotTopChop);
    CKdSteelMark* botChop = mark(Set::SlotBottomChop);
    topChop->m_dParam[0] = topChop->m_dLength;
    botChop->m_dParam[0] = botChop->m_dLength;
    const double w = m_SectionData.dBotChopWid;
    const double h = m_SectionData.dBotChopHei;
    if (!IsZero(w) && !IsZero(h)) {
        const double alpha = std::atan(h / w);
        const double t = m_StartBottomThick - m_SteelSection.m_dEndBotThick;
        const double u = m_SectionData.dSideWebWid * s0 / 1000.0 - m_SteelSection.m_dEndSideWebWidth;
        topChop->m_dParam[0] = topChop->m_dLength - u / std::cos(alpha);
        botChop->m_dParam[0] = botChop->m_dLength - (t / std::sin(alpha) + u / std::cos(alpha));
    }

    mark(Set::SlotAuxiliary)->SetSteelCount1(ErectionBarCount(ErectionStations()));
    return true;
}

double CKxDrawCantilever::StirrupShapesTop() const
{
    return m_PlanOrigin.y - 40.0;
}

double CKxDrawCantilever::StirrupShapesFoot() const
{
    // The engine leaves each stirrup's two legs in metres in [0] and [1].
    double legs = 0.0;
    auto longest = [&](int slot) {
        if (const CKdSteelMark* m = m_SteelMark.Mark(slot))
            legs = std::max({legs, m->m_dParam[0], m->m_dParam[1]});
    };
    longest(Set::SlotStirrupLeft);
    longest(Set::SlotStirrupRight);
    for (int j = 1; j < m_SectionData.iRoomNum && j <= Set::kMaxMidWebs; ++j)
        longest(Set::SlotStirrupMid + j);
    return StirrupShapesTop() - legs * 1000.0 / m_dViewScale[kSectionView];
}

void CKxDrawCantilever::SectionPageRows(double pageBottom, double& top, double& pitch) const
{
    const double T = m_dFrameMarginY;
    top = m_SectionBottomLeft.y - 45.0;
    pitch = m_LayoutWide != 0 ? (top - pageBottom + T) / 5.0 : CompactRowPitch(top, pageBottom, T);
}

bool CKxDrawCantilever::SectionPageHoldsRows(double pageBottom) const
{
    if (m_LayoutWide == 0)
        return true;
    double top = 0.0;
    double pitch = 0.0;
    SectionPageRows(pageBottom, top, pitch);
    return top - 2.0 * pitch - kShapeDrop >= pageBottom + m_dFrameMarginY + kShapesAboveStrip;
}

bool CKxDrawCantilever::CompactPageHoldsRows(double pageBottom) const
{
    double top = 0.0;
    double pitch = 0.0;
    SectionPageRows(pageBottom, top, pitch);
    return CompactRowPitch(top, pageBottom, m_dFrameMarginY) >= kCompactRowPitch;
}

CString CKxDrawCantilever::StirrupLengthText(double cm)
{
    return L"平均" + CKmStringOperator::GetRealString(cm, 0);
}

CString CKxDrawCantilever::StirrupRangeText(double fromCm, double toCm)
{
    return Cm(fromCm) + L"~" + Cm(toCm);
}

int CKxDrawCantilever::WholeBridgeCount() const
{
    return 2 * m_Contour.m_SpanLayout.m_iMidSpanCount + 2;
}

CStringArray CKxDrawCantilever::NoteLines() const
{
    const double s0 = m_dViewScale[kFacadeView];
    const CKxAuxiliarySteel& aux = m_Steel.m_AuxiliarySteel;
    const CKdSteelMark* erection = m_SteelMark.Mark(Set::SlotAuxiliary);
    auto number = [](double v) { return CKmStringOperator::GetRealString(v, 0); };
    CStringArray lines;
    segmentbar::AddUnitNotes(lines);
    lines.Add(L"[*]N" + number(erection ? erection->m_iCode : 0) + L"钢筋沿横桥向和竖桥向按" +
              number(2.0 * aux.m_dTransSpace * s0 / 10.0) + L"cm间距布置，");
    // Without the staggered layout the bars stand at every spacing.
    lines.Add(L"纵桥向按" + number(aux.m_dLongSpace * s0 / 10.0) +
              (aux.m_iQuincunx != 0 ? L"cm间距呈梅花形布置。" : L"cm间距布置。"));
    segmentbar::AddSpacingNotes(lines);
    return lines;
}

void CKxDrawCantilever::DrawNoteDim(const CKmPoint3d& point, int mode, CKdObjectIdArray* ids)
{
    if (mode == 1)
        DrawNote(point, NoteLines(), 1000.0, 1000, ids);
    else
        DrawNote(point, NoteLines(), 70.0, 4, ids);
}

#if !KXPLOT_PREVIEW_BUILD

double CKxDrawCantilever::SideWebAngle() const
{
    return segmentbar::WebAngle(m_SectionData.dWebSlope);
}

bool CKxDrawCantilever::SetAllSteelPara()
{
    if (!HasMarks())
        return true;
    const double W = m_dFrameWidth;
    const double q = W / 4.0;
    const double s2 = m_dViewScale[kSectionView];
    const double k0 = m_dViewScale[kFacadeView] / 1000.0;
    const double k2 = s2 / 1000.0;
    const CKdParamSteel& cfg = m_pParamDocument->m_Steel;
    const auto unit = static_cast<CKdEnum::Unit>(cfg.m_nLengthUnit);
    const int decimals = cfg.m_nParamPrec;
    auto text = [&](double metres) { return SteelLengthText(metres, unit, decimals); };
    auto line = [this](int slot) { return dynamic_cast<CKdLineSteelMark*>(m_SteelMark.Mark(slot)); };
    const double leftFall = m_Contour.m_TransSlope.m_dLeftSlope;
    const double rightFall = -m_Contour.m_TransSlope.m_dRightSlope;
    constexpr int none = CKdLineSteelMark::EndNone;
    constexpr int hook = CKdLineSteelMark::EndHook90;
    constexpr int leg = CKdLineSteelMark::EndBentLeg;

    for (int slot = Set::SlotTopTop; slot <= Set::SlotSideInner; ++slot) {
        CKdLineSteelMark* m = line(slot);
        if (m == nullptr || ((slot == Set::SlotSideOuterA || slot == Set::SlotSideOuterB) && !m->IsExist()))
            continue;
        const double a = m->m_dLength * k0;
        m->m_strLine1 = text(a);
        segmentbar::FinishLine(*m, a, a, q, none, none);
    }

    // Deck transverse bars: two halves meeting at the crown when the deck
    // falls both ways, else one bar; both follow the deck's falls.
    const bool twoWays = m_SectionData.GetTransverseSlopeMode() == CKrEnum::SlopeCrown;
    auto deckBar = [&](CKdLineSteelMark* m, int ends) {
        const double length = m->m_dLength;
        m->m_iStartType = ends;
        m->m_iEndType = ends;
        if (twoWays) {
            const double half = length / 2.0;
            m->m_bSecondLine = true;
            m->SetLineLength(half, half);
            m->m_dLine2From = half;
            m->m_dLine2To = half;
            m->m_strLine1 = text(half);
            m->m_strLine2 = text(half);
            m->m_dDrawLine1 = q;
            m->m_dDrawLine2 = q;
        } else {
            m->SetLineLength(length);
            m->m_dDrawLine1 = 9.0 * W / 16.0;
        }
        m->m_dSlope1 = leftFall;
        m->m_dSlope2 = rightFall;
        m->m_iShowSlope = 1;
    };
    CKdLineSteelMark* bar8 = line(Set::SlotTransTopTop);
    const double tipLeg = bar8->m_dParam[0];
    deckBar(bar8, leg);
    bar8->m_dStartLeg = tipLeg;
    bar8->m_dEndLeg = tipLeg;
    bar8->m_dStartAngle = kHalfPi;
    bar8->m_dEndAngle = kHalfPi;
    bar8->CalLineSteelLen();
    CKdLineSteelMark* bar9 = line(Set::SlotTransTopBottom);
    deckBar(bar9, hook);
    bar9->CalLineSteelLen();

    const bool inclined = !IsZero(m_SectionData.dWebSlope);
    CKdSteelMark* bar10 = m_SteelMark.Mark(Set::SlotTransBottomTop);
    CKdSteelMark* bar11 = m_SteelMark.Mark(Set::SlotTransBottomBottom);
    if (m_BottomClosed) {
        if (auto* loop = dynamic_cast<CKdHoopSteelMark*>(bar10)) {
            const CKxSteelProtection& cover = m_Steel.m_SteelProtection;
            double h = m_StartBottomThick - (cover.m_dBotSlabBottomCover + cover.m_dBotSlabTopCover) * k0 -
                       (bar10->GetSteelOutDiam() + bar11->GetSteelOutDiam()) / 2000.0;
            if (inclined)
                h /= std::sin(std::atan(m_SectionData.dWebSlope));
            double* g = loop->m_dParam;
            g[0] = h;
            g[1] = h;
            g[2] = bar10->m_dLength;
            g[3] = bar11->m_dLength;
            loop->InitTrapeziaHoopSteel(h, h, 0.0, SideWebAngle(), g[2], g[3], 0.0, 0.0);
            loop->CalHoopSteelLen();
        }
    } else if (CKdLineSteelMark* m = line(Set::SlotTransBottomTop)) {
        segmentbar::FinishLine(*m, m->m_dLength, m->m_dLength + m->m_dParam[0] * k0, q, hook, hook);
    }
    if (CKdLineSteelMark* m = line(Set::SlotTransBottomBottom)) {
        const double grow = inclined ? m->m_dParam[0] * k0 : 0.0;
        segmentbar::FinishLine(*m, m->m_dLength, m->m_dLength + grow, q, hook, hook);
    }

    // Stirrups: legs vary from the far end to the near end.
    CKrSteelTable table;
    const CKrBoxSection* section = m_SteelSection.m_pBoxSection;
    auto stirrup = [&](int slot, double angle, double fall) {
        auto* hoop = dynamic_cast<CKdHoopSteelMark*>(m_SteelMark.Mark(slot));
        if (hoop == nullptr)
            return;
        const double* g = hoop->m_dParam;
        hoop->InitTrapeziaHoopSteel(g[5] * k2, g[6] * k2, (g[7] - g[5]) * k2, angle, g[3], g[2], std::atan(fall),
                                    0.0);
        hoop->m_strSide[0] = Cm(g[2] * 100.0);
        hoop->m_strSide[1] = Cm(g[3] * 100.0);
        hoop->m_strSide[2] = StirrupRangeText(g[5] * s2 / 10.0, g[6] * s2 / 10.0);
        hoop->m_strSide[3] = StirrupRangeText(g[7] * s2 / 10.0, g[8] * s2 / 10.0);
        const double cm =
            ((g[5] + g[6]) / 2.0 + (g[7] + g[8]) / 2.0 + (g[2] + g[3]) * 1000.0 / s2) * s2 / 10.0 +
            2.0 * table.GetIncrea(hoop->GetSteelDiam(), 135, CKrEnum::SteelGrade(hoop->GetSteelGrade())) / 10.0;
        hoop->m_strLength = StirrupLengthText(cm);
        hoop->m_dLength = cm / 100.0;
    };
    stirrup(Set::SlotStirrupLeft, SideWebAngle(), leftFall);
    stirrup(Set::SlotStirrupRight, SideWebAngle(), rightFall);
    const int cells = m_SectionData.iRoomNum;
    for (int j = 1; j < cells && j <= Set::kMaxMidWebs; ++j) {
        double fall = leftFall;
        if (section != nullptr) {
            const CKmPoint3d mid = section->ptMidWebLeft[j - 1][1].MiddleTo(section->ptMidWebRight[j - 1][1]);
            if (!Less(mid.x, section->ptCrown.x))
                fall = rightFall;
        }
        stirrup(Set::SlotStirrupMid + j, kHalfPi, fall);
    }

    if (CKdLineSteelMark* m = line(Set::SlotArmChop)) {
        m->m_dStartLeg = tipLeg;
        m->m_dStartAngle = kHalfPi;
        m->m_strStartLeg = text(tipLeg);
        segmentbar::FinishLine(*m, m->m_dLength, m->m_dLength, q, leg, hook);
    }
    if (CKdLineSteelMark* m = line(Set::SlotArmChopA); m != nullptr && m->IsExist())
        segmentbar::FinishLine(*m, m->m_dLength, m->m_dLength, q, hook, hook);
    for (int slot : {int(Set::SlotTopChop), int(Set::SlotBottomChop)}) {
        if (CKdLineSteelMark* m = line(slot))
            segmentbar::FinishLine(*m, m->m_dParam[0], m->m_dLength, q, hook, hook);
    }
    if (CKdLineSteelMark* m = line(Set::SlotAuxiliary))
        segmentbar::FinishLine(*m, m->m_dParam[1], m->m_dParam[0], q, hook, hook);
    return true;
}

bool CKxDrawCantilever::DrawAllSteel(const CKmPoint3d& origin, double)
{
    const double W = m_dFrameWidth;
    const double H = m_dFrameHeight;
    const double S = m_dFrameMarginX;
    const double T = m_dFrameMarginY;
    const double q = W / 4.0;
    const double scale = m_dViewScale[kSectionView];
    const bool wide = m_LayoutWide != 0;
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;
    CaculatePLRange(a, b, c, d);
    const double x0 = origin.x;
    const double y0 = origin.y;
    double top = 0.0;
    double v = 0.0;
    SectionPageRows(y0, top, v);
    const double h = H / 21.0;
    const double x1 = x0 + S + 0.75 * q;
    auto page = [&](int k) { return x0 + k * (W + 10.0 * S); };
    SetCurLayer(CKdEnum::LayerBundle);

    // Draws the slot's shape at (x, y), its entities' ids into `ids` when given.
    // A hoop keeps within `halfRoom` either side of x: a long one (the
    // bottom loop of a wide deck) is drawn smaller than the section.
    auto draw = [&](int slot, double x, double y, CKdObjectIdArray* ids = nullptr, double halfRoom = 0.0) {
        CKdSteelMark* mark = m_SteelMark.Mark(slot);
        if (mark == nullptr)
            return;
        const CKmPoint3d at(x, y, 0.0);
        if (auto* hoop = dynamic_cast<CKdHoopSteelMark*>(mark))
            DrawSteel(hoop, at, HoopScale(*hoop, scale, halfRoom), ids);
        else if (auto* l = dynamic_cast<CKdLineSteelMark*>(mark))
            DrawSteel(l, at, scale, ids);
        SetCurLayer(CKdEnum::LayerBundle);
    };
    // The shapes of page 3's column (wide), top to bottom.
    std::vector<CKdObjectIdArray> column;
    auto put = [&](int slot, double x, double y, double halfRoom = 0.0) {
        if (!wide) {
            draw(slot, x, y, nullptr, halfRoom);
            return;
        }
        column.emplace_back();
        draw(slot, x, y, &column.back(), halfRoom);
    };
    // Draws the slot at (x, y) and moves y down by the step; slots that may
    // be unused take no place then.
    auto next = [&](int slot, double x, double& y, double step, bool optional = false) {
        if (optional && !m_SteelMark.Exists(slot))
            return;
        put(slot, x, y);
        y -= step;
    };

    double x = 0.0;
    double y = 0.0;
    // Shapes 1-6 in three rows under E—E; when a section drawn large leaves
    // them no room above the title strip, at the head of page 3's column.
    const bool rows = SectionPageHoldsRows(y0);
    if (rows) {
        for (int i = 0; i < 3; ++i) {
            draw(Set::SlotTopTop + i, x1, top - i * v);
            draw(Set::SlotBottomBottom + i, x1 + 1.25 * q, top - i * v);
        }
    }
    if (!wide) {
        const double x3 = x1 + 2.5 * q;
        y = top;
        next(Set::SlotSideOuterA, x3, y, v, true);
        next(Set::SlotSideOuterB, x3, y, v, true);
        next(Set::SlotSideInner, x3, y, v);
        CKdObjectIdArray deck;
        draw(Set::SlotTransTopTop, x0 + S + 11.0 * W / 32.0, top - 3.0 * v, &deck);
        draw(Set::SlotTransTopBottom, x0 + S + 11.0 * W / 32.0, top - 4.0 * v, &deck);
        // The bottom loop keeps between the deck bars with their leg texts
        // (which reach as far right as the second column) and the page's edge.
        const CKmExtents3d deckBox = KxBoxOf(*this, deck);
        double halfRoom = x0 + S + W - x3;
        if (!deckBox.ExtentsNull())
            halfRoom = std::min(halfRoom, x3 - deckBox.MaxPoint().x - kLoopBesideDeckBars);
        put(Set::SlotTransBottomTop, x3, y, halfRoom);
        y -= v;
        if (!m_BottomClosed)
            draw(Set::SlotTransBottomBottom, x3, y);
        x = page(2) + S + q;
        y = y0 + T + H - 2.0 * v;
    } else {
        const CKmPoint3d p9 = m_FacadeOuterOrigin + CKmVector3d(30.0, -b - 20.0, 0.0);
        draw(Set::SlotTransTopTop, p9.x, p9.y);
        draw(Set::SlotTransTopBottom, p9.x, p9.y - 2.0 * h);
        x = page(3) + S + q;
        y = y0 + T + H - 2.0 * h;
        if (!rows) {
            for (int i = 0; i < 3; ++i)
                next(Set::SlotTopTop + i, x, y, 2.0 * h);
            for (int i = 0; i < 3; ++i)
                next(Set::SlotBottomBottom + i, x, y, 2.0 * h);
        }
        next(Set::SlotSideOuterA, x, y, 2.0 * h, true);
        next(Set::SlotSideOuterB, x, y, 2.0 * h, true);
        next(Set::SlotSideInner, x, y, 2.0 * h);
        if (m_BottomClosed) {
            put(Set::SlotTransBottomTop, x, y, q);
            y -= h + m_StartBottomThick * 1000.0 / m_dViewScale[kFacadeView];
        } else {
            next(Set::SlotTransBottomTop, x, y, 2.0 * h);
            next(Set::SlotTransBottomBottom, x, y, 2.0 * h);
        }
    }
    next(Set::SlotArmChop, x, y, 2.0 * h);
    next(Set::SlotArmChopA, x, y, 2.0 * h, true);
    next(Set::SlotTopChop, x, y, 2.0 * h);
    next(Set::SlotBottomChop, x, y, 2.0 * h);
    put(Set::SlotAuxiliary, x, y);
    if (!rows)
        FitShapeColumn(column, y0 + T + kShapesAboveStrip);

    // Stirrups in a row, one web thickness apart (five times, to fit the hooks).
    const int cells = m_SectionData.iRoomNum;
    const double t = 5.0 * Rigid().m_WebWidth.SideThick(m_SegmentNo, 1);
    const double w = cells * t;
    if (wide) {
        x = m_PlanOrigin.x + c + 40.0 - w / 2.0;
        y = StirrupShapesTop();
    } else {
        x -= w / 2.0;
        y -= 2.0 * v;
    }
    std::vector<CKdObjectIdArray> row;
    auto hoop = [&](int slot) {
        CKdObjectIdArray ids;
        if (auto* mark = dynamic_cast<CKdHoopSteelMark*>(m_SteelMark.Mark(slot)))
            DrawSteel(mark, CKmPoint3d(x, y, 0.0), scale, &ids);
        SetCurLayer(CKdEnum::LayerBundle);
        row.push_back(ids);
        x += t;
    };
    hoop(Set::SlotStirrupLeft);
    hoop(Set::SlotStirrupRight);
    for (int j = 1; j < cells && j <= Set::kMaxMidWebs; ++j)
        hoop(Set::SlotStirrupMid + j);
    // Beside the plan the row stays between the plan's right overalls (and
    // their ticks) and the right edge of the page's drawing area; under the
    // column of shapes, between the page's left edge and the schedule.
    if (wide) {
        FitStirrupRow(row, PlanRightReach() + 3.0, page(2) + S + W);
    } else {
        const double schedule = page(2) + S + 0.7 * W - ScheduleSize().x / 2.0;
        FitStirrupRow(row, page(2) + S + 1.0, schedule - kShapeGap);
    }
    return true;
}

void CKxDrawCantilever::FitShapeColumn(const std::vector<CKdObjectIdArray>& column, double foot) const
{
    std::vector<CKmExtents3d> boxes;
    double heights = 0.0;
    for (const CKdObjectIdArray& ids : column) {
        CKmExtents3d box;
        if (ids.GetSize() == 0 || !GetEntityGeomExtents(ids, box) || box.ExtentsNull())
            return;
        boxes.push_back(box);
        heights += box.MaxPoint().y - box.MinPoint().y;
    }
    const size_t n = boxes.size();
    if (n < 2)
        return;
    // Never wider apart than the column's pitch left them.
    double widest = 0.0;
    for (size_t i = 0; i + 1 < n; ++i)
        widest = std::max(widest, boxes[i].MinPoint().y - boxes[i + 1].MaxPoint().y);
    const double gap = std::min((boxes.front().MaxPoint().y - foot - heights) / double(n - 1), widest);
    double at = boxes.front().MaxPoint().y;
    for (size_t i = 0; i < n; ++i) {
        EditEntMove(column[i], CKmVector3d(0.0, at - boxes[i].MaxPoint().y, 0.0));
        at -= boxes[i].MaxPoint().y - boxes[i].MinPoint().y + gap;
    }
}

void CKxDrawCantilever::FitStirrupRow(const std::vector<CKdObjectIdArray>& row, double left, double right) const
{
    std::vector<CKmExtents3d> boxes;
    double widths = 0.0;
    for (const CKdObjectIdArray& ids : row) {
        CKmExtents3d box;
        if (ids.GetSize() == 0 || !GetEntityGeomExtents(ids, box) || box.ExtentsNull())
            return;
        boxes.push_back(box);
        widths += box.MaxPoint().x - box.MinPoint().x;
    }
    const size_t n = boxes.size();
    if (n == 0)
        return;
    // It fits where each shape lies within left..right and meets none before it.
    CKmExtents3d all;
    for (const CKmExtents3d& box : boxes)
        all.AddExtents(box);
    KxLabelRoom placed;
    placed.SetPage(CKmExtents3d(CKmPoint3d(left, all.MinPoint().y, 0.0), CKmPoint3d(right, all.MaxPoint().y, 0.0)));
    bool clear = true;
    for (const CKmExtents3d& box : boxes) {
        clear = clear && placed.IsFree(KxUprightRect(box), kApart);
        placed.AddFixed(KxUprightRect(box));
    }
    if (clear)
        return;
    double gap = 0.0;
    for (size_t i = 0; i + 1 < n; ++i) {
        const double g = boxes[i + 1].MinPoint().x - boxes[i].MaxPoint().x;
        gap = i == 0 ? g : std::min(gap, g);
    }
    // Closed up to what the room leaves (never wider than they were), the
    // row centred in the room.
    const double room = right - left - widths;
    if (n > 1)
        gap = std::clamp(room / double(n - 1), 0.0, std::max(gap, 0.0));
    double at = left + std::max(room - double(n - 1) * gap, 0.0) / 2.0;
    for (size_t i = 0; i < n; ++i) {
        EditEntMove(row[i], CKmVector3d(at - boxes[i].MinPoint().x, 0.0, 0.0));
        at += boxes[i].MaxPoint().x - boxes[i].MinPoint().x + gap;
    }
}

CKmVector3d CKxDrawCantilever::ScheduleSize() const
{
    return m_SteelMark.DetailTableSize(*this, [this](int slot) { return LeftOutOfTables(slot); });
}

bool CKxDrawCantilever::DrawCantileverDetailTable(const CKmPoint3d& point, double)
{
    return m_SteelMark.DrawDetailTable(*this, point, L"本梁段钢筋明细表",
                                       [this](int slot) { return LeftOutOfTables(slot); });
}

bool CKxDrawCantilever::DrawCantileverTotalTable(const CKmPoint3d& point, double, int segmentNo, int tIndex)
{
    // The volume comes from the contour in metres; a copy keeps the sheet's own in drawing units.
    CKxProjectContour metres = m_Contour;
    metres /= 1000.0 / m_dViewScale[kFacadeView];
    CKxContourInfo info;
    info.SetContour(metres);
    return m_SteelMark.DrawTotalTable(*this, point, WholeBridgeCount(), m_Steel.m_Concrete.GetConcreteGrade(),
                                      info.GetCantileverVolume(segmentNo, tIndex),
                                      [this](int slot) { return LeftOutOfTables(slot); });
}

#else

bool CKxDrawCantilever::SetAllSteelPara()
{
    return true;
}

bool CKxDrawCantilever::DrawAllSteel(const CKmPoint3d&, double)
{
    return true;
}

bool CKxDrawCantilever::DrawCantileverDetailTable(const CKmPoint3d&, double)
{
    return true;
}

bool CKxDrawCantilever::DrawCantileverTotalTable(const CKmPoint3d&, double, int, int)
{
    return true;
}

#endif

GIRDERPLOT_END_NAMESPACE
