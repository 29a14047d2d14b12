#pragma once
// Girder depth law (梁高) along a cantilever: x in metres from the mid-span
// end of the varying zone towards the pier, depth in metres. Mode 0 an
// equation y = b*x^p + a, mode 1 a power law through the two end depths,
// mode 2 a circular arc through them (centre in m_dCoef, m_dConst).
#include "CKxDataOperator.h"

class CKxBeamDepth : public CKxDataOperator
{
public:
    CKxBeamDepth() { m_iVersion = 2; }

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxBeamDepth& src) { *this = src; }

    // Checks a mode-1 law only; the zone length is checked by the contour part.
    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // Modes 1 and 2: the depths and the radius; mode 0 stays.
    void ParamScale(double factor) override;
    // As ParamScale, and keeps a mode-0 law on a zone scaled from L to f*L.
    void ParamScaleExtend(double factor, double L);

    // Derives the mode's dependent values for a varying zone of length L:
    // mode 0 the end depths, mode 1 coefficient and constant, mode 2 the
    // arc's centre. Returns 1.
    int InitModulus(double L);
    // As InitModulus; a mode-0 law then becomes mode 1. Returns 1.
    int InitModulusExtend(double L);
    // Depth at x; meaningful after InitModulus for the current values.
    double GetHeigh(double x) const;
    // 1 and mode 0 with the equation's values for an accepted text such as
    // "y=0.0025*x^1.8+3.0"; 0 and the law unchanged otherwise.
    int SetEquation(const CString& text);
    void OutputInfo(CString& text) const;

    int m_iEquationMode = 1;   // 0 equation, 1 power law, 2 arc
    int m_iVaryStart = 0;      // 梁高变化起始位置: 10 closure centre, k after k segments
    double m_dPierHeigh = 7.2; // 支点梁高
    double m_dMidHeigh = 3.0;  // 跨中梁高
    double m_dPower = 1.8;     // 指数
    double m_dRadius = 200.0;  // 半径
    double m_dCoef = 1.0;      // b of x^p; mode 2 the centre's x
    double m_dConst = 1.0;     // a; mode 2 the centre's y

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
    void StoringOnVer02(CArchive& ar) const override;
    int LoadingOnVer02(CArchive& ar) override;
};
