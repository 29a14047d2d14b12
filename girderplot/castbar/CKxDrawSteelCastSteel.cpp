// Bar counts and raw lengths of the cast segment from the points its views
// stored. Project lengths are in drawing units of the elevations here.
#include "CKxDrawSteelCast.h"

#include "CKxBoxSectionMarkSet.h"
#include "CKxCheckHoleDetail.h"
#include "CastBarSteel.h"
#include "KxPlotConstants.h"
#include "RebarSheetAnchor.h"

#include "CKdSteelMark.h"
#include "CKrBoxSection.h"
#include "CKxTrigidContour.h"

#include "CKmCurrency.h"
#include "CKmRealOperator.h"

#include <algorithm>
#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

namespace
{
// Entry of the engine's diameter table that holds the stirrup (slot 13).
constexpr int kStirrupDiamEntry = 12;
using Set = CKxBoxSectionMarkSet;

// Length of a bar whose horizontal run h climbs as a slope of run over rise
// (run / rise); a level slope (no rise) leaves the run.
double SlopedLength(double h, double run, double rise)
{
    if (CKmRealOperator::IsZero(run, -1.0, -1.0))
        return h;
    const double up = h * rise / run;
    return std::sqrt(h * h + up * up);
}

// Length of the first bar that is drawn, bar k running from starts[first +
// k step] to ends[last + k step]; 0 when none is.
double FirstDrawnLength(const CKmPointArray& starts, int first, const CKmPointArray& ends, int last, int step)
{
    for (int i = first, j = last; i < starts.GetSize() && j < ends.GetSize(); i += step, j += step) {
        const double length = CKmCurrency::GetDistance(starts[i], ends[j]);
        if (!CKmRealOperator::IsZero(length, -1.0, -1.0))
            return length;
    }
    return 0.0;
}

double Hypot(double w, double g)
{
    return std::sqrt(w * g * w * g + w * w);
}
} // namespace

double CKxDrawSteelCast::MidWebSlope(int k) const
{
    return castbar::MidWebSlope(*m_SteelSection.m_pBoxSection, k, m_Contour.m_TransSlope.m_dLeftSlope,
                                m_Contour.m_TransSlope.m_dRightSlope);
}

int CKxDrawSteelCast::SectionCellCount() const
{
    if (m_SteelSection.m_pBoxSection == nullptr)
        return 0;
    return std::min(m_SteelSection.m_SectionData.iRoomNum, Set::kMaxMidWebs + 1);
}

double CKxDrawSteelCast::AnchorLength(int slot, int part) const
{
    const CKdSteelMark* mark = m_SteelMark.Mark(slot);
    const double scale = m_dViewScale[kFacadeView];
    if (mark == nullptr || part <= 0 || !(scale > 0.0))
        return 0.0;
    return rebarsheet::AnchorLength(m_Steel.m_ChopSteel.m_iAnchorMultiple / part, mark->GetSteelDiam(), scale);
}

bool CKxDrawSteelCast::SetSteelLenCount()
{
    const CKxProjectContour contour = m_Contour;
    const CKxTrigidContour& rigid = contour.m_TrigidContour[m_TrigidIndex];
    const CKxLongitudinalStag& stag = rigid.m_LongitudinalStag;
    const CKxSideSpanCast& cast = contour.m_SideSpanCast;
    const CKxSteelProtection& cover = m_Steel.m_SteelProtection;
    const double lap = m_Steel.m_LongitudinalSteel.m_dLapLength;
    const double drawScale = m_dViewScale[kFacadeView];
    const double sectionScale = m_dViewScale[kSectionView];
    const double sD = drawScale / 1000.0;
    const double sS = sectionScale / 1000.0;
    const double R = drawScale / sectionScale;
    const int cells = contour.BoxCount();
    auto mark = [this](int slot) { return m_SteelMark.Mark(slot); };
    auto count = [this](int slot) { return m_SteelMark.Mark(slot)->m_iCount1; };

    // Longitudinal bars: to the joint, past it by one lap.
    const double B = stag.m_dSideCastLength - stag.m_dExpansionJoint - cover.m_dBeamEndMainCover + lap;
    mark(Set::SlotTopTop)->m_dLength = B + contour.m_ExpaJointRabet.m_dStartDepth;
    if (m_InnerFacadePoints.GetSize() > 3) {
        const CKmPointArray& b = m_InnerFacadePoints;
        mark(Set::SlotTopBottom)->m_dLength = b[3].x - b[2].x - cover.m_dBeamEndMainCover + lap;
        mark(Set::SlotBottomTop)->m_dLength = b[3].x - b[0].x - cover.m_dBeamEndMainCover + lap;
    }
    for (int slot = Set::SlotBottomBottom; slot <= Set::SlotSideInner; ++slot)
        mark(slot)->m_dLength = B;
    mark(Set::SlotSideOuter)->m_dParam[0] = B + lap;
    mark(Set::SlotSideOuterA)->m_dParam[0] = B + lap;

    // Transverse bars: the stations of A-A.
    const int botStations = m_BotBarPoints.GetSize();
    mark(Set::SlotTransTopTop)->SetSteelCount1(m_TopBarGroupCounts[0]);
    mark(Set::SlotTransTopBottom)->SetSteelCount1(m_TopBarGroupCounts[0] + m_TopBarGroupCounts[1] + 1);
    mark(Set::SlotTransBottomTop)->SetSteelCount1(m_BottomClosed ? botStations : count(Set::SlotTransTopBottom));
    mark(Set::SlotTransBottomBottom)->SetSteelCount1(botStations);

    // Chamfer and erection bars.
    mark(Set::SlotArmChop)->SetSteelCount1(2 * m_StirrupCount);
    mark(Set::SlotArmChopA)->SetSteelCount1(2 * m_StirrupCount);
    mark(Set::SlotTopChop)->SetSteelCount1(2 * cells * m_StirrupCount);
    mark(Set::SlotBottomChop)->SetSteelCount1(2 * cells * m_StirrupCount);
    mark(Set::SlotAuxiliary)->SetSteelCount1(count(Set::SlotAuxiliary) * m_AuxiliaryCount);

    // Flange thickening: transverse bars along the thickened length, both
    // flanges; lengths from the side view.
    int full = 0, ends = 0;
    double rest = 0.0;
    CKxDrawSteelSection::AnalyseSpaceByAdjustOneEnds(
        (cast.m_dArmThickenLength + cast.m_dArmThickenTransLength - cover.m_dBeamEndMainCover) * drawScale,
        m_Steel.m_TransverseSteel.m_dSpace * drawScale, full, rest, ends);
    mark(SlotThickenTrans)->SetSteelCount1(2 * (full + ends));
    mark(SlotThickenTransA)->SetSteelCount1(2 * (full + ends));
    if (m_FlangeSidePoints.GetSize() > 5) {
        const CKmPoint3d& P3 = m_FlangeSidePoints[3];
        const CKmPoint3d& P4 = m_FlangeSidePoints[4];
        const CKmPoint3d& P5 = m_FlangeSidePoints[5];
        const double h1 = (P4.x - P3.x) - 0.4 + AnchorLength(SlotThickenTrans, 2);
        mark(SlotThickenTrans)->m_dLength = SlopedLength(h1, P4.x - P3.x, P3.y - P4.y);
        const double h2 = (P5.x - P4.x) + AnchorLength(SlotThickenTransA, 1);
        mark(SlotThickenTransA)->m_dLength = SlopedLength(h2, P5.x - P4.x, P4.y - P5.y);
    }
    mark(SlotThickenLong)->SetSteelCount1(2 * m_FlangeBarCount);
    if (m_FlangeFacadePoints.GetSize() > 6) {
        const CKmPoint3d& F4 = m_FlangeFacadePoints[4];
        const CKmPoint3d& F5 = m_FlangeFacadePoints[5];
        const CKmPoint3d& F6 = m_FlangeFacadePoints[6];
        const double a = (F5.x - F4.x) - cover.m_dBeamEndMainCover;
        const double h = (F6.x - F5.x) + AnchorLength(SlotThickenLong, 4);
        mark(SlotThickenLong)->m_dLength = a + SlopedLength(h, F6.x - F5.x, F5.y - F6.y);
        // A step instead of a transition: the bar turns up inside its face.
        if (CKmRealOperator::IsZero(F6.x - F5.x, -1.0, -1.0))
            mark(SlotThickenLong)->m_dLength = a - FlangeLongBarLift() + (F6.y - F5.y) + h;
    }

    SetCheckHoleLenCount(cells);

    // Bar 8's variants take its length; their legs grow by the thickening.
    CKdSteelMark* bar8 = mark(Set::SlotTransTopTop);
    const double L8 = bar8->m_dParam[0];
    const double u = cast.m_dArmThickenHeigh * sD;
    const double rabbet = contour.m_ExpaJointRabet.m_dStartDepth * sD;
    for (int k = 0; k < 3; ++k) {
        CKdSteelMark* m = mark(SlotTransTopTopA + k);
        m->SetSteelCount1(m_TopBarGroupCounts[1 + k]);
        m->m_dLength = bar8->m_dLength;
    }
    double* a8 = mark(SlotTransTopTopA)->m_dParam;
    a8[0] = L8;
    a8[1] = L8 + u;
    a8[2] = L8;
    a8[3] = L8 + u;
    double* b8 = mark(SlotTransTopTopB)->m_dParam;
    b8[0] = L8 + u;
    b8[1] = L8 + u;
    double* c8 = mark(SlotTransTopTopC)->m_dParam;
    c8[0] = b8[0] - rabbet;
    c8[1] = b8[1] - rabbet;

    // Haunch bars of B-B (cross-section units) and the web-transition bar of the plan.
    CKdSteelMark* dots = mark(SlotHaunchDots);
    dots->SetSteelCount1(m_InnerTopBarCount);
    dots->m_dLength =
        (mark(Set::SlotTransTopBottom)->m_dLength + mark(Set::SlotTransBottomTop)->m_dLength) / 2.0 / sS;
    // Flat haunches have no haunch rows: no such bar anywhere.
    if (m_InnerTopBarCount == 0)
        dots->SetExist(0);
    // One length serves the bars of every slab or web: the first one drawn
    // (a view records a bar it leaves out with its end on its start). A bar
    // drawn nowhere is out of the shapes and tables.
    CKdSteelMark* haunch = mark(SlotHaunchBar);
    haunch->SetSteelCount1(count(Set::SlotTopBottom) + count(Set::SlotBottomTop));
    haunch->m_dLength = FirstDrawnLength(m_InnerSectPoints, 0, m_InnerSectPoints, 1, 2) * R;
    CKdSteelMark* webSlope = mark(SlotWebSlopeBar);
    webSlope->SetSteelCount1(count(Set::SlotSideInner));
    webSlope->m_dLength = FirstDrawnLength(m_PlanLongPoints5, 0, m_PlanLongPoints6, 0, 1);
    for (CKdSteelMark* m : {haunch, webSlope})
        if (CKmRealOperator::IsZero(m->m_dLength, -1.0, -1.0))
            m->SetExist(0);

    // Stirrup positions: the web-transition zone's, then the rest.
    mark(SlotTransitStirrupLeft)->SetSteelCount1(m_PlanStirrupCount);
    // A failed stirrup layout leaves fewer positions than the plan's zone holds: none left.
    mark(Set::SlotStirrupLeft)->SetSteelCount1(std::max(0, m_StirrupCount - m_PlanStirrupCount));
    mark(Set::SlotStirrupRight)->SetSteelCount1(count(Set::SlotStirrupLeft));
    for (int j = 1; j <= Set::kMaxMidWebs; ++j)
        mark(Set::SlotStirrupMid + j)->SetSteelCount1(count(Set::SlotStirrupLeft));
    mark(SlotTransitStirrupRight)->SetSteelCount1(m_PlanStirrupCount);
    SetTransitStirrups();
    SetTransitStraight(cells);
    return true;
}

void CKxDrawSteelCast::SetCheckHoleLenCount(int cells)
{
    CheckHoleDetail().SetSteelLenCount(m_SteelMark, cells);
}

void CKxDrawSteelCast::SetTransitStirrups()
{
    const CKxSteelProtection& cover = m_Steel.m_SteelProtection;
    const double drawScale = m_dViewScale[kFacadeView];
    const double sectionScale = m_dViewScale[kSectionView];
    const double sS = sectionScale / 1000.0;
    const double R = drawScale / sectionScale;
    const double D13 = m_SteelSection.m_dSteelOutDiam[kStirrupDiamEntry];
    const double s = m_Steel.m_Stirrup.m_dSpace;
    auto mark = [this](int slot) { return m_SteelMark.Mark(slot); };

    // Net web widths at the two ends of the transition zone, section units.
    double Wa = 0.0, Wb = 0.0;
    {
        const double xA = m_PlanKeyPoints[2].x - cover.m_dNonBeamEndMainCover - (m_StirrupCount - 1) * s;
        const double xB = xA + (m_PlanStirrupCount - 1) * s;
        const double outer = m_PlanKeyPoints[2].y + cover.m_dSideWebOuterCover + D13 / 2.0;
        auto width = [&](double x) {
            const CKmPoint3d p = CKmCurrency::GetLinePointByCoordinate(m_PlanWebUpperFaces[0], m_PlanWebUpperFaces[1], x, 1);
            return ((p.y - cover.m_dSideWebInnerCover - D13 / 2.0) - outer) * R;
        };
        Wa = width(xA);
        Wb = width(xB);
    }
    // Slopes are ratios: the top side rises w x slope over a width w.
    const double H = mark(Set::SlotStirrupLeft)->m_dParam[0];
    auto fill = [&](int slot, double first, double w1, double w2, double g, double d) {
        double* v = mark(slot)->m_dParam;
        v[5] = first;
        v[6] = w1;
        v[7] = w2;
        v[8] = H + w1 * g * sS + d;
        v[9] = H + w2 * g * sS + d;
        v[10] = Hypot(w1, g);
        v[11] = Hypot(w2, g);
    };
    fill(SlotTransitStirrupLeft, H, Wb, Wa, m_Contour.m_TransSlope.m_dLeftSlope, 0.0);
    const double dRight = mark(Set::SlotStirrupRight)->m_dParam[0] - H;
    fill(SlotTransitStirrupRight, H + dRight, Wb, Wa, -m_Contour.m_TransSlope.m_dRightSlope, dRight);

    // Middle webs: the web's net width away from the end and at the end cross beam.
    const int n = SectionCellCount();
    if (n < 2)
        return;
    const double mid = m_Contour.m_TrigidContour[m_TrigidIndex].m_WebWidth.LastMidThick();
    const double W1 = (mid - 2.0 * cover.m_dMidWebCover - D13) * R;
    const double widen = 2.0 * (m_PlanWebLowerFaces[1].y - m_PlanWebLowerFaces[0].y);
    const double W2 = (mid - 2.0 * cover.m_dMidWebCover - D13 + widen) * R;
    const double leftFirst = mark(SlotTransitStirrupLeft)->m_dParam[5];
    for (int j = 1; j <= n - 1; ++j) {
        mark(SlotTransitStraight + j)->SetSteelCount1(mark(SlotTransitStirrupRight)->m_iCount1);
        const double d = mark(Set::SlotStirrupMid + j)->m_dParam[0] - H;
        fill(SlotTransitStraight + j, leftFirst + d, W1, W2, MidWebSlope(j - 1), d);
    }
}

void CKxDrawSteelCast::SetTransitStraight(int cells)
{
    auto mark = [this](int slot) { return m_SteelMark.Mark(slot); };
    // Its length spans the leg heights of all web stirrups.
    const double left = mark(Set::SlotStirrupLeft)->m_dParam[1];
    const double right = mark(Set::SlotStirrupRight)->m_dParam[0];
    double largest = CKmRealOperator::Max(left, right);
    double smallest = CKmRealOperator::Min(left, right);
    const int n = SectionCellCount();
    for (int slot = Set::SlotStirrupMid + 1; slot <= Set::SlotStirrupMid + n - 1; ++slot) {
        for (int k = 0; k < 2; ++k) {
            const double v = mark(slot)->m_dParam[k];
            if (CKmRealOperator::RealCompare(largest, v, -1.0, -1.0) == -1)
                largest = v;
            if (CKmRealOperator::RealCompare(smallest, v, -1.0, -1.0) == 1)
                smallest = v;
        }
    }
    CKdSteelMark* bar = mark(SlotTransitStraight);
    bar->SetSteelCount1(mark(SlotTransitStirrupLeft)->m_iCount1 * cells * 2);
    bar->m_dParam[0] = smallest;
    bar->m_dParam[1] = largest;
    bar->m_dLength = (smallest + largest) / 2.0;
}

GIRDERPLOT_END_NAMESPACE
