#include "CKgAngleDimension.h"

#include "CKgDimensionStyleRecord.h"
#include "CKgGl.h"
#include "KgDimGeometry.h"

#include "CKmArc.h"
#include "CKmExtents3d.h"
#include "CKmMatrix3d.h"

#include <cmath>
#include <utility>
#include <vector>

using namespace KgDim;

namespace {

// Direction angle in [0, 2pi): legs and arc point compared in one range, so
// legs on both sides of +x with the arc point between them keep their arc.
double Angle(double x, double y)
{
    double a = std::atan2(y, x);
    if (a < 0.0)
        a += 2.0 * kPi;
    return a >= 2.0 * kPi ? 0.0 : a;
}

CKmPoint3d OnArc(const CKmPoint3d& c, double r, double a)
{
    return CKmPoint3d(c.x + r * std::cos(a), c.y + r * std::sin(a), c.z);
}

std::vector<CKmPoint3d> ArcSamples(const CKmPoint3d& c, double r, double a1, double a2)
{
    const int m = 1 + static_cast<int>((a2 - a1) * 180.0 / kPi);
    std::vector<CKmPoint3d> points;
    for (int k = 0; k <= m; ++k)
        points.push_back(OnArc(c, r, a1 + (a2 - a1) * k / m));
    return points;
}

} // namespace

CKgAngleDimension::CKgAngleDimension()
{
    SetEntityClass(CKgEnum::kAngleDimension);
}

CKgAngleDimension::CKgAngleDimension(const CKgAngleDimension& other)
    : CKgDimension(other), m_center(other.m_center), m_vector1(other.m_vector1), m_vector2(other.m_vector2),
      m_directPosition(other.m_directPosition)
{
}

CKgAngleDimension::CKgAngleDimension(CKmPoint3d center, CKmVector3d lineVector1, CKmVector3d lineVector2,
                                     CKmPoint3d arcPoint, const wchar_t* text)
    : m_center(center), m_vector1(lineVector1), m_vector2(lineVector2), m_directPosition(arcPoint)
{
    SetEntityClass(CKgEnum::kAngleDimension);
    SetDimText(text);
}

CKgAngleDimension::CKgAngleDimension(CKmPoint3d center, CKmPoint3d point1, CKmPoint3d point2, CKmPoint3d arcPoint,
                                     const wchar_t* text)
    : CKgAngleDimension(center, point1 - center, point2 - center, arcPoint, text)
{
}

void CKgAngleDimension::ArcRange(double& start, double& end, double& radius) const
{
    start = Angle(m_vector1.x, m_vector1.y);
    end = Angle(m_vector2.x, m_vector2.y);
    if (start > end)
        std::swap(start, end);
    const double a = Angle(m_directPosition.x - m_center.x, m_directPosition.y - m_center.y);
    if (a < start || a > end) {
        const double first = end;
        end = start + 2.0 * kPi;
        start = first;
    }
    radius = std::hypot(m_directPosition.x - m_center.x, m_directPosition.y - m_center.y);
}

CKgEnum::ErrorStatus CKgAngleDimension::DrawGeometry()
{
    const CKgDimensionStyleRecord& style = Style();
    double a1 = 0.0, a2 = 0.0, r = 0.0;
    ArcRange(a1, a2, r);
    const std::vector<CKmPoint3d> arc = ArcSamples(m_center, r, a1, a2);
    Strip(arc.data(), static_cast<int>(arc.size()), KgGl::LineStrip);
    const double leg = r + style.HeadLineSize();
    const CKmPoint3d legs[] = {m_center, m_center + Unit(m_vector1) * leg, m_center,
                               m_center + Unit(m_vector2) * leg};
    Strip(legs, 4, KgGl::Lines);
    const double s = style.SymbolSize();
    if (2.0 * r * r > s * s) {
        const double chord = std::acos(1.0 - s * s / (2.0 * r * r));
        DrawArrowGeometry(OnArc(m_center, r, a1), OnArc(m_center, r, a1 + chord) - OnArc(m_center, r, a1));
        DrawArrowGeometry(OnArc(m_center, r, a2), OnArc(m_center, r, a2 - chord) - OnArc(m_center, r, a2));
    }
    const double mid = (a1 + a2) / 2.0;
    const CKmVector3d radial(std::cos(mid), std::sin(mid), 0.0);
    const CKmVector3d tangent = Left(radial);
    Text().SetTextPosition(ChooseTextSide(m_center + radial * (r + style.TextDelta()),
                                          m_center + radial * (r - style.TextDelta()), tangent));
    Text().SetTextDirect(tangent);
    return DrawDimTextGeometry();
}

CKgEnum::ErrorStatus CKgAngleDimension::GetGeomExtents(CKmExtents3d& extents) const
{
    double a1 = 0.0, a2 = 0.0, r = 0.0;
    ArcRange(a1, a2, r);
    if (r > kZero) {
        const CKmArc arc(m_center, r, a1, a2);
        double maxX = 0.0, minX = 0.0, maxY = 0.0, minY = 0.0;
        arc.GetLimitCoordinate(maxX, minX, maxY, minY);
        extents.AddPoint(CKmPoint3d(minX, minY, m_center.z));
        extents.AddPoint(CKmPoint3d(maxX, maxY, m_center.z));
    }
    const double leg = r + Style().HeadLineSize();
    extents.AddPoint(m_center + Unit(m_vector1) * leg);
    extents.AddPoint(m_center + Unit(m_vector2) * leg);
    extents.AddPoint(m_center);
    Text().GetGeomExtents(extents);
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgAngleDimension::TransformBy(const CKmMatrix3d& matrix)
{
    m_center.Transform(matrix);
    m_directPosition.Transform(matrix);
    m_vector1.Transform(matrix);
    m_vector2.Transform(matrix);
    return Text().TransformBy(matrix);
}

bool CKgAngleDimension::IsSelect(const CKmExtents3d& box, bool crossing) const
{
    if (crossing && Text().IsSelect(box, true))
        return true;
    CKmExtents3d own;
    GetGeomExtents(own);
    if (!own.ExtentsNull() && own <= box)
        return true;
    if (!crossing)
        return false;
    double a1 = 0.0, a2 = 0.0, r = 0.0;
    ArcRange(a1, a2, r);
    const double leg = r + Style().HeadLineSize();
    if (box.LineCrossExtents(m_center, m_center + Unit(m_vector1) * leg, true) ||
        box.LineCrossExtents(m_center, m_center + Unit(m_vector2) * leg, true))
        return true;
    for (const CKmPoint3d& p : ArcSamples(m_center, r, a1, a2))
        if (Inside(box, p))
            return true;
    return false;
}
