// The rules a property-grid row applies to a typed text, and the write-back
// of only the rows the user changed.
#include "CKdRowRule.h"
#include "RowName.h"
#include "TKdParamRows.h"

#include <gtest/gtest.h>

namespace
{
using Kind = CKdRowRule::Kind;
using Check = CKdRowRule::Check;

CKdRowRule Rule(Kind kind, const wchar_t* options = L"", bool freeText = true)
{
    CKdRowRule rule;
    rule.m_kind = kind;
    rule.m_options = CKdRowRule::SplitOptions(options);
    rule.m_bFreeText = freeText;
    return rule;
}

struct TextCase
{
    const char* name;
    CKdRowRule rule;
    const wchar_t* text;
    Check check;
    const wchar_t* shownAfter; // the field's text after StoreText
};

class RowRule : public testing::TestWithParam<TextCase>
{
};

// Every field starts at: real 1.5, integer 4, choice index 1, text "旧".
TEST_P(RowRule, ChecksStoresAndShows)
{
    const TextCase& c = GetParam();
    double real = 1.5;
    int integer = c.rule.m_kind == Kind::Choice ? 1 : 4;
    CString text = L"旧";
    void* field = c.rule.m_kind == Kind::Real ? static_cast<void*>(&real)
                  : c.rule.m_kind == Kind::Text ? static_cast<void*>(&text)
                                                : static_cast<void*>(&integer);
    const CString before = c.rule.ShowValue(field);
    EXPECT_EQ(c.rule.CheckText(c.text), c.check);
    EXPECT_EQ(c.rule.StoreText(c.text, field), c.check == Check::Accepted);
    EXPECT_EQ(c.rule.ShowValue(field), CString(c.shownAfter));
    if (c.check != Check::Accepted)
    {
        EXPECT_EQ(c.rule.ShowValue(field), before) << "a refused text leaves the field";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowRule,
    testing::Values(
        TextCase{"RealBlanksAround", Rule(Kind::Real), L" 2.75 ", Check::Accepted, L"2.75"},
        TextCase{"RealExponent", Rule(Kind::Real), L"1e1", Check::Accepted, L"10"},
        TextCase{"RealShowsThreeDecimals", Rule(Kind::Real), L"0.12345", Check::Accepted, L"0.123"},
        TextCase{"RealWord", Rule(Kind::Real), L"abc", Check::NotANumber, L"1.5"},
        TextCase{"RealTrailingText", Rule(Kind::Real), L"2.5mm", Check::NotANumber, L"1.5"},
        TextCase{"RealEmpty", Rule(Kind::Real), L"", Check::NotANumber, L"1.5"},
        TextCase{"RealInfinite", Rule(Kind::Real), L"1e999", Check::NotANumber, L"1.5"},
        TextCase{"RealIgnoresOptions", Rule(Kind::Real, L"1|2", false), L"3.5", Check::Accepted, L"3.5"},
        TextCase{"IntegerFree", Rule(Kind::Integer), L"-7", Check::Accepted, L"-7"},
        TextCase{"IntegerFraction", Rule(Kind::Integer), L"2.5", Check::NotANumber, L"4"},
        TextCase{"IntegerTooBig", Rule(Kind::Integer), L"99999999999", Check::NotANumber, L"4"},
        TextCase{"IntegerListed", Rule(Kind::Integer, L"2|4|8", false), L"8", Check::Accepted, L"8"},
        TextCase{"IntegerOutsideList", Rule(Kind::Integer, L"2|4|8", false), L"6", Check::NotAnOption, L"4"},
        TextCase{"IntegerListedNotANumber", Rule(Kind::Integer, L"2|4|8", false), L"x", Check::NotANumber, L"4"},
        TextCase{"ChoiceStoresItsIndex", Rule(Kind::Choice, L"一|二|三"), L"三", Check::Accepted, L"三"},
        TextCase{"ChoiceFreeTextStillListed", Rule(Kind::Choice, L"一|二|三", true), L"四", Check::NotAnOption,
                 L"二"},
        TextCase{"ChoiceEmptyOption", Rule(Kind::Choice, L"一||三"), L"", Check::Accepted, L""},
        TextCase{"TextFree", Rule(Kind::Text), L"KW-图名", Check::Accepted, L"KW-图名"},
        TextCase{"TextListed", Rule(Kind::Text, L"a.shx|b.shx", false), L"b.shx", Check::Accepted, L"b.shx"},
        TextCase{"TextOutsideList", Rule(Kind::Text, L"a.shx|b.shx", false), L"c.shx", Check::NotAnOption, L"旧"}),
    RowName());

TEST(RowRuleShow, AChoiceOutsideItsOptionsShowsNothing)
{
    int index = 5;
    EXPECT_EQ(Rule(Kind::Choice, L"一|二").ShowValue(&index), L"");
    index = -1;
    EXPECT_EQ(Rule(Kind::Choice, L"一|二").ShowValue(&index), L"");
    EXPECT_EQ(Rule(Kind::Real).ShowValue(nullptr), L"") << "no field";
    EXPECT_FALSE(Rule(Kind::Real).StoreText(L"1", nullptr));
}

TEST(RowRuleShow, NegativeZeroShowsZero)
{
    EXPECT_EQ(CKdRowRule::FormatReal(-0.0001), L"0");
    EXPECT_EQ(CKdRowRule::FormatReal(-0.0), L"0");
    EXPECT_EQ(CKdRowRule::FormatReal(0.3927), L"0.393");
}

TEST(RowRuleOptions, EmptyPiecesStayAndAnEmptyListHasNone)
{
    EXPECT_EQ(CKdRowRule::SplitOptions(L"a||b|"), (std::vector<CString>{L"a", L"", L"b", L""}));
    EXPECT_TRUE(CKdRowRule::SplitOptions(L"").empty());
}

struct Field
{
    double value;
};
using Row = TKdParamRow<Field>;
using Rows = TKdParamRows<Row>;

Row Of(Field& field)
{
    Row row;
    row.item = &field;
    return row;
}

TEST(ParamRows, OnlyChangedRowsAreWrittenBackAndThenShowTheirText)
{
    Field group{0}, a{1.5}, b{2.5}, c{3.5};
    Rows rows;
    const int g = rows.Append(Of(group), -1, L"");
    rows.Append(Of(a), g, L"1.5");
    rows.Append(Of(b), g, L"2.5");
    rows.Append(Of(c), -1, L"3.5");
    EXPECT_EQ(rows.At(1).depth, 1);
    EXPECT_EQ(rows.At(3).depth, 0);
    EXPECT_EQ(rows.Children(g), (std::vector<int>{1, 2}));
    EXPECT_EQ(rows.Children(-1), (std::vector<int>{0, 3}));

    const CKdRowRule real = Rule(Kind::Real);
    auto store = [&](const TKdParamRow<Field>& row) { return real.StoreText(row.typed, &row.item->value); };
    EXPECT_EQ(rows.WriteBack(store), 0) << "looking changes nothing";

    rows.At(1).typed = L"9";
    rows.At(2).typed = L"abc"; // refused by the field
    rows.At(3).typed = L"5";
    rows.At(3).typed = L"3.5"; // back to the shown text
    EXPECT_EQ(rows.WriteBack(store), 1);
    EXPECT_EQ(a.value, 9.0);
    EXPECT_EQ(b.value, 2.5);
    EXPECT_EQ(c.value, 3.5);
    EXPECT_FALSE(rows.At(1).IsChanged()) << "the written text is the new baseline";
    EXPECT_TRUE(rows.At(2).IsChanged()) << "a refused row keeps its text";
    EXPECT_EQ(rows.WriteBack(store), 0) << "written once";
}

// Why a row refuses a text, in the one wording of every sheet: the row's
// name, the text as typed, and what it is not or the range it misses.
struct RefusalRow
{
    const char* name;
    Kind kind;
    const wchar_t* range; // null: none
    const wchar_t* options;
    const wchar_t* text;
    const wchar_t* said; // empty: accepted
};

class RowRefusals : public testing::TestWithParam<RefusalRow>
{
};

TEST_P(RowRefusals, NameTheRowTheTextAndTheReason)
{
    const RefusalRow& r = GetParam();
    CKdRowRule rule;
    rule.m_kind = r.kind;
    rule.m_options = CKdRowRule::SplitOptions(r.options);
    rule.m_bFreeText = rule.m_options.empty();
    if (r.range)
        rule.m_range = CKoNumberRange::Parse(r.range);
    EXPECT_EQ(rule.Refusal(L"字段", r.text), CString(r.said));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowRefusals,
    testing::Values(RefusalRow{"RealInRange", Kind::Real, L"(0,100)", L"", L"3.5", L""},
                    RefusalRow{"RealNoRange", Kind::Real, nullptr, L"", L"-1e9", L""},
                    RefusalRow{"RealBelow", Kind::Real, L"(0,100)", L"", L"-8", L"字段：“-8”不在范围(0,100)内，保留原值。"},
                    RefusalRow{"RealLetters", Kind::Real, L"(0,100)", L"", L"8m", L"字段：“8m”不是数字，保留原值。"},
                    RefusalRow{"IntegerFraction", Kind::Integer, nullptr, L"", L"2.5", L"字段：“2.5”不是整数，保留原值。"},
                    RefusalRow{"ListedNotOffered", Kind::Integer, nullptr, L"6|8", L"7", L"字段：“7”不是可选的值，保留原值。"},
                    RefusalRow{"ListedGivenText", Kind::Integer, nullptr, L"6|8", L"8x", L"字段：“8x”不是可选的值，保留原值。"},
                    RefusalRow{"ChoiceByItsText", Kind::Choice, nullptr, L"否|是", L"是", L""},
                    RefusalRow{"ChoiceByAnIndex", Kind::Choice, nullptr, L"否|是", L"1", L"字段：“1”不是可选的值，保留原值。"}),
    [](const testing::TestParamInfo<RefusalRow>& info) { return std::string(info.param.name); });
}
