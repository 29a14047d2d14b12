#include "CKgShape.h"

#include "CKgArc.h"
#include "CKgFontRecord.h"
#include "CKgGl.h"
#include "CKmArc.h"
#include "CKmExtents3d.h"
#include "CKmLine3d.h"
#include "CKmMatrix3d.h"
#include "CKmPolyline.h"

namespace
{
CKmVector3d UnitAt(double angle)
{
    CKmVector3d v;
    v.SetXYPlane(angle, 1.0);
    return v;
}
}  // namespace

CKgShape::CKgShape(const wchar_t* text, double height, const CKmPoint3d& position, const CKmVector3d& direction)
    : m_position(position), m_height(height), m_direction(direction)
{
    SetEntityClass(CKgEnum::kShape);
    if (text)
        m_text = text;
}

CKgShape::CKgShape(const wchar_t* text, double height, const CKmPoint3d& position, double angle)
    : CKgShape(text, height, position, UnitAt(angle))
{
}

CKgShape::CKgShape(const CKgShape& other)
    : CKgEntity(), m_position(other.m_position), m_align(other.m_align), m_text(other.m_text),
      m_height(other.m_height), m_factor(other.m_factor), m_direction(other.m_direction), m_font(other.m_font)
{
    SetEntityClass(CKgEnum::kShape);
}

CKgShape::~CKgShape() = default;

std::unique_ptr<CKgEntity> CKgShape::Clone() const
{
    auto copy = std::make_unique<CKgShape>(*this);
    // Unlike the copy constructor, a clone draws like the original.
    static_cast<CKgEntity&>(*copy) = *this;
    return copy;
}

void CKgShape::FreeGeometryArray()
{
    m_cache.clear();
}

int CKgShape::SetText(const wchar_t* text)
{
    if (!text)
        return CKgEnum::eNullArgument;
    m_text = text;
    FreeGeometryArray();
    return 0;
}

int CKgShape::SetTextHeight(double h)
{
    m_height = h;
    FreeGeometryArray();
    return 0;
}

int CKgShape::SetTextFactor(double f)
{
    m_factor = f;
    FreeGeometryArray();
    return 0;
}

int CKgShape::SetTextPosition(const CKmPoint3d& p)
{
    m_position = p;
    FreeGeometryArray();
    return 0;
}

int CKgShape::SetTextDirect(const CKmVector3d& v)
{
    m_direction = v;
    FreeGeometryArray();
    return 0;
}

int CKgShape::SetTextAngle(double angle)
{
    return SetTextDirect(UnitAt(angle));
}

double CKgShape::TextAngle() const
{
    return m_direction.GetAngleXY();
}

int CKgShape::SetTextFont(CKgFontRecord* font)
{
    if (!font)
        return CKgEnum::eInvalid;
    m_font = font;
    FreeGeometryArray();
    return 0;
}

int CKgShape::SetTextAlign(CKgEnum::AlignType align)
{
    m_align = align;
    FreeGeometryArray();
    return 0;
}

CKgEnum::ErrorStatus CKgShape::AnalyseGeometryArray(CurveList& curves) const
{
    curves.clear();
    if (!m_font || !m_text)
        return CKgEnum::eNullArgument;
    CPtrArray raw;
    m_font->GeometryCmd(raw, CString(*m_text));
    for (int i = 0; i < raw.GetSize(); ++i)
        curves.emplace_back(static_cast<CKmCurve*>(raw[i]));
    if (curves.empty())
        return CKgEnum::eNullArgument;

    CKmExtents3d e;
    for (const auto& c : curves)
        c->GetGeomExtents(e);
    const int h = static_cast<int>(m_align) / 3;
    const int v = static_cast<int>(m_align) % 3;
    const CKmPoint3d centre = e.CenterPt();
    const CKmPoint3d base(centre.x + e.Width() * (h - 1) / 2.0, centre.y - e.Heigh() * (v - 1) / 2.0, 0.0);
    // A string of flat strokes only (a dash) has no height to scale by; its
    // width stands in, and a single point is left at its own size.
    double size = e.Heigh();
    if (size <= 0.0)
        size = e.Width();
    const double k = size > 0.0 ? m_height / size : 1.0;

    CKmMatrix3d m = CKmMatrix3d::Translation(m_position - base);
    m.Transform(CKmMatrix3d::Scaling(CKmScale3d(k * m_factor, k, k), m_position));
    const double angle = TextAngle();
    if (angle != 0.0)
        m.Transform(CKmMatrix3d::Rotation(angle, CKmVector3d(0.0, 0.0, 1.0), m_position));
    for (auto& c : curves)
        c->TransformBy(m);
    return CKgEnum::eOk;
}

const CKgShape::CurveList* CKgShape::Cache() const
{
    if (m_cache.empty())
        AnalyseGeometryArray(m_cache);
    return m_cache.empty() ? nullptr : &m_cache;
}

CKgEnum::ErrorStatus CKgShape::GetGeomExtents(CKmExtents3d& extents) const
{
    CurveList temporary;
    const CurveList* curves = &m_cache;
    if (m_cache.empty())
    {
        if (AnalyseGeometryArray(temporary) != CKgEnum::eOk)
            return CKgEnum::eNullArgument;
        curves = &temporary;
    }
    for (const auto& c : *curves)
        c->GetGeomExtents(extents);
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgShape::TransformBy(const CKmMatrix3d& matrix)
{
    m_position.Transform(matrix);
    m_direction.Transform(matrix);
    if (m_direction.GetLength() > 0.0)
        m_direction.Normalize();
    FreeGeometryArray();
    return CKgEnum::eOk;
}

bool CKgShape::IsSelect(const CKmExtents3d& box, bool crossing) const
{
    CKmExtents3d own;
    if (GetGeomExtents(own) != CKgEnum::eOk)
        return false;
    if (own <= box)
        return true;
    if (!crossing)
        return false;
    const CurveList* curves = Cache();
    if (!curves)
        return false;
    for (const auto& c : *curves)
        if (c->GetCurveClass() == CKmCurve::ClassLine)
        {
            const auto* l = static_cast<const CKmLine3d*>(c.get());
            if (box.LineCrossExtents(l->m_ptStart, l->m_ptEnd, true))
                return true;
        }
    for (const auto& c : *curves)
        if (c->GetCurveClass() == CKmCurve::ClassPolyline)
        {
            const auto* p = static_cast<const CKmPolyline*>(c.get());
            for (int i = 0; i + 1 < p->vertices.GetSize(); ++i)
                if (box.LineCrossExtents(p->vertices[i], p->vertices[i + 1], true))
                    return true;
        }
    // Arcs of octant commands are drawn, so they are picked as well.
    for (const auto& c : *curves)
        if (c->GetCurveClass() == CKmCurve::ClassArc)
        {
            const std::vector<CKmPoint3d> pts = CKgArc::SweepPoints(*static_cast<const CKmArc*>(c.get()));
            for (size_t i = 0; i + 1 < pts.size(); ++i)
                if (box.LineCrossExtents(pts[i], pts[i + 1], true))
                    return true;
        }
    return false;
}

CKgEnum::ErrorStatus CKgShape::DrawGeometry()
{
    const CurveList* curves = Cache();
    if (!curves)
        return CKgEnum::eNullArgument;
    CKgGlBackend& gl = KgGlCurrent();
    gl.Begin(KgGl::Lines);
    for (const auto& c : *curves)
        if (c->GetCurveClass() == CKmCurve::ClassLine)
        {
            const auto* l = static_cast<const CKmLine3d*>(c.get());
            gl.Vertex2d(l->m_ptStart.x, l->m_ptStart.y);
            gl.Vertex2d(l->m_ptEnd.x, l->m_ptEnd.y);
        }
    gl.End();
    for (const auto& c : *curves)
    {
        if (c->GetCurveClass() == CKmCurve::ClassPolyline)
        {
            const auto* p = static_cast<const CKmPolyline*>(c.get());
            gl.Begin(KgGl::LineStrip);
            for (int i = 0; i < p->vertices.GetSize(); ++i)
                gl.Vertex2d(p->vertices[i].x, p->vertices[i].y);
            gl.End();
        }
        else if (c->GetCurveClass() == CKmCurve::ClassArc)
        {
            gl.Begin(KgGl::LineStrip);
            for (const CKmPoint3d& pt : CKgArc::SweepPoints(*static_cast<const CKmArc*>(c.get())))
                gl.Vertex2d(pt.x, pt.y);
            gl.End();
        }
    }
    return CKgEnum::eOk;
}
