#include "CKmIntegerCell.h"
#include "CKmNumerical.h"
#include "CKmRange.h"
#include "CKmSequence.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
TEST(Range, Operations)
{
    CKmRange r(2, 5);
    EXPECT_EQ(r.Width(), 3);
    EXPECT_EQ(r.Sign(), 1);
    EXPECT_EQ(r.Mirror(10), CKmRange(4, 7));
    r.Swap();
    EXPECT_EQ(r.Sign(), -1);
    r.Sort();
    EXPECT_EQ(r, CKmRange(2, 5));
    EXPECT_TRUE(CKmRange(3, 3).IsZero());
    EXPECT_EQ(CKmRange(3, 3).Sign(), 0);
    r.Offset(-2);
    int a = -1, b = -1;
    r.Get(a, b);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 3);
}

TEST(Range, DefaultsAreZero)
{
    const CKmRange r;
    EXPECT_EQ(r.start, 0);
    EXPECT_EQ(r.end, 0);
    const CKmIntegerCell c;
    EXPECT_EQ(c, CKmIntegerCell(0, 0, 0, 0));
}

TEST(IntegerCell, Measures)
{
    const CKmIntegerCell c(0, 10, 8, 3);
    EXPECT_EQ(c.Width(), 10);
    EXPECT_EQ(c.Heigh(), 5);
    CKmIntegerCell d;
    d.Set(1, 2, 3, 4);
    EXPECT_EQ(d.left, 1);
    EXPECT_EQ(d.bottom, 4);
}

TEST(Sequence, Arithmetic)
{
    const CKmArithmetic s(2, 3);
    EXPECT_DOUBLE_EQ(s.GetAn(1), 2);
    EXPECT_DOUBLE_EQ(s.GetAn(4), 11);
    EXPECT_DOUBLE_EQ(s.GetSn(4), 26);
    EXPECT_DOUBLE_EQ(s.GetSn(0), 0);
    EXPECT_DOUBLE_EQ(CKmArithmetic().GetSn(3), 3);
}

TEST(Sequence, Geometric)
{
    const CKmGeometric s(3, 2);
    EXPECT_DOUBLE_EQ(s.GetAn(1), 3);
    EXPECT_DOUBLE_EQ(s.GetAn(4), 24);
    EXPECT_DOUBLE_EQ(s.GetSn(4), 45);
    EXPECT_DOUBLE_EQ(s.GetAn(0), 1.5);
    EXPECT_DOUBLE_EQ(CKmGeometric(3, 1).GetSn(4), 12);
    const CKmSequence& base = s;
    EXPECT_DOUBLE_EQ(base.GetSn(2), 9);
}

TEST(Sequence, BaseIsZero)
{
    const CKmSequence s;
    EXPECT_DOUBLE_EQ(s.GetA1(), 1.0);
    for (int n = -2; n < 5; ++n)
    {
        EXPECT_EQ(s.GetAn(n), 0.0);
        EXPECT_EQ(s.GetSn(n), 0.0);
    }
}

struct TableCase
{
    const char* name;
    double x;
    double y;
};

class TableInterpolation : public ::testing::TestWithParam<TableCase>
{
};

TEST_P(TableInterpolation, ThreeEntries)
{
    CArray<double, double> xs, ys;
    for (double v : {0.0, 10.0, 20.0})
        xs.Add(v);
    for (double v : {0.0, 100.0, 400.0})
        ys.Add(v);
    EXPECT_DOUBLE_EQ(CKmNumerical::LinearInterpolation(xs, ys, GetParam().x), GetParam().y);
}

INSTANTIATE_TEST_SUITE_P(Numerical, TableInterpolation,
                         ::testing::Values(TableCase{"FirstSegment", 5, 50}, TableCase{"SecondSegment", 15, 250},
                                           TableCase{"BeyondEnd", 25, 550}, TableCase{"BeforeStart", -5, -50},
                                           TableCase{"AtMiddle", 10, 100}),
                         RowName());

TEST(Numerical, ShortTablesAndErrors)
{
    CArray<double, double> xs, ys;
    xs.Add(0);
    ys.Add(7);
    EXPECT_EQ(CKmNumerical::LinearInterpolation(xs, ys, 3), 0.0);
    xs.Add(10);
    ys.Add(100);
    EXPECT_DOUBLE_EQ(CKmNumerical::LinearInterpolation(xs, ys, 20), 193);
    ys.RemoveAt(1);
    EXPECT_THROW(CKmNumerical::LinearInterpolation(xs, ys, 3), CInvalidArgException);
    EXPECT_DOUBLE_EQ(CKmNumerical::LinearInterpolation(0, 0, 2, 4, 1), 2);
}
}
