#include "CKuHoopGeometry.h"
#include "CKuHoopSet.h"

#include <gtest/gtest.h>

namespace
{
// The layout dialog's view: 593 x 307 with a 2-px client edge.
const RECT kClient{0, 0, 589, 303};

TEST(HoopGeometry, EightBarsOn589Pixels)
{
    const CKuHoopGeometry g(kClient, 8);
    EXPECT_EQ(g.Spacing(), 66);
    EXPECT_EQ(g.BarX(0), 63);
    EXPECT_EQ(g.BarX(4), 327);
    EXPECT_EQ(g.BarX(7), 525);
}

TEST(HoopGeometry, SevenBarsOn589Pixels)
{
    const CKuHoopGeometry g(kClient, 7);
    EXPECT_EQ(g.Spacing(), 75);
    EXPECT_EQ(g.BarX(0), 69);
    EXPECT_EQ(g.BarX(3), 294);
    EXPECT_EQ(g.BarX(6), 519);
}

TEST(HoopGeometry, AHollowBarOfStateMinusTwoSits30PixelsInward)
{
    const CKuHoopGeometry g(kClient, 8);
    EXPECT_EQ(g.TopBarY(0), 50);
    EXPECT_EQ(g.TopBarY(-2), 80);
    EXPECT_EQ(g.BottomBarY(0), 303 - 50);
    EXPECT_EQ(g.BottomBarY(-2), 303 - 80);
    EXPECT_EQ(g.TopBarY(2), g.TopBarY(-2));
}

TEST(HoopGeometry, OutlineRunsFiveBeyondTheBars)
{
    const CKuHoopGeometry g(kClient, 8);
    const RECT r = g.HoopOutline(1, 4);
    EXPECT_EQ(r.left, 129 - 5);
    EXPECT_EQ(r.right, 327 + 5);
    EXPECT_EQ(r.top, 60);
    EXPECT_EQ(r.bottom, 303 - 60);
}

struct HitCase
{
    const char* name;
    int x, y;
    int hoop;
};

class HoopHitTest : public testing::TestWithParam<HitCase>
{
};

// Stirrups (1, 4) and (3, 6) of 8 bars: sides at x 129, 327 and 261, 459.
TEST_P(HoopHitTest, PicksTheFirstStirrupWhoseSideBandHoldsTheClick)
{
    CKuHoopSet set;
    set.SetPBCount(8);
    set.Add(1, 4);
    set.Add(3, 6);
    const CKuHoopGeometry g(kClient, 8);
    EXPECT_EQ(CKuHoopGeometry::HitTest(g, g.Spacing(), set, GetParam().x, GetParam().y), GetParam().hoop);
}

const HitCase kHits[] = {
    {"AboveTheBarBandIgnored", 129, 64, -1},
    {"TopOfTheBand", 129, 65, 0},
    {"BelowTheBarBandIgnored", 129, 303 - 64, -1},
    {"BottomOfTheBand", 129, 303 - 65, 0},
    {"LeftSideOfTheFirst", 129, 150, 0},
    {"LeftBandEdgeLow", 129 - 66 - 5, 150, 0},
    {"JustLeftOfTheBand", 129 - 66 - 6, 150, -1},
    {"LeftBandEdgeHigh", 129 + 66 - 5, 150, 0},
    {"InBothBandsTheFirstWins", 300, 150, 0},
    {"OnlyTheSecondsRightSide", 459, 150, 1},
    {"FarRight", 588, 150, -1},
};

INSTANTIATE_TEST_SUITE_P(Clicks, HoopHitTest, testing::ValuesIn(kHits),
                         [](const testing::TestParamInfo<HitCase>& info) { return info.param.name; });
} // namespace
