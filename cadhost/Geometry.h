#pragma once
// Plain geometry values of the drawing database: world coordinates in drawing
// units, angles in radians counter-clockwise from the X axis.
#include <cmath>
#include <limits>

namespace cadhost {

// Points closer than this (in drawing units) count as equal.
inline constexpr double kPointTolerance = 1e-10;
inline constexpr double kPi = 3.141592653589793;

struct Point3
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    friend Point3 operator+(Point3 a, Point3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Point3 operator-(Point3 a, Point3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Point3 operator*(Point3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
    friend Point3 operator*(double s, Point3 a) { return a * s; }
    friend bool operator==(const Point3&, const Point3&) = default;

    double length() const { return std::sqrt(x * x + y * y + z * z); }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
    double distanceTo(Point3 other) const { return (other - *this).length(); }
    bool isEqualTo(Point3 other, double tol = kPointTolerance) const { return distanceTo(other) <= tol; }
    Point3 normalized() const;
    // Angle of the XY projection, in [0, 2 pi).
    double angleXY() const;
};

double dot(Point3 a, Point3 b);
Point3 cross(Point3 a, Point3 b);
Point3 polar(Point3 base, double angle, double distance);
// The XY vector turned counter-clockwise by a right angle.
Point3 perpLeft(Point3 v);
// Angle normalised into [0, 2 pi).
double normalizeAngle(double a);

// Affine transform of 3-D points: rows of a 3x4 matrix, applied as M * (x, y, z, 1).
class Matrix3
{
public:
    Matrix3() = default;

    static Matrix3 translation(Point3 v);
    static Matrix3 scaling(double s, Point3 base = {});
    static Matrix3 scaling(double sx, double sy, double sz, Point3 base = {});
    static Matrix3 rotation(double angle, Point3 base = {});
    // Maps (1,0,0), (0,1,0), (0,0,1) to the given axes and the origin to `origin`.
    static Matrix3 fromAxes(Point3 origin, Point3 xAxis, Point3 yAxis, Point3 zAxis);

    double at(int row, int col) const { return m[row][col]; }
    void set(int row, int col, double v) { m[row][col] = v; }

    Point3 apply(Point3 p) const;
    Point3 applyVector(Point3 v) const;
    // this * other: other is applied first.
    Matrix3 operator*(const Matrix3& other) const;
    // Length of the transformed X axis: the scale of a uniform transform.
    double scaleXY() const;
    // True when the transform turns the XY plane over (negative determinant).
    bool mirrors() const;
    bool isIdentity() const;
    bool operator==(const Matrix3&) const = default;

private:
    double m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
};

// Axis-aligned box; empty until a point is added.
class Extents3
{
public:
    Extents3() = default;
    Extents3(Point3 a, Point3 b);

    bool isValid() const { return m_min.x <= m_max.x; }
    Point3 minPoint() const { return m_min; }
    Point3 maxPoint() const { return m_max; }
    void add(Point3 p);
    void add(const Extents3& other);
    Extents3 transformed(const Matrix3& m) const;

private:
    static constexpr double kBig = std::numeric_limits<double>::max();
    Point3 m_min{kBig, kBig, kBig};
    Point3 m_max{-kBig, -kBig, -kBig};
};

} // namespace cadhost
