#pragma once
// Arithmetic and geometric progressions: the n-th term and the sum of the
// first n terms. The base sequence answers 0 for both.
#include "CKmBase.h"

class CKmSequence : public CKmBase
{
public:
    CKmSequence() = default;
    explicit CKmSequence(double a1) : m_dA1(a1) {}

    virtual double GetAn(int n) const;
    virtual double GetSn(int n) const;
    double GetA1() const { return m_dA1; }
    void SetA1(double a1) { m_dA1 = a1; }

protected:
    double m_dA1 = 1.0;
};

class CKmArithmetic : public CKmSequence
{
public:
    CKmArithmetic() = default;
    CKmArithmetic(double a1, double d) : CKmSequence(a1), m_dD(d) {}

    // (n - 1) * d + a1.
    double GetAn(int n) const override;
    double GetSn(int n) const override;
    double GetD() const { return m_dD; }
    void SetD(double d) { m_dD = d; }

private:
    double m_dD = 0.0;
};

class CKmGeometric : public CKmSequence
{
public:
    CKmGeometric() = default;
    CKmGeometric(double a1, double q) : CKmSequence(a1), m_dQ(q) {}

    // a1 * q^(n - 1).
    double GetAn(int n) const override;
    double GetSn(int n) const override;
    double GetQ() const { return m_dQ; }
    void SetQ(double q) { m_dQ = q; }

private:
    double m_dQ = 1.0;
};
