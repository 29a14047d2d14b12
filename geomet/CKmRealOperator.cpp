#include "CKmRealOperator.h"
#include "KmRealEqual.h"

#include "CKmInterzone.h"

#include <cmath>
#include <cstdarg>
#include <vector>

namespace
{
// The least (smallest) or greatest of first and the n - 1 values in args; of equal values the
// later one is taken.
template <typename T>
T PickOfArgs(int n, T first, va_list args, bool smallest)
{
    T v = first;
    for (int i = 1; i < n; ++i)
    {
        const T d = va_arg(args, T);
        if (smallest ? !(d > v) : !(v > d))
            v = d;
    }
    return v;
}
} // namespace

double CKmRealOperator::GetRealEqualTolerance()
{
    return KM_REAL_TOLERANCE;
}

double CKmRealOperator::GetPI()
{
    return KM_PI;
}

bool CKmRealOperator::RealEqual(double a, double b, double tol, double rel)
{
    return KmRealEqual(a, b, tol, rel);
}

int CKmRealOperator::RealCompare(double a, double b, double tol, double rel)
{
    if (RealEqual(a, b, tol, rel))
        return 0;
    return a < b ? -1 : 1;
}

bool CKmRealOperator::IsZero(double a, double tol, double rel)
{
    return RealEqual(a, 0.0, tol, rel);
}

int CKmRealOperator::RealSign(double x)
{
    if (x == 0 || std::fabs(x) < KM_REAL_TOLERANCE)
        return 0;
    return x < 0 ? -1 : 1;
}

bool CKmRealOperator::Aliquot(double a, double b)
{
    if (b == 0)
        return false;
    const double q = a / b;
    if (!std::isfinite(q))
        return false;
    // The whole part is kept as a double so that large quotients do not
    // overflow an integer.
    const double f = std::fabs(q - std::trunc(q));
    return f < KM_REAL_TOLERANCE || std::fabs(f - 1.0) < KM_REAL_TOLERANCE;
}

double CKmRealOperator::PrecisionValue(double x, int n)
{
    double s = 1.0;
    double base = 10.0;
    for (unsigned e = static_cast<unsigned>(n < 0 ? -static_cast<long long>(n) : n); e; e >>= 1)
    {
        if (e & 1u)
            s *= base;
        base *= base;
    }
    if (n < 0)
        s = 1.0 / s;
    // Rounded in doubles (no integer conversion), halves away from zero;
    // for x >= 0 this is trunc(s * x + 0.5).
    const double v = s * x;
    if (!std::isfinite(v))
        return x;
    const double r = v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5);
    return r / s;
}

double CKmRealOperator::Min(double a, double b)
{
    return a < b ? a : b;
}

double CKmRealOperator::Max(double a, double b)
{
    return a > b ? a : b;
}

int CKmRealOperator::Min(int a, int b)
{
    return a < b ? a : b;
}

int CKmRealOperator::Max(int a, int b)
{
    return a > b ? a : b;
}

void CKmRealOperator::Swap(double& a, double& b)
{
    const double t = a;
    a = b;
    b = t;
}

void CKmRealOperator::Swap(int& a, int& b)
{
    const int t = a;
    a = b;
    b = t;
}

void CKmRealOperator::Reverse(double* p, int n)
{
    for (int i = 0; i < n / 2; ++i)
        Swap(p[i], p[n - 1 - i]);
}

void CKmRealOperator::Reverse(int* p, int n)
{
    for (int i = 0; i < n / 2; ++i)
        Swap(p[i], p[n - 1 - i]);
}

int CKmRealOperator::InInterzone(double x, const CArray<CKmInterzone, CKmInterzone&>& zones)
{
    for (int i = 0; i < zones.GetSize(); ++i)
        if (zones[i].InInterzone(x))
            return 1;
    return 0;
}

double CKmRealOperator::MultMin(int n, double first, ...)
{
    va_list args;
    va_start(args, first);
    const double v = PickOfArgs(n, first, args, true);
    va_end(args);
    return v;
}

double CKmRealOperator::MultMax(int n, double first, ...)
{
    va_list args;
    va_start(args, first);
    const double v = PickOfArgs(n, first, args, false);
    va_end(args);
    return v;
}

double CKmRealOperator::MultMin(int n, int first, ...)
{
    va_list args;
    va_start(args, first);
    const int v = PickOfArgs(n, first, args, true);
    va_end(args);
    return v;
}

double CKmRealOperator::MultMax(int n, int first, ...)
{
    va_list args;
    va_start(args, first);
    const int v = PickOfArgs(n, first, args, false);
    va_end(args);
    return v;
}

void CKmRealOperator::SortReal(double& a, double& b, bool ascending)
{
    if (ascending ? (b < a) : (b > a))
        Swap(a, b);
}

void CKmRealOperator::SortReal(bool ascending, int n, double* first, ...)
{
    std::vector<double*> p;
    p.push_back(first);
    va_list args;
    va_start(args, first);
    for (int i = 1; i < n; ++i)
        p.push_back(va_arg(args, double*));
    va_end(args);
    for (size_t i = 0; i < p.size(); ++i)
        for (size_t j = i + 1; j < p.size(); ++j)
            if (ascending ? (*p[i] > *p[j]) : (*p[j] > *p[i]))
                Swap(*p[i], *p[j]);
}

void CKmRealOperator::SortInt(int& a, int& b, bool ascending)
{
    if (ascending ? (b < a) : (b > a))
        Swap(a, b);
}

void CKmRealOperator::SortInt(bool ascending, int n, int* first, ...)
{
    std::vector<int*> p;
    p.push_back(first);
    va_list args;
    va_start(args, first);
    for (int i = 1; i < n; ++i)
        p.push_back(va_arg(args, int*));
    va_end(args);
    for (size_t i = 0; i < p.size(); ++i)
        for (size_t j = i + 1; j < p.size(); ++j)
            if (ascending ? (*p[i] > *p[j]) : (*p[j] > *p[i]))
                Swap(*p[i], *p[j]);
}

bool CKmRealOperator::RealOnInterval(double x, double a, double b, CKmEnum::Interval kind, double tol)
{
    const int lower = static_cast<int>(kind) / 3;
    const int upper = static_cast<int>(kind) % 3;
    if (lower == 1 && RealCompare(x, a, tol, -1) <= 0)
        return false;
    if (lower == 2 && RealCompare(x, a, tol, -1) < 0)
        return false;
    if (upper == 0 && RealCompare(x, b, tol, -1) >= 0)
        return false;
    if (upper == 1 && RealCompare(x, b, tol, -1) > 0)
        return false;
    return true;
}

double CKmRealOperator::LinearInterpolation(double x1, double y1, double x2, double y2, double x)
{
    return ((y2 - y1) / (x2 - x1)) * (x - x1) + y1;
}

double CKmRealOperator::ParabolicInterpolation(double x1, double y1, double x2, double y2, double x)
{
    const double k = (y2 - y1) / (x2 - x1);
    return y1 + (x - x1) * (k * k * k);
}
