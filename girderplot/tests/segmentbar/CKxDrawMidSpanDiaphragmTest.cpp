// The mid-span diaphragm sheet on the default project and variants of it:
// what is drawn, which marks exist, and the counts, lengths and texts of the
// marks, at the default scales and at others.
#include "DiaphragmTestUtil.h"
#include "RowName.h"

#include "CKdHoopSteelMark.h"
#include "CKdLineSteelMark.h"

#include "BlockReference.h"
#include "CKxManholeDetail.h"
#include "CurveEntities.h"
#include "DrawingCheck.h"
#include "DrawingCheckExpect.h"
#include "DrawingScene.h"
#include "ReferenceBridges.h"
#include "SymbolRecords.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace plottest
{
namespace
{

using Slot = CKxDrawMidSpanDiaphragm::Slot;

// Clear width of the default cell between the side webs' inner faces, m.
constexpr double kClearWidth = 4.55;

void SetManhole(CKxProject& p, int exists)
{
    p.m_Contour.m_GirderChannels[2].m_iExist = exists;
}

// The 17 m deck of three cells with the diaphragm at 1:75, as a drafter draws it.
void ThreeCellsAt75(CKxProject& p)
{
    SetCells(p, 3);
    p.m_General.m_DrawScale.m_dSteelDiaphragm = 75.0;
}

TEST_F(DiaphragmTest, DrawSwitchOffDrawsNothingNotEvenTheFrames)
{
    EXPECT_FALSE(Draw([](CKxProject& p) { p.m_Contour.m_MidSpanDiaphragm.m_iExist = 0; }));
    EXPECT_EQ(CountEntities(), 0);
    EXPECT_EQ(Sheet().m_SteelMark.Mark(0), nullptr);
}

TEST_F(DiaphragmTest, DefaultSheetDrawsEveryView)
{
    ASSERT_TRUE(Draw());
    for (const wchar_t* title : {L"E—E（36#截面）", L"A-A", L"B-B", L"半C-C", L"半D-D", L"人洞加强钢筋构造",
                                 L"本梁段钢筋明细表", L"本梁段材料数量表"})
        EXPECT_EQ(CountText(title), 1) << CString(title).ToUtf8();
    // B-B is the second view of the first row, the half plans a row lower.
    EXPECT_DOUBLE_EQ(TextEntities(L"B-B")[0]->alignmentPoint().y, TextEntities(L"A-A")[0]->alignmentPoint().y);
    EXPECT_LT(TextEntities(L"半C-C")[0]->alignmentPoint().y, TextEntities(L"A-A")[0]->alignmentPoint().y);
    SaveDrawing("diaphragm_default");
}

// The default sheet passes the drawing check; B-B's lower hoop label hangs
// below the view, clear of the lower chamfer's "N5" and the bar rows' circles.
TEST_F(DiaphragmTest, DefaultSheetPassesTheDrawingCheck)
{
    ASSERT_TRUE(Draw());
    EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
}

// Variants a project can set draw sheets that pass the drawing check: the
// drawing scales of E—E and of the diaphragm views, more cells, inclined webs.
struct CheckCase
{
    const char* name;
    std::function<void(CKxProject&)> edit;
    drawcheck::KnownFindings known;
    friend void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }
};

class DiaphragmCheckTest : public DiaphragmTest, public ::testing::WithParamInterface<CheckCase>
{
};

TEST_P(DiaphragmCheckTest, VariantSheetPassesTheDrawingCheck)
{
    EXPECT_EQ(DataCheckErrors(GetParam().edit), std::vector<CString>());
    ASSERT_TRUE(Draw(GetParam().edit));
    EXPECT_TRUE(drawcheck::WithinKnownFindings(db(), GetParam().known));
    const std::vector<drawcheck::Finding> struck = drawcheck::CheckLinesThroughTexts(db());
    EXPECT_TRUE(struck.empty()) << drawcheck::FindingsText(struck);
    SaveDrawing(std::string("diaphragm_check_") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Variants, DiaphragmCheckTest,
    ::testing::Values(
        CheckCase{"SectionAt100", [](CKxProject& p) { p.m_General.m_DrawScale.m_dSteelSection = 100.0; }, {}},
        CheckCase{"DiaphragmAt60", [](CKxProject& p) { p.m_General.m_DrawScale.m_dSteelDiaphragm = 60.0; }, {}},
        CheckCase{"DiaphragmAt75", [](CKxProject& p) { p.m_General.m_DrawScale.m_dSteelDiaphragm = 75.0; }, {}},
        CheckCase{"NoManhole", [](CKxProject& p) { SetManhole(p, 0); }, {}},
        CheckCase{"TwoCells", [](CKxProject& p) { SetCells(p, 2); }, {}},
        // The 17 m deck of three cells at 1:75: its half plans (220 tall at
        // 1:50) would leave no room for the manhole detail. In both half
        // plans the circles "1" of a middle web's legs slide up their common
        // line clear of the haunch labels "N7".
        CheckCase{"ThreeCells", ThreeCellsAt75, {}},
        CheckCase{"TwoCellsInclinedWebs",
                  [](CKxProject& p)
                  {
                      SetCells(p, 2);
                      p.m_Contour.m_BoxGriderSection.m_dWebSlope = 8.0;
                  },
                  {}},
        // Five cells at 1:100: the elevations' level "2X13", too long for
        // its part, stood among its neighbours' extension lines; it steps
        // out past them and the depth beside it moves out further.
        CheckCase{"FiveCells25", refbridge::FindReferenceBridge("FiveCells25")->edit, {}}),
    RowName());

// No mark circle of the sheet lies on a bar: the hooks rising from the ends of
// the bar shapes 3, 5, 7 and 9-13 ran through their circles, the label above.
TEST_F(DiaphragmTest, MarkCirclesStandClearOfTheBars)
{
    ASSERT_TRUE(Draw());
    std::vector<std::pair<cadhost::Point3, cadhost::Point3>> bars;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Line, L"KW-钢筋"))
    {
        const auto* l = static_cast<const cadhost::LineEntity*>(o);
        bars.emplace_back(l->startPoint(), l->endPoint());
    }
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Polyline, L"KW-钢筋"))
    {
        const auto* p = static_cast<const cadhost::PolylineEntity*>(o);
        for (int i = 0; i + 1 < p->numVerts(); ++i)
            bars.emplace_back(p->pointAt(i), p->pointAt(i + 1));
    }
    const auto distance = [](const cadhost::Point3& c, const cadhost::Point3& a, const cadhost::Point3& b)
    {
        const double dx = b.x - a.x, dy = b.y - a.y, ll = dx * dx + dy * dy;
        const double t = ll > 0.0 ? std::clamp(((c.x - a.x) * dx + (c.y - a.y) * dy) / ll, 0.0, 1.0) : 0.0;
        return std::hypot(a.x + t * dx - c.x, a.y + t * dy - c.y);
    };
    int circles = 0;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Circle, L"KW-标注"))
    {
        const auto* c = static_cast<const cadhost::CircleEntity*>(o);
        ++circles;
        for (const auto& [a, b] : bars)
            EXPECT_GE(distance(c->center(), a, b), c->radius()) << c->center().x << ", " << c->center().y;
    }
    EXPECT_GT(circles, 30);
}

// In the half plans no label circle stands on a bar dot: the legs' circles
// "1" slide along their common line, to its end where need be, clear of the
// haunch bars' dots (they stood on them in the three-cell deck at 1:75 and
// under inclined webs).
struct PlanDotCase
{
    const char* name;
    std::function<void(CKxProject&)> edit;
    friend void PrintTo(const PlanDotCase& c, std::ostream* os) { *os << c.name; }
};

class DiaphragmPlanDotTest : public DiaphragmTest, public ::testing::WithParamInterface<PlanDotCase>
{
};

TEST_P(DiaphragmPlanDotTest, PlanCirclesStandClearOfTheBarDots)
{
    ASSERT_TRUE(Draw(GetParam().edit));
    EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
    const auto left = TextEntities(L"半C-C");
    const auto right = TextEntities(L"半D-D");
    ASSERT_EQ(left.size(), 1u);
    ASSERT_EQ(right.size(), 1u);
    const double top = left[0]->alignmentPoint().y;
    const double x0 = left[0]->alignmentPoint().x - 50.0;
    const double x1 = right[0]->alignmentPoint().x + 50.0;
    // A dot is a polyline of two points whose width fills it.
    std::vector<std::pair<cadhost::Point3, double>> dots;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Polyline, L"KW-预筋"))
    {
        const auto* p = static_cast<const cadhost::PolylineEntity*>(o);
        if (p->numVerts() != 2 || p->constantWidth() <= 0.0)
            continue;
        const cadhost::Point3 a = p->pointAt(0), b = p->pointAt(1);
        dots.push_back({{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, 0.0},
                        std::hypot(b.x - a.x, b.y - a.y) / 2.0 + p->constantWidth() / 2.0});
    }
    int circles = 0;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Circle, L"KW-标注"))
    {
        const auto* c = static_cast<const cadhost::CircleEntity*>(o);
        const cadhost::Point3 m = c->center();
        if (m.y >= top || m.x < x0 || m.x > x1)
            continue;
        ++circles;
        for (const auto& [d, r] : dots)
            EXPECT_GE(std::hypot(d.x - m.x, d.y - m.y), c->radius() + r) << m.x << ", " << m.y;
    }
    EXPECT_GT(circles, 10);
    SaveDrawing(std::string("diaphragm_plan_dots_") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Plans, DiaphragmPlanDotTest,
                         ::testing::Values(PlanDotCase{"Default", {}},
                                           PlanDotCase{"ThreeCellsAt75", ThreeCellsAt75},
                                           PlanDotCase{"TwoCellsInclinedWebs",
                                                       [](CKxProject& p)
                                                       {
                                                           SetCells(p, 2);
                                                           p.m_Contour.m_BoxGriderSection.m_dWebSlope = 8.0;
                                                       }}),
                         RowName());

// The code circles of page 2's views stand clear of the views' title lines,
// of one another and of every text but their own code, on one to five cells
// at 1:50 and at 1:100. At 1:100 the views are too narrow for the codes'
// places: the elevations' row circles stood on the chamfer labels and on one
// another, B-B's lower hoop code on the view length's text, the half plans'
// erection code on the title's lines, and the half plans' leg codes "1" and
// "1a" on the haunch rows' codes and chamfer labels "N7".
struct CircleRoomCase
{
    const char* name;
    std::function<void(CKxProject&)> edit;
    const wchar_t* plan = L"半C-C"; // the first half plan's title
    friend void PrintTo(const CircleRoomCase& c, std::ostream* os) { *os << c.name; }
};

class DiaphragmCircleRoomTest : public DiaphragmTest, public ::testing::WithParamInterface<CircleRoomCase>
{
};

double DistanceToSegment(const drawcheck::Point& c, const drawcheck::Point& a, const drawcheck::Point& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, ll = dx * dx + dy * dy;
    const double t = ll > 0.0 ? std::clamp(((c.x - a.x) * dx + (c.y - a.y) * dy) / ll, 0.0, 1.0) : 0.0;
    return std::hypot(a.x + t * dx - c.x, a.y + t * dy - c.y);
}

// From a point to a text's box; 0 inside it.
double DistanceToBox(const drawcheck::Point& c, const std::array<drawcheck::Point, 4>& box)
{
    bool inside = true;
    double least = 1e300;
    for (size_t i = 0; i < 4; ++i)
    {
        const drawcheck::Point& a = box[i];
        const drawcheck::Point& b = box[(i + 1) % 4];
        inside = inside && (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) >= 0.0;
        least = std::min(least, DistanceToSegment(c, a, b));
    }
    return inside ? 0.0 : least;
}

TEST_P(DiaphragmCircleRoomTest, CodeCirclesStandClearOfTextsTitlesAndOneAnother)
{
    constexpr double kTextGap = 0.5;
    constexpr double kTitleGap = 1.0;
    ASSERT_TRUE(Draw(GetParam().edit));
    const auto aa = TextEntities(L"A-A");
    ASSERT_EQ(aa.size(), 1u);
    // Page 2's two columns of views, left of the tables.
    const double top = aa[0]->alignmentPoint().y;
    ASSERT_EQ(TextEntities(GetParam().plan).size(), 1u);
    const double x0 = aa[0]->alignmentPoint().x - 60.0;
    const double x1 = x0 + 150.0;
    auto onViews = [&](double x, double y) { return x > x0 && x < x1 && y < top + 10.0; };
    std::vector<std::pair<drawcheck::Point, double>> circles;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Circle, L"KW-标注"))
    {
        const auto* c = static_cast<const cadhost::CircleEntity*>(o);
        if (onViews(c->center().x, c->center().y))
            circles.push_back({{c->center().x, c->center().y}, c->radius()});
    }
    ASSERT_GT(circles.size(), 10u);
    std::vector<std::array<drawcheck::Point, 2>> titleLines;
    for (const wchar_t* layer : {L"KW-粗线", L"KW-辅助"})
    {
        for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Line, layer))
        {
            const auto* l = static_cast<const cadhost::LineEntity*>(o);
            titleLines.push_back({drawcheck::Point{l->startPoint().x, l->startPoint().y},
                                  drawcheck::Point{l->endPoint().x, l->endPoint().y}});
        }
    }
    const drawcheck::Scene scene = drawcheck::CollectScene(db());
    for (size_t i = 0; i < circles.size(); ++i)
    {
        const auto& [c, r] = circles[i];
        for (const auto& [a, b] : titleLines)
            EXPECT_GE(DistanceToSegment(c, a, b), r + kTitleGap) << "circle at " << c.x << ", " << c.y;
        for (size_t j = i + 1; j < circles.size(); ++j)
        {
            const auto& [d, s] = circles[j];
            EXPECT_GE(std::hypot(d.x - c.x, d.y - c.y), r + s + kTextGap)
                << "circles at " << c.x << ", " << c.y << " and " << d.x << ", " << d.y;
        }
        for (const drawcheck::TextBox& t : scene.texts)
        {
            const double gap = DistanceToBox(c, t.corners);
            if (gap > 0.0)
            {
                EXPECT_GE(gap, r + kTextGap) << "circle at " << c.x << ", " << c.y << " and " << t.entity << " \""
                                             << t.text << "\"";
            }
        }
    }
    SaveDrawing(std::string("diaphragm_circle_room_") + GetParam().name);
}

void DiaphragmAt100(CKxProject& p) { p.m_General.m_DrawScale.m_dSteelDiaphragm = 100.0; }

INSTANTIATE_TEST_SUITE_P(
    Views, DiaphragmCircleRoomTest,
    ::testing::Values(CircleRoomCase{"Default", {}}, CircleRoomCase{"OneCellAt100", DiaphragmAt100},
                      CircleRoomCase{"OneCellNoManholeAt100",
                                     [](CKxProject& p)
                                     {
                                         DiaphragmAt100(p);
                                         SetManhole(p, 0);
                                     },
                                     L"半B-B"},
                      CircleRoomCase{"TwoCellsAt100",
                                     [](CKxProject& p)
                                     {
                                         DiaphragmAt100(p);
                                         SetCells(p, 2);
                                     }},
                      CircleRoomCase{"ThreeCellsAt50", [](CKxProject& p) { SetCells(p, 3); }},
                      CircleRoomCase{"ThreeCellsAt100",
                                     [](CKxProject& p)
                                     {
                                         DiaphragmAt100(p);
                                         SetCells(p, 3);
                                     }},
                      CircleRoomCase{"FiveCellsAt100",
                                     [](CKxProject& p)
                                     {
                                         DiaphragmAt100(p);
                                         SetCells(p, 5);
                                     }}),
    RowName());

// In the half plans of a shallow cell at 1:100 (two cells) the two haunch
// rows facing each other across the cell put their code circles "8" on one
// spot; the second is left off, the view showing the code.
TEST_F(DiaphragmTest, FacingHaunchRowsOfACellShowOneCode)
{
    m_checkAtEnd = false;
    ASSERT_TRUE(Draw(
        [](CKxProject& p)
        {
            DiaphragmAt100(p);
            SetCells(p, 2);
        }));
    const auto plan = TextEntities(L"半C-C");
    ASSERT_EQ(plan.size(), 1u);
    std::vector<cadhost::Point3> eights;
    for (const cadhost::TextEntity* t : TextEntities(L"8"))
        if (t->alignmentPoint().y < plan[0]->alignmentPoint().y)
            eights.push_back(t->alignmentPoint());
    ASSERT_GE(eights.size(), 2u);
    const double r = 2.5; // the configured circle radius
    for (size_t i = 0; i < eights.size(); ++i)
        for (size_t j = i + 1; j < eights.size(); ++j)
            EXPECT_GE(std::hypot(eights[i].x - eights[j].x, eights[i].y - eights[j].y), 2.0 * r + 0.5)
                << eights[i].x << ", " << eights[i].y << " and " << eights[j].x << ", " << eights[j].y;
}

struct SectionNumberCase
{
    const char* name;
    int segments;
    const wchar_t* title;
    friend void PrintTo(const SectionNumberCase& c, std::ostream* os) { *os << c.name; }
};

class DiaphragmSectionNumberTest : public DiaphragmTest, public ::testing::WithParamInterface<SectionNumberCase>
{
};

TEST_P(DiaphragmSectionNumberTest, TitleNamesTheMidSpanSection)
{
    const SectionNumberCase& c = GetParam();
    const auto edit = [&](CKxProject& p)
    {
        p.m_Contour.m_LongitudinalStag.m_iSegmentCount = c.segments;
        CloseSpans(p);
    };
    EXPECT_EQ(DataCheckErrors(edit), std::vector<CString>());
    ASSERT_TRUE(Draw(edit));
    EXPECT_EQ(CountText(c.title), 1);
}

INSTANTIATE_TEST_SUITE_P(Segments, DiaphragmSectionNumberTest,
                         ::testing::Values(SectionNumberCase{"Fourteen", 14, L"E—E（36#截面）"},
                                           SectionNumberCase{"Ten", 10, L"E—E（28#截面）"}),
                         RowName());

struct MarkSetCase
{
    const char* name;
    int cells;
    int manhole;
    std::vector<const wchar_t*> codes;
    // The diaphragm views' scale; 0 keeps the project's (1:50).
    double diaphragmScale = 0.0;
    friend void PrintTo(const MarkSetCase& c, std::ostream* os) { *os << c.name; }
};

class DiaphragmMarkSetTest : public DiaphragmTest, public ::testing::WithParamInterface<MarkSetCase>
{
};

TEST_P(DiaphragmMarkSetTest, ScheduleListsTheExistingMarksInSlotOrder)
{
    const MarkSetCase& c = GetParam();
    const auto edit = [&](CKxProject& p)
    {
        SetCells(p, c.cells);
        SetManhole(p, c.manhole);
        if (c.diaphragmScale > 0.0)
            p.m_General.m_DrawScale.m_dSteelDiaphragm = c.diaphragmScale;
    };
    EXPECT_EQ(DataCheckErrors(edit), std::vector<CString>());
    ASSERT_TRUE(Draw(edit));
    std::vector<CString> expected;
    for (const wchar_t* code : c.codes)
        expected.emplace_back(code);
    EXPECT_EQ(ExistingCodes(), expected);
    EXPECT_EQ(Sheet().m_SteelMark.DetailRows().GetSize(), static_cast<int>(expected.size()));
    const bool midBars = c.manhole != 0 && c.cells > 1;
    EXPECT_EQ(CountText(L"2b") > 0, midBars);
    SaveDrawing(std::string("diaphragm_marks_") + c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, DiaphragmMarkSetTest,
    ::testing::Values(MarkSetCase{"NoManhole", 1, 0, {L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9"}},
                      MarkSetCase{"NoManholeTwoCells", 2, 0, {L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9"}},
                      MarkSetCase{"ManholeOneCell",
                                  1,
                                  1,
                                  {L"1", L"1a", L"1b", L"2", L"2a", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"10",
                                   L"11", L"12", L"13"}},
                      MarkSetCase{"ManholeTwoCells",
                                  2,
                                  1,
                                  {L"1", L"1a", L"1b", L"2", L"2a", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"10",
                                   L"11", L"12", L"13", L"2b"}},
                      // The 17 m deck of three cells at 1:75, as a drafter draws it.
                      MarkSetCase{"ManholeThreeCells",
                                  3,
                                  1,
                                  {L"1", L"1a", L"1b", L"2", L"2a", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"10",
                                   L"11", L"12", L"13", L"2b"},
                                  75.0}),
    RowName());

TEST_F(DiaphragmTest, WithoutManholesPage1HasOneRowAndTheBottomCutIsB)
{
    ASSERT_TRUE(Draw([](CKxProject& p) { SetManhole(p, 0); }));
    ASSERT_EQ(CountText(L"A-A"), 1);
    ASSERT_EQ(CountText(L"半B-B"), 1);
    EXPECT_DOUBLE_EQ(TextEntities(L"半B-B")[0]->alignmentPoint().y, TextEntities(L"A-A")[0]->alignmentPoint().y);
    EXPECT_GT(TextEntities(L"半B-B")[0]->alignmentPoint().x, TextEntities(L"A-A")[0]->alignmentPoint().x);
    for (const wchar_t* absent : {L"B-B", L"半C-C", L"半D-D", L"人洞加强钢筋构造", L"C", L"D"})
        EXPECT_EQ(CountText(absent), 0) << CString(absent).ToUtf8();
    // The cut "B" runs across the girder bottom: its names stand beyond both webs.
    const CKrBoxSection& s = Sheet().m_BoxSection;
    const auto names = TextEntities(L"B");
    ASSERT_FALSE(names.empty());
    double left = names[0]->position().x;
    double right = left;
    for (const cadhost::TextEntity* t : names)
    {
        left = std::min(left, t->position().x);
        right = std::max(right, t->position().x);
        EXPECT_LT(std::fabs(t->position().y - s.ptBotLeft.y), 20.0);
    }
    EXPECT_LT(left, s.ptBotLeft.x);
    EXPECT_GT(right, s.ptBotRight.x);
}

TEST_F(DiaphragmTest, WithManholesTheCutBRunsThroughTheCrown)
{
    ASSERT_TRUE(Draw());
    const CKrBoxSection& s = Sheet().m_BoxSection;
    const auto names = TextEntities(L"B");
    ASSERT_FALSE(names.empty());
    for (const cadhost::TextEntity* t : names)
        EXPECT_LT(std::fabs(t->position().x - s.ptCrown.x), 10.0);
    EXPECT_FALSE(TextEntities(L"C").empty());
    EXPECT_FALSE(TextEntities(L"D").empty());
}

struct LegCase
{
    const char* name;
    double spacings; // clear width over the leg spacing; 0 keeps the default spacing
    int legs;
    friend void PrintTo(const LegCase& c, std::ostream* os) { *os << c.name; }
};

class DiaphragmLegTest : public DiaphragmTest, public ::testing::WithParamInterface<LegCase>
{
};

// int(w / s) + 2 legs, symmetric about the cell's centre: an even count has
// the centre midway between the middle legs, an odd one a leg on it.
TEST_P(DiaphragmLegTest, LegsSpanTheClearWidthSymmetrically)
{
    const LegCase& c = GetParam();
    ASSERT_TRUE(Draw(
        [&](CKxProject& p)
        {
            SetManhole(p, 0);
            if (c.spacings > 0.0)
                p.m_Steel.m_DiaphragmSteel.m_dVertTransSpace = kClearWidth / c.spacings;
        }));
    const CKmPointArray& legs = Sheet().m_SectStirrupPoints;
    ASSERT_EQ(legs.GetSize(), c.legs);
    CKmPointArray centres;
    Sheet().AnalyseBoxCenterLine(centres);
    ASSERT_EQ(centres.GetSize(), 1);
    const int n = legs.GetSize();
    const double middle = n % 2 == 1 ? legs[n / 2].x : (legs[n / 2 - 1].x + legs[n / 2].x) / 2.0;
    EXPECT_NEAR(middle, centres[0].x, 1e-9);
    EXPECT_NEAR(legs[0].x + legs[n - 1].x, 2.0 * centres[0].x, 1e-9);
    EXPECT_EQ(Mark(Slot::SlotLeg).m_iCount1, n);
}

INSTANTIATE_TEST_SUITE_P(Legs, DiaphragmLegTest,
                         ::testing::Values(LegCase{"DefaultSpacingIsThirtyFiveSpacings", 0.0, 37},
                                           LegCase{"TenAndAHalfSpacings", 10.5, 12},
                                           LegCase{"NineAndAHalfSpacings", 9.5, 11}),
                         RowName());

TEST_F(DiaphragmTest, ManholesSplitTheLegsWithinTheirWidthAndCover)
{
    ASSERT_TRUE(Draw());
    // 37 legs, of which those within 1.0 - 2 x 0.2 + 2 x 0.05 = 0.7 m: 9 at 0.13 m.
    EXPECT_EQ(Sheet().m_SectStirrupPoints.GetSize(), 37);
    EXPECT_EQ(Mark(Slot::SlotLowerLeg).m_iCount1, 9);
    EXPECT_EQ(Mark(Slot::SlotUpperLeg).m_iCount1, 9);
    EXPECT_EQ(Mark(Slot::SlotLeg).m_iCount1, 28);
}

struct LevelCase
{
    const char* name;
    double spacing; // vertical spacing of the horizontal bars, m
    int bars;       // n + 2, n the rounded number of spacings in the 2.2 m clear height
    friend void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }
};

class DiaphragmLevelTest : public DiaphragmTest, public ::testing::WithParamInterface<LevelCase>
{
};

TEST_P(DiaphragmLevelTest, WithoutManholesTheClearHeightTakesNPlusTwoBars)
{
    const LevelCase& c = GetParam();
    ASSERT_TRUE(Draw(
        [&](CKxProject& p)
        {
            SetManhole(p, 0);
            p.m_Steel.m_DiaphragmSteel.m_dHorizVertSpace = c.spacing;
        }));
    EXPECT_EQ(Sheet().m_SectTransPoints.GetSize(), c.bars);
    EXPECT_EQ(Sheet().m_FullBarCount, c.bars);
    // Both faces of the diaphragm.
    EXPECT_EQ(Mark(Slot::SlotBar).m_iCount1, 2 * c.bars);
    for (int i = 1; i < Sheet().m_SectTransPoints.GetSize(); ++i)
        EXPECT_NEAR(Sheet().m_SectTransPoints[i].y - Sheet().m_SectTransPoints[i - 1].y, c.spacing * 20.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Levels, DiaphragmLevelTest,
                         ::testing::Values(LevelCase{"Default", 0.13, 19}, LevelCase{"WideSpacing", 0.2, 13}),
                         RowName());

struct HaunchCase
{
    const char* name;
    double width; // top haunch legs of the diaphragm, m
    double height;
    int bars; // end-on chamfer bars per haunch
    bool labelled;
    friend void PrintTo(const HaunchCase& c, std::ostream* os) { *os << c.name; }
};

class DiaphragmHaunchTest : public DiaphragmTest, public ::testing::WithParamInterface<HaunchCase>
{
};

// The haunch is cut into equal parts of at most the bar spacing (0.13 m), a
// bar in the middle of each; a lone bar gets no label.
TEST_P(DiaphragmHaunchTest, EndOnChamferBarsDivideTheHaunch)
{
    const HaunchCase& c = GetParam();
    ASSERT_TRUE(Draw(
        [&](CKxProject& p)
        {
            p.m_Contour.m_MidSpanDiaphragm.m_adTopChop[0] = c.width;
            p.m_Contour.m_MidSpanDiaphragm.m_adTopChop[1] = c.height;
        }));
    EXPECT_EQ(Sheet().m_TopChopBarCount, 2 * c.bars);
    EXPECT_EQ(Mark(Slot::SlotTopChopPoint).m_iCount1, 2 * c.bars);
    // Labels of mark 4 in B-B, the last elevation drawn.
    const CKmPointArray& F = Sheet().m_FacadeFramePoints;
    int labels = 0;
    for (const cadhost::TextEntity* t : TextEntities(L"4"))
    {
        const cadhost::Point3 p = t->position();
        labels += p.x > F[3].x - 30.0 && p.x < F[1].x + 30.0 && p.y > F[3].y - 30.0 && p.y < F[0].y + 30.0;
    }
    EXPECT_EQ(labels, c.labelled ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Haunches, DiaphragmHaunchTest,
                         ::testing::Values(HaunchCase{"ExactMultiple", 0.39, 0.52, 5, true},
                                           HaunchCase{"Remainder", 0.5, 0.5, 6, true},
                                           HaunchCase{"LoneBar", 0.06, 0.08, 1, false}),
                         RowName());

struct PlanWidthCase
{
    const char* name;
    int cells;
    double webSlope; // n vertical to 1 horizontal; 0 vertical webs
    // The diaphragm views' scale; 0 keeps the project's (1:50).
    double diaphragmScale = 0.0;
    friend void PrintTo(const PlanWidthCase& c, std::ostream* os) { *os << c.name; }
};

class DiaphragmPlanWidthTest : public DiaphragmTest, public ::testing::WithParamInterface<PlanWidthCase>
{
};

// Side web, the cells up to the middle webs' centre lines, side web: the
// widths add up to the bottom width, and mirror about the centre when the
// webs are vertical.
TEST_P(DiaphragmPlanWidthTest, WidthsAcrossTheBottomAddUpToTheBottomWidth)
{
    const PlanWidthCase& c = GetParam();
    const auto edit = [&](CKxProject& p)
    {
        SetCells(p, c.cells);
        p.m_Contour.m_BoxGriderSection.m_dWebSlope = c.webSlope;
        if (c.diaphragmScale > 0.0)
            p.m_General.m_DrawScale.m_dSteelDiaphragm = c.diaphragmScale;
    };
    EXPECT_EQ(DataCheckErrors(edit), std::vector<CString>());
    ASSERT_TRUE(Draw(edit));
    double widths[CKxDrawMidSpanDiaphragm::kMaxCells + 2] = {};
    ASSERT_TRUE(Sheet().CaculateBWebSpace(widths));
    const CKrBoxSection& s = Sheet().m_BoxSection;
    const double side = Sheet().m_Contour.m_TrigidContour[0].m_WebWidth.LastSideThick(1);
    const int n = c.cells;
    EXPECT_DOUBLE_EQ(widths[0], side);
    EXPECT_DOUBLE_EQ(widths[n + 1], side);
    double sum = 0.0;
    for (int i = 0; i < n + 2; ++i)
    {
        EXPECT_GT(widths[i], 0.0) << i;
        // Inclined webs under a cross slope lean out by different amounts.
        if (c.webSlope == 0.0)
        {
            EXPECT_NEAR(widths[i], widths[n + 1 - i], 1e-9) << i;
        }
        sum += widths[i];
    }
    // The section is drawn at E—E's scale, the plan's widths at the plan's.
    const double toPlan = Sheet().m_dViewScale[2] / Sheet().m_dViewScale[0];
    EXPECT_NEAR(sum, (s.ptBotRight.x - s.ptBotLeft.x) * toPlan, 1e-9);
    SaveDrawing(std::string("diaphragm_plan_") + c.name);
}

INSTANTIATE_TEST_SUITE_P(Plans, DiaphragmPlanWidthTest,
                         ::testing::Values(PlanWidthCase{"OneCell", 1, 0.0}, PlanWidthCase{"TwoCells", 2, 0.0},
                                           // The 17 m deck of three cells at 1:75, as a drafter draws it.
                                           PlanWidthCase{"ThreeCells", 3, 0.0, 75.0},
                                           PlanWidthCase{"TwoCellsInclinedWebs", 2, 8.0}),
                         RowName());

struct TextCase
{
    const char* name;
    std::function<void(CKxProject&)> edit;
    const wchar_t* text;
    int count;
    friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }
};

class DiaphragmDimensionTextTest : public DiaphragmTest, public ::testing::WithParamInterface<TextCase>
{
};

// Half widths of the two half plans read as the full bottom width in
// centimetres over 2; the manhole detail counts its point bars per edge.
TEST_P(DiaphragmDimensionTextTest, DimensionTextsDoNotDependOnTheScales)
{
    const TextCase& c = GetParam();
    ASSERT_TRUE(Draw(c.edit));
    EXPECT_EQ(DimensionTexts()[c.text], c.count);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DiaphragmDimensionTextTest,
    ::testing::Values(TextCase{"DefaultHalfWidth", {}, L"575.0/2", 2},
                      TextCase{"WiderBoxHalfWidth",
                               [](CKxProject& p) { p.m_Contour.m_BoxGriderSection.m_dTopWidth = 12.5; }, L"650.0/2", 2},
                      TextCase{"HalfWidthWithoutManholes", [](CKxProject& p) { SetManhole(p, 0); }, L"575.0/2", 1},
                      TextCase{"HalfWidthSectionAt100",
                               [](CKxProject& p) { p.m_General.m_DrawScale.m_dSteelSection = 100.0; }, L"575.0/2", 2},
                      TextCase{"HalfWidthDiaphragmAt75",
                               [](CKxProject& p) { p.m_General.m_DrawScale.m_dSteelDiaphragm = 75.0; }, L"575.0/2", 2},
                      TextCase{"ManholePointBars", {}, L"均布6根", 2},
                      TextCase{"ManholePointBarsAt60",
                               [](CKxProject& p) { p.m_General.m_DrawScale.m_dSteelDiaphragm = 60.0; }, L"均布6根", 2},
                      TextCase{"ManholePointBarsAt75",
                               [](CKxProject& p) { p.m_General.m_DrawScale.m_dSteelDiaphragm = 75.0; }, L"均布6根", 2}),
    RowName());

struct HoopTextCase
{
    const char* name;
    double leftSlope;
    double rightSlope;
    bool ranges; // mark 1 shows ranges and a mean
    friend void PrintTo(const HoopTextCase& c, std::ostream* os) { *os << c.name; }
};

class DiaphragmHoopTextTest : public DiaphragmTest, public ::testing::WithParamInterface<HoopTextCase>
{
};

TEST_P(DiaphragmHoopTextTest, LegTextsShowRangesOnlyUnderACrossSlope)
{
    const HoopTextCase& c = GetParam();
    ASSERT_TRUE(Draw(
        [&](CKxProject& p)
        {
            p.m_General.m_TransSlope.m_dLeftSlope = c.leftSlope;
            p.m_General.m_TransSlope.m_dRightSlope = c.rightSlope;
        }));
    auto hoop = [&](int slot) { return static_cast<const CKdHoopSteelMark&>(Mark(slot)); };
    const CKdHoopSteelMark& legs = hoop(Slot::SlotLeg);
    EXPECT_EQ(legs.m_strSide[2].Find(L'~') >= 0, c.ranges) << legs.m_strSide[2].ToUtf8();
    EXPECT_EQ(legs.m_strSide[3].Find(L'~') >= 0, c.ranges) << legs.m_strSide[3].ToUtf8();
    EXPECT_EQ(legs.m_strLength.Left(2) == L"平均", c.ranges) << legs.m_strLength.ToUtf8();
    // The split legs always vary.
    for (int slot : {int(Slot::SlotLowerLeg), int(Slot::SlotUpperLeg)})
    {
        EXPECT_GE(hoop(slot).m_strSide[2].Find(L'~'), 0);
        EXPECT_GE(hoop(slot).m_strSide[3].Find(L'~'), 0);
        EXPECT_EQ(hoop(slot).m_strLength.Left(2), L"平均");
    }
}

INSTANTIATE_TEST_SUITE_P(Slopes, DiaphragmHoopTextTest,
                         ::testing::Values(HoopTextCase{"CrossSlope", 0.02, -0.02, true},
                                           HoopTextCase{"FlatDeck", 0.0, 0.0, false}),
                         RowName());

// The manhole detail's marks (CKxManholeDetail) on the default project: bars
// beside and above the manhole 4 x 6 through the wall, the diagonals twice
// that, point bars 4 x 6 + 4 x 6 + 8 x 5.
TEST_F(DiaphragmTest, ManholeDetailMarks)
{
    ASSERT_TRUE(Draw());
    const struct
    {
        Slot slot;
        const wchar_t* code;
        int count;
    } rows[] = {{Slot::SlotChannelVert, L"10", 24},
                {Slot::SlotChannelHoriz, L"11", 24},
                {Slot::SlotChannelChamfer, L"12", 48},
                {Slot::SlotChannelPoint, L"13", 88}};
    for (const auto& row : rows)
    {
        EXPECT_EQ(Mark(row.slot).GetSteelCode(), CString(row.code)) << row.count;
        EXPECT_EQ(Mark(row.slot).m_iCount1, row.count) << row.count;
    }
}

// The manhole elevation's leaders name their bars: arrowheads on the four
// bars beside the opening (10), the four above and below it (11) and the
// two diagonals (12).
TEST_F(DiaphragmTest, ManholeElevationLeadersCarryTheirArrowheads)
{
    ASSERT_TRUE(Draw());
    // The elevation once more, far from the sheet, as the sheet left its state.
    const double far = 1.0e5;
    CKxManholeDetail detail(Sheet(), Sheet().ManholeRecord(), Sheet().m_SteelMark);
    CKmPoint3d below;
    // Drawn: 1, which a refusal never gives.
    EXPECT_EQ(detail.DrawFacade(CKmPoint3d(far, 0.0, 0.0), below), 1);
    EXPECT_EQ(detail.DrawSection(CKmPoint3d(-far, 0.0, 0.0)), 1);
    int arrows = 0;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::BlockReference))
    {
        const auto* r = static_cast<const cadhost::BlockReference*>(o);
        if (r->position().x > far / 2.0)
            arrows += db().open<cadhost::BlockRecord>(r->blockId())->name().CompareNoCase(L"KW-ARROW") == 0 ? 1 : 0;
    }
    EXPECT_EQ(arrows, 4 + 4 + 2);
}

// A-A and the half plan draw the bars beside the manholes on both faces of
// the diaphragm, as they draw mark 2: E—E's 7 levels hold 2 bars 2a each (one
// each side of the opening) and, with two cells, 1 bar 2b (across the middle
// web), so the schedule counts twice that.
struct FaceBarCase
{
    const char* name;
    int cells;
    int sideBars; // 2a
    int midBars;  // 2b
    friend void PrintTo(const FaceBarCase& c, std::ostream* os) { *os << c.name; }
};

class DiaphragmFaceBarTest : public DiaphragmTest, public ::testing::WithParamInterface<FaceBarCase>
{
};

TEST_P(DiaphragmFaceBarTest, BarsBesideTheManholesCountOnBothFaces)
{
    const FaceBarCase& c = GetParam();
    ASSERT_TRUE(Draw([&](CKxProject& p) { SetCells(p, c.cells); }));
    EXPECT_EQ(Mark(Slot::SlotSideBar).m_iCount1, c.sideBars);
    EXPECT_EQ(Mark(Slot::SlotMidBar).IsExist() ? Mark(Slot::SlotMidBar).m_iCount1 : 0, c.midBars);
}

INSTANTIATE_TEST_SUITE_P(Cells, DiaphragmFaceBarTest,
                         ::testing::Values(FaceBarCase{"OneCell", 1, 2 * 2 * 7, 0},
                                           FaceBarCase{"TwoCells", 2, 2 * 2 * 7, 2 * 1 * 7}),
                         RowName());

// The bar shapes write their lengths in one form, the document's bar-detail
// decimals (centimetres, one decimal): "166.7", "265.3~274.7", "565.0", never
// "166.71" beside "565".
TEST_F(DiaphragmTest, BarShapeLengthsHaveTheDocumentsDecimals)
{
    ASSERT_TRUE(Draw());
    int checked = 0;
    for (int slot = Slot::SlotBar; slot <= Slot::SlotMidBar; ++slot)
    {
        const auto* line = dynamic_cast<const CKdLineSteelMark*>(&Mark(slot));
        if (line == nullptr || !Mark(slot).IsExist() || line->m_strLine1.IsEmpty())
            continue;
        const std::string text = line->m_strLine1.ToUtf8();
        size_t start = 0;
        while (start <= text.size())
        {
            const size_t end = std::min(text.find('~', start), text.size());
            const std::string part = text.substr(start, end - start);
            const size_t dot = part.find('.');
            EXPECT_TRUE(dot != std::string::npos && part.size() - dot == 2) << slot << ": " << text;
            start = end + 1;
        }
        ++checked;
    }
    EXPECT_GE(checked, 6);
}

TEST_F(DiaphragmTest, QuantityTableCountsOneDiaphragmPerMidSpan)
{
    ASSERT_TRUE(Draw([](CKxProject& p) { p.m_General.m_SpanLayout.m_iMidSpanCount = 3; }));
    EXPECT_EQ(CountText(L"（共3个）"), 1);
    EXPECT_EQ(CountText(L"全桥合计"), 1);
}

TEST_F(DiaphragmTest, NotesAreDrawnOnBothPages)
{
    ASSERT_TRUE(Draw());
    const CStringArray lines = Sheet().NoteLines();
    const std::vector<CString> expected = {
        L"[*]图中尺寸除钢筋直径以毫米计外，其余均以厘米为单位。",
        L"[*]图中断面号的具体位置详见《主桥箱梁一般构造》。",
        L"[*]N9钢筋沿横桥向按45cm间距布置，纵桥向按45cm间距布置。",
        L"[*]图中钢筋纵向间距为箱梁中心线处对应数值，梁段内外侧",
        L"钢筋间距可根据梁长做适当调整，但应保持均匀布置。",
        L"[*]普通钢筋与预应力钢束冲突时，可适当调整普通钢筋位置。",
        L"[*]横隔板混凝土用量已在中跨合拢段中计入。",
    };
    ASSERT_EQ(lines.GetSize(), static_cast<int>(expected.size()));
    for (int i = 0; i < lines.GetSize(); ++i)
        EXPECT_EQ(lines[i], expected[i]) << i;
    EXPECT_EQ(CountText(L"3、N9钢筋沿横桥向按45cm间距布置，纵桥向按45cm间距布置。"), 2);
    EXPECT_EQ(CountText(L"6、横隔板混凝土用量已在中跨合拢段中计入。"), 2);

    // Page 0 has one column; on page 1 the continuation line heads a second
    // column that starts clear of the first column's longest line.
    const double page1 = Sheet().m_dFrameWidth + 10.0 * Sheet().m_dFrameMarginX;
    const cadhost::TextEntity* first[2] = {};
    const cadhost::TextEntity* fourth[2] = {};
    const cadhost::TextEntity* continued[2] = {};
    auto page = [&](const cadhost::TextEntity* t) { return t->position().x < page1 ? 0 : 1; };
    for (const cadhost::TextEntity* t : TextEntities(L"1、图中尺寸除钢筋直径以毫米计外，其余均以厘米为单位。"))
        first[page(t)] = t;
    for (const cadhost::TextEntity* t : TextEntities(L"4、图中钢筋纵向间距为箱梁中心线处对应数值，梁段内外侧"))
        fourth[page(t)] = t;
    for (const cadhost::TextEntity* t : TextEntities(L"钢筋间距可根据梁长做适当调整，但应保持均匀布置。"))
        continued[page(t)] = t;
    for (int p = 0; p < 2; ++p)
        ASSERT_TRUE(first[p] && fourth[p] && continued[p]) << p;
    EXPECT_LT(continued[0]->position().y, fourth[0]->position().y);
    EXPECT_DOUBLE_EQ(continued[1]->position().y, first[1]->position().y);
    double right = 0.0;
    for (const cadhost::TextEntity* t : TextEntities(L"3、N9钢筋沿横桥向按45cm间距布置，纵桥向按45cm间距布置。"))
        if (page(t) == 1)
            right = t->position().x + t->width();
    EXPECT_GT(continued[1]->position().x, right);
}

struct ScaleCase
{
    const char* name;
    double section;   // rebar cross-section scale
    double diaphragm; // rebar diaphragm scale
    bool sameLengths;
    friend void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }
};

class DiaphragmScaleTest : public DiaphragmTest, public ::testing::WithParamInterface<ScaleCase>
{
};

// Counts never change with the drawing scales; metre lengths do not depend
// on the scale of E—E either.
TEST_P(DiaphragmScaleTest, CountsDoNotChangeWithTheScales)
{
    const ScaleCase& c = GetParam();
    ASSERT_TRUE(Draw());
    const std::vector<MarkSummary> reference = Summary();
    ASSERT_TRUE(Draw(
        [&](CKxProject& p)
        {
            p.m_General.m_DrawScale.m_dSteelSection = c.section;
            p.m_General.m_DrawScale.m_dSteelDiaphragm = c.diaphragm;
        }));
    const std::vector<MarkSummary> scaled = Summary();
    ASSERT_EQ(scaled.size(), reference.size());
    for (size_t i = 0; i < scaled.size(); ++i)
    {
        const CString code = std::get<0>(reference[i]);
        EXPECT_EQ(std::get<0>(scaled[i]), code);
        EXPECT_EQ(std::get<1>(scaled[i]), std::get<1>(reference[i])) << code.ToUtf8();
        if (c.sameLengths)
        {
            EXPECT_NEAR(std::get<2>(scaled[i]), std::get<2>(reference[i]), 1e-6) << code.ToUtf8();
        }
    }
    SaveDrawing(std::string("diaphragm_scale_") + c.name);
}

INSTANTIATE_TEST_SUITE_P(Scales, DiaphragmScaleTest,
                         ::testing::Values(ScaleCase{"SectionAt100", 100.0, 50.0, true},
                                           ScaleCase{"DiaphragmAt60", 50.0, 60.0, false},
                                           ScaleCase{"DiaphragmAt75", 50.0, 75.0, false}),
                         RowName());

} // namespace
} // namespace plottest
