// The mid-span diaphragm's rebar page: "s1" to "s5" on the section E—E that
// DrawWorking drew, anchored on the recorded bars; a row whose bars were not
// recorded is left out, with no exception.
#include "CKxDrawMidSpanDiaphragm.h"
#include "OutlineSketch.h"
#include "SceneRender.h"

#include "CKxProject.h"

#include "CKgAlignDimension.h"

#include <algorithm>
#include <cmath>

namespace
{

class MidSpanDiaphragmSketch : public OutlineSketch
{
protected:
    void SetUp() override
    {
        OutlineSketch::SetUp();
        CKxProject project;
        m_view.m_Steel.GetDataFromProject(&project);
        m_view.m_Contour = m_contour;
        ASSERT_EQ(m_view.AttachSketchWnd(&m_sketch, true), CKgEnum::eOk);
        ASSERT_EQ(m_view.InitDocumentCondition(), 1);
        ASSERT_TRUE(m_view.DrawWorking(CKmPoint3d(0, 0, 0)));
    }
    // Keeps the first n recorded legs and m recorded bars and symbols again.
    void Redim(int legs, int bars)
    {
        m_sketch.RemoveAllEntAndItem();
        m_view.m_SectStirrupPoints.SetSize(legs);
        m_view.m_SectTransPoints.SetSize(bars);
        m_view.DimMidSpanDiaphragm();
    }

    CKxDrawMidSpanDiaphragm m_view;
};

TEST_F(MidSpanDiaphragmSketch, DefaultProjectHasFiveSymbolsOnTheBars)
{
    const CKmPointArray& V = m_view.m_SectStirrupPoints;
    const CKmPointArray& T = m_view.m_SectTransPoints;
    ASSERT_GE(V.GetSize(), 7);
    ASSERT_GE(T.GetSize(), 5);
    m_view.DimMidSpanDiaphragm();
    EXPECT_EQ(Keys(), (std::vector<std::wstring>{L"s1", L"s2", L"s3", L"s4", L"s5"}));
    for (const wchar_t* key : {L"s1", L"s2", L"s3", L"s4", L"s5"})
        EXPECT_EQ(LayerOf(Item(key)), L"KW-标注") << key;

    // "s1" between the sixth and seventh leg, above them.
    const CKgLinearDimension* s1 = Linear(L"s1");
    ASSERT_NE(s1, nullptr);
    EXPECT_NEAR(s1->Point1().x, V[5].x, kSketchTol);
    EXPECT_NEAR(s1->Point2().x, V[6].x, kSketchTol);
    EXPECT_NEAR(MeasuredLength(*s1), V[6].x - V[5].x, kSketchTol);
    EXPECT_GT(V[6].x - V[5].x, 0.0);
    // "s2" between the fourth and fifth bar.
    EXPECT_NEAR(MeasuredLength(*Linear(L"s2")), T[4].y - T[3].y, kSketchTol);
    // "s3": the bar's end from the web's outer face, the default edge distance.
    const CKrBoxSection& s = m_view.m_BoxSection;
    const CKgLinearDimension* s3 = Linear(L"s3");
    EXPECT_POINT(s3->Point1(), T[0].x, T[0].y);
    EXPECT_NEAR(s3->Point2().y, T[0].y, kSketchTol);
    EXPECT_LT(s3->Point2().x, T[0].x);
    EXPECT_GT(s3->Point2().x, s.ptBotLeft.x - 50.0);
    // "s4" up to the deck, "s5" from the bottom, both at the first leg.
    const CKgLinearDimension* s4 = Linear(L"s4");
    EXPECT_POINT(s4->Point1(), V[0].x, V[0].y);
    EXPECT_NEAR(s4->Point2().x, V[0].x, kSketchTol);
    EXPECT_GT(s4->Point2().y, V[0].y);
    const CKgLinearDimension* s5 = Linear(L"s5");
    EXPECT_POINT(s5->Point1(), V[0].x, s.ptBotLeft.y);
    EXPECT_NEAR(s5->Point2().x, V[0].x, kSketchTol);
    // Offset 4 to the right: "s5"'s dimension line lies right of the first leg.
    EXPECT_NEAR(s5->DirectPosition().x, V[0].x + 4.0, kSketchTol);
    EXPECT_NEAR(s4->DirectPosition().x, V[0].x - 4.0, kSketchTol);
    EXPECT_NEAR(s1->DirectPosition().y, std::max(V[5].y, V[6].y) + 4.0, kSketchTol);
}

struct RowsCase
{
    const char* name;
    int legs;
    int bars;
    std::vector<std::wstring> keys;
};

class MidSpanDiaphragmRows : public MidSpanDiaphragmSketch, public testing::WithParamInterface<RowsCase>
{
};

TEST_P(MidSpanDiaphragmRows, RowsOnlyWhenTheirBarsExist)
{
    const RowsCase& c = GetParam();
    EXPECT_NO_THROW(Redim(c.legs, c.bars));
    EXPECT_EQ(Keys(), c.keys);
}

INSTANTIATE_TEST_SUITE_P(Counts, MidSpanDiaphragmRows,
                         testing::Values(RowsCase{"SevenAndFive", 7, 5, {L"s1", L"s2", L"s3", L"s4", L"s5"}},
                                         RowsCase{"SixLegs", 6, 5, {L"s2", L"s3", L"s4", L"s5"}},
                                         RowsCase{"FourBars", 7, 4, {L"s1", L"s3", L"s4", L"s5"}},
                                         RowsCase{"NoLegs", 0, 5, {L"s2", L"s3"}},
                                         RowsCase{"NoBars", 7, 0, {L"s1", L"s4"}}, RowsCase{"Nothing", 0, 0, {}}),
                         [](const testing::TestParamInfo<RowsCase>& info) { return std::string(info.param.name); });

TEST_F(MidSpanDiaphragmSketch, Renders)
{
    m_view.DimMidSpanDiaphragm();
    EXPECT_GT(RenderToPng(m_db, "mid_span_diaphragm_sketch"), 0u);
}

} // namespace
