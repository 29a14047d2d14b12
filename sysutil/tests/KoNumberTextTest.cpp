#include "KoNumberText.h"

#include "CommaDecimalLocale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
struct NumberCase
{
    const wchar_t* text;
    bool reads;
    double value;
};

class NumberText : public testing::TestWithParam<NumberCase>
{
};

TEST_P(NumberText, ReadsPlainDecimalsOnlyAndKeepsTheValueOtherwise)
{
    const NumberCase& c = GetParam();
    double value = -7.25;
    EXPECT_EQ(ReadNumberText(c.text, value), c.reads) << CString(c.text).ToUtf8();
    EXPECT_DOUBLE_EQ(value, c.reads ? c.value : -7.25) << CString(c.text).ToUtf8();
}

INSTANTIATE_TEST_SUITE_P(Texts, NumberText,
                         testing::Values(NumberCase{L"12.5", true, 12.5}, NumberCase{L"  -3 ", true, -3},
                                         NumberCase{L"+4", true, 4}, NumberCase{L"\t.5", true, 0.5},
                                         NumberCase{L"1e3", true, 1000}, NumberCase{L"2.5E-1", true, 0.25},
                                         NumberCase{L"abc", false, 0}, NumberCase{L"12abc", false, 0},
                                         NumberCase{L"12 3", false, 0}, NumberCase{L"", false, 0},
                                         NumberCase{L"   ", false, 0}, NumberCase{L"0x10", false, 0},
                                         NumberCase{L"inf", false, 0}, NumberCase{L"nan", false, 0},
                                         NumberCase{L"1e999", false, 0}, NumberCase{L"1,5", false, 0},
                                         NumberCase{L"+-1", false, 0}, NumberCase{L".", false, 0},
                                         NumberCase{L"1.2.3", false, 0}, NumberCase{L"１２", false, 0},
                                         NumberCase{L"1.5x", false, 0}, NumberCase{L" 12 ", true, 12},
                                         NumberCase{L"\u3000" L"12", false, 0}, NumberCase{L"-0", true, 0},
                                         NumberCase{L"-0.0e5", true, 0}, NumberCase{L"1e", false, 0},
                                         NumberCase{L"e3", false, 0}, NumberCase{L"5.", true, 5},
                                         NumberCase{L"1_000", false, 0}, NumberCase{L"12\n", true, 12}));

TEST(NumberText, MinusZeroReadsAsZero)
{
    // A "-0" stored would show and draw as "-0".
    double value = 1;
    ASSERT_TRUE(ReadNumberText(L"-0", value));
    EXPECT_FALSE(std::signbit(value));
}

TEST(NumberTextLocale, APointIsTheDecimalSignUnderACommaLocale)
{
    CommaDecimalLocale locale;
    if (!locale.Active())
        GTEST_SKIP() << locale.Missing();
    double value = 0;
    EXPECT_TRUE(ReadNumberText(L"1.5", value));
    EXPECT_DOUBLE_EQ(value, 1.5);
    EXPECT_FALSE(ReadNumberText(L"2,5", value));
}

TEST(IntegerText, TakesWholeNumbersInsideIntOnly)
{
    int value = 9;
    EXPECT_TRUE(ReadIntegerText(L" 42 ", value));
    EXPECT_EQ(value, 42);
    EXPECT_TRUE(ReadIntegerText(L"-7", value));
    EXPECT_EQ(value, -7);
    for (const wchar_t* bad : {L"4.0", L"1e2", L"x", L"", L"99999999999", L"3 4"})
    {
        EXPECT_FALSE(ReadIntegerText(bad, value)) << CString(bad).ToUtf8();
        EXPECT_EQ(value, -7);
    }
}

TEST(BlankText, IsOnlyBlanks)
{
    EXPECT_TRUE(IsBlankText(L""));
    EXPECT_TRUE(IsBlankText(L" \t "));
    EXPECT_FALSE(IsBlankText(L" 0 "));
}
} // namespace
