#include "CKmCurrency.h"
#include "ArrayTestSupport.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
using arraytest::P;
constexpr double kPi = 3.141592653589793;
using C = CKmCurrency;

void ExpectNear(const CKmPoint3d& p, double x, double y, double z = 0, double tol = 1e-9)
{
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
    EXPECT_NEAR(p.z, z, tol);
}

struct NormaliseCase
{
    const char* name;
    double angle;
    int radians;
    double expected;
    int quadrant;
};

class AngleNormalisation : public ::testing::TestWithParam<NormaliseCase>
{
};

TEST_P(AngleNormalisation, IntoPeriod)
{
    const NormaliseCase& c = GetParam();
    EXPECT_NEAR(C::AngleConversionInterval(c.angle, c.radians), c.expected, 1e-9);
    EXPECT_EQ(C::AngleQuadrant(c.angle, c.radians), c.quadrant);
}

INSTANTIATE_TEST_SUITE_P(
    AngleConversionInterval, AngleNormalisation,
    ::testing::Values(NormaliseCase{"MinusNinety", -90, 0, 270, 4}, NormaliseCase{"FullTurnStays", 360, 0, 360, 4},
                      NormaliseCase{"TwoTurnsGiveOne", 720, 0, 360, 4}, NormaliseCase{"MinusFullTurnIsZero", -360, 0, 0, 1},
                      NormaliseCase{"TinyNegativeUnchanged", -2e-9, 1, -2e-9, 1},
                      NormaliseCase{"QuadrantBoundary", 90, 0, 90, 2}, NormaliseCase{"JustBelowBoundary", 89.9, 0, 89.9, 1},
                      NormaliseCase{"ZeroRadians", 0, 1, 0, 1}, NormaliseCase{"TwoPi", 2 * kPi, 1, 2 * kPi, 4},
                      NormaliseCase{"NegativeRadians", -kPi / 2, 1, 3 * kPi / 2, 4},
                      // Huge angles are reduced without turning by 2pi a billion times.
                      NormaliseCase{"HugeDegrees", 360.0 * 1e12 + 45, 0, 45, 1},
                      NormaliseCase{"HugeNegativeDegrees", -360.0 * 1e12 - 45, 0, 315, 4}),
    RowName());

TEST(CurrencyAngles, NotFiniteAnglesDoNotLoop)
{
    EXPECT_TRUE(std::isnan(C::AngleConversionInterval(std::nan(""), 1)));
    EXPECT_TRUE(std::isnan(C::AngleConversionInterval(std::numeric_limits<double>::infinity(), 0)));
    EXPECT_TRUE(std::isnan(C::AngleConversionInterval(-std::numeric_limits<double>::infinity(), 1)));
    EXPECT_EQ(C::AngleQuadrant(std::nan(""), 1), 0);
    const double huge = C::AngleConversionInterval(1e300, 1);
    EXPECT_GE(huge, 0.0);
    EXPECT_LE(huge, 2 * kPi);
}

TEST(CurrencyMeasures, CirclesAndPolygons)
{
    EXPECT_DOUBLE_EQ(C::Degrees(kPi), 180);
    EXPECT_DOUBLE_EQ(C::Radians(90), kPi / 2);
    EXPECT_DOUBLE_EQ(C::CircleArea(2), 4 * kPi);
    EXPECT_DOUBLE_EQ(C::CirclePerimeter(2), 4 * kPi);
    EXPECT_DOUBLE_EQ(C::SectorArea(2, 1), 2);
    EXPECT_DOUBLE_EQ(C::SectorPerimeter(2, 1), 6);
    EXPECT_DOUBLE_EQ(C::ArcPerimeter(2, 1.5), 3);
    CKmPoint3dArray square;
    for (const CKmPoint3d& p : {P(0, 0), P(1, 0), P(1, 1), P(0, 1)})
    {
        CKmPoint3d q = p;
        square.Add(q);
    }
    EXPECT_DOUBLE_EQ(C::GetPolygonArea(square), 1);
    C::ReversePointArray(square);
    EXPECT_DOUBLE_EQ(C::GetPolygonArea(square), 1);
    EXPECT_DOUBLE_EQ(C::GetPolygonArea(square.GetData(), 4), 1);
    const CKmPoint3d one = P(5, 5);
    EXPECT_DOUBLE_EQ(C::GetPolygonArea(&one, 1), 0);
    EXPECT_THROW(C::GetPolygonArea(CKmPoint3dArray()), CInvalidArgException);
}

TEST(CurrencyPoints, AlongLines)
{
    ExpectNear(C::GetMiddlePoint(P(0, 0, 0), P(2, 4, 6)), 1, 2, 3);
    ExpectNear(C::GetLinePointByDistance(P(0, 0), P(3, 4), 10), 6, 8);
    ExpectNear(C::GetLinePointByDistance(P(0, 0), P(3, 4), -5), -3, -4);
    ExpectNear(C::GetLinePointByFactor(P(0, 0, 0), P(2, 2, 2), 1.5), 3, 3, 3);
    ExpectNear(C::GetLinePointByRoate(P(0, 0), P(10, 0), 0, 2, kPi / 2), 0, 2);
    ExpectNear(C::GetLinePointByRoate(P(0, 0, 5), P(10, 0, 5), 4, 3, -kPi / 2), 4, -3, 0);

    CKmPoint3d a = P(0, 0), b = P(10, 0);
    EXPECT_TRUE(C::ExtendLinePoint(a, b, 2, -3));
    ExpectNear(a, -2, 0);
    ExpectNear(b, 7, 0);
    CKmPoint3d c = P(1, 1), d = P(1, 1);
    EXPECT_FALSE(C::ExtendLinePoint(c, d, 1, 1));
    ExpectNear(c, 1, 1);

    int ok = -1;
    ExpectNear(C::GetLinePointByCoordinate(P(0, 0), P(10, 5), 4, 1, &ok), 4, 2);
    EXPECT_EQ(ok, 1);
    ExpectNear(C::GetLinePointByCoordinate(P(0, 0), P(0, 5), 4, 1, &ok), 4, 0);
    EXPECT_EQ(ok, 0);
    ExpectNear(C::GetLinePointByCoordinate(P(0, 0), P(10, 5), 2, 0, &ok), 4, 2);

    CArray<double, double> steps;
    steps.Add(1);
    steps.Add(2);
    CKmPoint3dArray out;
    CKmPoint3d keep = P(9, 9);
    out.Add(keep);
    EXPECT_TRUE(C::GetLinePointsByDistance(P(0, 0), P(10, 0), steps, out));
    ASSERT_EQ(out.GetSize(), 3);
    ExpectNear(out[1], 1, 0);
    ExpectNear(out[2], 3, 0);
    EXPECT_FALSE(C::GetLinePointsByDistance(P(0, 0), P(0, 0), steps, out));
    CKmPoint3d plain[2];
    const double d2[] = {4, 1};
    EXPECT_TRUE(C::GetLinePointsByDistance(P(0, 0), P(0, 10), d2, 2, plain));
    ExpectNear(plain[1], 0, 5);
    EXPECT_FALSE(C::GetLinePointsByDistance(P(0, 0), P(0, 10), d2, 0, plain));
}

struct OnLineCase
{
    const char* name;
    CKmPoint3d p;
    int extendStart;
    int extendEnd;
    int expected;
};

class PointOnLineTable : public ::testing::TestWithParam<OnLineCase>
{
};

TEST_P(PointOnLineTable, OnSegment0To10)
{
    const OnLineCase& c = GetParam();
    EXPECT_EQ(C::PointOnLine(P(0, 0), P(10, 0), c.p, c.extendStart, c.extendEnd, 5e-9), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    PointOnLine, PointOnLineTable,
    ::testing::Values(OnLineCase{"Inside", P(5, 0), 0, 0, 1}, OnLineCase{"AtEnd", P(10, 0), 0, 0, 1},
                      OnLineCase{"BeyondEnd", P(12, 0), 0, 0, 0}, OnLineCase{"BeyondEndAllowed", P(12, 0), 0, 1, 1},
                      OnLineCase{"BeyondEndWrongFlag", P(12, 0), 1, 0, 0},
                      OnLineCase{"BeforeStartAllowed", P(-3, 0), 1, 0, 1}, OnLineCase{"OffLine", P(5, 0.001), 1, 1, 0},
                      OnLineCase{"WithinTolerance", P(5, 1e-9), 0, 0, 1}),
    RowName());

TEST(CurrencyPoints, PointOnLineForms)
{
    EXPECT_EQ(C::PointOnLine(P(0, 0), P(10, 0), P(-1, 0), 1, 5e-9), 1);
    EXPECT_EQ(C::PointOnLine(P(0, 0), P(10, 0), P(-1, 0), 0, 5e-9), 0);
    EXPECT_EQ(C::PointOnLine(P(0, 0), P(10, 0), P(5, 0.01), 0, 0.1), 1);
    // A zero-length line with an extension flag accepts every point.
    EXPECT_EQ(C::PointOnLine(P(1, 1), P(1, 1), P(7, 3), 1, 5e-9), 1);
    EXPECT_EQ(C::PointOnLineRight(P(0, 0), P(10, 0), P(5, -1)), 1);
    EXPECT_EQ(C::PointOnLineRight(P(0, 0), P(10, 0), P(15, 0)), 0);
}

struct LineAngleCase
{
    const char* name;
    CKmPoint3d to;
    double angle;
};

class LineAngleTable : public ::testing::TestWithParam<LineAngleCase>
{
};

TEST_P(LineAngleTable, FromOrigin)
{
    EXPECT_NEAR(C::GetLineAngle(P(0, 0), GetParam().to), GetParam().angle, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(GetLineAngle, LineAngleTable,
                         ::testing::Values(LineAngleCase{"PlusXIsTwoPi", P(3, 0), 2 * kPi},
                                           LineAngleCase{"PlusY", P(0, 2), kPi / 2}, LineAngleCase{"MinusX", P(-1, 0), kPi},
                                           LineAngleCase{"MinusY", P(0, -1), 3 * kPi / 2},
                                           LineAngleCase{"FirstQuadrant", P(1, 1), kPi / 4},
                                           LineAngleCase{"FourthQuadrant", P(1, -1), 7 * kPi / 4},
                                           LineAngleCase{"Coincident", P(0, 0), 0}),
                         RowName());

TEST(CurrencyAngles, TriangleAndThreePoints)
{
    EXPECT_NEAR(C::TriangleAngle(3, 4, 5), kPi / 2, 1e-12);
    EXPECT_EQ(C::TriangleAngle(0, 4, 5), 0);
    EXPECT_EQ(C::TriangleAngle(1, 1, 2.5), kPi);
    EXPECT_NEAR(C::GetAngleBy3Pt(P(1, 0), P(0, 0), P(0, 1)), kPi / 2, 1e-12);
    EXPECT_NEAR(C::GetAngleBy3Pt(P(1, 0), P(0, 0), P(-1, 0)), kPi, 1e-12);
    EXPECT_EQ(C::GetAngleBy3Pt(P(0, 0), P(0, 0), P(1, 0)), 0);
    int ok = -1;
    EXPECT_DOUBLE_EQ(C::GetLineYByX(P(0, 0), P(10, 5), 4, &ok), 2);
    EXPECT_EQ(ok, 1);
    EXPECT_DOUBLE_EQ(C::GetLineYByX(P(1, 0), P(1 + 1e-9, 5), 4, &ok), 0);
    EXPECT_EQ(ok, 0);
    EXPECT_DOUBLE_EQ(C::GetLineXByY(P(0, 0), P(10, 5), 2, &ok), 4);
    EXPECT_DOUBLE_EQ(C::GetLineXByY(P(0, 3), P(10, 3), 2, nullptr), 0);
}

TEST(CurrencyPoints, NearestAndSwap)
{
    ExpectNear(C::GetNearPoint(3, P(0, 0), P(5, 0), P(1, 1), P(-1, -1)), 1, 1);
    ExpectNear(C::GetNearPoint(1, P(0, 0), P(5, 0)), 5, 0);
    ExpectNear(C::GetNearPoint(2, P(0, 0), P(0, 2), P(2, 0)), 0, 2);
    CKmPoint3d a = P(1, 2), b = P(3, 4);
    C::SwapPoint(a, b);
    ExpectNear(a, 3, 4);
    ExpectNear(b, 1, 2);
}

TEST(CurrencyLines, RelationsAndCrossings)
{
    EXPECT_EQ(C::LineCodirectional(P(0, 0), P(1, 0), P(0, 0), P(0, 1)), 1);
    EXPECT_EQ(C::LineCodirectional(P(0, 0), P(1, 0), P(0, 1), P(1, 1)), 0);
    EXPECT_EQ(C::LineParallel(P(0, 0), P(1, 0), P(0, 1), P(-3, 1)), 1);
    EXPECT_EQ(C::LineParallel(P(0, 0), P(1, 0), P(0, 0), P(0, 1)), 0);

    CKmPoint3d q;
    EXPECT_EQ(C::GetLineIntersectLine(P(0, 0), P(10, 0), P(5, 5), P(5, 1), q, 0, 0), 0);
    ExpectNear(q, 5, 0, 0);
    EXPECT_EQ(C::GetLineIntersectLine(P(0, 0), P(10, 0), P(5, 5), P(5, 1), q, 0, 1), 1);
    // Only x and y are written: the segment tests see the caller's z.
    CKmPoint3d high(0, 0, 7);
    EXPECT_EQ(C::GetLineIntersectLine(P(0, 0), P(10, 0), P(5, 5), P(5, 1), high, 1, 1), 1);
    ExpectNear(high, 5, 0, 7);
    CKmPoint3d r(1, 1, 1);
    EXPECT_EQ(C::GetLineIntersectLine(P(0, 0), P(10, 0), P(0, 1), P(10, 1), r, 1, 1), 0);
    ExpectNear(r, 1, 1, 1);
    EXPECT_EQ(C::GetLineIntersectLine(P(0, 0), P(0, 0), P(0, 1), P(10, 1), r, 1, 1), 0);

    double A = 0, B = 0, Cc = 0;
    EXPECT_EQ(C::GetLineFormulaModulusBy2Pt(A, B, Cc, P(0, 0), P(1, 1)), 1);
    EXPECT_EQ(A, 1);
    EXPECT_EQ(B, -1);
    EXPECT_EQ(Cc, 0);
    EXPECT_EQ(C::GetLineFormulaModulusBy2Pt(A, B, Cc, P(2, 2), P(2, 2)), 0);
    EXPECT_EQ(A, 1);
    CKmPoint3d s;
    EXPECT_EQ(C::GetLineIntersectLine(1, -1, 0, 1, 1, -2, s), 1);
    ExpectNear(s, 1, 1);
    EXPECT_EQ(C::GetLineIntersectLine(1, -1, 0, 2, -2, 5, s), 0);
}

TEST(CurrencyLines, FeetAndDistances)
{
    ExpectNear(C::GetPerpendicularFoot(P(3, 4, 2), P(0, 0), P(10, 0)), 3, 0, 0);
    EXPECT_DOUBLE_EQ(C::PointDistanceToLine(P(5, 3), P(0, 0), P(10, 0), 0, 0), 3);
    EXPECT_DOUBLE_EQ(C::PointDistanceToLine(P(13, 4), P(0, 0), P(10, 0), 0, 0), 5);
    EXPECT_DOUBLE_EQ(C::PointDistanceToLine(P(13, 4), P(0, 0), P(10, 0), 0, 1), 4);
    ExpectNear(C::LineNearestPoint(P(13, 4), P(0, 0), P(10, 0), 0, 0), 10, 0);
    ExpectNear(C::LineNearestPoint(P(13, 4), P(0, 0), P(10, 0), 0, 1), 13, 0);
    ExpectNear(C::LineNearestPoint(P(5, -4), P(0, 0), P(10, 0), 0, 0), 5, 0);
    EXPECT_DOUBLE_EQ(C::PointDistanceToLinePreci(P(10.5, 1), P(0, 0), P(10, 0), 0, 0, 1.5), 1);
}

TEST(CurrencyLines, CornersAndChords)
{
    CKmPoint3d centre, ta, tb;
    EXPECT_EQ(C::GetAngleArcPoint(P(0, 0), P(10, 0), P(0, 10), 2, &centre, &ta, &tb), 1);
    ExpectNear(ta, 2, 0);
    ExpectNear(tb, 0, 2);
    ExpectNear(centre, 2, 2);
    EXPECT_EQ(C::GetAngleArcPoint(P(0, 0), P(10, 0), P(0, 10), 0, &centre, &ta, &tb), 1);
    ExpectNear(centre, 0, 0);
    CKmPoint3d untouched(9, 9, 9);
    EXPECT_EQ(C::GetAngleArcPoint(P(0, 0), P(10, 0), P(-10, 0), 2, &untouched), 0);
    ExpectNear(untouched, 9, 9, 9);
    EXPECT_EQ(C::GetAngleArcPoint(P(0, 0), P(0, 0), P(-10, 0), 2, &untouched), 0);

    CKmPoint3d bis;
    EXPECT_EQ(C::GetAngleEqualPoint(P(0, 0), P(1, 0), P(0, 1), bis), 1);
    ExpectNear(bis, std::sqrt(0.5), std::sqrt(0.5));
    EXPECT_EQ(C::GetAngleEqualPoint(P(0, 0), P(1, 0), P(-1, 0), bis), 1);
    ExpectNear(bis, 0, 1);
    EXPECT_EQ(C::GetAngleEqualPoint(P(0, 0), P(0, 0), P(-1, 0), bis), 0);

    CKmPoint3d c;
    EXPECT_EQ(C::GetArcCenter(5, P(0, 0), P(8, 0), 1, c), 1);
    ExpectNear(c, 4, 3);
    EXPECT_EQ(C::GetArcCenter(5, P(0, 0), P(8, 0), 0, c), 1);
    ExpectNear(c, 4, -3);
    EXPECT_EQ(C::GetArcCenter(4, P(0, 0), P(8, 0), 1, c), 0);
    ExpectNear(c, 4, -3);
    EXPECT_NEAR(C::GetArcLength(5, 8), 10 * std::acos(0.6), 1e-12);
    EXPECT_EQ(C::GetArcLength(4, 8), -1);
    EXPECT_EQ(C::GetArcLength(4, 9), -1);
}
}
