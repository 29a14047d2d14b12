#pragma once
// Side-face bars of the end cross beam: the bar and its vertical spacing in metres.
#include "CKxDataOperator.h"
#include "CKxSteelDiameter.h"

class CKxCrossSide : public CKxDataOperator
{
public:
    CKxCrossSide() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxCrossSide& src) { *this = src; }

    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // Scales the spacing; the bar stays.
    void ParamScale(double factor) override;

    CKxSteelDiameter m_Bar{CKrEnum::SteelHRB400, 12}; // side-face bar
    double m_dSpace = 0.15;                           // vertical spacing

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
