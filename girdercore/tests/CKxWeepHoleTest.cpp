#include "CKxWeepHole.h"
#include "DataBytes.h"

#include <gtest/gtest.h>

#include <vector>

TEST(WeepHole, NegativeDistanceMessage)
{
    CKxWeepHole weep;
    weep.m_dDistance = -1.0;
    EXPECT_EQ(Messages(weep), std::vector<CString>{L"E底板泄水孔距离中线小于等于0"});
}
