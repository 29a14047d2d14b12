// Invariant checks stay on whatever NDEBUG says and name the broken check.
#undef NDEBUG
#define NDEBUG 1
#include "Invariant.h"

#include <gtest/gtest.h>

TEST(Invariant, HoldingCheckDoesNothing)
{
    EXPECT_NO_THROW(BOXGIRDER_INVARIANT(1 + 1 == 2, "arithmetic"));
}

TEST(Invariant, BrokenCheckThrowsWithPlaceAndCondition)
{
    const int records = 0;
    try {
        BOXGIRDER_INVARIANT(records > 0, "the table has records");
        FAIL() << "no exception";
    } catch (const InvariantError& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("InvariantTest.cpp:"), std::string::npos) << text;
        EXPECT_NE(text.find("the table has records (records > 0)"), std::string::npos) << text;
    }
}
