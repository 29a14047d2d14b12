// The rebar-mesh page: the bare bearing mesh with "s1" (bar spacing) and
// "s2" (mesh width); the bar count does not lose a bar to rounding at any
// scale, a mesh narrower than its spacing keeps one bar each way and both
// symbols, and a second drawing equals the first.
#include "CKxDrawSupportSteelNet.h"
#include "OutlineSketch.h"
#include "SceneRender.h"

#include "CKxProject.h"

#include "CKgLine.h"

#include <cmath>

namespace
{

class SupportSteelFabricSketch : public OutlineSketch
{
protected:
    void SetUp() override
    {
        OutlineSketch::SetUp();
        CKxProject project;
        m_net.m_projSteel.GetDataFromProject(&project);
        ASSERT_EQ(m_net.AttachSketchWnd(&m_sketch, true), CKgEnum::eOk);
        ASSERT_EQ(m_net.InitDocumentCondition(), 1);
    }
    // Bars: lines on the bundle layer, horizontal and vertical.
    void CountBars(int& across, int& along) const
    {
        across = along = 0;
        for (CKgLine* l : All<CKgLine>(CKgEnum::kLine))
        {
            if (LayerOf(l) != L"KW-预筋")
                continue;
            if (std::fabs(l->StartPoint().y - l->EndPoint().y) < 1e-9)
                ++across;
            else if (std::fabs(l->StartPoint().x - l->EndPoint().x) < 1e-9)
                ++along;
        }
    }

    CKxDrawSupportSteelNet m_net;
};

class SupportSteelFabricScale : public SupportSteelFabricSketch, public testing::WithParamInterface<double>
{
};

TEST_P(SupportSteelFabricScale, TwelveByTwelveWithTheirSymbols)
{
    m_net.m_projSteel.m_SupportSteelNet.m_dWidth = 1.2;
    m_net.m_projSteel.m_SupportSteelNet.m_dSpace = 0.1;
    m_net.m_dViewScale[2] = GetParam();
    ASSERT_EQ(m_net.DrawSupportSteelFabric(CKmPoint3d(0, 0, 0)), 1);
    int across = 0;
    int along = 0;
    CountBars(across, along);
    EXPECT_EQ(across, 12);
    EXPECT_EQ(along, 12);
    EXPECT_EQ(Keys(), (std::vector<std::wstring>{L"s1", L"s2"}));
    const double f = 1000.0 / GetParam();
    EXPECT_NEAR(MeasuredLength(*Linear(L"s1")), 0.1 * f, 1e-6);
    EXPECT_NEAR(MeasuredLength(*Linear(L"s2")), 1.2 * f, 1e-6);
    EXPECT_EQ(LayerOf(Item(L"s1")), L"KW-标注");
}

INSTANTIATE_TEST_SUITE_P(Scales, SupportSteelFabricScale, testing::Values(30.0, 50.0, 60.0, 75.0),
                         [](const testing::TestParamInfo<double>& info)
                         { return "OneTo" + std::to_string(static_cast<int>(info.param)); });

TEST_F(SupportSteelFabricSketch, NarrowerThanItsSpacingKeepsOneBarEachWay)
{
    m_net.m_projSteel.m_SupportSteelNet.m_dWidth = 0.05;
    m_net.m_projSteel.m_SupportSteelNet.m_dSpace = 0.1;
    ASSERT_EQ(m_net.DrawSupportSteelFabric(CKmPoint3d(0, 0, 0)), 1);
    int across = 0;
    int along = 0;
    CountBars(across, along);
    EXPECT_EQ(across, 1);
    EXPECT_EQ(along, 1);
    EXPECT_EQ(Keys(), (std::vector<std::wstring>{L"s1", L"s2"}));
}

TEST_F(SupportSteelFabricSketch, SecondDrawingEqualsTheFirst)
{
    ASSERT_EQ(m_net.DrawSupportSteelFabric(CKmPoint3d(0, 0, 0)), 1);
    const std::string first = Dump();
    m_sketch.RemoveAllEntAndItem();
    ASSERT_EQ(m_net.DrawSupportSteelFabric(CKmPoint3d(0, 0, 0)), 1);
    EXPECT_EQ(Dump(), first);
    EXPECT_GT(RenderToPng(m_db, "support_steel_fabric_sketch"), 0u);
}

} // namespace
