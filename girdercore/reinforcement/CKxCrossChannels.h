#pragma once
// Bars around the manhole of the end cross beam: the bar and the spacing of
// every bar around the manhole in metres (the layout may leave a remainder).
#include "CKxDataOperator.h"
#include "CKxSteelDiameter.h"

class CKxCrossChannels : public CKxDataOperator
{
public:
    CKxCrossChannels() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxCrossChannels& src) { *this = src; }

    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // Scales the spacing; the bar stays.
    void ParamScale(double factor) override;

    CKxSteelDiameter m_Bar{CKrEnum::SteelHRB400, 12}; // 人洞钢筋
    double m_dSpace = 0.1;                            // 人洞钢筋间距

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
