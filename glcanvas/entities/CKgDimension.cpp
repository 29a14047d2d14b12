#include "CKgDimension.h"

#include "CKgDimensionStyleRecord.h"
#include "CKgGl.h"
#include "CKmExtents3d.h"
#include "CKmStringOperator.h"

#include <cmath>

CKgDimension::CKgDimension(const CKgDimension& other) : CKgEntity()
{
    SetEntityClass(other.EntityClass());
    if (other.DimText())
        m_text.SetText(other.DimText());
}

CKgEnum::ErrorStatus CKgDimension::SetDimStyleRecord(CKgDimensionStyleRecord* style)
{
    if (!style)
        return CKgEnum::eNullArgument;
    m_style = style;
    if (style->Font())
        m_text.SetTextFont(style->Font());
    m_text.SetTextHeight(style->TextHeight());
    m_text.SetTextFactor(style->TextFactor());
    return CKgEnum::eOk;
}

CKgObjectId CKgDimension::DimStyleId() const
{
    return m_style ? m_style->ObjectId() : CKgObjectId();
}

int CKgDimension::SetDimText(const wchar_t* text)
{
    if (text)
        m_text.SetText(text);
    return 0;
}

double CKgDimension::MeasurementFactor() const
{
    return m_style ? m_style->Factor() : 0.0;
}

bool CKgDimension::IsDimension(const CKgEntity* entity)
{
    return entity && entity->EntityClass() >= 900 && entity->EntityClass() <= 998;
}

CKgDimension* CKgDimension::Catch(CKgEntity* entity)
{
    return IsDimension(entity) ? dynamic_cast<CKgDimension*>(entity) : nullptr;
}

namespace {

constexpr double kZero = 5e-9;
constexpr double kPi = 3.14159265358979323846;

// Unit vector of v in XY; the zero vector stays zero.
CKmVector3d UnitXY(const CKmVector3d& v)
{
    const double length = std::hypot(v.x, v.y);
    return length < kZero ? CKmVector3d() : CKmVector3d(v.x / length, v.y / length, 0.0);
}

} // namespace

CKmPoint3d CKgDimension::ChooseTextSide(const CKmPoint3d& a, const CKmPoint3d& b, const CKmVector3d& r)
{
    if (std::fabs(r.x) < kZero)
        return a.x > b.x ? b : a;
    return b.y > a.y ? b : a;
}

int CKgDimension::InitTextDirect(CKgShape& text)
{
    CKmVector3d d = text.TextDirect();
    if (std::fabs(d.x) < kZero && d.y < 0.0) {
        d.y = 1.0;
        text.SetTextDirect(d);
    } else if (d.x < 0.0 && d.y < kZero) {
        // The shape text turns by its direction's full angle, so a leftward
        // direction would draw the text upside down.
        text.SetTextDirect(-d);
    }
    return 0;
}

int CKgDimension::SetLenDimValue(double length)
{
    if (!m_style)
        return CKgEnum::eNullArgument;
    CString value = CKmStringOperator::GetRealString(length * m_style->Factor(), m_style->LenPrec());
    const wchar_t* current = m_text.Text();
    if (current && current[0] == L'@')
        value = CString(L"@") + value;
    m_text.SetText(value.GetString());
    return 0;
}

int CKgDimension::SetAngDimValue(double angle)
{
    if (!m_style)
        return CKgEnum::eNullArgument;
    const CString value = CKmStringOperator::GetRealString(angle, m_style->AngPrec()) + CString(L"°");
    m_text.SetText(value.GetString());
    return 0;
}

CKgEnum::ErrorStatus CKgDimension::DrawTextGeometry(CKgShape& text)
{
    return text.DrawGeometry();
}

CKgEnum::ErrorStatus CKgDimension::DrawDimTextGeometry()
{
    InitTextDirect(m_text);
    return DrawTextGeometry(m_text);
}

void CKgDimension::PlacedTextExtents(const CKmPoint3d& at, const CKmVector3d& direct, CKmExtents3d& extents) const
{
    CKgShape text(m_text);
    text.SetTextPosition(at);
    text.SetTextDirect(direct);
    InitTextDirect(text);
    text.GetGeomExtents(extents);
}

double CKgDimension::TextWidth(const CKgShape& text)
{
    CKmExtents3d box;
    if (text.GetGeomExtents(box) != CKgEnum::eOk || box.ExtentsNull())
        return 0.0;
    return box.Width();
}

const CKgDimensionStyleRecord& CKgDimension::Style() const
{
    static const CKgDimensionStyleRecord fresh;
    return m_style ? *m_style : fresh;
}

void CKgDimension::DrawArrowGeometry(const CKmPoint3d& tip, const CKmVector3d& direction) const
{
    switch (Style().SymbolType()) {
    case CKgEnum::DimSymbolClosedFilled:
    case CKgEnum::DimSymbolClosed:
        DrawArrowGeometry_Double(tip, direction);
        break;
    case CKgEnum::DimSymbolHalfFilled:
    case CKgEnum::DimSymbolHalfOpen:
        DrawArrowGeometry_Single(tip, direction);
        break;
    case CKgEnum::DimSymbolCircle:
    case CKgEnum::DimSymbolCircleFilled:
        DrawArrowGeometry_Circle(tip, direction);
        break;
    case CKgEnum::DimSymbolVirgule:
        DrawArrowGeometry_Virgule(tip, direction);
        break;
    default:
        break;
    }
}

void CKgDimension::DrawArrowGeometry_Double(const CKmPoint3d& tip, const CKmVector3d& direction) const
{
    const CKmVector3d u = UnitXY(direction);
    if (u.x == 0.0 && u.y == 0.0)
        return;
    const double s = Style().SymbolSize();
    const CKmVector3d n(-u.y, u.x, 0.0);
    const CKmPoint3d a = tip + u * s - n * (0.166667 * s);
    const CKmPoint3d b = tip + u * s + n * (0.166667 * s);
    CKgGlBackend& gl = KgGlCurrent();
    const bool filled = Style().SymbolType() == CKgEnum::DimSymbolClosedFilled;
    if (filled)
        gl.PolygonMode(KgGl::PolygonFill);
    gl.Begin(filled ? KgGl::Polygon : KgGl::LineLoop);
    gl.Vertex2d(tip.x, tip.y);
    gl.Vertex2d(a.x, a.y);
    gl.Vertex2d(b.x, b.y);
    gl.End();
}

void CKgDimension::DrawArrowGeometry_Single(const CKmPoint3d& tip, const CKmVector3d& direction) const
{
    const CKmVector3d u = UnitXY(direction);
    if (u.x == 0.0 && u.y == 0.0)
        return;
    const double s = Style().SymbolSize();
    const CKmVector3d n(-u.y, u.x, 0.0);
    const CKmPoint3d side = tip + u * (0.8258 * s) + n * (0.18232 * s);
    const CKmPoint3d axis = tip + u * s;
    CKgGlBackend& gl = KgGlCurrent();
    const bool filled = Style().SymbolType() != CKgEnum::DimSymbolHalfOpen;
    if (filled)
        gl.PolygonMode(KgGl::PolygonFill);
    gl.Begin(filled ? KgGl::Polygon : KgGl::LineStrip);
    gl.Vertex2d(tip.x, tip.y);
    gl.Vertex2d(side.x, side.y);
    gl.Vertex2d(axis.x, axis.y);
    gl.End();
}

void CKgDimension::DrawArrowGeometry_Circle(const CKmPoint3d& tip, const CKmVector3d&) const
{
    const double r = Style().SymbolSize() / 2.0;
    CKgGlBackend& gl = KgGlCurrent();
    gl.Begin(Style().SymbolType() == CKgEnum::DimSymbolCircleFilled ? KgGl::Polygon : KgGl::LineLoop);
    for (int k = 0; k <= 360; ++k) {
        const double a = k * kPi / 180.0;
        gl.Vertex2d(tip.x - std::sin(a) * r, tip.y + std::cos(a) * r);
    }
    gl.End();
}

void CKgDimension::DrawArrowGeometry_Virgule(const CKmPoint3d& tip, const CKmVector3d& direction) const
{
    const CKmVector3d u = UnitXY(direction);
    if (u.x == 0.0 && u.y == 0.0)
        return;
    const double s = Style().SymbolSize();
    const CKmVector3d n(-u.y, u.x, 0.0);
    const double c = std::cos(kPi / 4.0);
    const CKmPoint3d p = tip + u * (s * c) + n * (s * c);
    const CKmPoint3d q = p + (tip - p) * 2.0;
    CKgGlBackend& gl = KgGlCurrent();
    gl.Begin(KgGl::Lines);
    gl.Vertex2d(p.x, p.y);
    gl.Vertex2d(q.x, q.y);
    gl.End();
}
