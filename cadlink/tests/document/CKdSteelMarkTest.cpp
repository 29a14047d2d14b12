// Rebar marks: code, description and length texts, unit factors, and the cut
// lengths of line, hoop and ring marks.
#include "CKdCircleSteelMark.h"
#include "CKdDocument.h"
#include "CKdHoopSteelMark.h"
#include "CKdLineSteelMark.h"

#include "CKmVector3d.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace
{
constexpr CKdEnum::Unit kMM = CKdEnum::UnitMM;
constexpr CKdEnum::Unit kCM = CKdEnum::UnitCM;
constexpr CKdEnum::Unit kM = CKdSteelMark::kUnitMetre;

TEST(SteelMark, NewMarkTexts)
{
    CKdSteelMark mark;
    EXPECT_EQ(mark.GetSteelCode(), CString(L"0"));
    EXPECT_EQ(mark.GetSteelDescrip(CString(L"&")), CString(L"0&12"));
    EXPECT_EQ(mark.GetSteelLenStr(2, 100.0), CString(L"0"));
    EXPECT_EQ(mark.IsExist(), 1);
    EXPECT_EQ(mark.GetSteelGrade(), 1);
    EXPECT_EQ(mark.GetSteelDiam(), 12);
}

TEST(SteelMark, FormerlyUnsetMembersStartAtZero)
{
    const CKdSteelMark mark;
    EXPECT_EQ(mark.GetSteelOutDiam(), 0.0);
    for (double v : mark.m_dParam)
        EXPECT_EQ(v, 0.0);
}

TEST(SteelMark, CodeWithAndWithoutLetter)
{
    CKdSteelMark mark;
    mark.SetSteelCode(12, 'a');
    EXPECT_EQ(mark.GetSteelCode(), CString(L"12a"));
    mark.SetSteelCode(12, ' ');
    EXPECT_EQ(mark.GetSteelCode(), CString(L"12"));
}

TEST(SteelMark, DescriptionWithoutCount)
{
    CKdSteelMark mark;
    mark.SetSteelCount1(24);
    mark.SetSteelDiam(2, 16);
    EXPECT_EQ(mark.GetSteelDescrip(CString(L"&")), CString(L"24&16"));
    mark.m_iShowCount = 0;
    EXPECT_EQ(mark.GetSteelDescrip(CString(L"&")), CString(L"&16"));
}

TEST(SteelMark, DescriptionTakesTheDocumentsGradeText)
{
    CKdDocument document;
    document.m_objParamDocument.m_SteelCode.m_strR235 = L"A";
    CKdSteelMark mark;
    mark.SetSteelCount1(3);
    mark.SetSteelDiam(0, 10);
    EXPECT_EQ(mark.GetSteelDescrip(&document), CString(L"3A10"));
    mark.SetSteelDiam(1, 10);
    EXPECT_EQ(mark.GetSteelDescrip(&document), CString(L"3&10"));
    EXPECT_EQ(mark.GetSteelDescrip(static_cast<CKdDocument*>(nullptr)), CString(L"310"));
}

TEST(SteelMark, GradeStringsOfTheDocument)
{
    const CKdDocument document;
    EXPECT_EQ(document.GetSteelGradeString(0), CString(L"^"));
    EXPECT_EQ(document.GetSteelGradeString(3), CString(L"&"));
    EXPECT_EQ(document.GetSteelGradeString(4), CString());
    EXPECT_EQ(document.GetSteelGradeString(-1), CString());
}

TEST(SteelMark, OutDiameterFromTheBarTable)
{
    CKdSteelMark mark;
    mark.SetSteelDiam(1, 16);
    EXPECT_EQ(mark.GetSteelOutDiam(), 18.4);
    mark.SetSteelDiam(0, 16);
    EXPECT_EQ(mark.GetSteelOutDiam(), 16.0);
    mark.SetSteelDiam(2, 11);
    EXPECT_EQ(mark.GetSteelOutDiam(), 0.0);
    mark.InitSteelOutDiam(7.5);
    EXPECT_EQ(mark.GetSteelOutDiam(), 7.5);
}

TEST(SteelMark, VaryingLengthText)
{
    CKdSteelMark mark;
    mark.SetSteelLength(3.456, true);
    EXPECT_EQ(mark.m_dLength, -3.456);
    EXPECT_EQ(mark.GetSteelLenStr(1, 1.0), CString(L"平均3.5"));
    EXPECT_EQ(mark.GetSteelLenStr(2, 100.0), CString(L"平均345.6"));
    mark.m_strLength = L"见图";
    EXPECT_EQ(mark.GetSteelLenStr(1, 1.0), CString(L"见图"));
}

TEST(SteelMark, FixedLengthDropsTrailingZeros)
{
    CKdSteelMark mark;
    mark.SetSteelLength(3.5, false);
    EXPECT_EQ(mark.GetSteelLenStr(2, 100.0), CString(L"350"));
    EXPECT_EQ(mark.GetSteelLenStr(2, 1.0), CString(L"3.5"));
}

TEST(SteelMark, InitRestoresDefaultsButKeepsParamAndOutDiam)
{
    CKdSteelMark mark;
    mark.m_dParam[4] = 2.5;
    mark.SetSteelDiam(1, 20);
    mark.SetSteelCode(7, 'b');
    mark.SetExist(0);
    mark.m_strLength = L"x";
    mark.Init();
    EXPECT_EQ(mark.m_dParam[4], 2.5);
    EXPECT_EQ(mark.GetSteelOutDiam(), 22.7);
    EXPECT_EQ(mark.GetSteelCode(), CString(L"0"));
    EXPECT_EQ(mark.GetSteelDiam(), 12);
    EXPECT_EQ(mark.IsExist(), 1);
    EXPECT_TRUE(mark.m_strLength.IsEmpty());
}

TEST(SteelMark, ShapedMarkDeletedThroughItsBase)
{
    std::unique_ptr<CKdSteelMark> mark = std::make_unique<CKdHoopSteelMark>();
    static_cast<CKdHoopSteelMark&>(*mark).m_strSide[2] = L"a long replacement text that owns heap memory";
    mark.reset(); // the sanitized build reports a leak without a virtual destructor
    SUCCEED();
}

struct UnitCase
{
    const char* name;
    CKdEnum::Unit a;
    CKdEnum::Unit b;
    double factor;
};

std::ostream& operator<<(std::ostream& os, const UnitCase& c)
{
    return os << c.name;
}

const UnitCase kUnits[] = {
    {"MetreToCentimetre", kCM, kM, 100.0},
    {"CentimetreToMetre", kM, kCM, 0.01},
    {"MetreToMillimetre", kMM, kM, 1000.0},
    {"MillimetreToMetre", kM, kMM, 0.001},
    {"Same", kCM, kCM, 1.0},
};

class UnitFactor : public ::testing::TestWithParam<UnitCase>
{
};

TEST_P(UnitFactor, PowerOfTen)
{
    EXPECT_DOUBLE_EQ(CKdSteelMark::GetFactorByUnit(GetParam().a, GetParam().b), GetParam().factor);
}

INSTANTIATE_TEST_SUITE_P(SteelMark, UnitFactor, ::testing::ValuesIn(kUnits),
                         RowName());

TEST(SteelMark, ValueByUnit)
{
    EXPECT_DOUBLE_EQ(CKdSteelMark::GetValueByUnit(2.5, kCM, kM), 250.0);
    EXPECT_EQ(CKdSteelMark::GetFactorByUnit(kMM, kM), 1000.0); // exact
}

// d16 grade 2, main segment 3.0, 90-degree hook at the start, a bent leg of
// 0.5 at the end: 3.0 + 0.179 + 0.5 - 0.021.
CKdLineSteelMark HookedLineMark()
{
    CKdLineSteelMark mark;
    mark.SetSteelDiam(2, 16);
    mark.SetLineLength(3.0);
    mark.m_iStartType = CKdLineSteelMark::EndHook90;
    mark.m_iEndType = CKdLineSteelMark::EndBentLeg;
    mark.m_dEndLeg = 0.5;
    return mark;
}

TEST(LineSteelMark, HookAndBentLegLength)
{
    CKdLineSteelMark mark = HookedLineMark();
    mark.CalLineSteelLen();
    EXPECT_NEAR(mark.m_dLength, 3.658, 1e-12);
}

TEST(LineSteelMark, VaryingMainSegmentGivesNegativeLength)
{
    CKdLineSteelMark mark = HookedLineMark();
    mark.SetLineLength(3.0, 3.4);
    mark.CalLineSteelLen();
    EXPECT_NEAR(mark.m_dLength, -3.858, 1e-12);
}

TEST(LineSteelMark, SecondSegmentCountsOnlyWhenSet)
{
    CKdLineSteelMark mark;
    mark.SetLineLength(3.0);
    mark.CalLineSteelLen();
    EXPECT_NEAR(mark.m_dLength, 3.0, 1e-12); // defaults 2.0 and 3.0 ignored
    mark.m_bSecondLine = true;
    mark.m_dLine2From = 2.0;
    mark.m_dLine2To = 2.4; // a varying second segment alone does not make it vary
    mark.CalLineSteelLen();
    EXPECT_NEAR(mark.m_dLength, 5.2, 1e-12);
}

struct FinishCase
{
    const char* name;
    int grade;
    int type;
    double added; // metres, at one end of a d20 bar
};

std::ostream& operator<<(std::ostream& os, const FinishCase& c)
{
    return os << c.name;
}

const FinishCase kFinishes[] = {
    {"None", 1, CKdLineSteelMark::EndNone, 0.0},
    {"Hook90", 1, CKdLineSteelMark::EndHook90, 0.219},
    {"Hook135", 2, CKdLineSteelMark::EndHook135, 0.171},
    {"Hook180Plain", 0, CKdLineSteelMark::EndHook180, 0.125},
    {"Hook180RibbedAddsNothing", 1, CKdLineSteelMark::EndHook180, 0.0},
    {"BentLegPlain", 0, CKdLineSteelMark::EndBentLeg, 0.2 - 0.015},
    {"BentLegRibbed", 3, CKdLineSteelMark::EndBentLeg, 0.2 - 0.026},
    {"UnknownType", 1, 9, 0.0},
};

class LineFinish : public ::testing::TestWithParam<FinishCase>
{
};

TEST_P(LineFinish, AddsAtEitherEnd)
{
    const FinishCase& c = GetParam();
    CKdLineSteelMark mark;
    mark.SetSteelDiam(c.grade, 20);
    mark.SetLineLength(1.0);
    mark.m_dStartLeg = 0.2;
    mark.m_dEndLeg = 0.2;
    mark.m_iStartType = c.type;
    mark.CalLineSteelLen();
    EXPECT_NEAR(mark.m_dLength, 1.0 + c.added, 1e-12);
    mark.m_iStartType = CKdLineSteelMark::EndNone;
    mark.m_iEndType = c.type;
    mark.CalLineSteelLen();
    EXPECT_NEAR(mark.m_dLength, 1.0 + c.added, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(LineSteelMark, LineFinish, ::testing::ValuesIn(kFinishes),
                         RowName());

TEST(LineSteelMark, LineAndBendTexts)
{
    CKdLineSteelMark mark;
    mark.SetLineLength(3.0);
    mark.m_dStartLeg = 0.25;
    EXPECT_EQ(mark.GetLineText(kCM, 0, true), CString(L"300"));
    EXPECT_EQ(mark.GetLineText(kCM, 0, false), CString(L"200~300"));
    EXPECT_EQ(mark.GetBendText(kCM, 1, 1), CString(L"25.0"));
    mark.SetLineLength(3.0, 3.4);
    EXPECT_EQ(mark.GetLineText(kCM, 0, true), CString(L"300~340"));
    EXPECT_EQ(mark.GetBendText(kCM, 1, 1), CString());
    mark.m_strEndLeg = L"L";
    EXPECT_EQ(mark.GetBendText(kCM, 1, 0), CString(L"L"));
    mark.m_strLine1 = L"见表";
    EXPECT_EQ(mark.GetLineText(kCM, 0, true), CString(L"见表"));
}

struct DirectCase
{
    const char* name;
    bool second;
    double slope1, slope2;
    double x1, y1, x2, y2;
};

std::ostream& operator<<(std::ostream& os, const DirectCase& c)
{
    return os << c.name;
}

const DirectCase kDirects[] = {
    {"StraightFlat", false, 0.0, 0.5, -1, 0, 1, 0},
    {"StraightSloped", false, 0.02, 0.5, -1, -0.02, 1, 0.02},
    {"StraightVertical", false, 100000.0, 0.5, 0, 1, 0, -1},
    {"BentSloped", true, 0.1, -0.02, -1, -0.1, 1, -0.02},
    {"BentVerticalSecond", true, 0.0, 100000.0, -1, 0, 0, -1},
};

class LineDirect : public ::testing::TestWithParam<DirectCase>
{
};

TEST_P(LineDirect, EndDirections)
{
    const DirectCase& c = GetParam();
    CKdLineSteelMark mark;
    mark.m_bSecondLine = c.second;
    mark.m_dSlope1 = c.slope1;
    mark.m_dSlope2 = c.slope2;
    CKmVector3d first, second;
    mark.GetLineDirect(first, second);
    EXPECT_DOUBLE_EQ(first.x, c.x1);
    EXPECT_DOUBLE_EQ(first.y, c.y1);
    EXPECT_DOUBLE_EQ(second.x, c.x2);
    EXPECT_DOUBLE_EQ(second.y, c.y2);
}

INSTANTIATE_TEST_SUITE_P(LineSteelMark, LineDirect, ::testing::ValuesIn(kDirects),
                         RowName());

TEST(HoopSteelMark, RectangleLengthWithAndWithoutLap)
{
    CKdHoopSteelMark mark;
    mark.SetSteelDiam(1, 12);
    EXPECT_EQ(mark.InitRectEqualHoopSteel(0.5, 0.3), 1);
    mark.CalHoopSteelLen();
    EXPECT_NEAR(mark.m_dLength, 1.91, 1e-12);
    mark.m_iAddLap = 0;
    mark.CalHoopSteelLen();
    EXPECT_NEAR(mark.m_dLength, 1.79, 1e-12);
}

TEST(HoopSteelMark, VaryingSideGivesNegativeLength)
{
    CKdHoopSteelMark mark;
    mark.SetSteelDiam(1, 12);
    mark.InitRectChangHoopSteel(0.5, 0.7, 0.3, 0.3);
    mark.CalHoopSteelLen();
    EXPECT_NEAR(mark.m_dLength, -(0.6 * 2 + 0.3 * 2 + 0.19 + 0.12), 1e-12);
    EXPECT_EQ(mark.GetSideText(2, kCM, 0), CString(L"50~70"));
    EXPECT_EQ(mark.GetSideText(0, kCM, 0), CString(L"30"));
}

TEST(HoopSteelMark, SetUps)
{
    CKdHoopSteelMark mark;
    mark.InitTrapeziaHoopSteel(1, 2, 3, 0.4, 5, 6, 0.7, 0.8);
    EXPECT_EQ(mark.m_dSide[0][0], 6);
    EXPECT_EQ(mark.m_dSide[0][1], 6);
    EXPECT_EQ(mark.m_dSide[1][1], 5);
    EXPECT_EQ(mark.m_dSide[2][0], 1);
    EXPECT_EQ(mark.m_dSide[2][1], 2);
    EXPECT_EQ(mark.m_dSide[3][0], 4);
    EXPECT_EQ(mark.m_dSide[3][1], 5);
    EXPECT_EQ(mark.m_dSideAngle[0], 0.8);
    EXPECT_EQ(mark.m_dSideAngle[1], 0.7);
    EXPECT_EQ(mark.m_dSideAngle[2], 0.4);
    EXPECT_EQ(mark.m_dSideAngle[3], 0.4);
    mark.InitParallelogramHoopSteel(1, 2, 3, 4, 0.9);
    EXPECT_EQ(mark.m_dSide[0][0], 3);
    EXPECT_EQ(mark.m_dSide[3][1], 2);
    EXPECT_EQ(mark.m_dSideAngle[0], 0.0);
    EXPECT_EQ(mark.m_dSideAngle[2], 0.9);
    mark.InitRectEqualHoopSteel(0.5, 0.3);
    EXPECT_EQ(mark.m_dSideAngle[3], 1.0471975511965976);
}

TEST(HoopSteelMark, SideTextOutsideTheFourSidesIsEmpty)
{
    CKdHoopSteelMark mark;
    mark.InitRectEqualHoopSteel(0.5, 0.3);
    mark.m_strSide[1] = L"b";
    EXPECT_EQ(mark.GetSideText(1, kCM, 0), CString(L"b"));
    EXPECT_EQ(mark.GetSideText(4, kCM, 0), CString());
    EXPECT_EQ(mark.GetSideText(-1, kCM, 0), CString());
}

TEST(CircleSteelMark, RingLength)
{
    CKdCircleSteelMark mark;
    mark.SetSteelDiam(1, 12);
    mark.m_dDiamFrom = mark.m_dDiamTo = 1.0;
    mark.CalCircleSteelLen();
    EXPECT_NEAR(mark.m_dLength, std::numbers::pi + 0.12, 1e-12);
    mark.m_dDiamTo = 1.2;
    mark.CalCircleSteelLen();
    EXPECT_NEAR(mark.m_dLength, -(std::numbers::pi * 1.1 + 0.12), 1e-12);
}

TEST(CircleSteelMark, Texts)
{
    CKdCircleSteelMark mark;
    mark.SetSteelDiam(1, 12);
    mark.m_dDiamFrom = 1.0;
    mark.m_dDiamTo = 1.2;
    EXPECT_EQ(mark.GetDiameterText(kCM, 0), CString(L"100~120"));
    EXPECT_EQ(mark.GetLinkText(kCM, 1), CString(L"12.0"));
    EXPECT_EQ(mark.GetLinkText(kMM, 0), CString(L"120"));
}
} // namespace
