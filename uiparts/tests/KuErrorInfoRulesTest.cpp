#include "KuErrorInfoRules.h"

#include <gtest/gtest.h>

namespace
{
using namespace KuErrorInfo;

struct StyleCase
{
    const char* name;
    int style;
    // Texts of left, middle, right ("" = hidden) and their answers.
    const wchar_t* texts[3];
    int answers[3];
    int closed;
    int withoutWindow;
};

class ErrorButtons : public testing::TestWithParam<StyleCase>
{
};

TEST_P(ErrorButtons, ShowAndAnswerByStyle)
{
    const StyleCase& c = GetParam();
    const AnswerButtons buttons = ButtonsOf(c.style);
    const AnswerButton* each[3] = {&buttons.left, &buttons.middle, &buttons.right};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(each[i]->shown, c.texts[i][0] != 0) << i;
        EXPECT_EQ(each[i]->text, CString(c.texts[i])) << i;
        EXPECT_EQ(each[i]->answer, c.answers[i]) << i;
    }
    EXPECT_EQ(AnswerWhenClosed(c.style), c.closed);
    EXPECT_EQ(AnswerWithoutWindow(c.style), c.withoutWindow);
}

const StyleCase kStyles[] = {
    {"Ok", 0, {L"", L"", L"确定"}, {-1, -1, 0}, 0, 0},
    {"YesNo", 1, {L"", L"是", L"否"}, {-1, 1, 2}, 2, 1},
    {"YesNoCancel", 2, {L"是", L"否", L"取消"}, {1, 2, 3}, 3, 1},
    {"StyleAboveTwoShownAsOk", 3, {L"", L"", L"确定"}, {-1, -1, 0}, 0, 0},
    {"NegativeStyleShownAsOk", -1, {L"", L"", L"确定"}, {-1, -1, 0}, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Styles, ErrorButtons, testing::ValuesIn(kStyles),
                         [](const testing::TestParamInfo<StyleCase>& info) { return info.param.name; });

TEST(ErrorTexts, CodeLineAndDescriptionLine)
{
    EXPECT_EQ(CodeLine(12), CString(L"错误编码：12"));
    EXPECT_EQ(CodeLine(-3), CString(L"错误编码：-3"));
    EXPECT_EQ(DescriptionLine(L"梁高为零"), CString(L"错误描述：梁高为零"));
}

TEST(ErrorTexts, TheDetailPageJoinsPathAndCodeWithoutASeparator)
{
    EXPECT_EQ(DetailPage(L"/opt/boxgirder/help/", 12), CString(L"/opt/boxgirder/help/12.html"));
    // Backslashes of a Windows-style path are folder separators here.
    EXPECT_EQ(DetailPage(L"help\\errors\\", 12), CString(L"help/errors/12.html"));
    EXPECT_EQ(DetailPage(L"help/err", 7), CString(L"help/err7.html"));
}

TEST(ErrorLayout, ButtonsKeepTheirDistanceToTheRightAndBottomAndThePageGrows)
{
    Layout layout;
    // 400 x 200 client: details, right, middle, left buttons on one row.
    Layout::Box buttons[4] = {{10, 170, 60, 24}, {330, 170, 60, 24}, {260, 170, 60, 24}, {190, 170, 60, 24}};
    Layout::Box page{10, 10, 380, 150};
    Layout::Box before[4];
    std::copy(std::begin(buttons), std::end(buttons), before);
    Layout::Box pageBefore = page;
    layout.Apply(500, 300, buttons, page); // not recorded yet: nothing moves
    EXPECT_EQ(buttons[1].x, 330);
    EXPECT_EQ(page.width, 380);

    layout.Record(400, 200, buttons, page);
    ASSERT_TRUE(layout.IsRecorded());
    layout.Apply(520, 290, buttons, page);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(buttons[i].x, before[i].x + 120) << i;
        EXPECT_EQ(buttons[i].y, before[i].y + 90) << i;
        EXPECT_EQ(buttons[i].width, before[i].width) << i;
    }
    EXPECT_EQ(page.x, pageBefore.x);
    EXPECT_EQ(page.y, pageBefore.y);
    EXPECT_EQ(page.width, 500);
    EXPECT_EQ(page.height, 240);
}
} // namespace
