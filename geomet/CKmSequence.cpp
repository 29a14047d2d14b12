#include "CKmSequence.h"

#include <cmath>

namespace
{
// q^e by repeated squaring; a negative exponent gives the reciprocal.
double IntPower(double q, int e)
{
    long long k = e < 0 ? -static_cast<long long>(e) : e;
    double r = 1.0;
    double b = q;
    while (k)
    {
        if (k & 1)
            r *= b;
        b *= b;
        k >>= 1;
    }
    return e < 0 ? 1.0 / r : r;
}
}

double CKmSequence::GetAn(int) const
{
    return 0.0;
}

double CKmSequence::GetSn(int) const
{
    return 0.0;
}

double CKmArithmetic::GetAn(int n) const
{
    return (n - 1) * m_dD + m_dA1;
}

double CKmArithmetic::GetSn(int n) const
{
    return (GetAn(n) + m_dA1) * n * 0.5;
}

double CKmGeometric::GetAn(int n) const
{
    return IntPower(m_dQ, n - 1) * m_dA1;
}

double CKmGeometric::GetSn(int n) const
{
    if (m_dQ == 1.0 || std::fabs(m_dQ - 1.0) < 5e-9)
        return n * m_dA1;
    return (1.0 - IntPower(m_dQ, n)) * m_dA1 / (1.0 - m_dQ);
}
