#pragma once
// Rabbets (槽口) cut into both girder ends for the expansion joints. Metres.
#include "CKxDataOperator.h"

class CKxExpaJointRabet : public CKxDataOperator
{
public:
    CKxExpaJointRabet() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxExpaJointRabet& src) { *this = src; }

    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    void ParamScale(double factor) override;

    double m_dStartWidth = 0.7;  // 槽口宽度(起始端)
    double m_dStartDepth = 0.22; // 槽口深度(起始端)
    double m_dEndWidth = 0.7;    // 槽口宽度(终止端)
    double m_dEndDepth = 0.22;   // 槽口深度(终止端)

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
