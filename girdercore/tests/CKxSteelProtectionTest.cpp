#include "CKxSteelProtection.h"
#include "DataBytes.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

TEST(SteelProtection, StoredBytesPutTheFlagsBeforeTheDiaphragmCover)
{
    CKxSteelProtection p;
    p.m_iWebAutoAdjust = 1;
    p.m_dDiaphragmCover = 0.07;
    const Bytes bytes = StoredBytes(p);
    ASSERT_EQ(bytes.size(), 4u + 104u);
    EXPECT_EQ(Bytes(bytes.begin() + 4 + 80, bytes.end()),
              Concat({DoubleBytes(0.05), Int32Bytes(1), Int32Bytes(0), DoubleBytes(0.07)}));
}

TEST(SteelProtection, OneZeroCoverGivesOnlyItsMessage)
{
    CKxSteelProtection p;
    p.m_dBotSlabTopCover = 0.0;
    EXPECT_EQ(Messages(p), std::vector<CString>{L"E钢筋保护层中底板顶层小于等于0"});
    // A NaN cover is not reported: the comparison is false.
    p.m_dBotSlabTopCover = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(Messages(p).empty());
    // Negative values count, the flags are never checked.
    p.m_dBotSlabTopCover = 0.044;
    p.m_dDiaphragmCover = -0.01;
    p.m_iWebAutoAdjust = -3;
    EXPECT_EQ(Messages(p), std::vector<CString>{L"E钢筋保护层中横隔板钢筋保护层小于等于0"});
}
