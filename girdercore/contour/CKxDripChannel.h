#pragma once
// Drip groove (滴水槽) under the deck cantilevers. Metres.
#include "CKxDataOperator.h"

class CKxDripChannel : public CKxDataOperator
{
public:
    CKxDripChannel() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxDripChannel& src) { *this = src; }

    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    void ParamScale(double factor) override;

    double m_dDistance = 0.08; // from the cantilever tip
    double m_dRadius = 0.01; // groove radius
    double m_dChopRadius = 0.05; // radius of the cantilever chamfer

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
