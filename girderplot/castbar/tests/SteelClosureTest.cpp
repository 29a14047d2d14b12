// The closure sheet sets of HLDGJ on written projects: where the sets and
// their pages lie, titles, cut symbols, notes and tables, the counts of the
// quantity table, the bars of the default closure and the refusals.
#include "CKxDrawCommand.h"
#include "ReferenceBridges.h"
#include "ReviewBridges.h"
#include "RowName.h"

#include "CastBarTestUtil.h"
#include "DrawingCheck.h"
#include "DrawingCheckExpect.h"

#include "CKxBoxSectionMarkSet.h"
#include "CKxContourInfo.h"
#include "CKxProject.h"
#include "KxPlotConstants.h"
#include "KxRebarViewFit.h"

#include "CurveEntities.h"
#include "Dimension.h"
#include "Entity.h"
#include "TextEntities.h"

#include <cmath>
#include <string>
#include <vector>

#if !KXPLOT_PREVIEW_BUILD
#include "CKdLineSteelMark.h"
#endif

namespace plottest {
namespace {

using Set = CKxBoxSectionMarkSet;
using SteelClosureTest = CastSheetTest;

// The default project: 14 segments, one cell, closed bottom bars, chamfer
// mode 3 and equal closure widths give one set, six rows down.
TEST_F(SteelClosureTest, HldgjDrawsOneSetForEqualWidths)
{
    UseProject();
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_HLDGJ(CKmPoint3d()));
    const auto frames = FramePlaces();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_NEAR(frames[0].first, 0.0, 1e-9);
    EXPECT_NEAR(frames[0].second, -2790.0, 1e-9);
    EXPECT_NEAR(frames[1].first, 630.0, 1e-9);
    EXPECT_NEAR(frames[1].second, -2790.0, 1e-9);
    EXPECT_EQ(CountText(L"E—E（35#截面）"), 1);
    for (const wchar_t* cut : {L"A", L"B", L"C", L"D"})
        EXPECT_EQ(CountText(cut), 2) << CString(cut).ToUtf8();
    for (const wchar_t* title : {L"A-A", L"B-B", L"本梁段钢筋明细表", L"本梁段材料数量表", L"（共3个）"})
        EXPECT_EQ(CountText(title), 1) << CString(title).ToUtf8();
    EXPECT_EQ(CountTextContaining(L"N15钢筋沿横桥向和竖桥向按45cm间距布置，"), 2);
    SaveDrawing("HLDGJ_default");
}

// A crowned deck: the transverse deck bars are drawn in two halves, their
// break marks clear of the slope texts and the label circles.
TEST_F(SteelClosureTest, HldgjCrownedDeckPassesTheDrawingCheck)
{
    UseProject([](CKxProject& p) {
        p.m_General.m_TransSlope.m_dLeftSlope = 0.02;
        p.m_General.m_TransSlope.m_dRightSlope = 0.015;
    });
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_HLDGJ(CKmPoint3d()));
    EXPECT_GE(CountText(L"1.5%"), 2); // the right halves of the two deck bars
    EXPECT_TRUE(drawcheck::WithinKnownFindings(db(), {0, 0, 0, 0}));
    SaveDrawing("HLDGJ_crowned");
}

// The columns beside the elevations (bar chains, slabs, depth) stand apart by
// what their texts need: a text too long for its run ("2X6.15", "15.68")
// steps out past its neighbours' extension lines and the rows outside move
// past it, so that no line runs through a text there. The elevations stand
// on the second page left of the half plans (x < 790).
TEST_F(SteelClosureTest, HldgjElevationColumnsStrikeNoText)
{
    UseProject();
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_HLDGJ(CKmPoint3d()));
    std::vector<drawcheck::Finding> struck;
    for (const drawcheck::Finding& f : drawcheck::CheckLinesThroughTexts(db())) {
        const size_t at = f.text.rfind(" at (");
        const double x = at == std::string::npos ? 0.0 : std::stod(f.text.substr(at + 5));
        if (at == std::string::npos || (x >= 630.0 && x < 790.0))
            struck.push_back(f);
    }
    EXPECT_TRUE(struck.empty()) << drawcheck::FindingsText(struck);
}

// No two label circles of the closure sheet touch.
TEST_F(SteelClosureTest, HldgjMarkCirclesStandApart)
{
    UseProject();
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_HLDGJ(CKmPoint3d()));
    for (const std::string& pair : MarkCirclesCloserThan(0.5))
        ADD_FAILURE() << pair;
}

// The half plan's title stands clear of the overall width printed over the
// plan's top chain: its text's foot 4 or more above the dimension's top
// (with the plan 30 below the title, its underline touched the "200").
TEST_F(SteelClosureTest, PlanTitleStandsClearOfTheTopWidth)
{
    UseProject();
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_HLDGJ(CKmPoint3d()));
    const cadhost::Extents3* title = nullptr;
    cadhost::Extents3 titleBox;
    for (const cadhost::DbObject* t : entities(cadhost::ObjectType::Text))
        if (static_cast<const cadhost::TextEntity*>(t)->textString() == L"半C-C") {
            titleBox = static_cast<const cadhost::Entity*>(t)->geomExtents(db());
            title = &titleBox;
        }
    ASSERT_NE(title, nullptr);
    double highest = -1e9;
    for (const cadhost::DbObject* d : entities(cadhost::ObjectType::Dimension)) {
        const cadhost::Extents3 e = static_cast<const cadhost::Entity*>(d)->geomExtents(db());
        const bool below = e.maxPoint().y < title->minPoint().y && e.maxPoint().y > title->minPoint().y - 30.0;
        const bool across = e.minPoint().x < title->maxPoint().x && e.maxPoint().x > title->minPoint().x;
        if (below && across)
            highest = std::max(highest, e.maxPoint().y);
    }
    ASSERT_GT(highest, -1e9);
    EXPECT_GE(title->minPoint().y - highest, 4.0);
}

TEST_F(SteelClosureTest, SectionTitleCarriesTheSectionScale)
{
    UseProject();
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_HLDGJ(CKmPoint3d()));
    bool found = false;
    for (const auto& [x, y] : TextPlaces(L"1：50"))
        found = found || (std::abs(x - 215.0) < 20.0 && std::abs(y - (-2790.0 + 277.0)) < 5.0);
    EXPECT_TRUE(found);
}

// A wider mid-span closure: the side-span set two page widths to the right,
// each with its own section number and count.
TEST_F(SteelClosureTest, DifferentWidthsDrawTheSideSpanSetToTheRight)
{
    // The mid span grows with its closure.
    const auto wider = [](CKxProject& p)
    {
        p.m_Contour.m_LongitudinalStag.m_dMidClosureLength = 2.4;
        CloseSpans(p);
    };
    EXPECT_EQ(DataCheckErrors(wider), std::vector<CString>());
    UseProject(wider);
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_HLDGJ(CKmPoint3d()));
    const auto frames = FramePlaces();
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_NEAR(frames[2].first, 1260.0, 1e-9);
    EXPECT_NEAR(frames[3].first, 1890.0, 1e-9);
    EXPECT_EQ(CountText(L"E—E（35#截面）"), 1);
    EXPECT_EQ(CountText(L"E—E（5#截面）"), 1);
    EXPECT_EQ(CountText(L"（共1个）"), 1);
    EXPECT_EQ(CountText(L"（共2个）"), 1);
    EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
    SaveDrawing("HLDGJ_two_sets");
}

TEST_F(SteelClosureTest, WithoutMidSpansOnlyTheSideSpanClosureIsDrawn)
{
    UseProject([](CKxProject& p) { p.m_General.m_SpanLayout.m_iMidSpanCount = 0; });
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_HLDGJ(CKmPoint3d()));
    EXPECT_EQ(FramePlaces().size(), 2u);
    EXPECT_EQ(CountText(L"E—E（5#截面）"), 1);
    EXPECT_EQ(CountText(L"（共2个）"), 1);
}

TEST_F(SteelClosureTest, WithoutAProjectNothingIsDrawn)
{
    CKxSteelSheet sheet;
    EXPECT_FALSE(sheet.Do_HLDGJ(CKmPoint3d()));
    EXPECT_EQ(CountEntities(), 0);
}

struct RefusalRow
{
    const char* name;
    std::function<void(CKxDrawSteelClosure&)> edit;
};

class ClosureRefusalTest : public CastSheetTest, public ::testing::WithParamInterface<RefusalRow>
{
};

// Spacings that would step the positions or erection columns forever, and
// scales that are not positive, are refused before anything is drawn.
TEST_P(ClosureRefusalTest, RefusedBeforeDrawing)
{
    ASSERT_TRUE(PrepareClosure());
    GetParam().edit(*m_closure);
    EXPECT_FALSE(m_closure->DrawWorking(CKmPoint3d(), false));
    EXPECT_EQ(CountEntities(), 0);
    EXPECT_GE(printed().Find(L"未绘制"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Closure, ClosureRefusalTest,
    ::testing::Values(
        RefusalRow{"ZeroTransverseSpacing", [](CKxDrawSteelClosure& g) { g.m_Steel.m_TransverseSteel.m_dSpace = 0.0; }},
        RefusalRow{"NegativeTransverseSpacing",
                   [](CKxDrawSteelClosure& g) { g.m_Steel.m_TransverseSteel.m_dSpace = -0.1; }},
        RefusalRow{"ZeroErectionSpacing",
                   [](CKxDrawSteelClosure& g) { g.m_Steel.m_AuxiliarySteel.m_dLongSpace = 0.0; }},
        RefusalRow{"ZeroDrawScale", [](CKxDrawSteelClosure& g) { g.m_dViewScale[0] = 0.0; }}),
    RowName());

// A section the engine refuses leaves page 1's frame and title only.
TEST_F(SteelClosureTest, FailedCrossSectionLeavesTheFirstFrameOnly)
{
    ASSERT_TRUE(PrepareClosure());
    m_closure->m_Contour.m_BoxGriderSection.m_iBoxCount = 0;
    EXPECT_FALSE(m_closure->DrawWorking(CKmPoint3d(), false));
    EXPECT_EQ(FramePlaces().size(), 1u);
    EXPECT_EQ(CountText(L"E—E（35#截面）"), 1);
    EXPECT_EQ(CountText(L"A-A"), 0);
}

// 2.0 m less two 5 cm end covers is 19 spacings of 10 cm: 20 positions.
TEST_F(SteelClosureTest, DefaultClosureHasTwentyTransversePositionsAndTwoMetreBars)
{
    ASSERT_TRUE(PrepareClosure());
    ASSERT_TRUE(m_closure->DrawWorking(CKmPoint3d(), false));
    EXPECT_EQ(m_closure->m_FacadeBarPoints1.GetSize(), 21);
    EXPECT_EQ(m_closure->m_SteelMark.Mark(Set::SlotTransTopTop)->m_iCount1, 20);
    EXPECT_EQ(m_closure->m_SteelMark.Mark(Set::SlotStirrupLeft)->m_iCount1, 20);
    EXPECT_EQ(m_closure->m_SteelMark.Mark(Set::SlotArmChop)->m_iCount1, 40);
#if !KXPLOT_PREVIEW_BUILD
    for (int slot : {0, 1, 2, 3, 4, 5, 6, 8}) {
        const auto* bar = dynamic_cast<const CKdLineSteelMark*>(m_closure->m_SteelMark.Mark(slot));
        ASSERT_NE(bar, nullptr);
        EXPECT_NEAR(bar->m_dLength, 2.0, 1e-9) << slot;
        EXPECT_EQ(bar->m_strLine1, CString(L"200.0")) << slot;
    }
#endif
}

// The 60 mm rule of the positions is full size at the elevation's scale:
// 2.04 m leaves 4 cm beyond 19 spacings, so two equal end gaps of 7 cm,
// whatever the section scale (at 1:100 the rest would count as 8 cm).
TEST_F(SteelClosureTest, PositionRemainderIsJudgedAtTheDrawScale)
{
    const auto closures = [](CKxProject& p)
    {
        p.m_Contour.m_LongitudinalStag.m_dMidClosureLength = 2.04;
        p.m_Contour.m_LongitudinalStag.m_dSideClosureLength = 2.04;
        CloseSpans(p);
    };
    EXPECT_EQ(DataCheckErrors(closures), std::vector<CString>());
    ASSERT_TRUE(PrepareClosure(closures));
    m_closure->m_dViewScale[2] = 100.0;
    ASSERT_TRUE(m_closure->DrawWorking(CKmPoint3d(), false));
    const std::vector<double> xs = m_closure->TransversePositions(0.0);
    ASSERT_EQ(xs.size(), 21u);
    EXPECT_NEAR((xs[1] - xs[0]) * 50.0, 70.0, 1e-6);
    EXPECT_NEAR((xs[2] - xs[1]) * 50.0, 70.0, 1e-6);
    EXPECT_NEAR((xs[3] - xs[2]) * 50.0, 100.0, 1e-6);
}

TEST_F(SteelClosureTest, ConcreteVolumeIsTheHollowSectionTimesTheWidth)
{
    ASSERT_TRUE(PrepareClosure());
    CKxContourInfo info;
    info.SetContour(m_closure->m_Contour);
    const double expected = info.GetCantileverCloseVolume(0);
    EXPECT_GT(expected, 0.0);
    EXPECT_NEAR(m_closure->CloseConcreteVolume(false), expected, 1e-12);
    ASSERT_TRUE(m_closure->DrawWorking(CKmPoint3d(), false));
    // The quantity table leaves the contour in metres again.
    EXPECT_NEAR(m_closure->CloseConcreteVolume(false), expected, 1e-9);
}

struct CountRow
{
    const char* name;
    int kinds;
    bool side;
    int midSpans;
    int count;
};

class ClosureCountTest : public CastSheetTest, public ::testing::WithParamInterface<CountRow>
{
};

TEST_P(ClosureCountTest, WholeBridgeCount)
{
    const CountRow& row = GetParam();
    ASSERT_TRUE(PrepareClosure([&](CKxProject& p) { p.m_General.m_SpanLayout.m_iMidSpanCount = row.midSpans; }));
    m_closure->m_CloseKindCount = row.kinds;
    EXPECT_EQ(m_closure->ClosureCount(row.side), row.count);
}

INSTANTIATE_TEST_SUITE_P(Closure, ClosureCountTest,
                         ::testing::Values(CountRow{"OneSetForAll", 1, false, 1, 3},
                                           CountRow{"OneSetThreeMidSpans", 1, false, 3, 5},
                                           CountRow{"SideSpan", 0, true, 3, 2},
                                           CountRow{"MidSpan", 0, false, 3, 3}),
                         RowName());

// One closure of 1, 2 or 3 cells per test, each a drawing of its own.
struct ClosureCellRow
{
    const char* name;
    int cells;
    drawcheck::KnownFindings known = {}; // overlapping texts, outside, duplicates, chains
};

class ClosureCellTest : public CastSheetTest, public ::testing::WithParamInterface<ClosureCellRow>
{
};

// Cut B stands in cell (m - 1) / 2 of m: the only cell, the left cell of
// two, the middle of three, the left middle one of four.
TEST_P(ClosureCellTest, CutBFollowsTheCellCount)
{
    const int cells = GetParam().cells;
    ASSERT_TRUE(PrepareClosure([&](CKxProject& p) { SetWideDeckCells(p, cells); }));
    ASSERT_TRUE(m_closure->DrawWorking(CKmPoint3d(), false));
    CKmPointArray centres;
    m_closure->AnalyseBoxCenterLine(centres);
    ASSERT_EQ(centres.GetSize(), cells);
    const double crown = m_closure->m_SteelSection.m_pBoxSection->ptCrown.x;
    const double xc = centres[(cells - 1) / 2].x;
    if (cells % 2 == 0)
        EXPECT_LT(xc, crown - 1.0);
    else
        EXPECT_NEAR(xc, crown, 1e-6);
}

// The half plans' chains meet at the centre line: each chain's part there
// prints its text on its own half (the bottom's stepped across its line
// onto the top's), and over the middle web of two cells both halves print
// the mirrored bars alike (the top printed "4.9" facing "4.89").
TEST_P(ClosureCellTest, HalfPlanChainsMeetAtTheCentreLineEachOnItsSide)
{
    const int cells = GetParam().cells;
    ASSERT_TRUE(PrepareClosure([&](CKxProject& p) { SetWideDeckCells(p, cells); }));
    ASSERT_TRUE(m_closure->DrawWorking(CKmPoint3d(), false));
    const double axis = HalfWidthAxis();
    // Left and right, each a top and a bottom part.
    ExpectChainsMeetEachOnItsSide(axis, cells == 2);
}

// HLDGJ drawn whole with the cells: the drawing check within the row's known
// findings and the drawing for the audit.
TEST_P(ClosureCellTest, HldgjPassesTheDrawingCheck)
{
    const int cells = GetParam().cells;
    const auto edit = [&](CKxProject& p) { SetWideDeckCells(p, cells); };
    EXPECT_EQ(DataCheckErrors(edit), std::vector<CString>());
    UseProject(edit);
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_HLDGJ(CKmPoint3d()));
    EXPECT_TRUE(drawcheck::WithinKnownFindings(db(), GetParam().known));
    SaveDrawing("HLDGJ_cells_" + std::to_string(cells));
}

// Page 1 of HLDGJ with the cells: E—E's girder depth ("300"), bottom width
// ("575") and centre-line caption meet no other text (the bar codes of the
// middle cell, the bottom chain's staggered texts, the axis web's
// thickness), and no note meets the stirrup shapes beside it.
TEST_P(ClosureCellTest, PageOneDimensionsAndNotesStandClear)
{
    const int cells = GetParam().cells;
    UseProject([&](CKxProject& p) { SetWideDeckCells(p, cells); });
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_HLDGJ(CKmPoint3d()));
    int notes = 0;
    for (const cadhost::DbObject* t : entities(cadhost::ObjectType::Text, L"KW-附注"))
        notes += static_cast<const cadhost::TextEntity*>(t)->textString().IsEmpty() ? 0 : 1;
    EXPECT_GT(notes, 0);
    for (const drawcheck::Finding& f : drawcheck::CheckDrawing(db())) {
        if (f.kind != drawcheck::FindingKind::OverlappingTexts || f.text.find("on page 1") == std::string::npos)
            continue;
        for (const char* name : {"\"300\"", "\"575\"", "\"箱\"", "\"梁\"", "\"中\"", "\"心\"", "\"线\"", "KW-附注"})
            EXPECT_EQ(f.text.find(name), std::string::npos) << f.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Closure, ClosureCellTest,
                         ::testing::Values(ClosureCellRow{"OneCell", 1}, ClosureCellRow{"TwoCells", 2},
                                           // The 17 m deck with E—E at 1:75: the edge-web
                                           // stirrups stand beside it. The bottom loop
                                           // (10.9 m) is drawn smaller to stay on page 1;
                                           // A-A's depth and B-B's slab thickness step
                                           // their texts across their lines clear of the
                                           // chains'.
                                           ClosureCellRow{"ThreeCells", 3},
                                           // The 21 m deck with E—E at 1:100: the edge-web
                                           // stirrups keep inside the frame and page 2's
                                           // notes above its bottom under the longer
                                           // schedule.
                                           ClosureCellRow{"FourCells", 4}),
                         RowName());

} // namespace
} // namespace plottest

namespace plottest {
namespace {

// The plan is (W_t + W_b) / 2 high with the centre line W_t / 2 below its
// top, and its transverse lines stand at A-A's stirrup offsets.
TEST_F(SteelClosureTest, PlanTransverseLinesFollowTheElevationPositions)
{
    ASSERT_TRUE(PrepareClosure());
    ASSERT_TRUE(m_closure->DrawWorking(CKmPoint3d(), false));
    const CKmPointArray& plan = m_closure->m_PlanPoints;
    ASSERT_EQ(plan.GetSize(), 4);
    // The quantity table left the contour in metres.
    const double wt = m_closure->m_Contour.m_BoxGriderSection.m_dTopWidth * 1000.0 / m_closure->m_dViewScale[0];
    const CKrBoxSection& s = *m_closure->m_SteelSection.m_pBoxSection;
    const double wb = s.ptBotRight.x - s.ptBotLeft.x;
    EXPECT_NEAR(plan[0].y - plan[3].y, (wt + wb) / 2.0, 1e-9);
    const CKmPointArray& facade = m_closure->m_FacadeOuterPoints;
    const CKmPointArray& stations = m_closure->m_FacadeBarPoints1;
    std::vector<double> expected;
    for (int k = 1; k < stations.GetSize(); ++k)
        expected.push_back(plan[0].x + stations[k].x - facade[0].x);
    std::vector<double> found;
    for (const cadhost::DbObject* e : entities(cadhost::ObjectType::Line, L"KW-预筋")) {
        const auto* line = static_cast<const cadhost::LineEntity*>(e);
        const double x = line->startPoint().x;
        if (x > plan[0].x && x < plan[1].x && std::abs(line->endPoint().x - x) < 1e-9 &&
            std::abs(line->startPoint().y - line->endPoint().y) > wt / 4.0)
            found.push_back(x);
    }
    ASSERT_EQ(found.size(), expected.size());
    for (size_t i = 0; i < found.size(); ++i)
        EXPECT_NEAR(found[i], expected[i], 1e-9) << i;
}

} // namespace
} // namespace plottest

namespace plottest {
namespace {

// A-A, B-B and the plan chain the same 19 spacings of 10 cm; B-B and the
// plan give the overall length too, A-A and B-B their heights.
TEST_F(SteelClosureTest, ElevationsAndPlanDimensionTheSamePositions)
{
    ASSERT_TRUE(PrepareClosure());
    ASSERT_TRUE(m_closure->DrawWorking(CKmPoint3d(), false));
    int chains = 0;
    for (const cadhost::DbObject* d : entities(cadhost::ObjectType::Dimension))
        chains += static_cast<const cadhost::Dimension*>(d)->dimensionText() == CString(L"19X10") ? 1 : 0;
    EXPECT_EQ(chains, 3);
}

} // namespace
} // namespace plottest

namespace plottest {
namespace {

// Beside each end of the half plans the two halves' bar chains, then their
// half widths: a chain text stepped out past its line, or into the room
// among its extension lines, keeps clear of the other dimensions' lines, and
// the half widths move out past such texts: no line runs through a text of
// the columns ("575.0/2" and "10X15" through "7.5" at the centre line of the
// default deck). The mid-span and the side-span closure of every reference
// and review bridge, their views scaled as HLDGJ scales them.
class ClosurePlanColumns : public CastBarTest, public ::testing::WithParamInterface<refbridge::ReferenceBridge>
{
protected:
    // The bridges' sheets are held to the whole drawing check by the bridge
    // drawing tests, with their known findings.
    ClosurePlanColumns() { m_checkAtEnd = false; }
};

TEST_P(ClosurePlanColumns, NoLineRunsThroughATextOfTheColumnsBesideThePlan)
{
    for (bool side : {false, true}) {
        cadhost::host().newDrawing();
        ASSERT_TRUE(PrepareClosure(GetParam().edit));
        CKxDrawSteelClosure& c = *m_closure;
        const KxRebarViewFit::Scales fitted =
            KxRebarViewFit::Fit(KxRebarViewFit::Sheet::Closure, m_sheet->m_objContour,
                                {c.m_dViewScale[0], c.m_dViewScale[KxPlot::kSectionView]}, c.m_dFrameWidth, c.m_dFrameHeight);
        if (fitted.facade <= 0.0 || fitted.section <= 0.0)
            continue;
        c.m_dViewScale[0] = c.m_dViewScale[1] = fitted.facade;
        c.m_dViewScale[KxPlot::kSectionView] = fitted.section;
        ASSERT_TRUE(c.DrawWorking(CKmPoint3d(), side)) << (side ? "side span" : "mid-span");
        const CKmPointArray& q = c.m_PlanPoints;
        ASSERT_EQ(q.GetSize(), 4);
        // Where a line runs through a text: beside the plan's ends, at its height.
        std::vector<drawcheck::Finding> struck;
        for (const drawcheck::Finding& f : drawcheck::CheckLinesThroughTexts(db())) {
            const size_t at = f.text.rfind(" at (");
            ASSERT_NE(at, std::string::npos) << f.text;
            const double x = std::stod(f.text.substr(at + 5));
            const double y = std::stod(f.text.substr(f.text.find(", ", at) + 2));
            const bool beside = (x > q[0].x - 60.0 && x < q[0].x) || (x > q[1].x && x < q[1].x + 60.0);
            if (beside && y >= q[3].y - 10.0 && y <= q[0].y)
                struck.push_back(f);
        }
        EXPECT_TRUE(struck.empty()) << (side ? "side span" : "mid-span") << "\n" << drawcheck::FindingsText(struck);
    }
}

INSTANTIATE_TEST_SUITE_P(Bridges, ClosurePlanColumns, ::testing::ValuesIn(refbridge::AllBridges()), RowName());

} // namespace
} // namespace plottest
