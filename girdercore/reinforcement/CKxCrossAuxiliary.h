#pragma once
// Erection bars of the end cross beam: the bar and whether they exist.
#include "CKxDataOperator.h"
#include "CKxSteelDiameter.h"

class CKxCrossAuxiliary : public CKxDataOperator
{
public:
    CKxCrossAuxiliary() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxCrossAuxiliary& src) { *this = src; }
    // No messages and nothing to scale: the base's operations serve.

    CKxSteelDiameter m_Bar{CKrEnum::SteelHRB400, 12}; // erection bar
    int m_iExist = 1;                                 // non-zero: the erection bars exist

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
