// The descriptor record: option lists, display texts of each kind, and what
// a confirmed text stores (a text that is not wholly a number, or not one of
// a choice's options, is refused with the field unchanged).
#include "CKxGridParamItem.h"

#include "RowName.h"

#include <gtest/gtest.h>

namespace
{
using Item = CKxGridParamItem;

struct SplitRow
{
    const char* name;
    const wchar_t* list;
    std::vector<std::wstring> options;
};

const SplitRow kSplitRows[] = {
    {"Empty", L"", {}},
    {"One", L"否", {L"否"}},
    {"Three", L"6|8|10", {L"6", L"8", L"10"}},
    {"EmptyBetweenTwoBars", L"a||b", {L"a", L"", L"b"}},
    {"TrailingBar", L"a|", {L"a", L""}},
    {"OnlyABar", L"|", {L"", L""}},
};

class SplitOptionsCase : public testing::TestWithParam<SplitRow>
{
};

TEST_P(SplitOptionsCase, PiecesInOrder)
{
    CStringArray out;
    out.Add(L"left over");
    const int count = SplitOptions(out, GetParam().list);
    ASSERT_EQ(count, static_cast<int>(GetParam().options.size()));
    ASSERT_EQ(out.GetSize(), count);
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(out[i].str(), GetParam().options[static_cast<size_t>(i)]);
}

INSTANTIATE_TEST_SUITE_P(Cases, SplitOptionsCase, testing::ValuesIn(kSplitRows), RowName());

TEST(FindOption, FirstExactMatchOrMinusOne)
{
    EXPECT_EQ(FindOption(L"8", L"6|8|10|8"), 1);
    EXPECT_EQ(FindOption(L"", L"a||b"), 1);
    EXPECT_EQ(FindOption(L"HRB400", L"HPB300|HRB400"), 1);
    EXPECT_EQ(FindOption(L"hrb400", L"HPB300|HRB400"), -1);
    EXPECT_EQ(FindOption(L"x", L""), -1);
}

struct RealRow
{
    const char* name;
    double value;
    const wchar_t* text;
};

const RealRow kRealRows[] = {
    {"BelowHalfAThousandthShowsZero", 0.0004, L"0"}, {"RoundedToThreeDecimals", 1.23456, L"1.235"},
    {"WholeNumberWithoutPoint", 100.0, L"100"},      {"TrailingZerosGo", 2.5, L"2.5"},
    {"NegativeTinyHasNoSign", -0.0004, L"0"},        {"Negative", -0.25, L"-0.25"},
};

class RealDisplay : public testing::TestWithParam<RealRow>
{
};

TEST_P(RealDisplay, ShowsAtMostThreeDecimals)
{
    double value = GetParam().value;
    Item row(L"r", L"", Item::KindReal, &value, L"[0,100)", L"", 1);
    EXPECT_EQ(row.DisplayText().str(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, RealDisplay, testing::ValuesIn(kRealRows), RowName());

TEST(GridParamItem, ChoiceShowsItsOptionOrNothing)
{
    int index = 1;
    Item row(L"c", L"", Item::KindChoice, &index, L"否|是", L"", 1);
    EXPECT_EQ(row.DisplayText(), L"是");
    index = 2;
    EXPECT_EQ(row.DisplayText(), L"");
    index = -1;
    EXPECT_EQ(row.DisplayText(), L"");
    int none = 0;
    Item empty(L"c", L"", Item::KindChoice, &none, L"", L"", 1);
    EXPECT_EQ(empty.DisplayText(), L"");
    EXPECT_EQ(empty.ParseValue(L""), 0) << "an empty list offers nothing to pick";
    EXPECT_EQ(none, 0);
}

TEST(GridParamItem, ChoiceStoresTheIndexListedStoresTheNumber)
{
    int cells = 2;
    Item listed(L"箱室个数", L"", Item::KindListed, &cells, L"1|2|3|4|5|6|7|8|9", L"", 1);
    EXPECT_EQ(listed.ParseValue(L"4"), 1);
    EXPECT_EQ(cells, 4);
    int mode = 0;
    Item choice(L"顶板倒角模式", L"", Item::KindChoice, &mode, L"同边腹板外侧|中箱室独立设置|中腹板处独立设置", L"", 1);
    EXPECT_EQ(choice.ParseValue(L"中腹板处独立设置"), 1);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(choice.ParseValue(L"别的"), 0);
    EXPECT_EQ(mode, 2) << "a text outside the options no longer stores -1";
}

TEST(GridParamItem, ListedIntegerOutsideItsListShowsAndKeepsItsNumber)
{
    int diameter = 12;
    Item row(L"d", L"", Item::KindListed, &diameter, L"6|8|10", L"", 1);
    EXPECT_EQ(row.DisplayText(), L"12");
    EXPECT_EQ(row.ParseValue(row.DisplayText()), 1);
    EXPECT_EQ(diameter, 12);
    EXPECT_EQ(row.ParseValue(L"14"), 0) << "only the list's numbers can be picked";
    EXPECT_EQ(row.ParseValue(L"8"), 1);
    EXPECT_EQ(diameter, 8);
}

struct ParseRow
{
    const char* name;
    int kind;
    const wchar_t* text;
    bool stored;
    double value; // the field after the text, which starts at 7
};

const ParseRow kParseRows[] = {
    {"RealTyped", Item::KindReal, L"12.5", true, 12.5},
    {"RealWithBlanks", Item::KindReal, L" 0.25 ", true, 0.25},
    {"RealExponent", Item::KindReal, L"1e-3", true, 0.001},
    {"RealBelowRangeRefused", Item::KindReal, L"-3", false, 7},
    {"RealAtClosedLowEnd", Item::KindReal, L"0", true, 0},
    {"RealLeadingNumberRefused", Item::KindReal, L"12abc", false, 7},
    {"RealWordRefused", Item::KindReal, L"abc", false, 7},
    {"RealEmptyRefused", Item::KindReal, L"", false, 7},
    {"RealHexRefused", Item::KindReal, L"0x10", false, 7},
    {"RealInfinityRefused", Item::KindReal, L"inf", false, 7},
    {"RealTwoPointsRefused", Item::KindReal, L"1.2.3", false, 7},
    {"RealAboveRangeRefused", Item::KindReal, L"250", false, 7},
    {"RealAtOpenHighEndRefused", Item::KindReal, L"100", false, 7},
    {"IntegerAboveRangeRefused", Item::KindInteger, L"100", false, 7},
    {"IntegerTyped", Item::KindInteger, L"30", true, 30},
    {"IntegerLeadingNumberRefused", Item::KindInteger, L"12abc", false, 7},
    {"IntegerFractionRefused", Item::KindInteger, L"2.5", false, 7},
    {"IntegerTooLargeRefused", Item::KindInteger, L"99999999999", false, 7},
};

class ParseText : public testing::TestWithParam<ParseRow>
{
};

TEST_P(ParseText, StoresOnlyWholeNumbers)
{
    const ParseRow& r = GetParam();
    double real = 7.0;
    int integer = 7;
    void* target = r.kind == Item::KindReal ? static_cast<void*>(&real) : static_cast<void*>(&integer);
    Item row(L"r", L"", r.kind, target, L"[0,100)", L"", 1);
    EXPECT_EQ(row.ParseValue(r.text) != 0, r.stored);
    EXPECT_DOUBLE_EQ(r.kind == Item::KindReal ? real : integer, r.value);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseText, testing::ValuesIn(kParseRows), RowName());

TEST(GridParamItem, TreeOwnsItsNodesAndEnableRuleDecides)
{
    Item root;
    EXPECT_EQ(root.m_iKind, Item::KindRoot);
    Item* group = root.AddGroup(L"g", L"d");
    EXPECT_EQ(group->m_iKind, Item::KindGroup);
    int flag = 0;
    double value = 1;
    static auto rule = [](int code, const void* object) -> int
    { return code == 0 && *static_cast<const int*>(object); };
    Item* ruled = group->AddItem(L"r", L"", Item::KindReal, &value, L"", L"", 1, rule, 0, &flag);
    Item* plain = group->AddItem(L"p", L"", Item::KindReal, &value, L"", L"", 0);
    EXPECT_FALSE(ruled->IsEnabled());
    flag = 1;
    EXPECT_TRUE(ruled->IsEnabled());
    EXPECT_FALSE(plain->IsEnabled());
    EXPECT_EQ(group->GetChild(1), plain);
    EXPECT_EQ(group->GetChild(2), nullptr);
    EXPECT_EQ(group->GetChild(-1), nullptr);
    root.RemoveAllChildren();
    EXPECT_EQ(root.GetChildCount(), 0);
    EXPECT_EQ(root.ParseValue(L"1"), 0);
}

} // namespace
