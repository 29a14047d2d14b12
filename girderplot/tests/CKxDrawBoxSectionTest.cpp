// One box cross-section drawn by the general-construction drawer: outline and
// cells, symbols instead of varying values, haunch leaders, slope arrows and
// web triangles by the section's kind.
#include "CKxDrawBoxSection.h"

#include "PlotTestUtil.h"

#include "CurveEntities.h"
#include "Dimension.h"
#include "TextEntities.h"

#include <algorithm>
#include <map>

namespace {

using plottest::PlotTest;

class CKxDrawBoxSectionTest : public PlotTest
{
protected:
    void SetUp() override
    {
        PlotTest::SetUp();
        ASSERT_EQ(m_owner.InitDocumentCondition(), 1);
        m_drawer.InitByDocument(&m_owner);
        m_drawer.m_dViewScale[2] = 100.0;
        m_drawer.m_SectionData.dWebSlope = 0.0;
    }
    // How often each dimension text (the symbol; "" for a measured value) occurs.
    static std::map<CString, int> dimensionTexts()
    {
        std::map<CString, int> texts;
        for (const cadhost::DbObject* d : entities(cadhost::ObjectType::Dimension))
            ++texts[static_cast<const cadhost::Dimension*>(d)->dimensionText()];
        return texts;
    }
    static int textCount(const wchar_t* text)
    {
        int n = 0;
        for (const cadhost::DbObject* t : entities(cadhost::ObjectType::Text))
            n += static_cast<const cadhost::TextEntity*>(t)->textString() == text ? 1 : 0;
        return n;
    }
    static int textCountContaining(const wchar_t* part)
    {
        int n = 0;
        for (const cadhost::DbObject* t : entities(cadhost::ObjectType::Text))
            n += static_cast<const cadhost::TextEntity*>(t)->textString().Find(part) >= 0 ? 1 : 0;
        return n;
    }
    void useCells(int cells)
    {
        // Equal cells across the box top (deck less both 3 m flanges), small haunches.
        auto& s = m_drawer.m_SectionData;
        s.iRoomNum = cells;
        s.dMidWebWid = 0.4;
        for (int i = 0; i < cells; ++i)
            s.dRoomWid[i] = (s.dTopWid - 6.0) / cells;
        s.dTopChopWid = 0.5;
        s.dTopChopHei = 0.2;
    }

    CKxDocument m_owner;
    CKxDrawBoxSection m_drawer;
};

TEST_F(CKxDrawBoxSectionTest, SingleCellVerticalWebsAreLabelledWithSymbols)
{
    EXPECT_EQ(m_drawer.DrawSection(CKmPoint3d(0, 0, 0), true), 0);
    const auto texts = dimensionTexts();
    EXPECT_EQ(texts.count(L"b"), 0u);
    EXPECT_EQ(texts.at(L"d"), 1);
    EXPECT_EQ(texts.at(L"h"), 1);
    EXPECT_EQ(texts.at(L"f"), 2);
    EXPECT_EQ(texts.count(L"f1"), 0u);
    // Closed cell outline and the open outer outline.
    EXPECT_EQ(entities(cadhost::ObjectType::Polyline, L"KW-结构").size(), 2u);
    EXPECT_EQ(textCount(L"箱"), 1);
    // A one-way deck gets one slope arrow; vertical webs no triangle text "1".
    EXPECT_EQ(textCountContaining(L"%"), 1);
    EXPECT_EQ(textCount(L"1"), 0);
    SaveDrawing("box_section_single");
}

TEST_F(CKxDrawBoxSectionTest, ThreeCellsSplitOuterAndInteriorWebSymbols)
{
    useCells(3);
    m_drawer.DrawSection(CKmPoint3d(0, 0, 0), true);
    const auto texts = dimensionTexts();
    EXPECT_EQ(texts.at(L"f0"), 2);
    EXPECT_EQ(texts.at(L"f1"), 2);
    EXPECT_EQ(entities(cadhost::ObjectType::Polyline, L"KW-结构").size(), 4u);
    SaveDrawing("box_section_three_cells");
}

TEST_F(CKxDrawBoxSectionTest, InclinedWebsGetProjectionsTrianglesAndSquareWebThickness)
{
    m_drawer.m_SectionData.dWebSlope = 4.0;
    m_drawer.m_bObliqueWebWidth = 1;
    m_drawer.DrawSection(CKmPoint3d(0, 0, 0), true);
    const auto texts = dimensionTexts();
    EXPECT_EQ(texts.at(L"b"), 1);
    EXPECT_EQ(texts.at(L"b1"), 1);
    EXPECT_EQ(texts.at(L"b2"), 1);
    // Web slope triangles write "1" and the slope.
    EXPECT_EQ(textCount(L"1"), 2);
    EXPECT_EQ(textCount(L"4"), 2);
    SaveDrawing("box_section_inclined");
}

TEST_F(CKxDrawBoxSectionTest, ReducedMarksKeepOneLeaderPerHaunchKind)
{
    m_drawer.m_bDimVar = 0;
    m_drawer.m_bReducedMark = 1;
    m_drawer.DrawSection(CKmPoint3d(0, 0, 0), true);
    // Top haunch 1.2 x 0.4 m and bottom haunch 0.6 x 0.3 m, in centimetres.
    EXPECT_EQ(textCount(L"120*40"), 1);
    EXPECT_EQ(textCount(L"60*30"), 1);
    EXPECT_EQ(dimensionTexts().size(), 1u); // every dimension measured
}

TEST_F(CKxDrawBoxSectionTest, ACrownedDeckGetsTwoSlopeArrows)
{
    m_drawer.m_SectionData.dSlopeLeft = 0.02;
    m_drawer.m_SectionData.dSlopeRight = 0.015;
    m_drawer.m_SectionData.dCrownPos = 6.0;
    m_drawer.DrawSection(CKmPoint3d(0, 0, 0), true);
    EXPECT_EQ(textCountContaining(L"%"), 2);
}

TEST_F(CKxDrawBoxSectionTest, WithoutDimensionsOnlyTheConcreteIsDrawn)
{
    m_drawer.DrawSection(CKmPoint3d(0, 0, 0), false);
    EXPECT_TRUE(entities(cadhost::ObjectType::Dimension).empty());
    EXPECT_TRUE(entities(cadhost::ObjectType::Text).empty());
    EXPECT_EQ(db().entityIds(db().modelSpaceId()).size(), 2u);
}

TEST_F(CKxDrawBoxSectionTest, ASecondCallRedrawsTheFirstSectionElsewhere)
{
    m_drawer.DrawSection(CKmPoint3d(0, 0, 0), false);
    m_drawer.m_SectionData.dDepth = 9.0; // taken only by the first call
    m_drawer.DrawSection(CKmPoint3d(0, -200, 0), false);
    auto outlines = entities(cadhost::ObjectType::Polyline, L"KW-结构");
    ASSERT_EQ(outlines.size(), 4u);
    const auto& first = static_cast<const cadhost::PolylineEntity*>(outlines[0])->vertices();
    const auto& second = static_cast<const cadhost::PolylineEntity*>(outlines[2])->vertices();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_NEAR(second[i].x, first[i].x, 1e-9);
        EXPECT_NEAR(second[i].y, first[i].y - 200.0, 1e-9);
    }
    EXPECT_EQ(m_drawer.m_pBoxSection, &m_drawer.m_BoxSection);
}

} // namespace
