// The cantilever segment sheet on written projects: the E—E title and its
// section numbers, the cut symbols, the page layout per segment, the
// refusals and the engine's failure.
#include "CantileverTestUtil.h"
#include "DrawingCheck.h"
#include "DrawingCheckExpect.h"
#include "RowName.h"

#include "CKrBoxSection.h"
#include "CKxDrawScale.h"
#include "CKxTrigidContour.h"

#include "Entity.h"
#include "TextEntities.h"

#include <cmath>
#include <functional>
#include <string>

namespace plottest {
namespace {

TEST_F(CantileverTest, SegmentTwoOfTheDefaultIsTitledWithBothSectionNumbers)
{
    ASSERT_EQ(DrawSegment(2), 1);
    EXPECT_EQ(CountText(L"E—E（18、22号截面）"), 1);
    EXPECT_GE(CountText(L"1：50"), 3); // E—E, A-A, B-B and the plans
    EXPECT_EQ(CountText(L"A-A"), 1);
    EXPECT_EQ(CountText(L"B-B"), 1);
    SaveDrawing("cantilever_segment2");
}

TEST_F(CantileverTest, WithoutMidSpanTheTitleHasOneNumber)
{
    ASSERT_EQ(DrawSegment(2, [](CKxProject& p) { p.m_General.m_SpanLayout.m_iMidSpanCount = 0; }), 1);
    EXPECT_EQ(CountText(L"E—E（18号截面）"), 1);
    EXPECT_EQ(CountText(L"E—E（18、22号截面）"), 0);
}

TEST_F(CantileverTest, SectionNumbersAreSymmetricAboutTheMiddle)
{
    const auto tenSegments = [](CKxProject& p)
    {
        p.m_Contour.m_LongitudinalStag.m_iSegmentCount = 10;
        CloseSpans(p);
    };
    EXPECT_EQ(DataCheckErrors(tenSegments), std::vector<CString>());
    ASSERT_EQ(DrawSegment(2, tenSegments), 1);
    EXPECT_EQ(CountText(L"E—E（14、18号截面）"), 1);
}

TEST_F(CantileverTest, SectionScaleIsTheSectionsAndElevationScaleTheSegments)
{
    ASSERT_EQ(DrawSegment(3, [](CKxProject& p) {
                  p.m_General.m_DrawScale.m_dSteelSection = 40.0;
                  p.m_General.m_DrawScale.m_dSteelSegment = 60.0;
              }),
              1);
    EXPECT_EQ(CountText(L"1：40"), 1);
    EXPECT_GE(CountText(L"1：60"), 2);
}

// The "B" cut runs through the centre of cell (count - 1) / 2: the single
// cell's and the middle cell's centres are on the axis of the symmetric
// section, the first of two cells lies left of it.
struct CutCase
{
    const char* name;
    int cells;
    int centreIndex;
    drawcheck::KnownFindings known = {}; // overlapping texts, outside, duplicates, chains
};

// The cells on a deck wide enough for them; the 17 m deck of three cells
// is drawn at 1:100, as at 1:50 its section (340 wide) and plan (340 tall)
// would not fit a page.
void SetCutCells(CKxProject& p, int cells)
{
    SetCells(p, cells);
    if (cells >= 3) {
        p.m_General.m_DrawScale.m_dSteelSegment = 75.0;
    }
}

class CantileverCutTest : public CantileverTest, public ::testing::WithParamInterface<CutCase>
{
};

TEST_P(CantileverCutTest, CutBRunsThroughTheMiddleCell)
{
    const CutCase c = GetParam();
    const auto cells = [&](CKxProject& p) { SetCutCells(p, c.cells); };
    EXPECT_EQ(DataCheckErrors(cells), std::vector<CString>());
    ASSERT_EQ(DrawSegment(2, cells), 1);
    const CKxDrawCantilever& g = Cantilever();
    CKmPointArray centres;
    ASSERT_EQ(g.AnalyseBoxCenterLine(centres), 1);
    ASSERT_EQ(centres.GetSize(), c.cells);
    // Back from the elevation scale to E—E as drawn on page 0.
    const double ratio = g.m_dViewScale[2] / g.m_dViewScale[0];
    const double q = g.m_SectionOrigin.x;
    const double expected = q + (centres[c.centreIndex].x - q) / ratio;
    const auto texts = TextEntities(L"B");
    ASSERT_EQ(texts.size(), 2u);
    for (const cadhost::TextEntity* t : texts)
        EXPECT_NEAR(t->position().x, expected, 8.0);
    const CKrBoxSection& s = *g.m_SteelSection.m_pBoxSection;
    const double axis = q + ((s.ptBotLeft.x + s.ptBotRight.x) / 2.0 - q) / ratio;
    if (c.cells == 2)
        EXPECT_LT(expected, axis - 10.0);
    else
        EXPECT_NEAR(expected, axis, 1e-6);
    EXPECT_TRUE(drawcheck::WithinKnownFindings(db(), c.known));
    // E—E (page 1) has none: the labels of both faces of a narrow cell
    // stand apart.
    const std::string pageOne = " on page 1";
    for (const drawcheck::Finding& f : drawcheck::CheckDrawing(db())) {
        EXPECT_FALSE(f.text.size() >= pageOne.size() &&
                     f.text.compare(f.text.size() - pageOne.size(), pageOne.size(), pageOne) == 0)
            << f.text;
    }
    SaveDrawing(std::string("cantilever_cut_") + c.name);
}

// The half plans' chains meet at the bridge axis: the text of each chain's
// part at the axis stays on its own half (the top slab's above the axis, the
// bottom slab's below; the top's went past the axis onto the bottom's), and
// where the middle web stands over the axis (two cells) both halves print
// its mirrored bars alike (the top printed "4.9" facing "4.92").
TEST_P(CantileverCutTest, HalfPlanChainsMeetAtTheAxisEachOnItsSide)
{
    const CutCase c = GetParam();
    ASSERT_EQ(DrawSegment(2, [&](CKxProject& p) { SetCutCells(p, c.cells); }), 1);
    const CKxDrawCantilever& g = Cantilever();
    const double axis = HalfWidthAxis();
    EXPECT_NEAR(axis, g.m_PlanPoints[0].y - g.m_Contour.m_BoxGriderSection.m_dTopWidth / 2.0, 1e-6);
    // Near and far end, each a top and a bottom part.
    ExpectChainsMeetEachOnItsSide(axis, c.cells == 2);
}

INSTANTIATE_TEST_SUITE_P(Cells, CantileverCutTest,
                         ::testing::Values(CutCase{"OneCell", 1, 0}, CutCase{"TwoCells", 2, 0},
                                           CutCase{"ThreeCells", 3, 1}),
                         RowName());

// On a wide sheet the stirrup shapes, one per web, stand in a row right of
// the half plans, clear of the plan's right overalls, and with their label
// circles inside the third page's drawing area (it ends 405 right of the
// frame). Three cells ran the row onto the plan's chains and past the page.
class CantileverStirrupRowTest : public CantileverTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(CantileverStirrupRowTest, StandsBesideThePlanInsideThePage)
{
    const int cells = GetParam();
    const auto edit = [&](CKxProject& p) {
        SetCells(p, cells);
        // The 17 m deck of three cells: its plan fits a page at 1:75.
        if (cells >= 3)
            p.m_General.m_DrawScale.m_dSteelSegment = 75.0;
    };
    EXPECT_EQ(DataCheckErrors(edit), std::vector<CString>());
    ASSERT_EQ(DrawSegment(2, edit), 1);
    SaveDrawing("cantilever_stirrup_row_cells" + std::to_string(cells));
    ASSERT_EQ(Cantilever().m_LayoutWide, 1);
    const double page = 2.0 * 630.0;
    const double reach = Cantilever().PlanRightReach();
    ASSERT_GT(reach, page);
    // The shapes: tall closed outlines on the rebar layer right of the plan.
    std::vector<cadhost::Extents3> shapes;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Polyline, L"KW-钢筋")) {
        const cadhost::Extents3 box = static_cast<const cadhost::Entity*>(o)->geomExtents(db());
        const double mid = (box.minPoint().x + box.maxPoint().x) / 2.0;
        if (mid > reach - 20.0 && mid < page + 630.0 && box.maxPoint().y - box.minPoint().y > 50.0)
            shapes.push_back(box);
    }
    ASSERT_EQ(shapes.size(), static_cast<size_t>(cells + 1));
    for (const cadhost::Extents3& box : shapes)
        EXPECT_GT(box.minPoint().x, reach);
    int circles = 0;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Circle, L"KW-标注")) {
        const cadhost::Extents3 box = static_cast<const cadhost::Entity*>(o)->geomExtents(db());
        if (box.minPoint().x < reach || box.minPoint().x > page + 630.0)
            continue;
        ++circles;
        EXPECT_LE(box.maxPoint().x, page + 405.0);
    }
    EXPECT_EQ(circles, cells + 1);
}

INSTANTIATE_TEST_SUITE_P(Cells, CantileverStirrupRowTest, ::testing::Values(1, 2, 3));

// Compact (three pages) while twice the elevation height, the near-end depth
// plus 55, stays below the frame height; wide (four pages) otherwise.
class CantileverLayoutTest : public CantileverTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(CantileverLayoutTest, PagesFollowTheElevationHeight)
{
    const int segment = GetParam();
    ASSERT_EQ(DrawSegment(segment, {}, CKmPoint3d(100.0, 200.0, 0.0)), 1);
    const CKxTrigidContour& rigid = m_cantileverSheet->m_objContour.m_TrigidContour[0];
    const double units = 1000.0 / m_cantileverSheet->m_pDrawScale->m_dSteelSegment;
    const double depth = rigid.GetBeamDepth(rigid.GetCantileverSectX(segment - 1)) * units;
    const double H = Cantilever().m_dFrameHeight;
    const bool wide = !(H - 2.0 * (depth + 55.0) > 0.0);
    EXPECT_EQ(Cantilever().m_LayoutWide, wide ? 1 : 0) << depth;
    const auto frames = FramePlaces();
    ASSERT_EQ(frames.size(), wide ? 4u : 3u);
    for (size_t k = 0; k < frames.size(); ++k) {
        EXPECT_NEAR(frames[k].first, 100.0 + 630.0 * k, 1e-9);
        EXPECT_NEAR(frames[k].second, 200.0, 1e-9);
    }
    // B-B beside A-A when wide, below it when compact.
    const CKmPoint3d& aa = Cantilever().m_FacadeOuterOrigin;
    const CKmPoint3d& bb = Cantilever().m_FacadeInnerOrigin;
    if (wide) {
        EXPECT_NEAR(bb.y, aa.y, 1e-9);
        EXPECT_NEAR(bb.x, aa.x + 190.0, 1e-9);
    } else {
        EXPECT_NEAR(bb.x, aa.x, 1e-9);
        EXPECT_LT(bb.y, aa.y - depth);
    }
}

INSTANTIATE_TEST_SUITE_P(Segments, CantileverLayoutTest, ::testing::Range(2, 15));

// On a compact page the elevations and the half plans beside them, with
// their bars and chains, stay inside the second page's drawing area
// (380 x 265 from the frame's (25, 22)).
struct PageAreaCase
{
    const char* name;
    int segment;
    double length; // of the segment in m; 0 keeps the project's
};

class CantileverPageAreaTest : public CantileverTest, public ::testing::WithParamInterface<PageAreaCase>
{
};

TEST_P(CantileverPageAreaTest, SecondPageStaysInsideItsDrawingArea)
{
    const PageAreaCase& c = GetParam();
    const int segment = c.segment;
    const double length = c.length;
    // The spans grow or shrink with the segment.
    const auto edit = [segment, length](CKxProject& p)
    {
        if (length > 0.0)
            p.m_Contour.m_LongitudinalStag.m_adSegmentLength[segment - 1] = length;
        CloseSpans(p);
    };
    EXPECT_EQ(DataCheckErrors(edit), std::vector<CString>());
    ASSERT_EQ(DrawSegment(segment, edit), 1);
    ASSERT_EQ(Cantilever().m_LayoutWide, 0);
    const double x0 = 630.0, y0 = 0.0;
    int inside = 0;
    for (cadhost::ObjectId id : db().entityIds(db().modelSpaceId())) {
        const cadhost::DbObject* o = db().object(id);
        const auto* e = dynamic_cast<const cadhost::Entity*>(o);
        if (e == nullptr || o->isErased() || o->type() == cadhost::ObjectType::BlockReference)
            continue;
        const cadhost::Extents3 box = e->geomExtents(db());
        if (!box.isValid())
            continue;
        const double mid = (box.minPoint().x + box.maxPoint().x) / 2.0;
        if (mid < x0 || mid >= x0 + 630.0 || layerName(o) == CString(L"KW-附注"))
            continue;
        ++inside;
        EXPECT_GE(box.minPoint().x, x0 + 25.0) << layerName(o).ToUtf8();
        EXPECT_LE(box.maxPoint().x, x0 + 405.0) << layerName(o).ToUtf8();
        EXPECT_GE(box.minPoint().y, y0 + 22.0) << layerName(o).ToUtf8();
        EXPECT_LE(box.maxPoint().y, y0 + 287.0) << layerName(o).ToUtf8();
    }
    EXPECT_GT(inside, 100);
    // The plan keeps clear of the elevations on its left.
    EXPECT_GT(Cantilever().m_PlanOrigin.x, Cantilever().m_FacadeOuterOrigin.x);
    SaveDrawing(std::string("cantilever_page_area_") + c.name);
}

INSTANTIATE_TEST_SUITE_P(Segments, CantileverPageAreaTest,
                         ::testing::Values(PageAreaCase{"LastSegmentOfTheProject", 14, 0.0},
                                           PageAreaCase{"LastSegmentOfFiveAndAHalfMetres", 14, 5.5},
                                           PageAreaCase{"TwelfthSegmentOfFiveMetres", 12, 5.0}),
                         RowName());

TEST_F(CantileverTest, ElevationOutlineFollowsTheSegmentsDepths)
{
    ASSERT_EQ(DrawSegment(5), 1);
    const CKxDrawCantilever& g = Cantilever();
    const CKxTrigidContour& rigid = m_cantileverSheet->m_objContour.m_TrigidContour[0];
    const double units = 1000.0 / g.m_dViewScale[0];
    const CKmPointArray& a = g.m_FacadePoints[0];
    ASSERT_EQ(a.GetSize(), 4);
    const double length = std::fabs(rigid.GetCantileverSectX(4) - rigid.GetCantileverSectX(5)) * units;
    EXPECT_NEAR(a[1].x - a[0].x, length, 1e-6);
    EXPECT_NEAR(a[0].y - a[3].y, rigid.GetBeamDepth(rigid.GetCantileverSectX(4)) * units, 1e-6);
    EXPECT_NEAR(a[1].y - a[2].y, rigid.GetBeamDepth(rigid.GetCantileverSectX(5)) * units, 1e-6);
    EXPECT_NEAR((a[0].x + a[1].x) / 2.0, g.m_FacadeOuterOrigin.x, 1e-6);
    // B-B is A-A moved with its title.
    const CKmPointArray& b = g.m_FacadePoints[1];
    ASSERT_EQ(b.GetSize(), 4);
    const CKmVector3d shift = g.m_FacadeInnerOrigin - g.m_FacadeOuterOrigin;
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(b[i].x, a[i].x + shift.x, 1e-9);
        EXPECT_NEAR(b[i].y, a[i].y + shift.y, 1e-9);
    }
}

// Refusals before anything is drawn, one command-line line each.
struct RefusalCase
{
    const char* name;
    std::function<void(CKxProject&)> edit;
    const wchar_t* message;
};

class CantileverRefusalTest : public CantileverTest, public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(CantileverRefusalTest, NothingIsDrawn)
{
    const RefusalCase& c = GetParam();
    EXPECT_EQ(DrawSegment(2, c.edit), 0);
    EXPECT_EQ(CountEntities(), 0);
    const CString out = printed();
    EXPECT_NE(out.Find(c.message), -1) << out.ToUtf8();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CantileverRefusalTest,
    ::testing::Values(
        RefusalCase{"ErectionSpacingAlong",
                    [](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_Auxiliary.m_dLongSpace = 0.0; },
                    L"架立钢筋间距必须大于0"},
        RefusalCase{"ErectionSpacingAcross",
                    [](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_Auxiliary.m_dTransSpace = -0.1; },
                    L"架立钢筋间距必须大于0"},
        RefusalCase{"TransverseSpacing",
                    [](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_Transverse.m_dSpace = 0.0; },
                    L"横向钢筋间距必须大于0"},
        RefusalCase{"MissingSegment", [](CKxProject& p) { p.m_Contour.m_LongitudinalStag.m_iSegmentCount = 1; },
                    L"第2号梁段不存在"}),
    RowName());

// The engine refuses a zero web-bar spacing: page 0 keeps its frame and the
// E—E title, nothing else of the sheet is drawn.
TEST_F(CantileverTest, EngineFailureLeavesPageZeroWithFrameAndTitle)
{
    EXPECT_EQ(DrawSegment(2, [](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_Longitudinal.m_dWebSpace = 0.0; }),
              0);
    EXPECT_EQ(FramePlaces().size(), 1u);
    EXPECT_EQ(CountText(L"E—E（18、22号截面）"), 1);
    EXPECT_EQ(CountText(L"A-A"), 0);
    EXPECT_EQ(CountText(L"本梁段钢筋明细表"), 0);
}

} // namespace
} // namespace plottest
