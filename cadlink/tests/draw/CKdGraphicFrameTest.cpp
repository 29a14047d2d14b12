#include "CKdGraphicFrame.h"

#include <gtest/gtest.h>

TEST(GraphicFrame, HoldsAnA3Sheet)
{
    const CKdGraphicFrame frame;
    EXPECT_EQ(frame.m_dWidth, 420.0);
    EXPECT_EQ(frame.m_dHeight, 297.0);
    EXPECT_EQ(frame.m_dMargin1, 30.0);
    EXPECT_EQ(frame.m_dMargin2, 25.0);
    EXPECT_EQ(frame.m_dMargin3, 10.0);
    EXPECT_EQ(frame.m_dMargin4, 10.0);
}
