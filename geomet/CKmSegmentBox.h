#pragma once
// Whether a segment runs through a box: the test that keeps labels and texts
// off the strokes of a drawing.
#include "CKmExtents3d.h"
#include "CKmPoint3d.h"

namespace CKmSegmentBox
{
// True where the segment a-b runs through the box's inside, more than
// touching it (clipped against the box shrunk by 1e-6 in x and y).
bool Crosses(const CKmPoint3d& a, const CKmPoint3d& b, const CKmExtents3d& box);
// The same for the box from (lowX, lowY) to (highX, highY).
bool Crosses(const CKmPoint3d& a, const CKmPoint3d& b, double lowX, double lowY, double highX, double highY);
}
