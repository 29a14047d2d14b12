// HLDGJ's section E—E shows the bars its schedule bills: the bar dots on
// E—E's page equal the counts the schedule lists for bars 1 to 7 (the slab,
// flange and web longitudinal bars), and every other filled dot there is a
// junction of a dimension chain, on its line. The mid-span and the side-span
// closure of every reference bridge and of the review bridges.
#include "CastBarTestUtil.h"

#include "BarDots.h"
#include "ScheduledBars.h"
#include "DrawingScene.h"
#include "ReferenceBridges.h"
#include "ReviewBridges.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plottest {
namespace {

// Slots of the longitudinal bars, the dots of E—E: slabs, flange and webs.
constexpr int kLastDotSlot = 8;

class ClosureSectionDotsTest : public CastBarTest, public ::testing::WithParamInterface<refbridge::ReferenceBridge>
{
protected:
    // The bridges' sheets are held to the drawing check by the bridge
    // drawing tests, with their known findings.
    ClosureSectionDotsTest() { m_checkAtEnd = false; }
};

TEST_P(ClosureSectionDotsTest, SectionShowsTheBarsItsScheduleBills)
{
    const refbridge::ReferenceBridge& bridge = GetParam();
    for (bool side : {false, true}) {
        cadhost::host().newDrawing();
        ASSERT_TRUE(PrepareClosure(bridge.edit));
        ASSERT_TRUE(m_closure->DrawWorking(CKmPoint3d(), side)) << (side ? "side span" : "mid-span");
        const CKmPoint3d& corner = m_closure->m_SectionCornerPoints[0];
        const int page = drawcheck::PageOf(drawcheck::CollectScene(db()), {}, {corner.x, corner.y});
        ASSERT_GE(page, 0);
        const drawcheck::SectionDots dots = drawcheck::CountSectionDots(db(), page);
        const int billed = ScheduledBars(*m_closure, kLastDotSlot);
        ASSERT_GT(billed, 0);
        EXPECT_EQ(dots.bars, billed) << (side ? "side span" : "mid-span");
        EXPECT_EQ(dots.unbilled, std::vector<std::string>()) << (side ? "side span" : "mid-span");
    }
}

INSTANTIATE_TEST_SUITE_P(Bridges, ClosureSectionDotsTest, ::testing::ValuesIn(refbridge::AllBridges()), RowName());

} // namespace
} // namespace plottest
