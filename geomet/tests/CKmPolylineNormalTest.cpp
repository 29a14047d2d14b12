// Unit normals of a polyline at points on it.
#include "CKmPolyline.h"
#include "CurveTestSupport.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

using namespace curvetest;

struct NormalRow
{
    std::string name;
    CKmPolyline pl;
    CKmPoint3d at;
    bool found;
    CKmVector3d first;
    CKmVector3d second;
};

void PrintTo(const NormalRow& row, std::ostream* os)
{
    *os << row.name;
}

class PolylineNormal : public ::testing::TestWithParam<NormalRow>
{
};

TEST_P(PolylineNormal, AtAPoint)
{
    const NormalRow& row = GetParam();
    CKmVector3d first(7, 7, 7);
    CKmVector3d second(7, 7, 7);
    ASSERT_EQ(row.pl.GetNormalByPoint(row.at, first, second), row.found);
    if (!row.found)
    {
        EXPECT_TRUE(VectorNear(first, CKmVector3d(7, 7, 7)));
        EXPECT_TRUE(VectorNear(second, CKmVector3d(7, 7, 7)));
        return;
    }
    EXPECT_TRUE(VectorNear(first, row.first));
    EXPECT_TRUE(VectorNear(second, row.second));
}

namespace
{
const CKmPolyline kCorner = Poly({{0, 0}, {10, 0}, {10, 10}});
const CKmPolyline kSquare = Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1);
} // namespace

INSTANTIATE_TEST_SUITE_P(
    Rows, PolylineNormal,
    ::testing::Values(
        NormalRow{"InsideSegment", kCorner, {5, 0, 0}, true, {0, 1, 0}, {0, 1, 0}},
        NormalRow{"AtCornerBothSegments", kCorner, {10, 0, 0}, true, {0, 1, 0}, {-1, 0, 0}},
        NormalRow{"SecondSegment", kCorner, {10, 5, 0}, true, {-1, 0, 0}, {-1, 0, 0}},
        NormalRow{"OffThePolyline", kCorner, {5, 5, 0}, false, {}, {}},
        NormalRow{"CounterClockwiseHalfCircle", Poly({{0, 0, 1}, {10, 0}}), {5, -5, 0}, true, {0, 1, 0}, {0, 1, 0}},
        NormalRow{"ClockwiseHalfCircle", Poly({{0, 0, -1}, {10, 0}}), {5, 5, 0}, true, {0, 1, 0}, {0, 1, 0}},
        NormalRow{"ClosingSegmentPointsInside", kSquare, {0, 5, 0}, true, {1, 0, 0}, {1, 0, 0}},
        NormalRow{"FirstVertexOfClosed", kSquare, {0, 0, 0}, true, {0, 1, 0}, {0, 1, 0}},
        // Half circle on the closing segment (0,10) -> (0,0), bulging outwards.
        NormalRow{"ClosingArc", Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10, 1}}, 1), {-5, 5, 0}, true, {1, 0, 0},
                  {1, 0, 0}}),
    RowName());

TEST(PolylineNormal, WithExtensions)
{
    const CKmPolyline pl = Poly({{0, 0}, {10, 0}});
    CKmVector3d first;
    CKmVector3d second;
    ASSERT_TRUE(pl.GetNormalByPointExt(CKmPoint3d(15, 0, 0), first, second, false, true));
    EXPECT_TRUE(VectorNear(first, CKmVector3d(0, 1, 0)));
    EXPECT_TRUE(VectorNear(second, CKmVector3d(0, 1, 0)));
    EXPECT_FALSE(pl.GetNormalByPointExt(CKmPoint3d(15, 0, 0), first, second, false, false));
    EXPECT_FALSE(pl.GetNormalByPointExt(CKmPoint3d(15, 0, 0), first, second, true, false));
    EXPECT_TRUE(pl.GetNormalByPointExt(CKmPoint3d(-3, 0, 0), first, second, true, false));
    // A closed polyline ignores both flags.
    const CKmPolyline closed = Poly({{0, 0}, {10, 0}, {10, 10}}, 1);
    EXPECT_FALSE(closed.GetNormalByPointExt(CKmPoint3d(15, 0, 0), first, second, true, true));
    // An end arc runs on round its whole circle: (10,0) -> (0,0) counter-clockwise
    // through (5,5); the point (5,-5) lies on the run-on.
    const CKmPolyline arcEnd = Poly({{20, 0}, {10, 0, 1}, {0, 0}});
    ASSERT_TRUE(arcEnd.GetNormalByPointExt(CKmPoint3d(5, -5, 0), first, second, false, true));
    EXPECT_NEAR(first.GetLength(), 1.0, 1e-12);
    EXPECT_NEAR(std::fabs(first.y), 1.0, 1e-12);
}
