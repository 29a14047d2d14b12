#pragma once
// Geometry between entities: intersection points of curves (with the host's
// extension modes) and the area of the regions that curves enclose.
#include "Geometry.h"

#include <vector>

namespace cadhost {

class Entity;

// Which curves count as extended: a line without its ends, an arc as its circle.
enum class ExtendMode
{
    None = 0,
    ExtendThis = 1,
    ExtendArgument = 2,
    ExtendBoth = 3,
};

// Intersections of two curves (line, arc, circle, light-weight polyline,
// ellipse) in the XY plane, appended to `points` without duplicates. False,
// with `points` untouched, when either entity is not such a curve.
bool intersectWith(const Entity& first, const Entity& second, ExtendMode mode, std::vector<Point3>& points);

// The closed loops that the curves form end to end (each curve used once, in
// either direction; a closed polyline or a circle is a loop by itself), as
// their enclosed areas, in the order the loops were found. Curves that close
// no loop are left out.
std::vector<double> regionAreas(const std::vector<const Entity*>& curves);

} // namespace cadhost
