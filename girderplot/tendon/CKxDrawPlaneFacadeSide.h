#pragma once
// The side-span half of the tendon layout sheet: the contour views of both
// spans, the cantilever tendons, and the side-span top-slab and bottom-slab
// closure tendons in elevation and plan, with anchor plates, code labels and
// the notes. Plug-in only.
#include "CKxDrawPlaneFacadeHalf.h"

#if !KXPLOT_PREVIEW_BUILD
GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawPlaneFacadeSide : public CKxDrawPlaneFacadeHalf
{
public:
    CKxDrawPlaneFacadeSide() = default;
    ~CKxDrawPlaneFacadeSide() override;

    // The whole side-span layout at pt: 1; 0 when the contour views gave no
    // side span (one command-line line, no tendon drawn).
    int DrawPlaneFacade(const CKmPoint3d& pt);
    // Elevation of the top-slab closure tendons, labels into cells; 0 when a
    // tendon's parameters cannot be read.
    int DrawSideTopFacade(CellArray* cells);
    int DrawSideBotFacade();
    // Plan of the top-slab closure tendons beside every box-cell centre line
    // and mirrored about it; 1.
    int DrawSideTopPlane();
    int DrawSideBotPlane();
    // Reverses the points in place; returns n / 2.
    static int ReversePoints(PointList& pts);

protected:
    int DrawClosureTopFacade(CellArray* cells) override { return DrawSideTopFacade(cells); }
    int DrawClosureBotFacade() override { return DrawSideBotFacade(); }
    int DrawClosureTopPlane() override { return DrawSideTopPlane(); }
    int DrawClosureBotPlane() override { return DrawSideBotPlane(); }
};

GIRDERPLOT_END_NAMESPACE
#endif
