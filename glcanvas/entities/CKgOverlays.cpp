#include "CKgGl.h"
#include "CKgOsnap.h"
#include "CKgRubber.h"

#include <cmath>
#include <numbers>

void CKgOsnap::ClearLists()
{
    for (auto& list : m_points)
        list.RemoveAll();
}

CKgEnum::ErrorStatus CKgOsnap::DrawGeometry()
{
    CKgGlBackend& gl = KgGlCurrent();
    gl.PolygonMode(KgGl::PolygonLine);
    m_found = 0;
    double best = -10.0;
    int mode = 0;
    const int modes[4] = {1, 2, 4, 8};
    for (int list = 0; list < 4; ++list)
    {
        for (int i = m_points[list].GetSize() - 1; i >= 0; --i)
        {
            const CKmPoint3d& p = m_points[list][i];
            if (p.x < m_cursor.x - m_aperture || p.x > m_cursor.x + m_aperture || p.y < m_cursor.y - m_aperture ||
                p.y > m_cursor.y + m_aperture)
                continue;
            const double d = p.DistanceTo(m_cursor);
            if (best < 0.0 || d < best)
            {
                best = d;
                m_snapPoint = p;
                mode = modes[list];
                m_found = 1;
            }
        }
    }
    if (!m_found || !m_showMarker)
        return CKgEnum::eOk;
    const double x = m_snapPoint.x;
    const double y = m_snapPoint.y;
    const double m = m_markerSize;
    if (mode == 1)
    {
        gl.Begin(KgGl::Polygon);
        gl.Vertex2d(x - m, y + m);
        gl.Vertex2d(x + m, y + m);
        gl.Vertex2d(x + m, y - m);
        gl.Vertex2d(x - m, y - m);
        gl.End();
    }
    else if (mode == 2)
    {
        gl.Begin(KgGl::Polygon);
        gl.Vertex2d(x - m, y - 2 * m * 1.732 / 6);
        gl.Vertex2d(x + m, y - 2 * m * 1.732 / 6);
        gl.Vertex2d(x, y + 2 * m * 1.732 / 3);
        gl.End();
    }
    else if (mode == 4)
    {
        gl.Begin(KgGl::LineStrip);
        for (int i = 0; i <= 360; ++i)
        {
            const double a = i * std::numbers::pi / 180.0;
            gl.Vertex2d(x - 2 * m * std::sin(a), y + 2 * m * std::cos(a));
        }
        gl.End();
    }
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgRubber::DrawGeometry()
{
    CKgGlBackend& gl = KgGlCurrent();
    const bool dashed = m_dashedWhenReversed && m_first.x > m_second.x;
    if (dashed)
    {
        gl.EnableLineStipple(true);
        gl.LineStipple(3, 0x5555);
    }
    if (m_lineMode)
    {
        gl.Begin(KgGl::Lines);
        gl.Vertex2d(m_first.x, m_first.y);
        gl.Vertex2d(m_second.x, m_second.y);
        gl.End();
    }
    else
    {
        gl.PolygonMode(KgGl::PolygonLine);
        gl.Begin(KgGl::Polygon);
        gl.Vertex2d(m_first.x, m_first.y);
        gl.Vertex2d(m_first.x, m_second.y);
        gl.Vertex2d(m_second.x, m_second.y);
        gl.Vertex2d(m_second.x, m_first.y);
        gl.End();
    }
    if (dashed)
        gl.EnableLineStipple(false);
    return CKgEnum::eOk;
}
