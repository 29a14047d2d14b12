#include "CKgPolygon.h"

#include "CKgGl.h"
#include "CKmExtents3d.h"
#include "CKmMatrix3d.h"
#include "CKmPolygon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

CKgPolygon::CKgPolygon(const CKmPolygon& polygon, bool filled)
    : CKgPolygon(polygon.center, polygon.radius, polygon.sides, polygon.startVector, filled)
{
}

CKgPolygon::CKgPolygon(const CKmPoint3d& center, double radius, int count, const CKmVector3d& direction,
                       bool filled)
    : m_center(center), m_radius(radius), m_count(count), m_direction(direction), m_filled(filled)
{
    SetEntityClass(CKgEnum::kPolygon);
}

int CKgPolygon::SetParam(const CKmPolygon& polygon, bool filled)
{
    m_center = polygon.center;
    m_radius = polygon.radius;
    m_count = polygon.sides;
    m_direction = polygon.startVector;
    m_filled = filled;
    return 0;
}

int CKgPolygon::GetParam(CKmPolygon& polygon, bool* filled) const
{
    polygon = CKmPolygon(m_center, m_radius, m_count, m_direction);
    if (filled)
        *filled = m_filled;
    return 0;
}

std::vector<CKmPoint3d> CKgPolygon::Vertices() const
{
    if (m_count < 1)
        return {};
    std::vector<CKmPoint3d> pts;
    const double len = m_direction.GetLength();
    const CKmVector3d first = len > 0.0 ? m_direction * (m_radius / len) : CKmVector3d(0.0, m_radius, 0.0);
    // Counter-clockwise about z from the first vertex.
    const double step = 2.0 * std::numbers::pi / m_count;
    for (int i = 0; i < m_count; ++i)
    {
        const double c = std::cos(i * step);
        const double s = std::sin(i * step);
        pts.push_back(m_center + CKmVector3d(first.x * c - first.y * s, first.x * s + first.y * c, first.z));
    }
    return pts;
}

int CKgPolygon::GetPoints(CKmPoint3d* out, int max) const
{
    if (!out || max <= 0)
        return 0;
    const std::vector<CKmPoint3d> pts = Vertices();
    const int n = std::min(max, static_cast<int>(pts.size()));
    std::copy_n(pts.begin(), n, out);
    return n;
}

CKgEnum::ErrorStatus CKgPolygon::GetGeomExtents(CKmExtents3d& extents) const
{
    for (const CKmPoint3d& p : Vertices())
        extents.AddPoint(p);
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgPolygon::TransformBy(const CKmMatrix3d& matrix)
{
    m_center.Transform(matrix);
    return CKgEnum::eOk;
}

bool CKgPolygon::IsSelect(const CKmExtents3d& box, bool crossing) const
{
    const std::vector<CKmPoint3d> v = Vertices();
    if (std::all_of(v.begin(), v.end(), [&](const CKmPoint3d& p) { return box.PointInExtents(p, true); }))
        return true;
    if (!crossing)
        return false;
    const size_t n = v.size();
    for (size_t i = 0; i < n; ++i)
    {
        const CKmPoint3d& a = v[(i + n - 1) % n];
        if (box.LineCrossExtents(a, v[i], false))
            return true;
    }
    return false;
}

CKgEnum::ErrorStatus CKgPolygon::GetOsnapPoints(CKgEnum::OsnapMode mode,
                                                CArray<CKmPoint3d, CKmPoint3d&>& points) const
{
    const std::vector<CKmPoint3d> v = Vertices();
    if (mode == CKgEnum::OsnapEnd)
    {
        for (const CKmPoint3d& p : v)
            points.Add(p);
    }
    else if (mode == CKgEnum::OsnapMid && !v.empty())
    {
        for (size_t i = 0; i + 1 < v.size(); ++i)
            points.Add(v[i].MiddleTo(v[i + 1]));
        points.Add(v.front().MiddleTo(v.back()));
    }
    else if (mode == CKgEnum::OsnapCenter)
    {
        points.Add(m_center);
    }
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgPolygon::DrawGeometry()
{
    CKgGlBackend& gl = KgGlCurrent();
    gl.PolygonMode(m_filled ? KgGl::PolygonFill : KgGl::PolygonLine);
    gl.Begin(KgGl::Polygon);
    for (const CKmPoint3d& p : Vertices())
        gl.Vertex2d(p.x, p.y);
    gl.End();
    return CKgEnum::eOk;
}
