#include "CKmSegmentBox.h"

#include <algorithm>

bool CKmSegmentBox::Crosses(const CKmPoint3d& a, const CKmPoint3d& b, const CKmExtents3d& box)
{
    const CKmPoint3d lo = box.MinPoint(), hi = box.MaxPoint();
    return Crosses(a, b, lo.x, lo.y, hi.x, hi.y);
}

bool CKmSegmentBox::Crosses(const CKmPoint3d& a, const CKmPoint3d& b, double lowX, double lowY, double highX,
                            double highY)
{
    // Liang-Barsky clipping.
    constexpr double touch = 1e-6;
    const double x0 = lowX + touch, x1 = highX - touch, y0 = lowY + touch, y1 = highY - touch;
    // Wholly to one side of the shrunk box: clipping would find nothing.
    if (std::max(a.x, b.x) < x0 || std::min(a.x, b.x) > x1 || std::max(a.y, b.y) < y0 || std::min(a.y, b.y) > y1)
        return false;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - x0, x1 - a.x, a.y - y0, y1 - a.y};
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
