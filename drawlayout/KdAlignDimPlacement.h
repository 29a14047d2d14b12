#pragma once
// Placement of an aligned-dimension request, shared by both drawing back-ends.
#include "CKmPoint3d.h"

namespace drawlayout
{
// From the measured points p1, p2, the mode (1 horizontal, 2 vertical, 3
// aligned), the offset of the extension-line starts and the signed distance to
// the dimension line: a and b, where the extension lines start, and d, a point
// of the dimension line. Modes 1 and 2 start both extension lines level with
// the outer point on the side the distance's sign picks; mode 3 offsets to the
// right of p1->p2. Other modes (and mode 3 on equal points) keep p1, p2 and
// give the origin for d.
void KdAlignDimPlacement(const CKmPoint3d& p1, const CKmPoint3d& p2, int mode, double offset, double distance,
                         CKmPoint3d& a, CKmPoint3d& b, CKmPoint3d& d);
} // namespace drawlayout
