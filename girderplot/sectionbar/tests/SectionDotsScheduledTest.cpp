// Every longitudinal bar a cross-section draws as a dot is billed, and every
// bar billed is drawn: the dots on the bars' layer equal the bars the section
// writes into its marks (the slots the segment sheets' schedules bill), at
// the joint before each cantilever segment of every reference bridge and of
// the review bridges, of one to five cells. The only other filled dots are
// the junctions of the dimension chains, on their lines.
#include "CKxDrawSteelSection.h"

#include "PlotTestUtil.h"
#include "SegmentSection.h"

#include "BarDots.h"
#include "ReferenceBridges.h"
#include "ReviewBridges.h"

#include "CKxProject.h"

#include "RowName.h"

#include <array>
#include <string>
#include <vector>

namespace
{

using plottest::PlotTest;

// The marks of the longitudinal bars: top slab over and under, bottom slab
// over and under, flange under, and the webs' upper, foot, transition and
// inner bars.
constexpr int kDotSlots = 9;

class SectionDotsScheduled : public PlotTest, public ::testing::WithParamInterface<refbridge::ReferenceBridge>
{
protected:
    void SetUp() override
    {
        PlotTest::SetUp();
        m_checkAtEnd = false;
    }
};

TEST_P(SectionDotsScheduled, DotsDrawnAreTheBarsBilled)
{
    const CKxProject project = refbridge::MakeProject(GetParam());
    sectionbartest::ForEachSegmentSection(project, [&](int segment, const CKxDrawSteelSection&,
                                                       const sectionbartest::SectionMarks& marks) {
        int billed = 0;
        std::string slots; // the counts billed per slot
        for (int i = 0; i < kDotSlots; ++i) {
            billed += marks[i].m_iCount1;
            slots += " " + std::to_string(marks[i].m_iCount1);
        }
        const drawcheck::SectionDots dots = drawcheck::CountSectionDots(db());
        ASSERT_GT(billed, 0);
        EXPECT_EQ(dots.bars, billed) << "segment " << segment << ", billed per slot" << slots;
        EXPECT_EQ(dots.unbilled, std::vector<std::string>()) << "segment " << segment;
    });
}

INSTANTIATE_TEST_SUITE_P(Sections, SectionDotsScheduled, ::testing::ValuesIn(refbridge::AllBridges()), RowName());

} // namespace
