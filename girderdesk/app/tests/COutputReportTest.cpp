#include "COutputReport.h"

#include "CArray.h"
#include "CKxProject.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
std::vector<std::wstring> Wide(const std::vector<CString>& lines)
{
    std::vector<std::wstring> out;
    for (const CString& line : lines)
        out.push_back(line.str());
    return out;
}

CStringArray Messages(const std::vector<const wchar_t*>& texts)
{
    CStringArray messages;
    for (const wchar_t* text : texts)
        messages.Add(text);
    return messages;
}
} // namespace

// The default project's report lists its tendon layout findings as
// warnings: the two middle-web tendons of its one cell, the duct clashes and
// the tendons past the centre line; it has no error.
TEST(CheckReport, DefaultProjectListsItsTendonLayoutFindings)
{
    CKxProject project;
    project.ParamInit();
    const std::vector<std::wstring> lines = Wide(COutputReport::CheckReport(project));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front(), L"项目检查信息如下：");
    EXPECT_EQ(lines.back(), L"=========错误0个；警告15个=========");
    EXPECT_NE(std::find(lines.begin(), lines.end(), L"警告<1>：钢束Z1（6011）只布置在中腹板，单室箱梁无中腹板，不列表也不绘制"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), L"警告<3>：中跨底板钢束Z7平面位置越过箱梁中线18.5cm"), lines.end());
}

// A deck too wide for a page at every standard scale: the report warns of
// the rebar commands that cannot draw it.
TEST(CheckReport, WarnsOfViewsThatFitNoStandardScale)
{
    CKxProject project;
    project.ParamInit();
    project.m_Contour.m_BoxGriderSection.m_iBoxCount = 4;
    project.m_Contour.m_BoxGriderSection.m_dTopWidth = 170.0;
    project.m_General.m_TransSlope.m_dCrownDist = 85.0;
    const std::vector<std::wstring> lines = Wide(COutputReport::CheckReport(project));
    const std::wstring warning = L"端横梁钢筋（HLGJ）：各视图在任何标准比例下都超出图幅，不能绘制";
    const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::wstring& line) {
        return line.size() > warning.size() && line.compare(line.size() - warning.size(), warning.size(), warning) == 0;
    });
    ASSERT_NE(found, lines.end());
    EXPECT_EQ(found->rfind(L"警告<", 0), 0u);
}

struct CheckRow
{
    const char* name;
    std::vector<const wchar_t*> messages;
    std::vector<std::wstring> lines; // between the header and the closing line
    int errors;
    int warnings;
};

class CheckReportRows : public testing::TestWithParam<CheckRow>
{
};

TEST_P(CheckReportRows, NumbersErrorsAndWarningsApart)
{
    const CheckRow& row = GetParam();
    std::vector<std::wstring> expected{L"项目检查信息如下："};
    expected.insert(expected.end(), row.lines.begin(), row.lines.end());
    CString closing;
    closing.Format(L"=========错误%d个；警告%d个=========", row.errors, row.warnings);
    expected.push_back(closing.str());
    EXPECT_EQ(Wide(COutputReport::CheckReport(Messages(row.messages))), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, CheckReportRows,
    testing::Values(
        CheckRow{"ErrorWarningError",
                 {L"E支点底板厚小于等于0", L"W伸缩缝宽小于等于0", L"E跨中梁高小于等于0"},
                 {L"错误<1>：支点底板厚小于等于0", L"警告<1>：伸缩缝宽小于等于0", L"错误<2>：跨中梁高小于等于0"},
                 2,
                 1},
        CheckRow{"EmptyMessagesAreSkipped", {L"", L"E甲", L"", L"W乙"}, {L"错误<1>：甲", L"警告<1>：乙"}, 1, 1},
        CheckRow{"LowerCaseEIsAWarning", {L"e小写", L"X其他"}, {L"警告<1>：小写", L"警告<2>：其他"}, 0, 2},
        CheckRow{"OneCharacterMessage", {L"E"}, {L"错误<1>："}, 1, 0}),
    RowName());

TEST(Summary, DefaultProjectLineByLine)
{
    CKxProject project;
    project.ParamInit();
    EXPECT_EQ(Wide(COutputReport::Summary(project)), (std::vector<std::wstring>{
                                                         L"项目摘要信息如下：",
                                                         L"桥梁名称：Halvern特大桥",
                                                         L"桥梁跨径：66+120+66",
                                                         L"结构形式：变截面连续刚构",
                                                         L"桥面宽度：11.75",
                                                         L"墩顶梁高：7.2",
                                                         L"跨中梁高：3",
                                                         L"箱室个数：1",
                                                         L"腹板斜率：直腹板",
                                                         L"纵向分段：14段（不含零号块及合拢段）",
                                                         L"腹板宽度：0.8～0.6",
                                                     }));
}

TEST(Summary, TwoMidSpansBoxGirderInclinedWebsAndThreeCells)
{
    CKxProject project;
    project.ParamInit();
    project.m_General.m_SpanLayout.m_iMidSpanCount = 2;
    project.m_General.m_SpanLayout.m_iStructureType = 0;
    project.m_Contour.m_BoxGriderSection.m_dWebSlope = 5.0;
    project.m_Contour.m_BoxGriderSection.m_iBoxCount = 3;
    const std::vector<std::wstring> lines = Wide(COutputReport::Summary(project));
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[2], L"桥梁跨径：66+2*120+66");
    EXPECT_EQ(lines[3], L"结构形式：变截面连续箱梁");
    EXPECT_EQ(lines[7], L"箱室个数：3");
    EXPECT_EQ(lines[8], L"腹板斜率：1:5");
    EXPECT_EQ(lines[10].substr(0, 6), L"腹板宽度：边");
    EXPECT_NE(lines[10].find(L"；中0.8～"), std::wstring::npos) << lines[10];
}

TEST(Summary, ZeroMidSpansTakeTheManySpansForm)
{
    CKxProject project;
    project.ParamInit();
    project.m_General.m_SpanLayout.m_iMidSpanCount = 0;
    EXPECT_EQ(Wide(COutputReport::Summary(project))[2], L"桥梁跨径：66+0*120+66");
}
