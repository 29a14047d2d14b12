// Polyline crossings with lines, arcs and polylines, in the order each form returns them.
#include "CKmArc.h"
#include "CKmLine3d.h"
#include "CKmPolyline.h"
#include "CurveTestSupport.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

using namespace curvetest;

namespace
{
CKmPolyline Corner()
{
    return Poly({{0, 0}, {10, 0}, {10, 10}});
}

CKmPolyline Square()
{
    return Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1);
}

CKmLine3d L(double x1, double y1, double x2, double y2)
{
    return CKmLine3d(CKmPoint3d(x1, y1, 0), CKmPoint3d(x2, y2, 0));
}

CKmPoint3d P(double x, double y)
{
    return CKmPoint3d(x, y, 0);
}
} // namespace

struct LineRow
{
    std::string name;
    CKmPolyline pl;
    CKmLine3d line;
    bool extendStart, extendEnd, lineStart, lineEnd;
    std::vector<CKmPoint3d> nearestFirst; // IntersectWith
    std::vector<CKmPoint3d> bySegment;    // GetIntersectLine, array form
};

void PrintTo(const LineRow& row, std::ostream* os)
{
    *os << row.name;
}

class PolylineLineCrossing : public ::testing::TestWithParam<LineRow>
{
};

TEST_P(PolylineLineCrossing, IntersectWithAndArrayForm)
{
    const LineRow& row = GetParam();
    CKmPoint3d out[8];
    const int n = row.pl.IntersectWith(row.line, out, 8, row.extendStart, row.extendEnd, row.lineStart, row.lineEnd);
    EXPECT_TRUE(SamePoints(std::vector<CKmPoint3d>(out, out + n), row.nearestFirst));

    CArray<CKmPoint3d, CKmPoint3d&> found;
    CKmPoint3d stale = P(99, 99);
    found.Add(stale);
    const int m = row.pl.GetIntersectLine(row.line, found, row.extendStart, row.extendEnd, row.lineStart,
                                          row.lineEnd);
    EXPECT_EQ(m, found.GetSize());
    EXPECT_TRUE(SamePoints(Points(found), row.bySegment));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PolylineLineCrossing,
    ::testing::Values(
        LineRow{"Simple", Corner(), L(5, -5, 5, 5), false, false, false, false, {P(5, 0)}, {P(5, 0)}},
        LineRow{"ThroughTwoVertices", Corner(), L(-5, -5, 15, 15), false, false, false, false,
                {P(0, 0), P(10, 10)}, {P(0, 0), P(10, 10)}},
        LineRow{"ThroughCornerOnce", Corner(), L(5, -5, 15, 5), false, false, false, false, {P(10, 0)}, {P(10, 0)}},
        LineRow{"ParallelToFirstSegment", Corner(), L(0, 5, 10, 5), false, false, false, false, {P(10, 5)},
                {P(10, 5)}},
        LineRow{"BeforeStartNotExtended", Corner(), L(-5, -5, -5, 5), false, false, false, false, {}, {}},
        LineRow{"BeforeStartExtended", Corner(), L(-5, -5, -5, 5), true, false, false, false, {P(-5, 0)},
                {P(-5, 0)}},
        LineRow{"BehindLineStart", Corner(), L(20, 5, 30, 5), false, false, false, false, {}, {}},
        LineRow{"BehindLineStartExtended", Corner(), L(20, 5, 30, 5), false, false, true, false, {P(10, 5)},
                {P(10, 5)}},
        LineRow{"EndFlagDoesNotRunOnFirstSegment", Corner(), L(-5, -5, -5, 5), false, true, false, false, {}, {}},
        // IntersectWith lets a closed polyline run on; GetIntersectLine does not.
        LineRow{"ClosedSquareVertical", Square(), L(5, 15, 5, -5), false, false, false, false,
                {P(5, 10), P(5, 0)}, {P(5, 0), P(5, 10)}},
        LineRow{"ClosedSquareStartFlag", Square(), L(-5, -5, -5, 5), true, false, false, false, {P(-5, 0)}, {}},
        LineRow{"HalfCircleSegment", Poly({{0, 0}, {10, 0, 1}, {10, 10}}), L(0, 5, 20, 5), false, false, false,
                false, {P(15, 5)}, {P(15, 5)}},
        // An end arc that may run on counts as its whole circle.
        LineRow{"EndArcRunsOnRoundItsCircle", Poly({{0, 0, 1}, {10, 0}}), L(-10, 3, 20, 3), false, true, false,
                false, {P(1, 3), P(9, 3)}, {P(1, 3), P(9, 3)}},
        LineRow{"EndArcNotExtended", Poly({{0, 0, 1}, {10, 0}}), L(-10, 3, 20, 3), false, false, false, false, {},
                {}},
        LineRow{"HalfCircleBothSides", Poly({{0, 0, -1}, {10, 0}}), L(-5, 3, 15, 3), false, false, false, false,
                {P(1, 3), P(9, 3)}, {P(1, 3), P(9, 3)}}),
    RowName());

TEST(PolylineLineCrossing, PlainFormKeepsTheNearest)
{
    CKmPoint3d out[2] = {P(99, 99), P(99, 99)};
    EXPECT_EQ(Square().GetIntersectLine(L(5, 15, 5, -5), out, 1, 0, 0, 0, 0), 1);
    EXPECT_TRUE(PointNear(out[0], P(5, 10)));
    EXPECT_TRUE(PointNear(out[1], P(99, 99)));
    EXPECT_EQ(Square().IntersectWith(L(5, 15, 5, -5), out, 0, false, false, false, false), 0);
}

TEST(PolylineArcCrossing, SquareAndArcInFoundOrder)
{
    const CKmArc arc(P(10, 0), 5.0, kPi / 4.0, 5.0 * kPi / 4.0);
    CArray<CKmPoint3d, CKmPoint3d&> found;
    EXPECT_EQ(Square().GetIntersectArc(arc, found, 0, 0, 0), 2);
    EXPECT_TRUE(SamePoints(Points(found), {P(5, 0), P(10, 5)}));
    CKmPoint3d out[2] = {P(99, 99), P(99, 99)};
    EXPECT_EQ(Square().GetIntersectArc(arc, out, 2, 0, 0, 0), 2);
    EXPECT_TRUE(SamePoints({out[0], out[1]}, {P(5, 0), P(10, 5)}));
    out[0] = P(99, 99);
    EXPECT_EQ(Square().GetIntersectArc(arc, out, 1, 0, 0, 0), -1); // more points than room
    EXPECT_TRUE(PointNear(out[0], P(99, 99)));
    // As its whole circle it meets the sides also at (15,0) and (10,-5), off the square.
    EXPECT_EQ(Square().GetIntersectArc(arc, found, 0, 0, 1), 2);
}

TEST(PolylineArcCrossing, ArcSegmentsOnOneCircle)
{
    // The polyline's half circle and an overlapping arc of the same circle.
    const CKmPolyline pl = Poly({{0, 0, 1}, {10, 0}});
    const CKmArc overlapping(P(5, 0), 5.0, 1.5 * kPi - 0.5, 1.5 * kPi + 0.5);
    CArray<CKmPoint3d, CKmPoint3d&> found;
    CKmPoint3d stale = P(1, 1);
    found.Add(stale);
    EXPECT_EQ(pl.GetIntersectArc(overlapping, found, 0, 0, 0), -1);
    EXPECT_EQ(found.GetSize(), 1); // left as it was
    const CKmArc crossing(P(5, -5), 5.0, 0.0, kPi);
    EXPECT_EQ(pl.GetIntersectArc(crossing, found, 0, 0, 0), 2);
}

TEST(PolylinePolylineCrossing, FormsAndOrder)
{
    const CKmPolyline cutter = Poly({{5, 15}, {5, -5}, {7, -5}, {7, 15}});
    CArray<CKmPoint3d, CKmPoint3d&> found;
    ASSERT_EQ(Square().GetIntersectPolyline(cutter, found, 0, 0, 0, 0), 4);
    // By this polyline's segments: segment 0 (y = 0), then segment 2 (y = 10).
    EXPECT_TRUE(SamePoints(Points(found), {P(5, 0), P(7, 0), P(5, 10), P(7, 10)}));
    CKmPoint3d out[3];
    ASSERT_EQ(Square().GetIntersectPolyline(cutter, out, 3, 0, 0, 0, 0), 3);
    // Nearest to the cutter's first vertex (5,15) first.
    EXPECT_TRUE(SamePoints({out[0], out[1], out[2]}, {P(5, 10), P(7, 10), P(5, 0)}));
    // The cutter's own start may run on: a line from (20,5) towards +x.
    const CKmPolyline ray = Poly({{20, 5}, {30, 5}});
    EXPECT_EQ(Square().GetIntersectPolyline(ray, found, 0, 0, 0, 0), 0);
    EXPECT_EQ(Square().GetIntersectPolyline(ray, found, 0, 0, 1, 0), 2);
}

TEST(PolylinePolylineCrossing, ArcAgainstArc)
{
    const CKmPolyline lower = Poly({{0, 0, 1}, {10, 0}});  // through (5,-5)
    const CKmPolyline other = Poly({{5, 0, 1}, {5, -10}}); // centre (5,-5), through (0,-5)
    CArray<CKmPoint3d, CKmPoint3d&> found;
    ASSERT_EQ(lower.GetIntersectPolyline(other, found, 0, 0, 0, 0), 1);
    EXPECT_TRUE(PointNear(found[0], P(5.0 - 5.0 * std::sqrt(0.75), -2.5), 1e-9));
}
