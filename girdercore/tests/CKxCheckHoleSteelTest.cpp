#include "CKxCheckHoleSteel.h"
#include "DataBytes.h"
#include "SteelBarChecks.h"

#include <gtest/gtest.h>

#include <vector>

TEST(CheckHoleSteel, StoredBytes)
{
    EXPECT_EQ(StoredBytes(CKxCheckHoleSteel()),
              Concat({Int32Bytes(1), BarBytes(1, 12), BarBytes(1, 12), BarBytes(1, 12), DoubleBytes(0.7), Int32Bytes(4),
                      Int32Bytes(11), DoubleBytes(0.05), DoubleBytes(0.05), DoubleBytes(0.1), Int32Bytes(72)}));
}

TEST(CheckHoleSteel, NonPositiveCountsAreReported)
{
    CKxCheckHoleSteel h;
    h.m_iPlanRingCount = -1;
    h.m_iVertBarCount = 0;
    EXPECT_EQ(Messages(h), (std::vector<CString>{L"E检查孔中环向钢筋的平面环数小于等于0", L"E检查孔中竖向钢筋根数小于等于0"}));
}
