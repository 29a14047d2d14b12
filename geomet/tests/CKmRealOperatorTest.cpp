#include "CKmInterzone.h"
#include "CKmRealOperator.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
struct EqualCase
{
    const char* name;
    double a;
    double b;
    double tol;
    double rel;
    bool equal;
};

class RealEqualTable : public ::testing::TestWithParam<EqualCase>
{
};

TEST_P(RealEqualTable, MatchesExpectation)
{
    const EqualCase& c = GetParam();
    EXPECT_EQ(CKmRealOperator::RealEqual(c.a, c.b, c.tol, c.rel), c.equal);
    EXPECT_EQ(CKmRealOperator::RealCompare(c.a, c.b, c.tol, c.rel) == 0, c.equal);
}

INSTANTIATE_TEST_SUITE_P(
    RealEqual, RealEqualTable,
    ::testing::Values(EqualCase{"WithinDefault", 1.0, 1.0 + 4e-9, -1, -1, true},
                      EqualCase{"BeyondDefault", 1.0, 1.0 + 6e-9, -1, -1, false},
                      EqualCase{"GivenTolerance", 1.0, 1.0 + 6e-9, 1e-3, -1, true},
                      EqualCase{"RelativeSaves", 1e12, 1e12 + 1e-3, -1, 1e-13, true},
                      EqualCase{"NoRelative", 1e12, 1e12 + 1e-3, -1, -1, false},
                      EqualCase{"ZeroToleranceExactOnly", 1.0, 1.0 + 1e-15, 0, -1, false},
                      EqualCase{"ExactlyAtToleranceIsNotEqual", 0.0, 0.5, 0.5, -1, false},
                      EqualCase{"Identical", 3.0, 3.0, 0, 0, true}),
    RowName());

TEST(RealOperator, CompareOrders)
{
    EXPECT_EQ(CKmRealOperator::RealCompare(2.0, 2.0 + 1e-10, -1, -1), 0);
    EXPECT_EQ(CKmRealOperator::RealCompare(1.0, 2.0, -1, -1), -1);
    EXPECT_EQ(CKmRealOperator::RealCompare(2.0, 1.0, -1, -1), 1);
    EXPECT_EQ(CKmRealOperator::RealCompare(std::nan(""), 1.0, -1, -1), 1);
}

TEST(RealOperator, ZeroAndSign)
{
    EXPECT_TRUE(CKmRealOperator::IsZero(4.9e-9, -1, -1));
    EXPECT_FALSE(CKmRealOperator::IsZero(5e-9, -1, -1));
    EXPECT_TRUE(CKmRealOperator::IsZero(3.0, -1, 2.0));
    EXPECT_EQ(CKmRealOperator::RealSign(-1e-10), 0);
    EXPECT_EQ(CKmRealOperator::RealSign(-1e-8), -1);
    EXPECT_EQ(CKmRealOperator::RealSign(2.0), 1);
}

struct PrecisionCase
{
    const char* name;
    double x;
    int n;
    double expected;
};

class PrecisionValueTable : public ::testing::TestWithParam<PrecisionCase>
{
};

TEST_P(PrecisionValueTable, Rounds)
{
    const PrecisionCase& c = GetParam();
    EXPECT_DOUBLE_EQ(CKmRealOperator::PrecisionValue(c.x, c.n), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    PrecisionValue, PrecisionValueTable,
    ::testing::Values(PrecisionCase{"OneDecimalHalfUp", 1.25, 1, 1.3}, PrecisionCase{"Hundreds", 1234.0, -2, 1200},
                      PrecisionCase{"Whole", 2.0, 0, 2.0}, PrecisionCase{"NegativeSymmetric", -1.26, 1, -1.3},
                      // Beyond the 32-bit range the rounding stays right.
                      PrecisionCase{"BeyondInt32", 3e10 + 0.4, 0, 3e10},
                      PrecisionCase{"LargeWithDecimals", 123456789.126, 2, 123456789.13}),
    RowName());

TEST(RealOperator, Aliquot)
{
    EXPECT_TRUE(CKmRealOperator::Aliquot(1.5, 0.5));
    EXPECT_FALSE(CKmRealOperator::Aliquot(1.0, 0.3));
    EXPECT_FALSE(CKmRealOperator::Aliquot(1.0, 0.0));
    EXPECT_TRUE(CKmRealOperator::Aliquot(-2.999999999999, 1.0));
    EXPECT_TRUE(CKmRealOperator::Aliquot(2.999999999999, 1.0));
    // Quotients beyond the 32-bit range no longer overflow an int.
    EXPECT_TRUE(CKmRealOperator::Aliquot(6e10, 2.0));
    EXPECT_FALSE(CKmRealOperator::Aliquot(6e9 + 0.5, 1.0));
    EXPECT_FALSE(CKmRealOperator::Aliquot(std::numeric_limits<double>::infinity(), 1.0));
}

TEST(RealOperator, MinMaxKeepTheSecondOnTies)
{
    EXPECT_EQ(CKmRealOperator::Min(1.0, 2.0), 1.0);
    EXPECT_EQ(CKmRealOperator::Max(1, 2), 2);
    EXPECT_TRUE(std::isnan(CKmRealOperator::Min(1.0, std::nan(""))));
    EXPECT_EQ(CKmRealOperator::Min(std::nan("") , 1.0), 1.0);
}

TEST(RealOperator, VariadicMinMax)
{
    EXPECT_EQ(CKmRealOperator::MultMin(3, 5.0, 2.0, 7.0), 2.0);
    EXPECT_EQ(CKmRealOperator::MultMax(3, 5.0, 2.0, 7.0), 7.0);
    EXPECT_EQ(CKmRealOperator::MultMax(1, 5.0), 5.0);
    EXPECT_EQ(CKmRealOperator::MultMin(3, 4, 9, -1), -1.0);
    EXPECT_EQ(CKmRealOperator::MultMax(3, 4, 9, -1), 9.0);
}

TEST(RealOperator, SwapReverseSort)
{
    double values[] = {1, 2, 3, 4, 5};
    CKmRealOperator::Reverse(values, 5);
    EXPECT_EQ(values[0], 5);
    EXPECT_EQ(values[2], 3);
    EXPECT_EQ(values[4], 1);
    int ints[] = {1, 2};
    CKmRealOperator::Reverse(ints, 1);
    EXPECT_EQ(ints[0], 1);

    double a = 3, b = 1;
    CKmRealOperator::SortReal(a, b, true);
    EXPECT_EQ(a, 1);
    CKmRealOperator::SortReal(a, b, false);
    EXPECT_EQ(a, 3);

    double x = 3, y = 1, z = 2;
    CKmRealOperator::SortReal(true, 3, &x, &y, &z);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(z, 3);
    int i = 1, j = 5, k = 3;
    CKmRealOperator::SortInt(false, 3, &i, &j, &k);
    EXPECT_EQ(i, 5);
    EXPECT_EQ(j, 3);
    EXPECT_EQ(k, 1);
}

struct IntervalCase
{
    const char* name;
    double x;
    CKmEnum::Interval kind;
    bool inside;
};

class RealOnIntervalTable : public ::testing::TestWithParam<IntervalCase>
{
};

TEST_P(RealOnIntervalTable, OnInterval12)
{
    const IntervalCase& c = GetParam();
    EXPECT_EQ(CKmRealOperator::RealOnInterval(c.x, 1.0, 2.0, c.kind, -1), c.inside);
}

INSTANTIATE_TEST_SUITE_P(
    RealOnInterval, RealOnIntervalTable,
    ::testing::Values(IntervalCase{"OpenLowerExcludesBound", 1.0, CKmEnum::IntervalOpenClose, false},
                      IntervalCase{"ClosedIncludesBound", 1.0, CKmEnum::IntervalCloseClose, true},
                      IntervalCase{"WithinToleranceOfBound", 0.999999999, CKmEnum::IntervalCloseClose, true},
                      IntervalCase{"NoUpperBound", 5.0, CKmEnum::IntervalCloseInfinite, true},
                      IntervalCase{"OpenUpperExcludesBound", 2.0, CKmEnum::IntervalCloseOpen, false},
                      IntervalCase{"NoLowerBound", -100.0, CKmEnum::IntervalInfiniteClose, true},
                      IntervalCase{"Anything", 1e300, CKmEnum::IntervalInfiniteInfinite, true},
                      IntervalCase{"BelowClosed", 0.5, CKmEnum::IntervalCloseClose, false}),
    RowName());

TEST(RealOperator, Interzones)
{
    const CKmInterzone z(1, 2);
    EXPECT_EQ(z.InInterzone(2.0), 1);
    EXPECT_EQ(z.InInterzone(2.0000001), 0);
    EXPECT_DOUBLE_EQ(z.Middle(), 1.5);
    EXPECT_DOUBLE_EQ(z.Width(), 1.0);
    EXPECT_EQ(CKmInterzone().start, 0.0);

    CArray<CKmInterzone, CKmInterzone&> zones;
    EXPECT_EQ(CKmRealOperator::InInterzone(1.0, zones), 0);
    CKmInterzone a(0, 1), b(2, 3);
    zones.Add(a);
    zones.Add(b);
    EXPECT_EQ(CKmRealOperator::InInterzone(2.0, zones), 1);
    EXPECT_EQ(CKmRealOperator::InInterzone(1.5, zones), 0);
}

TEST(RealOperator, Interpolations)
{
    EXPECT_DOUBLE_EQ(CKmRealOperator::LinearInterpolation(0, 0, 2, 4, 3), 6);
    EXPECT_DOUBLE_EQ(CKmRealOperator::ParabolicInterpolation(0, 1, 1, 3, 2), 17);
    EXPECT_FALSE(std::isfinite(CKmRealOperator::LinearInterpolation(1, 0, 1, 4, 3)));
    EXPECT_DOUBLE_EQ(CKmRealOperator::GetPI(), 3.141592653589793);
    EXPECT_DOUBLE_EQ(CKmRealOperator::GetRealEqualTolerance(), 5e-9);
}
}
