// HLGJ's marks after SetSteelLenCount and SetAllSteelPara on the default
// project: counts, straight lengths, the schedule and the quantity table.
#include "CrossBeamTestUtil.h"

#include "CKxProject.h"

#include "CKdLineSteelMark.h"

#include <cmath>

namespace plottest {
namespace {

using Beam = CKxDrawSteelCrossBeam;

TEST_F(CrossBeamTest, CountsOfTheDefaultProject)
{
    ASSERT_TRUE(Draw());
    const struct
    {
        int slot;
        int count;
    } rows[] = {{Beam::SlotTopMain, 18},        {Beam::SlotTopExtra, 44},      {Beam::SlotBottomExtra, 43},
                {Beam::SlotRabbetStirrup, 88},  {Beam::SlotOtherStirrup, 88},  {Beam::SlotRabbetStirrup + 1, 14},
                {Beam::SlotRabbetStirrup + 2, 14}, {Beam::SlotErection, 9},    {Beam::SlotErectionCut, 12},
                {Beam::SlotChannelHeight, 68},  {Beam::SlotChannelDiagonal, 136}, {Beam::SlotChannelPoint, 88},
                {Beam::SlotTension, 56},        {Beam::SlotMesh, 192}};
    for (const auto& row : rows) {
        ASSERT_NE(Beam().m_SteelMark.Mark(row.slot), nullptr) << row.slot;
        EXPECT_TRUE(Beam().m_SteelMark.Exists(row.slot)) << row.slot;
        EXPECT_EQ(Beam().m_SteelMark.Mark(row.slot)->m_iCount1, row.count) << row.slot;
    }
}

TEST_F(CrossBeamTest, StraightLengthsOfTheDefaultProject)
{
    ASSERT_TRUE(Draw());
    const struct
    {
        int slot;
        double metres;
    } rows[] = {{Beam::SlotTopMain, 11.632},   {Beam::SlotTopExtra, 8.306}, {Beam::SlotBottomExtra, 5.44},
                {Beam::SlotSide, 5.64},        {Beam::SlotChannelHeight, 1.84}, {Beam::SlotChannelPoint, 1.7},
                {Beam::SlotTension, 1.674}};
    for (const auto& row : rows) {
        const auto* m = static_cast<const CKdLineSteelMark*>(Beam().m_SteelMark.Mark(row.slot));
        ASSERT_NE(m, nullptr) << row.slot;
        // The main straight part, both ends.
        EXPECT_NEAR(m->m_dLine1From + (m->m_bSecondLine ? m->m_dLine2From : 0.0), row.metres, 5e-4) << row.slot;
    }
}

TEST_F(CrossBeamTest, ScheduleAndQuantityTableOnPageFour)
{
    ASSERT_TRUE(Draw());
    EXPECT_EQ(TextPlaces(L"钢筋明细表").size(), 1u);
    EXPECT_EQ(TextPlaces(L"钢筋数量表").size(), 1u);
    EXPECT_EQ(CountTextContaining(L"全桥合计"), 1);
    // Page 4: m1 + 0.8 W in, 15 under the drawing area's top; the quantity
    // table (existing marks + 6) x 6 lower.
    EXPECT_NEAR(Beam().m_ptDetailTable.x, 3.0 * 630.0 + 25.0 + 0.8 * 380.0, 1e-9);
    const int n = Beam().m_SteelMark.ExistingCount();
    EXPECT_NEAR(Beam().m_ptDetailTable.y - Beam().m_ptTotalTable.y, (n + 6) * 6.0, 1e-9);
    ExpectPageInsideArea(2, 100);
    ExpectPageInsideArea(3, 50);
}

TEST_F(CrossBeamTest, PageFourNotesInTwoColumnsOnlyWithTheMiddleErectionBars)
{
    ASSERT_TRUE(Draw());
    EXPECT_FALSE(Beam().m_SteelMark.Exists(Beam::SlotErectionMiddle));
    ASSERT_TRUE(Draw([](CKxProject& p) { SetCells(p, 2); }));
    EXPECT_TRUE(Beam().m_SteelMark.Exists(Beam::SlotErectionMiddle));
}

} // namespace
} // namespace plottest
