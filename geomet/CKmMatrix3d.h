#pragma once
// A 4x4 affine transform. Points are columns (M * p), so the translation is
// m(0,3), m(1,3), m(2,3); A * B applies B first. Default: the identity.
#include "CKmBase.h"
#include "CKmPoint3d.h"
#include "CKmScale3d.h"
#include "CKmVector3d.h"

class CKmMatrix3d : public CKmBase
{
public:
    CKmMatrix3d();

    void IdenticalMatrix();

    // Each pair of entries exactly equal or within 5e-9.
    bool operator==(const CKmMatrix3d& b) const;
    bool operator!=(const CKmMatrix3d& b) const { return !(*this == b); }
    CKmMatrix3d operator+(const CKmMatrix3d& b) const;
    CKmMatrix3d operator-(const CKmMatrix3d& b) const;
    CKmMatrix3d& operator+=(const CKmMatrix3d& b);
    CKmMatrix3d& operator-=(const CKmMatrix3d& b);
    // this * b.
    CKmMatrix3d operator*(const CKmMatrix3d& b) const;
    CKmMatrix3d& operator*=(const CKmMatrix3d& b);
    // this = m * this: m is applied after this matrix.
    CKmMatrix3d& Transform(const CKmMatrix3d& m);
    // Kept for compatibility: the quotient of two matrices is the identity.
    CKmMatrix3d operator/(const CKmMatrix3d& b) const;
    CKmMatrix3d& operator/=(const CKmMatrix3d& b);

    // Entry at row r, column c (both below 4, not checked).
    double operator()(unsigned r, unsigned c) const { return entry[r][c]; }
    double& operator()(unsigned r, unsigned c) { return entry[r][c]; }

    static CKmMatrix3d Translation(CKmVector3d v);
    // Counter-clockwise seen from the tip of the axis, about the axis through
    // base. A zero axis (all components below 5e-9) gives the identity.
    static CKmMatrix3d Rotation(double angle, const CKmVector3d& axis, const CKmPoint3d& base);
    static CKmMatrix3d Scaling(double s, const CKmPoint3d& base);
    static CKmMatrix3d Scaling(const CKmScale3d& s, const CKmPoint3d& base);
    // Reflection through the point p.
    static CKmMatrix3d Mirroring(const CKmPoint3d& p);
    // Half turn about the line p1-p2: mirrors XY drawings across that line.
    static CKmMatrix3d Mirroring(const CKmPoint3d& p1, const CKmPoint3d& p2);
    static CKmMatrix3d Mirroring(const CKmPoint3d& p, const CKmVector3d& v);
    // The inverse. A singular matrix (determinant 0 or not finite) has none:
    // every entry of the result is NaN and *invertible (when given) is false.
    static CKmMatrix3d InverseMatrix4D(const CKmMatrix3d& m, bool* invertible = nullptr);
    static double MatrixDeterminant4D(CKmMatrix3d m);
    static double dDeterminant3D(double a[3][3]);

    // Absolute per-axis change of (1, 1, 1) against (0, 0, 0).
    CKmScale3d VectorScale() const;
    // One overall factor: |VectorScale()| / sqrt(3).
    double Scale() const;

    double entry[4][4];
};
