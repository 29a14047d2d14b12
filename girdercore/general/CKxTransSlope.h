#pragma once
// Transverse slope of the deck (横坡设置). Looking along the route, the
// left slope is positive when the left edge is lower and the right slope
// when the right edge is lower (a crowned deck has both positive); 2 % is
// written 0.02. The half deck width is in metres.
#include "CKrEnum.h"
#include "CKxDataOperator.h"

class CKxTransSlope : public CKxDataOperator
{
public:
    CKxTransSlope() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxTransSlope& src) { *this = src; }

    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // Scales the half deck width; the slopes stay.
    void ParamScale(double factor) override;

    // Flat (平坡) when both slopes are 0, else one-way (单向坡) when -left
    // equals right, else two-way (双向坡); equal within 5e-9.
    CKrEnum::TransverseSlope GetTransverseSlopeMode() const;

    double m_dCrownDist = 5.745;   // half the deck width
    double m_dLeftSlope = 0.02;    // 左侧横坡
    double m_dRightSlope = -0.02;  // 右侧横坡

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
