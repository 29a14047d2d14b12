#include "CKmMatrix3d.h"

#include "CKmRealOperator.h"

#include <cmath>
#include <limits>

namespace
{
bool NearZero(double v)
{
    return v == 0 || std::fabs(v) < KM_REAL_TOLERANCE;
}

// Determinant of the 3x3 minor of m without row r and column c.
double Minor(const CKmMatrix3d& m, int r, int c)
{
    double a[3][3];
    for (int i = 0, ii = 0; i < 4; ++i)
    {
        if (i == r)
            continue;
        for (int j = 0, jj = 0; j < 4; ++j)
        {
            if (j == c)
                continue;
            a[ii][jj++] = m(i, j);
        }
        ++ii;
    }
    return CKmMatrix3d::dDeterminant3D(a);
}

CKmMatrix3d Diagonal(double a, double b, double c)
{
    CKmMatrix3d m;
    m(0, 0) = a;
    m(1, 1) = b;
    m(2, 2) = c;
    return m;
}
}

CKmMatrix3d::CKmMatrix3d()
{
    IdenticalMatrix();
}

void CKmMatrix3d::IdenticalMatrix()
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            entry[r][c] = r == c ? 1.0 : 0.0;
}

bool CKmMatrix3d::operator==(const CKmMatrix3d& b) const
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (!(entry[r][c] == b.entry[r][c] || std::fabs(entry[r][c] - b.entry[r][c]) < KM_REAL_TOLERANCE))
                return false;
    return true;
}

CKmMatrix3d CKmMatrix3d::operator+(const CKmMatrix3d& b) const
{
    CKmMatrix3d m(*this);
    m += b;
    return m;
}

CKmMatrix3d CKmMatrix3d::operator-(const CKmMatrix3d& b) const
{
    CKmMatrix3d m(*this);
    m -= b;
    return m;
}

CKmMatrix3d& CKmMatrix3d::operator+=(const CKmMatrix3d& b)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            entry[r][c] += b.entry[r][c];
    return *this;
}

CKmMatrix3d& CKmMatrix3d::operator-=(const CKmMatrix3d& b)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            entry[r][c] -= b.entry[r][c];
    return *this;
}

CKmMatrix3d CKmMatrix3d::operator*(const CKmMatrix3d& b) const
{
    CKmMatrix3d m;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
        {
            double s = 0.0;
            for (int k = 0; k < 4; ++k)
                s += entry[i][k] * b.entry[k][j];
            m.entry[i][j] = s;
        }
    return m;
}

CKmMatrix3d& CKmMatrix3d::operator*=(const CKmMatrix3d& b)
{
    *this = *this * b;
    return *this;
}

CKmMatrix3d& CKmMatrix3d::Transform(const CKmMatrix3d& m)
{
    *this = m * *this;
    return *this;
}

CKmMatrix3d CKmMatrix3d::operator/(const CKmMatrix3d&) const
{
    return CKmMatrix3d();
}

CKmMatrix3d& CKmMatrix3d::operator/=(const CKmMatrix3d&)
{
    IdenticalMatrix();
    return *this;
}

CKmMatrix3d CKmMatrix3d::Translation(CKmVector3d v)
{
    CKmMatrix3d m;
    m(0, 3) = v.x;
    m(1, 3) = v.y;
    m(2, 3) = v.z;
    return m;
}

CKmMatrix3d CKmMatrix3d::Rotation(double angle, const CKmVector3d& axis, const CKmPoint3d& base)
{
    const bool nx = NearZero(axis.x);
    const bool ny = NearZero(axis.y);
    const bool nz = NearZero(axis.z);
    if (nx && ny && nz)
        return CKmMatrix3d();

    CKmMatrix3d r;
    const int free = (nx ? 0 : 1) + (ny ? 0 : 1) + (nz ? 0 : 1);
    if (free == 1)
    {
        // About a coordinate axis; an axis pointing the negative way turns
        // the other way round, so the rotation follows the right-hand rule.
        const double sign = (!nx ? axis.x : !ny ? axis.y : axis.z) < 0 ? -1.0 : 1.0;
        const double c = std::cos(sign * angle);
        const double s = std::sin(sign * angle);
        if (!nx)
        {
            r(1, 1) = c; r(1, 2) = -s;
            r(2, 1) = s; r(2, 2) = c;
        }
        else if (!ny)
        {
            r(0, 0) = c; r(0, 2) = s;
            r(2, 0) = -s; r(2, 2) = c;
        }
        else
        {
            r(0, 0) = c; r(0, 1) = -s;
            r(1, 0) = s; r(1, 1) = c;
        }
    }
    else
    {
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        const double d = std::sqrt(axis.y * axis.y + axis.z * axis.z);
        const double l = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
        CKmMatrix3d a;
        a(1, 1) = axis.z / d; a(1, 2) = -axis.y / d;
        a(2, 1) = axis.y / d; a(2, 2) = axis.z / d;
        CKmMatrix3d b;
        b(0, 0) = d / l; b(0, 2) = -axis.x / l;
        b(2, 0) = axis.x / l; b(2, 2) = d / l;
        CKmMatrix3d rz;
        rz(0, 0) = c; rz(0, 1) = -s;
        rz(1, 0) = s; rz(1, 1) = c;
        r = InverseMatrix4D(a) * InverseMatrix4D(b) * rz * b * a;
    }
    const CKmPoint3d origin;
    return Translation(base - origin) * r * Translation(origin - base);
}

CKmMatrix3d CKmMatrix3d::Scaling(double s, const CKmPoint3d& base)
{
    const CKmPoint3d origin;
    return Translation(base - origin) * Diagonal(s, s, s) * Translation(origin - base);
}

CKmMatrix3d CKmMatrix3d::Scaling(const CKmScale3d& s, const CKmPoint3d& base)
{
    const CKmPoint3d origin;
    return Translation(base - origin) * Diagonal(s.x, s.y, s.z) * Translation(origin - base);
}

CKmMatrix3d CKmMatrix3d::Mirroring(const CKmPoint3d& p)
{
    const CKmPoint3d origin;
    return Translation(p - origin) * Diagonal(-1, -1, -1) * Translation(origin - p);
}

CKmMatrix3d CKmMatrix3d::Mirroring(const CKmPoint3d& p1, const CKmPoint3d& p2)
{
    return Rotation(KM_PI, p2 - p1, p2);
}

CKmMatrix3d CKmMatrix3d::Mirroring(const CKmPoint3d& p, const CKmVector3d& v)
{
    return Mirroring(p, p + v);
}

CKmMatrix3d CKmMatrix3d::InverseMatrix4D(const CKmMatrix3d& m, bool* invertible)
{
    const double det = MatrixDeterminant4D(m);
    CKmMatrix3d inv;
    if (det == 0 || !std::isfinite(det))
    {
        // No inverse: NaN entries rather than a plausible-looking identity.
        for (auto& row : inv.entry)
            for (double& v : row)
                v = std::numeric_limits<double>::quiet_NaN();
        if (invertible)
            *invertible = false;
        return inv;
    }
    const double f = 1.0 / det;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            inv.entry[c][r] = (((r + c) % 2) ? -1.0 : 1.0) * Minor(m, r, c) * f;
    if (invertible)
        *invertible = true;
    return inv;
}

double CKmMatrix3d::MatrixDeterminant4D(CKmMatrix3d m)
{
    double s = 0.0;
    for (int r = 0; r < 4; ++r)
        s += ((r % 2) ? -1.0 : 1.0) * m(r, 0) * Minor(m, r, 0);
    return s;
}

double CKmMatrix3d::dDeterminant3D(double a[3][3])
{
    return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
           a[1][0] * (a[0][1] * a[2][2] - a[0][2] * a[2][1]) +
           a[2][0] * (a[0][1] * a[1][2] - a[0][2] * a[1][1]);
}

CKmScale3d CKmMatrix3d::VectorScale() const
{
    const CKmPoint3d one = CKmPoint3d(1, 1, 1).GetTransform(*this);
    const CKmPoint3d zero = CKmPoint3d(0, 0, 0).GetTransform(*this);
    return CKmScale3d(std::fabs(one.x - zero.x), std::fabs(one.y - zero.y), std::fabs(one.z - zero.z));
}

double CKmMatrix3d::Scale() const
{
    const CKmScale3d s = VectorScale();
    return std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z) / std::sqrt(3.0);
}
