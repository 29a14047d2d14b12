// The web angle of the stirrups: a right angle for a vertical web, else the
// angle of the web slope ratio.
#include "SegmentBarSteel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace segmentbar;

TEST(SegmentBarSteel, VerticalWebStandsAtARightAngle)
{
    EXPECT_DOUBLE_EQ(WebAngle(0.0), std::acos(-1.0) / 2.0);
}

TEST(SegmentBarSteel, SlopedWebsFollowTheirRatio)
{
    EXPECT_DOUBLE_EQ(WebAngle(0.25), std::atan(0.25));
    EXPECT_DOUBLE_EQ(WebAngle(-0.25), -std::atan(0.25));
}

} // namespace
