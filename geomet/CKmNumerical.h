#pragma once
// Linear interpolation between two points and in a table of ascending abscissae.
#include "CKmRealOperator.h"

#include "CArray.h"

class CKmNumerical : public CKmRealOperator
{
public:
    static double LinearInterpolation(double x1, double y1, double x2, double y2, double x);
    // Extrapolates along the first or last segment; 0 for fewer than two entries.
    static double LinearInterpolation(const CArray<double, double>& xs, const CArray<double, double>& ys,
                                      double x);
};
