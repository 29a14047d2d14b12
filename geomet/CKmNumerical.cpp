#include "CKmNumerical.h"

double CKmNumerical::LinearInterpolation(double x1, double y1, double x2, double y2, double x)
{
    return (x - x1) * (y2 - y1) / (x2 - x1) + y1;
}

double CKmNumerical::LinearInterpolation(const CArray<double, double>& xs, const CArray<double, double>& ys,
                                         double x)
{
    const int n = xs.GetSize();
    if (n <= 1)
        return 0.0;
    int j = n - 2;
    for (int i = 1; i <= n - 2; ++i)
    {
        if (x < xs[i])
        {
            j = i - 1;
            break;
        }
    }
    const int k = j + 1;
    return (ys[k] - ys[j]) * (x - xs[j]) / (xs[k] - xs[j]) + ys[j];
}
