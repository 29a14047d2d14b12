#include "CKxDripChannel.h"
#include "DataBytes.h"

#include <gtest/gtest.h>

#include <vector>

TEST(DripChannel, ZeroRadiusMessage)
{
    CKxDripChannel drip;
    drip.m_dRadius = 0.0;
    EXPECT_EQ(Messages(drip), std::vector<CString>{L"E滴水槽半径小于等于0"});
}
