#include "CKmPolygon.h"

#include "CKmExtents3d.h"
#include "CKmMatrix3d.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kPi = 3.141592653589793;
} // namespace

CKmPolygon::CKmPolygon()
{
    SetCurveClass(ClassPolygon);
}

CKmPolygon::CKmPolygon(const CKmPoint3d& c, double r, int n, const CKmVector3d& v)
    : center(c), radius(r), sides(n), startVector(v)
{
    SetCurveClass(ClassPolygon);
}

CKmPolygon::CKmPolygon(const CKmPolygon& other)
    : CKmCurve(), center(other.center), radius(other.radius), sides(other.sides),
      startVector(other.startVector)
{
    SetCurveClass(ClassPolygon);
}

CKmPolygon& CKmPolygon::operator=(const CKmPolygon& other)
{
    center = other.center;
    radius = other.radius;
    sides = other.sides;
    startVector = other.startVector;
    return *this;
}

CKmPolygon::~CKmPolygon() = default;

std::vector<CKmPoint3d> CKmPolygon::Vertices(int max) const
{
    std::vector<CKmPoint3d> result;
    const int count = std::min(sides, max);
    if (count <= 0)
        return result;
    result.reserve(static_cast<size_t>(count));
    // Each radius vector is the previous one turned clockwise by 2pi / sides.
    const double a = 2.0 * kPi / sides;
    const double c = std::cos(a);
    const double s = std::sin(a);
    CKmVector3d v = startVector / startVector.GetLength() * radius;
    for (int i = 0; i < count; ++i)
    {
        result.push_back(center + v);
        v = CKmVector3d(v.x * c + v.y * s, -v.x * s + v.y * c, v.z);
    }
    return result;
}

int CKmPolygon::GetPolygonVertex(CArray<CKmPoint3d, CKmPoint3d&>& pts) const
{
    for (CKmPoint3d& p : Vertices(sides))
        pts.Add(p);
    return pts.GetSize();
}

int CKmPolygon::GetPolygonVertex(CKmPoint3d* pts, int max) const
{
    if (!pts)
        return 0;
    const std::vector<CKmPoint3d> v = Vertices(max);
    std::copy(v.begin(), v.end(), pts);
    return static_cast<int>(v.size());
}

CKmCurve::Class CKmPolygon::GetCurveClass() const
{
    return ClassPolygon;
}

void CKmPolygon::GetGeomExtents(CKmExtents3d& ext) const
{
    for (const CKmPoint3d& p : Vertices(sides))
        ext.AddPoint(p);
}

void CKmPolygon::TransformBy(const CKmMatrix3d& m)
{
    // The first vertex is carried by the point transform, so a rotation turns
    // the polygon with its centre. A mirror lists the same vertices in the
    // opposite order, which a regular polygon does not distinguish.
    if (!startVector.IsZeroLength())
    {
        const CKmPoint3d tip = center + startVector.GetNormal();
        const CKmVector3d turned = tip.GetTransform(m) - center.GetTransform(m);
        if (!turned.IsZeroLength())
            startVector = turned.GetNormal();
    }
    center.Transform(m);
    radius *= m.Scale();
}

double CKmPolygon::Length() const
{
    if (sides < 1)
        return 0.0;
    const double r2 = radius * radius;
    return sides * std::sqrt(2.0 * r2 - 2.0 * r2 * std::cos(2.0 * kPi / sides));
}

int CKmPolygon::GetPointByDistance(double, CKmPoint3d&) const
{
    return 1;
}

int CKmPolygon::GetDistanceByPoint(CKmPoint3d, double&) const
{
    return 0;
}

int CKmPolygon::GetIntersectPoint(const CKmCurve* const&, CArray<CKmPoint3d, CKmPoint3d&>&, int, int) const
{
    return 0;
}

int CKmPolygon::PointOnCurve(const CKmPoint3d&, int) const
{
    return 0;
}

int CKmPolygon::Extend(int, CKmCurve*, int)
{
    return 0;
}

int CKmPolygon::GetFactorByPoint(CKmPoint3d, double&) const
{
    return 0;
}

int CKmPolygon::GetPointByFactor(double, CKmPoint3d&) const
{
    return 0;
}

double CKmPolygon::GetArea() const
{
    if (sides < 1)
        return 0.0;
    return sides * (radius * radius / 2.0) * std::sin(2.0 * kPi / sides);
}

int CKmPolygon::GetOrthPt(CKmPoint3d&, const CKmPoint3d&, int) const
{
    return 0;
}
