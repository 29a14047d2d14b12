#pragma once
// Concrete covers of the bars of every kind of segment, in metres. The first
// eight are clear covers (concrete face to bar surface); the cantilever-end,
// main and diaphragm covers are centre covers (concrete face to bar axis).
#include "CKxDataOperator.h"

class CKxSteelProtection : public CKxDataOperator
{
public:
    CKxSteelProtection() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxSteelProtection& src) { *this = src; }

    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // Scales the twelve covers; the two flags stay.
    void ParamScale(double factor) override;

    double m_dTopSlabTopCover = 0.042;    // 顶板顶层: top layer of the top slab
    double m_dTopSlabBottomCover = 0.042; // 顶板底层: bottom layer of the top slab
    double m_dArmBottomCover = 0.03;      // 悬臂下缘: underside of the flange cantilever
    double m_dBotSlabTopCover = 0.044;    // 底板顶层: top layer of the bottom slab
    double m_dBotSlabBottomCover = 0.044; // 底板底层: bottom layer of the bottom slab
    double m_dSideWebOuterCover = 0.03;   // 边腹板外侧: stirrups at the outer face of a side web
    double m_dSideWebInnerCover = 0.03;   // 边腹板内侧: stirrups at the inner face of a side web
    double m_dMidWebCover = 0.03;         // 中腹板两侧: stirrups at both faces of a middle web
    double m_dArmEndCover = 0.06;         // 悬臂端部: longitudinal bars at the flange tip (centre)
    double m_dBeamEndMainCover = 0.06;    // 梁端主筋: transverse bars of the cast segment at the girder end (centre)
    double m_dNonBeamEndMainCover = 0.05; // 非梁端主筋: transverse bars at a segment joint (centre)
    int m_iWebAutoAdjust = 0;             // 1: web covers adjusted so the bars within the stirrups divide evenly
    int m_iOtherAutoAdjust = 0;           // 1: covers away from the webs adjusted so the spacings divide evenly
    double m_dDiaphragmCover = 0.06;      // 横隔板钢筋保护层: diaphragm transverse bars from its face (centre)

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
