#pragma once
// The box girder's cross-sections along a cantilever arm, read from the
// contour: at the pier (section 0: the pier depth and bottom slab) and at the
// end of each cantilever segment towards mid-span (section k ends segment k),
// each with its depth, bottom slab and webs. The one place the generators
// sample the arm's sections.
#include "KxPlotBuild.h"

#include <vector>

class CKxTrigidContour;

GIRDERPLOT_BEGIN_NAMESPACE

namespace KxCantileverSections
{
struct Section
{
    double station = 0.0;     // from the mid-span end of the arm, as CKxTrigidContour::GetBeamDepth takes it
    double depth = 0.0;       // girder depth
    double bottomThick = 0.0; // bottom slab
    double sideWeb = 0.0;     // side web, horizontal width (CKxWebWidth::SideThick form 1)
    double midWeb = 0.0;      // middle web
};

// Sections 0 .. count (count + 1 of them, none for a negative count), count
// at most the frame's segment table; the frame's laws must be prepared
// (InitModulus). The web table gives the webs of section k; a section past
// its end takes its last entry.
std::vector<Section> AtJoints(const CKxTrigidContour& frame, int count);
} // namespace KxCantileverSections

GIRDERPLOT_END_NAMESPACE
