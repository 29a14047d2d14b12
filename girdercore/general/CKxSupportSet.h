#pragma once
// Bearing settings (支座设置): where the bearings stand at the girder ends,
// the abutments and the piers. Lengths in metres.
#include "CKxDataOperator.h"

class CKxSupportSet : public CKxDataOperator
{
public:
    CKxSupportSet() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxSupportSet& src) { *this = src; }

    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // Scales the three distances; the counts stay.
    void ParamScale(double factor) override;

    double m_dEndDistance = 0.72;      // 距离梁端: bearing centre line from the girder end
    int m_iSupportCount = 2;           // 台支座数: bearings across the girder at an abutment
    int m_iPierSupportCount = 2;       // 墩支座数: bearings across the girder at a pier
    double m_dSupportEdge = 0.723;     // 台边支距: abutment edge bearing distance
    double m_dPierSupportEdge = 1.0;   // 墩边支距: pier edge bearing distance

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
