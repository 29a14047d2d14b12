// The drip groove detail of the drainage page at 1:10: the right flange tip
// with its rounded corner and the groove, "B", "R5" and "R1" as sketch items
// and the leader "滴水槽". A flange without a first chamfer length gives the
// title and the deck line only.
#include "CKxDrawDripChannel.h"
#include "OutlineSketch.h"
#include "SceneRender.h"

#include "CKgArc.h"
#include "CKgLine.h"
#include "CKgRadiusDimension.h"
#include "CKmExtents3d.h"

#include <algorithm>
#include <cmath>

namespace
{

class DripChannelSketch : public OutlineSketch
{
protected:
    void Draw()
    {
        CKxDrawDripChannel view;
        ASSERT_EQ(view.AttachSketchWnd(&m_sketch, true), CKgEnum::eOk);
        ASSERT_EQ(view.InitDocumentCondition(), 1);
        view.m_objContour = m_contour;
        EXPECT_EQ(view.DrawDripChannel(CKmPoint3d(0, 0, 0), 10.0), 1);
    }
    bool HasText(const wchar_t* text) const
    {
        const std::vector<std::wstring> texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    std::vector<CKgArc*> Arcs() const { return All<CKgArc>(CKgEnum::kArc); }
};

TEST_F(DripChannelSketch, DefaultProjectAtOneToTen)
{
    Draw();
    EXPECT_TRUE(HasText(L"滴水槽大样"));
    // Deck A-C (the right slope -0.02 rises to the tip), tip face from C down
    // to the fillet, underside to the cut F.
    EXPECT_TRUE(HasLine(CKmPoint3d(-20, -10, 0), CKmPoint3d(20, -9.2, 0), L"KW-结构"));
    EXPECT_TRUE(HasLine(CKmPoint3d(20, -9.2, 0), CKmPoint3d(20, -22.742, 0), L"KW-结构"));
    bool toCut = false;
    for (CKgLine* l : All<CKgLine>(CKgEnum::kLine))
        toCut = toCut || (std::fabs(l->EndPoint().x + 20) < 1e-3 && std::fabs(l->EndPoint().y + 31.8) < 1e-3);
    EXPECT_TRUE(toCut) << "the underside ends at F (-20, -31.8)";

    const std::vector<CKgArc*> arcs = Arcs();
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_POINT(arcs[0]->CenterPoint(), 15, -22.742);
    EXPECT_NEAR(arcs[0]->Radius(), 5.0, 1e-9);
    EXPECT_POINT(arcs[1]->CenterPoint(), 12, -28.12);
    EXPECT_NEAR(arcs[1]->Radius(), 1.0, 1e-9);
    // The groove opens downwards: its arc runs over the top from the tip side.
    EXPECT_GT(arcs[1]->MidPoint().y, arcs[1]->CenterPoint().y);

    EXPECT_EQ(Keys(), (std::vector<std::wstring>{L"B", L"R5", L"R1"}));
    const CKgLinearDimension* b = Linear(L"B");
    ASSERT_NE(b, nullptr);
    EXPECT_NEAR(MeasuredLength(*b), 8.0, 1e-9);
    const auto* r5 = dynamic_cast<const CKgRadiusDimension*>(Item(L"R5"));
    const auto* r1 = dynamic_cast<const CKgRadiusDimension*>(Item(L"R1"));
    ASSERT_NE(r5, nullptr);
    ASSERT_NE(r1, nullptr);
    EXPECT_POINT(r5->CenterPoint(), 15, -22.742);
    EXPECT_NEAR(r5->DimVector().x, 5.0 * std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(r5->DimVector().y, -5.0 * std::sqrt(0.5), 1e-9);
    EXPECT_POINT(r1->CenterPoint(), 12, -28.12);
    EXPECT_NEAR(r1->DimVector().x, -std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(r1->DimVector().y, std::sqrt(0.5), 1e-9);
    EXPECT_TRUE(HasText(L"滴水槽"));
    EXPECT_GT(RenderToPng(m_db, "drip_channel_sketch"), 1000u);
}

TEST_F(DripChannelSketch, SharpTipKeepsItsRadiusSymbol)
{
    m_contour.m_DripChannel.m_dChopRadius = 0.0;
    Draw();
    // J = K = D: the tip face runs down to D, the underside starts there.
    EXPECT_TRUE(HasLine(CKmPoint3d(20, -9.2, 0), CKmPoint3d(20, -27.2, 0)));
    const std::vector<CKgArc*> arcs = Arcs();
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_POINT(arcs[0]->CenterPoint(), 20, -27.2);
    EXPECT_EQ(arcs[0]->Radius(), 0.0);
    EXPECT_EQ(Keys(), (std::vector<std::wstring>{L"B", L"R5", L"R1"}));
}

TEST_F(DripChannelSketch, NoFirstChamferLengthDrawsTheDeckOnly)
{
    m_contour.m_BoxGriderSection.m_dArmChop1Width = 0.0;
    Draw();
    EXPECT_TRUE(HasText(L"滴水槽大样"));
    std::vector<CKgLine*> lines;
    for (CKgLine* l : All<CKgLine>(CKgEnum::kLine))
        if (LayerOf(l) == L"KW-结构") // the title's underlines are on the text layer
            lines.push_back(l);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_POINT(lines[0]->StartPoint(), -20, -10);
    EXPECT_POINT(lines[0]->EndPoint(), 20, -9.2);
    EXPECT_TRUE(Arcs().empty());
    EXPECT_TRUE(Dimensions().empty());
    EXPECT_TRUE(Keys().empty());
    for (CKgEntity* e : All(CKgEnum::kShape))
    {
        CKmExtents3d box;
        e->GetGeomExtents(box);
        EXPECT_TRUE(std::isfinite(box.MinPoint().x) && std::isfinite(box.MaxPoint().y));
    }
}

TEST_F(DripChannelSketch, RedrawsGiveTheSameSketch)
{
    CKxDrawDripChannel view;
    ASSERT_EQ(view.AttachSketchWnd(&m_sketch, true), CKgEnum::eOk);
    ASSERT_EQ(view.InitDocumentCondition(), 1);
    view.m_objContour = m_contour;
    view.DrawDripChannel(CKmPoint3d(0, 0, 0), 10.0);
    const std::string first = Dump();
    for (int i = 0; i < 10; ++i)
    {
        m_sketch.RemoveAllEntAndItem();
        view.DrawDripChannel(CKmPoint3d(0, 0, 0), 10.0);
        ASSERT_EQ(Dump(), first) << "redraw " << i;
    }
}

} // namespace
