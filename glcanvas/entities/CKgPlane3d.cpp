#include "CKgPlane3d.h"

#include "CKgGl.h"
#include "CKmExtents3d.h"
#include "CKmMatrix3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
void DrawPolygon3d(const CKmPoint3d* v, size_t n)
{
    CKgGlBackend& gl = KgGlCurrent();
    gl.Begin(KgGl::Polygon);
    for (size_t i = 0; i < n; ++i)
        gl.Vertex3d(v[i].x, v[i].y, v[i].z);
    gl.End();
}
}  // namespace

void CKgPlane3d::AddCircleExtents(CKmExtents3d& extents, const CKmPoint3d& c, double r, const CKmVector3d& n)
{
    const CKmVector3d X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
    const CKmVector3d w[3] = {n.IsParallelTo(Y) ? n * Z : n * Y, n.IsParallelTo(X) ? n * Z : n * X,
                              n.IsParallelTo(X) ? n * Y : n * X};
    CKmPoint3d lo, hi;
    for (int i = 0; i < 3; ++i)
    {
        const double len = w[i].GetLength();
        const CKmVector3d u = len > 0.0 ? w[i] / len : CKmVector3d();
        const CKmPoint3d a = c + u * r;
        const CKmPoint3d b = c - u * r;
        const double lowV = std::min(a[i], b[i]);
        const double highV = std::max(a[i], b[i]);
        (i == 0 ? lo.x : i == 1 ? lo.y : lo.z) = lowV;
        (i == 0 ? hi.x : i == 1 ? hi.y : hi.z) = highV;
    }
    extents.AddPoint(lo);
    extents.AddPoint(hi);
}

void CKgPlane3d::RotateOnto(const CKmVector3d& direction)
{
    const double len = direction.GetLength();
    if (len == 0.0)
        return;
    const CKmVector3d z(0, 0, 1);
    const CKmVector3d axis = z * direction;
    const double angle = std::acos(std::clamp((z | direction) / len, -1.0, 1.0)) * 180.0 / std::numbers::pi;
    if (axis.GetLength() > 1e-12 * len)
        KgGlCurrent().Rotated(angle, axis.x, axis.y, axis.z);
    else if (direction.z < 0.0)
        // Along -z the cross product vanishes: any axis in the plane turns z over.
        KgGlCurrent().Rotated(180.0, 1.0, 0.0, 0.0);
}

CKgTriangle3d::CKgTriangle3d(const CKmPoint3d& p1, const CKmPoint3d& p2, const CKmPoint3d& p3) : m_v{p1, p2, p3}
{
    SetEntityClass(CKgEnum::kTriangle3d);
}

CKgEnum::ErrorStatus CKgTriangle3d::GetGeomExtents(CKmExtents3d& extents) const
{
    for (const CKmPoint3d& p : m_v)
        extents.AddPoint(p);
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgTriangle3d::TransformBy(const CKmMatrix3d& matrix)
{
    for (CKmPoint3d& p : m_v)
        p.Transform(matrix);
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgTriangle3d::DrawGeometry()
{
    DrawPolygon3d(m_v, 3);
    return CKgEnum::eOk;
}

CKgCircle3d::CKgCircle3d(const CKmPoint3d& center, double radius, const CKmVector3d& normal)
    : m_center(center), m_radius(radius), m_normal(normal)
{
    SetEntityClass(CKgEnum::kCircle3d);
}

CKgEnum::ErrorStatus CKgCircle3d::GetGeomExtents(CKmExtents3d& extents) const
{
    AddCircleExtents(extents, m_center, m_radius, m_normal);
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgCircle3d::TransformBy(const CKmMatrix3d& matrix)
{
    m_center.Transform(matrix);
    m_normal.Transform(matrix);
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgCircle3d::DrawGeometry()
{
    CKgGlBackend& gl = KgGlCurrent();
    gl.PushMatrix();
    gl.Translated(m_center.x, m_center.y, m_center.z);
    RotateOnto(m_normal);
    gl.Begin(KgGl::Polygon);
    for (int i = 0; i <= 180; ++i)
    {
        const double a = 2.0 * i * std::numbers::pi / 180.0;
        gl.Vertex3d(-m_radius * std::sin(a), m_radius * std::cos(a), 0.0);
    }
    gl.End();
    gl.PopMatrix();
    return CKgEnum::eOk;
}

CKgQuadrangle3d::CKgQuadrangle3d(const CKmPoint3d& p1, const CKmPoint3d& p2, const CKmPoint3d& p3)
    : m_v{p1, p2, p3, p3}
{
    SetEntityClass(CKgEnum::kQuadrangle3d);
    m_v[3] = CalculateVertex4();
}

CKgQuadrangle3d::CKgQuadrangle3d(const CKmPoint3d& p1, const CKmPoint3d& p2, const CKmPoint3d& p3,
                                 const CKmPoint3d& p4)
    : m_v{p1, p2, p3, p4}
{
    SetEntityClass(CKgEnum::kQuadrangle3d);
}

CKmPoint3d CKgQuadrangle3d::CalculateVertex4() const
{
    const CKmPoint3d m = m_v[0].MiddleTo(m_v[2]);
    return m + (m - m_v[1]);
}

CKgEnum::ErrorStatus CKgQuadrangle3d::GetGeomExtents(CKmExtents3d& extents) const
{
    for (const CKmPoint3d& p : m_v)
        extents.AddPoint(p);
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgQuadrangle3d::TransformBy(const CKmMatrix3d& matrix)
{
    for (CKmPoint3d& p : m_v)
        p.Transform(matrix);
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgQuadrangle3d::DrawGeometry()
{
    DrawPolygon3d(m_v, 4);
    return CKgEnum::eOk;
}

CKgPolyPlane3d::CKgPolyPlane3d(const CKmPoint3d* points, int count)
{
    SetEntityClass(CKgEnum::kPolyPlane3d);
    SetPoints(points, count);
}

int CKgPolyPlane3d::SetPoints(const CKmPoint3d* points, int count)
{
    m_points.clear();
    if (points && count > 0)
        m_points.assign(points, points + count);
    return 0;
}

int CKgPolyPlane3d::SetPoints(const CArray<CKmPoint3d>& points)
{
    return SetPoints(points.GetData(), points.GetSize());
}

int CKgPolyPlane3d::SetPoint(const CKmPoint3d& point, int index)
{
    if (index < 0 || index >= VertexSize())
        return CKgEnum::eInvalid;
    m_points[static_cast<size_t>(index)] = point;
    return 0;
}

int CKgPolyPlane3d::GetPoint(CKmPoint3d& point, int index) const
{
    if (index < 0 || index >= VertexSize())
        return CKgEnum::eInvalid;
    point = m_points[static_cast<size_t>(index)];
    return 0;
}

CKgEnum::ErrorStatus CKgPolyPlane3d::GetGeomExtents(CKmExtents3d& extents) const
{
    for (const CKmPoint3d& p : m_points)
        extents.AddPoint(p);
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgPolyPlane3d::TransformBy(const CKmMatrix3d& matrix)
{
    for (CKmPoint3d& p : m_points)
        p.Transform(matrix);
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgPolyPlane3d::DrawGeometry()
{
    DrawPolygon3d(m_points.data(), m_points.size());
    return CKgEnum::eOk;
}
