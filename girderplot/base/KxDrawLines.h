#pragma once
// Shorthands of the general-construction generators: a plane point and an
// id-less line or open polyline on the current layer of the drawing given.
#include "KxPlotBuild.h"

#include "KdDrawBackEnd.h"

#include "CKmPoint3d.h"

GIRDERPLOT_BEGIN_NAMESPACE

namespace KxDrawLines
{
inline CKmPoint3d At(double x, double y)
{
    return CKmPoint3d(x, y, 0.0);
}

inline void Line(const CKdDraw& draw, const CKmPoint3d& a, const CKmPoint3d& b)
{
    draw.CreateEntLine(a, b, static_cast<CKdObjectId*>(nullptr));
}

inline void Polyline(const CKdDraw& draw, const CKmPointArray& points)
{
    draw.CreateEntPolyline(points, nullptr, false, static_cast<CKdObjectId*>(nullptr));
}
} // namespace KxDrawLines

GIRDERPLOT_END_NAMESPACE
