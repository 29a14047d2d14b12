#include "CKgHeightDimension.h"

#include "CKgDimensionStyleRecord.h"
#include "CKgGl.h"
#include "KgDimGeometry.h"

#include "CKmExtents3d.h"
#include "CKmMatrix3d.h"
#include "CKmStringOperator.h"

#include <cmath>

using namespace KgDim;

CKgHeightDimension::CKgHeightDimension()
{
    SetEntityClass(CKgEnum::kHeightDimension);
}

CKgHeightDimension::CKgHeightDimension(const CKgHeightDimension& other)
    : CKgDimension(other), m_point(other.m_point), m_direct(other.m_direct), m_side(other.m_side),
      m_drawTextLine(other.m_drawTextLine)
{
}

CKgHeightDimension::CKgHeightDimension(CKmPoint3d point, CKmVector3d direct, TextSide side, bool drawTextLine,
                                       const wchar_t* text)
    : m_point(point), m_direct(direct), m_side(side), m_drawTextLine(drawTextLine)
{
    SetEntityClass(CKgEnum::kHeightDimension);
    SetDimText(text);
}

CKgHeightDimension::CKgHeightDimension(CKmPoint3d point, bool below, TextSide side, bool drawTextLine,
                                       const wchar_t* text)
    : CKgHeightDimension(point, CKmVector3d(0.0, below ? -1.0 : 1.0, 0.0), side, drawTextLine, text)
{
}

bool CKgHeightDimension::HasTextLine() const
{
    return m_drawTextLine && m_direct.y >= 0.0 && (m_side == TextLeft || m_side == TextRight);
}

CKgEnum::ErrorStatus CKgHeightDimension::CalculatePoints(CKmPoint3d& corner1, CKmPoint3d& corner2,
                                                         CKmPoint3d& lineEnd) const
{
    const CKgDimensionStyleRecord& style = Style();
    const double height = style.TriangleHeight();
    const double half = std::sqrt(3.0) * height / 3.0;
    const CKmVector3d u = Unit(m_direct);
    const CKmPoint3d base = m_point + u * height;
    corner1 = base + Left(u) * half;
    corner2 = base - Left(u) * half;
    if (HasTextLine()) {
        const double length = TextWidth(Text()) + half + 2.0 * style.TextSpace();
        lineEnd = m_point + Left(u) * (m_side == TextLeft ? length : -length);
    }
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgHeightDimension::DrawGeometry()
{
    const CKgDimensionStyleRecord& style = Style();
    CKmPoint3d corner1, corner2, lineEnd;
    CalculatePoints(corner1, corner2, lineEnd);
    const CKmPoint3d triangle[] = {corner1, corner2, m_point};
    Strip(triangle, 3, KgGl::LineLoop);
    if (Measurement() && DynMeasure())
        SetDimText(CKmStringOperator::GetRealString(DynValue(), 3).GetString());
    const double height = style.TriangleHeight();
    const double half = std::sqrt(3.0) * height / 3.0;
    const CKmVector3d u = Unit(m_direct);
    const double aside = TextWidth(Text()) / 2.0 + half + style.TextSpace();
    CKmPoint3d at;
    if (m_side == TextLeft)
        at = m_point + u * style.TextDelta() + Left(u) * aside;
    else if (m_side == TextRight)
        at = m_point + u * style.TextDelta() - Left(u) * aside;
    else
        at = m_point + u * (height + style.TextDelta());
    Text().SetTextPosition(at);
    Text().SetTextDirect(Left(m_direct));
    const CKgEnum::ErrorStatus status = DrawDimTextGeometry();
    if (HasTextLine())
        Line(m_point, lineEnd);
    return status;
}

CKgEnum::ErrorStatus CKgHeightDimension::GetGeomExtents(CKmExtents3d& extents) const
{
    CKmPoint3d corner1, corner2, lineEnd;
    CalculatePoints(corner1, corner2, lineEnd);
    Text().GetGeomExtents(extents);
    extents.AddPoint(corner1);
    extents.AddPoint(corner2);
    extents.AddPoint(m_point);
    if (HasTextLine())
        extents.AddPoint(lineEnd);
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgHeightDimension::TransformBy(const CKmMatrix3d& matrix)
{
    m_point.Transform(matrix);
    m_direct.Transform(matrix);
    return Text().TransformBy(matrix);
}

bool CKgHeightDimension::IsSelect(const CKmExtents3d& box, bool crossing) const
{
    if (crossing && Text().IsSelect(box, true))
        return true;
    CKmPoint3d corner1, corner2, lineEnd;
    CalculatePoints(corner1, corner2, lineEnd);
    const bool line = HasTextLine();
    if (Inside(box, m_point) && Inside(box, corner1) && Inside(box, corner2) && Text().IsSelect(box, false) &&
        (!line || Inside(box, lineEnd)))
        return true;
    if (!crossing)
        return false;
    return box.LineCrossExtents(m_point, corner1, true) || box.LineCrossExtents(m_point, corner2, true) ||
           box.LineCrossExtents(corner1, corner2, true) || (line && box.LineCrossExtents(m_point, lineEnd, true));
}

CKgCrossSlopeDimension::CKgCrossSlopeDimension()
{
    SetEntityClass(CKgEnum::kCrossSlopeDimension);
}

CKgCrossSlopeDimension::CKgCrossSlopeDimension(const CKgCrossSlopeDimension& other)
    : CKgDimension(other), m_start(other.m_start), m_direction(other.m_direction),
      m_textSide(other.m_direction.x >= other.m_start.x)
{
}

CKgCrossSlopeDimension::CKgCrossSlopeDimension(CKmPoint3d start, CKmPoint3d direction, const wchar_t* text)
    : CKgCrossSlopeDimension(start, direction, direction.x >= start.x, text)
{
}

CKgCrossSlopeDimension::CKgCrossSlopeDimension(CKmPoint3d start, CKmPoint3d direction, bool textSide,
                                               const wchar_t* text)
    : m_start(start), m_direction(direction), m_textSide(textSide)
{
    SetEntityClass(CKgEnum::kCrossSlopeDimension);
    SetDimText(text);
}

CKgEnum::ErrorStatus CKgCrossSlopeDimension::Calculate(CKmPoint3d& end, CKmPoint3d& axisPoint, CKmPoint3d& sidePoint,
                                                       CKmPoint3d& textPosition, CKmVector3d& textDirection) const
{
    const CKgDimensionStyleRecord& style = Style();
    const double s = style.SymbolSize();
    const double space = style.TextSpace();
    const double w = TextWidth(Text());
    const CKmVector3d u = Unit(m_direction - m_start);
    const CKmVector3d n = m_textSide ? Left(u) : Left(u) * -1.0;
    end = m_start + u * (w + s + 2.0 * space);
    axisPoint = m_start + u * s;
    sidePoint = m_start + u * (0.8258 * s) + n * (0.18232 * s);
    textPosition = m_start + u * (space + s + w / 2.0) + n * style.TextDelta();
    textDirection = m_textSide ? end - m_start : m_start - end;
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgCrossSlopeDimension::DrawGeometry()
{
    CKmPoint3d end, axisPoint, sidePoint, at;
    CKmVector3d direction;
    Calculate(end, axisPoint, sidePoint, at, direction);
    Line(m_start, end);
    const CKmPoint3d head[] = {m_start, sidePoint, axisPoint};
    Strip(head, 3, KgGl::LineStrip);
    Text().SetTextPosition(at);
    Text().SetTextDirect(direction);
    return DrawDimTextGeometry();
}

CKgEnum::ErrorStatus CKgCrossSlopeDimension::GetGeomExtents(CKmExtents3d& extents) const
{
    CKmPoint3d end, axisPoint, sidePoint, at;
    CKmVector3d direction;
    Calculate(end, axisPoint, sidePoint, at, direction);
    Text().GetGeomExtents(extents);
    extents.AddPoint(m_start);
    extents.AddPoint(end);
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgCrossSlopeDimension::TransformBy(const CKmMatrix3d& matrix)
{
    Text().TransformBy(matrix);
    m_start.Transform(matrix);
    m_direction.Transform(matrix);
    return CKgEnum::eOk;
}

bool CKgCrossSlopeDimension::IsSelect(const CKmExtents3d& box, bool crossing) const
{
    if (crossing && Text().IsSelect(box, true))
        return true;
    CKmPoint3d end, axisPoint, sidePoint, at;
    CKmVector3d direction;
    Calculate(end, axisPoint, sidePoint, at, direction);
    if (Inside(box, m_start) && Inside(box, end) && Inside(box, sidePoint) && Text().IsSelect(box, false))
        return true;
    return crossing && (box.LineCrossExtents(m_start, end, true) || box.LineCrossExtents(m_start, sidePoint, true) ||
                        box.LineCrossExtents(axisPoint, sidePoint, true));
}
