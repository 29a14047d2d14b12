// Whole sections drawn by the engine and saved for the ezdxf audit and for
// looking at: the default project's segment 2 and a three-cell section with
// inclined webs, both at 1:50.
#include "CKxDrawSteelSection.h"

#include "PlotTestUtil.h"
#include "SegmentSection.h"

#include "CKxProject.h"

#include "DrawingCheck.h"

#include "RowName.h"
#include "TextEntities.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using plottest::PlotTest;

class SteelSectionDrawingTest : public PlotTest
{
protected:
    void SetUp() override
    {
        PlotTest::SetUp();
        m_checkAtEnd = true;
        ASSERT_EQ(m_owner.InitDocumentCondition(), 1);
        // Numbered as a cantilever sheet would: slot k is N(k + 1).
        for (int i = 0; i < CKxDrawSteelSection::kMarkSlots; ++i) {
            m_marks[i].SetSteelCode(i + 1, ' ');
            m_marks[i].SetSteelDiam(1, 16);
        }
        m_marks[5].SetSteelDiam(1, 12);
        m_marks[8].SetSteelDiam(1, 12);
        m_marks[13].SetSteelDiam(1, 12);
        ASSERT_EQ(m_contour.GetDataFromProject(&m_project), 1);
        ASSERT_EQ(m_steel.GetDataFromProject(&m_project), 1);
    }
    int Draw(const CKrBoxSectionData& section, int segment, double endDepth)
    {
        CKxDrawSteelSection engine;
        for (int i = 0; i < CKxDrawSteelSection::kMarkSlots; ++i)
            engine.m_pSteelMark[i] = &m_marks[i];
        engine.m_objContour = m_contour;
        engine.m_objSteel = m_steel;
        engine.m_iSegment = segment;
        engine.m_SectionData = section;
        engine.m_dEndDepth = endDepth;
        engine.InitByDocument(&m_owner);
        engine.m_dViewScale[0] = 100.0;
        engine.m_dViewScale[2] = 50.0;
        return engine.DrawWorking(CKmPoint3d(0, 0, 0));
    }
    // The section at the joint before segment `segment` of the first T-frame.
    CKrBoxSectionData SegmentSection(int segment) const { return sectionbartest::SegmentSection(m_contour, segment); }

    CKxDocument m_owner;
    CKxProject m_project;
    CKxProjectContour m_contour;
    CKxProjectSteel m_steel;
    std::array<CKdSteelMark, CKxDrawSteelSection::kMarkSlots> m_marks;
};

TEST_F(SteelSectionDrawingTest, DefaultProjectSegmentTwo)
{
    CKxTrigidContour rigid = m_contour.m_TrigidContour[0];
    rigid.InitModulus();
    ASSERT_EQ(Draw(SegmentSection(2), 2, rigid.GetBeamDepth(rigid.GetCantileverSectX(2))), 1);
    EXPECT_FALSE(entities(cadhost::ObjectType::Line, L"KW-预筋").empty());
    SaveDrawing("steel_section_segment2");
}

// The slab chains of fitted spacings (9.847 across the web, 7.857 at the
// cells' ends) print parts that add up to the widths above and below.
TEST_F(SteelSectionDrawingTest, SlabBarChainsAddUp)
{
    CKxTrigidContour rigid = m_contour.m_TrigidContour[0];
    rigid.InitModulus();
    for (int segment : {1, 2, 7}) {
        // Each segment's section on its own.
        EraseModelSpace();
        ASSERT_EQ(Draw(SegmentSection(segment), segment, rigid.GetBeamDepth(rigid.GetCantileverSectX(segment))), 1);
        for (const drawcheck::Finding& f : drawcheck::CheckDrawing(db()))
            EXPECT_NE(f.kind, drawcheck::FindingKind::ChainDoesNotAddUp) << "segment " << segment << ": " << f.text;
    }
}

// At each bend of a haunched flange the two bars' labels (N12a on the flange
// bar, N12 on the haunch bar, as LDGJ numbers them) stand clear of each other
// along their own bars.
TEST_F(SteelSectionDrawingTest, FlangeBendLabelsStandApart)
{
    m_marks[26].SetSteelCode(12, 'a');
    m_marks[27].SetSteelCode(12, ' ');
    CKxTrigidContour rigid = m_contour.m_TrigidContour[0];
    rigid.InitModulus();
    ASSERT_EQ(Draw(SegmentSection(7), 7, rigid.GetBeamDepth(rigid.GetCantileverSectX(7))), 1);
    int flangeLabels = 0;
    for (const cadhost::DbObject* t : entities(cadhost::ObjectType::Text))
        flangeLabels += static_cast<const cadhost::TextEntity*>(t)->textString() == L"N12a" ? 1 : 0;
    EXPECT_EQ(flangeLabels, 2);
    for (const drawcheck::Finding& f : drawcheck::CheckDrawing(db())) {
        if (f.kind == drawcheck::FindingKind::OverlappingTexts) {
            EXPECT_EQ(f.text.find("\"N12"), std::string::npos) << f.text;
        }
    }
}

TEST_F(SteelSectionDrawingTest, ThreeCellsInclinedWebs)
{
    CKrBoxSectionData data;
    data.InitSampleMultiData();
    data.dRoomWid[2] = 5.5;
    data.dTopChopWid2 = 0.0;
    data.dTopChopHei2 = 0.0;
    ASSERT_EQ(Draw(data, 2, data.dDepth - 0.3), 1);
    SaveDrawing("steel_section_three_cells");
}

// Two, three and four cells of the default section: the side cells of three
// and four are narrow (their haunches cross). No two of the labels of the
// cells' faces, the face bars' circles (slot 8, "9") and the haunch bars'
// "N29" and "N30", meet; in a narrow cell the two circles stand one above the
// other at its middle, a gap apart.
struct CellRow
{
    const char* name;
    int cells;
    int narrowCells;
};

class SteelSectionCellTest : public SteelSectionDrawingTest, public ::testing::WithParamInterface<CellRow>
{
};

TEST_P(SteelSectionCellTest, FaceLabelsOfNarrowCellsStandApart)
{
    const CellRow row = GetParam();
    m_contour.m_BoxGriderSection.m_iBoxCount = row.cells;
    CKxTrigidContour rigid = m_contour.m_TrigidContour[0];
    rigid.InitModulus();
    ASSERT_EQ(Draw(SegmentSection(2), 2, rigid.GetBeamDepth(rigid.GetCantileverSectX(2))), 1);
    const double r = m_owner.m_objParamDocument.m_Steel.m_dCircleSize;
    std::vector<const cadhost::TextEntity*> circles;
    int haunchLabels = 0;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text)) {
        const auto* t = static_cast<const cadhost::TextEntity*>(o);
        if (t->textString() == L"9")
            circles.push_back(t);
        haunchLabels += t->textString() == L"N29" || t->textString() == L"N30" ? 1 : 0;
    }
    ASSERT_EQ(circles.size(), static_cast<size_t>(2 * row.cells));
    EXPECT_EQ(haunchLabels, 4 * row.cells);
    int stacked = 0;
    for (size_t i = 0; i < circles.size(); ++i) {
        for (size_t j = i + 1; j < circles.size(); ++j) {
            const double dx = std::fabs(circles[i]->position().x - circles[j]->position().x);
            const double dy = std::fabs(circles[i]->position().y - circles[j]->position().y);
            EXPECT_TRUE(dx >= 2.0 * r || dy >= 2.0 * r + 0.5)
                << row.name << ": circles at x " << circles[i]->position().x << " and " << circles[j]->position().x;
            stacked += dx < 1e-3 ? 1 : 0;
        }
    }
    EXPECT_EQ(stacked, row.narrowCells);
    // Findings between two of these labels.
    int meets = 0;
    for (const drawcheck::Finding& f : drawcheck::CheckDrawing(db())) {
        if (f.kind != drawcheck::FindingKind::OverlappingTexts)
            continue;
        int labels = 0;
        for (const char* label : {"\"9\"", "\"N29\"", "\"N30\""}) {
            for (size_t at = f.text.find(label); at != std::string::npos; at = f.text.find(label, at + 1))
                ++labels;
        }
        meets += labels >= 2 ? 1 : 0;
    }
    EXPECT_EQ(meets, 0) << row.name;
    SaveDrawing(std::string("steel_section_cells_") + row.name);
}

INSTANTIATE_TEST_SUITE_P(Cells, SteelSectionCellTest,
                         ::testing::Values(CellRow{"TwoCells", 2, 0}, CellRow{"ThreeCells", 3, 2},
                                           CellRow{"FourCells", 4, 2}),
                         RowName());

} // namespace
