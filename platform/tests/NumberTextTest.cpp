// Number texts written into files and drawings: the same under every locale.
#include "CString.h"
#include "CommaDecimalLocale.h"
#include "NumberText.h"
#include "RowName.h"
#include "WinCrt.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cwchar>
#include <limits>
#include <string>

namespace
{
struct RealRow
{
    const char* name;
    double value;
    const char* shortest; // RealToText
    const char* trimmed;  // RealToTrimmedText
};

class RealTexts : public testing::TestWithParam<RealRow>
{
};

TEST_P(RealTexts, ShortestAndTrimmed)
{
    const RealRow& row = GetParam();
    EXPECT_EQ(NumberText::RealToText(row.value), row.shortest);
    EXPECT_EQ(NumberText::RealToTrimmedText(row.value), row.trimmed);
}

INSTANTIATE_TEST_SUITE_P(
    NumberText, RealTexts,
    testing::Values(RealRow{"Integer", 2.0, "2", "2"}, RealRow{"Half", 1.5, "1.5", "1.5"},
                    RealRow{"NegativeFraction", -0.25, "-0.25", "-0.25"},
                    RealRow{"TenthNeedsSeventeenDigits", 0.1, "0.1", "0.1"},
                    RealRow{"SmallFixed", 1e-5, "0.00001", "0.00001"},
                    RealRow{"TinyIsScientific", 1.5e-6, "1.5E-6", "0.0000015"},
                    RealRow{"LargeIsScientific", 1.5e20, "1.5E+20",
                            "150000000000000000000"},
                    RealRow{"TinyNegativeKeepsSign", -1e-8, "-1E-8", "-0"}),
    RowName());

struct FixedRow
{
    const char* name;
    double value;
    int decimals;
    const char* text;
};

class FixedTexts : public testing::TestWithParam<FixedRow>
{
};

TEST_P(FixedTexts, Decimals)
{
    const FixedRow& row = GetParam();
    EXPECT_EQ(NumberText::RealToFixed(row.value, row.decimals), row.text);
}

INSTANTIATE_TEST_SUITE_P(NumberText, FixedTexts,
                         testing::Values(FixedRow{"TwoDecimals", 2.5, 2, "2.50"},
                                         FixedRow{"NoDecimalsRounds", 2.6, 0, "3"},
                                         FixedRow{"ExactTieToEven", 0.125, 2, "0.12"},
                                         FixedRow{"NegativeZeroKeepsSign", -0.0, 1, "-0.0"},
                                         FixedRow{"TooLongIsEmpty", 1e300, 200, ""}),
                         RowName());

TEST(NumberText, ScanLongLongSaturatesAndReportsMissingNumbers)
{
    long long value = 7;
    EXPECT_TRUE(NumberText::ScanLongLong("  -42xyz", value));
    EXPECT_EQ(value, -42);
    EXPECT_TRUE(NumberText::ScanLongLong("99999999999999999999", value));
    EXPECT_EQ(value, std::numeric_limits<long long>::max());
    EXPECT_TRUE(NumberText::ScanLongLong("-9223372036854775808", value));
    EXPECT_EQ(value, std::numeric_limits<long long>::min());
    value = 7;
    EXPECT_FALSE(NumberText::ScanLongLong(" - 1", value));
    EXPECT_FALSE(NumberText::ScanLongLong("", value));
    EXPECT_EQ(value, 7);
}

// A GBK text's leading number read from its bytes is the one its wide form
// gives: a Chinese character ends the number even where its second byte is
// an ASCII letter.
struct GbkNumberRow
{
    const char* name;
    const char* gbk;
    double real;
    long long integer;
};

class GbkNumbers : public testing::TestWithParam<GbkNumberRow>
{
};

TEST_P(GbkNumbers, ReadAsTheirWideForm)
{
    const GbkNumberRow& row = GetParam();
    const CString wide = CString::FromGbk(row.gbk);
    constexpr long long low = std::numeric_limits<int>::min();
    constexpr long long high = std::numeric_limits<int>::max();
    EXPECT_EQ(NumberText::LeadingReal(row.gbk), row.real);
    EXPECT_EQ(NumberText::LeadingInteger(row.gbk, low, high), row.integer);
    EXPECT_EQ(NumberText::LeadingReal(row.gbk), NumberText::LeadingReal(wide.GetString()));
    EXPECT_EQ(NumberText::LeadingInteger(row.gbk, low, high), NumberText::LeadingInteger(wide.GetString(), low, high));
}

INSTANTIATE_TEST_SUITE_P(
    NumberText, GbkNumbers,
    testing::Values(GbkNumberRow{"Plain", "12.5", 12.5, 12}, GbkNumberRow{"BlanksAndSign", " \t-3e2xyz", -300.0, -3},
                    // "癈" is B0 43: its second byte reads as "C".
                    GbkNumberRow{"ChineseAfter", "7\xB0\x43", 7.0, 7},
                    GbkNumberRow{"ChineseBefore", "\xB0\x43" "5", 0.0, 0},
                    GbkNumberRow{"ChineseInExponent", "2e\xB0\xE6" "3", 2.0, 2},
                    GbkNumberRow{"Hexadecimal", "0x1A", 26.0, 0},
                    GbkNumberRow{"Saturated", "99999999999", 99999999999.0, std::numeric_limits<int>::max()},
                    GbkNumberRow{"Empty", "", 0.0, 0}),
    RowName());

// The texts a configuration, a registry value or a drawing gets, formatted
// and read under a locale whose decimal separator is a comma.
class CommaLocale : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!m_locale.Active())
            GTEST_SKIP() << m_locale.Missing();
        wchar_t probe[16];
        std::swprintf(probe, 16, L"%.1f", 1.5);
        ASSERT_EQ(std::wstring(probe), L"1,5") << "the locale should write decimal commas";
    }
    CommaDecimalLocale m_locale;
};

TEST_F(CommaLocale, FormatWritesDecimalPoints)
{
    CString text;
    text.Format(L"%.3f|%g|%e|%8.2f|%s", 1.5, 0.25, 1250.0, -3.0, 2.5);
    EXPECT_EQ(text, CString(L"1.500|0.25|1.250000e+03|   -3.00|2.500000"));
    text.Format(L"%d", 12345678);
    EXPECT_EQ(text, CString(L"12345678"));
}

TEST_F(CommaLocale, FormatLeavesTheThreadLocaleAsItWas)
{
    CString text;
    text.Format(L"%.1f", 1.5);
    wchar_t probe[16];
    std::swprintf(probe, 16, L"%.1f", 1.5);
    EXPECT_EQ(std::wstring(probe), L"1,5");
}

TEST_F(CommaLocale, ReadersTakeThePointAndStopAtAComma)
{
    EXPECT_DOUBLE_EQ(_wtof(L"1.5"), 1.5);
    EXPECT_DOUBLE_EQ(_wtof(L"1,5"), 1.0);
    EXPECT_DOUBLE_EQ(NumberText::LeadingReal(L" -2.25e1"), -22.5);
    EXPECT_EQ(_wtoi(L"1.234"), 1);
}

TEST_F(CommaLocale, WritersKeepThePoint)
{
    EXPECT_EQ(NumberText::RealToText(0.1), "0.1");
    EXPECT_EQ(NumberText::RealToTrimmedText(2.5), "2.5");
    EXPECT_EQ(NumberText::RealToFixed(2.5, 2), "2.50");
}
} // namespace
