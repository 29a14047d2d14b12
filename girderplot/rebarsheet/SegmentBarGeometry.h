#pragma once
// Points of the rebar sheets' views, in drawing units of the view.
#include "KxDrawLines.h"
#include "KxPlotBuild.h"

#include "CKmPoint3d.h"

#include <optional>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

namespace segmentbar
{
using KxDrawLines::At;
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
// x of the transverse-bar stations of an elevation between x0 and x0 +
// length: one joint cover in, the adjusted end spaces at the near end, then
// whole spacings up to one joint cover from the far end. The spacing rule
// works in millimetres of the structure: lengths times the view's scale. A
// spacing or scale that is not positive leaves the first station only.
std::vector<double> Stations(double x0, double length, double cover, double space, double scale);
} // namespace segmentbar

GIRDERPLOT_END_NAMESPACE
