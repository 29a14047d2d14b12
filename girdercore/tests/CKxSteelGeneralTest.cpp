// Bar settings of the reinforcement: every kind's defaults, clearing and scaling.
#include "CKxSteelGeneral.h"
#include "DataBytes.h"
#include "PlatformException.h"
#include "SteelBarChecks.h"

#include <gtest/gtest.h>

#include <vector>

TEST(SteelGeneral, NewSettingsHoldEveryDefault)
{
    const CKxSteelGeneral g;
    const CKxSteelProtection& p = g.m_Protection;
    const std::vector<double> covers = {p.m_dTopSlabTopCover,   p.m_dTopSlabBottomCover, p.m_dArmBottomCover,
                                        p.m_dBotSlabTopCover,   p.m_dBotSlabBottomCover, p.m_dSideWebOuterCover,
                                        p.m_dSideWebInnerCover, p.m_dMidWebCover,        p.m_dArmEndCover,
                                        p.m_dBeamEndMainCover,  p.m_dNonBeamEndMainCover, p.m_dDiaphragmCover};
    EXPECT_EQ(covers, (std::vector<double>{0.042, 0.042, 0.03, 0.044, 0.044, 0.03, 0.03, 0.03, 0.06, 0.06, 0.05, 0.06}));
    EXPECT_EQ(p.m_iWebAutoAdjust, 0);
    EXPECT_EQ(p.m_iOtherAutoAdjust, 0);

    const CKxLongitudinalSteel& l = g.m_Longitudinal;
    for (int i = 0; i < CKxLongitudinalSteel::BarCount; ++i)
        ExpectBar(l.m_Bars[i], 1, i < CKxLongitudinalSteel::SideOuterBar ? 16 : 12);
    EXPECT_EQ((std::vector<double>{l.m_dArmSpace, l.m_dWebSpace, l.m_dTopSpace, l.m_dBottomSpace, l.m_dSideSpace,
                                   l.m_dArmDenseRange, l.m_dTopDenseRange, l.m_dBottomDenseRange, l.m_dLapLength}),
              (std::vector<double>{0.15, 0.1, 0.15, 0.15, 0.12, 0.7, 0.6, 0.5, 0.6}));

    const CKxTransverseSteel& t = g.m_Transverse;
    const int transverse[] = {16, 16, 16, 20, 16};
    for (int i = 0; i < CKxTransverseSteel::BarCount; ++i)
        ExpectBar(t.m_Bars[i], 1, transverse[i]);
    EXPECT_EQ(t.m_dSpace, 0.1);
    EXPECT_EQ(t.m_dSlabBarExtend, 0.8);
    EXPECT_EQ(t.m_iBottomClosed, 1);
    EXPECT_EQ(t.m_iLapMode, 1);

    EXPECT_EQ(g.m_Fabric.m_iDiameter, 6);
    EXPECT_EQ(g.m_Fabric.m_dSpace, 0.1);
    ExpectBar(g.m_Stirrup.m_Bar, 1, 16);
    EXPECT_EQ(g.m_Stirrup.m_dSpace, 0.1);
    ExpectBar(g.m_Auxiliary.m_Bar, 1, 12);
    EXPECT_EQ(g.m_Auxiliary.m_dTransSpace, 0.225);
    EXPECT_EQ(g.m_Auxiliary.m_dLongSpace, 0.3);
    EXPECT_EQ(g.m_Auxiliary.m_dVertSpace, 0.225);
    EXPECT_EQ(g.m_Auxiliary.m_iQuincunx, 1);
    EXPECT_EQ(g.m_Concrete.m_iGrade, 15);

    const CKxCheckHoleSteel& h = g.m_CheckHole;
    ExpectBar(h.m_RingBar, 1, 12);
    ExpectBar(h.m_VertBar, 1, 12);
    ExpectBar(h.m_RadialBar, 1, 12);
    EXPECT_EQ(h.m_dRadialLength, 0.7);
    EXPECT_EQ(h.m_iPlanRingCount, 4);
    EXPECT_EQ(h.m_iVertRingCount, 11);
    EXPECT_EQ(h.m_dPlanCover, 0.05);
    EXPECT_EQ(h.m_dVertCover, 0.05);
    EXPECT_EQ(h.m_dRingSpace, 0.1);
    EXPECT_EQ(h.m_iVertBarCount, 72);

    ExpectBar(g.m_Chop.m_ArmChopBar, 1, 16);
    ExpectBar(g.m_Chop.m_TopChopBar, 1, 16);
    ExpectBar(g.m_Chop.m_BottomChopBar, 1, 16);
    EXPECT_EQ(g.m_Chop.m_iAnchorMultiple, 20);
    EXPECT_EQ(g.m_Chop.m_iLapMode, 1);
    ExpectBar(g.m_CantaThicken.m_TransverseBar, 1, 16);
    ExpectBar(g.m_CantaThicken.m_LongitudinalBar, 1, 16);
}

TEST(SteelGeneral, ClearGivesTheClassesOwnExceptions)
{
    CKxSteelGeneral g;
    g.ParamClear();
    EXPECT_EQ(g.m_Fabric.m_iDiameter, 16);
    EXPECT_EQ(g.m_Fabric.m_dSpace, 0.0);
    ExpectBar(g.m_Auxiliary.m_Bar, 1, 16);
    EXPECT_EQ(g.m_Auxiliary.m_iQuincunx, 0);
    EXPECT_EQ(g.m_Concrete.m_iGrade, 15);
    EXPECT_EQ(g.m_Chop.m_iAnchorMultiple, 0);
    EXPECT_EQ(g.m_Chop.m_iLapMode, 1);
    ExpectBar(g.m_CheckHole.m_RingBar, 1, 16);
    ExpectBar(g.m_Longitudinal.m_Bars[CKxLongitudinalSteel::SideInnerBar], 1, 16);
    ExpectBar(g.m_Transverse.m_Bars[CKxTransverseSteel::BottomBottomBar], 1, 16);
    EXPECT_EQ(g.m_Transverse.m_iBottomClosed, 0);
    EXPECT_EQ(g.m_Transverse.m_iLapMode, 0);
    EXPECT_EQ(g.m_Protection.m_dDiaphragmCover, 0.0);
}

TEST(SteelGeneral, ScalingToMillimetresTouchesLengthsOnly)
{
    CKxSteelGeneral g;
    g *= 1000.0;
    EXPECT_DOUBLE_EQ(g.m_Protection.m_dTopSlabTopCover, 42.0);
    EXPECT_DOUBLE_EQ(g.m_Protection.m_dNonBeamEndMainCover, 50.0);
    EXPECT_DOUBLE_EQ(g.m_Protection.m_dDiaphragmCover, 60.0);
    EXPECT_EQ(g.m_Protection.m_iWebAutoAdjust, 0);
    EXPECT_DOUBLE_EQ(g.m_Longitudinal.m_dArmSpace, 150.0);
    EXPECT_DOUBLE_EQ(g.m_Longitudinal.m_dSideSpace, 120.0);
    EXPECT_DOUBLE_EQ(g.m_Longitudinal.m_dBottomDenseRange, 500.0);
    EXPECT_DOUBLE_EQ(g.m_Longitudinal.m_dLapLength, 600.0);
    EXPECT_EQ(g.m_Longitudinal.m_Bars[CKxLongitudinalSteel::SideOuterBar].iDiameter, 12);
    EXPECT_DOUBLE_EQ(g.m_Transverse.m_dSpace, 100.0);
    EXPECT_DOUBLE_EQ(g.m_Transverse.m_dSlabBarExtend, 800.0);
    EXPECT_EQ(g.m_Transverse.m_iBottomClosed, 1);
    EXPECT_DOUBLE_EQ(g.m_Fabric.m_dSpace, 100.0);
    EXPECT_EQ(g.m_Fabric.m_iDiameter, 6);
    EXPECT_DOUBLE_EQ(g.m_Stirrup.m_dSpace, 100.0);
    EXPECT_EQ(g.m_Stirrup.m_Bar.iDiameter, 16);
    EXPECT_DOUBLE_EQ(g.m_Auxiliary.m_dTransSpace, 225.0);
    EXPECT_DOUBLE_EQ(g.m_Auxiliary.m_dVertSpace, 225.0);
    EXPECT_EQ(g.m_Auxiliary.m_iQuincunx, 1);
    EXPECT_EQ(g.m_Concrete.m_iGrade, 15);
    EXPECT_DOUBLE_EQ(g.m_CheckHole.m_dRadialLength, 700.0);
    EXPECT_DOUBLE_EQ(g.m_CheckHole.m_dPlanCover, 50.0);
    EXPECT_DOUBLE_EQ(g.m_CheckHole.m_dVertCover, 50.0);
    EXPECT_DOUBLE_EQ(g.m_CheckHole.m_dRingSpace, 100.0);
    EXPECT_EQ(g.m_CheckHole.m_iPlanRingCount, 4);
    EXPECT_EQ(g.m_CheckHole.m_iVertRingCount, 11);
    EXPECT_EQ(g.m_CheckHole.m_iVertBarCount, 72);
    EXPECT_EQ(g.m_CheckHole.m_RadialBar.iDiameter, 12);
    EXPECT_TRUE(SamePayload(g.m_Chop, CKxChopSteel()));
    EXPECT_TRUE(SamePayload(g.m_CantaThicken, CKxCantaThickenSteel()));

    g /= 1000.0;
    EXPECT_NEAR(g.m_Protection.m_dTopSlabTopCover, 0.042, 1e-15);
    EXPECT_NEAR(g.m_Auxiliary.m_dTransSpace, 0.225, 1e-15);
    EXPECT_NEAR(g.m_CheckHole.m_dRingSpace, 0.1, 1e-15);
}
