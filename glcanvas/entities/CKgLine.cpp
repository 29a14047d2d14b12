#include "CKgLine.h"

#include "CKgGl.h"
#include "CKmExtents3d.h"
#include "CKmLine3d.h"
#include "CKmMatrix3d.h"

CKgLine::CKgLine(const CKmLine3d& line) : CKgLine(line.m_ptStart, line.m_ptEnd) {}

CKgLine::CKgLine(const CKmPoint3d& start, const CKmPoint3d& end) : m_start(start), m_end(end)
{
    SetEntityClass(CKgEnum::kLine);
}

int CKgLine::SetParam(const CKmLine3d& line)
{
    m_start = line.m_ptStart;
    m_end = line.m_ptEnd;
    return 0;
}

int CKgLine::GetParam(CKmLine3d& line) const
{
    line.Set(m_start, m_end);
    return 0;
}

CKgEnum::ErrorStatus CKgLine::GetGeomExtents(CKmExtents3d& extents) const
{
    extents.AddPoint(m_start);
    extents.AddPoint(m_end);
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgLine::TransformBy(const CKmMatrix3d& matrix)
{
    m_start.Transform(matrix);
    m_end.Transform(matrix);
    return CKgEnum::eOk;
}

bool CKgLine::IsSelect(const CKmExtents3d& box, bool crossing) const
{
    if (box.PointInExtents(m_start, true) && box.PointInExtents(m_end, true))
        return true;
    return crossing && box.LineCrossExtents(m_start, m_end, false);
}

CKgEnum::ErrorStatus CKgLine::GetOsnapPoints(CKgEnum::OsnapMode mode,
                                             CArray<CKmPoint3d, CKmPoint3d&>& points) const
{
    if (mode == CKgEnum::OsnapEnd)
    {
        points.Add(CKmPoint3d(m_start));
        points.Add(CKmPoint3d(m_end));
    }
    else if (mode == CKgEnum::OsnapMid)
    {
        points.Add(m_start.MiddleTo(m_end));
    }
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgLine::DrawGeometry()
{
    if (m_start == m_end)
        return CKgEnum::eOk;
    CKgGlBackend& gl = KgGlCurrent();
    gl.Begin(KgGl::Lines);
    gl.Vertex2d(m_start.x, m_start.y);
    gl.Vertex2d(m_end.x, m_end.y);
    gl.End();
    return CKgEnum::eOk;
}
