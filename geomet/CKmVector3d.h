#pragma once
// A 3-D vector of model units. Transformed as a row by a matrix (the linear
// part transposed, translation not applied), so a rotation turns a vector
// the opposite way to a point.
#include "CKmBase.h"

class CKmMatrix3d;

class CKmVector3d : public CKmBase
{
public:
    CKmVector3d() = default;
    CKmVector3d(double ax, double ay, double az) : x(ax), y(ay), z(az) {}

    void Set(double ax, double ay, double az);
    void SetX(double v) { x = v; }
    void SetY(double v) { y = v; }
    void SetZ(double v) { z = v; }
    // Index 0, 1, 2 gives x, y, z; any other index gives 0.
    double operator[](int i) const;

    // (cos(angle) * length, sin(angle) * length, 0).
    void SetXYPlane(double angle, double length);

    // Per component exactly equal or within 5e-9 (no relative test).
    bool operator==(const CKmVector3d& w) const;
    bool operator!=(const CKmVector3d& w) const;

    CKmVector3d operator+(const CKmVector3d& w) const;
    CKmVector3d operator-(const CKmVector3d& w) const;
    CKmVector3d operator-() const;
    CKmVector3d operator*(double f) const;
    CKmVector3d operator/(double f) const;
    // Cross product this x w.
    CKmVector3d operator*(const CKmVector3d& w) const;
    // Dot product.
    double operator|(const CKmVector3d& w) const;
    CKmVector3d& operator+=(const CKmVector3d& w);
    CKmVector3d& operator-=(const CKmVector3d& w);
    CKmVector3d& operator*=(double f);
    CKmVector3d& operator/=(double f);

    void Reverse();
    double GetLength() const;
    double GetLengthXY() const;
    double GetLengthYZ() const;
    double GetLengthZX() const;
    // 1 when the length is 0 or below 5e-9.
    int IsZeroLength() const;
    // Unit vector of this one (not a perpendicular).
    CKmVector3d GetNormal() const;
    void Normalize();

    // Same or opposite unit vector (5e-9 per component); false for a zero vector.
    bool IsParallelTo(const CKmVector3d& w) const;
    // Same unit vector.
    bool IsSameDirect(const CKmVector3d& w) const;
    // True when the vectors are perpendicular (|dot| < 5e-9): the library's
    // names built on "Codirectional" mean perpendicularity.
    bool IsCodirectionalTo(const CKmVector3d& w) const;
    // This vector turned a quarter turn clockwise in XY: (y, -x, z).
    CKmVector3d Codirectional() const;

    // Direction angle in XY, in (-pi/2, 3pi/2] (form 1).
    double GetAngleXY() const;
    // Direction angle in XY, in [0, 2pi) (form 2).
    double GetAngleXY2() const;

    CKmVector3d GetTransform(const CKmMatrix3d& m) const;
    CKmVector3d operator*(const CKmMatrix3d& m) const;
    CKmVector3d Transform(const CKmMatrix3d& m);
    void operator*=(const CKmMatrix3d& m);

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline CKmVector3d operator*(double f, const CKmVector3d& v)
{
    return v * f;
}
