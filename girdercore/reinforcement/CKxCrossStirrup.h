#pragma once
// Stirrups of the end cross beam, optionally densified; leg counts for the
// rabbet zone and outside it. Lengths in metres.
#include "CKxDataOperator.h"
#include "CKxSteelDiameter.h"

class CKxCrossStirrup : public CKxDataOperator
{
public:
    CKxCrossStirrup() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxCrossStirrup& src) { *this = src; }

    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // Scales the three lengths; the bar, the flag and the leg counts stay.
    void ParamScale(double factor) override;

    CKxSteelDiameter m_Bar;     // stirrup bar
    double m_dSpace = 0.15;     // spacing outside the densified range
    int m_iDensify = 1;         // non-zero: the stirrups are densified
    double m_dDenseSpace = 0.1; // spacing across the bridge inside the densified range
    double m_dDenseRange = 0.9; // extent of the densified range
    int m_iRabbetLegs = 2;      // legs in the rabbet zone
    int m_iOtherLegs = 2;       // legs outside it

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
