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

// Moves `block` to the first of `topLefts` (places of its top-left corner)
// where it lies inside `area`, `gap` clear of every entity of `drawn` not in
// the block; false, nothing moved, where it fits at none.
bool KxMoveToPlaces(const CKdDraw& draw, const CKdObjectIdArray& block, const CKdObjectIdArray& drawn,
                    const CKmExtents3d& area, const std::vector<CKmPoint3d>& topLefts, double gap);

// Keeps `block` from reaching below the foot of `area` (a page's drawing
// area, its foot raised by what the block's glyphs need): lifted to stand
// on the foot where that leaves it `gap` clear of every entity of `drawn`
// not in the block, else moved to the area's first free place; false,
// nothing moved, where neither holds. A block above the foot stays.
bool KxKeepAboveFoot(const CKdDraw& draw, const CKdObjectIdArray& block, const CKdObjectIdArray& drawn,
                     const CKmExtents3d& area, double gap);

GIRDERPLOT_END_NAMESPACE
