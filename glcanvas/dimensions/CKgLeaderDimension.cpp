#include "CKgLeaderDimension.h"

#include "CKgDimensionStyleRecord.h"
#include "CKgGl.h"
#include "KgDimGeometry.h"

#include "CKmExtents3d.h"
#include "CKmMatrix3d.h"
#include "CKmRealOperator.h"

#include <algorithm>

using namespace KgDim;

CKgLeaderDimension::CKgLeaderDimension()
{
    SetEntityClass(CKgEnum::kLeaderDimension);
}

CKgLeaderDimension::CKgLeaderDimension(const CKgLeaderDimension& other)
    : CKgDimension(other), m_point(other.m_point), m_leader(other.m_leader), m_liner(other.m_liner)
{
    SetDimText2(other.DimText2());
}

CKgLeaderDimension::CKgLeaderDimension(CKmPoint3d point, CKmVector3d leader, CKmVector3d line,
                                       const wchar_t* text1, const wchar_t* text2)
    : m_point(point), m_leader(leader), m_liner(line)
{
    SetEntityClass(CKgEnum::kLeaderDimension);
    SetDimText(text1);
    SetDimText2(text2);
}

CKgLeaderDimension::CKgLeaderDimension(CKmPoint3d point, CKmVector3d leader, bool horizontal,
                                       const wchar_t* text1, const wchar_t* text2)
    : CKgLeaderDimension(point, leader,
                         horizontal ? CKmVector3d(CKmRealOperator::RealSign(leader.x), 0.0, 0.0)
                                    : CKmVector3d(0.0, CKmRealOperator::RealSign(leader.y), 0.0),
                         text1, text2)
{
}

int CKgLeaderDimension::SetDimText2(const wchar_t* text)
{
    if (text)
        m_text2.SetText(text);
    return 0;
}

CKgEnum::ErrorStatus CKgLeaderDimension::SetDimStyleRecord(CKgDimensionStyleRecord* style)
{
    const CKgEnum::ErrorStatus status = CKgDimension::SetDimStyleRecord(style);
    if (status != CKgEnum::eOk)
        return status;
    if (style->Font())
        m_text2.SetTextFont(style->Font());
    m_text2.SetTextHeight(style->TextHeight());
    return CKgEnum::eOk;
}

CKmVector3d CKgLeaderDimension::ShelfDirection() const
{
    return IsZero(m_liner) ? CKmVector3d(1.0, 0.0, 0.0) : Unit(m_liner);
}

double CKgLeaderDimension::ShelfLength() const
{
    CKgShape first(Text());
    CKgShape second(m_text2);
    first.SetTextDirect(CKmVector3d(1.0, 0.0, 0.0));
    second.SetTextDirect(CKmVector3d(1.0, 0.0, 0.0));
    return std::max(TextWidth(first), TextWidth(second)) + 2.0 * Style().TextSpace();
}

CKgEnum::ErrorStatus CKgLeaderDimension::DrawGeometry()
{
    const CKgDimensionStyleRecord& style = Style();
    if (Measurement() && DynMeasure())
        SetLenDimValue(DynValue());
    m_text2.SetTextHeight(style.TextHeight());
    Text().SetTextDirect(CKmVector3d(1.0, 0.0, 0.0));
    m_text2.SetTextDirect(CKmVector3d(1.0, 0.0, 0.0));
    const double length = ShelfLength();
    const CKmVector3d u = ShelfDirection();
    const CKmPoint3d knee = m_point + m_leader;
    const CKmPoint3d end = knee + u * length;
    const CKmPoint3d strip[] = {m_point, knee, end};
    Strip(strip, 3, KgGl::LineStrip);
    // The first text goes above the shelf whichever way it runs.
    const CKmPoint3d middle = knee + u * (length / 2.0);
    const CKmPoint3d left = middle + Left(u) * style.TextDelta();
    const CKmPoint3d right = middle - Left(u) * style.TextDelta();
    const CKmPoint3d first = ChooseTextSide(left, right, u);
    Text().SetTextPosition(first);
    m_text2.SetTextPosition(SamePoint(first, left) ? right : left);
    Text().SetTextDirect(u);
    m_text2.SetTextDirect(u);
    const CKgEnum::ErrorStatus status = DrawDimTextGeometry();
    InitTextDirect(m_text2);
    DrawTextGeometry(m_text2);
    return status;
}

CKgEnum::ErrorStatus CKgLeaderDimension::GetGeomExtents(CKmExtents3d& extents) const
{
    Text().GetGeomExtents(extents);
    m_text2.GetGeomExtents(extents);
    const CKmPoint3d knee = m_point + m_leader;
    extents.AddPoint(m_point);
    extents.AddPoint(knee);
    extents.AddPoint(knee + ShelfDirection() * ShelfLength());
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgLeaderDimension::TransformBy(const CKmMatrix3d& matrix)
{
    m_point.Transform(matrix);
    m_leader.Transform(matrix);
    m_liner.Transform(matrix);
    Text().TransformBy(matrix);
    return m_text2.TransformBy(matrix);
}

bool CKgLeaderDimension::IsSelect(const CKmExtents3d& box, bool crossing) const
{
    if (crossing && (Text().IsSelect(box, true) || m_text2.IsSelect(box, true)))
        return true;
    const CKmPoint3d knee = m_point + m_leader;
    const CKmPoint3d shelf = knee + m_liner;
    if (Inside(box, m_point) && Inside(box, knee) && Inside(box, shelf) && Text().IsSelect(box, false) &&
        m_text2.IsSelect(box, false))
        return true;
    return crossing && (box.LineCrossExtents(m_point, knee, true) || box.LineCrossExtents(knee, shelf, true));
}
