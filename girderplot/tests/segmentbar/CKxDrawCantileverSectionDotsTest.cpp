// LDGJ's section E—E shows the bars its schedule bills: the bar dots on E—E's
// page equal the counts the schedule lists for bars 1 to 7 (the slab, flange
// and web longitudinal bars), and every other filled dot there is a junction
// of a dimension chain, on its line. At the first and the last segment of
// every reference bridge and of the review bridges.
#include "CantileverTestUtil.h"

#include "BarDots.h"
#include "DrawingScene.h"
#include "ReferenceBridges.h"
#include "ReviewBridges.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace plottest {
namespace {

// Slots of the longitudinal bars, the dots of E—E: slabs, flange and webs.
constexpr int kLastDotSlot = 8;

struct SheetRow
{
    std::string name;
    const refbridge::ReferenceBridge* bridge;
};

void PrintTo(const SheetRow& row, std::ostream* os) { *os << row.name; }

std::vector<SheetRow> Rows()
{
    std::vector<SheetRow> rows;
    for (const refbridge::ReferenceBridge& b : refbridge::ReferenceBridges())
        rows.push_back({b.name, &b});
    for (const char* name : {"ThreeCells17At100", "FiveCells25At100", "Spans75_130_75Webs5"})
        rows.push_back({std::string("Review") + name, refbridge::FindReviewBridge(name)});
    return rows;
}

class CantileverSectionDotsTest : public CantileverTest, public ::testing::WithParamInterface<SheetRow>
{
protected:
    // The bridges' sheets are held to the drawing check by the bridge
    // drawing tests, with their known findings.
    CantileverSectionDotsTest() { m_checkAtEnd = false; m_checkOutsideAtEnd = false; }

    // The bars the schedule lists for the longitudinal bars.
    int Billed()
    {
        CKxDrawCantilever& c = Cantilever();
        const auto rows =
            c.m_SteelMark.DetailRows([&c](int slot) { return slot > kLastDotSlot || c.LeftOutOfTables(slot); });
        int count = 0;
        for (int i = 0; i < rows.GetSize(); ++i)
            count += rows[i].m_iCount;
        return count;
    }
};

TEST_P(CantileverSectionDotsTest, SectionShowsTheBarsItsScheduleBills)
{
    const SheetRow& row = GetParam();
    ASSERT_NE(row.bridge, nullptr);
    const CKxProject project = refbridge::MakeProject(*row.bridge);
    const int last = project.m_Contour.m_LongitudinalStag.UsedSegmentCount();
    for (int segment : {1, last}) {
        ASSERT_EQ(DrawSegment(segment, row.bridge->edit), 1) << "segment " << segment;
        const CKmPoint3d& corner = Cantilever().m_SectionBottomLeft;
        const int page = drawcheck::PageOf(drawcheck::CollectScene(db()), {}, {corner.x, corner.y});
        ASSERT_GE(page, 0);
        const drawcheck::SectionDots dots = drawcheck::CountSectionDots(db(), page);
        const int billed = Billed();
        ASSERT_GT(billed, 0);
        EXPECT_EQ(dots.bars, billed) << "segment " << segment;
        EXPECT_EQ(dots.unbilled, std::vector<std::string>()) << "segment " << segment;
    }
}

INSTANTIATE_TEST_SUITE_P(Bridges, CantileverSectionDotsTest, ::testing::ValuesIn(Rows()), RowName());

} // namespace
} // namespace plottest
