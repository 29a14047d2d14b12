// The check-hole detail of the cast segment's third page, drawn by the
// detail shared with the zero block.
#include "CKxDrawSteelCast.h"

#include "KxPlotConstants.h"

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

CKxCheckHoleDetail CKxDrawSteelCast::CheckHoleDetail(double scale) const
{
    CKxCheckHoleDetail::Record record =
        CKxCheckHoleDetail::CastRecord(m_Contour, m_Steel, m_TrigidIndex, m_dViewScale[kFacadeView], scale);
    record.m_iRingSlot = SlotHoleRing;
    record.m_iVertSlot = SlotHoleVertical;
    record.m_iRadialSlot = SlotHoleRadial;
    return CKxCheckHoleDetail(*this, record, m_SteelMark);
}

int CKxDrawSteelCast::DrawCheckHoleFacade(const CKmPoint3d& origin)
{
    m_CheckHoleOrigin = origin;
    CKxCheckHoleDetail detail = CheckHoleDetail(m_dCheckHoleScale);
    detail.DrawFacade(origin);
    for (int k = 0; k < 8; ++k)
        m_CheckHoleKeyPoints[k] = detail.m_KeyPoints[k];
    m_CheckHoleFacadePoints.Append(detail.m_RadialInner);
    m_CheckHoleBarPoints.Append(detail.m_RadialOuter);
    return 0;
}

#if !KXPLOT_PREVIEW_BUILD
// The preview library draws its own plan with the ring-spacing symbol.
int CKxDrawSteelCast::DrawCheckHolePlan(const CKmPoint3d& origin)
{
    CKxCheckHoleDetail detail = CheckHoleDetail(m_dCheckHoleScale);
    detail.DrawPlan(origin);
    m_CheckHolePlanPoint = detail.m_PlanCentre;
    return 0;
}
#endif

GIRDERPLOT_END_NAMESPACE
