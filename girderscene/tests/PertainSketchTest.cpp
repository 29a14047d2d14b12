// The ancillary detail sketches of CKxDrawPertain on the default project:
// the manhole octagon, the air vent and the bottom-slab weep holes, each with
// the symbols of its page as sketch items.
#include "CKxDrawPertain.h"
#include "OutlineSketch.h"
#include "SceneRender.h"

#include "CKgCircle.h"
#include "CKgLine.h"
#include "CKgPolyline.h"

#include "CKxWebWidth.h"

#include <algorithm>
#include <cmath>

namespace
{

class PertainSketch : public OutlineSketch
{
protected:
    void SetUp() override
    {
        OutlineSketch::SetUp();
        ASSERT_EQ(m_view.AttachSketchWnd(&m_sketch, true), CKgEnum::eOk);
        ASSERT_EQ(m_view.InitDocumentCondition(), 1);
    }
    int DrawWeepHoles()
    {
        const CKxTrigidContour& frame = m_contour.m_TrigidContour[0];
        return m_view.DrawWeepHole(CKmPoint3d(0, 0, 0), 100.0, &m_contour.m_BoxGriderSection, &m_contour.m_TransSlope,
                                   &frame.m_WebWidth, &frame.m_BeamDepth, &frame.m_BasePlateThick,
                                   &m_contour.m_WeepHole);
    }
    bool HasText(const wchar_t* text) const
    {
        const std::vector<std::wstring> texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    CKxDrawPertain m_view;
};

TEST_F(PertainSketch, ManholeOctagonAtOneToTwentyFive)
{
    EXPECT_EQ(m_view.DrawGirderChannels(CKmPoint3d(0, 0, 0), 25.0, &m_contour.m_GirderChannels[0]), 1);
    EXPECT_TRUE(HasText(L"人洞"));
    const std::vector<CKgPolyline*> polylines = All<CKgPolyline>(CKgEnum::kPolyline);
    ASSERT_EQ(polylines.size(), 1u);
    const CKgPolyline& octagon = *polylines[0];
    EXPECT_TRUE(octagon.IsClosed());
    EXPECT_EQ(LayerOf(&octagon), L"KW-结构");
    const double expected[8][2] = {{0, -8}, {8, 0}, {32, 0}, {40, -8}, {40, -32}, {32, -40}, {8, -40}, {0, -32}};
    ASSERT_EQ(octagon.VertexSize(), 8);
    for (int i = 0; i < 8; ++i)
    {
        CKmPoint3d p;
        octagon.GetPoint(p, i);
        EXPECT_POINT(p, expected[i][0], expected[i][1]);
    }
    EXPECT_EQ(Keys(), (std::vector<std::wstring>{L"W", L"H", L"i", L"j"}));
    for (auto [key, length] : {std::pair{L"W", 40.0}, {L"H", 40.0}, {L"i", 8.0}, {L"j", 8.0}})
        EXPECT_NEAR(MeasuredLength(*Linear(key)), length, 1e-9) << key;
    // "W" is shifted above the chamfers, "H" left of them.
    EXPECT_NEAR(Linear(L"W")->Point1().y, 1.0, 1e-9);
    EXPECT_NEAR(Linear(L"H")->Point1().x, -1.0, 1e-9);
    EXPECT_GT(RenderToPng(m_db, "manhole_sketch"), 1000u);
}

TEST_F(PertainSketch, NoManholeNoEntityNoItem)
{
    m_contour.m_GirderChannels[0].m_iExist = 0;
    EXPECT_EQ(m_view.DrawGirderChannels(CKmPoint3d(0, 0, 0), 25.0, &m_contour.m_GirderChannels[0]), 1);
    EXPECT_EQ(m_db.GetEntityCount(), 0);
    EXPECT_TRUE(Keys().empty());
    EXPECT_EQ(m_view.DrawGirderChannels(CKmPoint3d(0, 0, 0), 25.0, nullptr), 1);
    EXPECT_EQ(m_db.GetEntityCount(), 0);
}

TEST_F(PertainSketch, AirVentWithItsHeightAndDiameter)
{
    const CKxTrigidContour& frame = m_contour.m_TrigidContour[0];
    EXPECT_EQ(m_view.DrawAirVent(CKmPoint3d(0, 0, 0), 100.0, &frame.m_BeamDepth, &m_contour.m_BoxGriderSection,
                                 &frame.m_BasePlateThick, &m_contour.m_AirVent),
              1);
    EXPECT_TRUE(HasText(L"通气孔立面"));
    // Mid-span depth 3.0 m at 1:100: a strip 45 long; top slab 5, bottom slab 3.
    for (double y : {0.0, -5.0, -30.0, -27.0})
        EXPECT_TRUE(HasLine(CKmPoint3d(0, y, 0), CKmPoint3d(45, y, 0), L"KW-结构")) << y;
    for (double y : {-9.5, -24.0})
        EXPECT_TRUE(HasLine(CKmPoint3d(0, y, 0), CKmPoint3d(45, y, 0), L"KW-轮廓")) << y;
    const std::vector<CKgCircle*> circles = All<CKgCircle>(CKgEnum::kCircle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_POINT(circles[0]->CenterPoint(), 22.5, -10.0);
    EXPECT_NEAR(circles[0]->Radius(), 0.5, 1e-9);
    EXPECT_EQ(LayerOf(circles[0]), L"KW-轮廓");
    EXPECT_EQ(Keys(), (std::vector<std::wstring>{L"h", L"D"}));
    EXPECT_NEAR(MeasuredLength(*Linear(L"h")), 10.0, 1e-9);
    EXPECT_NEAR(MeasuredLength(*Linear(L"D")), 1.0, 1e-9);
    EXPECT_GT(RenderToPng(m_db, "air_vent_sketch"), 1000u);
}

struct WeepRow
{
    const char* name;
    int cells;
    int dimensionedCell;
};

class WeepHoleSketch : public PertainSketch, public testing::WithParamInterface<WeepRow>
{
};

TEST_P(WeepHoleSketch, HoleOfEveryCellSymbolsAtTheMiddleCell)
{
    m_contour.m_BoxGriderSection.m_iBoxCount = GetParam().cells;
    EXPECT_EQ(DrawWeepHoles(), 1);
    EXPECT_TRUE(HasText(L"底板泄水孔"));
    // Outline, then one closed cell after the other.
    const std::vector<CKgPolyline*> polylines = All<CKgPolyline>(CKgEnum::kPolyline);
    ASSERT_EQ(polylines.size(), 1u + GetParam().cells);
    EXPECT_FALSE(polylines[0]->IsClosed());
    // Per cell on the inner outline layer: the centre line and the hole's two sides.
    std::vector<CKgLine*> dashed;
    for (CKgLine* l : All<CKgLine>(CKgEnum::kLine))
        if (LayerOf(l) == L"KW-内廓")
            dashed.push_back(l);
    ASSERT_EQ(dashed.size(), 3u * GetParam().cells);
    EXPECT_EQ(Keys(), (std::vector<std::wstring>{L"L", L"d"}));
    // Hole diameter 0.1 m and its distance 1.0 m from the cell's centre line, at 1:100.
    EXPECT_NEAR(MeasuredLength(*Linear(L"d")), 1.0, 1e-9);
    EXPECT_NEAR(MeasuredLength(*Linear(L"L")), 10.0, 1e-9);
    // "L" ends on the centre line of its cell.
    const CKgLine* centre = dashed[3 * GetParam().dimensionedCell];
    EXPECT_NEAR(Linear(L"L")->Point2().x, centre->StartPoint().x, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cells, WeepHoleSketch,
                         testing::Values(WeepRow{"OneCell", 1, 0}, WeepRow{"TwoCells", 2, 1},
                                         WeepRow{"ThreeCells", 3, 1}),
                         [](const testing::TestParamInfo<WeepRow>& info) { return std::string(info.param.name); });

TEST_F(PertainSketch, WeepHolesOfTheDefaultProjectRendered)
{
    EXPECT_EQ(DrawWeepHoles(), 1);
    EXPECT_GT(RenderToPng(m_db, "weep_hole_sketch"), 1000u);
}

TEST_F(PertainSketch, CellCountBeyondTheSectionDrawsTheTitleOnly)
{
    m_contour.m_BoxGriderSection.m_iBoxCount = 11;
    EXPECT_EQ(DrawWeepHoles(), 1);
    EXPECT_TRUE(HasText(L"底板泄水孔"));
    EXPECT_TRUE(All(CKgEnum::kPolyline).empty());
    EXPECT_TRUE(Keys().empty());
}

TEST_F(PertainSketch, WebWidthsOfOneCell)
{
    m_contour.m_BoxGriderSection.m_iBoxCount = 1;
    EXPECT_EQ(m_view.DrawWebWidth(CKmPoint3d(0, 0, 0), 100.0, &m_contour, 1), 1);
    EXPECT_EQ(Keys(), (std::vector<std::wstring>{L"f0", L"f1", L"f2", L"f3"}));
    const CKxWebWidth& webs = m_contour.m_TrigidContour[0].m_WebWidth;
    for (int k = 0; k <= 3; ++k)
    {
        const std::wstring key = L"f" + std::to_wstring(k);
        const CKgLinearDimension* d = Linear(key.c_str());
        ASSERT_NE(d, nullptr) << k;
        EXPECT_NEAR(MeasuredLength(*d), webs.SideThick(k, 1) * 10.0, 1e-9) << k;
    }
    // The pier lies left of the plan (side 1, direction -1): "f0" at the zero
    // block stands on the other side of its web than "f1" to "f3".
    const double f0 = Linear(L"f0")->DirectPosition().x - Linear(L"f0")->Point1().x;
    const double f1 = Linear(L"f1")->DirectPosition().x - Linear(L"f1")->Point1().x;
    EXPECT_LT(f0 * f1, 0.0);
    EXPECT_GT(RenderToPng(m_db, "web_width_sketch"), 1000u);
}

TEST_F(PertainSketch, WebWidthsOfTwoCellsAddTheMiddleWebs)
{
    m_contour.m_BoxGriderSection.m_iBoxCount = 2;
    EXPECT_EQ(m_view.DrawWebWidth(CKmPoint3d(0, 0, 0), 100.0, &m_contour, 1), 1);
    EXPECT_EQ(Keys(), (std::vector<std::wstring>{L"f0", L"f1", L"f2", L"f3", L"f0'", L"f1'", L"f2'", L"f3'"}));
    const CKxWebWidth& webs = m_contour.m_TrigidContour[0].m_WebWidth;
    EXPECT_NEAR(MeasuredLength(*Linear(L"f2'")), webs.m_adMidThick[2] * 10.0, 1e-9);
    EXPECT_GT(RenderToPng(m_db, "web_width_two_cells_sketch"), 1000u);
}

} // namespace
