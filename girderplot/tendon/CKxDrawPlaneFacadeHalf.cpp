#include "CKxDrawPlaneFacadeHalf.h"

#if !KXPLOT_PREVIEW_BUILD
GIRDERPLOT_BEGIN_NAMESPACE

int CKxDrawPlaneFacadeHalf::DrawHalf(const CKmPoint3d& pt, int flag)
{
    const int view = 1 - flag;
    CellArray cells;
    DrawTopFacade(flag, &cells);
    DrawWebFacade(flag);
    DrawClosureTopFacade(&cells);
    DrawClosureBotFacade();
    PlaceCells(cells, 0, m_contourData.m_arrFacadeTop[view][0].y + 5.0);
    DrawTopPlane(flag);
    DrawWebPlane(flag);
    DrawClosureTopPlane();
    DrawClosureBotPlane();
    MarkStackedPlanRuns();
    DrawNotes(flag, CKmPoint3d(pt.x + m_dFrameMarginX + m_dFrameWidth / 3.0, pt.y + 3.0 * m_dFrameMarginY, 0.0));
    return 1;
}

GIRDERPLOT_END_NAMESPACE
#endif
