#pragma once
// Chamfer bars (倒角钢筋) at the haunches of the flange cantilever, the top
// slab and the bottom slab, with their anchorage and how they end.
#include "CKxDataOperator.h"
#include "CKxSteelDiameter.h"

class CKxChopSteel : public CKxDataOperator
{
public:
    CKxChopSteel() = default;

    void ParamInit();
    // Bars 16 mm, anchorage 0; the lap mode becomes 1.
    void ParamClear();
    void ParamCopy(const CKxChopSteel& src) { *this = src; }

    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // The anchorage is a multiple of the bar diameter, not a length: the
    // base's scaling, which changes nothing, serves.

    CKxSteelDiameter m_ArmChopBar;    // 悬臂倒角
    CKxSteelDiameter m_TopChopBar;    // 顶板倒角
    CKxSteelDiameter m_BottomChopBar; // 底板倒角
    int m_iAnchorMultiple = 20;       // 锚固长度: anchorage as a whole multiple of the nominal diameter
    int m_iLapMode = 1;               // 0 "搭接腹板钢筋", 1 "预留锚固长度"

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
