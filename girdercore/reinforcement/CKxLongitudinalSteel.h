#pragma once
// Longitudinal bars of the box section: a bar setting per position and the
// spacings, densified ranges and lap length in metres.
#include "CKxDataOperator.h"
#include "CKxSteelDiameter.h"

#include <array>

class CKxLongitudinalSteel : public CKxDataOperator
{
public:
    // Positions of m_Bars.
    enum BarPosition
    {
        TopTopBar = 0,
        TopBottomBar = 1,
        ArmBottomBar = 2,
        BottomTopBar = 3,
        BottomBottomBar = 4,
        SideOuterBar = 5,
        SideInnerBar = 6,
        BarCount = 7,
    };

    CKxLongitudinalSteel() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxLongitudinalSteel& src) { *this = src; }

    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // Scales the spacings, ranges and lap length; the bars stay.
    void ParamScale(double factor) override;

    // bar settings by position
    std::array<CKxSteelDiameter, BarCount> m_Bars{
        CKxSteelDiameter(CKrEnum::SteelHRB400, 16),
        CKxSteelDiameter(CKrEnum::SteelHRB400, 16),
        CKxSteelDiameter(CKrEnum::SteelHRB400, 16),
        CKxSteelDiameter(CKrEnum::SteelHRB400, 16),
        CKxSteelDiameter(CKrEnum::SteelHRB400, 16),
        CKxSteelDiameter(CKrEnum::SteelHRB400, 12),
        CKxSteelDiameter(CKrEnum::SteelHRB400, 12),
    };
    double m_dArmSpace = 0.15;        // 翼缘处钢筋间距: spacing in the flange cantilever
    double m_dWebSpace = 0.1;         // 腹板处钢筋间距: slab bars within a web width; also the densified spacing
    double m_dTopSpace = 0.15;        // 箱室处钢筋间距: top-slab bars at the centre line of a cell
    double m_dBottomSpace = 0.15;     // 底板处钢筋间距: bottom-slab bars at the centre line of a cell
    double m_dSideSpace = 0.12;       // 侧面处钢筋间距: bars in the faces of the webs
    double m_dArmDenseRange = 0.7;    // densified zone of the cantilever, from the side web outwards
    double m_dTopDenseRange = 0.6;    // densified zone of the top slab, from a web towards the cell centre
    double m_dBottomDenseRange = 0.5; // densified zone of the bottom slab, likewise
    double m_dLapLength = 0.6;        // 钢筋搭接长度: lap between segments, also the stagger offset

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
