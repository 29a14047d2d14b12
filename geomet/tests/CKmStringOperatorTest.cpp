#include "CKmStringOperator.h"
#include "ArrayTestSupport.h"
#include "CommaDecimalLocale.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using arraytest::Ints;
using S = CKmStringOperator;

struct RealStringCase
{
    const char* name;
    double x;
    int decimals;
    const wchar_t* text;
};

class RealStringTable : public ::testing::TestWithParam<RealStringCase>
{
};

TEST_P(RealStringTable, Formats)
{
    const RealStringCase& c = GetParam();
    EXPECT_EQ(S::GetRealString(c.x, c.decimals), CString(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    GetRealString, RealStringTable,
    ::testing::Values(RealStringCase{"KeepsZeros", 2.5, 3, L"2.500"}, RealStringCase{"DropsZeros", 2.5, -3, L"2.5"},
                      RealStringCase{"DropsPoint", 3, -2, L"3"}, RealStringCase{"Zero", 0, -3, L"0"},
                      RealStringCase{"ZeroKept", 0, 2, L"0.00"}, RealStringCase{"Hundred", 100, -1, L"100"},
                      RealStringCase{"TenThousandNoDecimals", 10000, 0, L"10000"},
                      RealStringCase{"RoundsUp", 1.236, 2, L"1.24"}, RealStringCase{"RoundsDown", 1.234, -2, L"1.23"},
                      RealStringCase{"RoundsToWhole", 1.9996, -3, L"2"},
                      RealStringCase{"Negative", -12.5, -3, L"-12.5"},
                      RealStringCase{"NegativeKept", -0.5, 1, L"-0.5"},
                      RealStringCase{"TinyNegativeHasNoSign", -0.0004, -3, L"0"},
                      RealStringCase{"TinyNegativeKeptZeros", -0.0004, 2, L"0.00"},
                      RealStringCase{"NegativeZero", -0.0, 1, L"0.0"},
                      RealStringCase{"Millimetres", 1234.5678, -1, L"1234.6"},
                      RealStringCase{"Large", 123456789.125, 2, L"123456789.12"},
                      RealStringCase{"HalfToEvenOfExactTie", 0.125, 2, L"0.12"},
                      RealStringCase{"NotExactTieRoundsUp", 0.135, 2, L"0.14"},
                      RealStringCase{"NoDecimalsRounds", 2.6, 0, L"3"},
                      RealStringCase{"Ratio", 0.015, -4, L"0.015"}),
    RowName());

TEST(StringOperator, RealStringIgnoresTheLocale)
{
    CommaDecimalLocale locale;
    if (!locale.Active())
        GTEST_SKIP() << locale.Missing();
    EXPECT_EQ(S::GetRealString(2.5, 2), CString(L"2.50"));
}

TEST(StringOperator, IntString)
{
    EXPECT_EQ(S::GetIntString(5, 3), CString(L"005"));
    EXPECT_EQ(S::GetIntString(1234, 2), CString(L"1234"));
    EXPECT_EQ(S::GetIntString(5, 12), CString(L"000000005"));
    EXPECT_EQ(S::GetIntString(-5, 4), CString(L"00-5"));
}

TEST(StringOperator, SplitWords)
{
    CStringArray out;
    out.Add(CString(L"keep"));
    EXPECT_EQ(S::SplitStringByDelimiter(out, CString(L"a, b;;c")), 4);
    EXPECT_EQ(out[0], CString(L"keep"));
    EXPECT_EQ(out[1], CString(L"a"));
    EXPECT_EQ(out[2], CString(L"b"));
    EXPECT_EQ(out[3], CString(L"c"));
    EXPECT_EQ(S::SplitStringByDelimiter(out, CString(L" \t\n")), 4);
    EXPECT_EQ(S::SplitStringByDelimiter(out, CString(L"钢筋\t直径\n")), 6);
    EXPECT_EQ(out[5], CString(L"直径"));
}

// Long texts are no longer cut at a fixed buffer.
TEST(StringOperator, SplitLongText)
{
    std::wstring text;
    for (int i = 0; i < 3000; ++i)
        text += L"word" + std::to_wstring(i) + L" ";
    CStringArray out;
    EXPECT_EQ(S::SplitStringByDelimiter(out, CString(text)), 3000);
    EXPECT_EQ(out[2999], CString(L"word2999"));
}

TEST(StringOperator, CountParts)
{
    EXPECT_EQ(S::GetChildStringCountInString(CString(L"aaaa"), CString(L"aa")), 2);
    EXPECT_EQ(S::GetChildStringCountInString(CString(L"aaaa"), CString(L"")), -1);
    EXPECT_EQ(S::GetChildStringCountInString(CString(L"xyz"), CString(L"q")), 0);
    EXPECT_EQ(S::GetChildStringCountInString(CString(L"   "), CString(L"q")), -1);
    EXPECT_EQ(S::GetChildStringCountInString(CString(L"a+b+c"), CString(L"+")), 2);
}

std::vector<double> Values(const CArray<double, double>& a)
{
    return a.vector();
}

struct FormulaCase
{
    const char* name;
    const wchar_t* formula;
    int result;
    std::vector<double> values;
};

class FormulaTable : public ::testing::TestWithParam<FormulaCase>
{
};

TEST_P(FormulaTable, Expands)
{
    const FormulaCase& c = GetParam();
    CArray<double, double> out;
    EXPECT_EQ(S::GetRealListByFormula(out, CString(c.formula)), c.result);
    if (c.result > 0)
    {
        EXPECT_EQ(Values(out), c.values);
    }
}

INSTANTIATE_TEST_SUITE_P(
    GetRealListByFormula, FormulaTable,
    ::testing::Values(FormulaCase{"RepeatsAndGroup", L"3*0.15+2*(0.1+0.2)", 7, {0.15, 0.15, 0.15, 0.1, 0.2, 0.1, 0.2}},
                      FormulaCase{"Blanks", L" 2 * 0.5 + 1 ", 3, {0.5, 0.5, 1}},
                      FormulaCase{"CountAfterGroup", L"(0.1+0.2)*2", 0, {}},
                      FormulaCase{"DoublePlus", L"1++2", 0, {}}, FormulaCase{"UnopenedParen", L"0.1+0.2)", 0, {}},
                      FormulaCase{"ChainedCounts", L"2*3*0.1", 6, {0.1, 0.1, 0.1, 0.1, 0.1, 0.1}},
                      FormulaCase{"Empty", L"", 0, {}}, FormulaCase{"WrappedWhole", L"(1+2)", 2, {1, 2}},
                      FormulaCase{"NestedGroups", L"2*(1+2*(3+4))", 10, {1, 3, 4, 3, 4, 1, 3, 4, 3, 4}},
                      FormulaCase{"ZeroCount", L"0*5+1", 1, {1}},
                      FormulaCase{"GroupRunsIntoNumber", L"(1+2)3", 0, {}},
                      FormulaCase{"CountedGroupRunsIntoNumber", L"2*(1+2)3", 0, {}}, FormulaCase{"NotANumber", L"abc", 1, {0}}),
    RowName());

TEST(StringOperator, FormulaAppendsAndKeepsEarlierTermsOnFailure)
{
    CArray<double, double> out;
    out.Add(9);
    EXPECT_EQ(S::GetRealListByFormula(out, CString(L"1+2")), 3);
    EXPECT_EQ(S::GetRealListByFormula(out, CString(L"4+(5+6)*2")), 0);
    EXPECT_EQ(Values(out), (std::vector<double>{9, 1, 2, 4}));
}

TEST(StringOperator, ScaleFormula)
{
    EXPECT_EQ(S::GetScaleFormula(CString(L"5*0.1+2*(0.15+0.2)"), 1000), CString(L"5*100+2*(150+200)"));
    EXPECT_EQ(S::GetScaleFormula(CString(L"0.25"), 1000), CString(L"250"));
    EXPECT_EQ(S::GetScaleFormula(CString(L"0+1"), 2), CString(L"+2"));
    const CString message(L"*输入表达式有误(含有非法字符“-”或“/”或“[”或“]”)，请检查!");
    EXPECT_EQ(S::GetScaleFormula(CString(L"1-2"), 2), message);
    EXPECT_EQ(S::GetScaleFormula(CString(L"1/2"), 2), message);
    EXPECT_EQ(S::GetScaleFormula(CString(L"[A1]"), 2), message);
}

struct StationCase
{
    const char* name;
    double station;
    const wchar_t* prefix;
    int decimals;
    const wchar_t* text;
};

class StationTable : public ::testing::TestWithParam<StationCase>
{
};

TEST_P(StationTable, Formats)
{
    const StationCase& c = GetParam();
    EXPECT_EQ(S::GetStationString(c.station, CString(c.prefix), c.decimals), CString(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    GetStationString, StationTable,
    ::testing::Values(StationCase{"TwoDecimals", 12345.678, L"", 2, L"K12+345.68"},
                      StationCase{"RoundsIntoNextKilometre", 999.9996, L"", 3, L"K1+000.000"},
                      StationCase{"NegativeWithPrefix", -1500, L"A", 0, L"-AK1+500"},
                      StationCase{"TrimmedDecimals", 200.25, L"", -3, L"K0+200.25"},
                      StationCase{"WholeMetreTrimmed", 200, L"", -3, L"K0+200"},
                      StationCase{"RoundsIntoNextMetre", 45.996, L"ZK", 2, L"ZKK0+046.00"},
                      StationCase{"SmallMetres", 1007.5, L"", 1, L"K1+007.5"}),
    RowName());

TEST(StringOperator, IntegerLists)
{
    const CString none;
    EXPECT_EQ(S::GetIntergerListString(Ints({9, 1, 2, 3, 5, 6}), none, none), CString(L"1~3、5、6、9"));
    EXPECT_EQ(S::GetIntergerListString(Ints({1, 2, 3, 4, 6, 7, 8}), none, none), CString(L"1~4、6~8"));
    EXPECT_EQ(S::GetIntergerListString(Ints({7}), none, none), CString(L"7"));
    EXPECT_EQ(S::GetIntergerListString(Ints({}), none, none), CString(L""));
    EXPECT_EQ(S::GetIntergerListString(Ints({2, 1}), CString(L"N"), CString(L"号")), CString(L"N1号、N2号"));
    EXPECT_EQ(S::GetIntergerListString(Ints({-1, 0, 1, 5}), none, none), CString(L"-1~1、5"));
}

TEST(StringOperator, RomanNumerals)
{
    EXPECT_EQ(S::DigitalToRome(14), CString(L"\u2169\u2163"));
    EXPECT_EQ(S::DigitalToRome(14).GetLength(), 2);
    EXPECT_EQ(S::DigitalToRome(39), CString(L"\u2169\u2169\u2169\u2168"));
    EXPECT_EQ(S::DigitalToRome(1), CString(L"\u2160"));
    EXPECT_EQ(S::DigitalToRome(0), CString(L""));
    EXPECT_EQ(S::DigitalToRome(40), CString(L""));
}

struct ChineseCase
{
    const char* name;
    int n;
    const wchar_t* text;
};

class ChineseNumerals : public ::testing::TestWithParam<ChineseCase>
{
};

TEST_P(ChineseNumerals, Writes)
{
    EXPECT_EQ(S::DigitalToChinese(GetParam().n), CString(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    DigitalToChinese, ChineseNumerals,
    ::testing::Values(ChineseCase{"One", 1, L"一"}, ChineseCase{"Ten", 10, L"十"}, ChineseCase{"Fifteen", 15, L"十五"},
                      ChineseCase{"Twenty", 20, L"二十"}, ChineseCase{"TwentyFive", 25, L"二十五"},
                      ChineseCase{"OneHundredTen", 110, L"一百一十"},
                      ChineseCase{"OneHundredFive", 105, L"一百零五"},
                      ChineseCase{"OneThousandTen", 1010, L"一千零一十"},
                      ChineseCase{"TwelveThousand", 12345, L"一万二千三百四十五"},
                      ChineseCase{"TenThousandOne", 10001, L"一万零一"},
                      ChineseCase{"OneMillion", 1000000, L"一百万"},
                      ChineseCase{"MillionAndFive", 1000005, L"一百万零五"},
                      ChineseCase{"TenMillionTenThousand", 10010000, L"一千零一万"},
                      ChineseCase{"HundredMillionAndOne", 100000001, L"一亿零一"},
                      ChineseCase{"Billion", 1000000000, L"十亿"}, ChineseCase{"Zero", 0, L""},
                      ChineseCase{"Negative", -3, L""}, ChineseCase{"AboveRange", 1000000001, L""}),
    RowName());

TEST(StringOperator, Letters)
{
    EXPECT_EQ(S::DigitalToLetter(0, 1), 'A');
    EXPECT_EQ(S::DigitalToLetter(25, 0), 'z');
    EXPECT_EQ(S::DigitalToLetter(26, 1), ' ');
    EXPECT_EQ(S::DigitalToLetter(-1, 1), ' ');
}
}
