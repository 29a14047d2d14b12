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

void ExpectNear(const CKmPoint3d& p, double x, double y, double tol = 1e-9)
{
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
}

struct AngleOnArcCase
{
    const char* name;
    double a;
    double s;
    double e;
    int expected;
};

class AngleOnArcTable : public ::testing::TestWithParam<AngleOnArcCase>
{
};

TEST_P(AngleOnArcTable, Decides)
{
    const AngleOnArcCase& c = GetParam();
    EXPECT_EQ(C::AngleOnArc(c.a, c.s, c.e, 5e-9), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    AngleOnArc, AngleOnArcTable,
    ::testing::Values(AngleOnArcCase{"ThroughPlusX", 0, 3 * kPi / 2, kPi / 2, 1},
                      AngleOnArcCase{"OutsideWrappedArc", kPi, 3 * kPi / 2, kPi / 2, 0},
                      AngleOnArcCase{"FullTurn", 4.0, 0, 2 * kPi, 1}, AngleOnArcCase{"FullTurnAtStart", 0, 0, 2 * kPi, 1},
                      AngleOnArcCase{"ZeroArcOther", 1, 0.5, 0.5, 0}, AngleOnArcCase{"ZeroArcItself", 0.5, 0.5, 0.5, 1},
                      AngleOnArcCase{"AngleTurnsAround", 2 * kPi + 0.1, 0, 1, 1},
                      AngleOnArcCase{"NegativeAngle", -kPi / 2, kPi, 7 * kPi / 4, 1},
                      // Huge or not finite angles end (the loops used to run forever).
                      AngleOnArcCase{"HugeAngle", 1e20, 0, 2 * kPi, 1},
                      AngleOnArcCase{"HugeEnd", 0.5, 0, 1e18, 1},
                      AngleOnArcCase{"HugeStart", 1e17 + 0.5, 1e17, 1e17 + 1, 1},
                      AngleOnArcCase{"NaNAngle", std::numeric_limits<double>::quiet_NaN(), 0, 1, 0},
                      AngleOnArcCase{"InfiniteEnd", 0.5, 0, std::numeric_limits<double>::infinity(), 0}),
    RowName());

TEST(CurrencyCircle, PointOnArc)
{
    EXPECT_EQ(C::PointOnArc(P(0, 0), 5, 0, kPi, P(3, 4), 5e-9), 1);
    EXPECT_EQ(C::PointOnArc(P(0, 0), 5, 0, kPi, P(3, -4), 5e-9), 0);
    EXPECT_EQ(C::PointOnArc(P(0, 0), 5, 0, kPi, P(3, 4.1), 5e-9), 0);
    EXPECT_EQ(C::PointOnArc(P(0, 0), 5, 0, kPi, P(3, 4.1), 0.2), 1);
    EXPECT_EQ(C::PointOnArc(P(0, 0), 5, 0, kPi, P(3, 4 + 1e-9), -1), 1);
}

TEST(CurrencyCircle, CircleCrossings)
{
    CKmPoint3d out[2];
    EXPECT_EQ(C::GetCircleIntersectCircle(P(0, 0), 5, P(8, 0), 5, out), 2);
    ExpectNear(out[0], 4, 3);
    ExpectNear(out[1], 4, -3);
    EXPECT_EQ(C::GetCircleIntersectCircle(P(0, 0), 5, P(10, 0), 5, out), 1);
    ExpectNear(out[0], 5, 0);
    ExpectNear(out[1], 5, 0);
    EXPECT_EQ(C::GetCircleIntersectCircle(P(0, 0), 5, P(11, 0), 5, out), 0);
    EXPECT_EQ(C::GetCircleIntersectCircle(P(1, 1), 5, P(1, 1), 5, out), -1);
    EXPECT_EQ(C::GetCircleIntersectCircle(P(0, 0), 5, P(0, 0), 2, out), 0);
    EXPECT_EQ(C::GetCircleIntersectCircle(P(0, 0), 5, P(3, 0), 2, out), 1);
    ExpectNear(out[0], 5, 0);
    CKmPoint3dArray arr;
    CKmPoint3d keep = P(99, 99);
    arr.Add(keep);
    EXPECT_EQ(C::GetCircleIntersectCircle(P(0, 0), 5, P(10, 0), 5, arr), 1);
    EXPECT_EQ(arr.GetSize(), 2);
    EXPECT_EQ(C::GetCircleIntersectCircle(P(0, 0), 5, P(0, 0), 5, arr), -1);
    EXPECT_EQ(arr.GetSize(), 2);
}

struct RelationCase
{
    const char* name;
    double d;
    double r1;
    double r2;
    CKmEnum::CircleRelation relation;
};

class CircleRelationTable : public ::testing::TestWithParam<RelationCase>
{
};

TEST_P(CircleRelationTable, Classifies)
{
    const RelationCase& c = GetParam();
    EXPECT_EQ(C::GetRelationBetweenCircles(P(0, 0), c.r1, P(c.d, 0), c.r2), c.relation);
}

INSTANTIATE_TEST_SUITE_P(
    GetRelationBetweenCircles, CircleRelationTable,
    ::testing::Values(RelationCase{"OuterTangent", 10, 5, 5, CKmEnum::CircleRelationOuterTangent},
                      RelationCase{"FirstContains", 3, 10, 2, CKmEnum::CircleRelationFirstContains},
                      RelationCase{"SecondContains", 3, 2, 10, CKmEnum::CircleRelationSecondContains},
                      RelationCase{"FirstInnerTangent", 8, 10, 2, CKmEnum::CircleRelationFirstInnerTangent},
                      RelationCase{"SecondInnerTangent", 8, 2, 10, CKmEnum::CircleRelationSecondInnerTangent},
                      RelationCase{"Intersect", 6, 5, 5, CKmEnum::CircleRelationIntersect},
                      RelationCase{"Apart", 11, 5, 5, CKmEnum::CircleRelationApart},
                      RelationCase{"Coincide", 0, 5, 5, CKmEnum::CircleRelationCoincide}),
    RowName());

TEST(CurrencyCircle, TangentPoints)
{
    CKmPoint3d out[2];
    EXPECT_EQ(C::GetTangentPt(P(0, 0), 5, P(10, 0), out), 2);
    ExpectNear(out[0], 2.5, -4.330127018922193);
    ExpectNear(out[1], 2.5, 4.330127018922193);
    EXPECT_EQ(C::GetTangentPt(P(0, 0), 5, P(0, 5), out), 1);
    ExpectNear(out[0], 0, 5);
    EXPECT_EQ(C::GetTangentPt(P(0, 0), 5, P(1, 1), out), 0);
    CKmPoint3dArray arr;
    EXPECT_EQ(C::GetTangentPt(P(0, 0), 5, P(10, 0), arr), 2);
    EXPECT_EQ(arr.GetSize(), 2);
}

TEST(CurrencyCircle, CircleAndLine)
{
    CKmPoint3d out[2];
    EXPECT_EQ(C::GetCircleIntersectLine(P(0, 0), 5, P(-10, 3), P(10, 3), out, 0, 0), 2);
    ExpectNear(out[0], -4, 3);
    ExpectNear(out[1], 4, 3);
    EXPECT_EQ(C::GetCircleIntersectLine(P(0, 0), 5, P(0, 3), P(10, 3), out, 0, 0), 1);
    ExpectNear(out[0], 4, 3);
    EXPECT_EQ(C::GetCircleIntersectLine(P(0, 0), 5, P(0, 3), P(10, 3), out, 1, 0), 2);
    ExpectNear(out[0], -4, 3);
    ExpectNear(out[1], 4, 3);
    EXPECT_EQ(C::GetCircleIntersectLine(P(0, 0), 5, P(6, 3), P(10, 3), out, 0, 1), 0);
    EXPECT_EQ(C::GetCircleIntersectLine(P(0, 0), 5, P(6, 3), P(10, 3), out, 1, 0), 2);
    EXPECT_EQ(C::GetCircleIntersectLine(P(0, 0), 5, P(6, 3), P(10, 3), out, 1, 1), 2);
    EXPECT_EQ(C::GetCircleIntersectLine(P(0, 0), 5, P(-10, 5), P(10, 5), out, 0, 0), 1);
    ExpectNear(out[0], 0, 5);
    EXPECT_EQ(C::GetCircleIntersectLine(P(0, 0), 5, P(2, 5), P(10, 5), out, 0, 0), 0);
    ExpectNear(out[0], 0, 5);
    EXPECT_EQ(C::GetCircleIntersectLine(P(0, 0), 5, P(-10, 6), P(10, 6), out, 1, 1), 0);
    EXPECT_EQ(C::GetCircleIntersectLine(P(0, 0), 5, P(1, 1), P(1, 1), out, 1, 1), 0);
}

TEST(CurrencyCircle, ArcAndLine)
{
    CKmPoint3d out[2];
    EXPECT_EQ(C::GetArcIntersectLine(P(0, 0), 5, 0, kPi, P(-10, 3), P(10, 3), out, 0, 0, 0), 2);
    EXPECT_EQ(C::GetArcIntersectLine(P(0, 0), 5, 0, kPi, P(-10, -3), P(10, -3), out, 0, 0, 0), 0);
    EXPECT_EQ(C::GetArcIntersectLine(P(0, 0), 5, 0, kPi, P(-10, -3), P(10, -3), out, 1, 0, 0), 2);
    EXPECT_EQ(C::GetArcIntersectLine(P(0, 0), 5, 0, kPi / 2, P(-10, 3), P(10, 3), out, 0, 0, 0), 1);
    ExpectNear(out[0], 4, 3);
    CKmPoint3dArray arr;
    EXPECT_EQ(C::GetArcIntersectLine(P(0, 0), 5, -kPi / 2, kPi / 2, P(3, -10), P(3, 10), arr, 0, 0, 0), 2);
    ASSERT_EQ(arr.GetSize(), 2);
    ExpectNear(arr[0], 3, -4);
}

TEST(CurrencyCircle, ArcAndArc)
{
    CKmPoint3d out[2];
    EXPECT_EQ(C::GetArcIntersectArc(P(0, 0), 5, 0, kPi / 2, P(0, 0), 5, kPi / 2, kPi, out, 0, 0), 1);
    ExpectNear(out[0], 0, 5);
    EXPECT_EQ(C::GetArcIntersectArc(P(0, 0), 5, 0, kPi / 2, P(0, 0), 5, kPi, 3 * kPi / 2, out, 0, 0), 0);
    EXPECT_EQ(C::GetArcIntersectArc(P(0, 0), 5, 0, kPi, P(0, 0), 5, kPi / 2, 3 * kPi / 2, out, 0, 0), -1);
    EXPECT_EQ(C::GetArcIntersectArc(P(0, 0), 5, 0, kPi, P(0, 0), 5, kPi / 2, 3 * kPi / 2, out, 1, 0), -1);
    EXPECT_EQ(C::GetArcIntersectArc(P(0, 0), 5, 0, kPi, P(8, 0), 5, kPi / 2, 3 * kPi / 2, out, 0, 0), 1);
    ExpectNear(out[0], 4, 3);
    EXPECT_EQ(C::GetArcIntersectArc(P(0, 0), 5, 0, kPi, P(8, 0), 5, kPi / 2, 3 * kPi / 2, out, 0, 1), 1);
    EXPECT_EQ(C::GetArcIntersectArc(P(0, 0), 5, 0, kPi, P(8, 0), 5, kPi / 2, 3 * kPi / 2, out, 1, 1), 2);
    CKmPoint3dArray arr;
    EXPECT_EQ(C::GetArcIntersectArc(P(0, 0), 5, 0, kPi, P(0, 0), 5, kPi / 2, 3 * kPi / 2, arr, 0, 0), -1);
    EXPECT_EQ(arr.GetSize(), 0);
}

// Filtering the crossings keeps what the caller already had in its array.
TEST(CurrencyCircle, ArcAndCircleKeepCallersPoints)
{
    CKmPoint3dArray arr;
    CKmPoint3d mine = P(-100, -100);
    arr.Add(mine);
    EXPECT_EQ(C::GetArcIntersectCircle(P(0, 0), 5, 0, kPi, P(8, 0), 5, arr, 0), 2);
    ASSERT_EQ(arr.GetSize(), 2);
    ExpectNear(arr[0], -100, -100);
    ExpectNear(arr[1], 4, 3);
    EXPECT_EQ(C::GetArcIntersectCircle(P(0, 0), 5, 0, kPi, P(8, 0), 5, arr, 1), 4);
    EXPECT_EQ(C::GetArcIntersectCircle(P(0, 0), 5, 0, kPi, P(0, 0), 5, arr, 0), 4);
}

TEST(CurrencyCircle, DistanceAndNearestPoint)
{
    EXPECT_DOUBLE_EQ(C::PointDistanceToArc(P(0, 10), P(0, 0), 5, 0, kPi, 0), 5);
    EXPECT_NEAR(C::PointDistanceToArc(P(0, -10), P(0, 0), 5, 0, kPi, 0), std::sqrt(125.0), 1e-12);
    EXPECT_DOUBLE_EQ(C::PointDistanceToArc(P(0, -10), P(0, 0), 5, 0, kPi, 1), 5);
    EXPECT_DOUBLE_EQ(C::PointDistanceToArc(P(0, 0), P(0, 0), 5, 0, kPi, 0), 5);
    EXPECT_NEAR(C::PointDistanceToArc(P(10, -1), P(0, 0), 5, 3 * kPi / 2, kPi / 2, 0), std::hypot(10, 1) - 5, 1e-12);
    EXPECT_DOUBLE_EQ(C::PointDistanceToArc(P(0, -10), P(0, 0), 5, std::nan(""), kPi, 0), 5);
    ExpectNear(C::ArcNearestPoint(P(0, -10), P(0, 0), 5, 0, kPi, 0), 5, 0);
    ExpectNear(C::ArcNearestPoint(P(6, 8), P(0, 0), 5, 0, kPi, 0), 3, 4);
    ExpectNear(C::ArcNearestPoint(P(0, -10), P(0, 0), 5, 0, kPi, 1), 0, -5);
    ExpectNear(C::ArcNearestPoint(P(0, 0), P(0, 0), 5, 0, kPi, 0), 0, 5);
    ExpectNear(C::ArcNearestPoint(P(0, -10), P(0, 0), 5, std::numeric_limits<double>::infinity(), 1, 0), 0, -5);
}
}
