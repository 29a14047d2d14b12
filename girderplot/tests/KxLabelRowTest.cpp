// Labels in a row: each over its leaders' point where the others leave it
// room, in their order, a gap apart and inside the row; none where the row
// is too short for them.
#include "KxLabelRow.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

namespace
{

struct RowCase
{
    const char* name;
    std::vector<double> wanted;
    std::vector<double> lengths;
    double lo;
    double hi;
    std::optional<std::vector<double>> expected;
};

void PrintTo(const RowCase& c, std::ostream* os)
{
    *os << c.name;
}

class LabelRow : public ::testing::TestWithParam<RowCase>
{
};

// Gap 1 between labels.
TEST_P(LabelRow, StandsNearestItsPointsInOrderInsideTheRow)
{
    const RowCase& c = GetParam();
    const std::optional<std::vector<double>> got = KxRowCentres(c.wanted, c.lengths, c.lo, c.hi, 1.0);
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (!got)
        return;
    ASSERT_EQ(got->size(), c.expected->size());
    for (size_t i = 0; i < got->size(); ++i)
        EXPECT_NEAR((*got)[i], (*c.expected)[i], 1e-9) << "label " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LabelRow,
    ::testing::Values(
        RowCase{"ApartStayOverTheirPoints", {10.0, 30.0}, {6.0, 6.0}, 0.0, 50.0, std::vector<double>{10.0, 30.0}},
        RowCase{"CloseOnesPushTheLaterOnOn", {10.0, 12.0}, {6.0, 6.0}, 0.0, 50.0, std::vector<double>{10.0, 17.0}},
        RowCase{"AtTheStartMoveIn", {1.0, 2.0}, {6.0, 4.0}, 0.0, 50.0, std::vector<double>{3.0, 9.0}},
        RowCase{"AtTheEndMoveBackAndPushTheOthersBack",
                {40.0, 48.0, 49.0},
                {6.0, 6.0, 6.0},
                0.0,
                50.0,
                std::vector<double>{33.0, 40.0, 47.0}},
        RowCase{"ExactlyFilling", {0.0, 0.0, 0.0}, {4.0, 4.0, 4.0}, 0.0, 14.0, std::vector<double>{2.0, 7.0, 12.0}},
        RowCase{"TooManyForTheRow", {5.0, 6.0, 7.0}, {4.0, 4.0, 4.0}, 0.0, 13.9, std::nullopt},
        RowCase{"WiderThanTheRow", {5.0}, {12.0}, 0.0, 10.0, std::nullopt},
        RowCase{"NoneIsAnEmptyRow", {}, {}, 0.0, 10.0, std::vector<double>{}},
        RowCase{"ListsOfOtherSizes", {5.0, 6.0}, {4.0}, 0.0, 50.0, std::nullopt}),
    RowName());

} // namespace
