#pragma once
// Diaphragm at mid-span (跨中横隔板). Metres; chamfer triples are along the
// girder (horizontal), vertical and axial values.
#include "CKxDataOperator.h"

class CKxMidSpanDiaphragm : public CKxDataOperator
{
public:
    CKxMidSpanDiaphragm() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxMidSpanDiaphragm& src) { *this = src; }

    // Checks the sizes whatever m_iExist says.
    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // The seven lengths; the exists flag stays.
    void ParamScale(double factor) override;

    double m_dWidth = 0.7;
    double m_adTopChop[3] = {0.5, 0.5, 0.5};
    double m_adBotChop[3] = {0.5, 0.5, 0.45};
    int m_iExist = 1;

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
