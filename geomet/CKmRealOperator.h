#pragma once
// Tolerant comparison of reals and small numeric helpers; every member is
// static. A tolerance argument below 0 (callers pass -1) selects the default
// absolute tolerance 5e-9; a relative tolerance applies only when above 0.
#include "CKmBase.h"
#include "CKmEnum.h"

#include "CArray.h"

class CKmInterzone;

// Default absolute tolerance of every real comparison in the library.
inline constexpr double KM_REAL_TOLERANCE = 5e-9;
// Relative tolerance of point equality.
inline constexpr double KM_POINT_RELATIVE_TOLERANCE = 1e-13;
inline constexpr double KM_PI = 3.141592653589793;

class CKmRealOperator : public CKmBase
{
public:
    static double GetRealEqualTolerance();
    static double GetPI();

    // a == b exactly, or |a - b| < tol, or (rel > 0) relative difference < rel.
    static bool RealEqual(double a, double b, double tol, double rel);
    // 0 equal, -1 a below b, 1 otherwise (also for NaN).
    static int RealCompare(double a, double b, double tol, double rel);
    static bool IsZero(double a, double tol, double rel);
    // 0 within 5e-9 of zero, else -1 or 1.
    static int RealSign(double x);
    // a is a whole multiple of b (within 5e-9 of the quotient); false for b == 0.
    static bool Aliquot(double a, double b);
    // x rounded to n decimals (n < 0 rounds to tens, hundreds ...), halves away from zero.
    static double PrecisionValue(double x, int n);

    static double Min(double a, double b);
    static double Max(double a, double b);
    static int Min(int a, int b);
    static int Max(int a, int b);
    static void Swap(double& a, double& b);
    static void Swap(int& a, int& b);
    static void Reverse(double* p, int n);
    static void Reverse(int* p, int n);

    // 1 when x lies in one of the zones (closed, no tolerance), else 0.
    static int InInterzone(double x, const CArray<CKmInterzone, CKmInterzone&>& zones);

    // n values: first, then n - 1 further values of the same type.
    static double MultMin(int n, double first, ...);
    static double MultMax(int n, double first, ...);
    static double MultMin(int n, int first, ...);
    static double MultMax(int n, int first, ...);

    static void SortReal(double& a, double& b, bool ascending);
    // Sorts the values behind n pointers (first, then n - 1 further double*).
    static void SortReal(bool ascending, int n, double* first, ...);
    static void SortInt(int& a, int& b, bool ascending);
    static void SortInt(bool ascending, int n, int* first, ...);

    static bool RealOnInterval(double x, double a, double b, CKmEnum::Interval kind, double tol);

    // Line through (x1, y1), (x2, y2) at x; extrapolates.
    static double LinearInterpolation(double x1, double y1, double x2, double y2, double x);
    // y1 + (x - x1) * slope^3.
    static double ParabolicInterpolation(double x1, double y1, double x2, double y2, double x);
};
