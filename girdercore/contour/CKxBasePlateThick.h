#pragma once
// Bottom-slab thickness law (底板厚) along a cantilever, the twin of the
// girder depth law: x in metres from the start of the depth's varying zone
// towards the pier, over that zone or over a length of its own.
#include "CKxDataOperator.h"

class CKxBasePlateThick : public CKxDataOperator
{
public:
    CKxBasePlateThick() { m_iVersion = 2; }

    void ParamInit();
    void ParamClear();
    // Copies every field, the coefficient and the constant included, so a
    // copied mode-0 law keeps its equation.
    void ParamCopy(const CKxBasePlateThick& src) { *this = src; }

    // Checks a mode-1 law only; the zone length is checked by the contour part.
    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // Every mode: own length, both thicknesses and the radius.
    void ParamScale(double factor) override;

    // Mode 1 coefficient and constant, mode 2 the arc's centre, for a zone
    // of length L; mode 0 stays. Returns 1.
    int InitModulus(double L);
    // As InitModulus; mode 0 derives the end thicknesses and becomes mode 1.
    int InitModulusExtend(double L);
    double GetThick(double x) const;
    // As the depth law: 1 and mode 0 for an accepted text, else 0 and unchanged.
    int SetEquation(const CString& text);

    // The stored payload holds no coefficient and constant. A mode-0 law is
    // stored with the end thicknesses of its equation over a zone of length
    // L (EquationEnds), and after reading its equation is derived again from
    // them (DeriveEquation). Both do nothing in other modes or for L <= 0.
    void EquationEnds(double L);
    void DeriveEquation(double L);

    int m_iOwnVaryLength = 0;  // 1: varies over m_dVaryLength from the depth's start
    int m_iEquationMode = 1;   // 0 equation, 1 power law, 2 arc
    double m_dVaryLength = 1.0; // 变化段长度
    double m_dPierThick = 1.3; // 支点底板厚
    double m_dMidThick = 0.3;  // 跨中底板厚
    double m_dPower = 1.8;     // 指数
    double m_dRadius = 200.0;  // 半径
    double m_dCoef = 0.0;      // b of x^p; mode 2 the centre's x (derived, not stored)
    double m_dConst = 0.0;     // a; mode 2 the centre's y (derived, not stored)

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
    void StoringOnVer02(CArchive& ar) const override;
    int LoadingOnVer02(CArchive& ar) override;
};
