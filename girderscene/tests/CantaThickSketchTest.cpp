// The flange thickening detail "F-F" of the side-span cast segment page: the
// girder end strip with the flange underside lines, "W2", "W3" and "h2" as
// sketch items and the flange tip depth measured.
#include "CKxDrawCantaThick.h"
#include "OutlineSketch.h"
#include "SceneRender.h"

#include "CKgLine.h"

#include <algorithm>
#include <cmath>

namespace
{

class CantaThickSketch : public OutlineSketch
{
protected:
    void Draw(double scale = 50.0)
    {
        CKxDrawCantaThick view;
        ASSERT_EQ(view.AttachSketchWnd(&m_sketch, true), CKgEnum::eOk);
        ASSERT_EQ(view.InitDocumentCondition(), 1);
        view.m_objContour = m_contour;
        EXPECT_EQ(view.DrawCantaThick(CKmPoint3d(0, 0, 0), scale), 1);
    }

    // The y of the flange underside lines: their first part runs 50 from the
    // cut at x 60 towards the end, one per line drawn, in drawing order.
    std::vector<double> UndersideStarts() const
    {
        std::vector<double> ys;
        for (CKgLine* l : All<CKgLine>(CKgEnum::kLine))
            if (std::fabs(l->StartPoint().x - 60.0) < 1e-6 && std::fabs(l->EndPoint().x - 10.0) < 1e-6 &&
                std::fabs(l->StartPoint().y - l->EndPoint().y) < 1e-6)
                ys.push_back(l->StartPoint().y);
        return ys;
    }
};

TEST_F(CantaThickSketch, DefaultProjectAtOneToFifty)
{
    Draw();
    const std::vector<std::wstring> texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), L"F-F"), texts.end());
    // The girder end: deck, rebate, end face and bottom on the structure layer.
    const CKmPoint3d outline[] = {{60, -20, 0},    {-46, -20, 0}, {-46, -24.4, 0},
                                  {-60, -24.4, 0}, {-60, -80, 0}, {60, -80, 0}};
    for (int i = 0; i + 1 < 6; ++i)
        EXPECT_TRUE(HasLine(outline[i], outline[i + 1], L"KW-结构")) << "outline edge " << i;
    // The tip line, the web line, then the first-chamfer line.
    const std::vector<double> starts = UndersideStarts();
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_NEAR(starts[0], -23.6, 1e-6);
    EXPECT_NEAR(starts[1], -35.0, 1e-6);
    EXPECT_NEAR(starts[2], -29.0, 1e-6);
    // The thickening drops by h2 (8.4) over W3 and keeps it over W2 to the end face.
    EXPECT_TRUE(HasLine(CKmPoint3d(10, -23.6, 0), CKmPoint3d(-30, -32.0, 0)));
    EXPECT_TRUE(HasLine(CKmPoint3d(-30, -32.0, 0), CKmPoint3d(-60, -32.0, 0)));

    EXPECT_EQ(Keys(), (std::vector<std::wstring>{L"W2", L"W3", L"h2"}));
    for (auto [key, length] : {std::pair{L"W2", 30.0}, {L"W3", 40.0}, {L"h2", 8.4}})
    {
        const CKgLinearDimension* d = Linear(key);
        ASSERT_NE(d, nullptr);
        EXPECT_NEAR(MeasuredLength(*d), length, 1e-6) << key;
        EXPECT_EQ(LayerOf(d), L"KW-标注");
    }
    // Shifted 1 up from the deck's end and the transition's end.
    EXPECT_POINT(Linear(L"W2")->Point1(), -60, -19);
    EXPECT_POINT(Linear(L"W3")->Point2(), 10, -19);
    // The measured tip depth, 20 beyond the transition: a plain dimension.
    const std::vector<CKgDimension*> dims = Dimensions();
    ASSERT_EQ(dims.size(), 4u);
    const auto* tip = dynamic_cast<const CKgAlignDimension*>(dims[2]);
    ASSERT_NE(tip, nullptr);
    // 20 beyond the transition's end at x 10, shifted 1 to the right.
    EXPECT_POINT(tip->Point1(), 31, -20);
    EXPECT_POINT(tip->Point2(), 31, -23.6);
    EXPECT_EQ(Item(L""), nullptr);
    EXPECT_GT(RenderToPng(m_db, "canta_thick_sketch"), 1000u);
}

TEST_F(CantaThickSketch, WithoutSecondChamferTwoUndersideLines)
{
    m_contour.m_BoxGriderSection.m_dArmChop2Width = 0.0;
    m_contour.m_BoxGriderSection.m_dArmChop2Heigh = 0.0;
    Draw();
    // The web line lies at c1 (9.0): with no second chamfer the first is the web's.
    const std::vector<double> starts = UndersideStarts();
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_NEAR(starts[0], -23.6, 1e-6);
    EXPECT_NEAR(starts[1], -29.0, 1e-6);
    EXPECT_EQ(Keys().size(), 3u);
}

TEST_F(CantaThickSketch, FirstChamferDeeperThanTheWebRootPutsTheWebLineThere)
{
    m_contour.m_BoxGriderSection.m_dArmChop1Heigh = 0.9;
    Draw();
    const std::vector<double> starts = UndersideStarts();
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_NEAR(starts[1], -38.0, 1e-6);
    EXPECT_NEAR(starts[2], -38.0, 1e-6);
    // The project keeps its values.
    EXPECT_DOUBLE_EQ(m_contour.m_BoxGriderSection.m_dArmChop2Heigh, 0.75);
}

TEST_F(CantaThickSketch, RedrawsGiveTheSameSketch)
{
    CKxDrawCantaThick view;
    ASSERT_EQ(view.AttachSketchWnd(&m_sketch, true), CKgEnum::eOk);
    ASSERT_EQ(view.InitDocumentCondition(), 1);
    view.m_objContour = m_contour;
    view.DrawCantaThick(CKmPoint3d(0, 0, 0), 50.0);
    const std::string first = Dump();
    for (int i = 0; i < 10; ++i)
    {
        m_sketch.RemoveAllEntAndItem();
        view.DrawCantaThick(CKmPoint3d(0, 0, 0), 50.0);
        ASSERT_EQ(Dump(), first) << "redraw " << i;
    }
}

} // namespace
