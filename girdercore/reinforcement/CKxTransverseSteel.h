#pragma once
// Transverse bars of the box section: a bar setting per layer, their spacing
// along the bridge and how they end at the webs. Lengths in metres.
#include "CKxDataOperator.h"
#include "CKxSteelDiameter.h"

#include <array>

class CKxTransverseSteel : public CKxDataOperator
{
public:
    // Positions of m_Bars.
    enum BarPosition
    {
        TopTopBar = 0,
        TopBottomBar = 1,
        BottomTopBar = 2,
        BottomBottomBar = 3,
        SpareBar = 4, // not shown by the input sheets; stored, copied and cleared
        BarCount = 5,
    };

    CKxTransverseSteel() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxTransverseSteel& src) { *this = src; }

    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // Scales the spacing and the extension; bars, flag and mode stay.
    void ParamScale(double factor) override;

    // bar settings by layer
    std::array<CKxSteelDiameter, BarCount> m_Bars{
        CKxSteelDiameter(CKrEnum::SteelHRB400, 16),
        CKxSteelDiameter(CKrEnum::SteelHRB400, 16),
        CKxSteelDiameter(CKrEnum::SteelHRB400, 16),
        CKxSteelDiameter(CKrEnum::SteelHRB400, 20),
        CKxSteelDiameter(CKrEnum::SteelHRB400, 16),
    };
    double m_dSpace = 0.1;         // 横向钢筋间距: spacing along the bridge
    double m_dSlabBarExtend = 0.8; // L1: extension past the chamfer point towards the side web (lap mode 1)
    int m_iBottomClosed = 1;       // 底板钢筋封闭: 1 the bottom layer takes the bottom-slab top bar
    int m_iLapMode = 1;            // 0 "搭接腹板钢筋", 1 "预留锚固长度"

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
