#include "CKmSegmentBox.h"

#include <algorithm>

bool CKmSegmentBox::Crosses(const CKmPoint3d& a, const CKmPoint3d& b, const CKmExtents3d& box)
{
    // Liang-Barsky clipping.
    constexpr double touch = 1e-6;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - (box.MinPoint().x + touch), (box.MaxPoint().x - touch) - a.x,
                         a.y - (box.MinPoint().y + touch), (box.MaxPoint().y - touch) - a.y};
    double t0 = 0.0, t1 = 1.0;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1)
            return false;
    }
    return true;
}
