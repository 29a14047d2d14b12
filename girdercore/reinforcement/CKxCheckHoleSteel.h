#pragma once
// Bars around the check hole of the bottom slab (检查孔钢筋): ring, vertical
// and radial bars with their counts, covers and spacing. Lengths in metres.
#include "CKxDataOperator.h"
#include "CKxSteelDiameter.h"

class CKxCheckHoleSteel : public CKxDataOperator
{
public:
    CKxCheckHoleSteel() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxCheckHoleSteel& src) { *this = src; }

    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // Scales the radial length, both covers and the ring spacing; bars and counts stay.
    void ParamScale(double factor) override;

    CKxSteelDiameter m_RingBar{CKrEnum::SteelHRB400, 12};   // 环向钢筋
    CKxSteelDiameter m_VertBar{CKrEnum::SteelHRB400, 12};   // 竖向钢筋
    CKxSteelDiameter m_RadialBar{CKrEnum::SteelHRB400, 12}; // 径向钢筋
    double m_dRadialLength = 0.7;                           // length of a radial bar
    int m_iPlanRingCount = 4;                               // 平面环数: rings of ring bars in plan
    int m_iVertRingCount = 11;                              // 竖向环数: rings of ring bars up the height
    double m_dPlanCover = 0.05;                             // cover of the ring bars in plan
    double m_dVertCover = 0.05;                             // cover of the ring bars vertically
    double m_dRingSpace = 0.1;                              // spacing of the ring bars
    int m_iVertBarCount = 72;                               // number of vertical bars

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
