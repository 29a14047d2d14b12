#include "CKxDrawSettingsData.h"
#include "CKxProject.h"
#include "KxDrawScaleText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(DrawScaleText, FormatsWithoutTrailingZeros)
{
    EXPECT_EQ(FormatScale(100), CString(L"1:100"));
    EXPECT_EQ(FormatScale(62.5), CString(L"1:62.5"));
    EXPECT_EQ(FormatScale(33.3333), CString(L"1:33.333"));
}

struct ScaleCase
{
    const char* name;
    const wchar_t* text;
    bool accepted;
    double scale;
};

class ParseScaleTest : public testing::TestWithParam<ScaleCase>
{
};

TEST_P(ParseScaleTest, Reads)
{
    double scale = -7.0;
    EXPECT_EQ(ParseScale(GetParam().text, scale), GetParam().accepted);
    EXPECT_EQ(scale, GetParam().accepted ? GetParam().scale : -7.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseScaleTest,
    testing::Values(ScaleCase{"Prefixed", L"1:100", true, 100}, ScaleCase{"Fraction", L"1:62.5", true, 62.5},
                    ScaleCase{"Bare", L"150", true, 150}, ScaleCase{"Blanks", L" 1:75 ", true, 75},
                    ScaleCase{"BlankAfterColon", L"1: 75", true, 75}, ScaleCase{"NotANumber", L"abc", false, 0},
                    ScaleCase{"Empty", L"", false, 0}, ScaleCase{"OtherNumerator", L"2:100", false, 0},
                    ScaleCase{"Zero", L"1:0", false, 0}, ScaleCase{"Negative", L"-50", false, 0},
                    ScaleCase{"TrailingText", L"1:100mm", false, 0}, ScaleCase{"PrefixOnly", L"1:", false, 0},
                    ScaleCase{"TwoPoints", L"1:1.2.3", false, 0}),
    [](const testing::TestParamInfo<ScaleCase>& info) { return info.param.name; });

class DrawSettingsDataTest : public testing::Test
{
protected:
    CKxProject project;
    CKxDrawSettingsData data;
    KxSheetMessage message;
};

TEST_F(DrawSettingsDataTest, UnchangedSheetKeepsTheProject)
{
    project.m_General.m_DrawScale.m_dSteelDiaphragm = 62.5;
    project.m_General.m_DrawControl.m_strDrawStyle = L"桥梁院";
    const CKxProject before = project;
    data.SetSheetData(project);
    data.SetStyles({L"缺省", L"A样式"}); // no file of the project's style
    EXPECT_EQ(data.m_iStyleIndex, -1);
    ASSERT_TRUE(data.GetSheetData(project, message));
    for (int i = 0; i < CKxDrawScale::ScaleCount; ++i)
        EXPECT_EQ(project.m_General.m_DrawScale.*CKxDrawScale::Scales[i],
                  before.m_General.m_DrawScale.*CKxDrawScale::Scales[i])
            << i;
    EXPECT_EQ(project.m_General.m_DrawControl.m_strDrawStyle, CString(L"桥梁院"));
}

TEST_F(DrawSettingsDataTest, PickedStyleIsWritten)
{
    data.SetSheetData(project);
    data.SetStyles({L"样式B", L"缺省", L"样式A"});
    ASSERT_GE(data.m_iStyleIndex, 0);
    EXPECT_EQ(data.m_astrStyles[static_cast<size_t>(data.m_iStyleIndex)], CString(L"缺省"));
    data.m_iStyleIndex = 0;
    ASSERT_TRUE(data.GetSheetData(project, message));
    EXPECT_EQ(project.m_General.m_DrawControl.m_strDrawStyle, data.m_astrStyles[0]);
}

TEST_F(DrawSettingsDataTest, StyleFoundByNameInAnyCaseElseByPrefix)
{
    data.m_strDrawStyle = L"road";
    data.SetStyles({L"Bridge", L"Road2", L"ROAD", L"Zeta"});
    EXPECT_EQ(data.m_astrStyles[static_cast<size_t>(data.m_iStyleIndex)], CString(L"ROAD"));
    data.SetStyles({L"Bridge", L"Road2", L"Zeta"});
    EXPECT_EQ(data.m_astrStyles[static_cast<size_t>(data.m_iStyleIndex)], CString(L"Road2"));
    // Found by prefix and confirmed unchanged: the name stays as it was.
    data.SetSheetData(project);
    project.m_General.m_DrawControl.m_strDrawStyle = L"x";
    data.m_strDrawStyle = L"road";
    data.SetStyles({L"Road2"});
    ASSERT_TRUE(data.GetSheetData(project, message));
    EXPECT_EQ(project.m_General.m_DrawControl.m_strDrawStyle, CString(L"road"));
}

TEST_F(DrawSettingsDataTest, BadScaleIsRefusedByNameAndKeepsTheProject)
{
    data.SetSheetData(project);
    data.m_astrScales[0] = L"1:250";
    data.m_astrScales[7] = L"2:100";
    project.m_General.m_DrawControl.m_iGroup = 0;
    data.m_iGroup = 1;
    EXPECT_FALSE(data.GetSheetData(project, message));
    EXPECT_NE(message.text.Find(L"钢筋构造：梁段图"), -1);
    EXPECT_NE(message.text.Find(L"2:100"), -1);
    EXPECT_EQ(project.m_General.m_DrawScale.m_dGeneralFacade, 200.0);
    EXPECT_EQ(project.m_General.m_DrawControl.m_iGroup, 0);
    EXPECT_EQ(data.m_astrScales[7], CString(L"2:100"));

    data.m_astrScales[7] = L" 1:75 ";
    ASSERT_TRUE(data.GetSheetData(project, message));
    EXPECT_EQ(project.m_General.m_DrawScale.m_dGeneralFacade, 250.0);
    EXPECT_EQ(project.m_General.m_DrawScale.m_dSteelSegment, 75.0);
    EXPECT_EQ(project.m_General.m_DrawControl.m_iGroup, 1);
}

TEST_F(DrawSettingsDataTest, ListsTheConfigurationFilesWithoutExtension)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "girderdesk_sheets_styles";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const char* name : {"b.xml", "a.xml", "notes.txt"})
        std::ofstream(folder / name) << "x";
    data.m_strDrawStyle = L"b";
    data.ListStyles(CString(folder.wstring()));
    EXPECT_EQ(data.m_astrStyles, (std::vector<CString>{L"a", L"b"}));
    EXPECT_EQ(data.m_iStyleIndex, 1);
    std::filesystem::remove_all(folder);
}

TEST(DrawSettings, FrameFilterOffersDxfBesideDwg)
{
    const CString filter = FrameFileFilter;
    EXPECT_NE(filter.Find(L"*.dwg"), -1);
    EXPECT_NE(filter.Find(L"*.dxf"), -1);
}
