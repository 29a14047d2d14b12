// The section tool behind DM1 and DM2 on real projects: the question, the
// number, pitch and depth of the sections, dimensions only when asked, and
// nothing drawn without a project or after a cancel.
#include "CKxToolDrawSection.h"
#include "CKxDrawCommand.h"

#include "PlotTestUtil.h"

#include "DrawingCheck.h"
#include "DrawingCheckExpect.h"
#include "DrawingScene.h"
#include "ReferenceBridges.h"
#include "RowName.h"

#include "CKxProjectContour.h"

#include "CurveEntities.h"
#include "Dimension.h"

#include <algorithm>
#include <cmath>

namespace {

using plottest::PlotTest;

constexpr double kTol = 1e-6;

class CKxToolDrawSectionTest : public PlotTest
{
protected:
    // Outer outlines (open polylines on the structure layer), top to bottom.
    static std::vector<const cadhost::PolylineEntity*> outlines()
    {
        std::vector<const cadhost::PolylineEntity*> found;
        for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Polyline, L"KW-结构")) {
            const auto* p = static_cast<const cadhost::PolylineEntity*>(o);
            if (!p->isClosed())
                found.push_back(p);
        }
        std::stable_sort(found.begin(), found.end(), [](auto* a, auto* b) {
            return topOf(a) > topOf(b);
        });
        return found;
    }
    static double topOf(const cadhost::PolylineEntity* outline)
    {
        double top = -1e300;
        for (const auto& v : outline->vertices())
            top = std::max(top, v.y);
        return top;
    }
    // From the crown (the outline's first point) down to the bottom.
    static double depthOf(const cadhost::PolylineEntity* outline)
    {
        double bottom = 1e300;
        for (const auto& v : outline->vertices())
            bottom = std::min(bottom, v.y);
        return outline->vertices().front().y - bottom;
    }
    static int dimensionCount() { return static_cast<int>(entities(cadhost::ObjectType::Dimension).size()); }

    void useProject(const std::function<void(CKxProject&)>& edit = {})
    {
        SetCurrentProject(WriteProject("bridge.bxp", edit));
    }
    int run(bool dm1, std::initializer_list<const wchar_t*> answers)
    {
        for (const wchar_t* a : answers)
            cadhost::host().editor().queueInput(a);
        CKxToolDrawSection tool;
        return tool.DoCommand(CKmPoint3d(), dm1);
    }
};

TEST_F(CKxToolDrawSectionTest, Dm2AnsweredNoDrawsEverySectionAtPitch102WithoutDimensions)
{
    useProject();
    EXPECT_EQ(run(false, {L"N"}), 1);
    const auto sections = outlines();
    ASSERT_EQ(sections.size(), 15u); // 14 segments: n + 1 sections
    for (size_t i = 0; i < sections.size(); ++i) {
        // The crown's abscissa at the level of the highest deck point lies on the insert point.
        EXPECT_NEAR(sections[i]->vertices().front().x, 0.0, kTol) << i;
        EXPECT_NEAR(topOf(sections[i]), -102.0 * i, kTol) << i;
    }
    EXPECT_EQ(entities(cadhost::ObjectType::Polyline, L"KW-结构").size(), 30u); // one cell each
    EXPECT_EQ(dimensionCount(), 0);
    EXPECT_GE(printed().Find(L"是否需要标注断面[否(N)/是(Y)]<Y>:"), 0);
    SaveDrawing("dm2_no_dimensions");
}

TEST_F(CKxToolDrawSectionTest, Dm1WithAnEmptyAnswerDimensionsSectionsAtPitch37_2)
{
    useProject();
    EXPECT_EQ(run(true, {L""}), 1);
    const auto sections = outlines();
    ASSERT_EQ(sections.size(), 15u);
    for (size_t i = 0; i < sections.size(); ++i)
        EXPECT_NEAR(topOf(sections[i]), -37.2 * i, kTol) << i;
    // The support section is 7.2 m deep: 7.2 drawing units at 1:1000.
    EXPECT_NEAR(depthOf(sections.front()), 7.2, kTol);
    EXPECT_GT(dimensionCount(), 15 * 10);
    EXPECT_FALSE(entities(cadhost::ObjectType::Line, L"KW-中心").empty());
    SaveDrawing("dm1_dimensioned");
}

TEST_F(CKxToolDrawSectionTest, Dm2AnsweredYesMeasuresEveryDimension)
{
    useProject();
    EXPECT_EQ(run(false, {L"Y"}), 1);
    const auto dims = entities(cadhost::ObjectType::Dimension);
    ASSERT_FALSE(dims.empty());
    // The tool labels no dimension with a symbol: every text is the measured value.
    for (const cadhost::DbObject* d : dims)
        EXPECT_TRUE(static_cast<const cadhost::Dimension*>(d)->dimensionText().IsEmpty());
    SaveDrawing("dm2_dimensioned");
}

TEST_F(CKxToolDrawSectionTest, EachSectionTakesTheDepthAtItsStation)
{
    useProject();
    EXPECT_EQ(run(false, {L"N"}), 1);
    const auto sections = outlines();
    ASSERT_EQ(sections.size(), 15u);

    CKxProject project;
    CKxProjectContour contour;
    contour.GetDataFromProject(&project);
    contour.ContourInit();
    CKxTrigidContour rigid = contour.m_TrigidContour[0];
    rigid.InitModulus();
    double station = rigid.m_LongitudinalStag.GetCantiLength(1);
    EXPECT_NEAR(depthOf(sections[0]), 72.0, kTol);
    for (size_t i = 1; i < sections.size(); ++i) {
        station -= rigid.m_LongitudinalStag.m_adSegmentLength[i - 1];
        // Depth at the crown, 10 drawing units per metre at 1:100.
        EXPECT_NEAR(depthOf(sections[i]), rigid.GetBeamDepth(station) * 10.0, 1e-6) << i;
    }
    EXPECT_LT(depthOf(sections.back()), depthOf(sections.front()));
}

TEST_F(CKxToolDrawSectionTest, NoSegmentsDrawsOnlyTheSupportSection)
{
    useProject([](CKxProject& p) { p.m_Contour.m_LongitudinalStag.m_iSegmentCount = 0; });
    EXPECT_EQ(run(false, {L"N"}), 1);
    EXPECT_EQ(outlines().size(), 1u);
}

TEST_F(CKxToolDrawSectionTest, CancellingTheQuestionDrawsNothing)
{
    useProject();
    EXPECT_EQ(run(false, {}), 0); // no queued answer and no console: cancelled
    EXPECT_TRUE(db().entityIds(db().modelSpaceId()).empty());
}

TEST_F(CKxToolDrawSectionTest, WithoutAProjectNothingIsDrawn)
{
    m_messages.QueueAnswer(IDNO);
    EXPECT_EQ(run(false, {L"N"}), 0);
    EXPECT_GE(printed().Find(L"没有获得数据！"), 0);
    EXPECT_EQ(m_messages.Messages().size(), 1u);
    EXPECT_TRUE(db().entityIds(db().modelSpaceId()).empty());
}

class SectionTool : public CKxToolDrawSection
{
public:
    using CKxToolDrawSection::DrawSection;
};

TEST_F(CKxToolDrawSectionTest, ASegmentTableBeyondTheWebTableIsRefusedBeforeDrawing)
{
    SectionTool tool;
    ASSERT_EQ(tool.InitDocumentCondition(), 1);
    auto& layout = tool.m_objContour.m_TrigidContour[0].m_LongitudinalStag;
    layout.m_iSegmentCount = CKxLongitudinalStag::MaxSegmentCount;
    for (double& length : layout.m_adSegmentLength)
        length = 2.0;
    EXPECT_EQ(tool.DrawSection(CKmPoint3d(), false), 0);
    EXPECT_GE(printed().Find(L"无法绘制断面"), 0) << printed().ToUtf8();
    EXPECT_TRUE(db().entityIds(db().modelSpaceId()).empty());

    layout.m_iSegmentCount = CKxLongitudinalStag::MaxSegmentCount - 1;
    EXPECT_EQ(tool.DrawSection(CKmPoint3d(), false), 1);
    EXPECT_EQ(outlines().size(), static_cast<size_t>(CKxLongitudinalStag::MaxSegmentCount));
}

TEST_F(CKxToolDrawSectionTest, TheCommandHandlersDifferOnlyInTheScale)
{
    useProject();
    cadhost::host().editor().queueInput(L"N");
    CKxDrawCommand::DoCommand_DM2();
    ASSERT_EQ(outlines().size(), 15u);
    EXPECT_NEAR(topOf(outlines()[1]), -102.0, kTol);
    cadhost::host().newDrawing();
    cadhost::host().editor().queueInput(L"N");
    CKxDrawCommand::DoCommand_DM1();
    ASSERT_EQ(outlines().size(), 15u);
    EXPECT_NEAR(topOf(outlines()[1]), -37.2, kTol);
}

// The sections pass the drawing check: no haunch label on the depth text or
// the centre line's caption, on the default project and its variants.
struct SectionCheckRow
{
    const char* name;
    bool dm1;
    const wchar_t* answer;
    std::function<void(CKxProject&)> edit;
};

const SectionCheckRow kSectionCheckRows[] = {
    {"Dm2Dimensioned", false, L"Y", {}},
    {"Dm2TwoCells", false, L"Y", [](CKxProject& p) { p.m_Contour.m_BoxGriderSection.m_iBoxCount = 2; }},
    // The mid span grows with its closure so that the spans still close.
    {"Dm2WideMidClosure", false, L"Y",
     [](CKxProject& p)
     {
         p.m_Contour.m_LongitudinalStag.m_dMidClosureLength = 2.4;
         p.m_General.m_SpanLayout.m_dMidSpan += 0.4;
     }},
    {"Dm1AsTheMainJobAnswers", true, L"N", {}},
    {"Dm1TwoCells", true, L"N", [](CKxProject& p) { p.m_Contour.m_BoxGriderSection.m_iBoxCount = 2; }},
};

class SectionDrawingCheckTest : public CKxToolDrawSectionTest, public ::testing::WithParamInterface<SectionCheckRow>
{
};

TEST_P(SectionDrawingCheckTest, SectionsPassTheDrawingCheck)
{
    const SectionCheckRow& r = GetParam();
    CKxProject project;
    if (r.edit)
        r.edit(project);
    EXPECT_EQ(plottest::DataCheckErrors(project), std::vector<CString>());
    useProject(r.edit);
    ASSERT_EQ(run(r.dm1, {r.answer}), 1);
    EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
}

INSTANTIATE_TEST_SUITE_P(Projects, SectionDrawingCheckTest, ::testing::ValuesIn(kSectionCheckRows), RowName());

// Inclined webs: the feet and the bottom width under the section add up to
// the width between the flange roots above it, and the row to the deck's
// width (each rounded to itself they printed 36 + 1424 + 41 under 1500).
struct InclinedRow
{
    const char* name;
    int cells;
    double deckWidth; // m
    double webSlope;
};

const InclinedRow kInclinedRows[] = {
    {"OneCell4To1", 1, 11.75, 4.0},
    {"TwoCells4To1", 2, 15.5, 4.0},
    {"FourCells6To1", 4, 21.0, 6.0},
    {"ThreeCells8To1", 3, 17.0, 8.0},
};

class InclinedWebsTest : public CKxToolDrawSectionTest, public ::testing::WithParamInterface<InclinedRow>
{
};

TEST_P(InclinedWebsTest, RowsUnderTheSectionAddUpToTheWidthsAbove)
{
    const InclinedRow& r = GetParam();
    useProject([&](CKxProject& p) {
        p.m_Contour.m_BoxGriderSection.m_iBoxCount = r.cells;
        refbridge::SetDeckWidth(p, r.deckWidth);
        p.m_Contour.m_BoxGriderSection.m_dWebSlope = r.webSlope;
    });
    ASSERT_EQ(run(false, {L"Y"}), 1);
    const std::vector<drawcheck::Finding> findings = drawcheck::CheckDrawing(db());
    EXPECT_EQ(drawcheck::CountOf(findings, drawcheck::FindingKind::ChainDoesNotAddUp), 0)
        << drawcheck::FindingsText(findings);
}

INSTANTIATE_TEST_SUITE_P(Webs, InclinedWebsTest, ::testing::ValuesIn(kInclinedRows), RowName());

namespace outlinecrossing {

using drawcheck::Point;

double Cross(const Point& o, const Point& a, const Point& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Inside the text's box (corners counter-clockwise) by more than tol.
bool Inside(const drawcheck::TextBox& t, const Point& p, double tol)
{
    for (size_t i = 0; i < 4; ++i) {
        const Point& a = t.corners[i];
        const Point& b = t.corners[(i + 1) % 4];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        if (len <= 0.0 || Cross(a, b, p) / len <= tol)
            return false;
    }
    return true;
}

// Segments a-b and c-d cross, each one's ends more than tol off the other's line.
bool Cross(const Point& a, const Point& b, const Point& c, const Point& d, double tol)
{
    const double ab = std::hypot(b.x - a.x, b.y - a.y), cd = std::hypot(d.x - c.x, d.y - c.y);
    if (ab <= 0.0 || cd <= 0.0)
        return false;
    auto apart = [tol](double u, double v) { return (u > tol && v < -tol) || (u < -tol && v > tol); };
    return apart(Cross(a, b, c) / ab, Cross(a, b, d) / ab) && apart(Cross(c, d, a) / cd, Cross(c, d, b) / cd);
}

// The line a-b runs through the text's box: an end inside it, or across a
// side. Grazing a side within tol does not count.
bool Crosses(const drawcheck::TextBox& t, const Point& a, const Point& b, double tol)
{
    if (Inside(t, a, tol) || Inside(t, b, tol))
        return true;
    for (size_t i = 0; i < 4; ++i)
        if (Cross(a, b, t.corners[i], t.corners[(i + 1) % 4], tol))
            return true;
    return false;
}

} // namespace outlinecrossing

// Boxes of one to four cells on decks as wide as such boxes are built:
// DM2 dimensioned and DM1 as the main job answers pass the drawing check, and
// no text (dimension text, haunch label, caption character, slope) stands
// across a line of a section's outline or of its cells. The depth dimension,
// the caption and the slab thicknesses stand where no middle web does.
struct SectionCellsRow
{
    const char* name;
    bool dm1;
    const wchar_t* answer;
    int cells;
    double deckWidth; // m; 11.75 the default
};

const SectionCellsRow kDm2CellsRows[] = {
    {"OneCell", false, L"Y", 1, 11.75},     {"TwoCells", false, L"Y", 2, 11.75},
    {"TwoCellsWide", false, L"Y", 2, 15.0}, {"ThreeCells", false, L"Y", 3, 20.0},
    {"FourCells", false, L"Y", 4, 24.0},
};
const SectionCellsRow kDm1CellsRows[] = {
    {"OneCell", true, L"N", 1, 11.75},
    {"TwoCells", true, L"N", 2, 11.75},
    {"ThreeCells", true, L"N", 3, 20.0},
    {"FourCells", true, L"N", 4, 24.0},
};

class SectionCellsTest : public CKxToolDrawSectionTest, public ::testing::WithParamInterface<SectionCellsRow>
{
};

TEST_P(SectionCellsTest, PassTheDrawingCheckAndNoTextCrossesTheOutline)
{
    const SectionCellsRow& r = GetParam();
    useProject([&](CKxProject& p) {
        p.m_Contour.m_BoxGriderSection.m_iBoxCount = r.cells;
        p.m_Contour.m_BoxGriderSection.m_dTopWidth = r.deckWidth;
    });
    ASSERT_EQ(run(r.dm1, {r.answer}), 1);
    SaveDrawing(std::string(r.dm1 ? "dm1_" : "dm2_") + r.name);
    ASSERT_EQ(outlines().size(), 15u);
    // Every section's outline and its cells.
    const auto structure = entities(cadhost::ObjectType::Polyline, L"KW-结构");
    EXPECT_EQ(structure.size(), 15u * (1 + r.cells));
    EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));

    constexpr double kGraze = 0.05;
    const drawcheck::Scene scene = drawcheck::CollectScene(db());
    const auto captions = std::count_if(scene.texts.begin(), scene.texts.end(), [](auto& t) { return t.text == "箱"; });
    EXPECT_EQ(captions, r.dm1 ? 0 : 15);
    for (const cadhost::DbObject* o : structure) {
        const auto* outline = static_cast<const cadhost::PolylineEntity*>(o);
        const auto& v = outline->vertices();
        const size_t n = v.size();
        for (size_t i = 0; i + 1 < n || (outline->isClosed() && i < n); ++i) {
            const drawcheck::Point a{v[i].x, v[i].y}, b{v[(i + 1) % n].x, v[(i + 1) % n].y};
            for (const drawcheck::TextBox& t : scene.texts)
                EXPECT_FALSE(outlinecrossing::Crosses(t, a, b, kGraze))
                    << t.entity << " \"" << t.text << "\" crosses the outline from (" << a.x << ", " << a.y << ") to ("
                    << b.x << ", " << b.y << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Dm2, SectionCellsTest, ::testing::ValuesIn(kDm2CellsRows), RowName());
INSTANTIATE_TEST_SUITE_P(Dm1, SectionCellsTest, ::testing::ValuesIn(kDm1CellsRows), RowName());

namespace sectioncaption {

struct Box
{
    double x0, y0, x1, y1;
};

Box BoxOf(const drawcheck::TextBox& t)
{
    Box b{1e300, 1e300, -1e300, -1e300};
    for (const drawcheck::Point& p : t.corners) {
        b.x0 = std::min(b.x0, p.x), b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x), b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

bool Overlap(const Box& a, const Box& b)
{
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

} // namespace sectioncaption

// The centre line's caption stands apart from the depth dimension that runs
// beside the centre line: its characters touch neither the dimension's line
// nor its text, on every section of DM2 (the deep support section down to
// the shallow mid-span one).
TEST_F(CKxToolDrawSectionTest, Dm2CentreLineCaptionClearsTheDepthDimension)
{
    using namespace sectioncaption;
    useProject();
    ASSERT_EQ(run(false, {L"Y"}), 1);
    const auto sections = outlines();
    ASSERT_EQ(sections.size(), 15u);
    const drawcheck::Scene scene = drawcheck::CollectScene(db());
    const std::vector<std::string> chars = {"箱", "梁", "中", "心", "线"};
    std::vector<Box> captions;
    for (const drawcheck::TextBox& t : scene.texts)
        if (std::find(chars.begin(), chars.end(), t.text) != chars.end())
            captions.push_back(BoxOf(t));
    ASSERT_EQ(captions.size(), 5u * sections.size());

    for (size_t i = 0; i < sections.size(); ++i) {
        const CKmPoint3d crown(sections[i]->vertices().front().x, sections[i]->vertices().front().y, 0.0);
        const double bottom = crown.y - depthOf(sections[i]);
        // The depth dimension: from the bottom up to the crown, on the crown's x.
        const drawcheck::LinearDimension* depth = nullptr;
        for (const drawcheck::LinearDimension& d : scene.dimensions)
            if (std::fabs(d.first.x - crown.x) < kTol && std::fabs(d.second.x - crown.x) < kTol &&
                std::fabs(std::fabs(d.first.y - d.second.y) - depthOf(sections[i])) < kTol &&
                std::min(d.first.y, d.second.y) > bottom - kTol)
                depth = &d;
        ASSERT_NE(depth, nullptr) << "section " << i;
        const Box line{depth->onLine.x, std::min(depth->first.y, depth->second.y), depth->onLine.x,
                       std::max(depth->first.y, depth->second.y)};
        std::vector<Box> texts;
        for (const drawcheck::TextBox& t : scene.texts)
            if (t.entity == depth->entity)
                texts.push_back(BoxOf(t));
        ASSERT_EQ(texts.size(), 1u) << "section " << i;

        int mine = 0;
        for (const Box& c : captions) {
            if (c.y1 < bottom || c.y0 > crown.y)
                continue;
            ++mine;
            // The line is a segment: a box it passes through straddles its x.
            EXPECT_FALSE(c.x0 <= line.x0 && line.x0 <= c.x1 && c.y0 < line.y1 && line.y0 < c.y1)
                << "section " << i << ": caption on the depth dimension's line";
            EXPECT_FALSE(Overlap(c, texts.front())) << "section " << i << ": caption on the depth text "
                                                    << depth->text;
        }
        EXPECT_EQ(mine, 5) << "section " << i;
    }
}


namespace cellplaces {

bool InsidePolygon(const std::vector<cadhost::PolylineEntity::Vertex>& v, double x, double y)
{
    bool inside = false;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++)
        if ((v[i].y > y) != (v[j].y > y) && x < (v[j].x - v[i].x) * (y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    return inside;
}

double Gap(const sectioncaption::Box& a, const sectioncaption::Box& b)
{
    const double dx = std::max({0.0, a.x0 - b.x1, b.x0 - a.x1});
    const double dy = std::max({0.0, a.y0 - b.y1, b.y0 - a.y1});
    return std::hypot(dx, dy);
}

} // namespace cellplaces

// DM2 of one to four cells, section by section: the depth text and every
// character of the caption stand inside a cell (never on a middle web), and
// the depth text keeps at least 1 unit from every other text (the haunch
// labels of a shallow section came within 0.2 of it).
class SectionCellPlacesTest : public SectionCellsTest
{
};

TEST_P(SectionCellPlacesTest, DepthTextAndCaptionStandInACellClearOfOtherTexts)
{
    using namespace sectioncaption;
    const SectionCellsRow& r = GetParam();
    useProject([&](CKxProject& p) {
        p.m_Contour.m_BoxGriderSection.m_iBoxCount = r.cells;
        p.m_Contour.m_BoxGriderSection.m_dTopWidth = r.deckWidth;
    });
    ASSERT_EQ(run(r.dm1, {r.answer}), 1);
    const auto sections = outlines();
    ASSERT_EQ(sections.size(), 15u);
    const drawcheck::Scene scene = drawcheck::CollectScene(db());
    std::vector<const cadhost::PolylineEntity*> cells;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Polyline, L"KW-结构"))
        if (static_cast<const cadhost::PolylineEntity*>(o)->isClosed())
            cells.push_back(static_cast<const cadhost::PolylineEntity*>(o));
    const std::vector<std::string> chars = {"箱", "梁", "中", "心", "线"};

    for (size_t i = 0; i < sections.size(); ++i) {
        const double top = topOf(sections[i]), bottom = sections[i]->vertices().front().y - depthOf(sections[i]);
        const double crownX = sections[i]->vertices().front().x;
        auto inACell = [&](const Box& b) {
            const double x = (b.x0 + b.x1) / 2.0, y = (b.y0 + b.y1) / 2.0;
            int found = 0;
            for (const auto* c : cells)
                if (cellplaces::InsidePolygon(c->vertices(), x, y))
                    ++found;
            return found == 1;
        };
        const drawcheck::LinearDimension* depth = nullptr;
        for (const drawcheck::LinearDimension& d : scene.dimensions)
            if (std::fabs(d.first.x - crownX) < kTol && std::fabs(d.second.x - crownX) < kTol &&
                std::fabs(std::fabs(d.first.y - d.second.y) - depthOf(sections[i])) < kTol &&
                std::min(d.first.y, d.second.y) > bottom - kTol)
                depth = &d;
        ASSERT_NE(depth, nullptr) << "section " << i;
        const drawcheck::TextBox* depthText = nullptr;
        for (const drawcheck::TextBox& t : scene.texts)
            if (t.entity == depth->entity)
                depthText = &t;
        ASSERT_NE(depthText, nullptr) << "section " << i;
        const Box depthBox = BoxOf(*depthText);
        EXPECT_TRUE(inACell(depthBox)) << "section " << i << ": depth text " << depth->text;
        for (const drawcheck::TextBox& t : scene.texts) {
            const Box b = BoxOf(t);
            if (&t == depthText || b.y1 < bottom - 20.0 || b.y0 > top + 20.0)
                continue;
            EXPECT_GE(cellplaces::Gap(b, depthBox), 1.0)
                << "section " << i << ": \"" << t.text << "\" beside the depth text " << depth->text;
            if (std::find(chars.begin(), chars.end(), t.text) != chars.end() && b.y0 > bottom && b.y1 < top) {
                EXPECT_TRUE(inACell(b)) << "section " << i << ": caption character " << t.text;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Dm2, SectionCellPlacesTest, ::testing::ValuesIn(kDm2CellsRows), RowName());

} // namespace

// DM2 of one to four cells: the centre line runs clear of every text of the
// sections but its own caption. With an even count it stands on the middle
// web, whose thickness is written centred on that web; the line is broken
// there as a drafter breaks a line for a text.
class SectionCentreLineTest : public SectionCellsTest
{
};

TEST_P(SectionCentreLineTest, CentreLineMeetsNoTextButItsCaption)
{
    const SectionCellsRow& r = GetParam();
    useProject([&](CKxProject& p) {
        p.m_Contour.m_BoxGriderSection.m_iBoxCount = r.cells;
        p.m_Contour.m_BoxGriderSection.m_dTopWidth = r.deckWidth;
    });
    ASSERT_EQ(run(r.dm1, {r.answer}), 1);
    ASSERT_EQ(outlines().size(), 15u);
    const drawcheck::Scene scene = drawcheck::CollectScene(db());
    const std::vector<std::string> caption = {"箱", "梁", "中", "心", "线"};
    const auto lines = entities(cadhost::ObjectType::Line, L"KW-中心");
    ASSERT_GE(lines.size(), 15u);
    for (const cadhost::DbObject* o : lines) {
        const auto* line = static_cast<const cadhost::LineEntity*>(o);
        const drawcheck::Point a{line->startPoint().x, line->startPoint().y};
        const drawcheck::Point b{line->endPoint().x, line->endPoint().y};
        for (const drawcheck::TextBox& t : scene.texts)
            if (std::find(caption.begin(), caption.end(), t.text) == caption.end())
            {
                EXPECT_FALSE(outlinecrossing::Crosses(t, a, b, 0.0))
                    << t.entity << " \"" << t.text << "\" on the centre line from (" << a.x << ", " << a.y << ") to ("
                    << b.x << ", " << b.y << ")";
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Dm2, SectionCentreLineTest, ::testing::ValuesIn(kDm2CellsRows), RowName());
