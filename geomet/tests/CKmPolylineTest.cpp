// Polyline model and measures: segments, bulges, lengths, distances, areas.
#include "CKmArc.h"
#include "CKmExtents3d.h"
#include "CKmLine3d.h"
#include "CKmMatrix3d.h"
#include "CKmPolyline.h"
#include "CurveTestSupport.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

using namespace curvetest;

namespace
{
// (0,0) - (10,0) straight, then a half circle to (10,10) bulging to +x
// (bulge 1) or to -x (bulge -1).
CKmPolyline LineAndHalfCircle(double bulge)
{
    return Poly({{0, 0}, {10, 0, bulge}, {10, 10}});
}
} // namespace

TEST(PolylineModel, SegmentsOfLineAndHalfCircle)
{
    CKmPolyline pl = LineAndHalfCircle(1.0);
    EXPECT_EQ(pl.SegmentType(0), CKmPolyline::SegLine);
    EXPECT_EQ(pl.SegmentType(1), CKmPolyline::SegArc);
    EXPECT_EQ(pl.SegmentType(2), CKmPolyline::SegEnd);
    EXPECT_EQ(pl.SegmentType(3), CKmPolyline::SegInvalid);
    CKmArc arc;
    bool forward = false;
    ASSERT_TRUE(pl.GetArcSeg(1, arc, &forward));
    EXPECT_TRUE(PointNear(arc.center, CKmPoint3d(10, 5, 0)));
    EXPECT_DOUBLE_EQ(arc.radius, 5.0);
    EXPECT_TRUE(VectorNear(arc.startVector, CKmVector3d(0, -5, 0)));
    EXPECT_TRUE(VectorNear(arc.endVector, CKmVector3d(0, 5, 0)));
    EXPECT_TRUE(forward);
    CKmLine3d line;
    EXPECT_FALSE(pl.GetLineSeg(1, line));

    pl.SetClosed(1);
    EXPECT_EQ(pl.SegmentType(2), CKmPolyline::SegLine);
    ASSERT_TRUE(pl.GetLineSeg(2, line));
    EXPECT_TRUE(PointNear(line.m_ptEnd, CKmPoint3d(0, 0, 0)));
}

TEST(PolylineModel, NegativeBulgeStartsArcAtSegmentEnd)
{
    const CKmPolyline pl = LineAndHalfCircle(-1.0);
    CKmArc arc;
    bool forward = true;
    ASSERT_TRUE(pl.GetArcSeg(1, arc, &forward));
    EXPECT_TRUE(PointNear(arc.center, CKmPoint3d(10, 5, 0)));
    EXPECT_TRUE(VectorNear(arc.startVector, CKmVector3d(0, 5, 0)));
    EXPECT_TRUE(VectorNear(arc.endVector, CKmVector3d(0, -5, 0)));
    EXPECT_FALSE(forward);
}

TEST(PolylineModel, MinorAndMajorArcCentres)
{
    // Quarter circle counter-clockwise from (10,0) to (0,10) about the origin.
    const double quarter = std::tan(kPi / 8.0);
    CKmArc arc;
    ASSERT_TRUE(Poly({{10, 0, quarter}, {0, 10}}).GetArcSeg(0, arc, nullptr));
    EXPECT_TRUE(PointNear(arc.center, CKmPoint3d(0, 0, 0), 1e-9));
    EXPECT_NEAR(arc.radius, 10.0, 1e-9);
    // Three quarters the other way round about (10,10).
    const double major = std::tan(3.0 * kPi / 8.0);
    ASSERT_TRUE(Poly({{10, 0, major}, {0, 10}}).GetArcSeg(0, arc, nullptr));
    EXPECT_TRUE(PointNear(arc.center, CKmPoint3d(10, 10, 0), 1e-9));
    EXPECT_NEAR(arc.Length(), 1.5 * kPi * 10.0, 1e-9);
}

TEST(PolylineModel, BulgeZeroTestsDiffer)
{
    CKmPolyline pl = Poly({{0, 0, 0.9999995}, {10, 0}});
    CKmArc arc;
    ASSERT_TRUE(pl.GetArcSeg(0, arc, nullptr));
    EXPECT_TRUE(PointNear(arc.center, CKmPoint3d(5, 0, 0))); // taken as an exact half circle
    pl.SetBulge(0, 1e-10);
    EXPECT_EQ(pl.SegmentType(0), CKmPolyline::SegLine);
    pl.SetBulge(0, 1e-6);
    EXPECT_EQ(pl.SegmentType(0), CKmPolyline::SegArc);
    EXPECT_FALSE(pl.HasBulges());
    EXPECT_TRUE(pl.IsOnlyLines());
}

TEST(PolylineModel, EqualVerticesAndMismatchedArrays)
{
    CKmPolyline pl = Poly({{0, 0, 1}, {0, 0}, {5, 0}, {0, 0}}, 1);
    EXPECT_EQ(pl.SegmentType(0), CKmPolyline::SegPoint);
    EXPECT_EQ(pl.SegmentType(3), CKmPolyline::SegPoint);
    pl.bulges.RemoveAt(0);
    EXPECT_EQ(pl.SegmentType(1), CKmPolyline::SegInvalid);
    EXPECT_DOUBLE_EQ(pl.Length(), 0.0);
}

TEST(PolylineModel, AccessOutsideTheVertices)
{
    CKmPolyline pl = Poly({{1, 2}});
    CKmPoint3d p;
    EXPECT_FALSE(pl.GetPoint(1, p));
    EXPECT_FALSE(pl.SetPoint(1, p));
    EXPECT_FALSE(pl.RemoveVertex(1));
    EXPECT_THROW(pl.GetPoint(1u), CInvalidArgException);
    EXPECT_THROW(pl[3], CInvalidArgException);
    CKmPolyline empty;
    EXPECT_TRUE(PointNear(empty.GetFirstPoint(), CKmPoint3d()));
    EXPECT_TRUE(PointNear(empty.GetLastPoint(), CKmPoint3d()));
    EXPECT_EQ(empty.SegmentType(0), CKmPolyline::SegInvalid);
    EXPECT_TRUE(empty.IsOnlyLines());
    EXPECT_EQ(empty.GetPointByDistance(0.0, p), 0);
}

TEST(PolylineModel, InsertRemoveAndCopy)
{
    CKmPolyline pl = Poly({{0, 0}, {10, 0}});
    EXPECT_TRUE(pl.InsertVertex(1, CKmPoint3d(5, 5, 0), 0.5));
    EXPECT_TRUE(pl.InsertVertex(9, CKmPoint3d(20, 0, 0), 0.0));
    EXPECT_TRUE(SameVertices(pl, {{0, 0}, {5, 5, 0.5}, {10, 0}, {20, 0}}));
    EXPECT_TRUE(pl.RemoveVertex(1));
    EXPECT_TRUE(SameVertices(pl, {{0, 0}, {10, 0}, {20, 0}}));
    CKmPolyline copy = pl;
    copy.SetPoint(0, CKmPoint3d(1, 1, 0));
    EXPECT_TRUE(PointNear(pl.GetFirstPoint(), CKmPoint3d(0, 0, 0))); // deep copy
    pl = pl;
    EXPECT_EQ(pl.GetVertexSize(), 3u);
    pl.Clear();
    EXPECT_EQ(pl.GetVertexSize(), 0u);
}

TEST(PolylineModel, ReverseKeepsEverySegmentsShape)
{
    CKmPolyline pl = Poly({{0, 0, 0.2}, {10, 0, 0.5}, {10, 10, 0.7}}, 1);
    const double area = pl.GetArea();
    pl.Reverse();
    EXPECT_TRUE(SameVertices(pl, {{10, 10, -0.5}, {10, 0, -0.2}, {0, 0, -0.7}}));
    EXPECT_NEAR(pl.GetArea(), -area, 1e-9);
    EXPECT_EQ(pl.IsClosed(), 1);
}

TEST(PolylineModel, RemoveEqualKeepsTheSurvivorsBulge)
{
    const CKmPolyline pl = Poly({{0, 0, 0.5}, {0, 0, 0.2}, {5, 0}});
    EXPECT_TRUE(SameVertices(pl.GetRemoveEqual(-1), {{0, 0, 0.2}, {5, 0}}));
    EXPECT_EQ(pl.GetVertexSize(), 3u);
}

TEST(PolylineModel, MirrorTurnsArcsRound)
{
    CKmPolyline pl = Poly({{0, 0, 1}, {10, 0}});
    EXPECT_EQ(pl.MirrorByLine(CKmPoint3d(1, 1, 0), CKmPoint3d(1, 1, 0)), 0);
    ASSERT_EQ(pl.MirrorByLine(CKmPoint3d(0, 0, 0), CKmPoint3d(1, 0, 0)), 1);
    EXPECT_TRUE(SameVertices(pl, {{0, 0, -1}, {10, 0}}));
    CKmPoint3d mid;
    ASSERT_TRUE(pl.GetPointByDistance(2.5 * kPi, mid));
    EXPECT_TRUE(PointNear(mid, CKmPoint3d(5, 5, 0), 1e-9)); // was (5,-5)
}

TEST(PolylineModel, ExtentsIncludeArcs)
{
    CKmExtents3d open;
    LineAndHalfCircle(1.0).GetGeomExtents(open);
    EXPECT_TRUE(PointNear(open.MaxPoint(), CKmPoint3d(15, 10, 0)));
    EXPECT_TRUE(PointNear(open.MinPoint(), CKmPoint3d(0, 0, 0)));

    // The arc of the closing segment (0,10) -> (0,0) bulges out to x = -5.
    CKmExtents3d closed;
    Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10, 1}}, 1).GetGeomExtents(closed);
    EXPECT_NEAR(closed.MinPoint().x, -5.0, 1e-9);

    CKmExtents3d none;
    CKmPolyline().GetGeomExtents(none);
    EXPECT_TRUE(none.ExtentsNull());
}

TEST(PolylineMeasure, LengthOfLineAndHalfCircle)
{
    EXPECT_NEAR(LineAndHalfCircle(1.0).Length(), 10.0 + 5.0 * kPi, 1e-12);
    EXPECT_NEAR(LineAndHalfCircle(-1.0).Length(), 10.0 + 5.0 * kPi, 1e-12);
    EXPECT_DOUBLE_EQ(CKmPolyline().Length(), 0.0);
    EXPECT_NEAR(Poly({{0, 0}, {10, 0}, {10, 10}}, 1).Length(), 20.0 + std::sqrt(200.0), 1e-12);
}

struct DistanceRow
{
    std::string name;
    double bulge;
    double distance;
    bool found;
    CKmPoint3d expected;
    double tol = 1e-9;
};

void PrintTo(const DistanceRow& row, std::ostream* os)
{
    *os << row.name;
}

class PolylinePointByDistance : public ::testing::TestWithParam<DistanceRow>
{
};

TEST_P(PolylinePointByDistance, OnLineAndHalfCircle)
{
    const DistanceRow& row = GetParam();
    CKmPoint3d pt(-99, -99, -99);
    const int ok = LineAndHalfCircle(row.bulge).GetPointByDistance(row.distance, pt);
    ASSERT_EQ(ok != 0, row.found);
    if (row.found)
        EXPECT_TRUE(PointNear(pt, row.expected, row.tol));
    else
        EXPECT_TRUE(PointNear(pt, CKmPoint3d(-99, -99, -99)));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PolylinePointByDistance,
    ::testing::Values(DistanceRow{"Start", 1, 0.0, true, {0, 0, 0}},
                      DistanceRow{"TinyNegativeIsStart", 1, -4e-9, true, {0, 0, 0}},
                      DistanceRow{"Negative", 1, -1e-8, false, {}},
                      DistanceRow{"OnFirstLine", 1, 4.0, true, {4, 0, 0}},
                      DistanceRow{"VertexFromFirstSegment", 1, 10.0, true, {10, 0, 0}},
                      DistanceRow{"ArcMiddleBulgingRight", 1, 10.0 + 2.5 * kPi, true, {15, 5, 0}},
                      DistanceRow{"ArcMiddleBulgingLeft", -1, 10.0 + 2.5 * kPi, true, {5, 5, 0}},
                      // Accepted within 5e-9 of the length, turning that little past the end.
                      DistanceRow{"JustBeyondEnd", 1, 10.0 + 5.0 * kPi + 1e-9, true, {10, 10, 0}, 2e-9},
                      DistanceRow{"FarBeyondEnd", 1, 30.0, false, {}}),
    RowName());

TEST(PolylineMeasure, DistanceAlongToAPoint)
{
    double d = -1;
    EXPECT_EQ(LineAndHalfCircle(-1.0).GetDistanceByPoint(CKmPoint3d(5, 5, 0), d), 1);
    EXPECT_NEAR(d, 10.0 + 2.5 * kPi, 1e-9);
    EXPECT_EQ(LineAndHalfCircle(1.0).GetDistanceByPoint(CKmPoint3d(15, 5, 0), d), 1);
    EXPECT_NEAR(d, 10.0 + 2.5 * kPi, 1e-9);
    EXPECT_EQ(LineAndHalfCircle(1.0).GetDistanceByPoint(CKmPoint3d(5, 0, 0), d), 1);
    EXPECT_NEAR(d, 5.0, 1e-12);
    // Off the polyline: 0, d holds the whole length walked.
    EXPECT_EQ(LineAndHalfCircle(1.0).GetDistanceByPoint(CKmPoint3d(5, 5, 0), d), 0);
    EXPECT_NEAR(d, 10.0 + 5.0 * kPi, 1e-9);
}

TEST(PolylineMeasure, PointOnCurve)
{
    const CKmPolyline pl = LineAndHalfCircle(1.0);
    EXPECT_NE(pl.PointOnCurve(CKmPoint3d(15, 5, 0), 0), 0);
    EXPECT_NE(pl.PointOnCurve(CKmPoint3d(3, 0, 0), 0), 0);
    EXPECT_EQ(pl.PointOnCurve(CKmPoint3d(5, 5, 0), 0), 0);
    EXPECT_NE(pl.PointOnCurvePreci(CKmPoint3d(3, 0.01, 0), 0, 0.1), 0);
}

TEST(PolylineMeasure, FactorsOfSegmentAndLength)
{
    const CKmPolyline pl = LineAndHalfCircle(1.0);
    double f = -1;
    EXPECT_EQ(pl.GetFactorByPoint(CKmPoint3d(5, 0, 0), f), 1);
    EXPECT_NEAR(f, 0.5, 1e-12);
    EXPECT_EQ(pl.GetFactorByPoint(CKmPoint3d(15, 5, 0), f), 1);
    EXPECT_NEAR(f, 1.5, 1e-9);
    EXPECT_EQ(pl.GetFactorByPoint(CKmPoint3d(5, 5, 0), f), 0);
    EXPECT_EQ(f, 0.0);
    CKmPoint3d pt;
    EXPECT_EQ(pl.GetPointByFactor(1.5, pt), 1);
    EXPECT_TRUE(PointNear(pt, CKmPoint3d(15, 5, 0), 1e-9));
    EXPECT_EQ(LineAndHalfCircle(-1.0).GetPointByFactor(1.25, pt), 1);
    EXPECT_EQ(pl.GetPointByFactor(7.5, pt), 0);
    EXPECT_EQ(pl.GetPointByLenFactor(1.0000000001, pt), 1);
    EXPECT_TRUE(PointNear(pt, CKmPoint3d(10, 10, 0)));
    EXPECT_EQ(pl.GetPointByLenFactor(1.1, pt), 0);
    EXPECT_EQ(pl.GetPointByLenFactor(-1e-10, pt), 1);
    EXPECT_TRUE(PointNear(pt, CKmPoint3d(0, 0, 0)));
}

struct AreaRow
{
    std::string name;
    CKmPolyline outline;
    double area;
};

void PrintTo(const AreaRow& row, std::ostream* os)
{
    *os << row.name;
}

class PolylineArea : public ::testing::TestWithParam<AreaRow>
{
};

TEST_P(PolylineArea, SignedAreaWithArcs)
{
    EXPECT_NEAR(GetParam().outline.GetArea(), GetParam().area, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PolylineArea,
    ::testing::Values(
        AreaRow{"CounterClockwiseSquare", Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1), 100.0},
        AreaRow{"ClockwiseSquare", Poly({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 1), -100.0},
        AreaRow{"SquareWithOneOutwardHalfCircle", Poly({{0, 0}, {10, 0, 1}, {10, 10}, {0, 10}}, 1),
                100.0 + 25.0 * kPi / 2.0},
        AreaRow{"SquareWithOneInwardHalfCircle", Poly({{0, 0}, {10, 0, -1}, {10, 10}, {0, 10}}, 1),
                100.0 - 25.0 * kPi / 2.0},
        // A triangle and a circle of two half circles answer their true areas.
        AreaRow{"Triangle", Poly({{0, 0}, {10, 0}, {10, 10}}, 1), 50.0},
        AreaRow{"CircleOfTwoHalves", Poly({{0, 0, 1}, {10, 0, 1}}, 1), 25.0 * kPi},
        AreaRow{"SingleVertex", Poly({{3, 4, 1}}), 0.0},
        AreaRow{"Empty", CKmPolyline(), 0.0}),
    RowName());

TEST(PolylineMeasure, DistanceToPointAndNearestPoints)
{
    const CKmPolyline pl = Poly({{0, 0}, {10, 0}, {10, 10}});
    double dist = 0;
    CArray<int, int> segs;
    ASSERT_EQ(pl.DistanceToPoint(dist, segs, CKmPoint3d(5, -3, 0), 0, 0), 1);
    EXPECT_NEAR(dist, 3.0, 1e-12);
    ASSERT_EQ(segs.GetSize(), 1);
    EXPECT_EQ(segs[0], 0);

    ASSERT_EQ(pl.DistanceToPoint(dist, segs, CKmPoint3d(12, -2, 0), 0, 0), 1);
    EXPECT_NEAR(dist, std::sqrt(8.0), 1e-12);
    ASSERT_EQ(segs.GetSize(), 2);
    EXPECT_EQ(segs[1], 1);
    int buffer[1] = {-1};
    EXPECT_EQ(pl.DistanceToPoint(dist, CKmPoint3d(12, -2, 0), 0, 0, buffer, 1), 0);
    EXPECT_EQ(buffer[0], -1);

    ASSERT_EQ(pl.DistanceToPoint(dist, segs, CKmPoint3d(-5, 3, 0), 1, 0), 1);
    EXPECT_NEAR(dist, 3.0, 1e-12);
    ASSERT_EQ(pl.DistanceToPoint(dist, segs, CKmPoint3d(-5, 3, 0), 0, 0), 1);
    EXPECT_NEAR(dist, std::sqrt(34.0), 1e-12);

    CArray<CKmPoint3d, CKmPoint3d&> nearest;
    ASSERT_EQ(pl.GetNearestPt(nearest, CKmPoint3d(12, -2, 0), 0, 0), 1);
    EXPECT_TRUE(SamePoints(Points(nearest), {CKmPoint3d(10, 0, 0)})); // the shared vertex, once
    ASSERT_EQ(LineAndHalfCircle(1.0).GetNearestPt(nearest, CKmPoint3d(20, 5, 0), 0, 0), 1);
    EXPECT_TRUE(SamePoints(Points(nearest), {CKmPoint3d(15, 5, 0)}));
}

TEST(PolylineMeasure, FootOfPerpendicular)
{
    const CKmPolyline pl = Poly({{0, 0}, {10, 0}, {10, 10}});
    CKmPoint3d foot;
    ASSERT_EQ(pl.GetOrthPt(foot, CKmPoint3d(20, 5, 0), 0), 1);
    EXPECT_TRUE(PointNear(foot, CKmPoint3d(10, 5, 0)));
    ASSERT_EQ(pl.GetOrthPt(foot, CKmPoint3d(-5, 3, 0), 0), 1);
    EXPECT_TRUE(PointNear(foot, CKmPoint3d(0, 0, 0))); // no foot: vertex 0
    ASSERT_EQ(pl.GetOrthPt(foot, CKmPoint3d(-5, 3, 0), 1), 1);
    EXPECT_TRUE(PointNear(foot, CKmPoint3d(-5, 0, 0)));
    EXPECT_EQ(CKmPolyline().GetOrthPt(foot, CKmPoint3d(), 0), 0);
}

TEST(PolylineMeasure, PointsAtACoordinate)
{
    const CKmPolyline pl = Poly({{0, 0}, {0, 0}, {10, 0}, {10, 10}});
    CKmPoint3d out[4];
    EXPECT_EQ(pl.GetPointByCoordinate(5.0, 1, out, 4), 1);
    EXPECT_TRUE(PointNear(out[0], CKmPoint3d(5, 0, 0)));
    EXPECT_EQ(pl.GetPointByCoordinate(5.0, 0, out, 4), 1);
    EXPECT_TRUE(PointNear(out[0], CKmPoint3d(10, 5, 0)));
}

TEST(PolylineModel, TransformKeepsArcsOnTheirPoints)
{
    // Rotation: the arc's middle follows the vertices.
    CKmPolyline turned = Poly({{0, 0, 1}, {10, 0}});
    turned.TransformBy(CKmMatrix3d::Rotation(kPi / 2.0, CKmVector3d(0, 0, 1), CKmPoint3d(0, 0, 0)));
    CKmPoint3d mid;
    ASSERT_TRUE(turned.GetPointByDistance(2.5 * kPi, mid));
    EXPECT_TRUE(PointNear(mid, CKmPoint3d(5, 5, 0), 1e-9)); // (5,-5) turned a quarter
    // A mirroring matrix given directly turns the arcs round as MirrorByLine does.
    CKmPolyline mirrored = Poly({{0, 0, 0.5}, {10, 0}});
    mirrored.TransformBy(CKmMatrix3d::Mirroring(CKmPoint3d(0, 0, 0), CKmPoint3d(0, 1, 0)));
    EXPECT_TRUE(SameVertices(mirrored, {{0, 0, -0.5}, {-10, 0}}));
    CKmPolyline moved = Poly({{0, 0, 0.5}, {10, 0}});
    moved.TransformBy(CKmMatrix3d::Translation(CKmVector3d(1, 2, 0)));
    EXPECT_TRUE(SameVertices(moved, {{1, 2, 0.5}, {11, 2}}));
}
