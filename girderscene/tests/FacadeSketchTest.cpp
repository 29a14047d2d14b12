// The elevations of the side-span item and page: the side-span cast segment's
// symbols "B", "H1", "L1", "L2", "A", "L4" with the segment labels, the pier
// depth "H2" of the cantilever, the side-span cast segment page's elevation
// with "F-F" below it, and the check-hole elevation with "E" and "F".
#include "CKxContourSheet.h"
#include "CKxDrawMidSpanCant.h"
#include "CKxDrawPertain.h"
#include "OutlineSketch.h"
#include "SceneRender.h"

#include "CKgLine.h"
#include "CKgShape.h"

#include <algorithm>
#include <cmath>

namespace
{

class FacadeSketch : public OutlineSketch
{
protected:
    // The first occurrence of each key in order.
    std::vector<std::wstring> FirstKeys(std::size_t count) const
    {
        std::vector<std::wstring> keys = Keys();
        if (keys.size() > count)
            keys.resize(count);
        return keys;
    }
    bool HasText(const wchar_t* text) const
    {
        const std::vector<std::wstring> texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // The lines of a layer that stand vertically.
    std::vector<CKgLine*> Verticals(const wchar_t* layer) const
    {
        std::vector<CKgLine*> out;
        for (CKgLine* l : All<CKgLine>(CKgEnum::kLine))
            if (LayerOf(l) == layer && std::fabs(l->StartPoint().x - l->EndPoint().x) < 1e-9)
                out.push_back(l);
        return out;
    }
    void DrawSideSpan(int left)
    {
        CKxContourSheet sheet;
        ASSERT_EQ(sheet.AttachSketchWnd(&m_sketch, true), CKgEnum::eOk);
        ASSERT_EQ(sheet.InitDocumentCondition(), 1);
        sheet.m_objProject.m_Contour.m_LongitudinalStag.m_dExpansionJoint = m_joint;
        sheet.DrawSideSpan(CKmPoint3d(0, 0, 0), left, 0, nullptr);
    }

    double m_joint = 0.16;
};

TEST_F(FacadeSketch, SideSpanItemsInOrderWithTheSegmentLabels)
{
    DrawSideSpan(1);
    EXPECT_EQ(FirstKeys(6), (std::vector<std::wstring>{L"B", L"H1", L"L1", L"L2", L"A", L"L4"}));
    EXPECT_TRUE(HasText(L"边跨合拢段"));
    EXPECT_TRUE(HasText(L"边跨现浇段"));
    // "A" and "L4" on one line, the measured cast segment length between them.
    const CKgLinearDimension* a = Linear(L"A");
    const CKgLinearDimension* l4 = Linear(L"L4");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(l4, nullptr);
    EXPECT_NEAR(a->DirectPosition().y, l4->DirectPosition().y, 1e-9);
    EXPECT_GT(MeasuredLength(*a), 0.0);
    // "H1" stands at the abutment line, left of it for the left span.
    const CKgLinearDimension* h1 = Linear(L"H1");
    ASSERT_NE(h1, nullptr);
    EXPECT_LT(h1->DirectPosition().x, std::min(h1->Point1().x, h1->Point2().x));
    // The cantilever's pier depth follows as its own item.
    const std::vector<std::wstring> keys = Keys();
    EXPECT_NE(std::find(keys.begin(), keys.end(), L"H2"), keys.end());
    EXPECT_GT(RenderToPng(m_db, "side_span_sketch"), 1000u);
}

TEST_F(FacadeSketch, ZeroExpansionJointIsStillAnItem)
{
    m_joint = 0.0;
    DrawSideSpan(1);
    const CKgLinearDimension* a = Linear(L"A");
    ASSERT_NE(a, nullptr);
    EXPECT_NEAR(MeasuredLength(*a), 0.0, 1e-9);
    EXPECT_EQ(FirstKeys(6), (std::vector<std::wstring>{L"B", L"H1", L"L1", L"L2", L"A", L"L4"}));
}

TEST_F(FacadeSketch, MirroredSideSpanPutsH1OnTheOtherSide)
{
    DrawSideSpan(0);
    const CKgLinearDimension* h1 = Linear(L"H1");
    ASSERT_NE(h1, nullptr);
    EXPECT_GT(h1->DirectPosition().x, std::max(h1->Point1().x, h1->Point2().x));
    EXPECT_EQ(FirstKeys(6), (std::vector<std::wstring>{L"B", L"H1", L"L1", L"L2", L"A", L"L4"}));
}

class CantileverDepthSketch : public FacadeSketch, public testing::WithParamInterface<int>
{
};

TEST_P(CantileverDepthSketch, PierDepthOnTheSideOfTheDirection)
{
    CKxDrawMidSpanCant cant;
    ASSERT_EQ(cant.AttachSketchWnd(&m_sketch, true), CKgEnum::eOk);
    ASSERT_EQ(cant.InitDocumentCondition(), 1);
    cant.m_objContour = m_contour;
    cant.m_dScale = 200.0;
    cant.m_bPierLeft = GetParam() < 0 ? 1 : 0; // a pier on the left mirrors the elevation
    cant.DrawSpanFacade(CKmPoint3d(0, 0, 0));
    ASSERT_EQ(Keys(), (std::vector<std::wstring>{L"H2"}));
    const CKgLinearDimension* h2 = Linear(L"H2");
    const double d = GetParam();
    // Points shifted by d, the dimension line 4 further on that side.
    EXPECT_NEAR(h2->Point1().x - cant.m_ptPierAxis[1].x, d, 1e-9);
    EXPECT_NEAR(h2->DirectPosition().x - cant.m_ptPierAxis[0].x, 5.0 * d, 1e-9);
    EXPECT_NEAR(MeasuredLength(*h2), cant.m_ptPierAxis[0].y - cant.m_ptPierAxis[1].y, 1e-9);
    // The segment chain is measured, not an item.
    EXPECT_GT(Dimensions().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Direction, CantileverDepthSketch, testing::Values(1, -1),
                         [](const testing::TestParamInfo<int>& info)
                         { return std::string(info.param > 0 ? "Forward" : "Mirrored"); });

TEST_F(FacadeSketch, SideSpanCastPageWithFlangeDetailBelow)
{
    CKxDrawPertain pertain;
    ASSERT_EQ(pertain.AttachSketchWnd(&m_sketch, true), CKgEnum::eOk);
    ASSERT_EQ(pertain.InitDocumentCondition(), 1);
    EXPECT_EQ(pertain.DrawSideSpanCast(CKmPoint3d(0, 0, 0), 50.0, &m_contour, 1), 1);
    EXPECT_TRUE(HasText(L"立面图"));
    EXPECT_TRUE(HasText(L"F-F"));
    EXPECT_TRUE(HasText(L"桥台背墙线"));
    EXPECT_TRUE(HasText(L"支座中心线"));
    // Only the detail's symbols: the elevation itself carries none.
    EXPECT_EQ(Keys(), (std::vector<std::wstring>{L"W2", L"W3", L"h2"}));
    // F-F's title lies below the elevation: 15 + 60 (3.0 m at 1:50) + 50 under the origin.
    for (CKgShape* t : All<CKgShape>(CKgEnum::kShape))
    {
        if (std::wstring(t->Text()) == L"F-F")
        {
            EXPECT_LT(t->TextPosition().y, -(60.0 + 50.0) + 10.0);
        }
    }
    // The abutment line lies left of the girder end, the bearing line right of it.
    const std::vector<CKgLine*> centre = Verticals(L"KW-中心");
    ASSERT_GE(centre.size(), 2u);
    const double abutment = centre[0]->StartPoint().x, bearing = centre[1]->StartPoint().x;
    EXPECT_LT(abutment, bearing);
    EXPECT_GT(RenderToPng(m_db, "side_span_cast_sketch"), 1000u);

    m_sketch.RemoveAllEntAndItem();
    ASSERT_EQ(pertain.InitDocumentCondition(), 1);
    EXPECT_EQ(pertain.DrawSideSpanCast(CKmPoint3d(0, 0, 0), 50.0, &m_contour, 0), 1);
    const std::vector<CKgLine*> mirrored = Verticals(L"KW-中心");
    ASSERT_GE(mirrored.size(), 2u);
    EXPECT_GT(mirrored[0]->StartPoint().x, mirrored[1]->StartPoint().x);
    EXPECT_NEAR(mirrored[0]->StartPoint().x, -abutment, 1e-6);
}

TEST_F(FacadeSketch, ManholeLinesWithoutAManhole)
{
    auto structureLines = [this]
    {
        int n = 0;
        for (CKgLine* l : All<CKgLine>(CKgEnum::kLine))
            n += LayerOf(l) == L"KW-结构";
        return n;
    };
    CKxDrawPertain pertain;
    ASSERT_EQ(pertain.AttachSketchWnd(&m_sketch, true), CKgEnum::eOk);
    ASSERT_EQ(pertain.InitDocumentCondition(), 1);
    pertain.DrawSideSpanCast(CKmPoint3d(0, 0, 0), 50.0, &m_contour, 1);
    const int with = structureLines();
    m_sketch.RemoveAllEntAndItem();
    ASSERT_EQ(pertain.InitDocumentCondition(), 1);
    m_contour.m_GirderChannels[0].m_iExist = 0;
    pertain.DrawSideSpanCast(CKmPoint3d(0, 0, 0), 50.0, &m_contour, 1);
    EXPECT_EQ(structureLines(), with);
}

TEST_F(FacadeSketch, CheckHoleElevationWithItsSymbols)
{
    CKxDrawPertain pertain;
    ASSERT_EQ(pertain.AttachSketchWnd(&m_sketch, true), CKgEnum::eOk);
    ASSERT_EQ(pertain.InitDocumentCondition(), 1);
    EXPECT_EQ(pertain.DrawCheckHole(CKmPoint3d(0, 0, 0), 50.0, &m_contour, 1), 1);
    EXPECT_TRUE(HasText(L"检查孔立面图"));
    EXPECT_EQ(Keys(), (std::vector<std::wstring>{L"E", L"F"}));
    // At 1:50 a metre is 20 units.
    EXPECT_NEAR(MeasuredLength(*Linear(L"F")), m_contour.m_CheckHole.m_dDiameter * 20.0, 1e-6);
    EXPECT_NEAR(MeasuredLength(*Linear(L"E")), m_contour.m_CheckHole.m_dDistance * 20.0, 1e-6);
    EXPECT_GT(RenderToPng(m_db, "check_hole_sketch"), 1000u);
}

} // namespace
