#include "CKxStandardSectionData.h"
#include "CKxLawEquation.h"
#include "CKxProject.h"

#include <gtest/gtest.h>

class StandardSectionDataTest : public testing::Test
{
protected:
    void SetUp() override
    {
        CKxBeamDepth& depth = project.m_Contour.m_BeamDepth;
        depth.m_iEquationMode = CKxLawEquation::ModeEquation;
        depth.m_dCoef = 0.0029482;
        depth.m_dPower = 1.8;
        depth.m_dConst = 3;
    }

    CKxProject project;
    CKxStandardSectionData data;
    KxSheetMessage message;
};

TEST_F(StandardSectionDataTest, EquationTextWithoutTrailingZeros)
{
    data.SetSheetData(project);
    EXPECT_EQ(data.m_strDepthEquation, CString(L"y=0.0029482*x^1.8+3"));
    EXPECT_TRUE(data.m_strPlateEquation.IsEmpty()); // power law: no equation shown
}

TEST_F(StandardSectionDataTest, EquationRoundTripsThroughOk)
{
    data.SetSheetData(project);
    ASSERT_TRUE(data.CanClose(message));
    data.m_strDepthEquation = L"y=0.0025*x^2+2.5";
    ASSERT_TRUE(data.CanClose(message));
    data.GetSheetData(project);
    const CKxBeamDepth& depth = project.m_Contour.m_BeamDepth;
    EXPECT_EQ(depth.m_iEquationMode, CKxLawEquation::ModeEquation);
    EXPECT_DOUBLE_EQ(depth.m_dCoef, 0.0025);
    EXPECT_DOUBLE_EQ(depth.m_dPower, 2.0);
    EXPECT_DOUBLE_EQ(depth.m_dConst, 2.5);
}

TEST_F(StandardSectionDataTest, EmptyOrBadEquationRefusesOkNamingIt)
{
    data.SetSheetData(project);
    data.m_strDepthEquation = L"";
    EXPECT_FALSE(data.CanClose(message));
    EXPECT_NE(message.text.Find(L"梁高方程"), -1);

    data.m_strDepthEquation = L"y=0.003*x^";
    EXPECT_FALSE(data.CanClose(message));
    EXPECT_NE(message.text.Find(L"梁高方程"), -1);
    EXPECT_NE(message.text.Find(L"y=0.003*x^"), -1);

    // A letter where a number belongs is no equation, though the parser
    // would read it as 0.
    for (const wchar_t* bad : {L"y=0.0029482*x^abc+3", L"y=a*x^1.8+3", L"y=0.003*x^2+3m", L"y=0.003*x^2+"})
    {
        data.m_strDepthEquation = bad;
        EXPECT_FALSE(data.CanClose(message)) << CString(bad).ToUtf8();
        EXPECT_NE(message.text.Find(L"梁高方程"), -1);
    }
    for (const wchar_t* good : {L"y=0.003*x^2+3", L" Y = 0.003 X^2 + 3 ", L"y=-0.5*x^1.8+-3", L"y=.5*x^2.+3"})
    {
        data.m_strDepthEquation = good;
        EXPECT_TRUE(data.CanClose(message)) << CString(good).ToUtf8();
    }

    data.m_strDepthEquation = L"y=0.003*x^2+3";
    data.m_iPlateLaw = CKxLawEquation::ModeEquation;
    data.m_strPlateEquation = L"abc";
    EXPECT_FALSE(data.CanClose(message));
    EXPECT_NE(message.text.Find(L"底板方程"), -1);

    // Other laws need no equation.
    data.m_iPlateLaw = CKxLawEquation::ModePower;
    EXPECT_TRUE(data.CanClose(message));
    data.m_iDepthLaw = CKxLawEquation::ModeArc;
    data.m_strDepthEquation = L"";
    EXPECT_TRUE(data.CanClose(message));
}

TEST_F(StandardSectionDataTest, OkWithoutChangeKeepsTheLawsAndWidths)
{
    const CKxProject before = project;
    data.SetSheetData(project);
    auto rows = data.WebRows();
    data.ReadWebRows(rows);
    data.GetSheetData(project);
    const CKxBeamDepth& a = before.m_Contour.m_BeamDepth;
    const CKxBeamDepth& b = project.m_Contour.m_BeamDepth;
    EXPECT_DOUBLE_EQ(a.m_dCoef, b.m_dCoef);
    EXPECT_DOUBLE_EQ(a.m_dConst, b.m_dConst);
    EXPECT_EQ(a.m_iEquationMode, b.m_iEquationMode);
    EXPECT_EQ(before.m_Contour.m_BasePlateThick.m_iEquationMode, project.m_Contour.m_BasePlateThick.m_iEquationMode);
    for (int i = 0; i < CKxWebWidth::MaxSectCount; ++i)
        EXPECT_DOUBLE_EQ(before.m_Contour.m_WebWidth.m_adSideThick[i], project.m_Contour.m_WebWidth.m_adSideThick[i]);
}

TEST_F(StandardSectionDataTest, FourteenSegmentsGiveFifteenWebRows)
{
    project.m_Contour.m_BoxGriderSection.m_iBoxCount = 1;
    data.SetSheetData(project);
    const auto rows = data.WebRows();
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(rows[0], (std::vector<CString>{L"截面号", L"梁段长", L"边腹板宽"}));
    EXPECT_EQ(rows[1][0], CString(L"1"));
    EXPECT_EQ(rows[1][1], CString(L"------"));
    EXPECT_EQ(rows[2][1], CString(L"3.5"));
    EXPECT_EQ(rows[15][0], CString(L"15"));
    EXPECT_EQ(rows[15][1], CString(L"4.5"));
    EXPECT_EQ(rows[1][2], CString(L"0.8"));
}

TEST_F(StandardSectionDataTest, MiddleWebColumnFollowsTheCellCount)
{
    project.m_Contour.m_BoxGriderSection.m_iBoxCount = 1;
    data.SetSheetData(project);
    auto rows = data.WebRows();
    EXPECT_EQ(rows[0].size(), 3u);

    data.m_Section.m_iBoxCount = 2; // changed on page 2
    data.RefreshWebColumns(rows);
    ASSERT_EQ(rows[0].size(), 4u);
    EXPECT_EQ(rows[0][3], CString(L"中腹板宽"));
    EXPECT_EQ(rows[1][3], CString(L"0.8"));
    EXPECT_EQ(rows[10][3], CString(L"0.6"));

    rows[2][3] = L"0.75";
    rows[3][2] = L"0.9";
    data.ReadWebRows(rows);
    data.GetSheetData(project);
    EXPECT_EQ(project.m_Contour.m_WebWidth.m_adMidThick[1], 0.75);
    EXPECT_EQ(project.m_Contour.m_WebWidth.m_adSideThick[2], 0.9);
    EXPECT_EQ(project.m_Contour.m_BoxGriderSection.m_iBoxCount, 2);

    // Back to one cell: the column's edits are kept, then it goes.
    rows[2][3] = L"0.7";
    data.m_Section.m_iBoxCount = 1;
    data.RefreshWebColumns(rows);
    EXPECT_EQ(rows[0].size(), 3u);
    EXPECT_EQ(data.m_WebWidth.m_adMidThick[1], 0.7);
}

TEST_F(StandardSectionDataTest, PowerSameAndWidthMeasure)
{
    data.SetSheetData(project);
    data.m_dDepthPower = 2.2;
    data.m_iPowerSame = 1;
    data.ApplyPowerSame();
    EXPECT_EQ(data.m_dPlatePower, 2.2);
    data.m_Section.m_dWebSlope = 0.0;
    EXPECT_FALSE(data.OffersWidthMeasure());
    data.m_Section.m_dWebSlope = 0.1;
    EXPECT_TRUE(data.OffersWidthMeasure());
}

TEST_F(StandardSectionDataTest, NegativeValuesOpenWithAnEquationThatCloses)
{
    project.m_Contour.m_BeamDepth.m_dCoef = -0.0025;
    project.m_Contour.m_BeamDepth.m_dConst = -3.25;
    data.SetSheetData(project);
    EXPECT_EQ(data.m_strDepthEquation, CString(L"y=-0.0025*x^1.8+-3.25"));
    ASSERT_TRUE(data.CanClose(message));
    data.GetSheetData(project);
    EXPECT_DOUBLE_EQ(project.m_Contour.m_BeamDepth.m_dCoef, -0.0025);
    EXPECT_DOUBLE_EQ(project.m_Contour.m_BeamDepth.m_dConst, -3.25);
}

TEST_F(StandardSectionDataTest, LawControlsFollowTheLaw)
{
    data.SetSheetData(project);
    data.m_iDepthLaw = CKxLawEquation::ModeEquation;
    KxLawControls depth = data.DepthControls();
    EXPECT_TRUE(depth.equation);
    EXPECT_FALSE(depth.ends);
    EXPECT_FALSE(depth.powerEnabled);
    EXPECT_TRUE(depth.powerVisible);
    EXPECT_FALSE(depth.radius);

    data.m_iDepthLaw = CKxLawEquation::ModePower;
    depth = data.DepthControls();
    EXPECT_FALSE(depth.equation);
    EXPECT_TRUE(depth.ends);
    EXPECT_TRUE(depth.powerEnabled);
    EXPECT_FALSE(depth.radius);

    data.m_iDepthLaw = CKxLawEquation::ModeArc;
    depth = data.DepthControls();
    EXPECT_TRUE(depth.ends);
    EXPECT_FALSE(depth.powerVisible);
    EXPECT_TRUE(depth.radius);

    // Bottom slab, law 1 with the exponent following the depth's.
    data.m_iPlateLaw = CKxLawEquation::ModePower;
    data.m_iPowerSame = 1;
    KxLawControls plate = data.PlateControls();
    EXPECT_TRUE(plate.powerSame);
    EXPECT_FALSE(plate.powerEnabled);
    EXPECT_TRUE(plate.powerVisible);
    data.m_iPowerSame = 0;
    EXPECT_TRUE(data.PlateControls().powerEnabled);
    data.m_iPlateLaw = CKxLawEquation::ModeArc;
    plate = data.PlateControls();
    EXPECT_FALSE(plate.powerSame);
    EXPECT_FALSE(plate.powerVisible);
    EXPECT_TRUE(plate.radius);

    data.m_iPlatePosition = 0;
    EXPECT_FALSE(data.VaryLengthEnabled());
    data.m_iPlatePosition = 1;
    EXPECT_TRUE(data.VaryLengthEnabled());
}

TEST_F(StandardSectionDataTest, AWebWidthThatIsNoNumberIsNamedAndNothingIsTaken)
{
    project.m_Contour.m_BoxGriderSection.m_iBoxCount = 2;
    const CKxWebWidth before = project.m_Contour.m_WebWidth;
    data.SetSheetData(project);
    auto rows = data.WebRows();
    ASSERT_EQ(rows[0].size(), 4u);
    rows[1][2] = L"0.95";
    rows[4][3] = L"0.7m"; // once read as 0.7
    const CKxStandardSectionData::CellAt bad = data.ReadWebRows(rows);
    EXPECT_EQ(bad.row, 4);
    EXPECT_EQ(bad.column, 3);
    data.GetSheetData(project);
    EXPECT_DOUBLE_EQ(project.m_Contour.m_WebWidth.m_adSideThick[0], before.m_adSideThick[0]);
    EXPECT_DOUBLE_EQ(project.m_Contour.m_WebWidth.m_adMidThick[3], before.m_adMidThick[3]);
    rows[4][3] = L"0.7";
    EXPECT_EQ(data.ReadWebRows(rows).row, 0);
}
