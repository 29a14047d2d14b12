#include "CKgCircle.h"

#include "CKgGl.h"
#include "CKmExtents3d.h"
#include "CKmMatrix3d.h"

#include <cmath>
#include <numbers>

CKgCircle::CKgCircle(const CKmPoint3d& center, double radius) : m_center(center), m_radius(radius)
{
    SetEntityClass(CKgEnum::kCircle);
}

CKgEnum::ErrorStatus CKgCircle::GetGeomExtents(CKmExtents3d& extents) const
{
    extents.AddPoint(CKmPoint3d(m_center.x - m_radius, m_center.y - m_radius, m_center.z));
    extents.AddPoint(CKmPoint3d(m_center.x + m_radius, m_center.y + m_radius, m_center.z));
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgCircle::TransformBy(const CKmMatrix3d& matrix)
{
    m_center.Transform(matrix);
    m_radius *= matrix.Scale();
    return CKgEnum::eOk;
}

bool CKgCircle::IsSelect(const CKmExtents3d& box, bool crossing) const
{
    if (box.ExtentsNull())
        return false;
    // Shrunk in x and y only: the box of a 2-D selection is flat in z.
    const CKmPoint3d lo0 = box.MinPoint();
    const CKmPoint3d hi0 = box.MaxPoint();
    if (box.Width() > 2 * m_radius && box.Heigh() > 2 * m_radius && m_center.x >= lo0.x + m_radius &&
        m_center.x <= hi0.x - m_radius && m_center.y >= lo0.y + m_radius && m_center.y <= hi0.y - m_radius)
        return true;
    if (!crossing)
        return false;
    const CKmPoint3d lo = box.MinPoint();
    const CKmPoint3d hi = box.MaxPoint();
    const CKmPoint3d corners[4] = {lo, hi, CKmPoint3d(lo.x, hi.y, 0.0), CKmPoint3d(hi.x, lo.y, 0.0)};
    int nearer = 0;
    int farther = 0;
    for (const CKmPoint3d& c : corners)
    {
        const double d = c.DistanceTo(m_center);
        if (d < m_radius)
            ++nearer;
        else if (d > m_radius)
            ++farther;
    }
    return nearer != 4 && farther != 4;
}

CKgEnum::ErrorStatus CKgCircle::GetOsnapPoints(CKgEnum::OsnapMode mode,
                                               CArray<CKmPoint3d, CKmPoint3d&>& points) const
{
    if (mode == CKgEnum::OsnapCenter)
        points.Add(m_center);
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgCircle::DrawGeometry()
{
    CKgGlBackend& gl = KgGlCurrent();
    gl.Begin(KgGl::LineStrip);
    for (int i = 0; i <= 360; ++i)
    {
        const double a = i * std::numbers::pi / 180.0;
        gl.Vertex2d(m_center.x - m_radius * std::sin(a), m_center.y + m_radius * std::cos(a));
    }
    gl.End();
    return CKgEnum::eOk;
}
