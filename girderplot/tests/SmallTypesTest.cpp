// The exported small types: deep copies of the bar-mark slots, zeroed items,
// and the section-cut symbols.
#include "CKxDrawSectionSymbols.h"
#include "CKxSteelNumber.h"

#include "PlotTestUtil.h"

#include "CurveEntities.h"
#include "TextEntities.h"

namespace {

using plottest::PlotTest;

TEST(CKxSteelNumber, CopiesAreDeep)
{
    CKxSteelNumber source;
    EXPECT_EQ(source.m_iSteelCount, 0);
    source.m_objSteelMark[7].m_iCode = 7;
    source.m_iSteelCount = 8;
    CKxSteelNumber copy(source);
    copy.m_objSteelMark[7].m_iCode = 70;
    EXPECT_EQ(source.m_objSteelMark[7].m_iCode, 7);
    EXPECT_EQ(copy.m_iSteelCount, 8);
    CKxSteelNumber assigned;
    assigned = source;
    assigned.m_objSteelMark[99].m_iDiameter = 32;
    EXPECT_EQ(source.m_objSteelMark[99].m_iDiameter, 12);
    EXPECT_EQ(assigned.AnalyseNumber(), 1);
    EXPECT_EQ(assigned.InitSampleData(), 1);
    EXPECT_EQ(assigned.m_objSteelMark[7].m_iCode, 7);
}

TEST(CKxBundleItem, StartsAtZero)
{
    const CKxBundleItem item;
    EXPECT_EQ(item.m_iItem1, 0);
    EXPECT_EQ(item.m_iItem2, 0);
    EXPECT_EQ(item.m_iItem3, 0);
}

class SectionSymbolsTest : public PlotTest
{
protected:
    static std::vector<CKmPoint3d> textPositions()
    {
        std::vector<CKmPoint3d> found;
        for (const cadhost::DbObject* t : entities(cadhost::ObjectType::Text)) {
            const cadhost::Point3 p = static_cast<const cadhost::TextEntity*>(t)->alignmentPoint();
            found.emplace_back(p.x, p.y, p.z);
        }
        return found;
    }
};

TEST_F(SectionSymbolsTest, SquareLegsTurnClockwiseFromTheCut)
{
    CKxDrawSectionSymbols symbols;
    CKdObjectIdArray ids;
    // A cut along +x; p3 above it is not read.
    EXPECT_EQ(symbols.DrawSymbols(CKmPoint3d(0, 0, 0), CKmPoint3d(100, 0, 0), L"A", 1, CKmPoint3d(50, 80, 0), &ids),
              1);
    const auto texts = textPositions();
    ASSERT_EQ(texts.size(), 2u);
    // Leader 4 beyond each end, leg 5 down, the name 2 beyond the leg.
    EXPECT_NEAR(texts[0].x, -4.0, 1e-9);
    EXPECT_NEAR(texts[0].y, -7.0, 1e-9);
    EXPECT_NEAR(texts[1].x, 104.0, 1e-9);
    EXPECT_NEAR(texts[1].y, -7.0, 1e-9);
    EXPECT_EQ(entities(cadhost::ObjectType::Line).size(), 4u);
    EXPECT_EQ(ids.GetSize(), static_cast<int>(db().entityIds(db().modelSpaceId()).size()));
    SaveDrawing("section_symbols");
}

TEST_F(SectionSymbolsTest, ParallelLegsFollowP1ToP3)
{
    CKxDrawSectionSymbols symbols;
    EXPECT_EQ(symbols.DrawSymbols(CKmPoint3d(0, 0, 0), CKmPoint3d(100, 0, 0), L"B", 0, CKmPoint3d(0, 30, 0), nullptr),
              1);
    const auto texts = textPositions();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NEAR(texts[0].x, -4.0, 1e-9);
    EXPECT_NEAR(texts[0].y, 7.0, 1e-9);
    EXPECT_NEAR(texts[1].y, 7.0, 1e-9);
}

} // namespace
