#include "CKgPoint3d.h"

#include "CKgGl.h"
#include "CKmExtents3d.h"
#include "CKmMatrix3d.h"

CKgPoint3d::CKgPoint3d(const CKmPoint3d& point, Style style, double size)
    : m_point(point), m_style(style), m_size(size)
{
    SetEntityClass(CKgEnum::kPoint);
}

CKgEnum::ErrorStatus CKgPoint3d::GetGeomExtents(CKmExtents3d& extents) const
{
    extents.AddPoint(CKmPoint3d(m_point.x - m_size, m_point.y - m_size, m_point.z));
    extents.AddPoint(CKmPoint3d(m_point.x + m_size, m_point.y + m_size, m_point.z));
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgPoint3d::TransformBy(const CKmMatrix3d& matrix)
{
    m_point.Transform(matrix);
    return CKgEnum::eOk;
}

bool CKgPoint3d::IsSelect(const CKmExtents3d& box, bool) const
{
    return box.PointInExtents(m_point, true);
}

CKgEnum::ErrorStatus CKgPoint3d::GetOsnapPoints(CKgEnum::OsnapMode, CArray<CKmPoint3d, CKmPoint3d&>&) const
{
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgPoint3d::DrawGeometry()
{
    CKgGlBackend& gl = KgGlCurrent();
    if (m_style == StyleDot)
    {
        gl.PointSize(m_size);
        gl.Begin(KgGl::Points);
        gl.Vertex2d(m_point.x, m_point.y);
        gl.End();
    }
    else if (m_style == StyleCross)
    {
        gl.Begin(KgGl::Lines);
        gl.Vertex2d(m_point.x - m_size, m_point.y);
        gl.Vertex2d(m_point.x + m_size, m_point.y);
        gl.Vertex2d(m_point.x, m_point.y - m_size);
        gl.Vertex2d(m_point.x, m_point.y + m_size);
        gl.End();
    }
    return CKgEnum::eOk;
}
