#include "CPoint.h"

#include <gtest/gtest.h>

TEST(CPoint, DefaultIsTheOriginAndComparesByValue)
{
    EXPECT_EQ(CPoint(), CPoint(0, 0));
    EXPECT_NE(CPoint(1, 2), CPoint(2, 1));
    EXPECT_EQ(CPoint(-3, 7), CPoint(-3, 7));
}

TEST(CPoint, OffsetMovesByIncrementsOrByAnotherPoint)
{
    CPoint p(10, 20);
    p.Offset(-4, 5);
    EXPECT_EQ(p, CPoint(6, 25));
    p.Offset(CPoint(-6, -25));
    EXPECT_EQ(p, CPoint());
}
