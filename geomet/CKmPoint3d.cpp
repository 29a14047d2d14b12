#include "CKmPoint3d.h"

#include "CKmMatrix3d.h"
#include "CKmRealOperator.h"
#include "KmRealEqual.h"

#include <cmath>
#include <ostream>

namespace
{
bool CoordEqual(double a, double b, double tol)
{
    const double t = tol >= 0 ? tol : KM_REAL_TOLERANCE;
    return a == b || std::fabs(a - b) < t;
}
}

void CKmPoint3d::Set(double ax, double ay, double az)
{
    x = ax;
    y = ay;
    z = az;
}

double CKmPoint3d::operator[](int i) const
{
    switch (i)
    {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    default: return 0.0;
    }
}

bool CKmPoint3d::operator==(const CKmPoint3d& p) const
{
    return Equal(p, -1);
}

bool CKmPoint3d::operator!=(const CKmPoint3d& p) const
{
    return !(*this == p);
}

bool CKmPoint3d::Equal(const CKmPoint3d& p, double tol) const
{
    return KmRealEqual(x, p.x, tol, KM_POINT_RELATIVE_TOLERANCE) && KmRealEqual(y, p.y, tol, KM_POINT_RELATIVE_TOLERANCE) &&
           KmRealEqual(z, p.z, tol, KM_POINT_RELATIVE_TOLERANCE);
}

bool CKmPoint3d::XEqual(double v, double tol) const
{
    return CoordEqual(x, v, tol);
}

bool CKmPoint3d::YEqual(double v, double tol) const
{
    return CoordEqual(y, v, tol);
}

bool CKmPoint3d::ZEqual(double v, double tol) const
{
    return CoordEqual(z, v, tol);
}

double CKmPoint3d::XTo(const CKmPoint3d& p) const
{
    return std::fabs(x - p.x);
}

double CKmPoint3d::YTo(const CKmPoint3d& p) const
{
    return std::fabs(y - p.y);
}

double CKmPoint3d::ZTo(const CKmPoint3d& p) const
{
    return std::fabs(z - p.z);
}

double CKmPoint3d::DistanceTo(const CKmPoint3d& p) const
{
    const double dx = x - p.x;
    const double dy = y - p.y;
    const double dz = z - p.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

CKmPoint3d CKmPoint3d::MiddleTo(const CKmPoint3d& p) const
{
    return CKmPoint3d((x + p.x) * 0.5, (y + p.y) * 0.5, (z + p.z) * 0.5);
}

CKmPoint3d CKmPoint3d::FactorTo(const CKmPoint3d& p, double t) const
{
    return CKmPoint3d((p.x - x) * t + x, (p.y - y) * t + y, (p.z - z) * t + z);
}

CKmPoint3d CKmPoint3d::ExtendTo(const CKmPoint3d& p, double d) const
{
    return FactorTo(p, d / DistanceTo(p));
}

CKmVector3d CKmPoint3d::operator-(const CKmPoint3d& p) const
{
    return CKmVector3d(x - p.x, y - p.y, z - p.z);
}

CKmPoint3d CKmPoint3d::operator+(const CKmVector3d& v) const
{
    return CKmPoint3d(x + v.x, y + v.y, z + v.z);
}

CKmPoint3d CKmPoint3d::operator-(const CKmVector3d& v) const
{
    return CKmPoint3d(x - v.x, y - v.y, z - v.z);
}

CKmPoint3d& CKmPoint3d::operator+=(const CKmVector3d& v)
{
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
}

CKmPoint3d& CKmPoint3d::operator-=(const CKmVector3d& v)
{
    x -= v.x;
    y -= v.y;
    z -= v.z;
    return *this;
}

CKmPoint3d CKmPoint3d::GetTransform(const CKmMatrix3d& m) const
{
    return CKmPoint3d(m(0, 0) * x + m(0, 1) * y + m(0, 2) * z + m(0, 3),
                      m(1, 0) * x + m(1, 1) * y + m(1, 2) * z + m(1, 3),
                      m(2, 0) * x + m(2, 1) * y + m(2, 2) * z + m(2, 3));
}

CKmPoint3d CKmPoint3d::Transform(const CKmMatrix3d& m)
{
    *this = GetTransform(m);
    return *this;
}

CKmPoint3d CKmPoint3d::operator*(const CKmMatrix3d& m) const
{
    return GetTransform(m);
}

CKmPoint3d& CKmPoint3d::operator*=(const CKmMatrix3d& m)
{
    *this = GetTransform(m);
    return *this;
}

void PrintTo(const CKmPoint3d& p, std::ostream* os)
{
    *os << "(" << p.x << ", " << p.y << ", " << p.z << ")";
}

void PrintTo(const CKmVector3d& v, std::ostream* os)
{
    *os << "<" << v.x << ", " << v.y << ", " << v.z << ">";
}
