// The general-construction sheet driver on the default project: the pages of
// YBGZ and of the whole set, the tendon form, the segment numbering and the
// polyline offset.
#include "CKxContourSheet.h"
#include "CKxContourOurData.h"
#include "CKxDrawCommand.h"

#include "PlotTestUtil.h"

#include "DrawingCheck.h"
#include "DrawingCheckExpect.h"
#include "DrawingScene.h"
#include "RowName.h"

#include "CKdDraw.h"

#include "BlockReference.h"
#include "Entity.h"
#include "CurveEntities.h"
#include "TextEntities.h"

#include <algorithm>
#include <cmath>

namespace {

using GirderPlotCad::CKxContourSheet;

class CKxContourSheetTest : public plottest::PlotTest
{
protected:
    void SetUp() override
    {
        PlotTest::SetUp();
        InstallEmptyTitleBlock();
    }
    void UseProject(const std::function<void(CKxProject&)>& edit = {})
    {
        SetCurrentProject(WriteProject("bridge.bxp", edit));
    }
    // Insert points of the title blocks, in creation order.
    static std::vector<cadhost::Point3> Frames()
    {
        std::vector<cadhost::Point3> points;
        const CKdObjectId frame = CKdDraw::GetBlockId(L"TK");
        for (const cadhost::DbObject* e : entities(cadhost::ObjectType::BlockReference))
            if (const auto* ref = static_cast<const cadhost::BlockReference*>(e);
                !frame.IsNull() && ref->blockId() == frame.ConvertTo())
                points.push_back(ref->position());
        return points;
    }
    // Abscissas of the texts equal to text.
    static std::vector<double> TextX(const wchar_t* text)
    {
        std::vector<double> xs;
        for (const cadhost::DbObject* e : entities(cadhost::ObjectType::Text))
            if (const auto* t = static_cast<const cadhost::TextEntity*>(e); t->textString() == CString(text))
                xs.push_back(t->alignmentPoint().x);
        return xs;
    }
    struct Box
    {
        double x0, y0, x1, y1;
    };
    // Extents of the drawn entities (the frames left out) whose middle lies
    // in x0 <= x < x1, with the text of each text entity.
    static std::vector<std::pair<Box, CString>> BoxesBetween(double x0, double x1)
    {
        std::vector<std::pair<Box, CString>> boxes;
        const CKdObjectId frame = CKdDraw::GetBlockId(L"TK");
        for (cadhost::ObjectId id : db().entityIds(db().modelSpaceId())) {
            const cadhost::DbObject* o = db().object(id);
            const auto* e = dynamic_cast<const cadhost::Entity*>(o);
            if (e == nullptr || o->isErased())
                continue;
            if (const auto* ref = dynamic_cast<const cadhost::BlockReference*>(o);
                ref && !frame.IsNull() && ref->blockId() == frame.ConvertTo())
                continue;
            const cadhost::Extents3 box = e->geomExtents(db());
            if (!box.isValid())
                continue;
            const Box b{box.minPoint().x, box.minPoint().y, box.maxPoint().x, box.maxPoint().y};
            const double mid = (b.x0 + b.x1) / 2.0;
            if (mid < x0 || mid >= x1)
                continue;
            const auto* t = dynamic_cast<const cadhost::TextEntity*>(o);
            boxes.emplace_back(b, t ? t->textString() : CString());
        }
        return boxes;
    }
    // Every entity of YBGZ's page `page` (0 first) lies inside its drawing
    // area: the frame at (480 page, 500), the area 380 x 265 from (25, 22).
    static void ExpectPageInsideDrawingArea(int page)
    {
        const double ox = 480.0 * page, oy = 500.0;
        const auto boxes = BoxesBetween(ox, ox + 480.0);
        ASSERT_FALSE(boxes.empty());
        for (const auto& [b, text] : boxes) {
            EXPECT_GE(b.x0, ox + 25.0) << text.ToUtf8();
            EXPECT_LE(b.x1, ox + 405.0) << text.ToUtf8();
            EXPECT_GE(b.y0, oy + 22.0) << text.ToUtf8() << " at x " << b.x0;
            EXPECT_LE(b.y1, oy + 287.0) << text.ToUtf8();
        }
    }
};

TEST_F(CKxContourSheetTest, ZeroBlockPageStaysInsideItsDrawingArea)
{
    UseProject();
    GirderPlotCad::CKxDrawCommand::DoCommand_YBGZ();
    ExpectPageInsideDrawingArea(2);
    // The plan's lower title stays clear of the title strip's top line and
    // the plan's upper title clear of the elevation's section marks.
    const auto boxes = BoxesBetween(960.0, 1440.0);
    double lowTitle = 1e9, upperTitleTop = -1e9, marks = 1e9;
    for (const auto& [b, text] : boxes) {
        if (text == CString(L"半C-C"))
            lowTitle = b.y0;
        if (text == CString(L"半B-B"))
            upperTitleTop = b.y1;
        if (text == CString(L"D") || text == CString(L"E"))
            marks = std::min(marks, b.y0);
    }
    EXPECT_GE(lowTitle, 522.0 + 1.0);
    EXPECT_LT(upperTitleTop, marks);
}

TEST_F(CKxContourSheetTest, CastPartPlanTitleClearsThePlanLeaders)
{
    UseProject();
    GirderPlotCad::CKxDrawCommand::DoCommand_YBGZ();
    ExpectPageInsideDrawingArea(3);
    const auto boxes = BoxesBetween(1440.0, 1920.0);
    const auto title = std::find_if(boxes.begin(), boxes.end(),
                                    [](const auto& b) { return b.second == CString(L"半C—C"); });
    ASSERT_NE(title, boxes.end());
    for (const CString& leader : {CString(L"桥台背墙线"), CString(L"或桥墩中心线"), CString(L"支座中心线")}) {
        int found = 0;
        for (const auto& [b, text] : boxes)
            if (text == leader && b.y0 < 600.0) { // the plan's leaders, not the elevation's
                ++found;
                EXPECT_GT(b.y0, title->first.y1) << leader.ToUtf8();
            }
        EXPECT_EQ(found, 1) << leader.ToUtf8();
    }
}

TEST_F(CKxContourSheetTest, YbgzDrawsFourPagesInARowWithOneFrameEach)
{
    UseProject();
    GirderPlotCad::CKxDrawCommand::DoCommand_YBGZ();
    const auto frames = Frames();
    ASSERT_EQ(frames.size(), 4u);
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_DOUBLE_EQ(frames[i].x, 480.0 * i);
        EXPECT_DOUBLE_EQ(frames[i].y, 500.0);
    }
    EXPECT_EQ(TextX(L"箱梁设计参数表").size(), 2u);
    EXPECT_EQ(TextX(L"沿箱梁中心线展开立面（边跨）").size(), 1u);
    EXPECT_EQ(TextX(L"沿箱梁中心线展开立面（中跨）").size(), 1u);
    EXPECT_EQ(TextX(L"D—D").size(), 2u); // zero block and cast part
    EXPECT_EQ(TextX(L"A—A").size(), 1u);
    // The side span's table starts with section 3 and segment 16'; the
    // cast segment's code in the elevation carries the prime too.
    EXPECT_FALSE(TextX(L"3").empty());
    EXPECT_EQ(TextX(L"16'").size(), 2u);
    SaveDrawing("ybgz_default");
}

// The bottom-curve sketch stands on the cast-part page under D—D, above
// E—E and right of A—A; the mid-span page and the cast-part page keep every
// entity inside their drawing areas.
TEST_F(CKxContourSheetTest, CurveSketchStandsOnTheCastPartPageUnderDD)
{
    UseProject();
    GirderPlotCad::CKxDrawCommand::DoCommand_YBGZ();
    ExpectPageInsideDrawingArea(1);
    ExpectPageInsideDrawingArea(3);
    ASSERT_EQ(TextX(L"梁底曲线示意").size(), 1u);
    const auto boxes = BoxesBetween(1440.0, 1920.0);
    auto find = [&boxes](const wchar_t* text) {
        const auto at = std::find_if(boxes.begin(), boxes.end(), [text](const auto& b) { return b.second == text; });
        return at == boxes.end() ? Box{0, 0, 0, 0} : at->first;
    };
    const Box sketch = find(L"梁底曲线示意"), dd = find(L"D—D"), ee = find(L"E—E"), aa = find(L"A—A");
    ASSERT_GT(sketch.x1, 0.0);
    EXPECT_LT(sketch.y1, dd.y0);
    EXPECT_GT(sketch.y0, ee.y1);
    EXPECT_GT(sketch.x0, aa.x1);
    // Nothing of the sketch reaches E—E's title or the elevation on its left.
    double lowest = 1e9;
    for (const auto& [b, text] : BoxesBetween(1440.0, 1920.0))
        if (b.y0 > ee.y1 && b.y1 < sketch.y0 && b.x0 > aa.x1)
            lowest = std::min(lowest, b.y0);
    EXPECT_GT(lowest, ee.y1 + 2.0);
}

// On the side-span page the cast segment's code circle "16'" stands clear
// of every vertical joint line; on the mid-span page no extension line of a
// dimension runs through a section number.
TEST_F(CKxContourSheetTest, CodeCirclesAndExtensionLinesKeepClearOfTheJoints)
{
    UseProject();
    GirderPlotCad::CKxDrawCommand::DoCommand_YBGZ();
    int circles = 0;
    for (const cadhost::DbObject* t : entities(cadhost::ObjectType::Text)) {
        const auto* text = static_cast<const cadhost::TextEntity*>(t);
        if (text->textString() != CString(L"16'") || text->alignmentPoint().x > 480.0)
            continue;
        const cadhost::Point3 c = text->alignmentPoint();
        for (const cadhost::DbObject* e : entities(cadhost::ObjectType::Circle)) {
            const auto* circle = static_cast<const cadhost::CircleEntity*>(e);
            if (circle->center().distanceTo(c) > 1e-6)
                continue;
            ++circles;
            for (const cadhost::DbObject* l : entities(cadhost::ObjectType::Line)) {
                const auto* line = static_cast<const cadhost::LineEntity*>(l);
                const cadhost::Point3 a = line->startPoint(), b = line->endPoint();
                if (std::abs(a.x - b.x) > 1e-6 || std::min(a.y, b.y) > c.y || std::max(a.y, b.y) < c.y)
                    continue;
                EXPECT_GT(std::abs(a.x - c.x), circle->radius()) << "a vertical line at x " << a.x;
            }
        }
    }
    EXPECT_EQ(circles, 1);

    const drawcheck::Scene scene = drawcheck::CollectScene(db());
    int numbers = 0;
    for (const drawcheck::TextBox& t : scene.texts) {
        const bool number = t.entity.rfind("TEXT", 0) == 0 && !t.text.empty() &&
                            t.text.find_first_not_of("0123456789") == std::string::npos;
        if (!number || t.corners[0].x < 480.0 || t.corners[0].x > 960.0)
            continue;
        ++numbers;
        const double x0 = t.corners[0].x, x1 = t.corners[2].x, y0 = t.corners[0].y, y1 = t.corners[2].y;
        for (const drawcheck::LinearDimension& d : scene.dimensions) {
            if (std::abs(std::sin(d.angle)) > 1e-9)
                continue; // horizontal dimensions only: vertical extension lines
            for (const drawcheck::Point& p : {d.first, d.second}) {
                const double ya = std::min(p.y, d.onLine.y), yb = std::max(p.y, d.onLine.y);
                EXPECT_FALSE(x0 < p.x && p.x < x1 && ya < y1 && y0 < yb)
                    << d.entity << " \"" << d.text << "\" runs through \"" << t.text << "\" at x " << p.x;
            }
        }
    }
    EXPECT_GT(numbers, 10);
}

// Sections too large at 1:40 for their pages get pages of their own after
// the set: the span pages' section once, the zero block's D—D and E—E one
// page each, the cast part's D—D and E—E together, each page with its
// notes; every page keeps its entities inside its drawing area.
TEST_F(CKxContourSheetTest, SectionsAt1To40StandOnPagesOfTheirOwn)
{
    UseProject([](CKxProject& p) { p.m_General.m_DrawScale.m_dGeneralSection = 40; });
    GirderPlotCad::CKxDrawCommand::DoCommand_YBGZ();
    ASSERT_EQ(Frames().size(), 8u);
    for (int page = 0; page < 8; ++page)
        ExpectPageInsideDrawingArea(page);
    const auto section = TextX(L"主梁横断面");
    ASSERT_EQ(section.size(), 1u);
    EXPECT_GT(section[0], 4 * 480.0);
    EXPECT_LT(section[0], 5 * 480.0);
    auto countOn = [](const std::vector<double>& xs, int page) {
        return std::count_if(xs.begin(), xs.end(), [page](double x) { return x >= 480.0 * page && x < 480.0 * (page + 1); });
    };
    // Away from their cuts, the zero block's and the cast part's sections
    // say whose they are.
    EXPECT_EQ(countOn(TextX(L"D—D（墩顶梁段）"), 5), 1);
    EXPECT_EQ(countOn(TextX(L"E—E（墩顶梁段）"), 6), 1);
    EXPECT_EQ(countOn(TextX(L"D—D（边跨现浇段）"), 7), 1);
    EXPECT_EQ(countOn(TextX(L"E—E（边跨现浇段）"), 7), 1);
    // Every page of sections has its notes: the units, and which segments
    // the zero block's and the cast part's pages are for.
    auto notesOn = [](int page, const wchar_t* part) {
        int n = 0;
        for (const auto& [b, text] : BoxesBetween(480.0 * page, 480.0 * page + 480.0))
            n += text.Find(part) >= 0 ? 1 : 0;
        return n;
    };
    for (int page = 4; page < 8; ++page)
        EXPECT_EQ(notesOn(page, L"图中尺寸除注明外"), 1) << "page " << page;
    EXPECT_EQ(notesOn(5, L"墩顶0、1、1'号梁段"), 1);
    EXPECT_EQ(notesOn(6, L"墩顶0、1、1'号梁段"), 1);
    EXPECT_EQ(notesOn(7, L"边跨现浇段、合拢段"), 1);
    // The cast-part page keeps the curve sketch and its details.
    EXPECT_EQ(countOn(TextX(L"梁底曲线示意"), 3), 1);
    EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
}

TEST_F(CKxContourSheetTest, WholeSetOfTwoMidSpansDrawsEightPages)
{
    UseProject([](CKxProject& p) { p.m_General.m_SpanLayout.m_iMidSpanCount = 2; });
    CKxContourSheet sheet;
    sheet.DoCommand(CKmPoint3d(0, 0, 0), 1);
    EXPECT_EQ(Frames().size(), 8u);
    const auto side = TextX(L"沿箱梁中心线展开立面（边跨）");
    ASSERT_EQ(side.size(), 2u);
    EXPECT_NEAR(side[0], 215.0, 1e-9);
    EXPECT_NEAR(side[1], 5 * 480.0 + 215.0, 1e-9);
    EXPECT_EQ(TextX(L"沿箱梁中心线展开立面（中跨）").size(), 4u);
}

TEST_F(CKxContourSheetTest, WithoutMidSpanTheRightSideSpanFollowsDirectly)
{
    UseProject([](CKxProject& p) { p.m_General.m_SpanLayout.m_iMidSpanCount = 0; });
    CKxContourSheet sheet;
    sheet.DoCommand(CKmPoint3d(0, 0, 0), 1);
    EXPECT_EQ(Frames().size(), 4u);
    EXPECT_EQ(TextX(L"沿箱梁中心线展开立面（边跨）").size(), 2u);
    EXPECT_TRUE(TextX(L"沿箱梁中心线展开立面（中跨）").empty());
}

TEST_F(CKxContourSheetTest, TendonFormDrawsSpanOutlinesOnlyAndFillsTheRecord)
{
    UseProject();
    CKxContourSheet sheet;
    sheet.m_dViewScale[0] = 250.0;
    GirderPlotCad::CKxContourOurData data;
    EXPECT_EQ(sheet.DoPretensionContour(CKmPoint3d(0, 0, 0), 0, &data), 0);
    EXPECT_EQ(sheet.m_dViewScale[0], 250.0);
    EXPECT_EQ(Frames().size(), 2u);
    EXPECT_TRUE(TextX(L"箱梁设计参数表").empty());
    EXPECT_TRUE(TextX(L"D—D").empty());
    EXPECT_EQ(data.m_arrFacadeTop[0].GetSize(), 16);
    EXPECT_EQ(data.m_arrFacadeTop[1].GetSize(), 16);
}

TEST_F(CKxContourSheetTest, NoCurrentProjectDrawsNothing)
{
    CKxContourSheet sheet;
    EXPECT_EQ(sheet.DoCommand(CKmPoint3d(0, 500, 0), 0), 0);
    EXPECT_TRUE(db().entityIds(db().modelSpaceId()).empty());
}

TEST(CKxContourSheetNumbers, RightSideSpanNumbersContinueAfterTheMidSpans)
{
    // n = 14 segments, m = 1 mid span: left side span 1..20, mid span
    // halves, right side span; its cast segment starts after its cantilever.
    EXPECT_EQ(CKxContourSheet::CastStartNumber(1, 14, 1), 1);
    EXPECT_EQ(CKxContourSheet::SideCantStartNumber(1, 14, 1), 5);
    EXPECT_EQ(CKxContourSheet::MidCantStartNumber(1, 1, 14), 20);
    EXPECT_EQ(CKxContourSheet::MidCantStartNumber(1, 0, 14), 36);
    EXPECT_EQ(CKxContourSheet::SideCantStartNumber(0, 14, 1), 51);
    EXPECT_EQ(CKxContourSheet::CastStartNumber(0, 14, 1), (14 + 5) + 2 * 15 + 2 + 15 + 1);
}

TEST(CKxContourSheetOffset, TwoPointsGiveTheirOffsetEnds)
{
    CArray<CKmPoint3d, CKmPoint3d&> line, result;
    CKmPoint3d a(0, 0, 0), b(10, 0, 0);
    line.Add(a);
    line.Add(b);
    EXPECT_EQ(CKxContourSheet::Offset(line, result, 2.0), 1);
    ASSERT_EQ(result.GetSize(), 2);
    EXPECT_NEAR(std::abs(result[0].y), 2.0, 1e-12);
    EXPECT_NEAR(result[0].x, 0.0, 1e-12);
    EXPECT_NEAR(result[1].x, 10.0, 1e-12);
}

TEST(CKxContourSheetOffset, ThreePointsMeetAtTheOffsetCorner)
{
    CArray<CKmPoint3d, CKmPoint3d&> line, result;
    CKmPoint3d a(0, 0, 0), b(10, 0, 0), c(10, 10, 0);
    line.Add(a);
    line.Add(b);
    line.Add(c);
    CKxContourSheet::Offset(line, result, 1.0);
    ASSERT_EQ(result.GetSize(), 3);
    // The corner lies one unit off both legs, on the same side as the ends.
    EXPECT_NEAR(std::abs(result[1].y - result[0].y), 0.0, 1e-12);
    EXPECT_NEAR(result[1].x, result[2].x, 1e-12);
    EXPECT_NEAR(std::abs(result[1].x - 10.0), 1.0, 1e-12);
}

} // namespace

// A—A's two halves share the zero block's chain below the pier: the chain
// ("80", "340" ...) is drawn once, not once per half on top of each other.
TEST_F(CKxContourSheetTest, ZeroBlockChainOfTheElevationIsDrawnOnce)
{
    UseProject();
    GirderPlotCad::CKxDrawCommand::DoCommand_YBGZ();
    const std::vector<drawcheck::Finding> findings = drawcheck::CheckDrawing(db());
    for (const drawcheck::Finding& f : findings) {
        const bool twinDimension =
            f.kind == drawcheck::FindingKind::DuplicateEntities && f.text.find("DIMENSION") != std::string::npos;
        const bool chainOnChain = f.kind == drawcheck::FindingKind::OverlappingTexts &&
                                  f.text.find("\"340\" (DIMENSION") != std::string::npos;
        EXPECT_FALSE(twinDimension || chainOnChain) << f.text;
    }
}

// At 1:100 the span elevations and plans are longer than a page: they go on
// over the pages after their first, cut at segment joints (the joint's
// number on both sides), every page inside its drawing area, the titles
// continued, and the design table with its section and notes on a page of
// its own after them.
TEST_F(CKxContourSheetTest, ElevationsAt1To100ContinueOverPagesCutAtJoints)
{
    UseProject([](CKxProject& p) { p.m_General.m_DrawScale.m_dGeneralFacade = 100; });
    GirderPlotCad::CKxDrawCommand::DoCommand_YBGZ();
    const auto frames = Frames();
    // Side span and mid-span half: three parts and a table page each; zero
    // block; cast part.
    ASSERT_EQ(frames.size(), 10u);
    for (int page = 0; page < 10; ++page)
        ExpectPageInsideDrawingArea(page);
    EXPECT_EQ(TextX(L"沿箱梁中心线展开立面（边跨）（续）").size(), 2u);
    EXPECT_EQ(TextX(L"半底板平面（中跨）（续）").size(), 2u);
    // The tables stand on pages 4 and 8, not beside the views.
    int tables = 0;
    for (int page : {3, 7})
        for (const auto& [b, text] : BoxesBetween(480.0 * page, 480.0 * page + 480.0))
            tables += text == CString(L"箱梁设计参数表") ? 1 : 0;
    EXPECT_EQ(tables, 2);
    // Every cut joint's number stands on the page before the cut and on the
    // page after it, at the part's edge.
    for (int page : {0, 1, 4, 5}) {
        const auto here = BoxesBetween(480.0 * page, 480.0 * page + 480.0);
        const auto next = BoxesBetween(480.0 * (page + 1), 480.0 * (page + 2));
        CString last;
        double right = -1e9;
        for (const auto& [b, text] : here)
            if (!text.IsEmpty() && b.y0 > 740.0 && b.y1 < 760.0 && b.x1 > right && text.GetLength() <= 2) {
                right = b.x1;
                last = text;
            }
        bool repeated = false;
        for (const auto& [b, text] : next)
            repeated = repeated || (text == last && b.y0 > 740.0 && b.y1 < 760.0);
        EXPECT_TRUE(repeated) << "page " << page << " joint " << last.ToUtf8();
    }
    // Page 2's part is one group of five 4 m segments: its chain says it
    // all, with no overall dimension over it; the first part has one.
    const drawcheck::Scene scene = drawcheck::CollectScene(db());
    int groups = 0, overalls = 0, firstOveralls = 0;
    for (const drawcheck::LinearDimension& d : scene.dimensions) {
        const double x = (d.first.x + d.second.x) / 2.0;
        groups += x > 480.0 && x < 960.0 && d.text == "5X400" ? 1 : 0;
        overalls += x > 480.0 && x < 960.0 && d.text == "2000" ? 1 : 0;
        firstOveralls += x > 0.0 && x < 480.0 && d.text == "2950" ? 1 : 0;
    }
    EXPECT_EQ(groups, 2);
    EXPECT_EQ(overalls, 0);
    EXPECT_EQ(firstOveralls, 2);
    EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
}

// Three cells need a deck wide enough for their top haunches (the data check
// refuses them on the default 11.75 m deck): 17 m, the crown in its middle.
void ThreeCellDeck(CKxProject& p)
{
    p.m_Contour.m_BoxGriderSection.m_iBoxCount = 3;
    p.m_Contour.m_BoxGriderSection.m_dTopWidth = 17.0;
    p.m_General.m_TransSlope.m_dCrownDist = 8.5;
}

// A shallow girder: 2.2 m over the pier, 2.0 m at mid-span.
void ShallowDepth(CKxProject& p)
{
    p.m_Contour.m_BeamDepth.m_dPierHeigh = 2.2;
    p.m_Contour.m_BeamDepth.m_dMidHeigh = 2.0;
}

// The same girder as the program accepts it: no zero-block manhole (its
// sill stands above the zero block's top slab), the end cross beam's slabs
// thinned so that its cell holds the end manhole.
void ShallowDepthAccepted(CKxProject& p)
{
    ShallowDepth(p);
    p.m_Contour.m_GirderChannels[1].m_iExist = 0;
    p.m_Contour.m_SideSpanCast.m_dTopThick = 0.5;
    p.m_Contour.m_SideSpanCast.m_dBotThick = 0.5;
}

// A 2.2 m pier depth over the default 1.3 m pier bottom slab leaves the
// girder's cross-section (drawn at 0.8 of the pier's values) a cell lower
// than its haunches: both 主梁横断面 views are refused, titles included,
// with a message each; the elevations, plans and tables are drawn.
TEST_F(CKxContourSheetTest, ShallowDepthRefusesTheCrossedSectionNotTheSheet)
{
    UseProject(ShallowDepth);
    GirderPlotCad::CKxDrawCommand::DoCommand_YBGZ();
    EXPECT_TRUE(TextX(L"主梁横断面").empty());
    const CString text = printed();
    const CString message = L"箱室净高小于顶板倒角高与底板倒角高之和";
    const int first = text.Find(message);
    EXPECT_GE(first, 0);
    EXPECT_GE(text.Find(message, first + 1), 0);
    EXPECT_EQ(TextX(L"箱梁设计参数表").size(), 2u);
    EXPECT_EQ(TextX(L"沿箱梁中心线展开立面（边跨）").size(), 1u);
}

// A 17 m deck with three cells: at their scales the half plans of the span
// pages leave the design parameter table no room above the notes, and the
// pier-top and cast-part half plans no room under their elevations; each
// takes the page after its views (nine pages in all with the loose section).
TEST_F(CKxContourSheetTest, WideDeckTablesAndPlansTakePagesOfTheirOwn)
{
    UseProject(ThreeCellDeck);
    GirderPlotCad::CKxDrawCommand::DoCommand_YBGZ();
    const auto frames = Frames();
    ASSERT_EQ(frames.size(), 9u);
    const double pitch = frames[1].x - frames[0].x;
    auto page = [&](const wchar_t* text, size_t i = 0) {
        const auto xs = TextX(text);
        return i < xs.size() ? static_cast<int>(std::floor((xs[i] - frames[0].x) / pitch)) : -1;
    };
    EXPECT_EQ(page(L"沿箱梁中心线展开立面（边跨）"), 0);
    EXPECT_EQ(page(L"箱梁设计参数表", 0), 1);
    EXPECT_EQ(page(L"沿箱梁中心线展开立面（中跨）"), 2);
    EXPECT_EQ(page(L"箱梁设计参数表", 1), 3);
    EXPECT_EQ(page(L"A-A"), 4);
    EXPECT_EQ(page(L"半B-B"), 5);
    EXPECT_EQ(page(L"半C-C"), 5);
    EXPECT_EQ(page(L"A—A"), 6);
    EXPECT_EQ(page(L"半B—B"), 7);
    EXPECT_EQ(page(L"半C—C"), 7);
    EXPECT_EQ(page(L"主梁横断面"), 8);
    EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
    SaveDrawing("ybgz_wide_deck");
}

// Every zero-block elevation of a 2.2 m girder (four cantilevers and the
// pier-top page) lacks room for its openings, and so does every girder-end
// cross beam of its 2.0 m mid depth (1.0 m slabs on both sides): the
// command says each once, and again on its next run.
TEST_F(CKxContourSheetTest, ShallowGirderOpeningsAreReportedOncePerCommand)
{
    UseProject(ShallowDepth);
    for (int run = 0; run < 2; ++run) {
        const int start = printed().GetLength();
        GirderPlotCad::CKxDrawCommand::DoCommand_YBGZ();
        const CString text = printed().Mid(start);
        for (const wchar_t* message : {L"零号块人洞底高于横隔板顶（梁高不足），未绘制零号块人洞！",
                                       L"梁端人洞底高于端横梁顶板（梁高不足），未绘制梁端人洞！"}) {
            const int first = text.Find(message);
            EXPECT_GE(first, 0) << "run " << run;
            EXPECT_LT(text.Find(message, first + 1), 0) << "run " << run;
        }
        // The second run draws over the first.
        if (run == 0)
        {
            EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
        }
    }
}

// YBGZ on variants of the default project, held to the drawing check's
// known findings.
struct YbgzCheckRow
{
    const char* name;
    std::function<void(CKxProject&)> edit;
    drawcheck::KnownFindings known;
};

const YbgzCheckRow kYbgzCheckRows[] = {
    {"DefaultProject", {}, {}},
    {"TwoCells", [](CKxProject& p) { p.m_Contour.m_BoxGriderSection.m_iBoxCount = 2; }, {}},
    {"SectionsAt1To40", [](CKxProject& p) { p.m_General.m_DrawScale.m_dGeneralSection = 40; }, {}},
    {"ElevationsAt1To100", [](CKxProject& p) { p.m_General.m_DrawScale.m_dGeneralFacade = 100; }, {}},
    // The mid span grows with its closure so that the spans still close.
    {"WideMidClosure",
     [](CKxProject& p)
     {
         p.m_Contour.m_LongitudinalStag.m_dMidClosureLength = 2.4;
         p.m_General.m_SpanLayout.m_dMidSpan += 0.4;
     },
     {}},
    {"ThreeCells", ThreeCellDeck, {}},
    {"ShallowDepth", ShallowDepthAccepted, {}},
    {"ThreeCellsShallowDepth",
     [](CKxProject& p)
     {
         ThreeCellDeck(p);
         ShallowDepthAccepted(p);
     },
     {}},
};

class YbgzDrawingCheckTest : public CKxContourSheetTest, public ::testing::WithParamInterface<YbgzCheckRow>
{
};

TEST_P(YbgzDrawingCheckTest, PagesStayWithinTheirKnownFindings)
{
    // Only a project the program accepts shows what a drafter would get.
    CKxProject project;
    if (GetParam().edit)
        GetParam().edit(project);
    EXPECT_EQ(plottest::DataCheckErrors(project), std::vector<CString>());
    UseProject(GetParam().edit);
    GirderPlotCad::CKxDrawCommand::DoCommand_YBGZ();
    EXPECT_TRUE(drawcheck::WithinKnownFindings(db(), GetParam().known));
    SaveDrawing(std::string("ybgz_") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Projects, YbgzDrawingCheckTest, ::testing::ValuesIn(kYbgzCheckRows), RowName());
