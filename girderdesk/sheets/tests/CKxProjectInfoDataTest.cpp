#include "CKxProjectInfoData.h"
#include "CKxProject.h"

#include <gtest/gtest.h>

struct SlopeCase
{
    const char* name;
    double left;
    double right;
    int mode;
};

class SlopeModeTest : public testing::TestWithParam<SlopeCase>
{
};

TEST_P(SlopeModeTest, Derives)
{
    EXPECT_EQ(CKxProjectInfoData::DeriveSlopeMode(GetParam().left, GetParam().right), GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(Cases, SlopeModeTest,
                         testing::Values(SlopeCase{"OneWay", 0.02, -0.02, 1}, SlopeCase{"TwoWay", 0.02, 0.02, 2},
                                         SlopeCase{"Flat", 0, 0, 0}, SlopeCase{"Unequal", 0.02, 0.03, 2},
                                         SlopeCase{"OneWayOtherSide", -0.015, 0.015, 1}),
                         [](const testing::TestParamInfo<SlopeCase>& info) { return info.param.name; });

TEST(ProjectInfoData, OneWayMirrorsTheLeftText)
{
    EXPECT_EQ(CKxProjectInfoData::MirrorSlopeText(L"0.015"), CString(L"-0.015"));
    EXPECT_EQ(CKxProjectInfoData::MirrorSlopeText(L" -0.015 "), CString(L"0.015"));
    EXPECT_EQ(CKxProjectInfoData::MirrorSlopeText(L""), CString(L"-"));
}

TEST(ProjectInfoData, ModeClicksAndEnabling)
{
    CKxProjectInfoData data;
    data.m_dLeftSlope = 0.02;
    data.m_dRightSlope = 0.03;
    data.SetSlopeMode(1);
    EXPECT_EQ(data.m_dRightSlope, -0.02);
    EXPECT_TRUE(data.LeftSlopeEnabled());
    EXPECT_FALSE(data.RightSlopeEnabled());
    data.SetSlopeMode(2);
    EXPECT_EQ(data.m_dRightSlope, -0.02);
    EXPECT_TRUE(data.RightSlopeEnabled());
    data.SetSlopeMode(0);
    EXPECT_EQ(data.m_dLeftSlope, 0.0);
    EXPECT_EQ(data.m_dRightSlope, 0.0);
    EXPECT_FALSE(data.LeftSlopeEnabled());
    data.m_iStructureType = 1;
    EXPECT_FALSE(data.PierBearingsEnabled());
}

TEST(ProjectInfoData, OkWritesTheHalfWidthAndKeepsTheRest)
{
    CKxProject project;
    const CKxProject before = project;
    CKxProjectInfoData data;
    data.SetSheetData(project);
    data.GetSheetData(project);
    EXPECT_EQ(project.m_General.m_ProjectInfo.m_strBridgeName, before.m_General.m_ProjectInfo.m_strBridgeName);
    EXPECT_EQ(project.m_General.m_SpanLayout.m_iMidSpanCount, before.m_General.m_SpanLayout.m_iMidSpanCount);
    EXPECT_EQ(project.m_General.m_TransSlope.m_dRightSlope, before.m_General.m_TransSlope.m_dRightSlope);
    EXPECT_EQ(project.m_General.m_TransSlope.m_dCrownDist, before.m_Contour.m_BoxGriderSection.m_dTopWidth / 2);

    data.m_dDeckWidth = 12.5;
    data.m_iMidSpanIndex = 3;
    data.GetSheetData(project);
    EXPECT_EQ(project.m_Contour.m_BoxGriderSection.m_dTopWidth, 12.5);
    EXPECT_EQ(project.m_General.m_TransSlope.m_dCrownDist, 6.25);
    EXPECT_EQ(project.m_General.m_SpanLayout.m_iMidSpanCount, 3);
}

TEST(ProjectInfoData, CountOutsideTheListKeepsItsValue)
{
    CKxProject project;
    project.m_General.m_SpanLayout.m_iMidSpanCount = 12;
    project.m_General.m_SupportSet.m_iSupportCount = -1;
    CKxProjectInfoData data;
    data.SetSheetData(project);
    EXPECT_EQ(data.m_iMidSpanIndex, -1);
    EXPECT_EQ(data.m_iSupportIndex, -1);
    data.GetSheetData(project);
    EXPECT_EQ(project.m_General.m_SpanLayout.m_iMidSpanCount, 12);
    EXPECT_EQ(project.m_General.m_SupportSet.m_iSupportCount, -1);
    data.m_iMidSpanIndex = 2; // an entry chosen
    data.GetSheetData(project);
    EXPECT_EQ(project.m_General.m_SpanLayout.m_iMidSpanCount, 2);
}
