#include "CKmVector3d.h"

#include "CKmMatrix3d.h"
#include "CKmRealOperator.h"

#include <cmath>

namespace
{
bool Near(double a, double b)
{
    return a == b || std::fabs(a - b) < KM_REAL_TOLERANCE;
}
}

void CKmVector3d::Set(double ax, double ay, double az)
{
    x = ax;
    y = ay;
    z = az;
}

double CKmVector3d::operator[](int i) const
{
    switch (i)
    {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    default: return 0.0;
    }
}

void CKmVector3d::SetXYPlane(double angle, double length)
{
    Set(std::cos(angle) * length, std::sin(angle) * length, 0.0);
}

bool CKmVector3d::operator==(const CKmVector3d& w) const
{
    return Near(x, w.x) && Near(y, w.y) && Near(z, w.z);
}

bool CKmVector3d::operator!=(const CKmVector3d& w) const
{
    return !(*this == w);
}

CKmVector3d CKmVector3d::operator+(const CKmVector3d& w) const
{
    return CKmVector3d(x + w.x, y + w.y, z + w.z);
}

CKmVector3d CKmVector3d::operator-(const CKmVector3d& w) const
{
    return CKmVector3d(x - w.x, y - w.y, z - w.z);
}

CKmVector3d CKmVector3d::operator-() const
{
    return CKmVector3d(-x, -y, -z);
}

CKmVector3d CKmVector3d::operator*(double f) const
{
    return CKmVector3d(x * f, y * f, z * f);
}

CKmVector3d CKmVector3d::operator/(double f) const
{
    return CKmVector3d(x / f, y / f, z / f);
}

CKmVector3d CKmVector3d::operator*(const CKmVector3d& w) const
{
    return CKmVector3d(y * w.z - z * w.y, z * w.x - x * w.z, x * w.y - y * w.x);
}

double CKmVector3d::operator|(const CKmVector3d& w) const
{
    return x * w.x + y * w.y + z * w.z;
}

CKmVector3d& CKmVector3d::operator+=(const CKmVector3d& w)
{
    x += w.x;
    y += w.y;
    z += w.z;
    return *this;
}

CKmVector3d& CKmVector3d::operator-=(const CKmVector3d& w)
{
    x -= w.x;
    y -= w.y;
    z -= w.z;
    return *this;
}

CKmVector3d& CKmVector3d::operator*=(double f)
{
    x *= f;
    y *= f;
    z *= f;
    return *this;
}

CKmVector3d& CKmVector3d::operator/=(double f)
{
    x /= f;
    y /= f;
    z /= f;
    return *this;
}

void CKmVector3d::Reverse()
{
    x = -x;
    y = -y;
    z = -z;
}

double CKmVector3d::GetLength() const
{
    return std::sqrt(x * x + y * y + z * z);
}

double CKmVector3d::GetLengthXY() const
{
    return std::sqrt(x * x + y * y);
}

double CKmVector3d::GetLengthYZ() const
{
    return std::sqrt(y * y + z * z);
}

double CKmVector3d::GetLengthZX() const
{
    return std::sqrt(x * x + z * z);
}

int CKmVector3d::IsZeroLength() const
{
    const double l = GetLength();
    return (l == 0 || l < KM_REAL_TOLERANCE) ? 1 : 0;
}

CKmVector3d CKmVector3d::GetNormal() const
{
    const double l = GetLength();
    return CKmVector3d(x / l, y / l, z / l);
}

void CKmVector3d::Normalize()
{
    const double l = GetLength();
    x /= l;
    y /= l;
    z /= l;
}

bool CKmVector3d::IsParallelTo(const CKmVector3d& w) const
{
    const CKmVector3d u = GetNormal();
    const CKmVector3d v = w.GetNormal();
    if (Near(u.x, v.x) && Near(u.y, v.y) && Near(u.z, v.z))
        return true;
    return Near(-u.x, v.x) && Near(-u.y, v.y) && Near(-u.z, v.z);
}

bool CKmVector3d::IsSameDirect(const CKmVector3d& w) const
{
    const CKmVector3d u = GetNormal();
    const CKmVector3d v = w.GetNormal();
    return Near(u.x, v.x) && Near(u.y, v.y) && Near(u.z, v.z);
}

bool CKmVector3d::IsCodirectionalTo(const CKmVector3d& w) const
{
    const double d = *this | w;
    return d == 0 || std::fabs(d) < KM_REAL_TOLERANCE;
}

CKmVector3d CKmVector3d::Codirectional() const
{
    // The row transform by a counter-clockwise rotation turns clockwise.
    const CKmMatrix3d m = CKmMatrix3d::Rotation(KM_PI / 2, CKmVector3d(0, 0, 1), CKmPoint3d(0, 0, 0));
    return GetTransform(m);
}

double CKmVector3d::GetAngleXY() const
{
    const double r = std::sqrt(x * x + y * y);
    if (r == 0)
        return 0.0;
    if (x > 0)
        return std::asin(y / r);
    return KM_PI - std::asin(y / r);
}

double CKmVector3d::GetAngleXY2() const
{
    const double r = std::sqrt(x * x + y * y);
    if (x > 0)
        return y >= 0 ? std::asin(y / r) : std::asin(y / r) + 2 * KM_PI;
    if (x < 0)
        return KM_PI - std::asin(y / r);
    if (y > 0)
        return KM_PI / 2;
    if (y < 0)
        return 4.71238898038469;
    return 0.0;
}

CKmVector3d CKmVector3d::GetTransform(const CKmMatrix3d& m) const
{
    return CKmVector3d(x * m(0, 0) + y * m(1, 0) + z * m(2, 0) + m(3, 0),
                       x * m(0, 1) + y * m(1, 1) + z * m(2, 1) + m(3, 1),
                       x * m(0, 2) + y * m(1, 2) + z * m(2, 2) + m(3, 2));
}

CKmVector3d CKmVector3d::operator*(const CKmMatrix3d& m) const
{
    return GetTransform(m);
}

CKmVector3d CKmVector3d::Transform(const CKmMatrix3d& m)
{
    *this = GetTransform(m);
    return *this;
}

void CKmVector3d::operator*=(const CKmMatrix3d& m)
{
    *this = GetTransform(m);
}
