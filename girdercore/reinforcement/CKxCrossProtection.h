#pragma once
// Concrete covers of the end cross beam, in metres.
#include "CKxDataOperator.h"

class CKxCrossProtection : public CKxDataOperator
{
public:
    CKxCrossProtection() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxCrossProtection& src) { *this = src; }

    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // Scales the six covers.
    void ParamScale(double factor) override;

    double m_dTopCover = 0.09;      // top slab
    double m_dBottomCover = 0.1;    // bottom slab
    double m_dSideWebCover = 0.055; // side webs
    double m_dArmEndCover = 0.06;   // cantilever tips
    double m_dBeamEndCover = 0.063; // girder end face
    double m_dChannelCover = 0.05;  // 端横梁人洞保护层: manhole faces

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
