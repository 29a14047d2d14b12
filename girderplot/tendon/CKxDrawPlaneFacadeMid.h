#pragma once
// The half-mid-span half of the tendon layout sheet: the cantilever tendons
// and the mid-span top-slab and bottom-slab closure tendons (anchored at one
// end, continuing past the mid-span centre) in elevation and plan, with
// anchor plates, code labels and the notes, on the contour views the
// side-span layout drew. Plug-in only.
#include "CKxDrawPlaneFacadeHalf.h"

#if !KXPLOT_PREVIEW_BUILD
GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawPlaneFacadeMid : public CKxDrawPlaneFacadeHalf
{
public:
    CKxDrawPlaneFacadeMid() = default;
    ~CKxDrawPlaneFacadeMid() override;

    // The whole mid-span layout at pt: 1; 0 when the contour data holds no
    // mid span (one command-line line, no tendon drawn).
    int DrawPlaneFacade(const CKmPoint3d& pt);
    int DrawMidTopFacade(CellArray* cells);
    int DrawMidBotFacade();
    int DrawMidTopPlane();
    int DrawMidBotPlane();

protected:
    int DrawClosureTopFacade(CellArray* cells) override { return DrawMidTopFacade(cells); }
    int DrawClosureBotFacade() override { return DrawMidBotFacade(); }
    int DrawClosureTopPlane() override { return DrawMidTopPlane(); }
    int DrawClosureBotPlane() override { return DrawMidBotPlane(); }
};

GIRDERPLOT_END_NAMESPACE
#endif
