#include "CKmCurrency.h"
#include "ArrayTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace
{
using arraytest::P;
using arraytest::Points;
using arraytest::Reals;

constexpr double kPi = 3.141592653589793;
using C = CKmCurrency;

void ExpectNear(const CKmPoint3d& p, double x, double y, double tol = 1e-9)
{
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
}

class RoundedCorner : public ::testing::Test
{
protected:
    const CKmPoint3dArray corner = Points({P(0, 0), P(10, 0), P(10, 10)});
    const CArray<double, double> radii = Reals({0, 2, 0});
};

TEST_F(RoundedCorner, Lengths)
{
    EXPECT_DOUBLE_EQ(C::GetPolylineLength(corner, nullptr), 20);
    EXPECT_NEAR(C::GetPolylineLength(corner, &radii), 16 + kPi, 1e-12);
    const CArray<double, double> zero = Reals({0, 0, 0});
    EXPECT_DOUBLE_EQ(C::GetPolylineLength(corner, &zero), 20);
    EXPECT_DOUBLE_EQ(C::GetPolylineLength(Points({P(3, 3)}), nullptr), 0);
    EXPECT_THROW(C::GetPolylineLength(CKmPoint3dArray(), nullptr), CInvalidArgException);
    const CArray<double, double> tooShort = Reals({0});
    EXPECT_THROW(C::GetPolylineLength(corner, &tooShort), CInvalidArgException);
}

TEST_F(RoundedCorner, DistanceFromStart)
{
    EXPECT_DOUBLE_EQ(C::GetDistanceToPolylineStart(corner, nullptr, P(10, 5)), 15);
    EXPECT_DOUBLE_EQ(C::GetDistanceToPolylineStart(corner, nullptr, P(3, 3)), 20);
    const CKmPoint3d middle(8 + std::sqrt(2.0), 2 - std::sqrt(2.0), 0);
    EXPECT_NEAR(C::GetDistanceToPolylineStart(corner, &radii, middle), 8 + kPi / 2, 1e-9);
    EXPECT_NEAR(C::GetDistanceToPolylineStart(corner, &radii, P(10, 5)), 11 + kPi, 1e-9);
}

// A right turn rounds the same way: the corner arc is the short one.
TEST(RoundedPolyline, RightTurnCornerArc)
{
    const CKmPoint3dArray right = Points({P(0, 0), P(10, 0), P(10, -10)});
    const CArray<double, double> radii = Reals({0, 2, 0});
    EXPECT_NEAR(C::GetPolylineLength(right, &radii), 16 + kPi, 1e-12);
    const CKmPoint3d middle(8 + std::sqrt(2.0), -2 + std::sqrt(2.0), 0);
    EXPECT_NEAR(C::GetDistanceToPolylineStart(right, &radii, middle), 8 + kPi / 2, 1e-9);
    CKmPoint3dArray out;
    EXPECT_EQ(C::GetMultLinePointByCoordinate(right, &radii, 9, 1, out, 0, 0), 1);
    ExpectNear(out[0], 9, -2 + std::sqrt(3.0));
}

TEST_F(RoundedCorner, CoordinateCrossings)
{
    CKmPoint3dArray out;
    EXPECT_EQ(C::GetMultLinePointByCoordinate(corner, &radii, 9, 1, out, 0, 0), 1);
    ExpectNear(out[0], 9, 2 - std::sqrt(3.0));
    EXPECT_EQ(out[0].z, 0);
    CKmPoint3dArray five;
    EXPECT_EQ(C::GetMultLinePointByCoordinate(corner, &radii, 5, 1, five, 0, 0), 1);
    ExpectNear(five[0], 5, 0);
    CKmPoint3dArray before;
    EXPECT_EQ(C::GetMultLinePointByCoordinate(corner, &radii, -2, 1, before, 0, 0), 0);
    EXPECT_EQ(C::GetMultLinePointByCoordinate(corner, &radii, -2, 1, before, 1, 0), 1);
    ExpectNear(before[0], -2, 0);
    CKmPoint3d plain[1];
    EXPECT_EQ(C::GetMultLinePointByCoordinate(corner, &radii, 12, 0, plain, 1, 0, 1), 1);
    ExpectNear(plain[0], 10, 12);
}

// One crossing asked is the first of all the crossings: on a straight, on
// a corner arc (both of its points), on the continued ends; none where
// there is none.
TEST(RoundedPolyline, FirstCoordinateCrossingIsTheFirstOfAll)
{
    const CKmPoint3dArray zigzag = Points({P(0, 0), P(10, 10), P(20, 0), P(30, 10)});
    const CArray<double, double> radii = Reals({0, 3, 3, 0});
    for (const double c : {-5.0, 0.0, 5.0, 8.5, 9.5, 15.0, 35.0})
        for (const int ends : {0, 1})
        {
            CKmPoint3dArray all;
            const int count = C::GetMultLinePointByCoordinate(zigzag, &radii, c, 0, all, ends, ends);
            CKmPoint3d first(-1, -1, -1);
            EXPECT_EQ(C::GetMultLinePointByCoordinate(zigzag, &radii, c, 0, &first, 1, ends, ends), count > 0 ? 1 : 0)
                << c;
            if (count > 0)
            {
                EXPECT_TRUE(first == all[0]) << c << ": (" << first.x << ", " << first.y << ")";
            }
        }
}

// A polyline asked again after a change in place (same arrays, new values)
// is walked anew: its radius, a vertex, the radii dropped or set to 0.
TEST_F(RoundedCorner, AskedAgainAfterAChangeFollowsTheChange)
{
    CKmPoint3dArray points = corner;
    CArray<double, double> bends = radii;
    const auto at9 = [&](const CArray<double, double>* r) {
        CKmPoint3dArray out;
        EXPECT_EQ(C::GetMultLinePointByCoordinate(points, r, 9, 1, out, 0, 0), 1);
        return out.GetSize() == 1 ? out[0] : P(-1, -1);
    };
    ExpectNear(at9(&bends), 9, 2 - std::sqrt(3.0));
    ExpectNear(at9(&bends), 9, 2 - std::sqrt(3.0));
    bends[1] = 4;
    ExpectNear(at9(&bends), 9, 4 - std::sqrt(7.0));
    EXPECT_NEAR(C::GetPolylineLength(points, &bends), 12 + 2 * kPi, 1e-12);
    points[1] = P(12, 0);
    points[2] = P(12, 10);
    ExpectNear(at9(&bends), 9, 4 - std::sqrt(15.0));
    ExpectNear(at9(nullptr), 9, 0);
    EXPECT_DOUBLE_EQ(C::GetPolylineLength(points, nullptr), 22);
    EXPECT_NEAR(C::GetPolylineLength(points, &bends), 14 + 2 * kPi, 1e-12);
    bends[1] = 0;
    EXPECT_DOUBLE_EQ(C::GetPolylineLength(points, &bends), 22);
}

TEST(RoundedPolyline, VertexOnTheLineIsReportedOnce)
{
    const CKmPoint3dArray corner = Points({P(0, 0), P(10, 0), P(10, 10)});
    CKmPoint3dArray out;
    CKmPoint3d mine = P(10, 0);
    out.Add(mine);
    EXPECT_EQ(C::GetPolylineIntersectLine(corner, nullptr, P(8, -2), P(12, 2), out, 0, 0, 0, 0), 2);
    ExpectNear(out[0], 10, 0);
    ExpectNear(out[1], 10, 0);
}

TEST_F(RoundedCorner, CircleAndArcCrossings)
{
    CKmPoint3dArray out;
    EXPECT_EQ(C::GetCircleIntersectPolyline(P(10, 0), 3, corner, nullptr, out, 0, 0), 2);
    ExpectNear(out[0], 7, 0);
    ExpectNear(out[1], 10, 3);
    CKmPoint3dArray rounded;
    // The corner arc's own circle only touches the two straight pieces.
    EXPECT_EQ(C::GetCircleIntersectPolyline(P(8, 2), 2, corner, &radii, rounded, 0, 0), 2);
    ExpectNear(rounded[0], 8, 0);
    ExpectNear(rounded[1], 10, 2);
    CKmPoint3dArray throughArc;
    EXPECT_EQ(C::GetCircleIntersectPolyline(P(10, 0), 1.5, corner, &radii, throughArc, 0, 0), 2);
    for (const CKmPoint3d& p : throughArc)
    {
        EXPECT_NEAR(p.DistanceTo(P(8, 2)), 2, 1e-9);
        EXPECT_NEAR(p.DistanceTo(P(10, 0)), 1.5, 1e-9);
    }
    // Circle points off the short corner arc are dropped.
    CKmPoint3dArray offArc;
    EXPECT_EQ(C::GetCircleIntersectPolyline(P(6, 4), 1.5, corner, &radii, offArc, 0, 0), 0);

    CKmPoint3dArray arc;
    CKmPoint3d mine = P(-50, -50);
    arc.Add(mine);
    EXPECT_EQ(C::GetArcIntersectPolyline(P(10, 0), 3, 0.1, kPi / 2 + 0.1, corner, nullptr, arc, 0, 0, 0), 2);
    ExpectNear(arc[0], -50, -50);
    ExpectNear(arc[1], 10, 3);
    EXPECT_EQ(C::GetArcIntersectPolyline(P(10, 0), 3, 0.1, kPi / 2 + 0.1, corner, nullptr, arc, 1, 0, 0), 4);
    ExpectNear(arc[2], 7, 0);
}

TEST(RoundedPolyline, PolylineCrossings)
{
    const CKmPoint3dArray a = Points({P(0, 0), P(10, 0), P(10, 10)});
    const CKmPoint3dArray b = Points({P(5, -5), P(5, 5), P(15, 5)});
    CKmPoint3dArray out;
    EXPECT_EQ(C::GetPolylineIntersectPolyline(a, nullptr, b, nullptr, out, 0, 0, 0, 0), 2);
    ExpectNear(out[0], 5, 0);
    ExpectNear(out[1], 10, 5);
    const CArray<double, double> radii = Reals({0, 2, 0});
    const CKmPoint3dArray diagonal = Points({P(7, 3), P(11, -1)});
    CKmPoint3dArray onArc;
    EXPECT_EQ(C::GetPolylineIntersectPolyline(a, &radii, diagonal, nullptr, onArc, 0, 0, 0, 0), 1);
    ASSERT_EQ(onArc.GetSize(), 1);
    ExpectNear(onArc[0], 8 + std::sqrt(2.0), 2 - std::sqrt(2.0));
}
}
