#pragma once
// Concrete volumes of the zero block (the pier-top segment) and of the
// segments 1 beside it, computed from a contour without drawing anything.
// Volumes are in the cube of the contour's length unit.
//
// Zero-block types: 0 hollow, 1 solid, 2 double chamber, 3 reinforced; any
// other type gives 0.
#include "KxPlotBuild.h"

class CKxProjectContour;
class CKxTrigidContour;

GIRDERPLOT_BEGIN_NAMESPACE

class CKxZeroBlockVolume
{
public:
    // The contour is read, never changed, and must outlive this object.
    explicit CKxZeroBlockVolume(const CKxProjectContour& contour, int frame = 0);

    // Volume of the zero block of the frame. Type 3 is the hollow block
    // plus its middle block (2w along the girder, hm high, the middle
    // diaphragm's width across, at most the clear width of the cells).
    double GetCubage() const;
    // Volume of both segments 1 with the share of the segment-1-side
    // haunches.
    double GetOneCubage() const;
    // One segment 1's share of the segment-1-side haunches: half of them,
    // where the top one reaches past the zero block, else 0.
    double GetOneHaunchShare() const;

    // The factor (KxHaunchFit::Shrink) of the segment-1-side haunches, as
    // the elevations draw them: the cell's height is taken at the bottom
    // haunch's foot, on segment 1's soffit (straight from the zero block's
    // face to the segment's end) and slab, under a top slab `topThick`
    // thick. The frame's laws must be prepared (InitModulus).
    static double OneHaunchFit(const CKxTrigidContour& frame, double topThick);

private:
    const CKxProjectContour* m_pContour;
    int m_iFrame;
};

GIRDERPLOT_END_NAMESPACE
