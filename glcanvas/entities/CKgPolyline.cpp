#include "CKgPolyline.h"

#include "CKgArc.h"
#include "CKgGl.h"
#include "CKmArc.h"
#include "CKmExtents3d.h"
#include "CKmLine3d.h"
#include "CKmMatrix3d.h"
#include "CKmPolyline.h"

#include <cmath>
#include <numbers>

namespace
{
const int kArcSteps = 180;
}

CKgPolyline::CKgPolyline(const CKmPolyline& polyline, bool filled)
{
    SetEntityClass(CKgEnum::kPolyline);
    SetParam(polyline, filled);
}

CKgPolyline::CKgPolyline(const CKmPoint3d* points, int count, bool closed, bool filled)
    : m_closed(closed ? 1 : 0), m_filled(filled)
{
    SetEntityClass(CKgEnum::kPolyline);
    SetPoints(points, count);
}

CKgPolyline::CKgPolyline(const CKmPoint3d* points, const double* bulges, int count, bool closed, bool filled)
    : m_closed(closed ? 1 : 0), m_filled(filled)
{
    SetEntityClass(CKgEnum::kPolyline);
    SetPoints(points, bulges, count);
}

int CKgPolyline::SetPoints(const CKmPoint3d* points, int count)
{
    return SetPoints(points, nullptr, count);
}

int CKgPolyline::SetPoints(const CKmPoint3d* points, const double* bulges, int count)
{
    m_vertices.RemoveAll();
    m_bulges.RemoveAll();
    if (!points)
        return 0;
    for (int i = 0; i < count; ++i)
    {
        m_vertices.Add(points[i]);
        m_bulges.Add(bulges ? bulges[i] : 0.0);
    }
    return 0;
}

int CKgPolyline::SetPoints(const CArray<CKmPoint3d>& points)
{
    return SetPoints(points.GetData(), nullptr, points.GetSize());
}

int CKgPolyline::SetPoints(const CArray<CKmPoint3d>& points, const CArray<double>& bulges)
{
    if (points.GetSize() != bulges.GetSize())
        return CKgEnum::eInvalid;
    return SetPoints(points.GetData(), bulges.GetData(), points.GetSize());
}

int CKgPolyline::SetPoint(CKmPoint3d point, int index)
{
    if (index < 0 || index >= VertexSize())
        return CKgEnum::eInvalid;
    m_vertices[index] = point;
    return 0;
}

int CKgPolyline::SetPoint(CKmPoint3d point, double bulge, int index)
{
    if (index < 0 || index >= VertexSize())
        return CKgEnum::eInvalid;
    m_vertices[index] = point;
    m_bulges[index] = bulge;
    return 0;
}

int CKgPolyline::GetPoint(CKmPoint3d& point, int index) const
{
    if (index < 0 || index >= VertexSize())
        return CKgEnum::eInvalid;
    point = m_vertices[index];
    return 0;
}

int CKgPolyline::GetBluge(double& bulge, int index) const
{
    if (index < 0 || index >= m_bulges.GetSize())
        return CKgEnum::eInvalid;
    bulge = m_bulges[index];
    return 0;
}

int CKgPolyline::SetParam(const CKmPolyline& polyline, bool filled)
{
    if (polyline.vertices.GetSize() == polyline.bulges.GetSize())
        SetPoints(polyline.vertices.GetData(), polyline.bulges.GetData(), polyline.vertices.GetSize());
    else
        SetPoints(polyline.vertices.GetData(), polyline.vertices.GetSize());
    m_filled = filled;
    m_closed = polyline.IsClosed();
    return 0;
}

int CKgPolyline::GetParam(CKmPolyline& polyline, bool* filled) const
{
    polyline.vertices = m_vertices;
    polyline.bulges = m_bulges;
    polyline.SetClosed(m_closed);
    if (filled)
        *filled = m_filled;
    return 0;
}

void CKgPolyline::GetGeomExtents(CKmExtents3d& extents, const CKmArc& arc) const
{
    CKgArc::AddArcExtents(arc, extents);
}

CKgEnum::ErrorStatus CKgPolyline::GetGeomExtents(CKmExtents3d& extents) const
{
    for (int i = 0; i < VertexSize(); ++i)
    {
        CKmArc arc;
        if (CKmPolyline::GetArcSegment(m_vertices, m_bulges, m_closed, static_cast<unsigned>(i), arc, nullptr))
            GetGeomExtents(extents, arc);
        else
            extents.AddPoint(m_vertices[i]);
    }
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgPolyline::TransformBy(const CKmMatrix3d& matrix)
{
    for (int i = 0; i < VertexSize(); ++i)
        m_vertices[i].Transform(matrix);
    return CKgEnum::eOk;
}

bool CKgPolyline::IsSelectLine(const CKmLine3d& line, const CKmExtents3d& box, bool crossing) const
{
    if (box.PointInExtents(line.m_ptStart, true) && box.PointInExtents(line.m_ptEnd, true))
        return true;
    return crossing && box.LineCrossExtents(line.m_ptStart, line.m_ptEnd, false);
}

bool CKgPolyline::IsSelectArc(const CKmArc& arc, const CKmExtents3d& box, bool crossing) const
{
    CKmExtents3d own;
    GetGeomExtents(own, arc);
    if (own <= box)
        return true;
    if (!crossing)
        return false;
    for (const CKmPoint3d& p : CKgArc::SweepPoints(arc))
        if (box.PointInExtents(p, true))
            return true;
    return false;
}

bool CKgPolyline::IsSelect(const CKmExtents3d& box, bool crossing) const
{
    for (int i = 0; i < VertexSize(); ++i)
    {
        const unsigned u = static_cast<unsigned>(i);
        bool hit;
        switch (CKmPolyline::SegmentType(m_vertices, m_bulges, m_closed, u))
        {
        case CKmPolyline::SegLine:
        {
            CKmLine3d line;
            CKmPolyline::GetLineSegment(m_vertices, m_bulges, m_closed, u, line);
            hit = IsSelectLine(line, box, crossing);
            break;
        }
        case CKmPolyline::SegArc:
        {
            CKmArc arc;
            CKmPolyline::GetArcSegment(m_vertices, m_bulges, m_closed, u, arc, nullptr);
            hit = IsSelectArc(arc, box, crossing);
            break;
        }
        default: continue;
        }
        if (crossing && hit)
            return true;
        if (!crossing && !hit)
            return false;
    }
    return !crossing;
}

CKgEnum::ErrorStatus CKgPolyline::GetOsnapPoints(CKgEnum::OsnapMode mode,
                                                 CArray<CKmPoint3d, CKmPoint3d&>& points) const
{
    if (mode == CKgEnum::OsnapEnd)
    {
        for (int i = 0; i < VertexSize(); ++i)
            points.Add(m_vertices[i]);
    }
    else if (mode == CKgEnum::OsnapMid)
    {
        for (int i = 0; i + 1 < VertexSize(); ++i)
        {
            CKmArc arc;
            if (CKmPolyline::GetArcSegment(m_vertices, m_bulges, m_closed, static_cast<unsigned>(i), arc, nullptr))
            {
                double a = arc.startVector.GetAngleXY();
                double b = arc.endVector.GetAngleXY();
                if (a > b)
                    b += 2.0 * std::numbers::pi;
                const double m = (a + b) / 2.0;
                points.Add(CKmPoint3d(arc.center.x + arc.radius * std::cos(m),
                                      arc.center.y + arc.radius * std::sin(m), 0.0));
            }
            else
            {
                points.Add(m_vertices[i].MiddleTo(m_vertices[i + 1]));
            }
        }
    }
    return CKgEnum::eOk;
}

void CKgPolyline::DrawArc(CKmArc& arc, bool reverse)
{
    const double a = arc.startVector.GetAngleXY2();
    double b = arc.endVector.GetAngleXY2();
    if (a > b)
        b += 2.0 * std::numbers::pi;
    const double step = (b - a) / kArcSteps;
    CKgGlBackend& gl = KgGlCurrent();
    for (int i = 0; i <= kArcSteps; ++i)
    {
        const int k = reverse ? kArcSteps - i : i;
        const double t = a + k * step;
        gl.Vertex2d(arc.center.x + arc.radius * std::cos(t), arc.center.y + arc.radius * std::sin(t));
    }
}

CKgEnum::ErrorStatus CKgPolyline::DrawGeometry()
{
    CKgGlBackend& gl = KgGlCurrent();
    if (!m_closed)
    {
        gl.Begin(KgGl::LineStrip);
    }
    else if (m_filled)
    {
        gl.PolygonMode(KgGl::PolygonFill);
        gl.Begin(KgGl::Polygon);
    }
    else
    {
        gl.PolygonMode(KgGl::PolygonLine);
        gl.Begin(KgGl::LineLoop);
    }
    for (int i = 0; i < VertexSize(); ++i)
    {
        CKmArc arc;
        if (CKmPolyline::GetArcSegment(m_vertices, m_bulges, m_closed, static_cast<unsigned>(i), arc, nullptr))
            DrawArc(arc, m_bulges[i] < 0.0);
        else
            gl.Vertex2d(m_vertices[i].x, m_vertices[i].y);
    }
    gl.End();
    return CKgEnum::eOk;
}
