// Point ordering along a direction or a polyline, the equation sampler, and
// lines meeting arcs and polylines.
#include "CKmArc.h"
#include "CKmArrayOperator.h"
#include "CKmCircle.h"
#include "CKmGraph.h"
#include "CKmLine3d.h"
#include "CKmPolyline.h"
#include "CurveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace curvetest;

namespace
{
CKmPoint3d P(double x, double y)
{
    return CKmPoint3d(x, y, 0);
}

CArray<CKmPoint3d, CKmPoint3d&> Array(std::initializer_list<CKmPoint3d> pts)
{
    CArray<CKmPoint3d, CKmPoint3d&> a;
    for (CKmPoint3d p : pts)
        a.Add(p);
    return a;
}
} // namespace

TEST(PointOrdering, ByProjectionOnADirection)
{
    CArray<CKmPoint3d, CKmPoint3d&> pts = Array({P(5, 1), P(-2, 0), P(3, 7)});
    CKmArrayOperator::SortPointArrayVector(pts, CKmVector3d(1, 0, 0));
    EXPECT_TRUE(SamePoints(Points(pts), {P(-2, 0), P(3, 7), P(5, 1)}));

    const CArray<CKmPoint3d, CKmPoint3d&> row = Array({P(0, 4), P(1, 4), P(2, 1)});
    EXPECT_EQ(CKmArrayOperator::GetPointIndexByVector(row, CKmVector3d(0, 1, 0), true), 1);
    EXPECT_EQ(CKmArrayOperator::GetPointIndexByVector(row, CKmVector3d(0, 1, 0), false), 2);
    EXPECT_EQ(CKmArrayOperator::GetPointIndexByVector(CArray<CKmPoint3d, CKmPoint3d&>(), CKmVector3d(0, 1, 0), true),
              -1);
}

TEST(PointOrdering, AlongAPolyline)
{
    const CKmPolyline pl = Poly({{0, 0}, {10, 0}, {10, 10}});
    const CArray<CKmPoint3d, CKmPoint3d&> pts = Array({P(7, 0), P(2, 0), P(5, 0)});
    CArray<int, int> ranks;
    ASSERT_EQ(CKmArrayOperator::RankPointArrayByPolyline(ranks, &pl, pts, 1), 1);
    EXPECT_EQ(std::vector<int>(ranks.begin(), ranks.end()), (std::vector<int>{3, 1, 2}));
    ASSERT_EQ(CKmArrayOperator::RankPointArrayByPolyline(ranks, &pl, pts, 0), 1);
    EXPECT_EQ(std::vector<int>(ranks.begin(), ranks.end()), (std::vector<int>{1, 3, 2}));

    CArray<CKmPoint3d, CKmPoint3d&> sorted = Array({P(10, 5), P(7, 0), P(2, 0)});
    ASSERT_EQ(CKmArrayOperator::SortPointArrayByPolyline(&pl, sorted, 1), 1);
    EXPECT_TRUE(SamePoints(Points(sorted), {P(2, 0), P(7, 0), P(10, 5)}));

    CArray<CKmPoint3d, CKmPoint3d&> off = Array({P(7, 0), P(5, 5)});
    EXPECT_EQ(CKmArrayOperator::SortPointArrayByPolyline(&pl, off, 1), 0);
    EXPECT_TRUE(SamePoints(Points(off), {P(7, 0), P(5, 5)}));
    EXPECT_EQ(CKmArrayOperator::RankPointArrayByPolyline(ranks, &pl, off, 1), 0);
    EXPECT_EQ(ranks.GetSize(), 3); // untouched
}

TEST(PointOrdering, OnePointPerRow)
{
    CArray<CKmPoint3d, CKmPoint3d&> pts = Array({P(1, 2), P(5, 2), P(3, 4), P(2, 2)});
    CKmArrayOperator::FilterPtArrayByVector2Line(pts, P(0, 0), P(10, 0), CKmVector3d(0, 1, 0), CKmVector3d(1, 0, 0));
    EXPECT_TRUE(SamePoints(Points(pts), {P(5, 2), P(3, 4)}));

    // Across parallel to the line: no crossing forms, only equal points group.
    CArray<CKmPoint3d, CKmPoint3d&> same = Array({P(1, 2), P(5, 2), P(1, 2)});
    CKmArrayOperator::FilterPtArrayByVector2Line(same, P(0, 0), P(10, 0), CKmVector3d(1, 0, 0), CKmVector3d(1, 0, 0));
    EXPECT_TRUE(SamePoints(Points(same), {P(1, 2), P(5, 2)}));
}

TEST(HeightEquation, SamplesAndEnd)
{
    CKmGraph graph;
    const CKmPolyline pl = graph.GetHeightEquationPolyline(1.0, 0.5, 2.0, 10.0, 3.0, 1, P(100, 20), false);
    ASSERT_EQ(pl.GetVertexSize(), 5u);
    const double xs[5] = {0, 3, 6, 9, 10};
    for (unsigned i = 0; i < 5; ++i)
        EXPECT_TRUE(PointNear(pl.GetPoint(i), P(100 + xs[i], 21 + 0.5 * xs[i] * xs[i])));
    EXPECT_EQ(pl.IsClosed(), 0);
}

TEST(HeightEquation, OrientationsReverseAndRefusals)
{
    CKmGraph graph;
    const CKmPolyline down = graph.GetHeightEquationPolyline(2.0, 1.0, 1.0, 4.0, 10.0, 3, P(5, -2), false);
    ASSERT_EQ(down.GetVertexSize(), 2u);
    EXPECT_TRUE(PointNear(down.GetFirstPoint(), P(5, -4)));
    EXPECT_TRUE(PointNear(down.GetLastPoint(), P(1, -8)));
    const CKmPolyline back = graph.GetHeightEquationPolyline(2.0, 1.0, 1.0, 4.0, 10.0, 3, P(5, -2), true);
    EXPECT_TRUE(PointNear(back.GetFirstPoint(), P(1, -8)));
    EXPECT_TRUE(PointNear(back.GetLastPoint(), P(5, -4)));
    const CKmPolyline left = graph.GetHeightEquationPolyline(1.0, 0.0, 2.0, 4.0, 2.0, 2, P(0, 0), false);
    EXPECT_TRUE(PointNear(left.GetLastPoint(), P(-4, 1)));
    // A length that is a multiple of the step ends once at the length.
    EXPECT_EQ(graph.GetHeightEquationPolyline(0, 1, 1, 9.0, 3.0, 4, P(0, 0), false).GetVertexSize(), 4u);
    EXPECT_EQ(graph.GetHeightEquationPolyline(0, 1, 1, 9.0, 3.0, 5, P(0, 0), false).GetVertexSize(), 0u);
    // A step that never advances gives nothing instead of running forever.
    EXPECT_EQ(graph.GetHeightEquationPolyline(0, 1, 1, 9.0, 0.0, 1, P(0, 0), false).GetVertexSize(), 0u);
    EXPECT_EQ(graph.GetHeightEquationPolyline(0, 1, 1, 9.0, -1.0, 1, P(0, 0), false).GetVertexSize(), 0u);
    EXPECT_EQ(graph.GetHeightEquationPolyline(0, 1, 1, 1e12, 1e-3, 1, P(0, 0), false).GetVertexSize(), 0u);
}

TEST(LineMeets, LinesArcsAndOtherCurves)
{
    const CKmLine3d line(P(0, 0), P(10, 0));
    CArray<CKmPoint3d, CKmPoint3d&> pts;
    const CKmLine3d parallel(P(0, 1), P(10, 1));
    const CKmCurve* other = &parallel;
    EXPECT_EQ(line.GetIntersectPoint(other, pts, 1, 1), 0);
    const CKmLine3d crossing(P(5, -5), P(5, 5));
    other = &crossing;
    EXPECT_EQ(line.GetIntersectPoint(other, pts, 0, 0), 1);
    EXPECT_TRUE(SamePoints(Points(pts), {P(5, 0)}));

    const CKmArc arc(P(5, 0), 3.0, 0.0, kPi);
    other = &arc;
    pts.RemoveAll();
    EXPECT_EQ(line.GetIntersectPoint(other, pts, 0, 0), 1);
    EXPECT_TRUE(SamePoints(Points(pts), {P(2, 0), P(8, 0)}));

    const CKmCircle circle(P(0, 0), 1.0);
    other = &circle;
    EXPECT_EQ(line.GetIntersectPoint(other, pts, 0, 0), 1);
    CKmLine3d moving = line;
    EXPECT_EQ(moving.Extend(0, const_cast<CKmCircle*>(&circle), 0), 1);
    EXPECT_EQ(moving.Extend(0, nullptr, 0), 0);
}

TEST(LineMeets, PolylineArcSegmentsCount)
{
    // The half circle about (10,5) bulging to +x: the line x = 15 touches it at (15,5).
    const CKmPolyline bulged = Poly({{0, 0}, {10, 0, 1}, {10, 10}});
    const CKmLine3d line(P(13, -10), P(13, 20));
    const CKmCurve* other = &bulged;
    CArray<CKmPoint3d, CKmPoint3d&> pts;
    ASSERT_EQ(line.GetIntersectPoint(other, pts, 0, 0), 1);
    EXPECT_TRUE(SamePoints(Points(pts), {P(13, 1), P(13, 9)}));
}

TEST(LineMeets, RunOnToAnArc)
{
    CKmArc arc(P(10, 0), 2.0, kPi / 2.0, 3.0 * kPi / 2.0);
    CKmLine3d line(P(0, 0), P(5, 0));
    ASSERT_EQ(line.ExtendArc(0, arc, 0), 1);
    EXPECT_TRUE(PointNear(line.m_ptEnd, P(8, 0)));
    CKmLine3d atStart(P(0, 0), P(5, 0));
    EXPECT_EQ(atStart.ExtendArc(1, arc, 0), 0);
    CKmLine3d through(P(0, 0), P(9, 0));
    EXPECT_EQ(through.Extend(0, &arc, 0), 0); // already meets the arc
    // With both, an arc that does not reach the line is run on to it.
    CKmArc upper(P(10, 0), 2.0, kPi / 2.0, 0.75 * kPi);
    CKmLine3d reach(P(0, 0), P(5, 0));
    ASSERT_EQ(reach.ExtendArc(0, upper, 1), 1);
    EXPECT_TRUE(PointNear(reach.m_ptEnd, P(8, 0)));
    EXPECT_NE(upper.PointOnCurve(P(8, 0), 0), 0);
}

TEST(LineMeets, RunOnToAPolyline)
{
    CKmPolyline wall = Poly({{10, 0}, {10, 10}});
    CKmLine3d line(P(0, 5), P(5, 5));
    ASSERT_EQ(line.ExtendPolyline(0, wall, 0), 1);
    EXPECT_TRUE(PointNear(line.m_ptEnd, P(10, 5)));
    EXPECT_EQ(line.ExtendPolyline(0, wall, 0), 0); // now meets it
    // The wall does not reach y = 15: with both, the wall runs on too.
    CKmLine3d high(P(0, 15), P(5, 15));
    EXPECT_EQ(high.ExtendPolyline(0, wall, 0), 0);
    ASSERT_EQ(high.ExtendPolyline(0, wall, 1), 1);
    EXPECT_TRUE(PointNear(high.m_ptEnd, P(10, 15)));
    EXPECT_TRUE(SameVertices(wall, {{10, 0}, {10, 15}}));
}
