#include "KoNumberRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// A range text and a value: whether the text is a range, and whether it
// holds the value.
struct RangeCase
{
    const char* name;
    const wchar_t* text;
    bool parses;
    double value;
    bool holds;
};

class NumberRange : public testing::TestWithParam<RangeCase>
{
};

TEST_P(NumberRange, ParsesAndHolds)
{
    const RangeCase& c = GetParam();
    const std::optional<CKoNumberRange> range = CKoNumberRange::Parse(c.text);
    ASSERT_EQ(range.has_value(), c.parses);
    if (!range)
        return;
    EXPECT_EQ(range->Text(), CString(c.text));
    EXPECT_EQ(range->Holds(c.value), c.holds) << c.value;
}

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberRange,
    testing::Values(RangeCase{"ClosedLowTakesItsEnd", L"[0,100)", true, 0.0, true},
                    RangeCase{"OpenHighRefusesItsEnd", L"[0,100)", true, 100.0, false},
                    RangeCase{"BelowClosedLow", L"[0,100)", true, -0.001, false},
                    RangeCase{"OpenLowRefusesZero", L"(0,100)", true, 0.0, false},
                    RangeCase{"OpenLowRefusesNegative", L"(0,10000]", true, -8.0, false},
                    RangeCase{"ClosedHighTakesItsEnd", L"(0,10000]", true, 10000.0, true},
                    RangeCase{"NoHighEnd", L"(0,)", true, 1e300, true},
                    RangeCase{"NoLowEnd", L"(,0]", true, -1e300, true},
                    RangeCase{"NegativeEnds", L"[-90,90]", true, -90.0, true},
                    RangeCase{"NanNeverHeld", L"(,)", true, kNan, false},
                    RangeCase{"InfinityNeverHeld", L"(0,)", true, kInf, false},
                    RangeCase{"ClosedMissingEnd", L"[0,]", false, 0.0, false},
                    RangeCase{"LowAboveHigh", L"(5,1)", false, 0.0, false},
                    RangeCase{"NotARange", L"否|是", false, 0.0, false},
                    RangeCase{"LettersForAnEnd", L"(a,1)", false, 0.0, false},
                    RangeCase{"Empty", L"", false, 0.0, false}),
    [](const testing::TestParamInfo<RangeCase>& info) { return info.param.name; });

TEST(NumberRangeRefusal, NamesTheFieldTheTextAndTheRange)
{
    EXPECT_EQ(NumberRangeRefusal(L"R1", L"-8", *CKoNumberRange::Parse(L"(0,10000]")),
              CString(L"R1：“-8”不在范围(0,10000]内"));
}
} // namespace
