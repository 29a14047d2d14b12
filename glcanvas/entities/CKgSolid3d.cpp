#include "CKgSolid3d.h"

#include <vector>

#include "CKgGl.h"
#include "CKgPlane3d.h"
#include "CKmExtents3d.h"
#include "CKmMatrix3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
void Cap(double r, int n)
{
    CKgGlBackend& gl = KgGlCurrent();
    gl.Begin(KgGl::Polygon);
    for (int i = 0; i <= n; ++i)
    {
        const double a = 2.0 * std::numbers::pi * i / n;
        gl.Vertex3d(-r * std::sin(a), r * std::cos(a), 0.0);
    }
    gl.End();
}

CKmPoint3d FarCentre(const CKmPoint3d& c, const CKmVector3d& axis, double h)
{
    const double len = axis.GetLength();
    return len > 0.0 ? c + axis * (h / len) : c;
}
}  // namespace

CKgCylinder3d::CKgCylinder3d(const CKmPoint3d& center, double radius, double height, const CKmVector3d& axis)
    : CKgCylinder3d(center, radius, radius, height, axis)
{
}

CKgCylinder3d::CKgCylinder3d(const CKmPoint3d& center, double radius, double farRadius, double height,
                             const CKmVector3d& axis)
    : m_center(center), m_radius(radius), m_farRadius(farRadius), m_height(height), m_axis(axis)
{
    SetEntityClass(CKgEnum::kCylinder3d);
}

void CKgCylinder3d::GetCircleExtents(CKmExtents3d& extents, const CKmPoint3d& center, double radius) const
{
    CKgPlane3d::AddCircleExtents(extents, center, radius, m_axis);
}

CKgEnum::ErrorStatus CKgCylinder3d::GetGeomExtents(CKmExtents3d& extents) const
{
    GetCircleExtents(extents, m_center, m_radius);
    GetCircleExtents(extents, FarCentre(m_center, m_axis, m_height), m_farRadius);
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgCylinder3d::TransformBy(const CKmMatrix3d& matrix)
{
    m_center.Transform(matrix);
    m_axis.Transform(matrix);
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgCylinder3d::DrawGeometry()
{
    CKgGlBackend& gl = KgGlCurrent();
    gl.PushMatrix();
    gl.Translated(m_center.x, m_center.y, m_center.z);
    CKgPlane3d::RotateOnto(m_axis);
    gl.Cylinder(m_radius, m_farRadius, m_height, 30, 30);
    Cap(m_radius, 30);
    gl.Translated(0.0, 0.0, m_height);
    Cap(m_farRadius, 30);
    gl.PopMatrix();
    return CKgEnum::eOk;
}

CKgSphere3d::CKgSphere3d(const CKmPoint3d& center, double radius) : m_center(center), m_radius(radius)
{
    SetEntityClass(CKgEnum::kSphere3d);
}

CKgEnum::ErrorStatus CKgSphere3d::GetGeomExtents(CKmExtents3d& extents) const
{
    const CKmVector3d r(m_radius, m_radius, m_radius);
    extents.AddPoint(m_center - r);
    extents.AddPoint(m_center + r);
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgSphere3d::TransformBy(const CKmMatrix3d& matrix)
{
    m_center.Transform(matrix);
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgSphere3d::DrawGeometry()
{
    CKgGlBackend& gl = KgGlCurrent();
    gl.PushMatrix();
    gl.Translated(m_center.x, m_center.y, m_center.z);
    gl.Sphere(m_radius, 30, 30);
    gl.PopMatrix();
    return CKgEnum::eOk;
}

CKgPrism3d::CKgPrism3d(int count, const CKmPoint3d& center, double radius, double height,
                       const CKmVector3d& normal, const CKmVector3d& start)
    : m_count(count), m_center(center), m_radius(radius), m_height(height), m_normal(normal), m_start(start)
{
    SetEntityClass(CKgEnum::kPrism3d);
}

void CKgPrism3d::GetCircleExtents(CKmExtents3d& extents, const CKmPoint3d& center) const
{
    CKgPlane3d::AddCircleExtents(extents, center, m_radius, m_normal);
}

CKgEnum::ErrorStatus CKgPrism3d::GetGeomExtents(CKmExtents3d& extents) const
{
    GetCircleExtents(extents, m_center);
    GetCircleExtents(extents, FarCentre(m_center, m_normal, m_height));
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgPrism3d::TransformBy(const CKmMatrix3d& matrix)
{
    m_center.Transform(matrix);
    m_normal.Transform(matrix);
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgPrism3d::DrawGeometry()
{
    if (m_count < 1)
        return CKgEnum::eOk;
    CKgGlBackend& gl = KgGlCurrent();
    gl.PushMatrix();
    gl.Translated(m_center.x, m_center.y, m_center.z);
    CKgPlane3d::RotateOnto(m_normal);
    const CKmVector3d down(0.0, -1.0, 0.0);
    if (!(m_start.x == 0.0 && m_start.y == -1.0 && m_start.z == 0.0))
    {
        const double len = m_start.GetLength();
        if (m_start == CKmVector3d(0.0, 1.0, 0.0))
            gl.Rotated(180.0, 0.0, 0.0, -1.0);
        else if (len > 0.0)
        {
            const CKmVector3d axis = m_start * down;
            const double angle = std::acos(std::clamp((down | m_start) / len, -1.0, 1.0)) * 180.0 / std::numbers::pi;
            if (axis.GetLength() > 0.0)
                gl.Rotated(angle, axis.x, axis.y, axis.z);
        }
    }
    gl.Cylinder(m_radius, m_radius, m_height, m_count, m_count);
    Cap(m_radius, m_count);
    gl.Translated(0.0, 0.0, m_height);
    Cap(m_radius, m_count);
    gl.PopMatrix();
    return CKgEnum::eOk;
}

CKgPolySolid3d::CKgPolySolid3d(const CKmPoint3d* points, int count)
{
    SetEntityClass(CKgEnum::kPolySolid3d);
    SetPoints(points, count);
}

int CKgPolySolid3d::SetPoints(const CKmPoint3d* points, int count)
{
    m_vertices.RemoveAll();
    for (int i = 0; points && i < count; ++i) {
        CKmPoint3d p = points[i];
        m_vertices.Add(p);
    }
    return CKgEnum::eOk;
}

int CKgPolySolid3d::SetPoints(const CArray<CKmPoint3d, CKmPoint3d&>& points)
{
    m_vertices.Copy(points);
    return CKgEnum::eOk;
}

int CKgPolySolid3d::SetPoint(const CKmPoint3d& point, int index)
{
    if (index < 0 || index >= m_vertices.GetSize())
        return CKgEnum::eInvalid;
    m_vertices[index] = point;
    return CKgEnum::eOk;
}

int CKgPolySolid3d::GetPoint(CKmPoint3d& point, int index) const
{
    if (index < 0 || index >= m_vertices.GetSize())
        return CKgEnum::eInvalid;
    point = m_vertices[index];
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgPolySolid3d::GetGeomExtents(CKmExtents3d& extents) const
{
    extents.AddPoint(m_vertices);
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgPolySolid3d::TransformBy(const CKmMatrix3d& matrix)
{
    for (int i = 0; i < m_vertices.GetSize(); ++i)
        m_vertices[i].Transform(matrix);
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgPolySolid3d::DrawGeometry()
{
    const int most = GetSideMaxPointCount();
    if (most < 1)
        return CKgEnum::eOk;
    // Zeroed, so a face query that leaves the buffer names vertex 0.
    std::vector<int> indices(static_cast<size_t>(most), 0);
    for (int side = 0; side < GetSideSize(); ++side) {
        int count = most;
        if (GetSidePointVertexIndexs(side, indices.data(), count) == CKgEnum::eOk)
            DrawSide(indices.data(), std::min(count, most));
    }
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgPolySolid3d::DrawSide(const int* indices, int count)
{
    for (int i = 0; i < count; ++i)
        if (indices[i] < 0 || indices[i] >= m_vertices.GetSize())
            return CKgEnum::eInvalid;
    CKgGlBackend& gl = KgGlCurrent();
    gl.Begin(KgGl::Polygon);
    for (int i = 0; i < count; ++i) {
        const CKmPoint3d& p = m_vertices[indices[i]];
        gl.Vertex3d(p.x, p.y, p.z);
    }
    gl.End();
    return CKgEnum::eOk;
}
