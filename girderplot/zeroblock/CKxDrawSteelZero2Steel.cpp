// Lengths and counts of the solid zero block's bars, the bar details below
// the plan and beside the facades, the quantity table with its notes.
#include "CKxDrawSteelZero2.h"

#include "CKxBoxSectionMarkSet.h"
#include "KxDrawLines.h"
#include "KxPlotConstants.h"

#include "CKmRealOperator.h"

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
    CKmPoint3d at = origin;
    // A bent detail moves the placing point to its leader's height.
    auto bent = [&](const CKmPoint3d& anchor) { at = At(origin.x, anchor.y - r); };
    const bool inner = m_ptInnerFrame.GetSize() >= 4 && m_ptInnerBotLine.GetSize() >= 3;
    DrawDetail(Set::SlotTopTop, at);
    at.y -= r;
    DrawDetail(Set::SlotTopBottom, at);
    at.y -= r + 5.0;
    if (inner)
    {
        // The bar line from the pier outwards.
        const CKmPointArray bar = Polyline({m_ptInnerBotLine[2], m_ptInnerBotLine[1], m_ptInnerBotLine[0]});
        bent(DrawBend(Set::SlotBottomTop, bar, at, 1));
        bent(DrawHaunch(Set::SlotBottomBottom, m_ptInnerFrame[2], m_ptInnerFrame[3], at));
    }
    DrawDetail(Set::SlotArmBottom, at);
    at.y -= r;
    DrawDetail(Set::SlotSideOuter, at);
    at.y -= 5.0 * r / 6.0;
    if (inner && m_SteelMark.Exists(Set::SlotSideOuterA))
        bent(DrawHaunch(Set::SlotSideOuterA, m_ptInnerFrame[2], m_ptInnerFrame[3], at));
    if (m_SteelMark.Exists(Set::SlotSideOuterB))
    {
        DrawDetail(Set::SlotSideOuterB, at);
        at.y -= r;
    }
    DrawDetail(Set::SlotSideInner, at);

    at = At(origin.x + W / 4.0 + 20.0, (m_ptPlanFrame.GetSize() >= 4 ? m_ptPlanFrame[3].y : origin.y + 40.0) - 40.0);
    DrawDetail(Set::SlotTransTopTop, at);
    at.y -= r;
    DrawDetail(Set::SlotTransTopBottom, at);
    at.y -= r;
    if (m_BottomClosed)
    {
        DrawDetail(Set::SlotTransBottomTop, at);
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
        if (!m_SteelMark.Exists(slot))
            continue;
        DrawDetail(slot, at);
        at.y -= r;
    }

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
