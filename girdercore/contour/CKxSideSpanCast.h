#pragma once
// Side-span cast-in-place segment (边跨现浇段) at the girder end: end cross
// beam, slab and web thicknesses there, their transitions and the flange
// thickening. Metres. The web-width mode and the web slope are not stored:
// the contour part sets them after reading.
#include "CKxDataOperator.h"

class CKxSideSpanCast : public CKxDataOperator
{
public:
    CKxSideSpanCast() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxSideSpanCast& src) { *this = src; }

    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // The ten lengths; the web mode and slope stay.
    void ParamScale(double factor) override;

    // Side-web width in a form: -1 as stored, 0 normal to the web, 1 horizontal.
    double SideThick(int form) const;
    void SetSideThick(double width);
    int ObliqueVerWid() const;

    double m_dCrossBeamWidth = 1.8;       // end cross beam along the girder
    double m_dTopThick = 1.0;
    double m_dBotThick = 1.0;
    double m_dSideWebWidth = 1.2;         // measured as m_iWebWidthMode says
    double m_dMidWebWidth = 1.2;
    double m_dTopTransLength = 1.5;
    double m_dWebTransLength = 1.5;
    double m_dArmThickenHeigh = 0.42;     // added flange thickness at the girder end
    double m_dArmThickenLength = 1.5;
    double m_dArmThickenTransLength = 2.0;
    int m_iWebWidthMode = 0;              // not stored
    double m_dWebSlope = 0.0;             // not stored

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CArchive& ar) override;

private:
    template <typename Self>
    static auto StoredDoubles(Self& self);
};
