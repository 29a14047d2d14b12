// The "other bars" page: the check hole's elevation and the preview's plan
// with its rings, vertical bars and radial bars, and "s1" to "s4". One ring
// gives no "s4"; no ring the hole alone; fewer vertical bars than rings the
// rings without bars.
#include "CKxDrawSteelCast.h"
#include "OutlineSketch.h"
#include "SceneRender.h"

#include "CKxProject.h"

#include "CKgCircle.h"
#include "CKgLine.h"

#include <cmath>

namespace
{

class CastCheckHoleSketch : public OutlineSketch
{
protected:
    void SetUp() override
    {
        OutlineSketch::SetUp();
        CKxProject project;
        m_cast.m_Steel.GetDataFromProject(&project);
        m_cast.m_Contour = m_contour;
        // The views in drawing units, as DrawWorking leaves them.
        const double f = 1000.0 / m_cast.m_dViewScale[0];
        m_cast.m_Contour.ParamScale(f);
        m_cast.m_Steel.ParamScale(f);
        ASSERT_EQ(m_cast.AttachSketchWnd(&m_sketch, true), CKgEnum::eOk);
        ASSERT_EQ(m_cast.InitDocumentCondition(), 1);
        // The elevation records its radial bars only with their marks.
        m_cast.InitSteelMark();
    }
    void Draw(int rings, int bars)
    {
        m_cast.m_Steel.m_CheckHoleSteel.m_iPlanRingCount = rings;
        m_cast.m_Steel.m_CheckHoleSteel.m_iVertBarCount = bars;
        m_cast.DrawCheckHoleFacade(CKmPoint3d(0, 0, 0));
        EXPECT_EQ(m_cast.DrawCheckHolePlan(CKmPoint3d(30, 0, 0)), 1);
        m_cast.DimPertainSpace();
    }
    // Circles about the plan centre: the hole and the rings (radius above 2)
    // and the bar dots.
    void CountPlan(int& big, int& dots) const
    {
        big = dots = 0;
        const CKmPoint3d O = m_cast.m_CheckHolePlanPoint;
        for (CKgCircle* c : All<CKgCircle>(CKgEnum::kCircle))
        {
            if (std::hypot(c->CenterPoint().x - O.x, c->CenterPoint().y - O.y) < 1e-6)
                ++big;
            else if (c->Radius() < 2.0 && std::hypot(c->CenterPoint().x - O.x, c->CenterPoint().y - O.y) < 60.0)
                ++dots;
        }
    }
    int RadialBars() const
    {
        const CKmPoint3d O = m_cast.m_CheckHolePlanPoint;
        const double R =
            m_cast.CheckHoleDetail().GetRecord().m_dDiameter / 2.0 + m_cast.CheckHoleDetail().GetRecord().m_dPlanCover;
        int n = 0;
        for (CKgLine* l : All<CKgLine>(CKgEnum::kLine))
            if (std::fabs(std::hypot(l->StartPoint().x - O.x, l->StartPoint().y - O.y) - R) < 1e-6)
                ++n;
        return n;
    }

    CKxDrawSteelCast m_cast;
};

TEST_F(CastCheckHoleSketch, DefaultHoleHasFourRingsAndSeventyTwoBars)
{
    Draw(4, 72);
    int big = 0;
    int dots = 0;
    CountPlan(big, dots);
    EXPECT_EQ(big, 5);
    EXPECT_EQ(dots, 72);
    EXPECT_EQ(RadialBars(), 18);
    EXPECT_EQ(Keys(), (std::vector<std::wstring>{L"s4", L"s1", L"s2", L"s3"}));
    const CKxCheckHoleDetail::Record r = m_cast.CheckHoleDetail().GetRecord();
    const auto* s4 = static_cast<const CKgAlignDimension*>(Item(L"s4"));
    const CKmPoint3d O = m_cast.m_CheckHolePlanPoint;
    // "s1" from the top radial bar's outer end to its inner end, 2 above.
    const auto* s1 = static_cast<const CKgAlignDimension*>(Item(L"s1"));
    const CKmPoint3d A0 = m_cast.m_CheckHoleFacadePoints[0];
    EXPECT_NEAR(s1->Point2().x, A0.x, 1e-6);
    EXPECT_NEAR(s1->Point2().y, A0.y + 2.0, 1e-6);
    EXPECT_NEAR(s1->Point1().x, m_cast.m_CheckHoleBarPoints[0].x, 1e-6);
    EXPECT_NEAR(std::hypot(s4->Point1().x - O.x, s4->Point1().y - O.y) -
                    std::hypot(s4->Point2().x - O.x, s4->Point2().y - O.y),
                r.m_dRingSpace, 1e-6);
}

TEST_F(CastCheckHoleSketch, OneRingHasNoRingSpacing)
{
    Draw(1, 18);
    int big = 0;
    int dots = 0;
    CountPlan(big, dots);
    EXPECT_EQ(big, 2);
    EXPECT_EQ(dots, 18);
    EXPECT_EQ(RadialBars(), 18);
    EXPECT_EQ(Keys(), (std::vector<std::wstring>{L"s1", L"s2", L"s3"}));
}

TEST_F(CastCheckHoleSketch, NoRingDrawsTheHoleAlone)
{
    EXPECT_NO_THROW(Draw(0, 72));
    int big = 0;
    int dots = 0;
    CountPlan(big, dots);
    EXPECT_EQ(big, 1);
    EXPECT_EQ(dots, 0);
    EXPECT_EQ(RadialBars(), 0);
    for (const std::wstring& key : Keys())
        EXPECT_NE(key, L"s4");
}

TEST_F(CastCheckHoleSketch, FewerBarsThanRingsDrawsTheRingsAlone)
{
    Draw(4, 3);
    int big = 0;
    int dots = 0;
    CountPlan(big, dots);
    EXPECT_EQ(big, 5);
    EXPECT_EQ(dots, 0);
    EXPECT_EQ(RadialBars(), 0);
}

TEST_F(CastCheckHoleSketch, Renders)
{
    Draw(4, 72);
    EXPECT_GT(RenderToPng(m_db, "cast_check_hole_sketch"), 0u);
}

} // namespace
