// The three bar-spacing rules: lengths and spacings in millimetres of the
// structure; the spaces they give add up to the length.
#include "CKxDrawSteelSection.h"

#include "RowName.h"

#include <gtest/gtest.h>

namespace {

enum class Rule { OneEnds, TwoEnds, Average };

struct SpacingRow
{
    const char* name;
    Rule rule;
    double length;
    double space;
    int result;
    int count;
    double endSpace;   // the adjusted space, or the even spacing of Average
    int endCount;
};

const SpacingRow kRows[] = {
    {"OneEndsLongRemainder", Rule::OneEnds, 1000, 150, 1, 6, 100, 1},
    {"OneEndsShortRemainderMerged", Rule::OneEnds, 940, 150, 1, 5, 95, 2},
    {"OneEndsExact", Rule::OneEnds, 900, 150, 1, 6, 0, 0},
    {"OneEndsShorterThanSpace", Rule::OneEnds, 100, 150, 1, 0, 100, 1},
    {"OneEndsRemainderOfExactly60StaysOne", Rule::OneEnds, 960, 150, 1, 6, 60, 1},
    {"OneEndsNegativeLength", Rule::OneEnds, -100, 150, 1, 0, -100, 1},
    {"OneEndsZeroLength", Rule::OneEnds, 0, 150, 0, 0, 0, 0},
    {"OneEndsZeroSpace", Rule::OneEnds, 1000, 0, 0, 0, 0, 0},
    {"TwoEndsShortHalfRemainder", Rule::TwoEnds, 1000, 150, 1, 4, 100, 2},
    {"TwoEndsLongHalfRemainder", Rule::TwoEnds, 1190, 150, 1, 7, 70, 1},
    {"TwoEndsShorterThanSpace", Rule::TwoEnds, 100, 150, 1, -2, 100, 2},
    {"TwoEndsZeroSpace", Rule::TwoEnds, 1000, 0, 0, 0, 0, 0},
    {"AverageRoundsCountUp", Rule::Average, 1000, 150, 1, 7, 1000.0 / 7, 0},
    {"AverageExact", Rule::Average, 900, 150, 1, 6, 150, 0},
    {"AverageNegativeLength", Rule::Average, -100, 150, 1, 1, -100, 0},
    {"AverageNegativeLongerThanSpaceKeepsOneSpace", Rule::Average, -200, 150, 1, 1, -200, 0},
    {"AverageZeroLength", Rule::Average, 0, 150, 0, 0, 0, 0},
    // A quotient a hair under a whole number counts as that number.
    {"AverageQuotientWithinToleranceIsExact", Rule::Average, 0.7 * 1000, 0.1 * 1000, 1, 7, 100, 0},
};

class SpacingRules : public ::testing::TestWithParam<SpacingRow>
{
};

TEST_P(SpacingRules, GiveCountsAndSpaces)
{
    const SpacingRow& row = GetParam();
    using Engine = CKxDrawSteelSection;
    int count = 99, endCount = 99;
    double endSpace = 99.0;
    int result = 0;
    switch (row.rule) {
    case Rule::OneEnds:
        result = Engine::AnalyseSpaceByAdjustOneEnds(row.length, row.space, count, endSpace, endCount);
        break;
    case Rule::TwoEnds:
        result = Engine::AnalyseSpaceByAdjustTwoEnds(row.length, row.space, count, endSpace, endCount);
        break;
    case Rule::Average:
        result = Engine::AnalyseSpaceByAverage(row.length, row.space, endSpace, count);
        endCount = 0;
        break;
    }
    EXPECT_EQ(result, row.result);
    EXPECT_EQ(count, row.count);
    EXPECT_NEAR(endSpace, row.endSpace, 1e-9);
    EXPECT_EQ(endCount, row.endCount);
}

INSTANTIATE_TEST_SUITE_P(Rules, SpacingRules, ::testing::ValuesIn(kRows), RowName());

TEST(SpacingRulesSum, AdjustedSpacesFillTheLength)
{
    using Engine = CKxDrawSteelSection;
    for (double a : {940.0, 1000.0, 1190.0, 1234.5, 2000.0}) {
        int n = 0, m = 0;
        double e = 0;
        Engine::AnalyseSpaceByAdjustOneEnds(a, 150, n, e, m);
        EXPECT_NEAR(n * 150 + m * e, a, 1e-9) << a;
        Engine::AnalyseSpaceByAdjustTwoEnds(a, 150, n, e, m);
        EXPECT_NEAR(n * 150 + 2 * m * e, a, 1e-9) << a;
    }
}

} // namespace
