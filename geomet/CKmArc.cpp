#include "CKmArc.h"

#include "CKmCurrency.h"
#include "CKmExtents3d.h"
#include "CKmLine3d.h"
#include "CKmMatrix3d.h"
#include "CKmPolyline.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 2.0 * kPi;
constexpr double kTol = 5e-9;

double Tolerance(double tol) { return tol >= 0.0 ? tol : kTol; }

// Unit direction of centre + v after the point transform, so that rotations
// turn it the same way as points.
CKmVector3d TransformDirection(const CKmMatrix3d& m, const CKmPoint3d& centre, const CKmVector3d& v)
{
    if (v.IsZeroLength())
        return v;
    const CKmPoint3d tip = centre + v.GetNormal();
    CKmVector3d turned = tip.GetTransform(m) - centre.GetTransform(m);
    if (!turned.IsZeroLength())
        turned.Normalize();
    return turned;
}
} // namespace

CKmArc::CKmArc()
{
    SetCurveClass(ClassArc);
}

CKmArc::CKmArc(const CKmPoint3d& c, double r, const CKmVector3d& s, const CKmVector3d& e)
    : center(c), radius(r), startVector(s), endVector(e)
{
    SetCurveClass(ClassArc);
}

CKmArc::CKmArc(const CKmPoint3d& c, double r, double startAngle, double endAngle)
    : center(c),
      radius(r),
      startVector(std::cos(startAngle), std::sin(startAngle), 0.0),
      endVector(std::cos(endAngle), std::sin(endAngle), 0.0)
{
    SetCurveClass(ClassArc);
}

CKmArc::CKmArc(const CKmArc& other)
    : CKmCurve(), center(other.center), radius(other.radius), startVector(other.startVector),
      endVector(other.endVector)
{
    SetCurveClass(ClassArc);
}

CKmArc& CKmArc::operator=(const CKmArc& other)
{
    center = other.center;
    radius = other.radius;
    startVector = other.startVector;
    endVector = other.endVector;
    return *this;
}

CKmArc::~CKmArc() = default;

int CKmArc::SetArcBy3Pt(const CKmPoint3d& c, const CKmPoint3d& startPt, const CKmPoint3d& endPt)
{
    return SetArcBy3PtPreci(c, startPt, endPt, kTol);
}

int CKmArc::SetArcBy3PtPreci(const CKmPoint3d& c, const CKmPoint3d& startPt, const CKmPoint3d& endPt,
                             double tol)
{
    const double t = Tolerance(tol);
    const double r1 = c.DistanceTo(startPt);
    const double r2 = c.DistanceTo(endPt);
    if (r1 != r2 && std::fabs(r1 - r2) >= t)
        return 0;
    if (r1 == 0.0 || std::fabs(r1) < t)
        return 0;
    center = c;
    radius = r1;
    startVector = startPt - c;
    endVector = endPt - c;
    return 1;
}

CKmCurve::Class CKmArc::GetCurveClass() const
{
    return ClassArc;
}

double CKmArc::GetStartAngle() const
{
    return startVector.GetAngleXY();
}

double CKmArc::GetStartAngle2() const
{
    return startVector.GetAngleXY2();
}

double CKmArc::GetEndAngle() const
{
    const double s = startVector.GetAngleXY();
    double e = endVector.GetAngleXY();
    if (e < s)
        e += kTwoPi;
    return e;
}

double CKmArc::GetEndAngle2() const
{
    const double s = startVector.GetAngleXY2();
    double e = endVector.GetAngleXY2();
    if (e < s)
        e += kTwoPi;
    return e;
}

double CKmArc::GetArcRadius() const
{
    double sweep = endVector.GetAngleXY() - startVector.GetAngleXY();
    if (sweep < 0.0)
        sweep += kTwoPi;
    return sweep;
}

CKmPoint3d CKmArc::GetStartPt() const
{
    return CKmCurrency::GetLinePointByDistance(center, center + startVector, radius);
}

CKmPoint3d CKmArc::GetEndPt() const
{
    return CKmCurrency::GetLinePointByDistance(center, center + endVector, radius);
}

double CKmArc::Length() const
{
    return GetArcRadius() * radius;
}

double CKmArc::GetArea() const
{
    return 0.0;
}

void CKmArc::GetGeomExtents(CKmExtents3d& ext) const
{
    const CKmPoint3d s = center + startVector.GetNormal() * radius;
    const CKmPoint3d e = center + endVector.GetNormal() * radius;
    const double aS = CKmCurrency::GetLineAngle(center, s);
    const double aE = CKmCurrency::GetLineAngle(center, e);
    ext.AddPoint(s);
    ext.AddPoint(e);
    if (aS > aE)
        ext.AddPoint(CKmPoint3d(center.x + radius, center.y, center.z));
    const double quarters[3] = {kPi / 2.0, kPi, 3.0 * kPi / 2.0};
    const CKmPoint3d extremes[3] = {CKmPoint3d(center.x, center.y + radius, center.z),
                                    CKmPoint3d(center.x - radius, center.y, center.z),
                                    CKmPoint3d(center.x, center.y - radius, center.z)};
    for (int i = 0; i < 3; ++i)
    {
        double a = aS - quarters[i];
        double b = aE - quarters[i];
        if (std::fabs(a) < kTol)
            a = 0.0;
        else if (a < 0.0)
            a += kTwoPi;
        if (std::fabs(b) < kTol)
            b = 0.0;
        else if (b < 0.0)
            b += kTwoPi;
        if (a > b)
            ext.AddPoint(extremes[i]);
    }
}

void CKmArc::GetLimitCoordinate(double& maxX, double& minX, double& maxY, double& minY) const
{
    const double aS = startVector.GetAngleXY();
    const double aE = endVector.GetAngleXY();
    double sweep = aE - aS;
    if (sweep < 0.0)
        sweep += kTwoPi;
    const CKmPoint3d s = center + startVector.GetNormal() * radius;
    const CKmPoint3d e = center + endVector.GetNormal() * radius;
    auto reaches = [&](double q) {
        double delta = q - aS;
        while (delta < 0.0)
            delta += kTwoPi;
        while (delta >= kTwoPi)
            delta -= kTwoPi;
        return sweep >= delta;
    };
    maxX = reaches(0.0) ? center.x + radius : std::max(s.x, e.x);
    minX = reaches(kPi) ? center.x - radius : std::min(s.x, e.x);
    maxY = reaches(kPi / 2.0) ? center.y + radius : std::max(s.y, e.y);
    minY = reaches(3.0 * kPi / 2.0) ? center.y - radius : std::min(s.y, e.y);
}

int CKmArc::PointOnCurve(const CKmPoint3d& pt, int) const
{
    return CKmCurrency::PointOnArc(center, radius, GetStartAngle(), GetEndAngle(), pt, kTol);
}

int CKmArc::GetPointByDistance(double d, CKmPoint3d& pt) const
{
    const double len = Length();
    if (d <= -kTol || d - len >= kTol)
        return 0;
    if (std::fabs(d) < kTol)
    {
        pt = GetStartPt();
        return 1;
    }
    const double a = d / radius;
    const double c = std::cos(a);
    const double s = std::sin(a);
    CKmVector3d v(startVector.x * c - startVector.y * s, startVector.x * s + startVector.y * c,
                  startVector.z);
    v.Normalize();
    pt = center + v * radius;
    return 1;
}

int CKmArc::GetDistanceByPoint(CKmPoint3d pt, double& d) const
{
    return GetDistanceByPointPreci(pt, d, kTol);
}

int CKmArc::GetDistanceByPointPreci(CKmPoint3d pt, double& d, double tol) const
{
    if (pt.Equal(GetStartPt(), tol))
    {
        d = 0.0;
        return 1;
    }
    const double aS = GetStartAngle();
    double aE = endVector.GetAngleXY();
    if (aS > aE)
        aE += kTwoPi;
    if (!CKmCurrency::PointOnArc(center, radius, aS, aE, pt, tol))
        return 0;
    const double t = Tolerance(tol);
    const double p = CKmCurrency::GetLineAngle(center, pt);
    double h = aS > p ? p + kTwoPi : p;
    while (h - kTwoPi >= aS || std::fabs(h - kTwoPi - aS) < t)
        h -= kTwoPi;
    d = (h - aS) * radius;
    return 1;
}

int CKmArc::GetFactorByPoint(CKmPoint3d pt, double& f) const
{
    const double aS = GetStartAngle();
    double aE = endVector.GetAngleXY();
    if (aS > aE)
        aE += kTwoPi;
    if (!CKmCurrency::PointOnArc(center, radius, aS, aE, pt, kTol))
        return 0;
    double d = 0.0;
    GetDistanceByPoint(pt, d);
    f = d / Length();
    return 1;
}

int CKmArc::GetPointByFactor(double f, CKmPoint3d& pt) const
{
    if (f > 1.0 || f < 0.0)
        return 0;
    return GetPointByDistance(Length() * f, pt) ? 1 : 0;
}

int CKmArc::GetOrthPt(CKmPoint3d& foot, const CKmPoint3d& pt, int extend) const
{
    if (pt == center)
        return 0;
    CKmPoint3d found[2];
    const int k = CKmCurrency::GetArcIntersectLine(center, radius, GetStartAngle(), GetEndAngle(),
                                                   center, pt, found, extend, 1, 1);
    if (k <= 0)
        return 0;
    if (k == 1 || pt.DistanceTo(found[0]) <= pt.DistanceTo(found[1]))
        foot = found[0];
    else
        foot = found[1];
    return 1;
}

void CKmArc::TransformBy(const CKmMatrix3d& m)
{
    CKmVector3d s = TransformDirection(m, center, startVector);
    CKmVector3d e = TransformDirection(m, center, endVector);
    // A mirror reverses the sense of travel: exchange the ends so that the arc
    // still runs counter-clockwise over the transformed points.
    if (m(0, 0) * m(1, 1) - m(0, 1) * m(1, 0) < 0.0)
        std::swap(s, e);
    center.Transform(m);
    startVector = s;
    endVector = e;
    radius *= m.Scale();
}

int CKmArc::Extend(int atStart, double length)
{
    const double a = length / radius;
    if (atStart)
    {
        const double aS = GetStartAngle();
        startVector = CKmVector3d(std::cos(aS - a), std::sin(aS - a), 0.0);
    }
    else
    {
        const double aE = GetEndAngle();
        endVector = CKmVector3d(std::cos(aE + a), std::sin(aE + a), 0.0);
    }
    return 1;
}

int CKmArc::Extend(int, CKmCurve*, int)
{
    return 0;
}

int CKmArc::GetIntersectPoint(const CKmCurve* const& other, CArray<CKmPoint3d, CKmPoint3d&>& pts,
                              int extendThis, int extendOther) const
{
    if (!other)
        return 0;
    const double aS = GetStartAngle();
    const double aE = GetEndAngle();
    int count = 0;
    switch (other->GetCurveClass())
    {
    case ClassLine:
    {
        const auto* line = static_cast<const CKmLine3d*>(other);
        count = CKmCurrency::GetArcIntersectLine(center, radius, aS, aE, line->m_ptStart, line->m_ptEnd, pts,
                                                 extendThis, extendOther, extendOther);
        break;
    }
    case ClassArc:
    {
        const auto* arc = static_cast<const CKmArc*>(other);
        count = CKmCurrency::GetArcIntersectArc(center, radius, aS, aE, arc->center, arc->radius,
                                                arc->GetStartAngle(), arc->GetEndAngle(), pts,
                                                extendThis, extendOther);
        break;
    }
    case ClassPolyline:
    {
        // The polyline's own arc segments count, so meet it through its
        // intersection with this arc.
        const auto* poly = static_cast<const CKmPolyline*>(other);
        CArray<CKmPoint3d, CKmPoint3d&> found;
        count = poly->GetIntersectArc(*this, found, extendOther, extendOther, extendThis);
        if (count > 0)
            pts.Append(found);
        break;
    }
    default:
        return 0;
    }
    // Two arcs on one circle that overlap give -1: no point, no success.
    return count > 0 ? 1 : 0;
}
