#pragma once
// A mark of the drawing's end: Drawn(ids) appends what was drawn after it.
// The preview keeps no pages to lay out and hands back nothing.
#include "KxPlotBuild.h"

#include "KdDrawBackEnd.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKdStripCut.h"
#endif

GIRDERPLOT_BEGIN_NAMESPACE

#if !KXPLOT_PREVIEW_BUILD
using KxDrawnMark = CKdStripCut;
#else
struct KxDrawnMark
{
    void Drawn(CKdObjectIdArray&) const {}
};
#endif

GIRDERPLOT_END_NAMESPACE
