#pragma once
// Stirrups of the webs: the bar and the spacing along the bridge in metres.
#include "CKxDataOperator.h"
#include "CKxSteelDiameter.h"

class CKxStirrup : public CKxDataOperator
{
public:
    CKxStirrup() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxStirrup& src) { *this = src; }

    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // Scales the spacing; the bar stays.
    void ParamScale(double factor) override;

    CKxSteelDiameter m_Bar; // stirrup bar
    double m_dSpace = 0.1;  // 箍筋纵向间距: spacing along the bridge

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
