#include "CKmScale3d.h"

#include "CKmRealOperator.h"

#include <cmath>

namespace
{
bool Near(double a, double b)
{
    return a == b || std::fabs(a - b) < KM_REAL_TOLERANCE;
}
}

bool CKmScale3d::operator==(const CKmScale3d& s) const
{
    return Near(x, s.x) && Near(y, s.y) && Near(z, s.z);
}

CKmScale3d CKmScale3d::operator*(double f) const
{
    return CKmScale3d(x * f, y * f, z * f);
}

CKmScale3d CKmScale3d::operator/(double f) const
{
    return CKmScale3d(x / f, y / f, z / f);
}

CKmScale3d& CKmScale3d::operator*=(double f)
{
    x *= f;
    y *= f;
    z *= f;
    return *this;
}

CKmScale3d& CKmScale3d::operator/=(double f)
{
    x /= f;
    y /= f;
    z /= f;
    return *this;
}
