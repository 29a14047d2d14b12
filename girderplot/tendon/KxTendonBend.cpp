#include "KxTendonBend.h"

#include "CKmCurrency.h"

#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
// Length of the construction legs: only their direction matters.
constexpr double kLegLength = 100.0;
} // namespace

KxFillet MakeCorner(const CKmPoint3d& v)
{
    KxFillet corner;
    corner.vertex = v;
    corner.first = v;
    corner.second = v;
    corner.centre = v;
    return corner;
}

KxFillet MakeFillet(const CKmPoint3d& v, const CKmPoint3d& a, const CKmPoint3d& b, double r)
{
    KxFillet fillet = MakeCorner(v);
    if (!(r > 0.0))
        return fillet;
    CKmPoint3d centre, first, second;
    if (CKmCurrency::GetAngleArcPoint(v, a, b, r, &centre, &first, &second) == 0)
        return fillet;
    fillet.centre = centre;
    fillet.first = first;
    fillet.second = second;
    fillet.formed = true;
    return fillet;
}

std::vector<CKmPoint3d> PathPoints(const CKmPoint3d& start, std::span<const KxFillet> bends, const CKmPoint3d& end)
{
    std::vector<CKmPoint3d> points{start};
    for (const KxFillet& bend : bends)
    {
        points.push_back(bend.first);
        points.push_back(bend.vertex);
        points.push_back(bend.second);
    }
    points.push_back(end);
    return points;
}

CKmPoint3d LinePointAtX(const CKmPoint3d& p1, const CKmPoint3d& p2, double x)
{
    int ok = 0;
    const CKmPoint3d p = CKmCurrency::GetLinePointByCoordinate(p1, p2, x, 1, &ok);
    return ok ? p : p1;
}

KxOneBend MakeOneBend(const CKmPoint3d& anchor, double angle, double rise, double r, double endX)
{
    KxOneBend shape;
    shape.anchor = anchor;
    const CKmPoint3d vertex = anchor + CKmVector3d(rise / std::tan(angle), rise, 0.0);
    shape.bend = MakeFillet(vertex, anchor, vertex + CKmVector3d(kLegLength, 0.0, 0.0), r);
    shape.end = CKmPoint3d(endX, shape.bend.second.y, 0.0);
    return shape;
}

KxAntiZ MakeAntiZ(const CKmPoint3d& start, double lead, double angle, double r, const CKmPoint3d& end)
{
    KxAntiZ shape;
    shape.start = start;
    shape.end = end;
    const CKmPoint3d v1 = start + CKmVector3d(lead, 0.0, 0.0);
    const CKmPoint3d rising = v1 + CKmVector3d(kLegLength, kLegLength * std::tan(angle), 0.0);
    shape.bend[0] = MakeFillet(v1, start, rising, r);
    CKmPoint3d v2 = v1;
    const CKmPoint3d level(start.x, end.y, 0.0);
    if (CKmCurrency::GetLineIntersectLine(v1, rising, level, end, v2, 1, 1) == 0) {
        shape.bend[0] = MakeCorner(v1);
        shape.bend[1] = MakeCorner(v1);
        return shape;
    }
    v2.z = 0.0;
    shape.bend[1] = MakeFillet(v2, v1, end, r);
    return shape;
}

GIRDERPLOT_END_NAMESPACE
