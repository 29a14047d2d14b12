#include "KuTipRegion.h"

#include <algorithm>

namespace
{
// Pixel centres inside the triangle (either winding), edges included.
bool InTriangle(const CPoint (&t)[3], int x, int y)
{
    const double px = x + 0.5, py = y + 0.5;
    auto side = [&](const CPoint& a, const CPoint& b) { return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x); };
    const double d1 = side(t[0], t[1]), d2 = side(t[1], t[2]), d3 = side(t[2], t[0]);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

// A box of pixels left..right-1, top..bottom-1 whose corners are cut by
// quarter ellipses of size ellipse.
bool InRoundedBox(const CRect& r, CSize ellipse, double px, double py)
{
    if (px < r.left || px >= r.right || py < r.top || py >= r.bottom)
        return false;
    const double rx = std::min<double>(ellipse.cx, r.Width()) / 2.0;
    const double ry = std::min<double>(ellipse.cy, r.Height()) / 2.0;
    if (rx <= 0 || ry <= 0)
        return true;
    const double cx = px < r.left + rx ? r.left + rx : (px > r.right - rx ? r.right - rx : px);
    const double cy = py < r.top + ry ? r.top + ry : (py > r.bottom - ry ? r.bottom - ry : py);
    const double dx = (px - cx) / rx, dy = (py - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
}
} // namespace

bool KuTipRegion::Contains(int x, int y) const
{
    x -= offset.x;
    y -= offset.y;
    // The box covers its right and bottom edges (the region is built from
    // left, top to right + 1, bottom + 1).
    const CRect pixels(box.left, box.top, box.right + 1, box.bottom + 1);
    if (!box.IsRectEmpty() && InRoundedBox(pixels, ellipse, x + 0.5, y + 0.5))
        return true;
    return hasAnchor && InTriangle(anchor, x, y);
}

CRect KuTipRegion::Bounds() const
{
    CRect r(box.left, box.top, box.right + 1, box.bottom + 1);
    if (box.IsRectEmpty())
        r = CRect(anchor[0].x, anchor[0].y, anchor[0].x, anchor[0].y);
    if (hasAnchor)
        for (const CPoint& p : anchor)
            r = CRect(std::min<int>(r.left, p.x), std::min<int>(r.top, p.y), std::max<int>(r.right, p.x + 1),
                      std::max<int>(r.bottom, p.y + 1));
    r.OffsetRect(offset.x, offset.y);
    return r;
}
