#include "CKxSideSpanCast.h"
#include "DataBytes.h"

#include <gtest/gtest.h>

TEST(SideSpanCast, Messages)
{
    CKxSideSpanCast cast;
    cast.m_dMidWebWidth = 0.0;
    cast.m_dWebTransLength = 0.0;
    EXPECT_TRUE(Messages(cast).empty());
    cast.ParamClear();
    EXPECT_EQ(Messages(cast).size(), 8u);
}
