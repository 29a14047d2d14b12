#include "CKgArc.h"

#include "CKgGl.h"
#include "CKmArc.h"
#include "CKmExtents3d.h"
#include "CKmMatrix3d.h"

#include <cmath>
#include <numbers>

namespace
{
const double kTwoPi = 2.0 * std::numbers::pi;

// Start angle and the end angle made larger than it by up to one turn.
void SweepAngles(const CKmVector3d& start, const CKmVector3d& end, double& a, double& b)
{
    a = start.GetAngleXY();
    b = end.GetAngleXY();
    if (a > b)
        b += kTwoPi;
}

CKmVector3d UnitAt(double angle)
{
    CKmVector3d v;
    v.SetXYPlane(angle, 1.0);
    return v;
}
}  // namespace

CKgArc::CKgArc(const CKmArc& arc) : CKgArc(arc.center, arc.radius, arc.startVector, arc.endVector) {}

CKgArc::CKgArc(const CKmPoint3d& center, double radius, const CKmVector3d& start, const CKmVector3d& end)
    : m_center(center), m_radius(radius), m_startVector(start), m_endVector(end)
{
    SetEntityClass(CKgEnum::kArc);
}

CKgArc::CKgArc(const CKmPoint3d& center, double radius, double startAngle, double endAngle)
    : CKgArc(center, radius, UnitAt(startAngle), UnitAt(endAngle))
{
}

int CKgArc::SetStartAngle(double angle)
{
    m_startVector = UnitAt(angle);
    return 0;
}

int CKgArc::SetEndAngle(double angle)
{
    m_endVector = UnitAt(angle);
    return 0;
}

double CKgArc::StartAngle() const
{
    return m_startVector.GetAngleXY();
}

double CKgArc::EndAngle() const
{
    return m_endVector.GetAngleXY();
}

int CKgArc::SetStartVector3d(CKmVector3d v)
{
    if (v.GetLength() == 0.0)
        return CKgEnum::eInvalid;
    m_startVector = v.GetNormal();
    return 0;
}

int CKgArc::SetEndVector3d(CKmVector3d v)
{
    if (v.GetLength() == 0.0)
        return CKgEnum::eInvalid;
    m_endVector = v.GetNormal();
    return 0;
}

CKmPoint3d CKgArc::StartPoint() const
{
    const double a = StartAngle();
    return CKmPoint3d(m_center.x + m_radius * std::cos(a), m_center.y + m_radius * std::sin(a), 0.0);
}

CKmPoint3d CKgArc::EndPoint() const
{
    const double b = EndAngle();
    return CKmPoint3d(m_center.x + m_radius * std::cos(b), m_center.y + m_radius * std::sin(b), 0.0);
}

CKmPoint3d CKgArc::MidPoint() const
{
    double a, b;
    SweepAngles(m_startVector, m_endVector, a, b);
    const double m = (a + b) / 2.0;
    return CKmPoint3d(m_center.x + m_radius * std::cos(m), m_center.y + m_radius * std::sin(m), 0.0);
}

CKmArc CKgArc::Geometry() const
{
    return CKmArc(m_center, m_radius, m_startVector, m_endVector);
}

std::vector<CKmPoint3d> CKgArc::SweepPoints(const CKmArc& arc)
{
    double a, b;
    SweepAngles(arc.startVector, arc.endVector, a, b);
    const double sweep = b - a;
    const int n = 1 + static_cast<int>(sweep * 180.0 / std::numbers::pi);
    const double step = sweep / n;
    std::vector<CKmPoint3d> pts;
    pts.reserve(static_cast<size_t>(n) + 1);
    for (int i = 0; i <= n; ++i)
    {
        const double t = a + i * step;
        pts.emplace_back(arc.center.x + arc.radius * std::cos(t), arc.center.y + arc.radius * std::sin(t),
                         arc.center.z);
    }
    return pts;
}

void CKgArc::AddArcExtents(const CKmArc& arc, CKmExtents3d& extents)
{
    double maxX, minX, maxY, minY;
    arc.GetLimitCoordinate(maxX, minX, maxY, minY);
    extents.AddPoint(CKmPoint3d(minX, minY, arc.center.z));
    extents.AddPoint(CKmPoint3d(maxX, maxY, arc.center.z));
}

CKgEnum::ErrorStatus CKgArc::GetGeomExtents(CKmExtents3d& extents) const
{
    AddArcExtents(Geometry(), extents);
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgArc::TransformBy(const CKmMatrix3d& matrix)
{
    m_center.Transform(matrix);
    m_startVector.Transform(matrix);
    m_endVector.Transform(matrix);
    if (m_startVector.GetLength() > 0.0)
        m_startVector.Normalize();
    if (m_endVector.GetLength() > 0.0)
        m_endVector.Normalize();
    m_radius *= matrix.Scale();
    return CKgEnum::eOk;
}

bool CKgArc::IsSelect(const CKmExtents3d& box, bool crossing) const
{
    CKmExtents3d own;
    GetGeomExtents(own);
    if (own <= box)
        return true;
    if (!crossing)
        return false;
    for (const CKmPoint3d& p : SweepPoints(Geometry()))
        if (box.PointInExtents(p, true))
            return true;
    return false;
}

CKgEnum::ErrorStatus CKgArc::GetOsnapPoints(CKgEnum::OsnapMode mode,
                                            CArray<CKmPoint3d, CKmPoint3d&>& points) const
{
    switch (mode)
    {
    case CKgEnum::OsnapEnd:
        points.Add(StartPoint());
        points.Add(EndPoint());
        break;
    case CKgEnum::OsnapMid: points.Add(MidPoint()); break;
    case CKgEnum::OsnapCenter: points.Add(m_center); break;
    default: break;
    }
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgArc::DrawGeometry()
{
    CKgGlBackend& gl = KgGlCurrent();
    gl.Begin(KgGl::LineStrip);
    for (const CKmPoint3d& p : SweepPoints(Geometry()))
        gl.Vertex2d(p.x, p.y);
    gl.End();
    return CKgEnum::eOk;
}
