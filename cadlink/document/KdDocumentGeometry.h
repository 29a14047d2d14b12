#pragma once
// Small plane-geometry and measuring helpers shared by the drawing document's
// annotation sources (drawing units, angles in radians counter-clockwise).
#include "KdDocumentBuild.h"

#include "KdDrawBackEnd.h"

#include "CKmExtents3d.h"
#include "CKmPoint3d.h"
#include "CKmVector3d.h"

#include <cmath>
#include <initializer_list>

KDDOCUMENT_BEGIN_NAMESPACE

namespace KdDocumentGeometry
{
// Two points closer than this are one point for the symbols' directions.
inline constexpr double kPointTolerance = 5e-9;

// Extra gap between the transverse slope line and its text.
inline constexpr double kTransSlopeTextGap = 0.3;

// The vector turned about Z.
inline CKmVector3d Turn(const CKmVector3d& v, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return CKmVector3d(v.x * c - v.y * s, v.x * s + v.y * c, v.z);
}

// Unit vector from a to b in XY; the zero vector for coincident points.
inline CKmVector3d Direction(const CKmPoint3d& a, const CKmPoint3d& b)
{
    const CKmVector3d v(b.x - a.x, b.y - a.y, 0.0);
    const double length = std::hypot(v.x, v.y);
    return length < kPointTolerance ? CKmVector3d() : v / length;
}

inline bool Coincident(const CKmPoint3d& a, const CKmPoint3d& b)
{
    return std::hypot(b.x - a.x, b.y - a.y) < kPointTolerance;
}

// Angle of the line a->b in (-pi, pi].
inline double LineAngle(const CKmPoint3d& a, const CKmPoint3d& b)
{
    return std::atan2(b.y - a.y, b.x - a.x);
}

// A point list for the polyline operations.
inline CKmPointArray PointList(std::initializer_list<CKmPoint3d> points)
{
    CKmPointArray list;
    for (CKmPoint3d p : points)
        list.Add(p);
    return list;
}

// Extents of one entity of the drawing; null when there is none.
inline CKmExtents3d ExtentsOf(const CKdDraw& draw, const CKdObjectId& id)
{
    CKmExtents3d box;
    if (id.IsExit())
        draw.GetEntityGeomExtents(id, box);
    return box;
}

// Width of a text as it would be drawn; 0 for an empty text.
inline double TextWidth(const CKdDraw& draw, const CString& text, const CKdObjectId& style, double height,
                        double widthFactor)
{
    return text.IsEmpty() ? 0.0 : draw.GetVirtualTextWidth(text, style, height, widthFactor);
}
}

KDDOCUMENT_END_NAMESPACE
