#include "CKdParamDimen.h"

#include <gtest/gtest.h>

TEST(DrawConfigBuild, Placeholder)
{
    CKdParamDimen dimen;
    EXPECT_EQ(dimen.m_nArrowType, 0);
}
