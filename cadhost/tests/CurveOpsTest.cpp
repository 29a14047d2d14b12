#include "CurveEntities.h"
#include "CurveOps.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace cadhost;

struct CrossCase
{
    const char* name;
    ExtendMode mode;
    size_t count;
};

class LineIntersection : public ::testing::TestWithParam<CrossCase>
{
};

TEST_P(LineIntersection, ExtensionModes)
{
    // The first line stops short of the second; the second reaches across.
    LineEntity a({0, 0, 0}, {4, 4, 0});
    LineEntity b({10, 0, 0}, {0, 10, 0});
    std::vector<Point3> pts{{99, 99, 0}};
    ASSERT_TRUE(intersectWith(a, b, GetParam().mode, pts));
    EXPECT_EQ(pts.size(), 1 + GetParam().count);
    if (GetParam().count == 1) {
        EXPECT_TRUE(pts.back().isEqualTo({5, 5, 0}, 1e-12));
    }
}

INSTANTIATE_TEST_SUITE_P(CurveOps, LineIntersection,
                         ::testing::Values(CrossCase{"OnBoth", ExtendMode::None, 0},
                                           CrossCase{"ExtendThis", ExtendMode::ExtendThis, 1},
                                           CrossCase{"ExtendArgument", ExtendMode::ExtendArgument, 0},
                                           CrossCase{"ExtendBoth", ExtendMode::ExtendBoth, 1}),
                         RowName());

TEST(CurveOps, CrossingLinesGiveOnePoint)
{
    LineEntity a({0, 0, 0}, {10, 10, 0});
    LineEntity b({0, 10, 0}, {10, 0, 0});
    std::vector<Point3> pts;
    ASSERT_TRUE(intersectWith(a, b, ExtendMode::None, pts));
    ASSERT_EQ(pts.size(), 1u);
    EXPECT_TRUE(pts[0].isEqualTo({5, 5, 0}, 1e-12));
}

TEST(CurveOps, ArcsCirclesAndPolylines)
{
    CircleEntity circle({0, 0, 0}, 5);
    LineEntity line({-10, 3, 0}, {10, 3, 0});
    std::vector<Point3> pts;
    ASSERT_TRUE(intersectWith(line, circle, ExtendMode::None, pts));
    EXPECT_EQ(pts.size(), 2u);

    ArcEntity upper({0, 0, 0}, 5, 0, kPi);  // upper half only
    LineEntity low({-10, -3, 0}, {10, -3, 0});
    pts.clear();
    ASSERT_TRUE(intersectWith(low, upper, ExtendMode::None, pts));
    EXPECT_TRUE(pts.empty());
    ASSERT_TRUE(intersectWith(low, upper, ExtendMode::ExtendArgument, pts));
    EXPECT_EQ(pts.size(), 2u);

    PolylineEntity square;
    for (Point3 p : {Point3{-2, -2, 0}, Point3{2, -2, 0}, Point3{2, 2, 0}, Point3{-2, 2, 0}})
        square.addVertex(p);
    square.setClosed(true);
    pts.clear();
    ASSERT_TRUE(intersectWith(square, LineEntity({-5, 0, 0}, {5, 0, 0}), ExtendMode::None, pts));
    EXPECT_EQ(pts.size(), 2u);

    PointEntity point;
    pts.clear();
    EXPECT_FALSE(intersectWith(point, square, ExtendMode::None, pts));
}

TEST(CurveOps, AreaOfTwoPolylinesAndTwoLines)
{
    // Bottom edge with a half-circle bump of radius 1 outward (down), top edge straight.
    PolylineEntity bottom;
    bottom.addVertex({0, 0, 0});
    bottom.addVertex({4, 0, 0}, 1.0);
    bottom.addVertex({6, 0, 0});
    bottom.addVertex({10, 0, 0});
    // A half circle from (4,0) to (6,0) with bulge 1 sweeps counter-clockwise: below the chord.
    PolylineEntity top;
    top.addVertex({10, 5, 0});
    top.addVertex({0, 5, 0});
    LineEntity right({10, 0, 0}, {10, 5, 0});
    LineEntity left({0, 0, 0}, {0, 5, 0});  // reversed in the chain
    const auto areas = regionAreas({&bottom, &right, &top, &left});
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_NEAR(areas[0], 50.0 + kPi / 2.0, 1e-9);
}

TEST(CurveOps, OpenCurvesCloseNoRegion)
{
    LineEntity a({0, 0, 0}, {1, 0, 0});
    LineEntity b({1, 0, 0}, {1, 1, 0});
    EXPECT_TRUE(regionAreas({&a, &b}).empty());
    CircleEntity c({0, 0, 0}, 2);
    const auto areas = regionAreas({&a, &c});
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_NEAR(areas[0], 4 * kPi, 1e-12);
}
