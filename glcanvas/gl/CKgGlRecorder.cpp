#include "CKgGlRecorder.h"

#include <cmath>
#include <numbers>

void CKgGlRecorder::Clear()
{
    *this = CKgGlRecorder();
}

std::vector<const CKgGlRecorder::Record*> CKgGlRecorder::Primitives(unsigned mode) const
{
    std::vector<const Record*> out;
    for (const Record& r : records)
        if (r.kind == KindPrimitive && r.mode == mode)
            out.push_back(&r);
    return out;
}

int CKgGlRecorder::GlyphCount() const
{
    int n = 0;
    for (const Record& r : records)
        if (r.kind == KindGlyph)
            ++n;
    return n;
}

CKgGlRecorder::Record CKgGlRecorder::StateRecord(Kind kind) const
{
    Record r;
    r.kind = kind;
    r.colour[0] = m_colour[0];
    r.colour[1] = m_colour[1];
    r.colour[2] = m_colour[2];
    r.stipple = stippleEnabled;
    r.stippleFactor = m_factor;
    r.stipplePattern = m_pattern;
    r.polygonMode = m_polygonMode;
    r.pointSize = m_pointSize;
    return r;
}

void CKgGlRecorder::Begin(unsigned mode)
{
    ++callCount;
    if (m_inside)
        ++unbalanced;
    m_open = StateRecord(KindPrimitive);
    m_open.mode = mode;
    m_inside = true;
}

void CKgGlRecorder::End()
{
    ++callCount;
    if (!m_inside)
    {
        ++unbalanced;
        return;
    }
    records.push_back(m_open);
    m_inside = false;
}

void CKgGlRecorder::Vertex2d(double x, double y)
{
    Vertex3d(x, y, 0.0);
}

void CKgGlRecorder::Vertex3d(double x, double y, double z)
{
    ++callCount;
    if (m_inside)
        m_open.vertices.push_back(CKmPoint3d(x, y, z).GetTransform(m_matrix));
}

void CKgGlRecorder::Color3ub(unsigned char r, unsigned char g, unsigned char b)
{
    ++callCount;
    m_colour[0] = r;
    m_colour[1] = g;
    m_colour[2] = b;
}

void CKgGlRecorder::PolygonMode(unsigned fill)
{
    ++callCount;
    m_polygonMode = fill;
}

void CKgGlRecorder::PointSize(double size)
{
    ++callCount;
    m_pointSize = size;
}

void CKgGlRecorder::EnableLineStipple(bool on)
{
    ++callCount;
    stippleEnabled = on;
}

void CKgGlRecorder::LineStipple(int factor, unsigned short pattern)
{
    ++callCount;
    m_factor = factor;
    m_pattern = pattern;
}

void CKgGlRecorder::RasterPos2d(double x, double y)
{
    ++callCount;
    m_raster = CKmPoint3d(x, y, 0.0).GetTransform(m_matrix);
    m_rasterValid = true;
}

void CKgGlRecorder::Bitmap(int width, int height, double, double, double xmove, double ymove,
                           const unsigned char*)
{
    ++callCount;
    Record r = StateRecord(KindGlyph);
    r.raster = m_raster;
    r.width = width;
    r.height = height;
    records.push_back(r);
    // The raster position advances in pixels; the recorder keeps it in the
    // same units, which is all the glyph order checks need.
    m_raster.x += xmove;
    m_raster.y += ymove;
}

void CKgGlRecorder::PushMatrix()
{
    ++callCount;
    m_stack.push_back(m_matrix);
}

void CKgGlRecorder::PopMatrix()
{
    ++callCount;
    if (m_stack.empty())
    {
        ++unbalanced;
        return;
    }
    m_matrix = m_stack.back();
    m_stack.pop_back();
}

void CKgGlRecorder::Translated(double x, double y, double z)
{
    ++callCount;
    m_matrix = m_matrix * CKmMatrix3d::Translation(CKmVector3d(x, y, z));
}

void CKgGlRecorder::Rotated(double angle, double x, double y, double z)
{
    ++callCount;
    const CKmVector3d axis(x, y, z);
    // glRotated with a zero axis leaves the matrix undefined; recording NaNs
    // here makes such a call fail the checks.
    if (axis.GetLength() == 0.0)
    {
        const double nan = std::nan("");
        CKmMatrix3d bad;
        for (auto& row : bad.entry)
            for (double& v : row)
                v = nan;
        m_matrix = bad;
        return;
    }
    m_matrix = m_matrix * CKmMatrix3d::Rotation(angle * std::numbers::pi / 180.0, axis, CKmPoint3d());
}

void CKgGlRecorder::Cylinder(double baseRadius, double topRadius, double height, int slices, int)
{
    ++callCount;
    Record r = StateRecord(KindCylinder);
    r.vertices.push_back(CKmPoint3d().GetTransform(m_matrix));
    r.vertices.push_back(CKmPoint3d(0, 0, height).GetTransform(m_matrix));
    r.radius1 = baseRadius;
    r.radius2 = topRadius;
    r.slices = slices;
    records.push_back(r);
}

void CKgGlRecorder::Sphere(double radius, int slices, int)
{
    ++callCount;
    Record r = StateRecord(KindSphere);
    r.vertices.push_back(CKmPoint3d().GetTransform(m_matrix));
    r.radius1 = radius;
    r.slices = slices;
    records.push_back(r);
}
