#pragma once
// Bottom-slab drain hole (底板泄水孔). Metres.
#include "CKxDataOperator.h"

class CKxWeepHole : public CKxDataOperator
{
public:
    CKxWeepHole() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxWeepHole& src) { *this = src; }

    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    void ParamScale(double factor) override;

    double m_dDiameter = 0.1; // hole diameter
    double m_dDistance = 1.0; // from the girder centreline (距离中线的宽度)

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
