#pragma once
// Bars of the thickened flange cantilever (悬臂加厚钢筋).
#include "CKxDataOperator.h"
#include "CKxSteelDiameter.h"

class CKxCantaThickenSteel : public CKxDataOperator
{
public:
    CKxCantaThickenSteel() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxCantaThickenSteel& src) { *this = src; }
    // No messages and nothing to scale: the base's operations serve.

    CKxSteelDiameter m_TransverseBar;   // transverse bar
    CKxSteelDiameter m_LongitudinalBar; // longitudinal bar

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
