#pragma once
// Scale factors along the three axes. A default scale is (0, 0, 0).
#include "CKmBase.h"

class CKmScale3d : public CKmBase
{
public:
    CKmScale3d() = default;
    CKmScale3d(double ax, double ay, double az) : x(ax), y(ay), z(az) {}

    void Set(double ax, double ay, double az) { x = ax; y = ay; z = az; }
    void SetX(double v) { x = v; }
    void SetY(double v) { y = v; }
    void SetZ(double v) { z = v; }

    // Per component exactly equal or within 5e-9.
    bool operator==(const CKmScale3d& s) const;
    bool operator!=(const CKmScale3d& s) const { return !(*this == s); }
    CKmScale3d operator*(double f) const;
    CKmScale3d operator/(double f) const;
    CKmScale3d& operator*=(double f);
    CKmScale3d& operator/=(double f);

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
