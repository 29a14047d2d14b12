#include "Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace cadhost {

Point3 Point3::normalized() const
{
    const double len = length();
    return len > 0.0 ? Point3{x / len, y / len, z / len} : Point3{};
}

double Point3::angleXY() const
{
    return normalizeAngle(std::atan2(y, x));
}

double dot(Point3 a, Point3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Point3 cross(Point3 a, Point3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Point3 polar(Point3 base, double angle, double distance)
{
    return {base.x + distance * std::cos(angle), base.y + distance * std::sin(angle), base.z};
}

Point3 perpLeft(Point3 v)
{
    return {-v.y, v.x, 0.0};
}

double normalizeAngle(double a)
{
    const double turn = 2.0 * kPi;
    a = std::fmod(a, turn);
    if (a < 0.0)
        a += turn;
    if (a >= turn)
        a = 0.0;
    return a;
}

Matrix3 Matrix3::translation(Point3 v)
{
    Matrix3 r;
    r.m[0][3] = v.x;
    r.m[1][3] = v.y;
    r.m[2][3] = v.z;
    return r;
}

Matrix3 Matrix3::scaling(double s, Point3 base)
{
    return scaling(s, s, s, base);
}

Matrix3 Matrix3::scaling(double sx, double sy, double sz, Point3 base)
{
    Matrix3 r;
    r.m[0][0] = sx;
    r.m[1][1] = sy;
    r.m[2][2] = sz;
    r.m[0][3] = base.x - sx * base.x;
    r.m[1][3] = base.y - sy * base.y;
    r.m[2][3] = base.z - sz * base.z;
    return r;
}

Matrix3 Matrix3::rotation(double angle, Point3 base)
{
    const double c = std::cos(angle), s = std::sin(angle);
    Matrix3 r;
    r.m[0][0] = c;
    r.m[0][1] = -s;
    r.m[1][0] = s;
    r.m[1][1] = c;
    r.m[0][3] = base.x - (c * base.x - s * base.y);
    r.m[1][3] = base.y - (s * base.x + c * base.y);
    return r;
}

Matrix3 Matrix3::fromAxes(Point3 origin, Point3 xAxis, Point3 yAxis, Point3 zAxis)
{
    Matrix3 r;
    const Point3 axes[3] = {xAxis, yAxis, zAxis};
    for (int c = 0; c < 3; ++c) {
        r.m[0][c] = axes[c].x;
        r.m[1][c] = axes[c].y;
        r.m[2][c] = axes[c].z;
    }
    r.m[0][3] = origin.x;
    r.m[1][3] = origin.y;
    r.m[2][3] = origin.z;
    return r;
}

Point3 Matrix3::apply(Point3 p) const
{
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Point3 Matrix3::applyVector(Point3 v) const
{
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix3 Matrix3::operator*(const Matrix3& o) const
{
    // Written out, each entry summed in the same order (from 0, or the
    // translation, then k = 0, 1, 2), so that the bits are those of the loop.
    Matrix3 r;
    for (int i = 0; i < 3; ++i) {
        const double a0 = m[i][0], a1 = m[i][1], a2 = m[i][2];
        r.m[i][0] = 0.0 + a0 * o.m[0][0] + a1 * o.m[1][0] + a2 * o.m[2][0];
        r.m[i][1] = 0.0 + a0 * o.m[0][1] + a1 * o.m[1][1] + a2 * o.m[2][1];
        r.m[i][2] = 0.0 + a0 * o.m[0][2] + a1 * o.m[1][2] + a2 * o.m[2][2];
        r.m[i][3] = m[i][3] + a0 * o.m[0][3] + a1 * o.m[1][3] + a2 * o.m[2][3];
    }
    return r;
}

double Matrix3::scaleXY() const
{
    return applyVector({1, 0, 0}).length();
}

bool Matrix3::mirrors() const
{
    return m[0][0] * m[1][1] - m[0][1] * m[1][0] < 0.0;
}

bool Matrix3::isIdentity() const
{
    return *this == Matrix3{};
}

Extents3::Extents3(Point3 a, Point3 b)
{
    add(a);
    add(b);
}

void Extents3::add(Point3 p)
{
    // A point with a non-finite coordinate has no place in the extents.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
        return;
    m_min = {std::min(m_min.x, p.x), std::min(m_min.y, p.y), std::min(m_min.z, p.z)};
    m_max = {std::max(m_max.x, p.x), std::max(m_max.y, p.y), std::max(m_max.z, p.z)};
}

void Extents3::add(const Extents3& other)
{
    if (other.isValid()) {
        add(other.m_min);
        add(other.m_max);
    }
}

Extents3 Extents3::transformed(const Matrix3& t) const
{
    Extents3 r;
    if (!isValid())
        return r;
    // A flat box has four corners: the other four would add the same points.
    const bool flat = std::memcmp(&m_min.z, &m_max.z, sizeof(double)) == 0;
    for (int i = 0; i < (flat ? 4 : 8); ++i) {
        const Point3 c{(i & 1) ? m_max.x : m_min.x, (i & 2) ? m_max.y : m_min.y, (i & 4) ? m_max.z : m_min.z};
        r.add(t.apply(c));
    }
    return r;
}

} // namespace cadhost
