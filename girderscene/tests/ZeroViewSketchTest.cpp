// The zero-block sketch of the GUI's zero-block page: elevation and plan of
// the hollow (type 0) and solid (type 1) blocks with the page's symbols as
// sketch items; types 2 and 3 draw nothing. Redraws after clearing the
// sketch window give the same sketch.
#include "CKxDrawZeroView.h"
#include "OutlineSketch.h"
#include "SceneRender.h"

#include "CKgLine.h"

#include <algorithm>
#include <cmath>

namespace
{

class ZeroViewSketch : public OutlineSketch
{
protected:
    CKxZeroBlock& Zero() { return m_contour.m_TrigidContour[0].m_ZeroBlock; }

    void Draw(int type)
    {
        Zero().m_iZeroBlockType = type;
        ASSERT_EQ(m_view.AttachSketchWnd(&m_sketch, true), CKgEnum::eOk);
        ASSERT_EQ(m_view.InitDocumentCondition(), 1);
        m_view.m_objContour = m_contour;
        EXPECT_EQ(m_view.DrawWorking(CKmPoint3d(0, 0, 0)), 1);
    }

    // The plan's centre line: the one dashed line 15 beyond both ends; its y.
    double PlanCentreY() const
    {
        for (CKgLine* l : All<CKgLine>(CKgEnum::kLine))
            if (LayerOf(l) == L"KW-虚线" && std::fabs(l->StartPoint().y - l->EndPoint().y) < 1e-9 &&
                std::fabs(std::fabs(l->EndPoint().x - l->StartPoint().x) - (2.0 * HalfWidth() + 30.0)) < 1e-6)
                return l->StartPoint().y;
        ADD_FAILURE() << "no plan centre line";
        return 0.0;
    }
    // Half of the drawn stretch (half the zero block plus segment 1), drawing units at 1:50.
    double HalfWidth() const
    {
        const CKxLongitudinalStag& stag = m_contour.m_TrigidContour[0].m_LongitudinalStag;
        return (stag.m_dZeroBlockLength / 2.0 + stag.m_adSegmentLength[0]) / 2.0 * 20.0;
    }
    // The plan's outer web face: the structure-layer line below the centre line.
    double PlanEdgeY() const
    {
        double y = 0.0;
        for (CKgLine* l : All<CKgLine>(CKgEnum::kLine))
            if (LayerOf(l) == L"KW-结构")
                y = std::min(y, l->StartPoint().y);
        return y;
    }

    CKxDrawZeroView m_view;
};

TEST_F(ZeroViewSketch, HollowBlockHasFourteenSymbols)
{
    Draw(0);
    EXPECT_EQ(Keys(), (std::vector<std::wstring>{L"W0/2", L"W1", L"a0", L"a1", L"h0", L"h1", L"b0", L"b1", L"j0", L"j1",
                                                 L"i0", L"i1", L"k0", L"k1"}));
    const CKxZeroBlock& z = Zero();
    // At 1:50 a metre is 20 drawing units.
    for (auto [key, metres] : {std::pair{L"W0/2", z.m_dCrossBeamWidth / 2.0},
                               {L"W1", z.m_dSideDiaphragmWidth},
                               {L"a0", z.m_adZeroTopChop[0]},
                               {L"b0", z.m_adZeroTopChop[1]},
                               {L"a1", z.m_adOneTopChop[0]},
                               {L"b1", z.m_adOneTopChop[1]},
                               {L"h0", z.m_dTopThick},
                               {L"h1", z.m_dBotThick},
                               {L"j0", z.m_adZeroBotChop[1]},
                               {L"j1", z.m_adOneBotChop[1]},
                               {L"i0", z.m_adZeroBotChop[0]},
                               {L"i1", z.m_adOneBotChop[0]},
                               {L"k0", z.m_adZeroBotChop[2]},
                               {L"k1", z.m_adOneBotChop[2]}})
    {
        const CKgLinearDimension* d = Linear(key);
        ASSERT_NE(d, nullptr) << key;
        EXPECT_NEAR(MeasuredLength(*d), metres * 20.0, 1e-6) << key;
        EXPECT_EQ(LayerOf(d), L"KW-标注") << key;
    }
    // "W0/2" from the deck top at the pier axis, shifted 1 up.
    EXPECT_POINT(Linear(L"W0/2")->Point1(), -HalfWidth(), -15.0 + 1.0);
    // The plan's outer edge lies max(k0, k1) + 30 below its centre line.
    const double k = std::max(z.m_adZeroBotChop[2], z.m_adOneBotChop[2]) * 20.0;
    EXPECT_NEAR(PlanCentreY() - PlanEdgeY(), k + 30.0, 1e-6);
    // The point lists are emptied after drawing.
    EXPECT_EQ(m_view.m_arrFacadePoint.GetSize(), 0);
    EXPECT_EQ(m_view.m_arrPlanPoint.GetSize(), 0);
    EXPECT_GT(RenderToPng(m_db, "zero_view_hollow_sketch"), 1000u);
}

TEST_F(ZeroViewSketch, SolidBlockHasSixSymbols)
{
    Draw(1);
    EXPECT_EQ(Keys(), (std::vector<std::wstring>{L"W0/2", L"a1", L"b1", L"j1", L"i1", L"k1"}));
    // "W0/2" between two points 5 above the deck top, shifted 1 more.
    const CKgLinearDimension* w = Linear(L"W0/2");
    ASSERT_NE(w, nullptr);
    EXPECT_NEAR(w->Point1().y, -15.0 + 5.0 + 1.0, 1e-9);
    EXPECT_NEAR(MeasuredLength(*w), Zero().m_dCrossBeamWidth / 2.0 * 20.0, 1e-6);
    EXPECT_GT(RenderToPng(m_db, "zero_view_solid_sketch"), 1000u);
}

TEST_F(ZeroViewSketch, TypesTwoAndThreeDrawNothing)
{
    for (int type : {2, 3})
    {
        m_sketch.RemoveAllEntAndItem();
        Draw(type);
        EXPECT_EQ(m_db.GetEntityCount(), 0) << type;
        EXPECT_TRUE(Keys().empty()) << type;
    }
}

TEST_F(ZeroViewSketch, ChangingTheTypeReplacesTheSymbols)
{
    Draw(0);
    EXPECT_EQ(Keys().size(), 14u);
    m_sketch.RemoveAllEntAndItem();
    Draw(1);
    EXPECT_EQ(Keys().size(), 6u);
}

TEST_F(ZeroViewSketch, PlanEdgeFollowsTheLargerTransverseHaunch)
{
    for (auto [k0, k1] : {std::pair{0.8, 0.2}, {0.2, 0.8}})
    {
        for (int type : {0, 1})
        {
            m_sketch.RemoveAllEntAndItem();
            Zero().m_adZeroBotChop[2] = k0;
            Zero().m_adOneBotChop[2] = k1;
            Draw(type);
            EXPECT_NEAR(PlanCentreY() - PlanEdgeY(), 0.8 * 20.0 + 30.0, 1e-6) << type << " " << k0;
        }
    }
}

TEST_F(ZeroViewSketch, ZeroSideDiaphragmGivesZeroLengthW1)
{
    Zero().m_dSideDiaphragmWidth = 0.0;
    Draw(0);
    const CKgLinearDimension* w1 = Linear(L"W1");
    ASSERT_NE(w1, nullptr);
    EXPECT_NEAR(MeasuredLength(*w1), 0.0, 1e-9);
    EXPECT_EQ(Keys().size(), 14u);
}

TEST_F(ZeroViewSketch, ManholeLinesOnlyWithAManhole)
{
    auto outlineLines = [this]
    {
        int n = 0;
        for (CKgLine* l : All<CKgLine>(CKgEnum::kLine))
            n += LayerOf(l) == L"KW-轮廓";
        return n;
    };
    m_contour.m_GirderChannels[1].m_iExist = 1;
    Draw(0);
    const int with = outlineLines();
    const std::vector<std::wstring> keys = Keys();
    m_sketch.RemoveAllEntAndItem();
    m_contour.m_GirderChannels[1].m_iExist = 0;
    Draw(0);
    EXPECT_EQ(with - outlineLines(), 2);
    EXPECT_EQ(Keys(), keys);
}

TEST_F(ZeroViewSketch, TenRedrawsEqualTheFirst)
{
    for (int type : {0, 1})
    {
        m_sketch.RemoveAllEntAndItem();
        Draw(type);
        const std::string first = Dump();
        for (int i = 0; i < 10; ++i)
        {
            m_sketch.RemoveAllEntAndItem();
            EXPECT_EQ(m_view.DrawWorking(CKmPoint3d(0, 0, 0)), 1);
            ASSERT_EQ(Dump(), first) << "type " << type << " redraw " << i;
        }
        // The view's contour keeps its metres.
        EXPECT_DOUBLE_EQ(m_view.m_objContour.m_TrigidContour[0].m_ZeroBlock.m_dCrossBeamWidth,
                         Zero().m_dCrossBeamWidth);
    }
}

} // namespace
