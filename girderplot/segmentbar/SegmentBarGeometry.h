#pragma once
// Points of the rebar sheets' views, in drawing units of the view.
#include "KxPlotBuild.h"

#include "CKmPoint3d.h"

#include <optional>

GIRDERPLOT_BEGIN_NAMESPACE

namespace segmentbar
{
inline CKmPoint3d At(double x, double y)
{
    return CKmPoint3d(x, y, 0.0);
}
inline CKmPoint3d Up(const CKmPoint3d& p, double dy)
{
    return CKmPoint3d(p.x, p.y + dy, 0.0);
}
// The point of the line a-b (extended) at x; (x, a.y) when a and b share
// their x, so that a vertical or degenerate line reads as a level one.
CKmPoint3d PointAtX(const CKmPoint3d& a, const CKmPoint3d& b, double x);
// The point of the line a-b (extended) at x (byX) or at y; none when the
// line has no such point (it runs along that coordinate, or a equals b).
std::optional<CKmPoint3d> LinePointAt(const CKmPoint3d& a, const CKmPoint3d& b, double v, bool byX);
} // namespace segmentbar

GIRDERPLOT_END_NAMESPACE
