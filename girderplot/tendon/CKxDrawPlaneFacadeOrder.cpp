#include "CKxDrawPlaneFacadeOrder.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKxDrawPlaneFacadeMid.h"
#include "CKxDrawPlaneFacadeSide.h"

GIRDERPLOT_BEGIN_NAMESPACE

CKxDrawPlaneFacadeOrder::~CKxDrawPlaneFacadeOrder() = default;

void CKxDrawPlaneFacadeOrder::HandOver(CKxDrawPlaneFacade& layout) const
{
    layout.m_dFrameWidth = m_dFrameWidth;
    layout.m_dFrameHeight = m_dFrameHeight;
    layout.m_dFrameMarginX = m_dFrameMarginX;
    layout.m_dFrameMarginY = m_dFrameMarginY;
    layout.m_contour = m_contour;
    layout.m_bundle = m_bundle;
    layout.InitByDocument(this);
    layout.m_pContourDrawer = m_pContourDrawer;
    layout.m_ductClashes = m_ductClashes;
}

int CKxDrawPlaneFacadeOrder::DrawPlaneFacade(const CKmPoint3d& pt)
{
    CKxDrawPlaneFacadeSide side;
    HandOver(side);
    side.PrepareDrawData();
    side.DrawPlaneFacade(pt);

    CKxDrawPlaneFacadeMid mid;
    HandOver(mid);
    mid.PrepareDrawData();
    // The side-span layout drew the contour views of both spans.
    mid.m_contourData = side.m_contourData;
    mid.DrawPlaneFacade(CKmPoint3d(pt.x + m_dFrameWidth + 2.0 * m_dFrameMarginX, pt.y, pt.z));
    return 1;
}

GIRDERPLOT_END_NAMESPACE
#endif
