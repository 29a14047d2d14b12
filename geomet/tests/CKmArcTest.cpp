// Arc, circle, regular polygon and rectangle.
#include "CKmArc.h"
#include "CKmCircle.h"
#include "CKmExtents3d.h"
#include "CKmLine3d.h"
#include "CKmMatrix3d.h"
#include "CKmPolygon.h"
#include "CKmRectangle.h"
#include "CurveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace curvetest;

namespace
{
const double kR = 10.0 / std::sqrt(2.0); // 7.0711

CKmArc QuarterArc()
{
    return CKmArc(CKmPoint3d(0, 0, 0), 10.0, 0.0, kPi / 2.0);
}
} // namespace

TEST(Arc, MeasuresOfAQuarter)
{
    const CKmArc arc = QuarterArc();
    EXPECT_EQ(arc.GetCurveClass(), CKmCurve::ClassArc);
    EXPECT_NEAR(arc.Length(), 5.0 * kPi, 1e-12);
    EXPECT_NEAR(arc.GetArcRadius(), kPi / 2.0, 1e-12);
    CKmPoint3d pt(-1, -1, -1);
    ASSERT_EQ(arc.GetPointByDistance(5.0 * kPi / 2.0, pt), 1);
    EXPECT_TRUE(PointNear(pt, CKmPoint3d(kR, kR, 0), 1e-9));
    EXPECT_EQ(arc.GetPointByDistance(-1.0, pt), 0);
    EXPECT_EQ(arc.GetPointByDistance(5.0 * kPi + 1.0, pt), 0);
    EXPECT_TRUE(PointNear(pt, CKmPoint3d(kR, kR, 0), 1e-9)); // unchanged on failure
    double f = -1;
    ASSERT_EQ(arc.GetFactorByPoint(CKmPoint3d(0, 10, 0), f), 1);
    EXPECT_NEAR(f, 1.0, 1e-12);
    double d = -1;
    ASSERT_EQ(arc.GetDistanceByPoint(CKmPoint3d(kR, kR, 0), d), 1);
    EXPECT_NEAR(d, 5.0 * kPi / 2.0, 1e-9);
    EXPECT_EQ(arc.GetDistanceByPoint(CKmPoint3d(-kR, kR, 0), d), 0);
    EXPECT_EQ(arc.GetPointByFactor(1.5, pt), 0);
    EXPECT_NE(arc.PointOnCurve(CKmPoint3d(kR, kR, 0), 0), 0);
    EXPECT_EQ(arc.PointOnCurve(CKmPoint3d(-kR, kR, 0), 0), 0);
    EXPECT_DOUBLE_EQ(arc.GetArea(), 0.0);
}

TEST(Arc, ThroughAngleZero)
{
    const CKmArc arc(CKmPoint3d(3, 4, 0), 10.0, 3.0 * kPi / 2.0, kPi / 2.0);
    EXPECT_NEAR(arc.GetArcRadius(), kPi, 1e-12);
    EXPECT_NEAR(arc.GetEndAngle(), 5.0 * kPi / 2.0, 1e-12);
    double maxX, minX, maxY, minY;
    arc.GetLimitCoordinate(maxX, minX, maxY, minY);
    EXPECT_NEAR(maxX, 13.0, 1e-12);
    EXPECT_NEAR(minX, 3.0, 1e-9);
    EXPECT_NEAR(maxY, 14.0, 1e-12);
    EXPECT_NEAR(minY, -6.0, 1e-12);
    CKmArc small(CKmPoint3d(0, 0, 0), 4.0, CKmVector3d(std::cos(kPi / 6), -0.5, 0), CKmVector3d(std::cos(kPi / 6), 0.5, 0));
    small.GetLimitCoordinate(maxX, minX, maxY, minY);
    EXPECT_NEAR(maxX, 4.0, 1e-12);
    EXPECT_NEAR(maxY, 2.0, 1e-12);
}

TEST(Arc, ExtentsReachTheQuadrantPoints)
{
    CKmExtents3d ext;
    CKmArc(CKmPoint3d(0, 0, 0), 10.0, kPi / 4.0, 3.0 * kPi / 4.0).GetGeomExtents(ext);
    EXPECT_TRUE(PointNear(ext.MaxPoint(), CKmPoint3d(kR, 10, 0), 1e-9));
    EXPECT_TRUE(PointNear(ext.MinPoint(), CKmPoint3d(-kR, kR, 0), 1e-9));
    CKmExtents3d through;
    CKmArc(CKmPoint3d(0, 0, 0), 10.0, 3.0 * kPi / 2.0, kPi / 2.0).GetGeomExtents(through);
    EXPECT_NEAR(through.MaxPoint().x, 10.0, 1e-9);
    EXPECT_NEAR(through.MinPoint().x, 0.0, 1e-9);
}

TEST(Arc, ZeroSweepAndSetBy3Pt)
{
    const CKmArc none(CKmPoint3d(0, 0, 0), 5.0, CKmVector3d(1, 0, 0), CKmVector3d(2, 0, 0));
    EXPECT_DOUBLE_EQ(none.Length(), 0.0);
    EXPECT_DOUBLE_EQ(none.GetArcRadius(), 0.0);
    CKmArc arc = QuarterArc();
    EXPECT_EQ(arc.SetArcBy3Pt(CKmPoint3d(0, 0, 0), CKmPoint3d(5, 0, 0), CKmPoint3d(0, 5.1, 0)), 0);
    EXPECT_EQ(arc.SetArcBy3Pt(CKmPoint3d(0, 0, 0), CKmPoint3d(0, 0, 0), CKmPoint3d(0, 0, 0)), 0);
    EXPECT_NEAR(arc.radius, 10.0, 1e-12); // unchanged
    ASSERT_EQ(arc.SetArcBy3Pt(CKmPoint3d(1, 1, 0), CKmPoint3d(1, 6, 0), CKmPoint3d(-4, 1, 0)), 1);
    EXPECT_NEAR(arc.Length(), 2.5 * kPi, 1e-12);
}

TEST(Arc, FootOfPerpendicular)
{
    const CKmArc arc = QuarterArc();
    CKmPoint3d foot(1, 2, 3);
    EXPECT_EQ(arc.GetOrthPt(foot, CKmPoint3d(-10, 10, 0), 0), 0);
    ASSERT_EQ(arc.GetOrthPt(foot, CKmPoint3d(-10, 10, 0), 1), 1);
    EXPECT_TRUE(PointNear(foot, CKmPoint3d(-kR, kR, 0), 1e-9));
    ASSERT_EQ(arc.GetOrthPt(foot, CKmPoint3d(-20, -5, 0), 0), 1);
    EXPECT_TRUE(PointNear(foot, CKmPoint3d(9.70142500145332, 2.42535625036333, 0), 1e-9));
    EXPECT_EQ(arc.GetOrthPt(foot, CKmPoint3d(0, 0, 0), 1), 0);
}

TEST(Arc, ExtendByALength)
{
    CKmArc arc = QuarterArc();
    EXPECT_EQ(arc.Extend(0, 5.0 * kPi / 2.0), 1);
    EXPECT_TRUE(PointNear(arc.GetEndPt(), CKmPoint3d(-kR, kR, 0), 1e-9));
    EXPECT_EQ(arc.Extend(1, -5.0 * kPi / 2.0), 1);
    EXPECT_TRUE(PointNear(arc.GetStartPt(), CKmPoint3d(kR, kR, 0), 1e-9));
    CKmLine3d line;
    EXPECT_EQ(arc.Extend(0, &line, 0), 0);
}

TEST(Arc, TransformCarriesTheEndPoints)
{
    CKmArc moved = QuarterArc();
    moved.TransformBy(CKmMatrix3d::Translation(CKmVector3d(5, 5, 0)));
    EXPECT_TRUE(PointNear(moved.GetStartPt(), CKmPoint3d(15, 5, 0), 1e-9));
    EXPECT_TRUE(PointNear(moved.GetEndPt(), CKmPoint3d(5, 15, 0), 1e-9));

    CKmArc scaled = QuarterArc();
    scaled.TransformBy(CKmMatrix3d::Scaling(2.0, CKmPoint3d(0, 0, 0)));
    EXPECT_NEAR(scaled.radius, 20.0, 1e-9);

    // A rotation turns the arc with its points (counter-clockwise).
    CKmArc turned = QuarterArc();
    turned.TransformBy(CKmMatrix3d::Rotation(kPi / 2.0, CKmVector3d(0, 0, 1), CKmPoint3d(0, 0, 0)));
    EXPECT_TRUE(PointNear(turned.GetStartPt(), CKmPoint3d(0, 10, 0), 1e-9));
    EXPECT_TRUE(PointNear(turned.GetEndPt(), CKmPoint3d(-10, 0, 0), 1e-9));

    // A mirror keeps the same covered points, running counter-clockwise.
    CKmArc mirrored = QuarterArc();
    mirrored.TransformBy(CKmMatrix3d::Mirroring(CKmPoint3d(0, 0, 0), CKmPoint3d(1, 0, 0)));
    EXPECT_TRUE(PointNear(mirrored.GetStartPt(), CKmPoint3d(0, -10, 0), 1e-9));
    EXPECT_TRUE(PointNear(mirrored.GetEndPt(), CKmPoint3d(10, 0, 0), 1e-9));
    EXPECT_NEAR(mirrored.Length(), 5.0 * kPi, 1e-9);
}

TEST(Arc, CopyKeepsItsOwnParameter)
{
    CKmArc a = QuarterArc();
    a.SetParam(7);
    CKmArc b(a);
    EXPECT_EQ(b.GetParam(), 0);
    b.SetParam(3);
    b = a;
    EXPECT_EQ(b.GetParam(), 3);
    EXPECT_NEAR(b.Length(), a.Length(), 1e-12);
}

TEST(Arc, MeetsOtherCurves)
{
    const CKmArc arc = QuarterArc();
    CArray<CKmPoint3d, CKmPoint3d&> pts;
    const CKmLine3d diagonal(CKmPoint3d(0, 0, 0), CKmPoint3d(20, 20, 0));
    const CKmCurve* other = &diagonal;
    EXPECT_EQ(arc.GetIntersectPoint(other, pts, 0, 0), 1);
    EXPECT_TRUE(SamePoints(Points(pts), {CKmPoint3d(kR, kR, 0)}));

    const CKmCircle circle(CKmPoint3d(0, 0, 0), 3.0);
    other = &circle;
    EXPECT_EQ(arc.GetIntersectPoint(other, pts, 1, 1), 0);
    EXPECT_EQ(pts.GetSize(), 1);

    // A polyline's arc segment counts as an arc: the half circle about
    // (10,5) bulging to +x meets the quarter circle only where the circles cross.
    const CKmPolyline bulged = Poly({{10, 0, 1}, {10, 10}});
    other = &bulged;
    pts.RemoveAll();
    EXPECT_EQ(arc.GetIntersectPoint(other, pts, 0, 0), 1);
    ASSERT_EQ(pts.GetSize(), 1);
    EXPECT_NEAR(pts[0].DistanceTo(CKmPoint3d(0, 0, 0)), 10.0, 1e-9);
    EXPECT_NEAR(pts[0].DistanceTo(CKmPoint3d(10, 5, 0)), 5.0, 1e-9);
}

TEST(Circle, Measures)
{
    const CKmCircle c(CKmPoint3d(10, 20, 0), 7.0);
    EXPECT_EQ(c.GetCurveClass(), CKmCurve::ClassCircle);
    EXPECT_NEAR(c.Length(), 14.0 * kPi, 1e-12);
    EXPECT_NEAR(c.GetArea(), 49.0 * kPi, 1e-12);
    EXPECT_EQ(c.PointOnCurve(CKmPoint3d(17, 20, 0), 0), 1);
    // A point computed at 1 radian lies a rounding step off the radius and is accepted.
    EXPECT_EQ(c.PointOnCurve(CKmPoint3d(13.782116141076978, 25.890296893655275, 0), 0), 1);
    EXPECT_EQ(c.PointOnCurve(CKmPoint3d(17.001, 20, 0), 0), 0);
    CKmExtents3d ext;
    c.GetGeomExtents(ext);
    EXPECT_TRUE(PointNear(ext.MinPoint(), CKmPoint3d(3, 13, 0)));
    EXPECT_TRUE(PointNear(ext.MaxPoint(), CKmPoint3d(17, 27, 0)));
    CKmPoint3d pt(1, 2, 3);
    EXPECT_EQ(c.GetPointByDistance(1.0, pt), 1);
    EXPECT_TRUE(PointNear(pt, CKmPoint3d(1, 2, 3)));
    double d = 0;
    EXPECT_EQ(c.GetDistanceByPoint(pt, d), 0);
    EXPECT_EQ(c.GetPointByFactor(0.5, pt), 0);
}

TEST(Circle, FootAndTransform)
{
    CKmCircle c(CKmPoint3d(0, 0, 0), 1.0);
    CKmPoint3d foot;
    ASSERT_EQ(c.GetOrthPt(foot, CKmPoint3d(3, 4, 0), 0), 1);
    EXPECT_TRUE(PointNear(foot, CKmPoint3d(0.6, 0.8, 0), 1e-12));
    EXPECT_EQ(c.GetOrthPt(foot, CKmPoint3d(0, 0, 0), 0), 0);
    c.TransformBy(CKmMatrix3d::Scaling(3.0, CKmPoint3d(1, 0, 0)));
    EXPECT_TRUE(PointNear(c.center, CKmPoint3d(-2, 0, 0), 1e-12));
    EXPECT_NEAR(c.radius, 3.0, 1e-12);
}

TEST(Polygon, DefaultTriangle)
{
    const CKmPolygon tri;
    CArray<CKmPoint3d, CKmPoint3d&> pts;
    EXPECT_EQ(tri.GetPolygonVertex(pts), 3);
    const double h = 5.0 * std::sqrt(3.0) / 2.0;
    EXPECT_TRUE(SamePoints(Points(pts), {CKmPoint3d(0, 5, 0), CKmPoint3d(h, -2.5, 0), CKmPoint3d(-h, -2.5, 0)}));
    EXPECT_NEAR(tri.Length(), 3.0 * 5.0 * std::sqrt(3.0), 1e-9);
    EXPECT_NEAR(tri.GetArea(), 32.47595264191645, 1e-9);
    EXPECT_EQ(tri.GetCurveClass(), CKmCurve::ClassPolygon);
}

TEST(Polygon, VerticesClockwiseAndCapacity)
{
    const CKmPolygon square(CKmPoint3d(0, 0, 0), std::sqrt(2.0), 4, CKmVector3d(1, 1, 0));
    CArray<CKmPoint3d, CKmPoint3d&> pts;
    square.GetPolygonVertex(pts);
    EXPECT_TRUE(SamePoints(Points(pts), {CKmPoint3d(1, 1, 0), CKmPoint3d(1, -1, 0), CKmPoint3d(-1, -1, 0),
                                         CKmPoint3d(-1, 1, 0)}));
    EXPECT_NEAR(square.GetArea(), 4.0, 1e-12);

    const CKmPolygon hexagon(CKmPoint3d(0, 0, 0), 2.0, 6, CKmVector3d(1, 0, 0));
    CKmPoint3d buffer[10];
    EXPECT_EQ(hexagon.GetPolygonVertex(buffer, 2), 2);
    EXPECT_EQ(hexagon.GetPolygonVertex(buffer, 10), 6);
    EXPECT_EQ(hexagon.GetPolygonVertex(buffer, 0), 0);
    CArray<CKmPoint3d, CKmPoint3d&> twice;
    hexagon.GetPolygonVertex(twice);
    EXPECT_EQ(hexagon.GetPolygonVertex(twice), 12);
}

TEST(Polygon, TransformTurnsThePolygon)
{
    CKmPolygon tri;
    tri.TransformBy(CKmMatrix3d::Rotation(kPi / 2.0, CKmVector3d(0, 0, 1), CKmPoint3d(0, 0, 0)));
    CKmPoint3d first[1];
    tri.GetPolygonVertex(first, 1);
    EXPECT_TRUE(PointNear(first[0], CKmPoint3d(-5, 0, 0), 1e-9));
    tri.TransformBy(CKmMatrix3d::Translation(CKmVector3d(1, 2, 0)));
    tri.GetPolygonVertex(first, 1);
    EXPECT_TRUE(PointNear(first[0], CKmPoint3d(-4, 2, 0), 1e-9));
    EXPECT_NEAR(tri.radius, 5.0, 1e-12);
}

TEST(Rectangle, HoldsTwoPoints)
{
    using Concrete = StubCurve<CKmRectangle>;
    Concrete r;
    r.point2 = CKmPoint3d(3, 4, 0);
    r.SetParam(9);
    Concrete copy(r);
    EXPECT_EQ(copy.GetCurveClass(), CKmCurve::ClassNone);
    EXPECT_EQ(copy.GetParam(), 9);
    EXPECT_TRUE(PointNear(copy.point1, CKmPoint3d()));
    EXPECT_TRUE(PointNear(copy.point2, CKmPoint3d(3, 4, 0)));
}
