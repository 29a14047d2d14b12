// The cast segment's half plan 半C-C and its dimensions, drawn by a cast
// generator whose cross section and outer elevation A-A (which counts the
// stirrups and erection-bar columns) are drawn, at 1:50.
#include "CKxDrawSteelCast.h"
#include "RowName.h"

#include "CastBarTestUtil.h"

#include "CKxProject.h"
#include "CKxTrigidContour.h"

#include "CKdSteelMark.h"

#include "CKmCurrency.h"

#include "DrawingCheck.h"
#include "DrawingScene.h"
#include "ReferenceBridges.h"

#include "CurveEntities.h"
#include "Dimension.h"
#include "Entity.h"
#include "Geometry.h"
#include "TextEntities.h"

#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <string>

namespace plottest {
namespace {

// Far from every other view, so that a bar drawn to x = 0 or y = 0 shows.
const CKmPoint3d kRef(5000.0, 3000.0, 0.0);
constexpr double kTol = 1e-6;

class CastPlanTest : public CastBarTest
{
protected:
    // The shared cast generator (E—E drawn, views scaled, c = 11), then A-A.
    bool PreparePlan(const Edit& edit = {})
    {
        if (!PrepareCast(edit))
            return false;
        CKxDrawSteelCast& g = *m_cast;
        g.m_FacadeSpacing = 40.0 + g.m_Contour.m_TrigidContour[0].m_BeamDepth.m_dMidHeigh + 30.0;
        g.DrawOuterSectFacade(CKmPoint3d(845.0, 277.0, 0.0));
        return true;
    }

    // Ids of the model-space entities in creation order.
    static std::vector<cadhost::ObjectId> Ids() { return db().entityIds(db().modelSpaceId()); }

    // Extents of the entities created after `before` entities existed.
    static cadhost::Extents3 ExtentsAfter(size_t before)
    {
        const std::vector<cadhost::ObjectId> ids = Ids();
        cadhost::Extents3 box;
        for (size_t i = before; i < ids.size(); ++i) {
            const auto* e = dynamic_cast<const cadhost::Entity*>(db().object(ids[i]));
            if (e != nullptr)
                box.add(e->geomExtents(db()));
        }
        return box;
    }

    static std::vector<const cadhost::Dimension*> Dimensions()
    {
        std::vector<const cadhost::Dimension*> dims;
        for (const cadhost::DbObject* d : entities(cadhost::ObjectType::Dimension))
            dims.push_back(static_cast<const cadhost::Dimension*>(d));
        return dims;
    }

    double X0() const { return m_cast->m_PlanKeyPoints[0].x; }
    double XR() const { return m_cast->m_PlanKeyPoints[2].x; }
};

// 1:50, L 5.0 m, J 0.16 m, lap 0.6 m: laps 12 and 12 past the joint, the
// joint 3.2 and the concrete 96.8 units; the stirrup chain above them.
TEST_F(CastPlanTest, DefaultPlanDimensionsLapsJointAndSegment)
{
    ASSERT_TRUE(PreparePlan());
    m_cast->DrawSectPlan(kRef);
    EXPECT_EQ(CountText(L"半C-C"), 1);
    EXPECT_NEAR(XR() - X0(), 96.8, kTol);
    const double yOut = m_cast->m_PlanKeyPoints[2].y;
    // Laps, joint and segment on the second line, 20 below the outer face,
    // clear of the cover and stirrup chain on the first.
    std::multiset<long> second;
    std::multiset<long> first;
    for (const cadhost::Dimension* d : Dimensions()) {
        if (std::abs(d->xLine1.y - d->xLine2.y) > kTol || std::abs(d->xLine1.y - (yOut - 11.0)) > kTol)
            continue;
        const long tenths = std::lround(d->measurement() * 10.0);
        if (std::abs(d->dimLine.y - (yOut - 20.0)) < kTol)
            second.insert(tenths);
        else if (std::abs(d->dimLine.y - (yOut - 15.0)) < kTol)
            first.insert(tenths);
    }
    EXPECT_EQ(second.count(120), 2u);
    EXPECT_EQ(second.count(32), 1u);
    EXPECT_EQ(second.count(968), 1u);
    EXPECT_EQ(second.size(), 4u);
    // Cover 1 at the joint, 30 stirrup spacings, the rest, cover 1.2 at the end.
    EXPECT_EQ(first.count(10), 1u);
    EXPECT_EQ(first.count(12), 1u);
    EXPECT_EQ(first.count(600), 1u);
    // The centre-line label, one character every 4 units, centred above the line.
    const double xm = (X0() + XR()) / 2.0;
    const double y0 = m_cast->m_PlanKeyPoints[0].y;
    const wchar_t* label[] = {L"箱", L"梁", L"中", L"心", L"线"};
    for (int i = 0; i < 5; ++i) {
        int found = 0;
        for (const cadhost::DbObject* t : entities(cadhost::ObjectType::Text)) {
            const auto* text = static_cast<const cadhost::TextEntity*>(t);
            const cadhost::Point3 at = text->alignmentPoint();
            found += text->textString() == CString(label[i]) && std::abs(at.x - (xm - 8.0 + 4.0 * i)) < kTol &&
                     std::abs(at.y - (y0 + 2.0)) < kTol;
        }
        EXPECT_EQ(found, 1) << i;
    }
}

// The chain through the stations stands 25 right of the closure joint, its
// extension lines starting 5 further and its line outside the chain of bar levels.
TEST_F(CastPlanTest, StationChainStandsRightOfTheJoint)
{
    ASSERT_TRUE(PreparePlan());
    m_cast->DrawSectPlan(kRef);
    int found = 0;
    for (const cadhost::Dimension* d : Dimensions())
        found += std::abs(d->xLine1.x - (XR() + 30.0)) < kTol && std::abs(d->dimLine.x - (XR() + 40.0)) < kTol;
    EXPECT_EQ(found, m_cast->m_PlanStationCount - 1);
    int levels = 0;
    for (const cadhost::Dimension* d : Dimensions())
        levels += std::abs(d->xLine1.x - (XR() + 24.0 + 7.0)) < kTol && std::abs(d->dimLine.x - (XR() + 35.0)) < kTol;
    EXPECT_EQ(levels, 4);
}

// The two rows under the plan stand 5 apart. A joint and a cover too narrow
// for their texts (1.6 and 0.6 at 1:100 on three cells): the joint's "16"
// stood on the segment's extension line and its own ran through the cover's
// "6" stepped out over the joint; each now steps off the other row's lines.
TEST_F(CastPlanTest, NarrowJointTextsStepOffTheOtherRowsLines)
{
    ASSERT_TRUE(PreparePlan(refbridge::FindReferenceBridge("ThreeCellsSolid")->edit));
    m_cast->DrawSectPlan(kRef);
    drawcheck::Scene plan = drawcheck::CollectScene(db());
    std::erase_if(plan.dimensions, [](const drawcheck::LinearDimension& d) { return d.first.x < kRef.x - 200.0; });
    ASSERT_GT(plan.dimensions.size(), 8u);
    const std::vector<drawcheck::Finding> struck = drawcheck::CheckLinesThroughTexts(plan);
    EXPECT_TRUE(struck.empty()) << drawcheck::FindingsText(struck);
}

// c_n 1 and s_s 2 units over a 30-unit transition: 1, 3 ... 29 count, so 16
// transition stirrups; s_a 6: 1.4, 7.4 ... 25.4 fit in 30.8, so N_1 = 6 and
// five erection bars stand in the straight part, the rest of the ten in the
// transition.
TEST_F(CastPlanTest, DefaultTransitionAndErectionCounts)
{
    ASSERT_TRUE(PreparePlan());
    ASSERT_EQ(m_cast->m_StirrupCount, 31);
    ASSERT_EQ(m_cast->m_AuxiliaryCount, 10);
    m_cast->DrawSectPlan(kRef);
    EXPECT_EQ(m_cast->m_PlanStirrupCount, 16);
    const CKmPointArray& inner = m_cast->m_PlanAuxPoints1;
    ASSERT_EQ(inner.GetSize(), 10);
    const double X1 = m_cast->m_PlanWebUpperFaces[1].x;
    int straight = 0;
    for (int i = 0; i < inner.GetSize(); ++i)
        straight += inner[i].x > X1 ? 1 : 0;
    EXPECT_EQ(straight, 5);
    // The first bar stands 0.4 left of the stirrup nearest the joint.
    EXPECT_NEAR(inner[0].x, XR() - 1.0 - 0.4, kTol);
    // Inner ends in the transition lie on the side web's sloped bar.
    const CKmPoint3d& s = m_cast->m_PlanLongPoints5[0];
    const CKmPoint3d& e = m_cast->m_PlanLongPoints6[0];
    for (int i = straight; i < inner.GetSize(); ++i)
        EXPECT_NEAR(inner[i].y, s.y + (e.y - s.y) * (inner[i].x - s.x) / (e.x - s.x), kTol) << i;
}

// An erection bar that would stand within a dot of a stirrup leg moves to
// 0.4 right of it; bars never stand on a leg.
TEST_F(CastPlanTest, ErectionBarsKeepOffTheStirrupLegs)
{
    // s_a = s_s: every straight bar would meet a leg.
    ASSERT_TRUE(PreparePlan([](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_Auxiliary.m_dLongSpace = 0.1; }));
    m_cast->DrawSectPlan(kRef);
    const CKmPointArray& legs = m_cast->m_PlanStirrupPoints2;
    const CKmPointArray& bars = m_cast->m_PlanAuxPoints1;
    ASSERT_GT(bars.GetSize(), 2);
    for (int i = 1; i < bars.GetSize(); ++i) {
        double nearest = 1e9;
        for (int k = 0; k < legs.GetSize(); ++k)
            nearest = std::min(nearest, std::abs(bars[i].x - legs[k].x));
        EXPECT_GT(nearest, 0.39) << i;
    }
}

struct CellRow
{
    const char* name;
    int cells;
    int stations;
    int lowerBars;  // PlanLongPoints1: cell rows
    int upperBars;  // PlanLongPoints2: cell rows, and the odd central half cell or the single cell
    // Known overlaps of the plan: none. From three cells on, the labels of
    // both faces of a narrow cell lay on each other ("12" on "12b"; with four
    // cells also "7" on "7", "13" on "13" and "11c" on "11b").
    int knownOverlaps;
    // Known legs on each other: none. With four cells the side cell's two
    // faces meet over the transition, and a transition leg of one stood on
    // a leg of the other (now one dot shows both).
    int knownCoveredLegs;
    friend void PrintTo(const CellRow& r, std::ostream* os) { *os << r.name; }
};

class CastPlanCellTest : public CastPlanTest, public ::testing::WithParamInterface<CellRow>
{
};

// Stations, half width, face bars and stirrup rows of plans of 1 to 4 cells.
TEST_P(CastPlanCellTest, StationsBarsAndLegs)
{
    const CellRow& row = GetParam();
    const auto cells = [&](CKxProject& p) { SetCells(p, row.cells); };
    EXPECT_EQ(DataCheckErrors(cells), std::vector<CString>());
    ASSERT_TRUE(PreparePlan(cells));
    const size_t before = Ids().size();
    m_cast->DrawSectPlan(kRef);
    const CKxDrawSteelCast& g = *m_cast;
    ASSERT_EQ(g.m_PlanStationCount, row.stations);
    ASSERT_EQ(g.m_PlanLeftPoints.GetSize(), row.stations);
    const double y0 = g.m_PlanKeyPoints[0].y;
    const double yOut = g.m_PlanKeyPoints[2].y;
    EXPECT_NEAR(g.m_PlanKeyPoints[1].y, yOut, kTol);
    EXPECT_NEAR(g.m_PlanLeftPoints[row.stations - 1].y, yOut, kTol);
    const double ws = g.m_PlanSideWidth;
    const double wm = g.m_PlanMidWidth;
    const double half = row.cells == 1 ? y0 - yOut : ws + (row.cells - 2) * wm / 2.0;
    EXPECT_NEAR(y0 - yOut, half, kTol);
    EXPECT_GT(y0 - yOut, 10.0);

    EXPECT_EQ(g.m_PlanLongPoints1.GetSize(), row.lowerBars);
    EXPECT_EQ(g.m_PlanLongPoints3.GetSize(), row.lowerBars);
    EXPECT_EQ(g.m_PlanLongPoints2.GetSize(), row.upperBars);
    EXPECT_EQ(g.m_PlanLongPoints5.GetSize(), row.upperBars);
    const int Ns = g.m_StirrupCount;
    EXPECT_EQ(g.m_PlanStirrupPoints2.GetSize(), 1 + Ns * (row.cells == 1 ? 1 : row.lowerBars));
    EXPECT_EQ(g.m_PlanStirrupPoints1.GetSize(), row.cells == 1 ? 0 : 1 + Ns * row.lowerBars);
    // Lower-face bars end one lap, upper-face bars two laps past the joint.
    for (int i = 0; i < g.m_PlanLongPoints1.GetSize(); ++i)
        EXPECT_NEAR(g.m_PlanLongPoints1[i].x, XR() + 12.0, kTol);
    for (int i = 0; i < g.m_PlanLongPoints2.GetSize(); ++i)
        EXPECT_NEAR(g.m_PlanLongPoints2[i].x, XR() + 24.0, kTol);
    // Every bar and face lies within the half girder.
    for (int i = 0; i < g.m_PlanLongPoints2.GetSize(); ++i) {
        EXPECT_GT(g.m_PlanLongPoints2[i].y, yOut);
        EXPECT_LT(g.m_PlanLongPoints2[i].y, y0);
    }
    const cadhost::Extents3 box = ExtentsAfter(before);
    EXPECT_GT(box.minPoint().x, X0() - 3.2 - 40.0);
    EXPECT_LT(box.maxPoint().x, XR() + 60.0);
    EXPECT_GT(box.minPoint().y, yOut - 40.0);
    EXPECT_LT(box.maxPoint().y, y0 + 40.0);
    SaveDrawing(std::string("cast_plan_") + row.name);
}

// The plan adds no overlapping texts beyond the known: the covers across the
// web (5.535 at 1:50) print their decimals, and those that do not fit their
// span step aside from the inner span's text.
TEST_P(CastPlanCellTest, PlanTextsStandApart)
{
    const CellRow& row = GetParam();
    ASSERT_TRUE(PreparePlan([&](CKxProject& p) { SetCells(p, row.cells); }));
    const int before = drawcheck::CountOf(drawcheck::CheckDrawing(db()), drawcheck::FindingKind::OverlappingTexts);
    m_cast->DrawSectPlan(kRef);
    const std::vector<drawcheck::Finding> findings = drawcheck::CheckDrawing(db());
    EXPECT_LE(drawcheck::CountOf(findings, drawcheck::FindingKind::OverlappingTexts), before + row.knownOverlaps)
        << drawcheck::FindingsText(findings);
}

// No two label circles of the plan come closer than a gap: in narrow cells
// the labels of both faces stand side by side at mid-height (with three
// and four cells "12" lay on "12b", "11c" on "11b", "7" on "7", "13" on "13").
TEST_P(CastPlanCellTest, PlanMarkCirclesStandApart)
{
    const CellRow& row = GetParam();
    ASSERT_TRUE(PreparePlan([&](CKxProject& p) { SetCells(p, row.cells); }));
    m_cast->DrawSectPlan(kRef);
    for (const std::string& pair : MarkCirclesCloserThan(0.5, kRef.x - 1000.0))
        ADD_FAILURE() << pair;
}

// No dot of the plan covers another: where the transition's face has
// hardly widened, its stirrup leg would stand on the straight row's leg at
// the same station (0.08 apart at the default transition's last station).
TEST_P(CastPlanCellTest, NoLegCoversAnother)
{
    const CellRow& row = GetParam();
    ASSERT_TRUE(PreparePlan([&](CKxProject& p) { SetCells(p, row.cells); }));
    const size_t before = Ids().size();
    m_cast->DrawSectPlan(kRef);
    const double dot = 2.0 * m_cast->m_pParamDocument->m_Rebar.m_dDotSize;
    std::size_t dots = 0;
    const std::vector<std::string> covered = DotsCoveringEachOther(before, dot, dots);
    EXPECT_GT(dots, 50u);
    std::string pairs;
    for (const std::string& pair : covered)
        pairs += pair + " ";
    EXPECT_LE(static_cast<int>(covered.size()), row.knownCoveredLegs) << pairs;
}

// No two lines of the outline cross: with four cells the side cell is
// narrower than its two webs widened at the end cross beam, and their faces
// crossed over the transition; the faces now end where they meet, the cell
// closing there without a line at the beam.
TEST_P(CastPlanCellTest, OutlineLinesDoNotCross)
{
    const CellRow& row = GetParam();
    ASSERT_TRUE(PreparePlan([&](CKxProject& p) { SetCells(p, row.cells); }));
    const size_t before = Ids().size();
    m_cast->DrawSectPlan(kRef);
    std::vector<std::pair<CKmPoint3d, CKmPoint3d>> lines;
    const std::vector<cadhost::ObjectId> ids = Ids();
    for (size_t i = before; i < ids.size(); ++i) {
        const cadhost::DbObject* e = db().object(ids[i]);
        if (e->isErased() || e->type() != cadhost::ObjectType::Line || layerName(e) != L"KW-轮廓")
            continue;
        const auto* l = static_cast<const cadhost::LineEntity*>(e);
        lines.emplace_back(CKmPoint3d(l->startPoint().x, l->startPoint().y, 0.0),
                           CKmPoint3d(l->endPoint().x, l->endPoint().y, 0.0));
    }
    ASSERT_GE(lines.size(), 5u);
    auto inside = [](const CKmPoint3d& q, const std::pair<CKmPoint3d, CKmPoint3d>& s) {
        return q.DistanceTo(s.first) > 1e-6 && q.DistanceTo(s.second) > 1e-6;
    };
    for (size_t i = 0; i < lines.size(); ++i)
        for (size_t j = i + 1; j < lines.size(); ++j) {
            CKmPoint3d q;
            if (CKmCurrency::GetLineIntersectLine(lines[i].first, lines[i].second, lines[j].first, lines[j].second, q,
                                                  0, 0) != 0 &&
                inside(q, lines[i]) && inside(q, lines[j]))
                ADD_FAILURE() << "outline lines " << i << " and " << j << " cross at " << q.x << ", " << q.y;
        }
}

// The chains across the girder at both joints, the bar levels and the
// stations beside them, each print parts that add up to the half width
// (287.5): the covers print all their decimals, both covers of a web alike
// (5.535, where they read 5.53 and 5.54), and the stations of several
// cells their tenths (95.8 + 191.7, where they read 96 + 192).
TEST_P(CastPlanCellTest, ChainsAcrossAddUpToTheHalfWidth)
{
    const CellRow& row = GetParam();
    ASSERT_TRUE(PreparePlan([&](CKxProject& p) { SetCells(p, row.cells); }));
    m_cast->DrawSectPlan(kRef);
    const double half = (m_cast->m_PlanKeyPoints[0].y - m_cast->m_PlanKeyPoints[2].y) * 5.0; // cm at 1:50
    std::map<long, std::vector<std::string>> chains; // by the extension lines' x, in hundredths
    int covers = 0;
    for (const cadhost::Dimension* d : Dimensions()) {
        if (std::abs(d->xLine1.x - d->xLine2.x) > kTol || d->xLine1.x < kRef.x - 1000.0)
            continue;
        const std::string text = d->shownText(db()).ToUtf8();
        chains[std::lround(d->xLine1.x * 100.0)].push_back(text);
        double printed = 0.0; // a narrowed text prints the same value
        covers += drawcheck::PrintedValue(text, printed) && std::fabs(printed - 5.535) < 1e-9;
        EXPECT_NE(text, "5.53");
        EXPECT_NE(text, "5.54");
    }
    ASSERT_EQ(chains.size(), 4u);
    for (const auto& [x, texts] : chains) {
        double sum = 0.0;
        std::string parts;
        for (const std::string& t : texts) {
            double v = 0.0;
            ASSERT_TRUE(drawcheck::PrintedValue(t, v)) << t;
            sum += v;
            parts += t + " ";
        }
        EXPECT_NEAR(sum, half, 1e-9) << parts;
    }
    // One cell measures both covers of the side web, more cells its outer one.
    EXPECT_EQ(covers, row.cells == 1 ? 4 : 2);
}

INSTANTIATE_TEST_SUITE_P(CastPlan, CastPlanCellTest,
                         ::testing::Values(CellRow{"OneCell", 1, 2, 0, 1, 0, 0}, CellRow{"TwoCells", 2, 2, 1, 1, 0, 0},
                                           CellRow{"ThreeCells", 3, 3, 1, 2, 0, 0},
                                           CellRow{"FourCells", 4, 3, 2, 2, 0, 0}),
                         RowName());

// One cell: the cut across the girder at the expansion joint shows the outer
// face, outer bar, inner bar, inner face and centre line, four gaps.
TEST_F(CastPlanTest, OneCellChainAcrossHasFiveLevels)
{
    ASSERT_TRUE(PreparePlan([](CKxProject& p) { SetCells(p, 1); }));
    const int side = CountText(L"12");
    m_cast->DrawSectPlan(kRef);
    const double x = X0() - 3.2;
    int gaps = 0;
    for (const cadhost::Dimension* d : Dimensions())
        gaps += std::abs(d->xLine1.x - (x - 7.0)) < kTol ? 1 : 0;
    EXPECT_EQ(gaps, 4);
    // The single cell's transition row and the outer face's: slot 43.
    EXPECT_EQ(CountText(L"12") - side, 2);
    EXPECT_EQ(CountText(L"12b"), 0);
}

// Three cells: the central half cell's transition stirrups carry c+1 b.
TEST_F(CastPlanTest, ThreeCellsLabelTheCentralHalfCell)
{
    ASSERT_TRUE(PreparePlan([](CKxProject& p) { SetCells(p, 3); }));
    const int before = CountText(L"12b");
    m_cast->DrawSectPlan(kRef);
    // The central half cell's upper row and the middle web's lower row.
    EXPECT_EQ(CountText(L"12b") - before, 2);
}

// Seven cells: the upper-face legs of middle web 3 carry that web's stirrup
// c d, not the mark of another web.
TEST_F(CastPlanTest, UpperFaceLegsOfAMiddleWebCarryItsOwnStirrup)
{
    ASSERT_TRUE(PreparePlan([](CKxProject& p) { SetCells(p, 7); }));
    const int before = CountText(L"11d");
    m_cast->DrawSectPlan(kRef);
    ASSERT_EQ(m_cast->m_PlanLongPoints2.GetSize(), 4);
    // Slot 19 (web 3) prints 11d on the upper and the lower face of web 3.
    EXPECT_EQ(CountText(L"11d") - before, 2);
}

struct DegenerateRow
{
    const char* name;
    int cells;
    std::function<void(CKxProject&)> edit;
    // Sloped bars along upper faces that are left out (side web first).
    std::vector<int> upperLeftOut;
    std::vector<int> lowerLeftOut;
};

class CastPlanDegenerateTest : public CastPlanTest, public ::testing::WithParamInterface<DegenerateRow>
{
};

// A face that does not slope, or a transition of no length, gives a line
// that has no point where a bar end is looked up: the bar is left out
// (recorded with its end on its start), and nothing is drawn towards x = 0
// or y = 0.
TEST_P(CastPlanDegenerateTest, NothingDrawnOutsideThePlan)
{
    const DegenerateRow& row = GetParam();
    ASSERT_TRUE(PreparePlan([&](CKxProject& p) {
        SetCells(p, row.cells);
        row.edit(p);
    }));
    const size_t before = Ids().size();
    m_cast->DrawSectPlan(kRef);
    const CKxDrawSteelCast& g = *m_cast;
    const double y0 = g.m_PlanKeyPoints[0].y;
    const double yOut = g.m_PlanKeyPoints[2].y;
    const cadhost::Extents3 box = ExtentsAfter(before);
    EXPECT_GT(box.minPoint().x, X0() - 3.2 - 40.0);
    EXPECT_LT(box.maxPoint().x, XR() + 60.0);
    EXPECT_GT(box.minPoint().y, yOut - 40.0);
    EXPECT_LT(box.maxPoint().y, y0 + 40.0);
    for (int k : row.upperLeftOut) {
        ASSERT_LT(k, g.m_PlanLongPoints5.GetSize());
        EXPECT_NEAR(g.m_PlanLongPoints5[k].x, g.m_PlanLongPoints6[k].x, kTol) << k;
        EXPECT_NEAR(g.m_PlanLongPoints5[k].y, g.m_PlanLongPoints6[k].y, kTol) << k;
    }
    for (int k : row.lowerLeftOut) {
        ASSERT_LT(k, g.m_PlanLongPoints3.GetSize());
        EXPECT_NEAR(g.m_PlanLongPoints3[k].x, g.m_PlanLongPoints4[k].x, kTol) << k;
    }
    for (int i = 0; i < g.m_PlanAuxPoints1.GetSize(); ++i) {
        EXPECT_GT(g.m_PlanAuxPoints1[i].y, yOut) << i;
        EXPECT_LT(g.m_PlanAuxPoints1[i].y, y0) << i;
    }
    SaveDrawing(std::string("cast_plan_degenerate_") + row.name);
}

INSTANTIATE_TEST_SUITE_P(
    CastPlan, CastPlanDegenerateTest,
    ::testing::Values(
        DegenerateRow{"FlatSideWeb", 1, [](CKxProject& p) { p.m_Contour.m_SideSpanCast.m_dSideWebWidth = 0.6; },
                      {0}, {}},
        DegenerateRow{"FlatMiddleWebs", 3, [](CKxProject& p) { p.m_Contour.m_SideSpanCast.m_dMidWebWidth = 0.6; },
                      {1}, {0}},
        DegenerateRow{"FlatWebsFourCells", 4,
                      [](CKxProject& p) {
                          p.m_Contour.m_SideSpanCast.m_dSideWebWidth = 0.6;
                          p.m_Contour.m_SideSpanCast.m_dMidWebWidth = 0.6;
                      },
                      {0, 1}, {0, 1}},
        DegenerateRow{"NoTransition", 2, [](CKxProject& p) { p.m_Contour.m_SideSpanCast.m_dWebTransLength = 0.0; },
                      {0}, {0}},
        DegenerateRow{"NoTransitionOneCell", 1,
                      [](CKxProject& p) { p.m_Contour.m_SideSpanCast.m_dWebTransLength = 0.0; }, {0}, {}}),
    RowName());

// Without A-A's counts (no stirrups, no erection columns) the transition has
// no legs to stand on: no transition stirrups, nothing past the closure joint.
TEST_F(CastPlanTest, WithoutElevationCountsNothingLeavesThePlan)
{
    ASSERT_TRUE(PreparePlan([](CKxProject& p) { SetCells(p, 2); }));
    m_cast->m_StirrupCount = 0;
    m_cast->m_AuxiliaryCount = 0;
    const size_t before = Ids().size();
    m_cast->DrawSectPlan(kRef);
    EXPECT_EQ(m_cast->m_PlanStirrupCount, 0);
    // Every dot (all but the bar lines on the bar layer) stands left of the joint.
    const std::vector<cadhost::ObjectId> ids = Ids();
    int dots = 0;
    for (size_t i = before; i < ids.size(); ++i) {
        const auto* e = dynamic_cast<const cadhost::Entity*>(db().object(ids[i]));
        if (e == nullptr || e->type() == cadhost::ObjectType::Line || layerName(e) != CString(L"KW-预筋"))
            continue;
        ++dots;
        EXPECT_LE(e->geomExtents(db()).maxPoint().x, XR()) << i;
    }
    EXPECT_EQ(dots, 0);
    EXPECT_EQ(m_cast->m_PlanAuxPoints1.GetSize(), 5);
}

struct RefusalRow
{
    const char* name;
    std::function<void(CKxDrawSteelCast&)> edit;
};

class CastPlanRefusalTest : public CastPlanTest, public ::testing::WithParamInterface<RefusalRow>
{
};

// More cells than the face rows hold, and spacings that would count
// without end, are refused with one line before anything is drawn.
TEST_P(CastPlanRefusalTest, RefusedBeforeDrawing)
{
    ASSERT_TRUE(PreparePlan());
    GetParam().edit(*m_cast);
    const size_t before = Ids().size();
    EXPECT_EQ(m_cast->DrawSectPlan(kRef), 0);
    EXPECT_EQ(Ids().size(), before);
    EXPECT_GE(printed().Find(L"平面未绘制"), 0);
    EXPECT_EQ(m_cast->m_PlanStationCount, 0);
}

INSTANTIATE_TEST_SUITE_P(
    CastPlan, CastPlanRefusalTest,
    ::testing::Values(
        RefusalRow{"MoreCellsThanFaceRows",
                   [](CKxDrawSteelCast& g) {
                       g.m_Contour.m_BoxGriderSection.m_iBoxCount = 2 * CKxDrawSteelCast::kPlanFaceRows + 1;
                   }},
        RefusalRow{"NoCells", [](CKxDrawSteelCast& g) { g.m_Contour.m_BoxGriderSection.m_iBoxCount = 0; }},
        RefusalRow{"ZeroStirrupSpacing", [](CKxDrawSteelCast& g) { g.m_Steel.m_Stirrup.m_dSpace = 0.0; }},
        RefusalRow{"NegativeErectionSpacing",
                   [](CKxDrawSteelCast& g) { g.m_Steel.m_AuxiliarySteel.m_dLongSpace = -6.0; }}),
    RowName());

// The centre line's caption reads along the line just above it, clear of
// every bar mark: centred on the plan where it is free (the default), slid
// along the line or lifted just above the marks that stand there (at 1:100
// with three or four cells it lay on "25" and "12b").
struct CaptionRow
{
    const char* name;
    int cells;
    double scale;
    bool centred; // at its place in the middle of the line, just above it
    friend void PrintTo(const CaptionRow& r, std::ostream* os) { *os << r.name; }
};

class CastPlanCaptionTest : public CastPlanTest, public ::testing::WithParamInterface<CaptionRow>
{
};

TEST_P(CastPlanCaptionTest, CaptionStandsOverTheCentreLineClearOfTheMarks)
{
    const CaptionRow& row = GetParam();
    ASSERT_TRUE(PreparePlan(
        [&](CKxProject& p)
        {
            SetCells(p, row.cells);
            p.m_General.m_DrawScale.m_dSteelCast = row.scale;
        }));
    m_cast->DrawSectPlan(kRef);
    const CKxDrawSteelCast& g = *m_cast;
    const double h = g.m_pParamDocument->m_Text.m_dNormalHeight;
    const double y0 = g.m_PlanLeftPoints[0].y;
    std::vector<cadhost::Point3> chars;
    for (const wchar_t* c : {L"箱", L"梁", L"中", L"心", L"线"})
        for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text, L"KW-标注")) {
            const auto* t = static_cast<const cadhost::TextEntity*>(o);
            if (t->textString() == CString(c) && t->alignmentPoint().x > kRef.x - 1000.0)
                chars.push_back(t->alignmentPoint());
        }
    ASSERT_EQ(chars.size(), 5u);
    for (size_t k = 1; k < chars.size(); ++k) {
        EXPECT_NEAR(chars[k].x - chars[k - 1].x, 4.0, kTol) << k;
        EXPECT_NEAR(chars[k].y, chars[0].y, kTol) << k;
    }
    EXPECT_GT(chars[0].y - h / 2.0, y0);
    const double mid = (g.m_PlanLeftPoints[0].x + g.m_PlanRightPoints[0].x) / 2.0;
    if (row.centred) {
        EXPECT_NEAR(chars[2].x, mid, kTol);
        EXPECT_NEAR(chars[0].y, y0 + 2.0, kTol);
    }
    // Over the drawn line: from a quarter lap left of the joint to two laps
    // right of the closure joint.
    const double lap = g.m_Steel.m_LongitudinalSteel.m_dLapLength;
    const double joint = g.m_Contour.m_TrigidContour[0].m_LongitudinalStag.m_dExpansionJoint;
    EXPECT_GE(chars[0].x - h / 2.0, g.m_PlanLeftPoints[0].x - joint - lap / 4.0 - kTol);
    EXPECT_LE(chars[4].x + h / 2.0, g.m_PlanRightPoints[0].x + 2.0 * lap + kTol);
    // No mark circle reaches into the caption's band.
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Circle, L"KW-标注")) {
        const auto* c = static_cast<const cadhost::CircleEntity*>(o);
        const cadhost::Point3 at = c->center();
        if (at.x < kRef.x - 1000.0)
            continue;
        const double dx = std::max({chars[0].x - h / 2.0 - at.x, 0.0, at.x - chars[4].x - h / 2.0});
        const double dy = std::max({chars[0].y - h / 2.0 - at.y, 0.0, at.y - chars[0].y - h / 2.0});
        EXPECT_GT(std::hypot(dx, dy), c->radius()) << "circle at (" << at.x << ", " << at.y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Plan, CastPlanCaptionTest,
                         ::testing::Values(CaptionRow{"TwoCells", 2, 50.0, true},
                                           CaptionRow{"TwoCellsScale100", 2, 100.0, true},
                                           CaptionRow{"OneCellScale100", 1, 100.0, false},
                                           CaptionRow{"ThreeCellsScale100", 3, 100.0, false},
                                           CaptionRow{"FourCellsScale100", 4, 100.0, false}),
                         RowName());

} // namespace
} // namespace plottest
