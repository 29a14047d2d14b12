#include "CKgRadiusDimension.h"

#include "CKgDimensionStyleRecord.h"
#include "KgDimGeometry.h"

#include "CKmExtents3d.h"
#include "CKmMatrix3d.h"
#include "CKmStringOperator.h"

using namespace KgDim;

namespace {

// Segment a-b with its text: selected when the text is (crossing), when both
// ends and the text lie inside (window), or when the segment crosses (crossing).
bool SelectSegment(const CKmPoint3d& a, const CKmPoint3d& b, const CKgShape& text, const CKmExtents3d& box,
                   bool crossing)
{
    if (crossing && text.IsSelect(box, true))
        return true;
    if (Inside(box, a) && Inside(box, b) && text.IsSelect(box, false))
        return true;
    return crossing && box.LineCrossExtents(a, b, true);
}

} // namespace

CKgRadiusDimension::CKgRadiusDimension()
{
    SetEntityClass(CKgEnum::kRadiusDimension);
}

CKgRadiusDimension::CKgRadiusDimension(const CKgRadiusDimension& other)
    : CKgDimension(other), m_center(other.m_center), m_vector(other.m_vector), m_extend(other.m_extend)
{
}

CKgRadiusDimension::CKgRadiusDimension(CKmPoint3d center, CKmVector3d dimVector, double extend, const wchar_t* text)
    : m_center(center), m_vector(dimVector), m_extend(extend)
{
    SetEntityClass(CKgEnum::kRadiusDimension);
    SetDimText(text);
}

CKgRadiusDimension::CKgRadiusDimension(CKmPoint3d center, CKmPoint3d arcPoint, double extend, const wchar_t* text)
    : CKgRadiusDimension(center, arcPoint - center, extend, text)
{
}

void CKgRadiusDimension::Leader(CKmPoint3d& tip, CKmPoint3d& end) const
{
    tip = m_center + m_vector;
    end = tip + Unit(m_vector) * m_extend;
}

CKgEnum::ErrorStatus CKgRadiusDimension::DrawGeometry()
{
    if (IsZero(m_vector))
        return CKgEnum::eOk;
    CKmPoint3d tip, end;
    Leader(tip, end);
    Line(tip, end);
    DrawArrowGeometry(tip, end - tip);
    const CKmVector3d side = Left(Unit(m_vector) * -1.0) * Style().TextDelta();
    if (!DimText())
        SetDimText(CKmStringOperator::GetRealString(m_vector.GetLengthXY(), -1).GetString());
    Text().SetTextPosition(ChooseTextSide(end + side, end - side, m_vector));
    Text().SetTextDirect(m_vector);
    return DrawDimTextGeometry();
}

CKgEnum::ErrorStatus CKgRadiusDimension::GetGeomExtents(CKmExtents3d& extents) const
{
    CKmPoint3d tip, end;
    Leader(tip, end);
    extents.AddPoint(tip);
    extents.AddPoint(end);
    if (IsZero(m_vector))
        return CKgEnum::eOk;
    const CKmVector3d side = Left(Unit(m_vector) * -1.0) * Style().TextDelta();
    PlacedTextExtents(ChooseTextSide(end + side, end - side, m_vector), m_vector, extents);
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgRadiusDimension::TransformBy(const CKmMatrix3d& matrix)
{
    m_vector.Transform(matrix);
    m_center.Transform(matrix);
    return Text().TransformBy(matrix);
}

bool CKgRadiusDimension::IsSelect(const CKmExtents3d& box, bool crossing) const
{
    CKmPoint3d tip, end;
    Leader(tip, end);
    return SelectSegment(tip, end, Text(), box, crossing);
}

CKgDiameterDimension::CKgDiameterDimension()
{
    SetEntityClass(CKgEnum::kDiameterDimension);
}

CKgDiameterDimension::CKgDiameterDimension(const CKgDiameterDimension& other)
    : CKgDimension(other), m_vector(other.m_vector), m_center(other.m_center)
{
}

CKgDiameterDimension::CKgDiameterDimension(CKmPoint3d center, CKmVector3d dimVector, const wchar_t* text)
    : m_vector(dimVector), m_center(center)
{
    SetEntityClass(CKgEnum::kDiameterDimension);
    SetDimText(text);
}

CKgDiameterDimension::CKgDiameterDimension(CKmPoint3d center, CKmPoint3d point, const wchar_t* text)
    : CKgDiameterDimension(center, point - center, text)
{
}

CKgEnum::ErrorStatus CKgDiameterDimension::DrawGeometry()
{
    if (IsZero(m_vector))
        return CKgEnum::eOk;
    const CKmPoint3d p1 = m_center + m_vector;
    const CKmPoint3d p2 = m_center - m_vector;
    Line(p1, p2);
    DrawArrowGeometry(p1, p2 - p1);
    DrawArrowGeometry(p2, p1 - p2);
    const CKmVector3d side = Left(Unit(m_vector)) * Style().TextDelta();
    if (!DimText())
        SetDimText(CKmStringOperator::GetRealString(p1.DistanceTo(p2), -1).GetString());
    Text().SetTextPosition(ChooseTextSide(m_center + side, m_center - side, m_vector));
    Text().SetTextDirect(m_vector);
    return DrawDimTextGeometry();
}

CKgEnum::ErrorStatus CKgDiameterDimension::GetGeomExtents(CKmExtents3d& extents) const
{
    extents.AddPoint(m_center + m_vector);
    extents.AddPoint(m_center - m_vector);
    const CKmVector3d side = Left(Unit(m_vector)) * Style().TextDelta();
    PlacedTextExtents(ChooseTextSide(m_center + side, m_center - side, m_vector), m_vector, extents);
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgDiameterDimension::TransformBy(const CKmMatrix3d& matrix)
{
    m_center.Transform(matrix);
    m_vector.Transform(matrix);
    return Text().TransformBy(matrix);
}

bool CKgDiameterDimension::IsSelect(const CKmExtents3d& box, bool crossing) const
{
    return SelectSegment(m_center + m_vector, m_center - m_vector, Text(), box, crossing);
}
