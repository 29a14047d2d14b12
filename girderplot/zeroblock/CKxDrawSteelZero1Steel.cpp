// Lengths and counts of the zero block's bars from the views, their
// schedule shapes and the bar details.
#include "CKxDrawSteelZero1.h"

#include "CKxBoxSectionMarkSet.h"
#include "CKxCheckHoleDetail.h"
#include "KxDrawLines.h"
#include "KxPlotConstants.h"
#include "KxZeroBlockLines.h"
#include "SegmentBarSteel.h"

#include "CKrBoxSection.h"
#include "CKxTrigidContour.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKdCircleSteelMark.h"
#include "CKdHoopSteelMark.h"
#include "CKdLineSteelMark.h"
#endif

#include "CKmStringOperator.h"

#include <algorithm>
#include <cmath>

using KxZeroBlockLines::Equal;

GIRDERPLOT_BEGIN_NAMESPACE

using KxDrawLines::At;

namespace
{
using Set = CKxBoxSectionMarkSet;

double PathLength(const CKmPoint3d* p, int n)
{
    double length = 0.0;
    for (int k = 0; k + 1 < n; ++k)
        length += p[k].DistanceTo(p[k + 1]);
    return length;
}

double PathLength(const CKmPointArray& p)
{
    double length = 0.0;
    for (int k = 0; k + 1 < p.GetSize(); ++k)
        length += p[k].DistanceTo(p[k + 1]);
    return length;
}
} // namespace

bool CKxDrawSteelZero1::SetSteelLenCount()
{
    const CKxTrigidContour& t = Rigid();
    const CKxZeroBlock& z = t.m_ZeroBlock;
    auto metres = [this](double facade) { return Metres(facade, KxPlot::kFacadeView); };
    const double lap = ProjectMetres(m_Steel.m_LongitudinalSteel.m_dLapLength);
    const CKmPoint3d none;
    const bool frame = m_InnerFramePts.GetSize() >= 4;
    SetSharedLenCount(frame ? m_InnerFramePts[2] : none, frame ? m_InnerFramePts[3] : none, m_InnerBotLongPts,
                      m_PlanFramePts);
    auto set = [this](int slot, double length)
    {
        if (CKdSteelMark* m = m_SteelMark.Mark(slot))
            m->m_dLength = length;
    };
    const bool topBent = !Equal(z.m_dTopThick, m_ContourOrigin.m_BoxGriderSection.m_dTopThick);
    set(Set::SlotTopBottom, 2.0 * metres(PathLength(m_InnerTopLongPts)) + (topBent ? lap : 0.0));
    const bool sideOnly = Equal(z.m_adOneBotChop[0], t.m_LongitudinalStag.m_adSegmentLength[0]);
    const double plan = PathLength(m_ptPlanLongB[0], sideOnly ? 3 : 4);
    set(Set::SlotSideInner, 2.0 * Metres(plan, KxPlot::kPlanView));
    const int cells = m_Contour.BoxCount();
    const CKxCheckHoleDetail::Record hole = CKxCheckHoleDetail::ZeroBlockRecord(
        m_Contour, m_Steel, m_TrigidIndex, m_dViewScale[KxPlot::kFacadeView], m_dViewScale[KxPlot::kPlanView]);
    const CKxCheckHoleDetail detail(*this, hole, m_SteelMark);
    if (detail.Refusal().IsEmpty())
    {
        // The detail measures in facade units.
        detail.SetSteelLenCount(m_SteelMark, cells);
        for (int slot : {int(SlotHoleVertical), int(SlotHoleRadial)})
            if (CKdSteelMark* m = m_SteelMark.Mark(slot))
                m->m_dLength = metres(m->m_dLength);
    }
    return true;
}

#if !KXPLOT_PREVIEW_BUILD

CKmPoint3d CKxDrawSteelZero1::DrawWebBend(const CKmPoint3d& at)
{
    const int slot = Set::SlotSideInner;
    if (!m_SteelMark.Exists(slot))
        return at;
    const CKmPoint3d* Q = m_ptPlanLongB[0];
    auto metres = [this](double plan) { return Metres(plan, KxPlot::kPlanView); };
    const double c = m_dFrameWidth / 4.0;
    const double X = at.x, Y = at.y;
    const CKxTrigidContour& law = Rigid();
    const CString slope = BarLengthText(metres(Q[1].DistanceTo(Q[2])));
    const CString middle = BarLengthText(metres(2.0 * Q[0].DistanceTo(Q[1])));
    if (Equal(law.m_ZeroBlock.m_adOneBotChop[0], law.m_LongitudinalStag.m_adSegmentLength[0]))
    {
        const CKmPoint3d V0 = At(X, Y);
        const CKmPoint3d V1 = At(X + c / 3.0, Y + Q[1].y - Q[2].y);
        const CKmPoint3d V2 = At(X + 2.0 * c / 3.0, V1.y + Q[0].y - Q[1].y);
        const CKmPoint3d V3 = At(X + c, V2.y + Q[2].y - Q[1].y);
        const CString texts[] = {slope, middle, slope};
        const CKmPoint3d anchor = V1.MiddleTo(V2);
        DrawBentBar(slot, Polyline({V0, V1, V2, V3}), texts, anchor, 1);
        return anchor;
    }
    const double s = c / 6.0;
    const CKmPointArray V = Polyline({At(X, Y), At(X + s, Y + Q[2].y - Q[3].y), At(X + 2.0 * s, Y + Q[1].y - Q[3].y),
                                      At(X + 3.0 * s, Y + Q[0].y - Q[3].y), At(X + 4.0 * s, Y + Q[1].y - Q[3].y),
                                      At(X + 5.0 * s, Y + Q[2].y - Q[3].y), At(X + c, Y)});
    const CString end = LapLengthText(metres(Q[2].DistanceTo(Q[3])));
    const CString texts[] = {end, slope, CString(), CString(), slope, end};
    const CKmPoint3d anchor = V[2].MiddleTo(V[4]);
    DrawBentBar(slot, V, texts, anchor, 1);
    DrawAlignSteelCode(anchor, V[4], middle, 1);
    return anchor;
}

bool CKxDrawSteelZero1::DrawAllSteel(const CKmPoint3d& p1, double, CKmPoint3d p2)
{
    const double W = m_dFrameWidth;
    const double r = m_dFrameHeight / 14.0;
    const double c = W / 4.0;
    const CKxTrigidContour& law = Rigid();
    const CKxZeroBlock& z = law.m_ZeroBlock;
    CKmPoint3d at = p1;
    // Column 1 with rows `step` apart; the height its notes stand at.
    auto column1 = [&](double step)
    {
        at = p1;
        // A bent detail moves the placing point to its leader's anchor.
        auto bent = [&](const CKmPoint3d& anchor) { at = At(p1.x, anchor.y - step); };
        for (int slot : {0, 1, 2, 3, 4, 5, 6, 7, 32, 33})
        {
            if (!HasBars(slot))
                continue;
            if (slot == Set::SlotTopBottom && !Equal(z.m_dTopThick, m_Contour.m_BoxGriderSection.m_dTopThick))
            {
                bent(DrawBend(slot, m_InnerTopLongPts, at, 1));
                continue;
            }
            if (slot == Set::SlotBottomTop)
            {
                // Under inclined webs the label hangs below the bend: the
                // next row keeps its step below the label.
                const int up = m_Contour.m_BoxGriderSection.m_dWebSlope == 0.0 ? 1 : 0;
                const CKmPoint3d anchor = DrawBend(slot, m_InnerBotLongPts, at, up);
                bent(up != 0 ? anchor : At(anchor.x, anchor.y - BentLabelReach()));
                continue;
            }
            if (slot == Set::SlotBottomBottom || slot == Set::SlotSideOuterA)
            {
                bent(DrawHaunch(slot, m_InnerFramePts[2], m_InnerFramePts[3], at));
                continue;
            }
            DrawDetail(slot, at);
            at.y -= step;
        }
        return at.y;
    };
    // The notes under the column end above the page's bottom.
    FitColumn(column1, r, m_dPageBottom + NoteDepth(0));
    // Page 4's drawing area ends 9 margins left of page 5's origin.
    const double a = m_dFrameMarginX;
    DrawNoteDim(At(p1.x - c / 2.0 - 15.0, at.y), 0, p2.x - 9.0 * a);

    at = At(p2.x + m_dFrameMarginX + W / 4.0 + 20.0, p1.y);
    if (Equal(z.SideThick(1), law.m_WebWidth.SideThick(1, 1)))
    {
        DrawDetail(Set::SlotSideInner, at);
    }
    else
    {
        at = DrawWebBend(at);
    }
    at.y -= r;
    DrawDetail(Set::SlotTransTopTop, at);
    at.y -= 1.5 * r;
    DrawDetail(Set::SlotTransTopBottom, at);
    at.y -= r;
    if (m_BottomClosed)
    {
        // The loop, drawn as wide as D—D, keeps to its page: a broad deck's
        // moves right to start at the drawing area's edge.
        CKdObjectIdArray loop;
        DrawDetail(Set::SlotTransBottomTop, at, &loop);
        CKmExtents3d box;
        const double left = p2.x + m_dFrameMarginX;
        if (loop.GetSize() > 0 && GetEntityGeomExtents(loop, box) && box.MinPoint().x < left)
            EditEntMove(loop, CKmVector3d(left - box.MinPoint().x, 0.0, 0.0));
        const CKdSteelMark* m = m_SteelMark.Mark(Set::SlotTransBottomTop);
        const double height = m ? m->m_dParam[0] : 0.0;
        at.y -= height / (m_dViewScale[KxPlot::kSectionView] / 1000.0) + r;
    }
    else
    {
        for (int slot : {int(Set::SlotTransBottomTop), int(Set::SlotTransBottomBottom)})
        {
            DrawDetail(slot, at);
            at.y -= r;
        }
    }
    for (int slot : {26, 27, 28, 29, 30})
    {
        if (!HasBars(slot))
            continue;
        DrawDetail(slot, at);
        at.y -= r;
    }
    DrawNoteDim(At(at.x - c / 2.0, at.y), 0, p2.x + a + W);

    // The ring beside the plan.
    if (m_PlanFramePts.GetSize() >= 4)
    {
        const double D = m_Contour.m_CheckHole.m_dDiameter;
        DrawDetail(SlotHoleRing, At(m_PlanFramePts[2].x + 40.0 + D, m_PlanFramePts[2].y - 12.0 - 75.0));
    }
    // Stirrups beside A-A and B-B.
    if (m_OuterFramePts.GetSize() >= 2 && m_InnerFramePts.GetSize() >= 2)
    {
        const CKmPointArray& A = m_OuterFramePts;
        const double t = (W - (A[1].x + 80.0 - A[0].x)) / (m_Contour.BoxCount() + 2);
        DrawStirrupRow(At(A[1].x + 80.0, A[0].y), Set::SlotStirrupLeft, Set::SlotStirrupRight, Set::SlotStirrupMid, t,
                       FacadeDimsRight(A), FacadePageRight(A));
        const CKmPointArray& F = m_InnerFramePts;
        DrawStirrupRow(At(F[1].x + 90.0, F[0].y), SlotSegStirrupLeft, SlotSegStirrupRight, SlotSegStirrupMid, t,
                       FacadeDimsRight(F), FacadePageRight(F));
    }
    return true;
}

#else

CKmPoint3d CKxDrawSteelZero1::DrawWebBend(const CKmPoint3d& at)
{
    return at;
}

bool CKxDrawSteelZero1::DrawAllSteel(const CKmPoint3d&, double, CKmPoint3d)
{
    return true;
}

#endif

GIRDERPLOT_END_NAMESPACE
