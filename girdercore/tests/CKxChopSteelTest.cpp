#include "CKxChopSteel.h"
#include "DataBytes.h"
#include "SteelBarChecks.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ChopSteel, StoredBytes)
{
    EXPECT_EQ(StoredBytes(CKxChopSteel()),
              Concat({Int32Bytes(1), BarBytes(1, 16), BarBytes(1, 16), BarBytes(1, 16), Int32Bytes(20), Int32Bytes(1)}));
}

TEST(ChopSteel, LapModeIsNotChecked)
{
    CKxChopSteel c;
    c.m_iLapMode = 7;
    EXPECT_TRUE(Messages(c).empty());
    c.m_iAnchorMultiple = -20;
    EXPECT_EQ(Messages(c), std::vector<CString>{L"E倒角钢筋锚固长度小于等于0"});
}
