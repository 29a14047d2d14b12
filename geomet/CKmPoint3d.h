#pragma once
// A 3-D point of model units. Compared per coordinate with 5e-9 absolute or
// 1e-13 relative tolerance; transformed as a column (translation applied).
#include "CKmBase.h"
#include "CKmVector3d.h"

#include <iosfwd>

class CKmMatrix3d;

class CKmPoint3d : public CKmBase
{
public:
    CKmPoint3d() = default;
    CKmPoint3d(double ax, double ay, double az) : x(ax), y(ay), z(az) {}

    void Set(double ax, double ay, double az);
    void SetX(double v) { x = v; }
    void SetY(double v) { y = v; }
    void SetZ(double v) { z = v; }
    // Index 0, 1, 2 gives x, y, z; any other index gives 0.
    double operator[](int i) const;

    bool operator==(const CKmPoint3d& p) const;
    bool operator!=(const CKmPoint3d& p) const;
    // Per coordinate within tol (negative: 5e-9) or 1e-13 relative.
    bool Equal(const CKmPoint3d& p, double tol) const;
    // That coordinate within tol (negative: 5e-9) of v; no relative test.
    bool XEqual(double v, double tol) const;
    bool YEqual(double v, double tol) const;
    bool ZEqual(double v, double tol) const;
    double XTo(const CKmPoint3d& p) const;
    double YTo(const CKmPoint3d& p) const;
    double ZTo(const CKmPoint3d& p) const;

    double DistanceTo(const CKmPoint3d& p) const;
    CKmPoint3d MiddleTo(const CKmPoint3d& p) const;
    // this + (p - this) * t.
    CKmPoint3d FactorTo(const CKmPoint3d& p, double t) const;
    // The point at distance d from this one towards p.
    CKmPoint3d ExtendTo(const CKmPoint3d& p, double d) const;

    CKmVector3d operator-(const CKmPoint3d& p) const;
    CKmPoint3d operator+(const CKmVector3d& v) const;
    CKmPoint3d operator-(const CKmVector3d& v) const;
    CKmPoint3d& operator+=(const CKmVector3d& v);
    CKmPoint3d& operator-=(const CKmVector3d& v);

    CKmPoint3d GetTransform(const CKmMatrix3d& m) const;
    CKmPoint3d Transform(const CKmMatrix3d& m);
    CKmPoint3d operator*(const CKmMatrix3d& m) const;
    CKmPoint3d& operator*=(const CKmMatrix3d& m);

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// For GoogleTest and diagnostics.
void PrintTo(const CKmPoint3d& p, std::ostream* os);
void PrintTo(const CKmVector3d& v, std::ostream* os);
