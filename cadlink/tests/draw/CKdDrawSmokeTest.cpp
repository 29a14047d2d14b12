#include "CKdDraw.h"
#include <gtest/gtest.h>
TEST(Smoke, Builds) { EXPECT_EQ(CKdDraw::GetStaticFactor(), 1.0); }
