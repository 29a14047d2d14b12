#include "CKxExpaJointRabet.h"
#include "DataBytes.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ExpaJointRabet, WarningsAndScale)
{
    CKxExpaJointRabet rabet;
    rabet.m_dEndDepth = 0.0;
    rabet.m_dStartWidth = -1.0;
    EXPECT_EQ(Messages(rabet), (std::vector<CString>{L"W槽口宽度(起始端)小于等于0", L"W槽口深度(终止端)小于等于0"}));
    CKxExpaJointRabet scaled;
    scaled *= 2.0;
    EXPECT_DOUBLE_EQ(scaled.m_dStartWidth, 1.4);
    EXPECT_DOUBLE_EQ(scaled.m_dEndDepth, 0.44);
}
