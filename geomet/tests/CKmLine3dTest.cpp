#include "CKmCurrency.h"
#include "CKmExtents3d.h"
#include "CKmLine3d.h"
#include "CKmMatrix3d.h"
#include "CurveTestSupport.h"

#include <gtest/gtest.h>

namespace
{
constexpr double kPi = 3.141592653589793;

// The smallest concrete curve: shows what the base itself holds.
using BareCurve = curvetest::StubCurve<CKmCurve>;

const CKmLine3d kXAxis(CKmPoint3d(0, 0, 0), CKmPoint3d(10, 0, 0));

TEST(Curve, KindAndParameter)
{
    BareCurve bare;
    EXPECT_EQ(bare.GetCurveClass(), CKmCurve::ClassNone);
    const CKmLine3d line;
    EXPECT_EQ(line.GetCurveClass(), CKmCurve::ClassLine);
    EXPECT_EQ(line.GetStart(), CKmPoint3d(0, 0, 0));
    EXPECT_EQ(line.GetEnd(), CKmPoint3d(0, 0, 0));
    CKmLine3d a(CKmPoint3d(1, 1, 0), CKmVector3d(2, 0, 0));
    a.SetParam(42);
    EXPECT_EQ(a.GetParam(), 42);
    EXPECT_EQ(a.GetEnd(), CKmPoint3d(3, 1, 0));
    CKmLine3d b = a;
    EXPECT_EQ(b.GetParam(), 0);
    EXPECT_EQ(b.GetEnd(), a.GetEnd());
    b.SetParam(7);
    b = a;
    EXPECT_EQ(b.GetParam(), 7);
}

TEST(Line3d, OffsetMovesLeftAndFlattens)
{
    CKmLine3d l = kXAxis;
    l.Offset(2);
    EXPECT_EQ(l.GetStart(), CKmPoint3d(0, 2, 0));
    EXPECT_EQ(l.GetEnd(), CKmPoint3d(10, 2, 0));
    CKmLine3d m = kXAxis;
    m.Offset(-2);
    EXPECT_EQ(m.GetStart(), CKmPoint3d(0, -2, 0));
    CKmLine3d high(CKmPoint3d(0, 0, 5), CKmPoint3d(10, 0, 5));
    high.Offset(1);
    EXPECT_EQ(high.GetStart(), CKmPoint3d(0, 1, 0));
}

TEST(Line3d, FeetAndDistances)
{
    CKmPoint3d foot(9, 9, 9);
    EXPECT_TRUE(kXAxis.GetPerpendicularFoot(foot, CKmPoint3d(3, 4, 0)));
    EXPECT_EQ(foot, CKmPoint3d(3, 0, 0));
    EXPECT_FALSE(kXAxis.GetPerpendicularFoot(foot, CKmPoint3d(3, 0, 0)));
    EXPECT_EQ(kXAxis.GetOrthPt(foot, CKmPoint3d(12, 4, 0), 0), 0);
    EXPECT_EQ(kXAxis.GetOrthPt(foot, CKmPoint3d(12, 4, 0), 1), 1);
    EXPECT_EQ(foot, CKmPoint3d(12, 0, 0));
    EXPECT_DOUBLE_EQ(kXAxis.GetDistanceByPoint(CKmPoint3d(3, 4, 0)), 4);
    double d = 0;
    EXPECT_EQ(kXAxis.GetDistanceByPoint(CKmPoint3d(3, 4, 0), d), 0);
    EXPECT_DOUBLE_EQ(d, 4);
    const CKmLine3d dot(CKmPoint3d(1, 1, 1), CKmPoint3d(1, 1, 1));
    EXPECT_DOUBLE_EQ(dot.GetDistanceByPoint(CKmPoint3d(1, 1, 3)), 2);
}

TEST(Line3d, CoordinateQueries)
{
    int ok = 7;
    CKmLine3d vertical(CKmPoint3d(0, 0, 0), CKmPoint3d(0, 10, 0));
    vertical.GetYByX(1, &ok);
    EXPECT_EQ(ok, 0);
    EXPECT_DOUBLE_EQ(vertical.GetXByY(5, &ok), 0);
    EXPECT_EQ(ok, 1);
    kXAxis.GetXByY(1, &ok);
    EXPECT_EQ(ok, 0);
    const CKmLine3d slope(CKmPoint3d(0, 0, 0), CKmPoint3d(10, 5, 0));
    EXPECT_DOUBLE_EQ(slope.GetYByX(4, &ok), 2);
    EXPECT_EQ(slope.GetPointByCoordinate(4, 1, &ok), CKmPoint3d(4, 2, 0));
    double A, B, C;
    EXPECT_EQ(slope.GetFormulaModulusBy2Pt(A, B, C), 1);
    EXPECT_DOUBLE_EQ(A * 10 + B * 5 + C, 0);
    EXPECT_EQ(CKmLine3d().GetFormulaModulusBy2Pt(A, B, C), 0);
}

TEST(Line3d, ExtendLineToOtherLine)
{
    CKmLine3d l(CKmPoint3d(0, 0, 0), CKmPoint3d(5, 0, 0));
    CKmLine3d crossing(CKmPoint3d(10, -1, 0), CKmPoint3d(10, 1, 0));
    EXPECT_EQ(l.ExtendLine(0, crossing, 0), 1);
    EXPECT_EQ(l.GetEnd(), CKmPoint3d(10, 0, 0));

    CKmLine3d m(CKmPoint3d(0, 0, 0), CKmPoint3d(5, 0, 0));
    CKmLine3d off(CKmPoint3d(10, 1, 0), CKmPoint3d(10, 3, 0));
    EXPECT_EQ(m.ExtendLine(0, off, 0), 0);
    EXPECT_EQ(m.GetEnd(), CKmPoint3d(5, 0, 0));
    EXPECT_EQ(m.ExtendLine(1, crossing, 0), 0);
    EXPECT_EQ(m.ExtendLine(0, off, 1), 1);
    EXPECT_EQ(m.GetEnd(), CKmPoint3d(10, 0, 0));
    EXPECT_EQ(off.GetStart(), CKmPoint3d(10, 0, 0));
    EXPECT_EQ(off.GetEnd(), CKmPoint3d(10, 3, 0));

    CKmLine3d inside(CKmPoint3d(0, 0, 0), CKmPoint3d(20, 0, 0));
    CKmLine3d c2(CKmPoint3d(10, -1, 0), CKmPoint3d(10, 1, 0));
    EXPECT_EQ(inside.ExtendLine(0, c2, 0), 0);
    CKmLine3d parallel(CKmPoint3d(0, 1, 0), CKmPoint3d(5, 1, 0));
    EXPECT_EQ(inside.ExtendLine(0, parallel, 1), 0);
}

TEST(Line3d, ExtendByLengthSortAndSides)
{
    CKmLine3d l(CKmPoint3d(0, 0, 0), CKmPoint3d(5, 0, 0));
    l.ExtendLine(0, 2.0);
    EXPECT_EQ(l.GetEnd(), CKmPoint3d(7, 0, 0));
    l.ExtendLine(1, 1.0);
    EXPECT_EQ(l.GetStart(), CKmPoint3d(-1, 0, 0));
    CKmLine3d s(CKmPoint3d(5, 0, 0), CKmPoint3d(1, 0, 0));
    s.Sort(1, 0);
    EXPECT_EQ(s.GetStart(), CKmPoint3d(5, 0, 0));
    s.Sort(1, 1);
    EXPECT_EQ(s.GetStart(), CKmPoint3d(1, 0, 0));
    EXPECT_EQ(kXAxis.PointOnLineRight(CKmPoint3d(5, -1, 0)), 1);
    EXPECT_EQ(kXAxis.PointOnLineRight(CKmPoint3d(5, 1, 0)), 0);
    EXPECT_EQ(kXAxis.PointOnLineRight(CKmPoint3d(5, 0, 0)), 0);
    EXPECT_DOUBLE_EQ(kXAxis.Angle(), 2 * kPi);
    EXPECT_EQ(kXAxis.GetPointByRoate(2, 3, kPi / 2), CKmPoint3d(2, 3, 0));
    EXPECT_EQ(kXAxis.Parallel(CKmLine3d(CKmPoint3d(0, 1, 0), CKmPoint3d(-4, 1, 0))), 1);
}

TEST(Line3d, CurveSlots)
{
    const CKmCurve& c = kXAxis;
    EXPECT_DOUBLE_EQ(c.Length(), 10);
    CKmPoint3d p;
    EXPECT_EQ(c.GetPointByDistance(4, p), 1);
    EXPECT_EQ(p, CKmPoint3d(4, 0, 0));
    EXPECT_EQ(c.GetPointByFactor(0.25, p), 1);
    EXPECT_EQ(p, CKmPoint3d(2.5, 0, 0));
    double t = -1;
    EXPECT_EQ(c.GetFactorByPoint(CKmPoint3d(5, 0, 0), t), 1);
    EXPECT_DOUBLE_EQ(t, 0.5);
    EXPECT_EQ(c.GetFactorByPoint(CKmPoint3d(5, 1, 0), t), 0);
    EXPECT_DOUBLE_EQ(t, 0.5);
    EXPECT_EQ(c.PointOnCurve(CKmPoint3d(11, 0, 0), 1), 0);
    EXPECT_DOUBLE_EQ(c.GetArea(), 0);
    CKmExtents3d e;
    e.AddPoint(CKmPoint3d(-1, 5, 0));
    c.GetGeomExtents(e);
    EXPECT_EQ(e.MinPoint(), CKmPoint3d(-1, 0, 0));
    EXPECT_EQ(e.MaxPoint(), CKmPoint3d(10, 5, 0));
    CKmLine3d moved = kXAxis;
    moved.TransformBy(CKmMatrix3d::Translation(CKmVector3d(0, 0, 2)));
    EXPECT_EQ(moved.GetEnd(), CKmPoint3d(10, 0, 2));
}

TEST(Line3d, MeetsOtherLine)
{
    CKmPoint3dArray pts;
    const CKmLine3d cross(CKmPoint3d(5, -5, 0), CKmPoint3d(5, 5, 0));
    const CKmCurve* other = &cross;
    EXPECT_EQ(kXAxis.GetIntersectPoint(other, pts, 0, 0), 1);
    ASSERT_EQ(pts.GetSize(), 1);
    EXPECT_EQ(pts[0], CKmPoint3d(5, 0, 0));
    const CKmLine3d parallel(CKmPoint3d(0, 1, 0), CKmPoint3d(10, 1, 0));
    other = &parallel;
    EXPECT_EQ(kXAxis.GetIntersectPoint(other, pts, 1, 1), 0);
    EXPECT_EQ(pts.GetSize(), 1);
    CKmLine3d l = kXAxis;
    EXPECT_EQ(l.Extend(0, nullptr, 0), 0);
    CKmLine3d far(CKmPoint3d(20, -1, 0), CKmPoint3d(20, 1, 0));
    EXPECT_EQ(l.Extend(0, &far, 0), 1);
    EXPECT_EQ(l.GetEnd(), CKmPoint3d(20, 0, 0));
    CKmPoint3d q;
    EXPECT_EQ(CKmCurrency::GetLineIntersectLine(kXAxis, cross, q, 0, 0), 1);
    EXPECT_EQ(q, CKmPoint3d(5, 0, 0));
    EXPECT_EQ(CKmCurrency::GetLineIntersectLine(kXAxis, CKmPoint3d(12, 1, 0), CKmPoint3d(12, 2, 0), q, 0, 1), 0);
    EXPECT_EQ(q, CKmPoint3d(12, 0, 0));
}
}
