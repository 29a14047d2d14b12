// The two cross-section views over their shared dimensioning: the box
// section's symbols and dimension counts by kind of section, and the girder
// end section with its notch floor, dashed cells and measured values only.
#include "CKxDrawBeamEndSection.h"
#include "RowName.h"
#include "CKxDrawBoxSection.h"

#include "CKrBoxSection.h"

#include "DrawingCheckExpect.h"
#include "GeneralDrawTestUtil.h"

#include "CurveEntities.h"
#include "TextEntities.h"

#include <algorithm>

namespace {

using plottest::GeneralDrawTest;

struct SectionCase
{
    const char* name;
    int cells;
    double webSlope;  // 0: vertical webs
    bool haunch;      // flange with a second chamfer
    int dimVar;
    int dimensions;   // every dimension, measured or labelled
    std::map<CString, int> symbols;
};

void Shape(CKrBoxSectionData& s, const SectionCase& c)
{
    s.iRoomNum = c.cells;
    s.dWebSlope = c.webSlope;
    if (!c.haunch) {
        s.dArmChopWid2 = 0.0;
        s.dArmChopHei2 = 0.0;
    }
    s.dMidWebWid = 0.4;
    if (c.cells < 2)
        return;
    // Cells wide enough for their 1.2 m top haunches, as the project's data
    // check asks of the deck: 17 - 2 * 3 - 2 * 0.4 - 2 * 0.4 - 6 * 1.2 > 0.
    // The last cell takes the rest of the deck (3.5 m).
    s.dTopWid = 17.0;
    for (int i = 0; i + 1 < c.cells; ++i)
        s.dRoomWid[i] = i == 0 ? 3.5 : 4.0;
}

class BoxSectionDimensions : public GeneralDrawTest, public ::testing::WithParamInterface<SectionCase>
{
};

// Default section: overall width, top chain (3), flange tips (2), flange
// roots (2) and haunch starts (2), top slab, bottom chains (2 + 2), bottom
// width, web projections (2), bottom slab, outer webs (2), depth: 22.
INSTANTIATE_TEST_SUITE_P(
    Section, BoxSectionDimensions,
    ::testing::Values(
        SectionCase{"InclinedHaunchedSingleCell", 1, 8.0, true, 1, 22,
                    {{L"b", 1}, {L"b1", 1}, {L"b2", 1}, {L"d", 1}, {L"h", 1}, {L"f", 2}}},
        SectionCase{"VerticalPlainFlangeSingleCell", 1, 0.0, false, 1, 16, {{L"d", 1}, {L"h", 1}, {L"f", 2}}},
        SectionCase{"ThreeCellsSplitWebSymbols", 3, 8.0, true, 1, 24,
                    {{L"b", 1}, {L"b1", 1}, {L"b2", 1}, {L"d", 1}, {L"h", 1}, {L"f0", 2}, {L"f1", 2}}},
        SectionCase{"MeasuredValuesOnly", 1, 8.0, true, 0, 22, {}}),
    RowName());

TEST_P(BoxSectionDimensions, CountsAndOverrideTexts)
{
    CKxDrawBoxSection drawer;
    drawer.InitByDocument(&m_owner);
    drawer.m_dViewScale[2] = 100.0;
    Shape(drawer.m_SectionData, GetParam());
    drawer.m_bDimVar = GetParam().dimVar;
    EXPECT_EQ(drawer.DrawSection(CKmPoint3d(0, 0, 0), true), 0);
    EXPECT_EQ(Count(cadhost::ObjectType::Dimension), GetParam().dimensions);
    auto texts = DimensionTexts();
    texts.erase(CString());
    EXPECT_EQ(texts, GetParam().symbols);
    // The centre line's caption, one character under the other.
    const auto all = Texts();
    const std::vector<CString> caption = {L"箱", L"梁", L"中", L"心", L"线"};
    EXPECT_NE(std::search(all.begin(), all.end(), caption.begin(), caption.end()), all.end());
    // The haunch labels keep clear of each other and of the web thickness texts.
    EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
    SaveDrawing("section_view_" + std::string(GetParam().name));
}

TEST_F(GeneralDrawTest, BoxSectionWithACellCountItCannotHoldDrawsNothing)
{
    CKxDrawBoxSection drawer;
    drawer.InitByDocument(&m_owner);
    drawer.m_dViewScale[2] = 100.0;
    drawer.m_SectionData.iRoomNum = CKrBoxSectionData::MAX_ROOM_NUM + 1;
    EXPECT_EQ(drawer.DrawSection(CKmPoint3d(0, 0, 0), true), 0);
    EXPECT_TRUE(db().entityIds(db().modelSpaceId()).empty());
    EXPECT_GE(printed().Find(L"箱室数11"), 0);
}

// A 2.2 m deep cell under a 0.28 m top slab: with a 1.3 m bottom slab its
// clear height at the webs (under 0.62) is less than its two haunches
// (0.4 + 0.3), and the section would be drawn crossed over itself: it is
// refused with a message; with a 1.1 m bottom slab it draws.
struct CellHeightCase
{
    const char* name;
    double bottomSlab;
    bool refused;
};

class BoxSectionCellHeight : public GeneralDrawTest, public ::testing::WithParamInterface<CellHeightCase>
{
};

INSTANTIATE_TEST_SUITE_P(Section, BoxSectionCellHeight,
                         ::testing::Values(CellHeightCase{"LowerThanItsHaunches", 1.3, true},
                                           CellHeightCase{"HigherThanThem", 1.1, false}),
                         RowName());

TEST_P(BoxSectionCellHeight, ACellLowerThanItsHaunchesIsRefused)
{
    CKxDrawBoxSection drawer;
    drawer.InitByDocument(&m_owner);
    drawer.m_dViewScale[2] = 100.0;
    drawer.m_SectionData.dBotThick = GetParam().bottomSlab;
    EXPECT_EQ(drawer.DrawSection(CKmPoint3d(0, 0, 0), true), 0);
    EXPECT_EQ(db().entityIds(db().modelSpaceId()).empty(), GetParam().refused);
    EXPECT_EQ(printed().Find(L"箱室净高小于顶板倒角高与底板倒角高之和") >= 0, GetParam().refused);
}

// A 2.2 m pier-top box over a 0.5 m top slab and a 1.1 m bottom slab with
// 0.8 m webs: its cell (0.6 m) holds its haunches (0.28 + 0.3) but no haunch
// label between them, so the top haunches' labels stand in the top slab over
// the cell and the bottom haunches' in the bottom slab under it, clear of the
// centre line's caption, the depth and the slab and web thickness texts.
TEST_F(GeneralDrawTest, LabelsOfALowCellStandInTheSlabs)
{
    CKxDrawBoxSection drawer;
    drawer.InitByDocument(&m_owner);
    drawer.m_dViewScale[2] = 100.0;
    CKrBoxSectionData& d = drawer.m_SectionData;
    d.dTopThick = 0.5;
    d.dBotThick = 1.1;
    d.dSideWebWid = 0.8;
    d.dTopChopWid = 1.5;
    d.dTopChopHei = 0.28;
    d.dBotChopWid = 0.5;
    d.dBotChopHei = 0.3;
    ASSERT_EQ(drawer.DrawSection(CKmPoint3d(0, 0, 0), true), 0);
    ASSERT_NE(drawer.m_pBoxSection, nullptr);
    const CKrBoxSection& s = *drawer.m_pBoxSection;
    int upper = 0, lower = 0;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text))
    {
        const auto* text = static_cast<const cadhost::TextEntity*>(o);
        const cadhost::Extents3 box = text->geomExtents(db());
        if (text->textString() == L"150*28")
        {
            ++upper;
            EXPECT_GT(box.minPoint().y, std::max(s.ptTopChopLeft.y, s.ptTopChopRight.y));
        }
        if (text->textString() == L"50*30")
        {
            ++lower;
            EXPECT_LE(box.maxPoint().y, std::min(s.ptBotChopLeft.y, s.ptBotChopRight.y) + 1e-9);
        }
    }
    EXPECT_EQ(upper, 2);
    EXPECT_EQ(lower, 2);
    EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
    SaveDrawing("section_view_low_cell");
}

class CKxDrawBeamEndSectionTest : public GeneralDrawTest
{
protected:
    void SetUp() override
    {
        GeneralDrawTest::SetUp();
        m_drawer.InitByDocument(&m_owner);
        m_drawer.m_dViewScale[2] = 100.0;
        m_drawer.m_objRabbet = m_contour.m_ExpaJointRabet;
        m_drawer.m_objChannels = m_contour.m_GirderChannels[0];
        m_drawer.m_bReducedMark = 1;
    }
    CKxDrawBeamEndSection m_drawer;
};

TEST_F(CKxDrawBeamEndSectionTest, NotchFloorDashedCellsAndMeasuredDimensions)
{
    EXPECT_EQ(m_drawer.DrawSection(CKmPoint3d(0, 0, 0)), 1);
    // The left deck edge is a chain of two pieces: one dimension more than the box section.
    EXPECT_EQ(Count(cadhost::ObjectType::Dimension), 23);
    EXPECT_EQ(DimensionTexts().size(), 1u);
    EXPECT_EQ(Count(cadhost::ObjectType::Polyline, L"KW-虚线"), 1);
    EXPECT_EQ(Count(cadhost::ObjectType::Polyline, L"KW-结构"), 1);
    // Notch 0.22 m at 1:100: 2.2 units under both deck edges, meeting under the crown.
    const auto floor = Lines(L"KW-结构");
    ASSERT_EQ(floor.size(), 2u);
    const CKrBoxSection& s = m_drawer.m_BoxSection;
    EXPECT_NEAR(floor[0].first.y, s.ptTopLeft.y - 2.2, 1e-9);
    EXPECT_NEAR(floor[1].first.y, s.ptTopRight.y - 2.2, 1e-9);
    EXPECT_NEAR(floor[0].second.x, s.ptCrown.x, 1e-9);
    // No haunch leaders: the only texts are the caption, the slope and the triangles.
    for (const CString& t : Texts())
        EXPECT_LT(t.Find(L"*"), 0) << t.GetString();
    SaveDrawing("beam_end_section");
}

TEST_F(CKxDrawBeamEndSectionTest, EveryCallDrawsTheSameNotch)
{
    m_drawer.DrawSection(CKmPoint3d(0, 0, 0));
    m_drawer.DrawSection(CKmPoint3d(0, -300, 0));
    const auto floor = Lines(L"KW-结构");
    ASSERT_EQ(floor.size(), 4u);
    EXPECT_NEAR(floor[2].first.y, floor[0].first.y - 300.0, 1e-9);
    EXPECT_DOUBLE_EQ(m_drawer.m_objRabbet.m_dStartDepth, m_contour.m_ExpaJointRabet.m_dStartDepth);
}

TEST_F(CKxDrawBeamEndSectionTest, AnUnanalysableSectionFailsWithNothingDrawn)
{
    m_drawer.m_SectionData.iRoomNum = -1;
    EXPECT_EQ(m_drawer.DrawSection(CKmPoint3d(0, 0, 0)), 0);
    EXPECT_TRUE(db().entityIds(db().modelSpaceId()).empty());
}

} // namespace
