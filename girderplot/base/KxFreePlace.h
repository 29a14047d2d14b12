#pragma once
// A block of a drawn sheet (a detail, a group of bar shapes) that does not
// fit where it was drawn moves to the first free place of the first page
// that has one: clear of everything else drawn, scanned from the page's
// top-left corner (KxPageSpot).
#include "KxPlotBuild.h"

#include "KdDrawBackEnd.h"
#include "CKmExtents3d.h"

#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

// The box of the entities; null for none.
CKmExtents3d KxBoxOf(const CKdDraw& draw, const CKdObjectIdArray& ids);

// Moves `block` into the first of `areas` (drawing areas of pages) with a
// free place for it, `gap` clear of every entity of `drawn` not in the
// block, places tried `step` apart; false, nothing moved, where none has.
bool KxMoveToFreePlace(const CKdDraw& draw, const CKdObjectIdArray& block, const CKdObjectIdArray& drawn,
                       const std::vector<CKmExtents3d>& areas, double gap, double step);

GIRDERPLOT_END_NAMESPACE
