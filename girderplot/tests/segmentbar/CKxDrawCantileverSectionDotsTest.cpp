// LDGJ's section E—E shows the bars its schedule bills: the bar dots on E—E's
// page equal the counts the schedule lists for bars 1 to 7 (the slab, flange
// and web longitudinal bars), and every other filled dot there is a junction
// of a dimension chain, on its line. At the first and the last segment of
// every reference bridge and of the review bridges.
#include "CantileverTestUtil.h"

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

class CantileverSectionDotsTest : public CantileverTest, public ::testing::WithParamInterface<refbridge::ReferenceBridge>
{
protected:
    // The bridges' sheets are held to the drawing check by the bridge
    // drawing tests, with their known findings.
    CantileverSectionDotsTest() { m_checkAtEnd = false; m_checkOutsideAtEnd = false; }
};

TEST_P(CantileverSectionDotsTest, SectionShowsTheBarsItsScheduleBills)
{
    const refbridge::ReferenceBridge& bridge = GetParam();
    const CKxProject project = refbridge::MakeProject(bridge);
    const int last = project.m_Contour.m_LongitudinalStag.UsedSegmentCount();
    for (int segment : {1, last}) {
        ASSERT_EQ(DrawSegment(segment, bridge.edit), 1) << "segment " << segment;
        EXPECT_TRUE(SectionShowsItsScheduledBars(Cantilever(), Cantilever().m_SectionBottomLeft, kLastDotSlot))
            << "segment " << segment;
    }
}

INSTANTIATE_TEST_SUITE_P(Bridges, CantileverSectionDotsTest, ::testing::ValuesIn(refbridge::AllBridges()), RowName());

} // namespace
} // namespace plottest
