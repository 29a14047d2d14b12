#include "CKrAnalyzeSpace.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// ---- ResidueSpaceByAdjustSpace ----
struct ResidueCase
{
    const char* name;
    double length, startReserve, endReserve, space;
    int result;
    double residue;
    int fullCount, residueCount;
};

class ResidueSpace : public ::testing::TestWithParam<ResidueCase>
{
};

TEST_P(ResidueSpace, Layout)
{
    const ResidueCase& c = GetParam();
    double residue = -1;
    int fullCount = -1, residueCount = -1;
    EXPECT_EQ(CKrAnalyzeSpace::ResidueSpaceByAdjustSpace(c.length, c.startReserve, c.endReserve,
                                                         c.space, residue, fullCount,
                                                         residueCount),
              c.result);
    EXPECT_NEAR(residue, c.residue, 1e-12);
    EXPECT_EQ(fullCount, c.fullCount);
    EXPECT_EQ(residueCount, c.residueCount);
}

INSTANTIATE_TEST_SUITE_P(
    AnalyzeSpace, ResidueSpace,
    ::testing::Values(
        ResidueCase{"OneFullThreeAdjusted", 10, 0, 0, 3, 1, 7.0 / 3.0, 1, 3},
        ResidueCase{"OneFullTwoAdjusted", 10, 0, 0, 4, 1, 3, 1, 2},
        ResidueCase{"FewestAdjustedWins", 10, 0, 0, 3.5, 1, 3, 2, 1},
        ResidueCase{"WholeMultiple", 10, 1, 1, 2, 1, 0, 4, 0},
        // The counts keep their values when no layout qualifies.
        ResidueCase{"AdjustedTooSmall", 10, 0, 0, 6, 0, 4, -1, -1},
        ResidueCase{"ShortLengthOneSpace", 5, 0, 0, 6, 1, 5, 0, 1},
        ResidueCase{"ShortLengthBelowSevenTenths", 6, 1, 1, 6, 0, 4, 0, 1},
        ResidueCase{"ZeroSpacingRefused", 10, 0, 0, 0, 0, -1, -1, -1},
        ResidueCase{"NegativeSpacingRefused", 10, 0, 0, -2, 0, -1, -1, -1},
        // More spaces than an int counts: refused, outputs unchanged.
        ResidueCase{"CountBeyondIntRefused", 1e13, 0, 0, 1, 0, -1, -1, -1}),
    RowName());

// ---- ApproxSpaceByAdjustSpace ----
struct ApproxCase
{
    const char* name;
    double length, startReserve, endReserve, space;
    int result;
    double spaceA, spaceB;
    int countA, countB;
};

class ApproxSpace : public ::testing::TestWithParam<ApproxCase>
{
};

TEST_P(ApproxSpace, Layout)
{
    const ApproxCase& c = GetParam();
    double spaceA = -1, spaceB = -1;
    int countA = -1, countB = -1;
    EXPECT_EQ(CKrAnalyzeSpace::ApproxSpaceByAdjustSpace(c.length, c.startReserve, c.endReserve,
                                                        c.space, spaceA, spaceB, countA, countB),
              c.result);
    EXPECT_EQ(spaceA, c.spaceA);
    EXPECT_EQ(spaceB, c.spaceB);
    EXPECT_EQ(countA, c.countA);
    EXPECT_EQ(countB, c.countB);
}

INSTANTIATE_TEST_SUITE_P(
    AnalyzeSpace, ApproxSpace,
    ::testing::Values(ApproxCase{"SixOf143OneOf142", 1000, 0, 0, 150, 1, 143, 142, 6, 1},
                      ApproxCase{"WholeMultiple", 900, 0, 0, 150, 1, 150, 0, 6, 0},
                      ApproxCase{"ReservesComeOff", 1100, 50, 50, 150, 1, 143, 142, 6, 1},
                      ApproxCase{"ShortLength", 100, 0, 0, 150, 1, 100, 0, 1, 0},
                      ApproxCase{"ZeroSpacingRefused", 1000, 0, 0, 0, 0, -1, -1, -1, -1},
                      ApproxCase{"CountBeyondIntRefused", 1e13, 0, 0, 3, 0, -1, -1, -1, -1}),
    RowName());

// ---- UniformSpaceByAdjustReserve ----
struct UniformCase
{
    const char* name;
    double length, startReserve, endReserve, space;
    int result;
    double outStart, outEnd, outSpace;
    int count;
};

class UniformSpace : public ::testing::TestWithParam<UniformCase>
{
};

TEST_P(UniformSpace, Layout)
{
    const UniformCase& c = GetParam();
    double start = c.startReserve, end = c.endReserve, space = c.space;
    int count = -1;
    EXPECT_EQ(CKrAnalyzeSpace::UniformSpaceByAdjustReserve(c.length, start, end, space, count),
              c.result);
    EXPECT_EQ(start, c.outStart);
    EXPECT_EQ(end, c.outEnd);
    EXPECT_EQ(space, c.outSpace);
    EXPECT_EQ(count, c.count);
}

INSTANTIATE_TEST_SUITE_P(
    AnalyzeSpace, UniformSpace,
    ::testing::Values(
        UniformCase{"SpacingShrinksToFit", 1000, 50, 40, 150, 1, 50, 40, 130, 7},
        UniformCase{"OddLeftoverLargerReserveFirst", 1000, 50, 45, 160, 1, 53, 47, 150, 6},
        UniformCase{"OddLeftoverEndLarger", 1000, 45, 50, 160, 1, 47, 53, 150, 6},
        UniformCase{"EqualReservesStayEqual", 1001, 50, 50, 160, 1, 50, 50, 150, 6},
        UniformCase{"EvenLeftoverSplit", 1002, 50, 50, 160, 1, 51, 51, 150, 6},
        UniformCase{"ReservesRoundedFirst", 1000, 49.5, 40.4, 150, 1, 50, 40, 130, 7},
        UniformCase{"WholeMultiple", 1000, 50, 50, 150, 1, 50, 50, 150, 6},
        UniformCase{"ShortLengthOneSpace", 300, 50, 50, 250, 1, 50, 50, 250, 1},
        // Refused before anything is written back.
        UniformCase{"ZeroSpacingRefused", 1000, 49.5, 40.4, 0, 0, 49.5, 40.4, 0, -1},
        UniformCase{"SpacingRoundingToZeroRefused", 1000, 49.5, 40.4, 0.4, 0, 49.5, 40.4, 0.4, -1},
        UniformCase{"NegativeSpacingRefused", 1000, 50, 50, -150, 0, 50, 50, -150, -1},
        UniformCase{"CountBeyondIntRefused", 1e13, 49.5, 40.4, 3, 0, 49.5, 40.4, 3, -1}),
    RowName());

// ---- GetLayoutCoordOnDenseness ----
std::vector<double> Values(const CArray<double, double>& a)
{
    return a.vector();
}

struct DenseCase
{
    const char* name;
    std::vector<CKmInterzone> zones;
    double space, denseSpace, lower, upper, start;
    int mode;
    std::vector<double> before;
    std::vector<double> expected;
};

class DenseLayout : public ::testing::TestWithParam<DenseCase>
{
};

TEST_P(DenseLayout, Coordinates)
{
    const DenseCase& c = GetParam();
    CArray<CKmInterzone, CKmInterzone> zones;
    for (const CKmInterzone& z : c.zones)
        zones.Add(z);
    CArray<double, double> coords;
    for (double v : c.before)
        coords.Add(v);
    const CKrAnalyzeSpace space;
    const int n = space.GetLayoutCoordOnDenseness(zones, c.space, c.denseSpace, c.lower, c.upper,
                                                  c.start, c.mode, coords);
    const bool refused = !(c.space > 0) || !(c.denseSpace > 0);
    EXPECT_EQ(n, refused ? 0 : static_cast<int>(c.expected.size()));
    EXPECT_EQ(Values(coords), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    AnalyzeSpace, DenseLayout,
    ::testing::Values(
        DenseCase{"BothWaysStartOnce", {}, 1, 1, 0, 3.5, 2, 3, {}, {0, 1, 2, 3, 3.5}},
        DenseCase{"Backwards", {}, 1, 1, 0, 3.5, 2, 1, {}, {0, 1, 2}},
        DenseCase{"Forwards", {}, 1, 1, 0, 3.5, 2, 2, {}, {2, 3, 3.5}},
        DenseCase{"DenseZoneIncludesItsEnd",
                  {CKmInterzone(0, 1)}, 1, 0.25, 0, 3, 0, 2, {},
                  {0, 0.25, 0.5, 0.75, 1, 1.25, 2.25, 3}},
        DenseCase{"DenseZoneBackwards",
                  {CKmInterzone(3, 4)}, 1, 0.5, 0, 4, 4, 1, {}, {0, 0.5, 1.5, 2.5, 3, 3.5, 4}},
        DenseCase{"EndsOnTheBoundsNoRepeat", {}, 1, 1, 0, 3, 1, 3, {}, {0, 1, 2, 3}},
        DenseCase{"AppendsAndPrependsToExisting", {}, 1, 1, 0, 2, 1, 3, {9}, {0, 1, 9, 2}},
        DenseCase{"UnknownModeAddsNothing", {}, 1, 1, 0, 3, 1, 4, {7}, {7}},
        DenseCase{"ZeroSpacingRefused", {}, 0, 1, 0, 3, 1, 3, {7}, {7}},
        DenseCase{"ZeroDenseSpacingRefused", {}, 1, 0, 0, 3, 1, 3, {7}, {7}},
        DenseCase{"NegativeSpacingRefused", {}, -1, 1, 0, 3, 1, 3, {}, {}}),
    RowName());

// A spacing below the resolution of the coordinates makes no progress; the
// walk stops instead of running forever.
TEST(AnalyzeSpace, SpacingBelowResolutionStops)
{
    CArray<CKmInterzone, CKmInterzone> zones;
    CArray<double, double> coords;
    const CKrAnalyzeSpace space;
    const int n = space.GetLayoutCoordOnDenseness(zones, 1e-9, 1e-9, 0, 2e20, 1e20, 3, coords);
    EXPECT_EQ(n, coords.GetSize());
    EXPECT_EQ(Values(coords), (std::vector<double>{0, 1e20, 2e20}));
}
} // namespace
