#pragma once
// The one rule of tolerant real equality (CKmRealOperator::RealEqual), inline
// for the comparisons of points that ask it most.
#include "CKmRealOperator.h"

#include <cmath>

// a == b exactly, or |a - b| < tol (below 0: the default), or (rel > 0)
// relative difference < rel.
inline bool KmRealEqual(double a, double b, double tol, double rel)
{
    if (a == b)
        return true;
    const double t = tol >= 0 ? tol : KM_REAL_TOLERANCE;
    if (std::fabs(a - b) < t)
        return true;
    if (rel > 0)
    {
        const double diff = std::fabs(b) > std::fabs(a) ? std::fabs((b - a) / b) : std::fabs((a - b) / a);
        if (rel > diff)
            return true;
    }
    return false;
}
