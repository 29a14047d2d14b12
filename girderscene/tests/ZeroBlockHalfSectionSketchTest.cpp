// The hollow zero block's rebar half section "半C-C" in the preview library,
// drawn by the sheet driver's zero-block command: the zero view's plan strip
// with the block-1 haunch at web section 1's side-web width, the centre line
// from 3 before the pier axis to two lap lengths past block 1 on the centre
// layer, the pier end on the centre layer, the block-1 end dashed, the
// outer edge and the haunches on the outline layer, and "i0", "i1", "k0",
// "k1" as sketch items.
#include "OutlineSketch.h"
#include "SceneRender.h"

#include "CKxSteelSheet.h"

#include "CKgLine.h"
#include "CKmExtents3d.h"

#include <cmath>

namespace
{

class ZeroBlockHalfSection : public OutlineSketch
{
protected:
    void SetUp() override
    {
        OutlineSketch::SetUp();
        ASSERT_EQ(m_sheet.AttachSketchWnd(&m_sketch, true), CKgEnum::eOk);
        ASSERT_EQ(m_sheet.InitDocumentCondition(), 1);
        m_sheet.m_objProject.AutoAdjust();
        m_sheet.m_objContour.GetDataFromProject(&m_sheet.m_objProject);
        m_sheet.m_objSteel.GetDataFromProject(&m_sheet.m_objProject);
        m_sheet.SetControlParam();
        m_sheet.SetCurDimstyle(m_sheet.m_dViewScale[2]);
        m_sheet.m_objContour.ContourInit();
        m_sheet.m_objContour.m_TrigidContour[0].InitModulus();
    }
    CKxTrigidContour& Frame() { return m_sheet.m_objContour.m_TrigidContour[0]; }
    // Horizontal lines on a layer, in drawing order.
    std::vector<CKgLine*> Horizontal(const wchar_t* layer) const
    {
        std::vector<CKgLine*> out;
        for (CKgLine* l : All<CKgLine>(CKgEnum::kLine))
            if (LayerOf(l) == layer && std::fabs(l->StartPoint().y - l->EndPoint().y) < 1e-9)
                out.push_back(l);
        return out;
    }

    CKxSteelSheet m_sheet;
};

TEST_F(ZeroBlockHalfSection, HaunchSymbolsOnTheZeroViewsStrip)
{
    // Side webs of sections 0 and 1 apart, so that the block-1 haunch shows
    // which one it takes.
    Frame().m_WebWidth.SetSideThick(0, 0.6);
    Frame().m_WebWidth.SetSideThick(1, 0.9);
    const CKxTrigidContour frame = Frame();
    const CKxZeroBlock& z = frame.m_ZeroBlock;
    ASSERT_EQ(z.m_iZeroBlockType, 0);
    ASSERT_EQ(m_sheet.DrawSteelZero(CKmPoint3d(0, 0, 0)), 1);
    EXPECT_EQ(Keys(), (std::vector<std::wstring>{L"i0", L"i1", L"k0", L"k1"}));
    for (const wchar_t* key : {L"i0", L"i1", L"k0", L"k1"})
        EXPECT_EQ(LayerOf(Item(key)), L"KW-标注") << key;

    // Drawing units per metre of the plan, from the haunch's own length.
    const double f = MeasuredLength(*Linear(L"k0")) / z.m_adZeroBotChop[2];
    EXPECT_NEAR(f, 1000.0 / m_sheet.m_pDrawScale->m_dSteelSegment, 1e-6);
    EXPECT_NEAR(MeasuredLength(*Linear(L"i0")), z.m_adZeroBotChop[0] * f, kSketchTol);
    EXPECT_NEAR(MeasuredLength(*Linear(L"i1")), z.m_adOneBotChop[0] * f, kSketchTol);
    EXPECT_NEAR(MeasuredLength(*Linear(L"k1")), z.m_adOneBotChop[2] * f, kSketchTol);

    // The centre line: the centre layer's horizontal line nearest above the
    // haunches, from 3 before the pier axis to two lap lengths past the end
    // of block 1.
    const CKmPoint3d A2 = Linear(L"k0")->Point2();
    CKgLine* centre = nullptr;
    for (CKgLine* l : Horizontal(L"KW-中心"))
        if (l->StartPoint().y > A2.y && std::min(l->StartPoint().x, l->EndPoint().x) < A2.x &&
            std::max(l->StartPoint().x, l->EndPoint().x) > A2.x &&
            (centre == nullptr || l->StartPoint().y < centre->StartPoint().y))
            centre = l;
    ASSERT_NE(centre, nullptr);
    const double yc = centre->StartPoint().y;
    const double x0 = std::min(centre->StartPoint().x, centre->EndPoint().x) + 3.0;
    const double half =
        frame.m_LongitudinalStag.m_dZeroBlockLength / 2.0 + frame.m_LongitudinalStag.m_adSegmentLength[0];
    const double lap = m_sheet.m_objSteel.m_LongitudinalSteel.m_dLapLength;
    EXPECT_NEAR(std::fabs(centre->EndPoint().x - centre->StartPoint().x), 3.0 + (half + 2.0 * lap) * f, 1e-6);

    // The outer edge 30 plus the larger haunch below the centre line.
    const double yE = yc - std::max(z.m_adZeroBotChop[2], z.m_adOneBotChop[2]) * f - 30.0;
    // A1 A2 at the zero block's side web; B0 B1 at section 1's side web.
    const CKgLinearDimension* i0 = Linear(L"i0");
    EXPECT_POINT(i0->Point2(), x0 + (z.m_dCrossBeamWidth / 2.0 - z.m_dSideDiaphragmWidth - z.m_adZeroBotChop[0]) * f,
                 yE + z.SideThick(1) * f);
    // (A horizontal symbol stands on the lower point's level, a vertical one
    // on the outer point's line.)
    const CKgLinearDimension* i1 = Linear(L"i1");
    const double tw1 = frame.m_WebWidth.SideThick(1, 1);
    EXPECT_POINT(i1->Point1(), x0 + z.m_dCrossBeamWidth / 2.0 * f, yE + tw1 * f);
    EXPECT_POINT(i1->Point2(), x0 + (z.m_dCrossBeamWidth / 2.0 + z.m_adOneBotChop[0]) * f, yE + tw1 * f);
    EXPECT_NEAR(Linear(L"k1")->Point2().y, yE + (tw1 + z.m_adOneBotChop[2]) * f, kSketchTol);
    EXPECT_NEAR(i0->DirectPosition().y, i0->Point2().y - 4.0, kSketchTol);
    EXPECT_NEAR(Linear(L"k1")->DirectPosition().x, i1->Point2().x + 4.0, kSketchTol);

    // The ends and the edge: the pier end on the centre layer, block 1's end
    // dashed, the edge on the outline layer; no face up to the centre line.
    EXPECT_TRUE(HasLine(CKmPoint3d(x0, yc, 0), CKmPoint3d(x0, yE, 0), L"KW-中心"));
    const double x1 = x0 + half * f;
    EXPECT_TRUE(HasLine(CKmPoint3d(x1, yc, 0), CKmPoint3d(x1, yE, 0), L"KW-虚线"));
    EXPECT_TRUE(HasLine(CKmPoint3d(x0, yE, 0), CKmPoint3d(x1, yE, 0), L"KW-轮廓"));
    for (CKgLine* l : All<CKgLine>(CKgEnum::kLine))
    {
        if (LayerOf(l) != L"KW-轮廓" || std::fabs(l->StartPoint().x - l->EndPoint().x) > 1e-9)
            continue;
        const double x = l->StartPoint().x;
        if (x > x0 + 1e-6 && x < x1 - 1e-6)
        {
            EXPECT_FALSE(std::max(l->StartPoint().y, l->EndPoint().y) >= yc - 1e-6 &&
                         std::min(l->StartPoint().y, l->EndPoint().y) <= yE + 1e-6)
                << "a face up to the centre line at x " << x;
        }
    }
    CKmExtents3d plan;
    plan.AddPoint(CKmPoint3d(x0 - 20.0, yE - 20.0, 0.0));
    plan.AddPoint(CKmPoint3d(x1 + (2.0 * lap) * f + 20.0, yc + 30.0, 0.0));
    EXPECT_GT(RenderToPng(m_db, "zero_block_half_section_sketch", plan), 0u);
}

} // namespace
