#include "CKrStirrupDispose.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct StirrupCase
{
    const char* name;
    int stirrups;
    int bars;
    std::vector<int> first;
    std::vector<int> last;
};

class StirrupAssignment : public ::testing::TestWithParam<StirrupCase>
{
};

TEST_P(StirrupAssignment, BarsOfEachStirrup)
{
    const StirrupCase& c = GetParam();
    std::vector<int> first(c.stirrups, -7), last(c.stirrups, -7);
    ASSERT_EQ(CKrStirrupDispose::AutoDisposeStirrupOnBoneSteel(c.stirrups, c.bars, first.data(),
                                                               last.data()),
              1);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(last, c.last);
}

INSTANTIATE_TEST_SUITE_P(
    StirrupDispose, StirrupAssignment,
    ::testing::Values(StirrupCase{"TwoOnTen", 2, 10, {0, 3}, {6, 9}},
                      StirrupCase{"TwoOnEight", 2, 8, {0, 2}, {5, 7}},
                      StirrupCase{"ThreeOnTwelve", 3, 12, {0, 2, 7}, {4, 9, 11}},
                      StirrupCase{"FourOnTwenty", 4, 20, {0, 2, 7, 14}, {5, 12, 17, 19}},
                      StirrupCase{"ThreeOnSixFewestBars", 3, 6, {0, 1, 3}, {2, 4, 5}},
                      StirrupCase{"OneOnFive", 1, 5, {0}, {4}},
                      StirrupCase{"TwoOnFour", 2, 4, {0, 1}, {2, 3}}),
    RowName());

TEST(StirrupDispose, TooFewBarsLeaveTheArraysUntouched)
{
    int first[3] = {-1, -1, -1}, last[3] = {-1, -1, -1};
    EXPECT_EQ(CKrStirrupDispose::AutoDisposeStirrupOnBoneSteel(3, 5, first, last), 0);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(first[i], -1);
        EXPECT_EQ(last[i], -1);
    }
}

TEST(StirrupDispose, NoStirrupWritesNothing)
{
    int first[1] = {-1}, last[1] = {-1};
    EXPECT_EQ(CKrStirrupDispose::AutoDisposeStirrupOnBoneSteel(0, 5, first, last), 1);
    EXPECT_EQ(first[0], -1);
    EXPECT_EQ(last[0], -1);
}

TEST(StirrupDispose, CountBeyondTheGapTableIsRefused)
{
    const int S = CKrStirrupDispose::MAX_STIRRUP_NUM;
    std::vector<int> first(S + 1, -1), last(S + 1, -1);
    EXPECT_EQ(CKrStirrupDispose::AutoDisposeStirrupOnBoneSteel(S + 1, 1000, first.data(),
                                                               last.data()),
              0);
    EXPECT_EQ(first, std::vector<int>(S + 1, -1));

    ASSERT_EQ(CKrStirrupDispose::AutoDisposeStirrupOnBoneSteel(S, 1000, first.data(), last.data()),
              1);
    EXPECT_EQ(first[0], 0);
    EXPECT_EQ(last[S - 1], 999);
}

TEST(StirrupDispose, NullArraysAreRefused)
{
    int bars[2] = {};
    EXPECT_EQ(CKrStirrupDispose::AutoDisposeStirrupOnBoneSteel(2, 10, nullptr, bars), 0);
    EXPECT_EQ(CKrStirrupDispose::AutoDisposeStirrupOnBoneSteel(2, 10, bars, nullptr), 0);
}

// Every leg bar carries one leg and neighbours overlap by one gap.
TEST(StirrupDispose, NeighboursOverlapAndCoverTheRow)
{
    for (int S = 2; S <= 10; ++S)
        for (int N = 2 * S; N <= 60; ++N)
        {
            SCOPED_TRACE(std::to_string(S) + " on " + std::to_string(N));
            std::vector<int> first(S), last(S);
            ASSERT_EQ(CKrStirrupDispose::AutoDisposeStirrupOnBoneSteel(S, N, first.data(),
                                                                       last.data()),
                      1);
            EXPECT_EQ(first[0], 0);
            EXPECT_EQ(last[S - 1], N - 1);
            for (int j = 0; j < S; ++j)
                EXPECT_LT(first[j], last[j]);
            for (int j = 1; j < S; ++j)
            {
                EXPECT_LT(first[j - 1], first[j]);
                EXPECT_LT(first[j], last[j - 1]);
                EXPECT_LT(last[j - 1], last[j]);
            }
        }
}
} // namespace
