// A view too large for its page takes the first standard scale from the
// given one that fits it; a given scale outside the list is kept when it
// fits, else the standard ones above it are tried; none fitting gives 0.
#include "KxRebarViewFit.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{

struct StandardCase
{
    const char* name;
    double given;
    double metres; // the view's length
    double room;   // its page's room, drawing units
    double expected;
};

void PrintTo(const StandardCase& c, std::ostream* os) { *os << c.name; }

class StandardFitting : public ::testing::TestWithParam<StandardCase>
{
};

TEST_P(StandardFitting, TakesTheFirstStandardScaleThatFits)
{
    const StandardCase& c = GetParam();
    const double scale =
        KxRebarViewFit::StandardFitting(c.given, [&](double s) { return c.metres * 1000.0 / s <= c.room; });
    EXPECT_DOUBLE_EQ(scale, c.expected);
}

INSTANTIATE_TEST_SUITE_P(ViewScales, StandardFitting,
                         ::testing::Values(StandardCase{"FitsAtTheGivenScale", 50.0, 10.0, 200.0, 50.0},
                                           StandardCase{"NextStandardScale", 50.0, 10.5, 200.0, 62.5},
                                           StandardCase{"SkipsThoseThatDoNotFit", 50.0, 15.5, 200.0, 80.0},
                                           StandardCase{"OddGivenScaleKept", 55.0, 10.5, 200.0, 55.0},
                                           StandardCase{"OddGivenScaleStepsToTheList", 55.0, 12.0, 200.0, 62.5},
                                           StandardCase{"NothingFits", 50.0, 150.0, 200.0, 0.0}),
                         RowName());

} // namespace
