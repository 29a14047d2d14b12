#pragma once
// Web air vent (腹板通气孔). Metres.
#include "CKxDataOperator.h"

class CKxAirVent : public CKxDataOperator
{
public:
    CKxAirVent() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxAirVent& src) { *this = src; }

    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    void ParamScale(double factor) override;

    double m_dDiameter = 0.1; // vent diameter
    double m_dDistance = 1.0; // below the top slab (距离顶板的高度)

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
