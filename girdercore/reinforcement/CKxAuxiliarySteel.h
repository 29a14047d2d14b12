#pragma once
// Erection bars (架立钢筋) that hold the bar layers of slabs and webs apart:
// the bar, three spacings in metres and the layout.
#include "CKxDataOperator.h"
#include "CKxSteelDiameter.h"

class CKxAuxiliarySteel : public CKxDataOperator
{
public:
    CKxAuxiliarySteel() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxAuxiliarySteel& src) { *this = src; }

    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // Scales the three spacings; the bar and the layout stay.
    void ParamScale(double factor) override;

    CKxSteelDiameter m_Bar{CKrEnum::SteelHRB400, 12}; // erection bar
    double m_dTransSpace = 0.225;                     // spacing across the bridge
    double m_dLongSpace = 0.3;                        // spacing along the bridge
    double m_dVertSpace = 0.225;                      // vertical spacing
    int m_iQuincunx = 1;                              // 1 staggered (quincunx) layout, 0 a bar at every place

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
