// Offsets of polylines with bulges, and of straight point arrays.
#include "CKmCurrency.h"
#include "CKmLine3d.h"
#include "CKmPolyline.h"
#include "CurveTestSupport.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace curvetest;

struct OffsetRow
{
    std::string name;
    CKmPolyline source;
    double distance;
    bool complete;
    std::vector<V> expected;
    int closed;
};

void PrintTo(const OffsetRow& row, std::ostream* os)
{
    *os << row.name;
}

class PolylineOffset : public ::testing::TestWithParam<OffsetRow>
{
};

TEST_P(PolylineOffset, ParallelCurve)
{
    const OffsetRow& row = GetParam();
    CKmPolyline result = Poly({{99, 99}}, 1);
    EXPECT_EQ(row.source.GetOffsetCurves(row.distance, result), row.complete);
    EXPECT_TRUE(SameVertices(result, row.expected));
    EXPECT_EQ(result.IsClosed(), row.closed);
}

namespace
{
const CKmPolyline kSquare = Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1);
const CKmPolyline kHalfCircle = Poly({{0, 0, 1}, {10, 0}}); // through (5,-5), centre (5,0)
} // namespace

INSTANTIATE_TEST_SUITE_P(
    Rows, PolylineOffset,
    ::testing::Values(
        OffsetRow{"SquareInward", kSquare, 1.0, true, {{1, 1}, {9, 1}, {9, 9}, {1, 9}}, 1},
        OffsetRow{"SquareOutward", kSquare, -1.0, true, {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}}, 1},
        OffsetRow{"SquareAtZero", kSquare, 0.0, true, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1},
        OffsetRow{"HalfCircleTowardsCentre", kHalfCircle, 1.0, true, {{1, 0, 1}, {9, 0}}, 0},
        OffsetRow{"HalfCircleAwayFromCentre", kHalfCircle, -1.0, true, {{-1, 0, 1}, {11, 0}}, 0},
        OffsetRow{"ClockwiseHalfCircleGrowsLeft", Poly({{0, 0, -1}, {10, 0}}), 1.0, true, {{-1, 0, -1}, {11, 0}}, 0},
        OffsetRow{"OneLine", Poly({{0, 0}, {10, 0}}), 2.0, true, {{0, 2}, {10, 2}}, 0},
        OffsetRow{"OpenCorner", Poly({{0, 0}, {10, 0}, {10, 10}}), 1.0, true, {{0, 1}, {9, 1}, {9, 10}}, 0},
        OffsetRow{"StadiumInward", Poly({{0, 0}, {10, 0, 1}, {10, 10}, {0, 10, 1}}, 1), 1.0, true,
                  {{0, 1}, {10, 1, 1}, {10, 9}, {0, 9, 1}}, 1},
        OffsetRow{"StadiumOutward", Poly({{0, 0}, {10, 0, 1}, {10, 10}, {0, 10, 1}}, 1), -1.0, true,
                  {{0, -1}, {10, -1, 1}, {10, 11}, {0, 11, 1}}, 1},
        OffsetRow{"LineIntoArc", Poly({{0, 0}, {10, 0, 1}, {10, 10}}), -1.0, true,
                  {{0, -1}, {10, -1, 1}, {10, 11}}, 0},
        // A counter-clockwise arc offset to the left by its radius or more vanishes.
        OffsetRow{"ArcCollapses", kHalfCircle, 5.0, false, {}, 0},
        OffsetRow{"ArcCollapsesWithinTolerance", kHalfCircle, 5.0 - 1e-10, false, {}, 0},
        OffsetRow{"Empty", CKmPolyline(), 1.0, false, {}, 0}),
    RowName());

TEST(PolylineOffset, IntoItself)
{
    CKmPolyline pl = kSquare;
    EXPECT_TRUE(pl.GetOffsetCurves(1.0, pl));
    EXPECT_TRUE(SameVertices(pl, {{1, 1}, {9, 1}, {9, 9}, {1, 9}}));
}

TEST(PolylineOffset, TurnBackLeavesAChainOutAndSaysSo)
{
    // Out along x and (almost) straight back: the offsets of the two legs lie
    // on either side and cannot be joined, nor do they cross or meet. The
    // result keeps the first leg and reports that the offset is incomplete.
    const CKmPolyline pl = Poly({{0, 0}, {10, 0}, {0, 0.0000001}});
    CKmPolyline result;
    EXPECT_FALSE(pl.GetOffsetCurves(1.0, result));
    EXPECT_TRUE(SameVertices(result, {{0, 1}, {10, 1}}, 1e-6));
}

TEST(PolylineOffset, TinySegmentSplitsCollinearNeighbours)
{
    // The 5e-8 riser is left out; the two legs beside it, 5e-8 apart, can be
    // neither joined nor merged, so only the first leg comes back.
    const CKmPolyline pl = Poly({{0, 0}, {10, 0}, {10, 5e-8}, {20, 5e-8}});
    CKmPolyline result;
    EXPECT_FALSE(pl.GetOffsetCurves(1.0, result));
    EXPECT_TRUE(SameVertices(result, {{0, 1}, {10, 1}}));
}

TEST(PolylineOffset, CrossingChainsAreReconnected)
{
    // A step up: the offset of the first leg overshoots the short riser, so
    // the riser's chain crosses the first one; the loop is cut out there.
    const CKmPolyline pl = Poly({{0, 0}, {10, 0}, {10, 1}, {20, 1}});
    CKmPolyline result;
    EXPECT_TRUE(pl.GetOffsetCurves(2.0, result));
    EXPECT_TRUE(SameVertices(result, {{0, 2}, {8, 2}, {8, 3}, {20, 3}}));
    EXPECT_TRUE(pl.GetOffsetCurves(-2.0, result));
    EXPECT_TRUE(SameVertices(result, {{0, -2}, {12, -2}, {12, -1}, {20, -1}}));
}

struct ArrayOffsetRow
{
    std::string name;
    std::vector<CKmPoint3d> points;
    double distance;
    std::vector<CKmPoint3d> expected;
};

void PrintTo(const ArrayOffsetRow& row, std::ostream* os)
{
    *os << row.name;
}

class OffsetPolyline : public ::testing::TestWithParam<ArrayOffsetRow>
{
};

TEST_P(OffsetPolyline, SharpCorners)
{
    const ArrayOffsetRow& row = GetParam();
    CArray<CKmPoint3d, CKmPoint3d&> pts;
    for (CKmPoint3d p : row.points)
        pts.Add(p);
    CArray<CKmPoint3d, CKmPoint3d&> out;
    ASSERT_EQ(CKmCurrency::OffsetPolyline(pts, out, row.distance), 1);
    EXPECT_TRUE(SamePoints(Points(out), row.expected));
}

namespace
{
CKmPoint3d P(double x, double y)
{
    return CKmPoint3d(x, y, 0);
}
} // namespace

INSTANTIATE_TEST_SUITE_P(
    Rows, OffsetPolyline,
    ::testing::Values(
        ArrayOffsetRow{"Left", {P(0, 0), P(10, 0), P(10, 10)}, 1.0, {P(0, 1), P(9, 1), P(9, 10)}},
        ArrayOffsetRow{"Right", {P(0, 0), P(10, 0), P(10, 10)}, -1.0, {P(0, -1), P(11, -1), P(11, 10)}},
        ArrayOffsetRow{"Collinear", {P(0, 0), P(5, 0), P(10, 0)}, 1.0, {P(0, 1), P(5, 1), P(10, 1)}},
        ArrayOffsetRow{"TurnsBack", {P(0, 0), P(10, 0), P(0, 0)}, 1.0, {P(0, 1), P(10, 1), P(0, -1)}},
        ArrayOffsetRow{"ZeroLengthSegment", {P(0, 0), P(10, 0), P(10, 0), P(10, 10)}, 1.0,
                       {P(0, 1), P(9, 1), P(9, 1), P(9, 10)}}),
    RowName());

TEST(OffsetPolyline, AppendsAndRefusesTooFewPoints)
{
    CArray<CKmPoint3d, CKmPoint3d&> pts;
    CArray<CKmPoint3d, CKmPoint3d&> out;
    CKmPoint3d a = P(0, 0);
    pts.Add(a);
    EXPECT_EQ(CKmCurrency::OffsetPolyline(pts, out, 1.0), 0);
    EXPECT_EQ(out.GetSize(), 0);
    CKmPoint3d b = P(10, 0);
    pts.Add(b);
    CKmCurrency::OffsetPolyline(pts, out, 1.0);
    CKmCurrency::OffsetPolyline(pts, out, 1.0);
    EXPECT_TRUE(SamePoints(Points(out), {P(0, 1), P(10, 1), P(0, 1), P(10, 1)}));
}

namespace
{
void Lines(const std::vector<std::pair<CKmPoint3d, CKmPoint3d>>& lines, CArray<CKmPoint3d, CKmPoint3d&>& starts,
           CArray<CKmPoint3d, CKmPoint3d&>& ends)
{
    for (auto l : lines)
    {
        starts.Add(l.first);
        ends.Add(l.second);
    }
}
} // namespace

struct MergeRow
{
    std::string name;
    std::vector<std::pair<CKmPoint3d, CKmPoint3d>> lines;
    std::vector<std::pair<CKmPoint3d, CKmPoint3d>> expected;
};

void PrintTo(const MergeRow& row, std::ostream* os)
{
    *os << row.name;
}

class UnitHorizontalLines : public ::testing::TestWithParam<MergeRow>
{
};

TEST_P(UnitHorizontalLines, Merge)
{
    CArray<CKmPoint3d, CKmPoint3d&> starts;
    CArray<CKmPoint3d, CKmPoint3d&> ends;
    Lines(GetParam().lines, starts, ends);
    ASSERT_TRUE(CKmCurrency::UnitLines(starts, ends, 1));
    std::vector<CKmPoint3d> s;
    std::vector<CKmPoint3d> e;
    for (auto l : GetParam().expected)
    {
        s.push_back(l.first);
        e.push_back(l.second);
    }
    EXPECT_TRUE(SamePoints(Points(starts), s));
    EXPECT_TRUE(SamePoints(Points(ends), e));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, UnitHorizontalLines,
    ::testing::Values(
        MergeRow{"Overlapping", {{P(0, 0), P(5, 0)}, {P(3, 0), P(8, 0)}, {P(10, 0), P(12, 0)}},
                 {{P(0, 0), P(8, 0)}, {P(10, 0), P(12, 0)}}},
        MergeRow{"Touching", {{P(0, 0), P(5, 0)}, {P(5, 0), P(7, 0)}}, {{P(0, 0), P(7, 0)}}},
        MergeRow{"SmallGapKeepsApart", {{P(0, 0), P(5, 0)}, {P(5.00000001, 0), P(7, 0)}},
                 {{P(0, 0), P(5, 0)}, {P(5.00000001, 0), P(7, 0)}}},
        MergeRow{"ShortInsideLong", {{P(0, 0), P(10, 0)}, {P(2, 0), P(3, 0)}, {P(2.5, 0), P(5, 0)}},
                 {{P(0, 0), P(10, 0)}}},
        MergeRow{"TurnedRound", {{P(5, 0), P(0, 0)}, {P(20, 0), P(30, 0)}}, {{P(0, 0), P(5, 0)}, {P(20, 0), P(30, 0)}}},
        MergeRow{"TopDown", {{P(0, 0), P(5, 0)}, {P(0, 10), P(5, 10)}}, {{P(0, 10), P(5, 10)}, {P(0, 0), P(5, 0)}}}),
    RowName());

TEST(UnitLines, SortsKindsAndMergesBoth)
{
    CArray<CKmPoint3d, CKmPoint3d&> starts;
    CArray<CKmPoint3d, CKmPoint3d&> ends;
    Lines({{P(0, 0), P(5, 0)}, {P(1, 1), P(4, 5)}, {P(0, 0), P(0, 5)}, {P(0, 7), P(0, 3)}, {P(3, 0), P(9, 0)}},
          starts, ends);
    ASSERT_TRUE(CKmCurrency::UnitLines(starts, ends));
    EXPECT_TRUE(SamePoints(Points(starts), {P(0, 0), P(0, 0), P(1, 1)}));
    EXPECT_TRUE(SamePoints(Points(ends), {P(9, 0), P(0, 7), P(4, 5)}));
    CArray<CKmPoint3d, CKmPoint3d&> shortEnds;
    EXPECT_FALSE(CKmCurrency::UnitLines(starts, shortEnds));
    EXPECT_EQ(starts.GetSize(), 3);
}

TEST(UnitLines, CorrectDirectionAndMergeLine)
{
    CArray<CKmPoint3d, CKmPoint3d&> starts;
    CArray<CKmPoint3d, CKmPoint3d&> ends;
    Lines({{P(0, 0), P(5, 0)}, {P(0, 0), P(0, 5)}}, starts, ends);
    ASSERT_TRUE(CKmCurrency::CorrectLineDrict(starts, ends, 0, 0));
    EXPECT_TRUE(SamePoints(Points(starts), {P(5, 0), P(0, 5)}));
    EXPECT_TRUE(SamePoints(Points(ends), {P(0, 0), P(0, 0)}));

    CKmLine3d merged;
    ASSERT_EQ(CKmCurrency::MergeLine(CKmLine3d(P(0, 0), P(5, 0)), CKmLine3d(P(8, 0), P(3, 0)), 1, merged), 1);
    EXPECT_TRUE(PointNear(merged.m_ptStart, P(0, 0)));
    EXPECT_TRUE(PointNear(merged.m_ptEnd, P(8, 0)));
    EXPECT_EQ(CKmCurrency::MergeLine(CKmLine3d(P(0, 0), P(5, 0)), CKmLine3d(P(6, 0), P(9, 0)), 1, merged), 0);
    EXPECT_TRUE(PointNear(merged.m_ptEnd, P(8, 0))); // untouched
}
