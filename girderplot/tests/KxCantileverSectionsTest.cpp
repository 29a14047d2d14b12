// The box's sections along the cantilever arm: the pier section, then the
// end of each segment, stepping by the segment lengths, with the contour's
// depth and bottom-slab laws at each station and the web table's row.
#include "KxCantileverSections.h"

#include "CKxProject.h"
#include "CKxProjectContour.h"

#include <gtest/gtest.h>

namespace {

class CantileverSections : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CKxProject project;
        m_contour.GetDataFromProject(&project);
        frame().InitModulus();
    }
    CKxTrigidContour& frame() { return m_contour.m_TrigidContour[0]; }

    CKxProjectContour m_contour;
};

TEST_F(CantileverSections, PierSectionThenOneSectionPerSegmentEnd)
{
    const CKxTrigidContour& f = frame();
    const int n = f.m_LongitudinalStag.UsedSegmentCount();
    ASSERT_GT(n, 2);
    const auto sections = KxCantileverSections::AtJoints(f, n);
    ASSERT_EQ(static_cast<int>(sections.size()), n + 1);

    EXPECT_EQ(sections[0].depth, f.m_BeamDepth.m_dPierHeigh);
    EXPECT_EQ(sections[0].bottomThick, f.m_BasePlateThick.m_dPierThick);
    EXPECT_EQ(sections[0].station, f.m_LongitudinalStag.GetCantiLength(1));
    for (int k = 1; k <= n; ++k) {
        SCOPED_TRACE(k);
        EXPECT_DOUBLE_EQ(sections[k - 1].station - sections[k].station, f.m_LongitudinalStag.m_adSegmentLength[k - 1]);
        EXPECT_EQ(sections[k].depth, f.GetBeamDepth(sections[k].station));
        EXPECT_EQ(sections[k].bottomThick, f.GetPlateThick(sections[k].station));
        EXPECT_LE(sections[k].depth, sections[k - 1].depth);
    }
    for (int k = 0; k <= n; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(sections[k].sideWeb, f.m_WebWidth.SideThick(k, 1));
        EXPECT_EQ(sections[k].midWeb, f.m_WebWidth.m_adMidThick[k]);
    }
}

TEST_F(CantileverSections, NoSectionForANegativeCount)
{
    EXPECT_TRUE(KxCantileverSections::AtJoints(frame(), -1).empty());
    EXPECT_EQ(KxCantileverSections::AtJoints(frame(), 0).size(), 1u);
}

TEST_F(CantileverSections, ACountPastTheSegmentTableStopsAtItsEnd)
{
    // Every segment of the table used: the last section lies past the web
    // table's end and takes its last row rather than reading beyond it.
    CKxTrigidContour& f = frame();
    f.m_LongitudinalStag.m_iSegmentCount = CKxLongitudinalStag::MaxSegmentCount;
    const auto sections = KxCantileverSections::AtJoints(f, CKxLongitudinalStag::MaxSegmentCount + 5);
    ASSERT_EQ(static_cast<int>(sections.size()), CKxLongitudinalStag::MaxSegmentCount + 1);
    const int last = CKxWebWidth::MaxSectCount - 1;
    EXPECT_EQ(sections.back().sideWeb, f.m_WebWidth.SideThick(last, 1));
    EXPECT_EQ(sections.back().midWeb, f.m_WebWidth.m_adMidThick[last]);
}

} // namespace
