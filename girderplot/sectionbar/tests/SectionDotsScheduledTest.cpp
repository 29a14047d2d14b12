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

    struct Drawn
    {
        int billed = 0;
        std::string slots; // the counts billed per slot
        drawcheck::SectionDots dots;
    };

    // The section at the joint before the segment, as the segment sheets cut
    // it, drawn alone in a new drawing.
    static void DrawSection(const CKxProject& project, const CKxProjectContour& contour, const CKxProjectSteel& steel,
                            int segment, Drawn& drawn)
    {
        cadhost::host().newDrawing();
        CKxDocument owner;
        ASSERT_EQ(owner.InitDocumentCondition(), 1);
        sectionbartest::SectionMarks marks;
        CKxDrawSteelSection engine;
        ASSERT_EQ(sectionbartest::DrawSegmentSection(project, contour, steel, segment, owner, marks, engine), 1);

        for (int i = 0; i < kDotSlots; ++i) {
            drawn.billed += marks[i].m_iCount1;
            drawn.slots += " " + std::to_string(marks[i].m_iCount1);
        }
        drawn.dots = drawcheck::CountSectionDots(db());
    }
};

TEST_P(SectionDotsScheduled, DotsDrawnAreTheBarsBilled)
{
    const refbridge::ReferenceBridge& bridge = GetParam();
    const CKxProject project = refbridge::MakeProject(bridge);
    CKxProjectContour contour;
    CKxProjectSteel steel;
    ASSERT_EQ(contour.GetDataFromProject(&project), 1);
    ASSERT_EQ(steel.GetDataFromProject(&project), 1);
    CKxTrigidContour rigid = contour.m_TrigidContour[0];
    rigid.InitModulus();
    const int segments = rigid.m_LongitudinalStag.UsedSegmentCount();
    ASSERT_GT(segments, 0);
    for (int segment = 1; segment <= segments; ++segment) {
        Drawn drawn;
        ASSERT_NO_FATAL_FAILURE(DrawSection(project, contour, steel, segment, drawn));
        ASSERT_GT(drawn.billed, 0);
        EXPECT_EQ(drawn.dots.bars, drawn.billed) << "segment " << segment << ", billed per slot" << drawn.slots;
        EXPECT_EQ(drawn.dots.unbilled, std::vector<std::string>()) << "segment " << segment;
    }
}

INSTANTIATE_TEST_SUITE_P(Sections, SectionDotsScheduled, ::testing::ValuesIn(refbridge::AllBridges()), RowName());

} // namespace
