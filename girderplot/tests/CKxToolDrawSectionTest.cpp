// The section tool behind DM1 and DM2 on real projects: the question, the
// number, pitch and depth of the sections, dimensions only when asked, and
// nothing drawn without a project or after a cancel.
#include "CKxToolDrawSection.h"
#include "CKxDrawCommand.h"

#include "PlotTestUtil.h"

#include "DrawingCheckExpect.h"
#include "DrawingScene.h"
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
    {"Dm2WideMidClosure", false, L"Y", [](CKxProject& p) { p.m_Contour.m_LongitudinalStag.m_dMidClosureLength = 2.4; }},
    {"Dm1AsTheMainJobAnswers", true, L"N", {}},
    {"Dm1TwoCells", true, L"N", [](CKxProject& p) { p.m_Contour.m_BoxGriderSection.m_iBoxCount = 2; }},
};

class SectionDrawingCheckTest : public CKxToolDrawSectionTest, public ::testing::WithParamInterface<SectionCheckRow>
{
};

TEST_P(SectionDrawingCheckTest, SectionsPassTheDrawingCheck)
{
    const SectionCheckRow& r = GetParam();
    useProject(r.edit);
    ASSERT_EQ(run(r.dm1, {r.answer}), 1);
    EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
}

INSTANTIATE_TEST_SUITE_P(Projects, SectionDrawingCheckTest, ::testing::ValuesIn(kSectionCheckRows), RowName());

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

} // namespace
