#include "CKxZeroBlock.h"
#include "DataBytes.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ZeroBlock, ChamferChoiceAndMessages)
{
    CKxZeroBlock zero;
    zero.m_iTopChopMode = 2;
    EXPECT_DOUBLE_EQ(zero.GetTopChamferWidth(1, 0), 1.5);
    EXPECT_DOUBLE_EQ(zero.GetTopChamferWidth(1, 1), 0.5);
    EXPECT_DOUBLE_EQ(zero.GetTopChamferWidth(0, 0), 0.5);
    zero.m_iTopChopMode = 1;
    EXPECT_DOUBLE_EQ(zero.GetTopChamferWidth(0, 1), 0.5);
    EXPECT_DOUBLE_EQ(zero.GetTopChamferWidth(1, 1), 1.5);
    zero.m_iTopChopMode = 0;
    EXPECT_DOUBLE_EQ(zero.GetTopChamferWidth(0, 1), 1.5);
    EXPECT_DOUBLE_EQ(zero.GetTopChamferHeigh(0, 1), 0.28);

    zero.m_adOneTopChop[0] = 0.0;
    EXPECT_TRUE(Messages(zero).empty());
    zero.m_adOneTopChop[0] = -0.1;
    zero.m_adZeroBotChop[2] = -0.1;
    EXPECT_EQ(Messages(zero),
              (std::vector<CString>{L"E壹号块侧顶板倒角水平值小于0", L"E零号块侧底板倒角轴向值小于0"}));
}

TEST(ZeroBlock, ScaleAndStoredFields)
{
    CKxZeroBlock zero;
    zero.m_iZeroBlockType = 3;
    zero.m_iTopChopMode = 2;
    zero.m_iWebWidthMode = 1;
    zero.m_dWebSlope = 4.0;
    zero *= 2.0;
    EXPECT_DOUBLE_EQ(zero.m_dCrossBeamWidth, 10.0);
    EXPECT_DOUBLE_EQ(zero.m_adOneBotChop[1], 1.06);
    EXPECT_DOUBLE_EQ(zero.m_dRoomBotChopHeigh, 0.6);
    EXPECT_DOUBLE_EQ(zero.m_dSpecialChopWidth, 1.0);
    EXPECT_EQ(zero.m_iZeroBlockType, 3);
    EXPECT_EQ(zero.m_iTopChopMode, 2);
    EXPECT_EQ(zero.m_iWebWidthMode, 1);
    EXPECT_DOUBLE_EQ(zero.m_dWebSlope, 4.0);

    CKxZeroBlock read;
    LoadBytes(read, StoredBytes(zero));
    EXPECT_TRUE(SamePayload(read, zero));
    EXPECT_EQ(read.m_iWebWidthMode, 0); // not stored
    EXPECT_DOUBLE_EQ(read.m_dWebSlope, 0.0);
    const CKxZeroBlock copy(zero);
    EXPECT_EQ(copy.m_iWebWidthMode, 1);
    EXPECT_DOUBLE_EQ(copy.m_dWebSlope, 4.0);
}

TEST(ZeroBlock, VersionOneKeepsTheLaterFields)
{
    CKxZeroBlock source;
    Bytes v1 = StoredBytes(source);
    v1.resize(v1.size() - 20);
    v1[0] = 1;
    CKxZeroBlock read;
    read.m_iTopChopMode = 1;
    read.m_dSpecialChopHeigh = 0.7;
    EXPECT_EQ(LoadBytes(read, v1), v1.size());
    EXPECT_EQ(read.m_iTopChopMode, 1);
    EXPECT_DOUBLE_EQ(read.m_dSpecialChopHeigh, 0.7);
    EXPECT_EQ(read.GetVersion(), 2);
}
