#include "KdAlignDimPlacement.h"

#include <algorithm>
#include <cmath>

namespace drawlayout
{
void KdAlignDimPlacement(const CKmPoint3d& p1, const CKmPoint3d& p2, int mode, double offset, double distance,
                         CKmPoint3d& a, CKmPoint3d& b, CKmPoint3d& d)
{
    a = p1;
    b = p2;
    d = CKmPoint3d();
    switch (mode) {
    case 1: {
        const double y0 = distance > 0 ? std::max(p1.y, p2.y) : std::min(p1.y, p2.y);
        a.y = b.y = y0 + offset;
        d = CKmPoint3d((a.x + b.x) / 2.0, a.y + distance, 0.0);
        break;
    }
    case 2: {
        const double x0 = distance > 0 ? std::max(p1.x, p2.x) : std::min(p1.x, p2.x);
        a.x = b.x = x0 + offset;
        d = CKmPoint3d(a.x + distance, (a.y + b.y) / 2.0, 0.0);
        break;
    }
    case 3: {
        const double length = std::hypot(p2.x - p1.x, p2.y - p1.y);
        if (length == 0.0)
            break;
        // The direction p1->p2 turned clockwise by a right angle.
        const double nx = (p2.y - p1.y) / length;
        const double ny = -(p2.x - p1.x) / length;
        a.x = p1.x + offset * nx;
        a.y = p1.y + offset * ny;
        b.x = p2.x + offset * nx;
        b.y = p2.y + offset * ny;
        d = CKmPoint3d(a.x + distance * nx, a.y + distance * ny, 0.0);
        break;
    }
    default:
        break;
    }
}
} // namespace drawlayout
