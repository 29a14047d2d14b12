// The details at the girder end on the default project: the flange
// thickening "F-F" at the sheet's 1:100 (CKxDrawCantaThick), its unconnected
// twin in millimetres (CKxDrawBeamDetail) and the drip groove at 1:10.
#include "CKxDrawBeamDetail.h"
#include "CKxDrawCantaThick.h"
#include "CKxDrawDripChannel.h"

#include "GeneralDrawTestUtil.h"

#include "CurveEntities.h"

#include <algorithm>

namespace {

using plottest::GeneralDrawTest;

bool Has(const std::vector<CString>& texts, const wchar_t* text)
{
    return std::find(texts.begin(), texts.end(), CString(text)) != texts.end();
}

class CKxDrawCantaThickTest : public GeneralDrawTest
{
protected:
    void SetUp() override
    {
        GeneralDrawTest::SetUp();
        m_detail.InitByDocument(&m_owner);
        m_detail.m_objContour = m_contour;
    }
    CKxDrawCantaThick m_detail;
};

TEST_F(CKxDrawCantaThickTest, SheetScaleDrawsThreeUndersideEdgesAndTheirDimensions)
{
    EXPECT_EQ(m_detail.DrawCantaThick(CKmPoint3d(0, 0, 0), 100.0), 1);
    const auto texts = Texts();
    EXPECT_TRUE(Has(texts, L"F-F"));
    EXPECT_TRUE(Has(texts, L"1：100"));
    // Outline (5) and three underside edges of three lines each.
    EXPECT_EQ(Count(cadhost::ObjectType::Line, L"KW-结构"), 5 + 9);
    // Slot, a, b; slot chain (2); end-face chain (3); tip, first chamfer, root.
    EXPECT_EQ(Count(cadhost::ObjectType::Dimension), 3 + 2 + 3 + 3);
    EXPECT_EQ(DimensionTexts().size(), 1u);
    // The contour keeps its metres.
    EXPECT_DOUBLE_EQ(m_detail.m_objContour.m_ExpaJointRabet.m_dStartWidth, 0.7);
    SaveDrawing("canta_thick");
}

TEST_F(CKxDrawCantaThickTest, AbsentSecondChamferTakesTheFirstChamferThickness)
{
    CKxBoxGriderSection& s = m_detail.m_objContour.m_BoxGriderSection;
    s.m_dArmChop2Width = 0.0;
    s.m_dArmChop2Heigh = 0.0;
    m_detail.DrawCantaThick(CKmPoint3d(0, 0, 0), 100.0);
    EXPECT_DOUBLE_EQ(m_detail.m_objSection.m_dArmChop2Heigh, m_detail.m_objSection.m_dArmChop1Heigh);
    EXPECT_EQ(Count(cadhost::ObjectType::Line, L"KW-结构"), 5 + 9);
    EXPECT_DOUBLE_EQ(s.m_dArmChop2Heigh, 0.0);
}

TEST_F(CKxDrawCantaThickTest, RepeatedCallsDrawTheSameDetail)
{
    m_detail.DrawCantaThick(CKmPoint3d(0, 0, 0), 100.0);
    const auto first = Lines(L"KW-结构");
    m_detail.DrawCantaThick(CKmPoint3d(0, 0, 0), 100.0);
    const auto both = Lines(L"KW-结构");
    ASSERT_EQ(both.size(), 2 * first.size());
    for (size_t k = 0; k < first.size(); ++k)
        EXPECT_NEAR(both[first.size() + k].first.x, first[k].first.x, 1e-9);
}

class CKxDrawBeamDetailTest : public GeneralDrawTest
{
protected:
    void SetUp() override
    {
        GeneralDrawTest::SetUp();
        m_detail.InitByDocument(&m_owner);
        m_detail.m_objSection = m_contour.m_BoxGriderSection;
        m_detail.m_objStag = m_contour.m_TrigidContour[0].m_LongitudinalStag;
        m_detail.m_objRabet = m_contour.m_ExpaJointRabet;
        m_detail.m_objDepth = m_contour.m_TrigidContour[0].m_BeamDepth;
        m_detail.m_objCast = m_contour.m_SideSpanCast;
    }
    CKxDrawBeamDetail m_detail;
};

TEST_F(CKxDrawBeamDetailTest, TitleNamesTheScaleOfTheCall)
{
    EXPECT_EQ(m_detail.DrawDetail(CKmPoint3d(0, 0, 0), 50.0), 1);
    const auto texts = Texts();
    EXPECT_TRUE(Has(texts, L"1:50"));
    EXPECT_FALSE(Has(texts, L"1:100"));
    // The strip is 86 units wide: deck line from the cut to the slot.
    const auto lines = Lines(L"KW-结构");
    ASSERT_FALSE(lines.empty());
    EXPECT_NEAR(lines[0].first.x, 43.0, 1e-9);
    EXPECT_NEAR(lines[0].second.x, -43.0 + 0.7 * 20.0, 1e-9);
    SaveDrawing("beam_detail");
}

TEST_F(CKxDrawBeamDetailTest, PartsKeepTheirMetresSoTheDetailRepeats)
{
    m_detail.DrawDetail(CKmPoint3d(0, 0, 0), 100.0);
    m_detail.DrawDetail(CKmPoint3d(0, 0, 0), 100.0);
    EXPECT_DOUBLE_EQ(m_detail.m_objRabet.m_dStartWidth, 0.7);
    const auto lines = Lines(L"KW-结构");
    ASSERT_EQ(lines.size() % 2, 0u);
    EXPECT_NEAR(lines[lines.size() / 2].second.x, lines[0].second.x, 1e-9);
}

TEST_F(CKxDrawBeamDetailTest, WithoutSecondChamferTheRootDimensionVanishes)
{
    m_detail.m_objSection.m_dArmChop2Width = 0.0;
    m_detail.m_objSection.m_dArmChop2Heigh = 0.0;
    m_detail.DrawDetail(CKmPoint3d(0, 0, 0), 100.0);
    // Two underside edges; on the right only the tip thickness (the root one has zero length).
    EXPECT_EQ(Count(cadhost::ObjectType::Line, L"KW-结构"), 5 + 6);
    EXPECT_EQ(Count(cadhost::ObjectType::Dimension), 3 + 2 + 1 + 1);
}

class CKxDrawDripChannelTest : public GeneralDrawTest
{
protected:
    void SetUp() override
    {
        GeneralDrawTest::SetUp();
        m_detail.InitByDocument(&m_owner);
        m_detail.m_objContour = m_contour;
    }
    CKxDrawDripChannel m_detail;
};

TEST_F(CKxDrawDripChannelTest, CornerGrooveRadiiAndLeaderAt1To10)
{
    EXPECT_EQ(m_detail.DrawDripChannel(CKmPoint3d(0, 0, 0), 10.0), 1);
    const auto texts = Texts();
    EXPECT_TRUE(Has(texts, L"滴水槽大样"));
    EXPECT_TRUE(Has(texts, L"1：10"));
    EXPECT_TRUE(Has(texts, L"滴水槽"));
    EXPECT_EQ(Count(cadhost::ObjectType::Arc, L"KW-结构"), 2);
    EXPECT_EQ(Count(cadhost::ObjectType::Line, L"KW-结构"), 4);
    // Radii 0.05 m and 0.01 m: 5 and 1 units at 1:10.
    const auto dims = DimensionTexts();
    EXPECT_EQ(dims.count(L"R5"), 1u);
    EXPECT_EQ(dims.count(L"R1"), 1u);
    SaveDrawing("drip_channel");
}

TEST_F(CKxDrawDripChannelTest, FlatDeckKeepsTheTopLevelAndTheGrooveInTheUnderside)
{
    m_detail.m_objContour.m_TransSlope.m_dRightSlope = 0.0;
    m_detail.DrawDripChannel(CKmPoint3d(0, 0, 0), 10.0);
    const auto lines = Lines(L"KW-结构");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NEAR(lines[0].first.y, lines[0].second.y, 1e-9);
    for (const cadhost::DbObject* a : entities(cadhost::ObjectType::Arc, L"KW-结构")) {
        const auto* arc = static_cast<const cadhost::ArcEntity*>(a);
        EXPECT_LT(arc->center().y, lines[0].first.y);
    }
}

TEST_F(CKxDrawDripChannelTest, ZeroCornerRadiusLeavesOutTheCornerArc)
{
    m_detail.m_objContour.m_DripChannel.m_dChopRadius = 0.0;
    m_detail.DrawDripChannel(CKmPoint3d(0, 0, 0), 10.0);
    EXPECT_EQ(Count(cadhost::ObjectType::Arc, L"KW-结构"), 1);
    EXPECT_EQ(DimensionTexts().count(L"R0"), 0u);
}

} // namespace
