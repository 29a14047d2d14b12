#pragma once
// Cross-section steps that the segment rebar sheets share (cantilever,
// closure, cast-in-place): the segment's box-section data, the run of the
// section engine and the cell centre lines for the cut symbol B.
#include "KxPlotBuild.h"

#include "CArray.h"
#include "CKmPoint3d.h"

class CKrBoxSection;
class CKrBoxSectionData;
class CKxProjectContour;
class CKxProjectSteel;

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDocument;
class CKxDrawSteelSection;
class CKxSteelMarkTable;

namespace segmentbar
{
// The standard cross section with the crown and slopes of the deck, the
// mid-span depth and bottom-slab thickness and the last web thicknesses of
// rigid-frame contour `rigid` (metres).
void FillSegmentSection(const CKxProjectContour& contour, int rigid, CKrBoxSectionData& data);
// Hands the owner's marks (slots 0 to 30), views (metres), section data and
// scales to the engine and draws the section at q. depthSection: the
// cantilever section whose end depth the engine takes. The engine's result.
int RunSectionEngine(CKxDrawSteelSection& engine, const CKxDocument& owner, const CKxSteelMarkTable& marks,
                     const CKxProjectContour& contour, const CKxProjectSteel& steel, const CKrBoxSectionData& data,
                     int rigid, int cantiSectNum, int segmentKind, const CKmPoint3d& q);
// One point per cell (at most `cells`) whose x lies halfway between the
// cell's inner faces at the bottom-slab chamfer ends; empty without section.
CArray<CKmPoint3d, CKmPoint3d&> BoxCenterLine(const CKrBoxSection* section, int cells);
} // namespace segmentbar

GIRDERPLOT_END_NAMESPACE
