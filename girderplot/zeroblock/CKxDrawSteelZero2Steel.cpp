// Lengths and counts of the solid zero block's bars, the bar details below
// the plan and beside the facades, the quantity table with its notes.
#include "CKxDrawSteelZero2.h"

#include "CKxBoxSectionMarkSet.h"
#include "KxDrawLines.h"
#include "KxPlotConstants.h"
#include "KxViewScale.h"

#include <algorithm>
#include <cmath>
#include <functional>

GIRDERPLOT_BEGIN_NAMESPACE

using KxDrawLines::At;

namespace
{
using Set = CKxBoxSectionMarkSet;
} // namespace

bool CKxDrawSteelZero2::SetSteelLenCount()
{
    const CKmPoint3d none;
    const bool frame = m_ptInnerFrame.GetSize() >= 4;
    SetSharedLenCount(frame ? m_ptInnerFrame[2] : none, frame ? m_ptInnerFrame[3] : none, m_ptInnerBotLine,
                      m_ptPlanFrame);
    if (CKdSteelMark* m = m_SteelMark.Mark(Set::SlotTopBottom); m && m_ptInnerTopLine.GetSize() >= 2)
        m->m_dLength = 2.0 * Metres(m_ptInnerTopLine[0].DistanceTo(m_ptInnerTopLine[1]), KxPlot::kFacadeView);
    // The inner face bars run straight like the top layer.
    const CKdSteelMark* top = m_SteelMark.Mark(Set::SlotTopTop);
    if (CKdSteelMark* m = m_SteelMark.Mark(Set::SlotSideInner); m && top)
        m->m_dLength = top->m_dLength;
    // The inner layers end on the diaphragm's faces (B-B's counts).
    if (CKdSteelMark* m = m_SteelMark.Mark(Set::SlotTransTopBottom))
        m->SetSteelCount1(m_iInnerCount10);
    if (CKdSteelMark* m = m_SteelMark.Mark(Set::SlotTransBottomTop))
        m->SetSteelCount1(m_iInnerCount11);
    return true;
}

#if !KXPLOT_PREVIEW_BUILD

bool CKxDrawSteelZero2::DrawAllSteel(const CKmPoint3d& origin, double, double r)
{
    const double W = m_dFrameWidth;
    const bool inner = m_ptInnerFrame.GetSize() >= 4 && m_ptInnerBotLine.GetSize() >= 3;
    // A haunch bar's row stands at least this far below the row above it,
    // its label a gap under that row's line.
    constexpr double kLabelGap = 1.0;
    const double haunchRoom = HaunchLabelTop() + kLabelGap;
    // Column 1 with rows `step` apart; the last row's height.
    auto column1 = [&](double step)
    {
        CKmPoint3d at = origin;
        // A bent detail moves the placing point to its leader's height.
        auto bent = [&](const CKmPoint3d& anchor) { at = At(origin.x, anchor.y - step); };
        DrawDetail(Set::SlotTopTop, at);
        at.y -= step;
        DrawDetail(Set::SlotTopBottom, at);
        at.y -= step + 5.0;
        if (inner)
        {
            // The bar line from the pier outwards.
            const CKmPointArray bar = Polyline({m_ptInnerBotLine[2], m_ptInnerBotLine[1], m_ptInnerBotLine[0]});
            // The haunch bar's label rises on its leader past its own row: the
            // bar above it keeps that room however close the rows close up.
            at = At(origin.x, DrawBend(Set::SlotBottomTop, bar, at, 1).y - std::max(step, haunchRoom));
            bent(DrawHaunch(Set::SlotBottomBottom, m_ptInnerFrame[2], m_ptInnerFrame[3], at));
        }
        DrawDetail(Set::SlotArmBottom, at);
        at.y -= step;
        DrawDetail(Set::SlotSideOuter, at);
        const bool sideHaunch = inner && HasBars(Set::SlotSideOuterA);
        at.y -= sideHaunch ? std::max(5.0 * step / 6.0, haunchRoom) : 5.0 * step / 6.0;
        if (sideHaunch)
            bent(DrawHaunch(Set::SlotSideOuterA, m_ptInnerFrame[2], m_ptInnerFrame[3], at));
        if (HasBars(Set::SlotSideOuterB))
        {
            DrawDetail(Set::SlotSideOuterB, at);
            at.y -= step;
        }
        DrawDetail(Set::SlotSideInner, at);
        return at.y;
    };
    // Column 2 from 40 below the plan.
    const CKmPoint3d top2 =
        At(origin.x + W / 4.0 + 20.0, (m_ptPlanFrame.GetSize() >= 4 ? m_ptPlanFrame[3].y : origin.y + 40.0) - 40.0);
    auto column2 = [&](double step)
    {
        CKmPoint3d at = top2;
        double last = at.y;
        auto row = [&](int slot, double drop)
        {
            if (!HasBars(slot))
                return;
            DrawDetail(slot, at);
            last = at.y;
            at.y -= drop;
        };
        row(Set::SlotTransTopTop, step);
        row(Set::SlotTransTopBottom, step);
        if (m_BottomClosed)
        {
            // The closed loop, centred on the column, keeps clear of the
            // first column's details (W/8 either side of its middle, 5 to
            // spare) and of the notes beyond: a wider one is drawn smaller.
            const CKdSteelMark* m = m_SteelMark.Mark(Set::SlotTransBottomTop);
            const double height = m ? m->m_dParam[0] : 0.0;
            const double length = m ? std::max(std::fabs(m->m_dParam[2]), std::fabs(m->m_dParam[3])) : 0.0;
            const double room = 2.0 * (top2.x - origin.x - W / 8.0 - 5.0);
            const double scale = KxViewScale::Fitting(length, m_dViewScale[KxPlot::kSectionView], room);
            if (HasBars(Set::SlotTransBottomTop))
            {
                DrawDetail(Set::SlotTransBottomTop, at, nullptr, scale);
                last = at.y;
                at.y -= height / (scale / 1000.0) + step;
            }
        }
        else
        {
            row(Set::SlotTransBottomTop, step);
            row(Set::SlotTransBottomBottom, step);
        }
        for (int slot : {26, 27, 28, 29, 30})
            row(slot, step);
        return last;
    };
    // The last row's texts and break mark stand below its line.
    constexpr double kClear = 4.0;
    FitColumn(column1, r, m_dPageBottom + kClear);
    FitColumn(column2, r, m_dPageBottom + kClear);

    // Stirrups beside A-A and B-B.
    if (m_OuterFramePts.GetSize() >= 2 && m_ptInnerFrame.GetSize() >= 2)
    {
        const CKmPointArray& A = m_OuterFramePts;
        const CKmPointArray& I = m_ptInnerFrame;
        const double g = (W - (A[1].x + 90.0 - A[0].x)) / (m_Contour.BoxCount() + 2);
        DrawStirrupRow(At(A[1].x + 90.0, A[0].y), Set::SlotStirrupLeft, Set::SlotStirrupRight, Set::SlotStirrupMid, g,
                       FacadeDimsRight(A), FacadePageRight(A));
        DrawStirrupRow(At(I[1].x + 90.0, I[0].y), SlotSegStirrupLeft, SlotSegStirrupRight, SlotSegStirrupMid, g,
                       FacadeDimsRight(I), FacadePageRight(I));
    }
    return true;
}

int CKxDrawSteelZero2::DrawZeroTotalTableWithNotes(const CKmPoint3d& point, double rightLimit)
{
    CKmVector3d size;
    DrawZeroTotalTable(point, 1.0, &size);
    DrawNoteDim(point + CKmVector3d(20.0 - size.x, -size.y - 15.0, 0.0), 0, rightLimit);
    return 1;
}

#else

bool CKxDrawSteelZero2::DrawAllSteel(const CKmPoint3d&, double, double)
{
    return true;
}

int CKxDrawSteelZero2::DrawZeroTotalTableWithNotes(const CKmPoint3d&, double)
{
    return 1;
}

#endif

GIRDERPLOT_END_NAMESPACE
