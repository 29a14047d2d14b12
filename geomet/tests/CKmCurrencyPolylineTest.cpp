#include "CKmCurrency.h"
#include "ArrayTestSupport.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace
{
using arraytest::P;
using arraytest::Points;
using C = CKmCurrency;

// The corner polyline (0,0), (10,0), (10,10) used throughout.
CKmPoint3dArray Corner()
{
    return Points({P(0, 0), P(10, 0), P(10, 10)});
}

void ExpectPoints(const CKmPoint3dArray& actual, const std::vector<CKmPoint3d>& expected)
{
    ASSERT_EQ(actual.GetSize(), static_cast<int>(expected.size()));
    int i = 0;
    for (const CKmPoint3d& e : expected)
    {
        EXPECT_TRUE(actual[i] == e) << "point " << i << ": (" << actual[i].x << ", " << actual[i].y << ", "
                                    << actual[i].z << ")";
        ++i;
    }
}

struct DistanceCase
{
    const char* name;
    double d;
    CKmPoint3d expected;
};

class MultLinePointByDistance : public ::testing::TestWithParam<DistanceCase>
{
};

TEST_P(MultLinePointByDistance, OnCorner)
{
    CKmPoint3d out;
    ASSERT_EQ(C::GetMultLinePointByDistance(Corner(), GetParam().d, &out), 1);
    EXPECT_EQ(out, GetParam().expected);
    const CKmPoint3dArray c = Corner();
    CKmPoint3d plain;
    ASSERT_EQ(C::GetMultLinePointByDistance(c.GetData(), c.GetSize(), GetParam().d, &plain), 1);
    EXPECT_EQ(plain, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(GetMultLinePointByDistance, MultLinePointByDistance,
                         ::testing::Values(DistanceCase{"SecondSegment", 15, P(10, 5)},
                                           DistanceCase{"BeyondEnd", 25, P(10, 15)},
                                           DistanceCase{"BeforeStart", -2, P(-2, 0)},
                                           DistanceCase{"AtCorner", 10, P(10, 0)}),
                         RowName());

TEST(CurrencyPolyline, PointByDistanceNeedsTwoVertices)
{
    CKmPoint3d out(1, 2, 3);
    EXPECT_EQ(C::GetMultLinePointByDistance(Points({P(0, 0)}), 1, &out), 0);
    EXPECT_EQ(out, P(1, 2, 3));
}

struct CoordinateCase
{
    const char* name;
    double c;
    int byX;
    std::vector<CKmPoint3d> expected;
};

class MultLinePointByCoordinate : public ::testing::TestWithParam<CoordinateCase>
{
};

TEST_P(MultLinePointByCoordinate, OnCorner)
{
    CKmPoint3dArray out = Points({P(99, 99)});
    const int n = C::GetMultLinePointByCoordinate1(Corner(), GetParam().c, GetParam().byX, &out);
    EXPECT_EQ(n, static_cast<int>(GetParam().expected.size()));
    ExpectPoints(out, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    GetMultLinePointByCoordinate1, MultLinePointByCoordinate,
    ::testing::Values(CoordinateCase{"Inside", 5, 1, {P(5, 0)}}, CoordinateCase{"VertexOnce", 10, 1, {P(10, 0)}},
                      CoordinateCase{"Horizontal", 5, 0, {P(10, 5)}},
                      CoordinateCase{"BeforeStart", -3, 1, {P(-3, 0)}},
                      CoordinateCase{"BeyondEnd", 12, 0, {P(10, 12)}}),
    RowName());

TEST(CurrencyPolyline, DegenerateFirstSegment)
{
    // An exactly repeated first vertex sets no mark: nothing before the start.
    EXPECT_EQ(C::GetMultLinePointByCoordinate1(Points({P(0, 0), P(0, 0), P(10, 0)}), -3, 1), 0);
    CKmPoint3dArray out;
    EXPECT_EQ(C::GetMultLinePointByCoordinate1(Points({P(0, 0), P(1e-9, 0), P(10, 0)}), -3, 1, &out), 1);
    ExpectPoints(out, {P(-3, 0)});
    EXPECT_EQ(C::GetMultLinePointByCoordinate1(Points({P(0, 0)}), 0, 1, &out), 0);
    ExpectPoints(out, {P(-3, 0)});
}

TEST(CurrencyPolyline, CoordinateCrossingsIntoPlainArray)
{
    const CKmPoint3dArray zigzag = Points({P(0, 0), P(10, 10), P(20, 0), P(30, 10)});
    CKmPoint3d out[3];
    EXPECT_EQ(C::GetMultLinePointByCoordinate2(zigzag, 5, 0, out, 1), 1);
    EXPECT_EQ(out[0], P(5, 5));
    EXPECT_EQ(C::GetMultLinePointByCoordinate2(zigzag, 5, 0, nullptr, 0), 3);
    EXPECT_EQ(C::GetMultLinePointByCoordinate2(zigzag.GetData(), 4, 5, 0, out, 3), 3);
    EXPECT_EQ(out[2], P(25, 5));
}

// One crossing asked is the first of all the crossings, whichever way it
// was found: on a segment, before the start, past the end, or from a
// repeated first or last vertex; none where there is none.
TEST(CurrencyPolyline, FirstCrossingIsTheFirstOfAll)
{
    const std::vector<std::pair<CKmPoint3dArray, double>> cases = {
        {Points({P(0, 0), P(10, 10), P(20, 0), P(30, 10)}), 5},
        {Points({P(0, 0), P(10, 10), P(20, 0), P(30, 10)}), 0},
        {Points({P(0, 0), P(10, 0), P(10, 10)}), -3},
        {Points({P(0, 0), P(10, 0), P(10, 10)}), 12},
        {Points({P(0, 0), P(1e-9, 0), P(10, 0), P(20, 5)}), -3},
        {Points({P(0, 0), P(10, 0), P(20, 5), P(20, 5 + 1e-9)}), 25},
        {Points({P(0, 0), P(10, 10)}), 5},
        {Points({P(0, 0), P(0, 10)}), 5},
    };
    for (const auto& [poly, c] : cases)
        for (const int byX : {0, 1})
        {
            CKmPoint3dArray all;
            const int count = C::GetMultLinePointByCoordinate1(poly, c, byX, &all);
            CKmPoint3d first(-1, -1, -1);
            EXPECT_EQ(C::GetMultLinePointByCoordinate2(poly, c, byX, &first, 1), count > 0 ? 1 : 0) << c << byX;
            if (count > 0)
            {
                EXPECT_TRUE(first == all[0]) << c << " " << byX << ": (" << first.x << ", " << first.y << ")";
            }
        }
}

TEST(CurrencyPolyline, ParameterAtPoint)
{
    EXPECT_DOUBLE_EQ(C::GetParamAtPoint(Corner(), P(5, 0)), 0.5);
    EXPECT_DOUBLE_EQ(C::GetParamAtPoint(Corner(), P(10, 5)), 1.5);
    EXPECT_DOUBLE_EQ(C::GetParamAtPoint(Corner(), P(5, 5)), -1);
    EXPECT_DOUBLE_EQ(C::GetParamAtPoint(Points({P(1, 1)}), P(1, 1)), -1);
}

TEST(CurrencyPolyline, Trim)
{
    CKmPoint3dArray a = Corner();
    EXPECT_EQ(C::TrimPolyline(a, 5.0, 1, 1), 1);
    ExpectPoints(a, {P(0, 0), P(5, 0)});
    CKmPoint3dArray b = Corner();
    EXPECT_EQ(C::TrimPolyline(b, 5.0, 1, 0), 1);
    ExpectPoints(b, {P(5, 0), P(10, 0), P(10, 10)});
    CKmPoint3dArray c = Corner();
    EXPECT_EQ(C::TrimPolyline(c, 2.0, 8.0, 1), 1);
    ExpectPoints(c, {P(2, 0), P(8, 0)});
    CKmPoint3dArray d = Corner();
    EXPECT_EQ(C::TrimPolyline(d, 8.0, 2.0, 1), 1);
    ExpectPoints(d, {P(2, 0), P(8, 0)});
    CKmPoint3dArray flat = Points({P(0, 0), P(10, 0)});
    EXPECT_EQ(C::TrimPolyline(flat, 3.0, 0, 1), 0);
    ExpectPoints(flat, {P(0, 0), P(10, 0)});
}

TEST(CurrencyPolyline, TrimBeyondTheEndKeepingTheStartIsRefused)
{
    CKmPoint3dArray a = Corner();
    EXPECT_EQ(C::TrimPolyline(a, 12.0, 0, 1), 0);
    ExpectPoints(a, {P(0, 0), P(10, 0), P(10, 10)});
    CKmPoint3dArray b = Corner();
    EXPECT_EQ(C::TrimPolyline(b, 12.0, 0, 0), 1);
    ExpectPoints(b, {P(10, 12), P(0, 0), P(10, 0), P(10, 10)});
}

TEST(CurrencyPolyline, IntersectLine)
{
    CKmPoint3dArray out;
    EXPECT_EQ(C::GetPolylineIntersectLine(Corner(), P(5, 1), P(5, 3), out, 0, 0), 0);
    EXPECT_EQ(C::GetPolylineIntersectLine(Corner(), P(5, 1), P(5, 3), out, 1, 0), 1);
    ExpectPoints(out, {P(5, 0)});
    CKmPoint3dArray twice;
    EXPECT_EQ(C::GetPolylineIntersectLine(Corner(), P(8, -2), P(12, 2), twice, 1, 0), 2);
    ExpectPoints(twice, {P(10, 0), P(10, 0)});
    CKmPoint3dArray ends;
    EXPECT_EQ(C::GetPolylineIntersectLine(Corner(), P(-5, -1), P(-5, 1), ends, 1, 1), 1);
    ExpectPoints(ends, {P(-5, 0)});
    EXPECT_EQ(C::GetPolylineIntersectLine(Corner(), P(-5, 20), P(15, 20), ends, 1, 1), 2);
    CKmPoint3d plain[1];
    EXPECT_EQ(C::GetPolylineIntersectLine(Corner(), P(8, -2), P(12, 2), plain, 1, 1, 0), 1);
    EXPECT_EQ(plain[0], P(10, 0));
    const CKmPoint3dArray two = Points({P(0, 0), P(10, 0)});
    CKmPoint3dArray single;
    EXPECT_EQ(C::GetPolylineIntersectLine(two.GetData(), 2, P(20, 1), P(20, 3), single, 0, 1), 0);
    EXPECT_EQ(C::GetPolylineIntersectLine(two.GetData(), 2, P(20, 1), P(20, 3), single, 1, 0), 0);
    EXPECT_EQ(C::GetPolylineIntersectLine(two.GetData(), 2, P(20, 1), P(20, 3), single, 1, 1), 1);
    ExpectPoints(single, {P(20, 0)});
}

TEST(CurrencyPolyline, DistanceToPolyline)
{
    EXPECT_DOUBLE_EQ(C::PointDistanceToPolyline(P(5, 2), Corner(), 0, 0), 2);
    EXPECT_DOUBLE_EQ(C::PointDistanceToPolyline(P(12, 5), Corner(), 0, 0), 2);
    EXPECT_DOUBLE_EQ(C::PointDistanceToPolyline(P(-3, 4), Corner(), 0, 0), 5);
    EXPECT_DOUBLE_EQ(C::PointDistanceToPolyline(P(-3, 4), Corner(), 1, 0), 4);
    EXPECT_DOUBLE_EQ(C::PointDistanceToPolyline(P(-3, 4), Points({P(0, 0)}), 1, 0), 0);
}

TEST(CurrencyPolyline, IntersectPolylines)
{
    const CKmPoint3dArray a = Corner();
    const CKmPoint3dArray b = Points({P(5, -5), P(5, 5), P(15, 5)});
    CKmPoint3d out[4];
    EXPECT_EQ(C::GetPolylineIntersectPolyline(a.GetData(), 3, b.GetData(), 3, out, 4, 0, 0, 0, 0), 2);
    EXPECT_EQ(out[0], P(5, 0));
    EXPECT_EQ(out[1], P(10, 5));
    EXPECT_EQ(C::GetPolylineIntersectPolyline(a.GetData(), 3, b.GetData(), 3, out, 2, 0, 0, 0, 0), 1);
    EXPECT_EQ(C::GetPolylineIntersectPolyline(a.GetData(), 3, b.GetData(), 3, out, 1, 0, 0, 0, 0), 0);
    const CKmPoint3dArray shortB = Points({P(5, 3), P(5, 4)});
    EXPECT_EQ(C::GetPolylineIntersectPolyline(a.GetData(), 3, shortB.GetData(), 2, out, 4, 0, 0, 0, 0), 0);
    EXPECT_EQ(C::GetPolylineIntersectPolyline(a.GetData(), 3, shortB.GetData(), 2, out, 4, 0, 0, 1, 0), 1);
    EXPECT_EQ(out[0], P(5, 0));
}
}
