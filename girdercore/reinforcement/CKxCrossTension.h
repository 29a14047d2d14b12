#pragma once
// Tension bars of the end cross beam, distribution bars set out across the
// bridge and vertically. Spacings in metres.
#include "CKxDataOperator.h"
#include "CKxSteelDiameter.h"

class CKxCrossTension : public CKxDataOperator
{
public:
    CKxCrossTension() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxCrossTension& src) { *this = src; }

    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // Scales both spacings, whether or not the bars are placed.
    void ParamScale(double factor) override;

    CKxSteelDiameter m_Bar{CKrEnum::SteelHRB400, 12}; // tension bar
    double m_dTransSpace = 0.5;                       // spacing across the bridge
    double m_dVertSpace = 0.5;                        // vertical spacing
    int m_iExist = 1;                                 // non-zero: the tension bars are placed

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
