#include "CKmCircle.h"

#include "CKmCurrency.h"
#include "CKmExtents3d.h"
#include "CKmMatrix3d.h"

#include <cmath>

namespace
{
constexpr double kPi = 3.141592653589793;
constexpr double kTol = 5e-9;
} // namespace

CKmCircle::CKmCircle()
{
    SetCurveClass(ClassCircle);
}

CKmCircle::CKmCircle(const CKmPoint3d& c, double r) : center(c), radius(r)
{
    SetCurveClass(ClassCircle);
}

CKmCircle::CKmCircle(const CKmCircle& other) : CKmCurve(), center(other.center), radius(other.radius)
{
    SetCurveClass(ClassCircle);
}

CKmCircle& CKmCircle::operator=(const CKmCircle& other)
{
    center = other.center;
    radius = other.radius;
    return *this;
}

CKmCircle::~CKmCircle() = default;

CKmCurve::Class CKmCircle::GetCurveClass() const
{
    return ClassCircle;
}

void CKmCircle::GetGeomExtents(CKmExtents3d& ext) const
{
    ext.AddPoint(CKmPoint3d(center.x - radius, center.y - radius, center.z));
    ext.AddPoint(CKmPoint3d(center.x + radius, center.y + radius, center.z));
}

void CKmCircle::TransformBy(const CKmMatrix3d& m)
{
    center.Transform(m);
    radius *= m.Scale();
}

double CKmCircle::Length() const
{
    return 2.0 * kPi * radius;
}

int CKmCircle::GetPointByDistance(double, CKmPoint3d&) const
{
    return 1;
}

int CKmCircle::GetDistanceByPoint(CKmPoint3d, double&) const
{
    return 0;
}

int CKmCircle::GetIntersectPoint(const CKmCurve* const&, CArray<CKmPoint3d, CKmPoint3d&>&, int, int) const
{
    return 0;
}

int CKmCircle::PointOnCurve(const CKmPoint3d& pt, int) const
{
    // A point computed on the circle is a rounding step off the radius; the
    // library's default tolerance accepts it.
    const double d = center.DistanceTo(pt);
    return (d == radius || std::fabs(d - radius) < kTol) ? 1 : 0;
}

int CKmCircle::Extend(int, CKmCurve*, int)
{
    return 0;
}

int CKmCircle::GetFactorByPoint(CKmPoint3d, double&) const
{
    return 0;
}

int CKmCircle::GetPointByFactor(double, CKmPoint3d&) const
{
    return 0;
}

double CKmCircle::GetArea() const
{
    return kPi * radius * radius;
}

int CKmCircle::GetOrthPt(CKmPoint3d& foot, const CKmPoint3d& pt, int) const
{
    if (pt == center)
        return 0;
    CKmPoint3d found[2];
    const int k = CKmCurrency::GetCircleIntersectLine(center, radius, center, pt, found, 1, 1);
    if (k <= 0)
        return 0;
    if (k == 1 || pt.DistanceTo(found[0]) <= pt.DistanceTo(found[1]))
        foot = found[0];
    else
        foot = found[1];
    return 1;
}
