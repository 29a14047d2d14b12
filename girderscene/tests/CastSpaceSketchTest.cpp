// The common-reinforcement pages on the cast segment's cross-section: covers
// "p1" to "p9" ("p8" only with two or more cells), longitudinal spacings
// "s1" to "s5" and "L1"; rows whose bars are missing are left out.
#include "CKxDrawSteelCast.h"
#include "OutlineSketch.h"
#include "SceneRender.h"

#include "CKxProject.h"

#include <algorithm>
#include <cmath>

namespace
{

class CastSpaceSketch : public OutlineSketch
{
protected:
    void Draw(int cells)
    {
        CKxProject project;
        m_cast.m_Steel.GetDataFromProject(&project);
        if (cells > 0)
        {
            m_contour.m_BoxGriderSection.m_iBoxCount = cells;
            m_contour.ContourInit();
        }
        m_cast.m_Contour = m_contour;
        ASSERT_EQ(m_cast.AttachSketchWnd(&m_sketch, true), CKgEnum::eOk);
        ASSERT_EQ(m_cast.InitDocumentCondition(), 1);
        ASSERT_TRUE(m_cast.DrawWorking(CKmPoint3d(0, 0, 0)));
    }

    CKxDrawSteelCast m_cast;
};

TEST_F(CastSpaceSketch, CoversOfOneCellHaveNoMiddleWeb)
{
    Draw(0);
    m_cast.DimCommonProtect();
    EXPECT_EQ(Keys(), (std::vector<std::wstring>{L"p1", L"p2", L"p3", L"p4", L"p5", L"p6", L"p7", L"p9"}));
    for (const std::wstring& key : Keys())
        EXPECT_EQ(LayerOf(Item(key.c_str())), L"KW-标注") << key;
    // "p9" from the deck edge to the second top-slab bar, above it.
    const CKrBoxSection& s = *m_cast.m_SteelSection.m_pBoxSection;
    EXPECT_NEAR(Linear(L"p9")->Point1().x, s.ptTopLeft.x, kSketchTol);
    EXPECT_GT(Linear(L"p9")->Point2().x, s.ptTopLeft.x);
    EXPECT_GT(Linear(L"p9")->DirectPosition().y, s.ptTopLeft.y);
}

TEST_F(CastSpaceSketch, CoversOfTwoCellsHaveTheMiddleWeb)
{
    Draw(2);
    m_cast.DimCommonProtect();
    EXPECT_EQ(Keys(), (std::vector<std::wstring>{L"p1", L"p2", L"p3", L"p4", L"p5", L"p6", L"p7", L"p8", L"p9"}));
}

TEST_F(CastSpaceSketch, LongitudinalSpacings)
{
    Draw(0);
    m_cast.DimLongitudinalSpace();
    EXPECT_EQ(Keys(), (std::vector<std::wstring>{L"s1", L"s2", L"s3", L"s4", L"s5"}));
    const CKgLinearDimension* s3 = Linear(L"s3");
    const CKgLinearDimension* s4 = Linear(L"s4");
    // Over the same pair of bars, "s3" low with its line above, "s4" high with its line below.
    EXPECT_NEAR(s3->Point1().x, s4->Point1().x, kSketchTol);
    EXPECT_NEAR(s3->Point2().x, s4->Point2().x, kSketchTol);
    EXPECT_GT(MeasuredLength(*s3), 0.0);
    EXPECT_LT(s3->Point1().y, s4->Point1().y);
    EXPECT_GT(s3->DirectPosition().y, s3->Point1().y);
    EXPECT_LT(s4->DirectPosition().y, s4->Point1().y);
}

TEST_F(CastSpaceSketch, TransverseProjection)
{
    Draw(0);
    m_cast.DimTransSpace();
    EXPECT_EQ(Keys(), (std::vector<std::wstring>{L"L1"}));
    EXPECT_NEAR(MeasuredLength(*Linear(L"L1")), m_cast.m_SteelSection.m_objSteelDraw.m_TransverseSteel.m_dSlabBarExtend,
                kSketchTol);
}

TEST_F(CastSpaceSketch, TwoTopBarsGiveOnlyTheCover)
{
    Draw(0);
    CKxDrawSteelSection& section = m_cast.m_SteelSection;
    section.m_arrArmLeftBar.RemoveAll();
    section.m_arrTopBar.SetSize(2);
    section.m_arrLeftWebOuterBar.SetSize(6);
    m_cast.DimCommonProtect();
    m_cast.DimLongitudinalSpace();
    m_cast.DimTransSpace();
    const std::vector<std::wstring> keys = Keys();
    EXPECT_EQ(keys.back(), L"p9");
    EXPECT_EQ(std::count(keys.begin(), keys.end(), L"s1"), 0);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), L"L1"), 0);
}

TEST_F(CastSpaceSketch, MissingBarsLeaveTheirRowsOut)
{
    Draw(0);
    CKxDrawSteelSection& section = m_cast.m_SteelSection;
    section.m_arrTopBar.SetSize(1);
    section.m_arrLeftWebOuterBar.SetSize(6);
    EXPECT_NO_THROW(m_cast.DimLongitudinalSpace());
    for (const std::wstring& key : Keys())
        EXPECT_NE(key, L"s5");
}

TEST_F(CastSpaceSketch, Renders)
{
    Draw(0);
    m_cast.DimCommonProtect();
    EXPECT_GT(RenderToPng(m_db, "cast_covers_sketch"), 0u);
    m_sketch.RemoveAllEntAndItem();
    Draw(0);
    m_cast.DimLongitudinalSpace();
    m_cast.DimTransSpace();
    EXPECT_GT(RenderToPng(m_db, "cast_spacings_sketch"), 0u);
}

} // namespace
