// Bar-kind parameters and local reinforcement: bar settings, concrete
// grade, covers, longitudinal and transverse bars, mesh, stirrups, erection
// bars, check-hole, chamfer and cantilever-thickening bars.
#include "CKxSteelGeneral.h"
#include "DataBytes.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace
{
Bytes BarBytes(int grade, int diameter)
{
    return Concat({Int32Bytes(1), Int32Bytes(grade), Int32Bytes(diameter)});
}

void ExpectBar(const CKxSteelDiameter& bar, int grade, int diameter)
{
    EXPECT_EQ(bar.iGrade, grade);
    EXPECT_EQ(bar.iDiameter, diameter);
    EXPECT_EQ(bar.GetVersion(), 1);
}
} // namespace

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

TEST(SteelDiameter, AssignmentTakesGradeAndDiameterAndStaysVersionOne)
{
    const CKxSteelDiameter source(3, 32);
    CKxSteelDiameter target;
    target = source;
    ExpectBar(target, 3, 32);
    const CKxSteelDiameter copy(source);
    ExpectBar(copy, 3, 32);
    // A bar setting serves wherever the rebar library takes a bar.
    const CKrSteelDiameter& plain = copy;
    EXPECT_EQ(plain, (CKrSteelDiameter{3, 32}));

    target.ParamClear();
    ExpectBar(target, 1, 16);
    EXPECT_EQ(StoredBytes(source), BarBytes(3, 32));
}

TEST(SteelDiameter, ScalingLeavesTheDiameter)
{
    CKxSteelDiameter bar(0, 25);
    bar *= 1000.0;
    ExpectBar(bar, 0, 25);
}

struct GradeCase
{
    const char* name;
    int grade;
    int expected;
};

class ConcreteGrade : public ::testing::TestWithParam<GradeCase>
{
};

TEST_P(ConcreteGrade, ValidGradesOnly)
{
    CKxConcrete concrete;
    concrete.m_iGrade = GetParam().grade;
    EXPECT_EQ(concrete.GetConcreteGrade(), GetParam().expected);
    EXPECT_TRUE(Messages(concrete).empty());
}

INSTANTIATE_TEST_SUITE_P(Concrete, ConcreteGrade,
                         ::testing::Values(GradeCase{"C15", 15, 15}, GradeCase{"C50", 50, 50}, GradeCase{"C80", 80, 80},
                                           GradeCase{"Zero", 0, 0}, GradeCase{"Ten", 10, 0},
                                           GradeCase{"NotAStep", 17, 0}, GradeCase{"AboveC80", 85, 0},
                                           GradeCase{"Negative", -5, 0}),
                         RowName());

TEST(Concrete, TextFormHasItsNoteBeforeTheGrade)
{
    CKxConcrete concrete;
    concrete.m_iGrade = 40;
    EXPECT_EQ(TextForm(concrete), "1\n//\xBB\xEC\xC4\xFD\xCD\xC1\xB1\xEA\xBA\xC5\n40\n"); // GBK "混凝土标号"
    CKxConcrete loaded;
    LoadText(loaded, TextForm(concrete));
    EXPECT_EQ(loaded.m_iGrade, 40);
}

TEST(TransverseSteel, StoredBytes)
{
    CKxTransverseSteel t;
    t.m_Bars[CKxTransverseSteel::SpareBar] = CKxSteelDiameter(2, 10);
    const Bytes expected = Concat({Int32Bytes(1), BarBytes(1, 16), BarBytes(1, 16), BarBytes(1, 16), BarBytes(1, 20),
                                   BarBytes(2, 10), DoubleBytes(0.1), DoubleBytes(0.8), Int32Bytes(1), Int32Bytes(1)});
    EXPECT_EQ(StoredBytes(t), expected);
    EXPECT_EQ(expected.size(), 4u + 84u);

    // The spare bar is read, copied and cleared like the others.
    CKxTransverseSteel loaded;
    LoadBytes(loaded, expected);
    ExpectBar(loaded.m_Bars[CKxTransverseSteel::SpareBar], 2, 10);
    loaded.ParamClear();
    ExpectBar(loaded.m_Bars[CKxTransverseSteel::SpareBar], 1, 16);
}

TEST(LocalSteel, StoredBytes)
{
    EXPECT_EQ(StoredBytes(CKxCheckHoleSteel()),
              Concat({Int32Bytes(1), BarBytes(1, 12), BarBytes(1, 12), BarBytes(1, 12), DoubleBytes(0.7), Int32Bytes(4),
                      Int32Bytes(11), DoubleBytes(0.05), DoubleBytes(0.05), DoubleBytes(0.1), Int32Bytes(72)}));
    EXPECT_EQ(StoredBytes(CKxChopSteel()),
              Concat({Int32Bytes(1), BarBytes(1, 16), BarBytes(1, 16), BarBytes(1, 16), Int32Bytes(20), Int32Bytes(1)}));
    CKxCantaThickenSteel thicken;
    thicken.m_LongitudinalBar.iDiameter = 20;
    EXPECT_EQ(StoredBytes(thicken), Concat({Int32Bytes(1), BarBytes(1, 16), BarBytes(1, 20)}));
}

TEST(SteelProtection, StoredBytesPutTheFlagsBeforeTheDiaphragmCover)
{
    CKxSteelProtection p;
    p.m_iWebAutoAdjust = 1;
    p.m_dDiaphragmCover = 0.07;
    const Bytes bytes = StoredBytes(p);
    ASSERT_EQ(bytes.size(), 4u + 104u);
    EXPECT_EQ(Bytes(bytes.begin() + 4 + 80, bytes.end()),
              Concat({DoubleBytes(0.05), Int32Bytes(1), Int32Bytes(0), DoubleBytes(0.07)}));
}

TEST(SteelProtection, OneZeroCoverGivesOnlyItsMessage)
{
    CKxSteelProtection p;
    p.m_dBotSlabTopCover = 0.0;
    EXPECT_EQ(Messages(p), std::vector<CString>{L"E钢筋保护层中底板顶层小于等于0"});
    // A NaN cover is not reported: the comparison is false.
    p.m_dBotSlabTopCover = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(Messages(p).empty());
    // Negative values count, the flags are never checked.
    p.m_dBotSlabTopCover = 0.044;
    p.m_dDiaphragmCover = -0.01;
    p.m_iWebAutoAdjust = -3;
    EXPECT_EQ(Messages(p), std::vector<CString>{L"E钢筋保护层中横隔板钢筋保护层小于等于0"});
}

TEST(LongitudinalSteel, RangesAndLapAreNotChecked)
{
    CKxLongitudinalSteel l;
    l.m_dArmDenseRange = 0.0;
    l.m_dTopDenseRange = -1.0;
    l.m_dBottomDenseRange = 0.0;
    l.m_dLapLength = 0.0;
    EXPECT_TRUE(Messages(l).empty());

    l.m_dTopSpace = 0.0;
    l.m_dSideSpace = 0.0;
    EXPECT_EQ(Messages(l), (std::vector<CString>{L"E纵向钢筋中箱室处钢筋间距小于等于0", L"E纵向钢筋中侧面处钢筋间距小于等于0"}));
}

TEST(LongitudinalSteel, BufferOfTwoKeepsTheFirstTwo)
{
    CKxLongitudinalSteel l;
    l.ParamClear();
    CString buffer[2];
    int count = 0;
    EXPECT_EQ(l.GetDataErrorInfo(buffer, 2, count), 2);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(buffer[0], CString(L"E纵向钢筋中翼缘处钢筋间距小于等于0"));
    EXPECT_EQ(buffer[1], CString(L"E纵向钢筋中腹板处钢筋间距小于等于0"));
}

TEST(TransverseSteel, ExtensionIsNotChecked)
{
    CKxTransverseSteel t;
    t.m_dSlabBarExtend = 0.0;
    EXPECT_TRUE(Messages(t).empty());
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

TEST(CheckHoleSteel, NonPositiveCountsAreReported)
{
    CKxCheckHoleSteel h;
    h.m_iPlanRingCount = -1;
    h.m_iVertBarCount = 0;
    EXPECT_EQ(Messages(h), (std::vector<CString>{L"E检查孔中环向钢筋的平面环数小于等于0", L"E检查孔中竖向钢筋根数小于等于0"}));
}

TEST(ChopSteel, LapModeIsNotChecked)
{
    CKxChopSteel c;
    c.m_iLapMode = 7;
    EXPECT_TRUE(Messages(c).empty());
    c.m_iAnchorMultiple = -20;
    EXPECT_EQ(Messages(c), std::vector<CString>{L"E倒角钢筋锚固长度小于等于0"});
}
