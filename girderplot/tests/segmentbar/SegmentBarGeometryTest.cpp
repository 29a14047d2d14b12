// Points on the lines of the rebar sheets' views: a sloped line, a vertical
// or degenerate one read as level, lines without a point at a coordinate, and
// the transverse-bar stations of an elevation.
#include "SegmentBarGeometry.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace segmentbar;

constexpr double kTol = 1e-9;

struct AtXRow
{
    const char* name;
    CKmPoint3d a;
    CKmPoint3d b;
    double x;
    CKmPoint3d expected;
};

class PointAtXTest : public ::testing::TestWithParam<AtXRow>
{
};

TEST_P(PointAtXTest, Point)
{
    const AtXRow& r = GetParam();
    const CKmPoint3d p = PointAtX(r.a, r.b, r.x);
    EXPECT_NEAR(p.x, r.expected.x, kTol);
    EXPECT_NEAR(p.y, r.expected.y, kTol);
}

INSTANTIATE_TEST_SUITE_P(
    SegmentBarGeometry, PointAtXTest,
    ::testing::Values(AtXRow{"SlopedBetweenEnds", At(0, 0), At(10, 5), 4.0, At(4, 2)},
                      AtXRow{"SlopedPastTheEnd", At(0, 0), At(10, 5), 12.0, At(12, 6)},
                      AtXRow{"FallingBeforeTheStart", At(2, 8), At(6, 0), 0.0, At(0, 12)},
                      AtXRow{"VerticalReadsLevelThroughA", At(3, 1), At(3, 9), 7.0, At(7, 1)},
                      AtXRow{"SinglePointReadsLevel", At(3, 4), At(3, 4), -2.0, At(-2, 4)}),
    RowName());

TEST(SegmentBarGeometry, LinePointAtByXAndByY)
{
    const std::optional<CKmPoint3d> byX = LinePointAt(At(0, 0), At(10, 5), 4.0, true);
    ASSERT_TRUE(byX.has_value());
    EXPECT_NEAR(byX->y, 2.0, kTol);
    const std::optional<CKmPoint3d> byY = LinePointAt(At(0, 0), At(10, 5), 4.0, false);
    ASSERT_TRUE(byY.has_value());
    EXPECT_NEAR(byY->x, 8.0, kTol);
}

// A level line has no point at another y, a vertical one none at another x.
TEST(SegmentBarGeometry, LinePointAtAlongTheCoordinateIsNone)
{
    EXPECT_FALSE(LinePointAt(At(0, 2), At(10, 2), 5.0, false).has_value());
    EXPECT_FALSE(LinePointAt(At(3, 0), At(3, 10), 5.0, true).has_value());
    EXPECT_FALSE(LinePointAt(At(3, 4), At(3, 4), 3.0, true).has_value());
}

TEST(SegmentBarGeometry, UpRaisesAndFlattens)
{
    const CKmPoint3d p = Up(CKmPoint3d(1.0, 2.0, 7.0), -0.5);
    EXPECT_DOUBLE_EQ(p.x, 1.0);
    EXPECT_DOUBLE_EQ(p.y, 1.5);
    EXPECT_DOUBLE_EQ(p.z, 0.0);
}

// A length of whole spacings: stations one cover in from each end, one
// spacing apart, at any drawing scale.
TEST(SegmentBarGeometry, StationsOfWholeSpacings)
{
    for (double scale : {1.0, 50.0}) {
        const std::vector<double> xs = Stations(100.0, 10.0, 1.0, 2.0, scale);
        ASSERT_EQ(xs.size(), 5u) << "scale " << scale;
        for (std::size_t i = 0; i < xs.size(); ++i)
            EXPECT_NEAR(xs[i], 101.0 + 2.0 * static_cast<double>(i), kTol) << "scale " << scale;
    }
}

// No spacing or no scale: the first station only, never a division by zero.
TEST(SegmentBarGeometry, StationsWithoutSpacingOrScaleKeepTheFirst)
{
    EXPECT_EQ(Stations(100.0, 10.0, 1.0, 0.0, 50.0), std::vector<double>{101.0});
    EXPECT_EQ(Stations(100.0, 10.0, 1.0, 2.0, 0.0), std::vector<double>{101.0});
}

} // namespace
