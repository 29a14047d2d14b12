// HLDGJ's and XJGJ's section E—E shows the bars the sheet's schedule bills:
// the bar dots on E—E's page equal the counts the schedule lists for bars 1
// to 7 (the slab, flange and web longitudinal bars), and every other filled
// dot there is a junction of a dimension chain, on its line. The mid-span and
// the side-span closure and the side-span cast-in-place segment of every
// reference bridge and of the review bridges.
#include "CastBarTestUtil.h"

#include "BarDots.h"
#include "ScheduledBars.h"
#include "DrawingScene.h"
#include "ReferenceBridges.h"
#include "ReviewBridges.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

namespace plottest {
namespace {

// Slots of the longitudinal bars, the dots of E—E: slabs, flange and webs.
constexpr int kLastDotSlot = 8;

class SectionDotsOnSheetsTest : public CastBarTest, public ::testing::WithParamInterface<refbridge::ReferenceBridge>
{
protected:
    // The bridges' sheets are held to the drawing check by the bridge
    // drawing tests, with their known findings.
    SectionDotsOnSheetsTest() { m_checkAtEnd = false; }
};

TEST_P(SectionDotsOnSheetsTest, ClosureSectionShowsTheBarsItsScheduleBills)
{
    const refbridge::ReferenceBridge& bridge = GetParam();
    for (bool side : {false, true}) {
        cadhost::host().newDrawing();
        ASSERT_TRUE(PrepareClosure(bridge.edit));
        ASSERT_TRUE(m_closure->DrawWorking(CKmPoint3d(), side)) << (side ? "side span" : "mid-span");
        EXPECT_TRUE(SectionShowsItsScheduledBars(*m_closure, m_closure->m_SectionCornerPoints[0], kLastDotSlot))
            << (side ? "side span" : "mid-span");
    }
}

TEST_P(SectionDotsOnSheetsTest, CastSectionShowsTheBarsItsScheduleBills)
{
    cadhost::host().newDrawing();
    ASSERT_TRUE(PrepareSheet(GetParam().edit));
    m_cast = std::make_unique<CKxDrawSteelCast>();
    m_sheet->HandOverSheet(*m_cast, m_sheet->m_pDrawScale->m_dSteelCast);
    ASSERT_TRUE(m_cast->DrawWorking(CKmPoint3d()));
    EXPECT_TRUE(SectionShowsItsScheduledBars(*m_cast, m_cast->m_SectionCornerPoints[0], kLastDotSlot));
}

INSTANTIATE_TEST_SUITE_P(Bridges, SectionDotsOnSheetsTest, ::testing::ValuesIn(refbridge::AllBridges()), RowName());

} // namespace
} // namespace plottest
