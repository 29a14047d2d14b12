#pragma once
// Check hole (检查孔). Metres.
#include "CKxDataOperator.h"

class CKxCheckHole : public CKxDataOperator
{
public:
    CKxCheckHole() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxCheckHole& src) { *this = src; }

    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    void ParamScale(double factor) override;

    double m_dDiameter = 0.9; // hole diameter
    double m_dDistance = 2.6; // places the hole along the girder (距离梁段的长度)

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
