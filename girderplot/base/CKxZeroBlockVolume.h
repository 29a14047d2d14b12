#pragma once
// Concrete volumes of the zero block (the pier-top segment) and of the
// segments 1 beside it, computed from a contour without drawing anything.
// Volumes are in the cube of the contour's length unit.
//
// Zero-block types: 0 hollow, 1 solid, 2 double chamber, 3 reinforced; any
// other type gives 0.
#include "KxPlotBuild.h"

class CKxProjectContour;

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

private:
    const CKxProjectContour* m_pContour;
    int m_iFrame;
};

GIRDERPLOT_END_NAMESPACE
