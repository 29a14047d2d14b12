#include "CKgAlignDimension.h"

#include "CKgDimensionStyleRecord.h"
#include "CKgGl.h"
#include "KgDimGeometry.h"

#include "CKmCurrency.h"
#include "CKmExtents3d.h"
#include "CKmMatrix3d.h"

#include <cmath>

using namespace KgDim;

namespace {

// Feet of both points on the dimension line and the ends of both extension lines.
struct LinearLayout
{
    bool valid = false;
    CKmPoint3d foot1, foot2;
    CKmPoint3d start1, end1, start2, end2;
};

CKmPoint3d Foot(const CKmPoint3d& p, const CKmVector3d& t, const CKmPoint3d& position)
{
    const double along = (p.x - position.x) * t.x + (p.y - position.y) * t.y;
    return CKmPoint3d(position.x + t.x * along, position.y + t.y * along, p.z);
}

// A point on the dimension line has no extension line: both ends are its foot.
void Extension(const CKmPoint3d& p, const CKmPoint3d& foot, double offset, double beyond, CKmPoint3d& start,
               CKmPoint3d& end)
{
    const CKmVector3d v = foot - p;
    if (IsZero(v)) {
        start = end = foot;
        return;
    }
    const CKmVector3d u = Unit(v);
    start = p + u * offset;
    end = p + u * (std::hypot(v.x, v.y) + beyond);
}

LinearLayout Layout(const CKmPoint3d& p1, const CKmPoint3d& p2, const CKmVector3d& direction,
                    const CKmPoint3d& position, const CKgDimensionStyleRecord& style)
{
    LinearLayout l;
    const CKmVector3d t = Unit(direction);
    if (SamePoint(p1, p2) || IsZero(t))
        return l;
    l.valid = true;
    l.foot1 = Foot(p1, t, position);
    l.foot2 = Foot(p2, t, position);
    Extension(p1, l.foot1, style.Offset(), style.HeadLineSize(), l.start1, l.end1);
    Extension(p2, l.foot2, style.Offset(), style.HeadLineSize(), l.start2, l.end2);
    return l;
}

} // namespace

CKgEnum::ErrorStatus CKgDimension::DrawLinearGeometry(const CKmPoint3d& p1, const CKmPoint3d& p2,
                                                      const CKmVector3d& direction, const CKmPoint3d& position,
                                                      double measured)
{
    const CKgDimensionStyleRecord& style = Style();
    const LinearLayout l = Layout(p1, p2, direction, position, style);
    if (!l.valid)
        return CKgEnum::eOk;
    const CKmVector3d t = Unit(direction);
    const CKmPoint3d points[] = {p1, p2};
    Points(points, 2);
    const CKmPoint3d extensions[] = {l.start2, l.end2, l.start1, l.end1};
    Strip(extensions, 4, KgGl::Lines);
    const CKmVector3d v = l.foot2 - l.foot1;
    if (std::hypot(v.x, v.y) >= 2.0 * style.SymbolSize()) {
        Line(l.foot1, l.foot2);
        DrawArrowGeometry(l.foot1, v);
        DrawArrowGeometry(l.foot2, -v);
    } else {
        // Coincident feet give no legs and no arrowheads.
        const CKmPoint3d legs[] = {l.foot1, l.foot1 - v * 2.0, l.foot2, l.foot2 + v * 2.0};
        Strip(legs, 4, KgGl::Lines);
        DrawArrowGeometry(l.foot1, -v);
        DrawArrowGeometry(l.foot2, v);
    }
    const CKmPoint3d middle = l.foot1 + v * 0.5;
    const CKmVector3d side = Left(t) * style.TextDelta();
    if (Measurement())
        SetLenDimValue(DynMeasure() ? DynValue() : measured);
    Text().SetTextPosition(ChooseTextSide(middle + side, middle - side, t));
    Text().SetTextDirect(t);
    return DrawDimTextGeometry();
}

void CKgDimension::LinearExtents(const CKmPoint3d& p1, const CKmPoint3d& p2, const CKmVector3d& direction,
                                 const CKmPoint3d& position, CKmExtents3d& extents) const
{
    const LinearLayout l = Layout(p1, p2, direction, position, Style());
    if (!l.valid)
        return;
    extents.AddPoint(p1);
    extents.AddPoint(p2);
    extents.AddPoint(l.end1);
    extents.AddPoint(l.end2);
    const CKmVector3d t = Unit(direction);
    const CKmPoint3d middle = l.foot1 + (l.foot2 - l.foot1) * 0.5;
    const CKmVector3d side = Left(t) * Style().TextDelta();
    PlacedTextExtents(ChooseTextSide(middle + side, middle - side, t), t, extents);
}

bool CKgDimension::LinearSelect(const CKmPoint3d& p1, const CKmPoint3d& p2, const CKmVector3d& direction,
                                const CKmPoint3d& position, const CKmExtents3d& box, bool crossing) const
{
    LinearLayout l = Layout(p1, p2, direction, position, Style());
    if (!l.valid)
        return false;
    if (crossing && Text().IsSelect(box, true))
        return true;
    if (CKmCurrency::PointOnLine(p1, p2, position, 1, kZero)) {
        l.start1 = l.end1 = l.foot1;
        l.start2 = l.end2 = l.foot2;
    }
    if (Inside(box, p1) && Inside(box, p2) && Inside(box, l.start1) && Inside(box, l.end1) &&
        Inside(box, l.start2) && Inside(box, l.end2) && Text().IsSelect(box, false))
        return true;
    if (!crossing)
        return false;
    return Inside(box, p1) || Inside(box, p2) || box.LineCrossExtents(l.start1, l.end1, true) ||
           box.LineCrossExtents(l.start2, l.end2, true) || box.LineCrossExtents(l.foot1, l.foot2, true);
}

CKgAlignDimension::CKgAlignDimension()
{
    SetEntityClass(CKgEnum::kAlignDimension);
}

CKgAlignDimension::CKgAlignDimension(const CKgAlignDimension& other)
    : CKgDimension(other), m_point1(other.m_point1), m_point2(other.m_point2),
      m_directPosition(other.m_directPosition)
{
}

CKgAlignDimension::CKgAlignDimension(CKmPoint3d point1, CKmPoint3d point2, CKmPoint3d directPosition,
                                     const wchar_t* text)
    : m_point1(point1), m_point2(point2), m_directPosition(directPosition)
{
    SetEntityClass(CKgEnum::kAlignDimension);
    SetDimText(text);
}

CKgEnum::ErrorStatus CKgAlignDimension::DrawGeometry()
{
    return DrawLinearGeometry(m_point1, m_point2, m_point2 - m_point1, m_directPosition,
                              m_point1.DistanceTo(m_point2));
}

CKgEnum::ErrorStatus CKgAlignDimension::GetGeomExtents(CKmExtents3d& extents) const
{
    LinearExtents(m_point1, m_point2, m_point2 - m_point1, m_directPosition, extents);
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgAlignDimension::TransformBy(const CKmMatrix3d& matrix)
{
    if (SamePoint(m_point1, m_point2))
        return CKgEnum::eOk;
    m_point1.Transform(matrix);
    m_point2.Transform(matrix);
    m_directPosition.Transform(matrix);
    return Text().TransformBy(matrix);
}

bool CKgAlignDimension::IsSelect(const CKmExtents3d& box, bool crossing) const
{
    return LinearSelect(m_point1, m_point2, m_point2 - m_point1, m_directPosition, box, crossing);
}

CKgLinearDimension::CKgLinearDimension()
{
    SetEntityClass(CKgEnum::kLinearDimension);
}

CKgLinearDimension::CKgLinearDimension(const CKgLinearDimension& other)
    : CKgDimension(other), m_point1(other.m_point1), m_point2(other.m_point2), m_direct(other.m_direct),
      m_directPosition(other.m_directPosition)
{
}

CKgLinearDimension::CKgLinearDimension(CKmPoint3d point1, CKmPoint3d point2, CKmVector3d direct,
                                       CKmPoint3d directPosition, const wchar_t* text)
    : m_point1(point1), m_point2(point2), m_direct(direct), m_directPosition(directPosition)
{
    SetEntityClass(CKgEnum::kLinearDimension);
    SetDimText(text);
}

CKgLinearDimension::CKgLinearDimension(CKmPoint3d point1, CKmPoint3d point2, bool horizontal, double offset,
                                       const wchar_t* text)
{
    SetEntityClass(CKgEnum::kLinearDimension);
    InitLinearDimension(point1, point2, horizontal ? CKgEnum::DimHorizontal : CKgEnum::DimVertical, offset, text);
}

CKgLinearDimension::CKgLinearDimension(CKmPoint3d point1, CKmPoint3d point2, CKgEnum::DimMode mode, double shift,
                                       double offset, const wchar_t* text)
{
    SetEntityClass(CKgEnum::kLinearDimension);
    if (mode == CKgEnum::DimHorizontal) {
        point1.y += shift;
        point2.y += shift;
    } else if (mode == CKgEnum::DimVertical) {
        point1.x += shift;
        point2.x += shift;
    } else if (mode == CKgEnum::DimAligned) {
        const CKmVector3d u = Unit(point2 - point1);
        const CKmVector3d right(u.y * shift, -u.x * shift, 0.0);
        point1 += right;
        point2 += right;
    }
    InitLinearDimension(point1, point2, mode, offset, text);
}

void CKgLinearDimension::InitLinearDimension(CKmPoint3d a, CKmPoint3d b, CKgEnum::DimMode mode, double offset,
                                             const wchar_t* text)
{
    m_point1 = m_point2 = m_directPosition = CKmPoint3d();
    m_direct = CKmVector3d();
    if (mode == CKgEnum::DimHorizontal) {
        const double y0 = offset > 0 ? std::max(a.y, b.y) : std::min(a.y, b.y);
        m_point1 = CKmPoint3d(a.x, y0, 0.0);
        m_point2 = CKmPoint3d(b.x, y0, 0.0);
        m_direct = CKmVector3d(1.0, 0.0, 0.0);
        m_directPosition = CKmPoint3d(a.x, y0 + offset, 0.0);
    } else if (mode == CKgEnum::DimVertical) {
        const double x0 = offset > 0 ? std::max(a.x, b.x) : std::min(a.x, b.x);
        m_point1 = CKmPoint3d(x0, a.y, 0.0);
        m_point2 = CKmPoint3d(x0, b.y, 0.0);
        m_direct = CKmVector3d(0.0, 1.0, 0.0);
        m_directPosition = CKmPoint3d(x0 + offset, a.y, 0.0);
    } else if (mode == CKgEnum::DimAligned) {
        m_point1 = a;
        m_point2 = b;
        m_direct = b - a;
        // Equal points keep the line through a.
        const CKmVector3d u = Unit(b - a);
        m_directPosition = CKmPoint3d(a.x + u.y * offset, a.y - u.x * offset, 0.0);
    }
    SetDimText(text);
}

CKgEnum::ErrorStatus CKgLinearDimension::DrawGeometry()
{
    const CKmVector3d t = Unit(m_direct);
    const CKmVector3d v = m_point2 - m_point1;
    return DrawLinearGeometry(m_point1, m_point2, t, m_directPosition, std::fabs(v.x * t.x + v.y * t.y));
}

CKgEnum::ErrorStatus CKgLinearDimension::GetGeomExtents(CKmExtents3d& extents) const
{
    LinearExtents(m_point1, m_point2, m_direct, m_directPosition, extents);
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgLinearDimension::TransformBy(const CKmMatrix3d& matrix)
{
    if (SamePoint(m_point1, m_point2))
        return CKgEnum::eOk;
    m_point1.Transform(matrix);
    m_point2.Transform(matrix);
    m_directPosition.Transform(matrix);
    m_direct.Transform(matrix);
    return Text().TransformBy(matrix);
}

bool CKgLinearDimension::IsSelect(const CKmExtents3d& box, bool crossing) const
{
    return LinearSelect(m_point1, m_point2, m_direct, m_directPosition, box, crossing);
}
