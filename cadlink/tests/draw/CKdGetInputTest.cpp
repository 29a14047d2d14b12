#include "DrawTestUtil.h"

#include "CKdGetInput.h"
#include "RowName.h"

#include <optional>
#include <vector>

using namespace drawtest;

namespace {

// Queues the answers; an absent answer cancels the input.
void answer(const std::vector<std::optional<CString>>& words)
{
    for (const auto& w : words)
        cadhost::host().editor().queueInput(w ? *w : CString(L"^C"));
}

const wchar_t* const kSectionPrompt = L"是否需要标注断面[否(N)/是(Y)]";

struct KeyCase
{
    const char* name;
    int index;
    std::optional<CString> reply;
    int result;
    int indexAfter;
    const wchar_t* shown;
};

class KeywordPrompt : public DrawTest, public ::testing::WithParamInterface<KeyCase>
{
};

} // namespace

TEST_P(KeywordPrompt, AnswersTheSectionQuestion)
{
    const KeyCase& c = GetParam();
    answer({c.reply});
    int index = c.index;
    EXPECT_EQ(CKdGetInput::GetInputKey(kSectionPrompt, L"No Yes", index), c.result);
    EXPECT_EQ(index, c.indexAfter);
    EXPECT_EQ(printed().Left(CString(c.shown).GetLength()), CString(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Section, KeywordPrompt,
    ::testing::Values(KeyCase{"Yes", 1, CString(L"Y"), 1, 1, L"\n是否需要标注断面[否(N)/是(Y)]<Y>:"},
                      KeyCase{"No", 1, CString(L"N"), 1, 0, L"\n是否需要标注断面[否(N)/是(Y)]<Y>:"},
                      KeyCase{"EmptyKeepsTheDefault", 1, CString(L""), 1, 1, L"\n是否需要标注断面[否(N)/是(Y)]<Y>:"},
                      KeyCase{"Cancelled", 1, std::nullopt, 0, 1, L"\n是否需要标注断面[否(N)/是(Y)]<Y>:"},
                      KeyCase{"IndexPastTheEndIsClamped", 7, std::nullopt, 0, 1,
                              L"\n是否需要标注断面[否(N)/是(Y)]<Y>:"},
                      KeyCase{"NegativeIndexIsTheFirst", -2, CString(L""), 1, 0,
                              L"\n是否需要标注断面[否(N)/是(Y)]<N>:"}),
    RowName());

using CommandLine = DrawTest;

TEST_F(CommandLine, PromptWithoutOptionsShowsNoDefault)
{
    answer({CString(L"")});
    int index = 1;
    EXPECT_EQ(CKdGetInput::GetInputKey(L"选择", L"No Yes", index), 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(printed().Left(6), CString(L"\n选择<>:"));
    index = 1;
    EXPECT_EQ(CKdGetInput::GetInputKey(L"选择", L"No Yes", index), 0);
    EXPECT_EQ(index, 0);
}

TEST_F(CommandLine, IntegerOutsideTheRangeIsAskedAgain)
{
    answer({CString(L"10"), CString(L"0")});
    int value = 5;
    EXPECT_EQ(CKdGetInput::GetInputIValue(L"层数", value, 21, 0, 10), 1);
    EXPECT_EQ(value, 0);
    // The host echoes each answer on its own line.
    EXPECT_EQ(printed(), CString(L"\n层数<5>:10\n***层数[0,10)***\n层数<5>:0\n"));
}

TEST_F(CommandLine, DefaultOutsideTheRangeIsNeverAccepted)
{
    answer({CString(L""), std::nullopt});
    int value = 12;
    EXPECT_EQ(CKdGetInput::GetInputIValue(L"层数", value, 21, 0, 10), 0);
    EXPECT_EQ(value, 12);
    EXPECT_NE(printed().Find(L"***层数[0,10)***"), -1);

    answer({CString(L"")});
    value = 5;
    EXPECT_EQ(CKdGetInput::GetInputIValue(L"层数", value, 21, 0, 10), 1);
    EXPECT_EQ(value, 5);
}

TEST_F(CommandLine, InvalidRangeKindAsksNothing)
{
    for (int kind : {3, 13, 23, -1}) {
        int value = 5;
        EXPECT_EQ(CKdGetInput::GetInputIValue(L"n", value, kind, 0, 10), 0) << kind;
    }
    EXPECT_EQ(printed(), CString());
}

TEST_F(CommandLine, RealInputShowsShortNumbers)
{
    answer({CString(L"2"), CString(L"1")});
    double value = 2.0;
    EXPECT_EQ(CKdGetInput::GetInputDValue(L"系数", value, 12, 0.5, 1.25), 1);
    EXPECT_EQ(value, 1.0);
    EXPECT_EQ(printed(), CString(L"\n系数<2>:2\n***系数(0.5,1.25]***\n系数<2>:1\n"));
}

TEST_F(CommandLine, RangeTexts)
{
    CString text;
    ASSERT_TRUE(CKdGetInput::GetRangeText(0, L"x", L"1", L"2", text));
    EXPECT_EQ(text, CString(L"***x(－∞,＋∞)***"));
    ASSERT_TRUE(CKdGetInput::GetRangeText(20, L"x", L"1", L"2", text));
    EXPECT_EQ(text, CString(L"***x[1,＋∞)***"));
    EXPECT_FALSE(CKdGetInput::GetRangeText(30, L"x", L"1", L"2", text));
}

TEST_F(CommandLine, StringInputKeepsTheValueOnEmptyAnswer)
{
    answer({CString(L"")});
    CString value;
    EXPECT_EQ(CKdGetInput::GetInputString(L"名称", value, 1), 1);
    EXPECT_TRUE(value.IsEmpty());
    EXPECT_EQ(printed().Left(6), CString(L"\n名称<>:"));
    answer({std::nullopt});
    value = L"old";
    EXPECT_EQ(CKdGetInput::GetInputString(L"名称", value, 1), 0);
    EXPECT_EQ(value, CString(L"old"));
}

TEST_F(CommandLine, PointInput)
{
    answer({CString(L"3,4"), std::nullopt});
    CKmPoint3d p(9, 9, 9);
    const CKmPoint3d base(1, 1, 0);
    EXPECT_TRUE(CKdGetInput::GetPoint(p, L"点:", &base));
    EXPECT_EQ(p, CKmPoint3d(3, 4, 0));
    EXPECT_FALSE(CKdGetInput::GetPoint(p, L"点:", nullptr));
    EXPECT_EQ(p, CKmPoint3d(3, 4, 0));
}

TEST_F(CommandLine, PrintGoesToTheCommandLine)
{
    CKdGetInput::Print2CmdLine(L"项目", false);
    CKdGetInput::Print2CmdLine(L"配置", true);
    EXPECT_EQ(printed(), CString(L"项目配置\n"));
}
