// The cast segment's flange-thickening and check-hole details drawn into the
// host's drawing on written projects at 1:50 (one metre = 20 units), and the
// check-hole detail's slab, bar counts and lengths, also for the zero block.
#include "CKxCheckHoleDetail.h"
#include "RowName.h"
#include "CKxDrawSteelCast.h"

#include "CastBarTestUtil.h"
#include "DrawingCheck.h"
#include "DrawingScene.h"
#include "ReferenceBridges.h"

#include "CKxProject.h"

#include "BlockReference.h"
#include "CurveEntities.h"
#include "Dimension.h"
#include "Entity.h"
#include "TextEntities.h"

#include "CKdSteelMark.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace plottest {
namespace {

constexpr double kTol = 1e-9;
const wchar_t* const kBarLayer = L"KW-预筋";
// Detail origins, away from the cross section at the sheet origin.
const CKmPoint3d kFlangeOrigin(2000.0, 0.0, 0.0);
const CKmPoint3d kHoleOrigin(3000.0, 0.0, 0.0);

struct Box
{
    double x0, y0, x1, y1;
};
// Region of each view around its origin.
constexpr Box kFlangeSideBox{1900.0, -100.0, 2100.0, 0.0};
constexpr Box kFlangeFacadeBox{1900.0, -200.0, 2100.0, -100.0};
constexpr Box kHoleFacadeBox{2900.0, -150.0, 3005.0, 0.0};
constexpr Box kHolePlanBox{3005.0, -150.0, 3100.0, 0.0};

class CastDetailTest : public CastBarTest
{
protected:
    static bool Inside(const cadhost::DbObject* o, const Box& b)
    {
        const auto e = static_cast<const cadhost::Entity*>(o)->geomExtents(db());
        const double x = (e.minPoint().x + e.maxPoint().x) / 2.0;
        const double y = (e.minPoint().y + e.maxPoint().y) / 2.0;
        return x > b.x0 && x < b.x1 && y > b.y0 && y < b.y1;
    }
    static int CountIn(cadhost::ObjectType type, const Box& b, const wchar_t* layer = nullptr)
    {
        int n = 0;
        for (const cadhost::DbObject* o : entities(type, layer))
            n += Inside(o, b) ? 1 : 0;
        return n;
    }
    static std::vector<const cadhost::LineEntity*> LinesIn(const Box& b, const wchar_t* layer)
    {
        std::vector<const cadhost::LineEntity*> lines;
        for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Line, layer))
            if (Inside(o, b))
                lines.push_back(static_cast<const cadhost::LineEntity*>(o));
        return lines;
    }
    // Bar lines of the box with an end at x (either end).
    static int LinesEndingAtX(const Box& b, double x)
    {
        int n = 0;
        for (const cadhost::LineEntity* l : LinesIn(b, kBarLayer))
            n += (std::fabs(l->startPoint().x - x) < 1e-6 || std::fabs(l->endPoint().x - x) < 1e-6) ? 1 : 0;
        return n;
    }
    static int TextsIn(const CString& text, const Box& b)
    {
        int n = 0;
        for (const auto& [x, y] : TextPlaces(text))
            n += (x > b.x0 && x < b.x1 && y > b.y0 && y < b.y1) ? 1 : 0;
        return n;
    }
    // Lines of the box longer than `length` less a hair and shorter than it
    // plus one.
    static int LinesOfLength(const Box& b, double length)
    {
        int n = 0;
        for (const cadhost::LineEntity* l : LinesIn(b, kBarLayer)) {
            const double d = std::hypot(l->endPoint().x - l->startPoint().x, l->endPoint().y - l->startPoint().y);
            n += std::fabs(d - length) < 1e-6 ? 1 : 0;
        }
        return n;
    }

    void DrawFlange()
    {
        m_cast->DrawFlangeSide(kFlangeOrigin);
        m_cast->DrawFlangeFacade(kFlangeOrigin);
    }
    void DrawCheckHole()
    {
        m_cast->DrawCheckHoleFacade(kHoleOrigin);
        m_cast->DrawCheckHolePlan(kHoleOrigin + CKmVector3d(m_cast->m_dFrameWidth / 9.0, 0.0, 0.0));
    }
    CKmPoint3d HoleAxis() const
    {
        return CKmPoint3d(kHoleOrigin.x - m_cast->m_dFrameWidth / 9.0, kHoleOrigin.y - 35.0, 0.0);
    }
};

// ---------- flange thickening ----------

// The deck falls over the 90-unit side view by W x s = 1.8 (tan s would
// give 1.80024); the tip is thickened by 8.4 under its 3.6 height.
TEST_F(CastDetailTest, FlangeSideDeckFallsByTheSlopeRatio)
{
    ASSERT_TRUE(PrepareCast());
    DrawFlange();
    const CKmPointArray& p = m_cast->m_FlangeSidePoints;
    ASSERT_EQ(p.GetSize(), 7);
    EXPECT_NEAR(p[0].x - p[1].x, 90.0, kTol);
    EXPECT_NEAR(p[1].y - p[0].y, -1.8, kTol);
    EXPECT_NEAR(p[1].y - p[3].y, 12.0, kTol);
    // Chamfer corners: 40 and 20 along, 9 and 15 under the deck, lowered 8.4.
    EXPECT_NEAR(p[4].x - p[3].x, 40.0, kTol);
    EXPECT_NEAR(p[4].y, p[0].y - 0.02 * 50.0 - 9.0 - 8.4, kTol);
    EXPECT_NEAR(p[5].y, p[0].y - 0.02 * 30.0 - 15.0 - 8.4, kTol);
    EXPECT_EQ(CountText(L"翼缘板加厚段钢筋构造"), 1);
    EXPECT_EQ(CountText(L"侧 面"), 1);
    EXPECT_EQ(CountText(L"立 面"), 1);
    EXPECT_EQ(TextsIn(L"N18", kFlangeSideBox), 1);
    EXPECT_EQ(TextsIn(L"N18a", kFlangeSideBox), 1);
    // The two codes meet at the first chamfer corner only a few diameters
    // apart: the first stands at its bar's middle, clear of the second.
    const auto n18 = TextPlaces(L"N18");
    const auto n18a = TextPlaces(L"N18a");
    ASSERT_EQ(n18.size(), 1u);
    ASSERT_EQ(n18a.size(), 1u);
    EXPECT_GT(std::fabs(n18[0].first - n18a[0].first), 10.0);
    EXPECT_EQ(TextsIn(L"净3", kFlangeSideBox), 1);
    // The longitudinal bar's code once in each view.
    EXPECT_EQ(TextsIn(L"19", kFlangeSideBox), 1);
    EXPECT_EQ(TextsIn(L"19", kFlangeFacadeBox), 1);
}

// The clear-cover note's text stands past the deck over the tip, its
// leader running up from the arrow at the underside: at two thirds of a
// fixed 10 it crossed the deck's edge and the dashed plain underside.
TEST_F(CastDetailTest, FlangeSideCoverNoteStandsClearOfTheFlange)
{
    ASSERT_TRUE(PrepareCast());
    DrawFlange();
    const CKmPointArray& p = m_cast->m_FlangeSidePoints;
    ASSERT_GE(p.GetSize(), 5);
    int found = 0;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text)) {
        const auto* t = static_cast<const cadhost::TextEntity*>(o);
        if (t->textString() != CString(L"净3") || !Inside(o, kFlangeSideBox))
            continue;
        ++found;
        const auto box = t->geomExtents(db());
        // The deck falls to the tip: its highest point over the text's width.
        const double deck = p[1].y + (box.maxPoint().x - p[1].x) * (p[0].y - p[1].y) / (p[0].x - p[1].x);
        EXPECT_GT(box.minPoint().y, deck);
        EXPECT_LT(box.maxPoint().y, kFlangeOrigin.y - 12.0 - 5.0) << "below the view's title";
    }
    EXPECT_EQ(found, 1);
}

// The end-on bars repeat the top slab's spacings from the tip across both
// chamfers (60 units): from the girder-end cover 1.2, the tip bar's 1.2,
// fourteen flange spacings of 3, two of 1.95 and five of 2 reach 60.29.
TEST_F(CastDetailTest, FlangeSideBarsRepeatTheTopSlabSpacing)
{
    ASSERT_TRUE(PrepareCast());
    const CKmPointArray& r = m_cast->m_SteelSection.m_arrTopBar;
    ASSERT_GT(r.GetSize(), 23);
    EXPECT_NEAR(r[1].x - r[0].x, 1.2, 1e-6);
    EXPECT_NEAR(r[15].x - r[1].x, 42.0, 1e-6);
    m_cast->DrawFlangeSide(kFlangeOrigin);
    EXPECT_EQ(m_cast->m_FlangeBarCount, 23);
    EXPECT_EQ(CountIn(cadhost::ObjectType::Polyline, kFlangeSideBox, kBarLayer), 23);
}

// The facade's transverse bars: 35 stations of 2 units over the 70 units of
// thickening, the first at the girder-end cover.
TEST_F(CastDetailTest, FlangeFacadeOutlineAndTransverseBars)
{
    ASSERT_TRUE(PrepareCast());
    DrawFlange();
    const CKmPointArray& q = m_cast->m_FlangeFacadePoints;
    ASSERT_EQ(q.GetSize(), 8);
    EXPECT_NEAR(q[5].x - q[4].x, 30.0, kTol);
    EXPECT_NEAR(q[6].x - q[5].x, 40.0, kTol);
    EXPECT_NEAR(q[1].y - q[4].y, 8.4 + 15.0, kTol);
    EXPECT_NEAR(q[0].x - q[3].x, 90.0, kTol);
    EXPECT_EQ(CountIn(cadhost::ObjectType::Polyline, kFlangeFacadeBox, kBarLayer), 35);
}

// Without a transition the thickening ends in a step: bar c+8 runs along the
// thickened underside, turns up as far inside the step's face as it lies over
// the underside and rises A/4 d past the thin flange's bar level. Its two
// legs add up to the length the schedule takes, and no line of the view
// leaves it (the transition's slope was a vertical line: lines ran 900 units
// up the page).
TEST_F(CastDetailTest, FlangeWithoutTransitionTurnsItsBarUpAtTheStep)
{
    ASSERT_TRUE(PrepareCast([](CKxProject& p) { p.m_Contour.m_SideSpanCast.m_dArmThickenTransLength = 0.0; }));
    DrawFlange();
    const CKmPointArray& q = m_cast->m_FlangeFacadePoints;
    ASSERT_EQ(q.GetSize(), 8);
    ASSERT_NEAR(q[6].x, q[5].x, kTol);
    const double lift = m_cast->FlangeLongBarLift();
    const double quarter = 5.0 * 16.0 / 50.0; // A = 20, Φ16 at 1:50
    ASSERT_GT(lift, 0.0);
    std::vector<const cadhost::LineEntity*> legs;
    for (const cadhost::LineEntity* l : LinesIn(kFlangeFacadeBox, kBarLayer))
        legs.push_back(l);
    ASSERT_EQ(legs.size(), 2u);
    double drawn = 0.0;
    int rising = 0;
    for (const cadhost::LineEntity* l : legs) {
        const CKmPoint3d a(l->startPoint().x, l->startPoint().y, 0.0);
        const CKmPoint3d b(l->endPoint().x, l->endPoint().y, 0.0);
        drawn += a.DistanceTo(b);
        if (std::fabs(a.x - b.x) < kTol) {
            ++rising;
            EXPECT_NEAR(a.x, q[5].x - lift, 1e-6);
            EXPECT_NEAR(std::min(a.y, b.y), q[4].y + lift, 1e-6);
            EXPECT_NEAR(std::max(a.y, b.y), q[6].y + lift + quarter, 1e-6);
        }
    }
    EXPECT_EQ(rising, 1);
    ASSERT_TRUE(m_cast->SetSteelLenCount());
    EXPECT_NEAR(m_cast->m_SteelMark.Mark(CKxDrawSteelCast::SlotThickenLong)->m_dLength, drawn, 1e-6);
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Line)) {
        const auto e = static_cast<const cadhost::Entity*>(o)->geomExtents(db());
        if (e.minPoint().x > kFlangeFacadeBox.x0 && e.maxPoint().x < kFlangeFacadeBox.x1) {
            EXPECT_TRUE(e.minPoint().y > kFlangeFacadeBox.y0 && e.maxPoint().y < kFlangeSideBox.y1);
        }
    }
    SaveDrawing("CastFlange_NoTransition");
}

// Thickenings with a short transition or none, drawn in the elevation.
struct LeaderRow
{
    const char* name;
    double thickening; // m; 0: the project's
    double transition; // m; < 0: the project's
    friend void PrintTo(const LeaderRow& r, std::ostream* os) { *os << r.name; }
};

class FlangeTransition : public CastDetailTest, public ::testing::WithParamInterface<LeaderRow>
{
protected:
    bool DrawRow()
    {
        const LeaderRow& row = GetParam();
        if (!PrepareCast([&](CKxProject& p) {
                if (row.thickening > 0.0)
                    p.m_Contour.m_SideSpanCast.m_dArmThickenLength = row.thickening;
                if (row.transition >= 0.0)
                    p.m_Contour.m_SideSpanCast.m_dArmThickenTransLength = row.transition;
            }))
            return false;
        DrawFlange();
        return m_cast->m_FlangeFacadePoints.GetSize() == 8;
    }
};

// The transverse bars' label: a leader under the bars, turning up along the
// transition where bars stand on it past the turn, and a tick from each of
// five bars at either end to the part of the leader under it. A transition
// too short to hold a bar past the turn sent the last bars' ticks along a
// leader part that fell back under the thickening: they ran 30 units down
// through the dimension rows.
TEST_P(FlangeTransition, TicksMeetTheLeaderUnderTheBars)
{
    const LeaderRow& row = GetParam();
    ASSERT_TRUE(DrawRow());
    const CKmPointArray& q = m_cast->m_FlangeFacadePoints;
    // The leader stands 4 under the bars' level over the thickened underside.
    const double leaderLow = q[4].y - 4.0;
    int lines = 0;
    for (const cadhost::LineEntity* l : LinesIn(kFlangeFacadeBox, L"KW-标注")) {
        ++lines;
        EXPECT_GE(std::min(l->startPoint().y, l->endPoint().y), leaderLow - 1e-6)
            << "(" << l->startPoint().x << ", " << l->startPoint().y << ")-(" << l->endPoint().x << ", "
            << l->endPoint().y << ")";
    }
    EXPECT_GE(lines, 3);
    SaveDrawing(std::string("CastFlangeTransition_") + row.name);
}

// The transition's length under the elevation reads within its run where
// it fits and past the transition's end where it does not, clear of the
// extension lines and of the thickening's length ("10" over "5" of a 10 cm
// thickening with a 5 cm transition).
TEST_P(FlangeTransition, TransitionLengthReadsClearOfItsExtensionLines)
{
    ASSERT_TRUE(DrawRow());
    const CKmPointArray& q = m_cast->m_FlangeFacadePoints;
    const double x5 = q[5].x;
    const double x6 = q[6].x;
    int found = 0;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Dimension)) {
        const auto* d = static_cast<const cadhost::Dimension*>(o);
        const double lo = std::min(d->xLine1.x, d->xLine2.x);
        const double hi = std::max(d->xLine1.x, d->xLine2.x);
        if (std::fabs(d->xLine1.y - d->xLine2.y) > 1e-6 || std::fabs(lo - x5) > 1e-6 || std::fabs(hi - x6) > 1e-6)
            continue;
        cadhost::Extents3 box;
        for (const auto& piece : d->renderGeometry(db()))
            if (piece->type() == cadhost::ObjectType::MText || piece->type() == cadhost::ObjectType::Text)
                box.add(piece->geomExtents(db()));
        ASSERT_TRUE(box.isValid());
        ++found;
        const bool within = box.minPoint().x > x5 && box.maxPoint().x < x6;
        EXPECT_TRUE(within || box.minPoint().x > x6)
            << box.minPoint().x << ".." << box.maxPoint().x << " over " << x5 << ".." << x6;
    }
    EXPECT_EQ(found, x6 > x5 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(CastDetail, FlangeTransition,
                         ::testing::Values(LeaderRow{"Default", 0.0, -1.0},
                                           LeaderRow{"ShortThickening", 0.1, 0.05},
                                           LeaderRow{"ShortTransition", 0.0, 0.05},
                                           LeaderRow{"NoTransition", 0.0, 0.0}),
                         RowName());

// The anchorage is a multiple of each bar's diameter, halved, quartered and
// eighthed as an integer and converted by the scale: the transverse bar ends
// A/2 d past the first chamfer corner, the second piece starts A/2 d before
// it and ends A/4 d past its corner, the longitudinal bar ends A/4 d past the
// thickening, its label arrow A/8 d past.
struct AnchorRow
{
    const char* name;
    int anchorage;
    int half, quarter, eighth;
};

class FlangeAnchorage : public CastDetailTest, public ::testing::WithParamInterface<AnchorRow>
{
};

TEST_P(FlangeAnchorage, OffsetsAreIntegerPartsOfDiameters)
{
    const AnchorRow row = GetParam();
    ASSERT_TRUE(PrepareCast([&](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_Chop.m_iAnchorMultiple = row.anchorage; }));
    // Distinct diameters, so that a bar anchored by another's diameter shows.
    m_cast->m_SteelMark.Mark(CKxDrawSteelCast::SlotThickenTrans)->m_iDiameter = 16;
    m_cast->m_SteelMark.Mark(CKxDrawSteelCast::SlotThickenTransA)->m_iDiameter = 12;
    m_cast->m_SteelMark.Mark(CKxDrawSteelCast::SlotThickenLong)->m_iDiameter = 20;
    DrawFlange();
    const CKmPointArray& p = m_cast->m_FlangeSidePoints;
    const CKmPointArray& q = m_cast->m_FlangeFacadePoints;
    ASSERT_EQ(p.GetSize(), 7);
    ASSERT_EQ(q.GetSize(), 8);
    const double d31 = 16.0 / 50.0, d32 = 12.0 / 50.0, d33 = 20.0 / 50.0;
    EXPECT_EQ(LinesEndingAtX(kFlangeSideBox, p[4].x + row.half * d31), 1);
    EXPECT_EQ(LinesEndingAtX(kFlangeSideBox, p[4].x - row.half * d32), 1);
    EXPECT_EQ(LinesEndingAtX(kFlangeSideBox, p[5].x + row.quarter * d32), 1);
    EXPECT_EQ(LinesEndingAtX(kFlangeFacadeBox, q[6].x + row.quarter * d33), 1);
    int arrows = 0;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::BlockReference)) {
        const auto* r = static_cast<const cadhost::BlockReference*>(o);
        arrows += (Inside(o, kFlangeFacadeBox) && std::fabs(r->position().x - (q[6].x + row.eighth * d33)) < 1e-6) ? 1 : 0;
    }
    EXPECT_EQ(arrows, 1);
}

INSTANTIATE_TEST_SUITE_P(CastDetail, FlangeAnchorage,
                         ::testing::Values(AnchorRow{"Default20", 20, 10, 5, 2}, AnchorRow{"Odd21", 21, 10, 5, 2},
                                           AnchorRow{"Forty", 40, 20, 10, 5}),
                         RowName());

// Flange cases at the limits: each draws what its data allow, never reads
// past the top slab's bar pattern and never loops without end.
struct FlangeEdgeRow
{
    const char* name;
    std::function<void(CKxProject&)> edit;
    std::function<void(CKxDrawSteelCast&)> tweak;
    int sidePoints;
    int barCount;
    int sideDots;
    bool facadeDrawn;
};

class FlangeEdges : public CastDetailTest, public ::testing::WithParamInterface<FlangeEdgeRow>
{
};

TEST_P(FlangeEdges, DrawWhatTheDataAllow)
{
    const FlangeEdgeRow& row = GetParam();
    ASSERT_TRUE(PrepareCast(row.edit));
    if (row.tweak)
        row.tweak(*m_cast);
    DrawFlange();
    EXPECT_EQ(m_cast->m_FlangeSidePoints.GetSize(), row.sidePoints);
    EXPECT_EQ(m_cast->m_FlangeBarCount, row.barCount);
    EXPECT_EQ(CountIn(cadhost::ObjectType::Polyline, kFlangeSideBox, kBarLayer), row.sideDots);
    EXPECT_EQ(m_cast->m_FlangeFacadePoints.GetSize(), row.facadeDrawn ? 8 : 0);
    EXPECT_EQ(CountText(L"立 面") == 1, row.facadeDrawn);
    EXPECT_EQ(printed().Find(L"横向钢筋间距必须大于0") >= 0, !row.facadeDrawn);
    SaveDrawing(std::string("CastFlange_") + row.name);
}

void TruncateTopBars(CKxDrawSteelCast& c, int n)
{
    CKmPointArray& bars = c.m_SteelSection.m_arrTopBar;
    while (bars.GetSize() > n)
        bars.RemoveAt(bars.GetSize() - 1);
}

void SingleChamfer(CKxProject& p)
{
    p.m_Contour.m_BoxGriderSection.m_dArmChop2Width = 0.0;
    p.m_Contour.m_BoxGriderSection.m_dArmChop2Heigh = 0.0;
}

INSTANTIATE_TEST_SUITE_P(
    CastDetail, FlangeEdges,
    ::testing::Values(
        FlangeEdgeRow{"TopBarPatternEndsEarly", {}, [](CKxDrawSteelCast& c) { TruncateTopBars(c, 4); }, 7, 3, 3,
                      true},
        FlangeEdgeRow{"NoTopBarPattern", {}, [](CKxDrawSteelCast& c) { TruncateTopBars(c, 0); }, 7, 0, 1, true},
        FlangeEdgeRow{"SingleChamfer", SingleChamfer, {}, 6, 16, 16, true},
        FlangeEdgeRow{"EndCoverBeyondTheChamfer",
                      [](CKxProject& p) {
                          SingleChamfer(p);
                          p.m_Steel.m_SteelGeneral.m_Protection.m_dBeamEndMainCover = 2.5;
                      },
                      {}, 6, 0, 1, true},
        FlangeEdgeRow{"ShortThickening",
                      [](CKxProject& p) {
                          p.m_Contour.m_SideSpanCast.m_dArmThickenLength = 0.1;
                          p.m_Contour.m_SideSpanCast.m_dArmThickenTransLength = 0.05;
                      },
                      {}, 7, 23, 23, true},
        FlangeEdgeRow{"ZeroTransverseSpacing",
                      [](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_Transverse.m_dSpace = 0.0; }, {}, 7, 23, 23,
                      false}),
    RowName());

// ---------- check hole: slab, counts and lengths ----------

// The slab at the hole, in units at 1:50: Eb 36, Lw 30, Te 20, Tm 6, hole
// 18 across at 52 from the girder end by default.
struct SlabRow
{
    const char* name;
    double distance, endThick, transit;
    double thickness, rise;
};

class CheckHoleSlab : public ::testing::TestWithParam<SlabRow>
{
};

TEST_P(CheckHoleSlab, FlatOrRisingTowardsTheGirderEnd)
{
    const SlabRow& row = GetParam();
    CKxProjectContour contour;
    contour.m_CheckHole.m_dDistance = row.distance;
    contour.m_SideSpanCast.m_dBotThick = row.endThick;
    contour.m_SideSpanCast.m_dWebTransLength = row.transit;
    contour.ParamScale(20.0);
    const CKxCheckHoleDetail::Record r =
        CKxCheckHoleDetail::CastRecord(contour, CKxProjectSteel(), 0, 50.0);
    EXPECT_NEAR(r.m_dThickness, row.thickness, kTol);
    EXPECT_NEAR(r.m_dTopRise, row.rise, kTol);
    EXPECT_EQ(r.m_iRingSlot, 34);
    EXPECT_EQ(r.m_iRadialSlot, 36);
}

INSTANTIATE_TEST_SUITE_P(
    CastDetail, CheckHoleSlab,
    ::testing::Values(SlabRow{"DefaultInTheTransition", 2.6, 1.0, 1.5, 6.0 + 14.0 * 14.0 / 30.0, 14.0 / 30.0},
                      SlabRow{"TransitionStart", 1.8, 1.0, 1.5, 20.0, 14.0 / 30.0},
                      SlabRow{"TransitionEnd", 3.3, 1.0, 1.5, 6.0, 14.0 / 30.0},
                      SlabRow{"BeyondTheTransition", 4.0, 1.0, 1.5, 6.0, 0.0},
                      SlabRow{"WithinTheEndCrossBeam", 1.0, 1.0, 1.5, 20.0, 0.0},
                      SlabRow{"EndThicknessEqualsMidSpan", 2.6, 0.3, 1.5, 6.0, 0.0},
                      SlabRow{"TransitionWithoutLength", 1.8, 1.0, 0.0, 6.0, 0.0}),
    RowName());

// A detail drawn at a smaller scale of its own than the views' shows the
// same slab and bars: every length it draws shrinks by the scales' ratio,
// the slope and the bar counts stay, its views' dimensions read 1:100.
TEST(CheckHoleScale, OwnScaleShrinksEveryLengthAlike)
{
    CKxProjectContour contour;
    CKxProjectSteel steel;
    contour.ParamScale(20.0);
    steel.ParamScale(20.0);
    const CKxCheckHoleDetail::Record at50 = CKxCheckHoleDetail::CastRecord(contour, steel, 0, 50.0);
    const CKxCheckHoleDetail::Record at100 = CKxCheckHoleDetail::CastRecord(contour, steel, 0, 50.0, 100.0);
    ASSERT_GT(at50.m_dTopRise, 0.0);
    const std::pair<double, double> lengths[] = {
        {at50.m_dDiameter, at100.m_dDiameter},         {at50.m_dThickness, at100.m_dThickness},
        {at50.m_dSlopeLeft, at100.m_dSlopeLeft},       {at50.m_dSlopeRight, at100.m_dSlopeRight},
        {at50.m_dRadialLength, at100.m_dRadialLength}, {at50.m_dPlanCover, at100.m_dPlanCover},
        {at50.m_dVertCover, at100.m_dVertCover},       {at50.m_dRingSpace, at100.m_dRingSpace},
    };
    for (const auto& [given, drawn] : lengths)
    {
        EXPECT_GT(given, 0.0);
        EXPECT_NEAR(drawn, given / 2.0, kTol);
    }
    EXPECT_NEAR(at100.m_dTopRise, at50.m_dTopRise, kTol);
    EXPECT_EQ(at100.m_dFacadeScale, 100.0);
    EXPECT_EQ(at100.m_dPlanScale, 100.0);
    const CKxDocument owner;
    const CKxSteelMarkTable marks;
    const CKxCheckHoleDetail::Bars b50 = CKxCheckHoleDetail(owner, at50, marks).Count(1);
    const CKxCheckHoleDetail::Bars b100 = CKxCheckHoleDetail(owner, at100, marks).Count(1);
    EXPECT_EQ(b100.m_iRingCount, b50.m_iRingCount);
    EXPECT_EQ(b100.m_iVertCount, b50.m_iVertCount);
    EXPECT_EQ(b100.m_iRadialCount, b50.m_iRadialCount);
}

// Bars per cell by default: 4 x 11 rings, 72 vertical, 11 x 18 radial.
struct CountRow
{
    const char* name;
    int planRings, vertBars, cells;
    int rings, verticals, radials;
};

class CheckHoleCount : public ::testing::TestWithParam<CountRow>
{
};

TEST_P(CheckHoleCount, CountsPerCell)
{
    const CountRow& row = GetParam();
    CKxProjectContour contour;
    CKxProjectSteel steel;
    steel.m_CheckHoleSteel.m_iPlanRingCount = row.planRings;
    steel.m_CheckHoleSteel.m_iVertBarCount = row.vertBars;
    contour.ParamScale(20.0);
    steel.ParamScale(20.0);
    const CKxDocument owner;
    const CKxSteelMarkTable marks;
    const CKxCheckHoleDetail detail(owner, CKxCheckHoleDetail::CastRecord(contour, steel, 0, 50.0), marks);
    const CKxCheckHoleDetail::Bars b = detail.Count(row.cells);
    EXPECT_EQ(b.m_iRingCount, row.rings);
    EXPECT_EQ(b.m_iVertCount, row.verticals);
    EXPECT_EQ(b.m_iRadialCount, row.radials);
}

INSTANTIATE_TEST_SUITE_P(CastDetail, CheckHoleCount,
                         ::testing::Values(CountRow{"DefaultOneCell", 4, 72, 1, 44, 72, 198},
                                           CountRow{"DefaultThreeCells", 4, 72, 3, 132, 216, 594},
                                           CountRow{"BarsNotAMultipleOfRings", 4, 70, 1, 44, 70, 187},
                                           CountRow{"FewerBarsThanRings", 4, 3, 1, 44, 3, 0},
                                           CountRow{"NoPlanRings", 0, 72, 1, 0, 0, 0}),
                         RowName());

// Lengths by hand: rings 2 pi (10, 12, 14); vertical bars at the outermost
// rings, 16 either side of the axis: on the left at the transition's start
// (the end thickness 20), on the right past its end (the mid-span 6).
TEST(CheckHoleBars, LengthsFollowTheSlopedTop)
{
    CKxProjectContour contour;
    CKxProjectSteel steel;
    contour.ParamScale(20.0);
    steel.ParamScale(20.0);
    const CKxDocument owner;
    CKxSteelMarkTable marks;
    for (int slot : {34, 35, 36})
        marks.Create(slot, CKxSteelMarkTable::KindLine, 1, 12);
    const CKxCheckHoleDetail detail(owner, CKxCheckHoleDetail::CastRecord(contour, steel, 0, 50.0), marks);
    detail.SetSteelLenCount(marks, 2);
    const double pi2 = 6.283185307179586;
    const double t = 6.0 + 14.0 * 14.0 / 30.0;
    EXPECT_EQ(marks.Mark(34)->m_iCount1, 88);
    EXPECT_NEAR(marks.Mark(34)->m_dLength, pi2 * 10.0, kTol);
    EXPECT_NEAR(marks.Mark(34)->m_dParam[0], pi2 * 12.0, kTol);
    EXPECT_NEAR(marks.Mark(34)->m_dParam[1], pi2 * 14.0, kTol);
    EXPECT_EQ(marks.Mark(35)->m_iCount1, 144);
    EXPECT_NEAR(t + 16.0 * 14.0 / 30.0, 20.0, kTol);
    EXPECT_NEAR(marks.Mark(35)->m_dLength, 6.0 - 2.0, kTol);
    EXPECT_NEAR(marks.Mark(35)->m_dParam[0], 20.0 - 2.0, kTol);
    EXPECT_EQ(marks.Mark(36)->m_iCount1, 396);
    EXPECT_NEAR(marks.Mark(36)->m_dLength, 14.0, kTol);
}

// The vertical bars at the outermost rings stand in the slab as it is at
// their station: the end thickness Te up to the end cross beam's width Eb,
// thinning to Tm over the transition Lw, Tm beyond; each bar is that depth
// less the two covers (drawing units at 1:50: Eb 36, Lw 30, Te 20, Tm 6,
// bars 16 either side of the hole's axis, covers 1).
struct VerticalRow
{
    const char* name;
    double distance;  // hole axis from the girder end, metres
    double endThick;  // Te, metres
};

class CheckHoleVerticalBars : public ::testing::TestWithParam<VerticalRow>
{
};

TEST_P(CheckHoleVerticalBars, StayWithinTheSlabAtTheirStation)
{
    const VerticalRow& row = GetParam();
    CKxProjectContour contour;
    CKxProjectSteel steel;
    contour.m_CheckHole.m_dDistance = row.distance;
    contour.m_SideSpanCast.m_dBotThick = row.endThick;
    contour.ParamScale(20.0);
    steel.ParamScale(20.0);
    const double Eb = 36.0, Lw = 30.0, Te = row.endThick * 20.0, Tm = 6.0, cover = 1.0, reach = 16.0;
    auto depth = [&](double s) {
        if (s <= Eb)
            return Te;
        if (s >= Eb + Lw)
            return Tm;
        return Tm + (Eb + Lw - s) * (Te - Tm) / Lw;
    };
    const double at = row.distance * 20.0;
    const CKxDocument owner;
    const CKxSteelMarkTable marks;
    const CKxCheckHoleDetail detail(owner, CKxCheckHoleDetail::CastRecord(contour, steel, 0, 50.0), marks);
    const CKxCheckHoleDetail::Bars b = detail.Count(1);
    EXPECT_NEAR(b.m_dVertLength, depth(at + reach) - 2.0 * cover, 1e-9);
    EXPECT_NEAR(b.m_dVertLengthLeft, depth(at - reach) - 2.0 * cover, 1e-9);
    EXPECT_GT(b.m_dVertLength, 0.0);
}

INSTANTIATE_TEST_SUITE_P(CastDetail, CheckHoleVerticalBars,
                         ::testing::Values(VerticalRow{"DefaultRightBarPastTheTransition", 2.6, 1.0},
                                           VerticalRow{"LeftBarWithinTheEndCrossBeam", 2.0, 1.0},
                                           VerticalRow{"NearTheTransitionEnd", 3.2, 1.0},
                                           VerticalRow{"HoleWithinTheEndCrossBeam", 1.0, 1.0},
                                           VerticalRow{"FlatWhereEndEqualsMidSpan", 2.6, 0.3}),
                         RowName());

// ---------- check hole: drawing ----------

// Default hole in the transition: the top rises (at - Eb) (Te - Tm) / Lw =
// 7.47 from the axis to the end cross beam and is flat beyond it, falls
// 14 (Te - Tm) / Lw = 6.53 to the transition's end and is flat past it;
// the slab is 12.53 deep on the axis,
// eleven ring levels span the outermost rings, and the plan shows 4 x 18
// vertical bars and 18 radial bars.
TEST_F(CastDetailTest, CheckHoleDefaultElevationAndPlan)
{
    ASSERT_TRUE(PrepareCast());
    DrawCheckHole();
    const CKmPoint3d A = HoleAxis();
    const CKmPoint3d* K = m_cast->m_CheckHoleKeyPoints;
    EXPECT_NEAR(K[0].x, A.x - 21.6, kTol);
    EXPECT_NEAR(K[0].y - A.y, 16.0 * 14.0 / 30.0, kTol);
    EXPECT_NEAR(K[1].x, A.x + 19.8, kTol);
    EXPECT_NEAR(K[1].y - A.y, -14.0 * 14.0 / 30.0, kTol);
    EXPECT_NEAR(A.y - K[2].y, 6.0 + 14.0 * 14.0 / 30.0, kTol);
    EXPECT_NEAR(K[4].x, A.x - 9.0, kTol);
    EXPECT_NEAR(K[7].x, A.x + 9.0, kTol);
    EXPECT_EQ(m_cast->m_CheckHoleFacadePoints.GetSize(), 11);
    EXPECT_EQ(m_cast->m_CheckHoleBarPoints.GetSize(), 11);
    // Ring levels run from the outermost ring on the left to that on the right.
    int levels = 0;
    for (const cadhost::LineEntity* l : LinesIn(kHoleFacadeBox, kBarLayer))
        levels += (std::fabs(l->startPoint().x - (A.x - 16.0)) < 1e-6 && std::fabs(l->endPoint().x - (A.x + 16.0)) < 1e-6) ? 1 : 0;
    EXPECT_EQ(levels, 11);
    const CKmPoint3d C = m_cast->m_CheckHolePlanPoint;
    EXPECT_NEAR(C.x, kHoleOrigin.x + m_cast->m_dFrameWidth / 9.0, kTol);
    EXPECT_NEAR(C.y, kHoleOrigin.y - 35.0 - 9.0, kTol);
    EXPECT_EQ(CountIn(cadhost::ObjectType::Polyline, kHolePlanBox, kBarLayer), 72);
    EXPECT_EQ(LinesOfLength(kHolePlanBox, 14.0), 18);
    EXPECT_EQ(CountText(L"检查孔钢筋构造"), 1);
    EXPECT_EQ(CountText(L"平 面"), 1);
    // Codes c+9 ... c+11: ring and vertical once per view, radial twice in
    // the elevation and once in the plan.
    EXPECT_EQ(TextsIn(L"20", kHoleFacadeBox), 1);
    EXPECT_EQ(TextsIn(L"20", kHolePlanBox), 1);
    EXPECT_EQ(TextsIn(L"21", kHoleFacadeBox), 1);
    EXPECT_EQ(TextsIn(L"21", kHolePlanBox), 1);
    EXPECT_EQ(TextsIn(L"22", kHoleFacadeBox), 2);
    EXPECT_EQ(TextsIn(L"22", kHolePlanBox), 1);
    // The radial codes stand midway between the outermost rings (16 from the
    // axis) and the radial bars' drawn ends (half of 14 beyond the rings' 10),
    // one each side: 33 apart (text corners, symmetric about the axis).
    std::vector<double> xs;
    for (const auto& [x, y] : TextPlaces(L"22"))
        if (x < kHoleFacadeBox.x1)
            xs.push_back(x - A.x);
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 2u);
    EXPECT_NEAR(xs[1] - xs[0], 33.0, 1e-6);
}

// The elevation's slab is the slab the bars are measured in: its top kinks
// at the end cross beam (16 left of the axis) and at the transition's end
// (14 right), and the outermost vertical bars drawn there are as long as
// their schedule says (18 left, 4 right: 90 and 20 cm).
TEST_F(CastDetailTest, CheckHoleElevationDrawsTheSlabTheBarsStandIn)
{
    ASSERT_TRUE(PrepareCast());
    DrawCheckHole();
    const CKmPoint3d A = HoleAxis();
    const CKmPoint3d* K = m_cast->m_CheckHoleKeyPoints;
    std::vector<std::pair<double, double>> top;
    for (const cadhost::LineEntity* l : LinesIn(kHoleFacadeBox, L"KW-轮廓"))
        if (l->startPoint().y > A.y - 7.0 && l->endPoint().y > A.y - 7.0 && l->startPoint().x != l->endPoint().x)
            top.emplace_back(l->startPoint().x - A.x, l->endPoint().x - A.x);
    std::sort(top.begin(), top.end());
    ASSERT_EQ(top.size(), 3u);
    EXPECT_NEAR(top[0].first, K[0].x - A.x, kTol);
    EXPECT_NEAR(top[0].second, -16.0, kTol);
    EXPECT_NEAR(top[1].second, 14.0, kTol);
    EXPECT_NEAR(top[2].second, K[1].x - A.x, kTol);
    EXPECT_NEAR(K[0].y - K[2].y, 20.0, kTol);
    EXPECT_NEAR(K[1].y - K[3].y, 6.0, kTol);

    const CKxCheckHoleDetail::Bars bars = m_cast->CheckHoleDetail().Count(1);
    const auto drawnAt = [&](double x) {
        double length = 0.0;
        for (const cadhost::LineEntity* l : LinesIn(kHoleFacadeBox, kBarLayer))
            if (std::fabs(l->startPoint().x - x) < 1e-6 && std::fabs(l->endPoint().x - x) < 1e-6)
                length = std::max(length, std::fabs(l->startPoint().y - l->endPoint().y));
        return length;
    };
    EXPECT_NEAR(drawnAt(A.x + 16.0), bars.m_dVertLength, 1e-6);
    EXPECT_NEAR(drawnAt(A.x - 16.0), bars.m_dVertLengthLeft, 1e-6);
    EXPECT_NEAR(bars.m_dVertLength, 4.0, 1e-6);
    EXPECT_NEAR(bars.m_dVertLengthLeft, 18.0, 1e-6);
}

// Every radial bar of the elevation shows: a third of the local level
// spacing off the nearest ring line (more than 0.5 units on the left, where
// the levels are 1.5 to 1.8 apart), never on one.
TEST_F(CastDetailTest, CheckHoleRadialBarsStandClearOfTheRings)
{
    ASSERT_TRUE(PrepareCast());
    DrawCheckHole();
    const CKmPoint3d A = HoleAxis();
    std::vector<const cadhost::LineEntity*> rings;
    for (const cadhost::LineEntity* l : LinesIn(kHoleFacadeBox, kBarLayer))
        if (std::fabs(l->startPoint().x - (A.x - 16.0)) < 1e-6 && std::fabs(l->endPoint().x - (A.x + 16.0)) < 1e-6)
            rings.push_back(l);
    ASSERT_EQ(rings.size(), 11u);
    const auto ringY = [](const cadhost::LineEntity* l, double x) {
        const CKmPoint3d a(l->startPoint().x, l->startPoint().y, 0.0), b(l->endPoint().x, l->endPoint().y, 0.0);
        return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    };
    const CKmPointArray& inner = m_cast->m_CheckHoleFacadePoints;
    const CKmPointArray& outer = m_cast->m_CheckHoleBarPoints;
    ASSERT_EQ(inner.GetSize(), 11);
    std::vector<double> heights;
    for (int k = 0; k < inner.GetSize(); ++k) {
        for (const CKmPoint3d& p : {inner[k], outer[k]}) {
            double nearest = 1e9, highest = -1e9, lowest = 1e9;
            for (const cadhost::LineEntity* l : rings) {
                nearest = std::min(nearest, std::fabs(ringY(l, p.x) - p.y));
                highest = std::max(highest, ringY(l, p.x));
                lowest = std::min(lowest, ringY(l, p.x));
            }
            EXPECT_NEAR(nearest, (highest - lowest) / 10.0 / 3.0, 1e-6) << k;
            EXPECT_GT(nearest, 0.5) << k;
        }
        heights.push_back(inner[k].y);
    }
    // No two radial bars on one line.
    std::sort(heights.begin(), heights.end());
    for (size_t k = 1; k < heights.size(); ++k)
        EXPECT_GT(heights[k] - heights[k - 1], 0.5) << k;
}

// The level chains beside the hole (covers, ring spacings, covers) under the
// slab's depth at the hole's faces, on slabs from thin (the default's right
// face: 41.7 deep, "10X3.17" longer than its 31.7) to thick. Read back from
// the drawing each chain's printed parts add up to its printed depth, which
// is the depth to its last decimal; no two of its texts, the depth's
// included, stand in one column less than a text height apart (the right
// chain's "5", "10X3.17" and "5" stood end to end 0.84 of it apart), and the drawing
// check finds no texts overlapping or crowding within a third of their height,
// nor a line through a text (at 1:100 under five cells the depth's line ran
// through a spacing's text staggered out of its run: "53" through "10X4.3").
struct LevelChainRow
{
    const char* name;
    std::function<void(CKxProject&)> edit;
    double scale = 50.0; // the detail's
};

class CheckHoleLevelChains : public CastDetailTest, public ::testing::WithParamInterface<LevelChainRow>
{
};

TEST_P(CheckHoleLevelChains, AddUpAndReadApart)
{
    ASSERT_TRUE(PrepareCast(GetParam().edit));
    m_cast->m_dCheckHoleScale = GetParam().scale;
    DrawCheckHole();
    const CKmPoint3d A = HoleAxis();
    const drawcheck::Scene scene = drawcheck::CollectScene(db());
    // The chains' measured points: a column of points at each side of the hole
    // (18 right of the right face, 15 left of the left at 1:50).
    std::map<long long, std::vector<const drawcheck::LinearDimension*>> columns;
    for (const drawcheck::LinearDimension& d : scene.dimensions)
        if (std::fabs(d.first.x - d.second.x) < 1e-6 && std::fabs(d.first.x - A.x) < 30.0 &&
            std::fabs(d.first.y - A.y) < 60.0)
            columns[std::llround(d.first.x * 1e4)].push_back(&d);
    std::erase_if(columns, [](const auto& c) { return c.second.size() < 4u; });
    ASSERT_EQ(columns.size(), 2u);
    for (const auto& [measured, dims] : columns) {
        const auto span = [](const drawcheck::LinearDimension* d) { return std::fabs(d->second.y - d->first.y); };
        const auto depth = std::max_element(dims.begin(), dims.end(),
                                            [&](auto* a, auto* b) { return span(a) < span(b); });
        double whole = 0.0, parts = 0.0;
        ASSERT_TRUE(drawcheck::PrintedValue((*depth)->text, whole)) << (*depth)->text;
        for (const drawcheck::LinearDimension* d : dims) {
            double v = 0.0;
            ASSERT_TRUE(drawcheck::PrintedValue(d->text, v)) << d->text;
            parts += d == *depth ? 0.0 : v;
        }
        EXPECT_NEAR(parts, whole, 1e-6) << measured;
        EXPECT_NEAR(whole, span(*depth) * GetParam().scale / 10.0, 0.05) << measured; // in cm
        // The chain's and the depth's texts: apart across, or a height apart along.
        std::vector<const drawcheck::TextBox*> texts;
        for (const drawcheck::TextBox& t : scene.texts)
            for (const drawcheck::LinearDimension* d : dims)
                if (t.ofDimension && t.entity == d->entity)
                    texts.push_back(&t);
        ASSERT_EQ(texts.size(), dims.size());
        const auto range = [](const drawcheck::TextBox* t, bool x) {
            double lo = 1e300, hi = -1e300;
            for (const drawcheck::Point& p : t->corners) {
                lo = std::min(lo, x ? p.x : p.y);
                hi = std::max(hi, x ? p.x : p.y);
            }
            return std::pair(lo, hi);
        };
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j) {
                const auto [ax0, ax1] = range(texts[i], true);
                const auto [bx0, bx1] = range(texts[j], true);
                if (ax1 <= bx0 || bx1 <= ax0)
                    continue;
                const auto [ay0, ay1] = range(texts[i], false);
                const auto [by0, by1] = range(texts[j], false);
                const double height = std::min(ax1 - ax0, bx1 - bx0);
                EXPECT_GE(std::max(by0 - ay1, ay0 - by1), height - 1e-6)
                    << texts[i]->text << " and " << texts[j]->text << " in one column";
            }
    }
    // The detail stands at a test origin off the page (the sheet's own test
    // places it), far right of the section: every kind of finding but the
    // page's area, on the detail alone.
    drawcheck::Scene detail = scene;
    const double left = A.x - 100.0;
    std::erase_if(detail.texts, [&](const drawcheck::TextBox& t) { return t.corners[0].x < left; });
    std::erase_if(detail.entities, [&](const drawcheck::DrawnEntity& e) { return e.min.x < left; });
    std::erase_if(detail.dimensions, [&](const drawcheck::LinearDimension& d) { return d.first.x < left; });
    const std::vector<drawcheck::Finding> findings = drawcheck::CheckScene(detail, {}, 0.3);
    for (const drawcheck::FindingKind kind :
         {drawcheck::FindingKind::OverlappingTexts, drawcheck::FindingKind::DuplicateEntities,
          drawcheck::FindingKind::ChainDoesNotAddUp, drawcheck::FindingKind::CrowdedDimensionTexts})
        EXPECT_EQ(drawcheck::CountOf(findings, kind), 0) << drawcheck::KindName(kind) << "\n" << drawcheck::FindingsText(findings);
    const std::vector<drawcheck::Finding> struck = drawcheck::CheckLinesThroughTexts(detail);
    EXPECT_TRUE(struck.empty()) << drawcheck::FindingsText(struck);
    SaveDrawing(std::string("CastCheckHoleLevels_") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    CastDetail, CheckHoleLevelChains,
    ::testing::Values(
        LevelChainRow{"DefaultThinAtTheRightFace", {}},
        LevelChainRow{"ThickWithinTheEndCrossBeam", [](CKxProject& p) { p.m_Contour.m_CheckHole.m_dDistance = 1.0; }},
        LevelChainRow{"ThinAndFlat", [](CKxProject& p) { p.m_Contour.m_SideSpanCast.m_dBotThick = 0.3; }},
        LevelChainRow{"FiveCellsAtOneToHundred", refbridge::FindReferenceBridge("FiveCells25")->edit, 100.0}),
    RowName());

// Check-hole cases at the limits, each drawn without reading past a list or
// dividing by zero.
struct HoleEdgeRow
{
    const char* name;
    std::function<void(CKxProject&)> edit;
    std::function<void(CKxDrawSteelCast&)> tweak;
    int levels;           // radial bars per side in the elevation
    int planDots;         // vertical bars in the plan
    int planRadials;      // radial bars in the plan
    int planRadialCodes;  // radial code texts in the plan
    int facadeRadialCodes;
    double rise;          // top at K0 over the axis
};

class CheckHoleEdges : public CastDetailTest, public ::testing::WithParamInterface<HoleEdgeRow>
{
};

TEST_P(CheckHoleEdges, DrawWhatTheDataAllow)
{
    const HoleEdgeRow& row = GetParam();
    ASSERT_TRUE(PrepareCast(row.edit));
    if (row.tweak)
        row.tweak(*m_cast);
    DrawCheckHole();
    EXPECT_EQ(m_cast->m_CheckHoleFacadePoints.GetSize(), row.levels);
    EXPECT_EQ(CountIn(cadhost::ObjectType::Polyline, kHolePlanBox, kBarLayer), row.planDots);
    EXPECT_EQ(LinesOfLength(kHolePlanBox, 14.0), row.planRadials);
    EXPECT_EQ(TextsIn(L"22", kHolePlanBox), row.planRadialCodes);
    EXPECT_EQ(TextsIn(L"22", kHoleFacadeBox), row.facadeRadialCodes);
    EXPECT_NEAR(m_cast->m_CheckHoleKeyPoints[0].y - HoleAxis().y, row.rise, kTol);
    EXPECT_EQ(TextsIn(L"20", kHolePlanBox), 1);
    // One bar per ring puts the radial bar beside the vertical bars' label:
    // their code circles still stand apart.
    for (const std::string& pair : MarkCirclesCloserThan(0.5, kHoleFacadeBox.x0))
        ADD_FAILURE() << pair;
    SaveDrawing(std::string("CastCheckHole_") + row.name);
}

const double kDefaultRise = 16.0 * 14.0 / 30.0;

INSTANTIATE_TEST_SUITE_P(
    CastDetail, CheckHoleEdges,
    ::testing::Values(
        HoleEdgeRow{"OneRingLevel", [](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_CheckHole.m_iVertRingCount = 1; },
                    {}, 1, 72, 18, 1, 2, kDefaultRise},
        HoleEdgeRow{"FiveBarsPerRing", [](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_CheckHole.m_iVertBarCount = 20; },
                    {}, 11, 20, 5, 1, 2, kDefaultRise},
        HoleEdgeRow{"OneBarPerRing", [](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_CheckHole.m_iVertBarCount = 4; },
                    {}, 11, 4, 1, 1, 2, kDefaultRise},
        HoleEdgeRow{"FewerVerticalBarsThanRings",
                    [](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_CheckHole.m_iVertBarCount = 3; }, {}, 11, 0, 0, 0,
                    2, kDefaultRise},
        HoleEdgeRow{"RadialMarkOff", {}, [](CKxDrawSteelCast& c) { c.m_SteelMark.Mark(36)->SetExist(0); }, 0, 72, 18,
                    1, 0, kDefaultRise},
        HoleEdgeRow{"WithinTheEndCrossBeam", [](CKxProject& p) { p.m_Contour.m_CheckHole.m_dDistance = 1.0; }, {}, 11,
                    72, 18, 1, 2, 0.0},
        HoleEdgeRow{"EndThicknessEqualsMidSpan", [](CKxProject& p) { p.m_Contour.m_SideSpanCast.m_dBotThick = 0.3; },
                    {}, 11, 72, 18, 1, 2, 0.0}),
    RowName());

// Without plan rings the detail is refused with one line and nothing drawn.
TEST_F(CastDetailTest, CheckHoleWithoutPlanRingsIsRefused)
{
    ASSERT_TRUE(PrepareCast([](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_CheckHole.m_iPlanRingCount = 0; }));
    DrawCheckHole();
    EXPECT_EQ(CountText(L"检查孔钢筋构造"), 0);
    EXPECT_EQ(CountIn(cadhost::ObjectType::Line, kHoleFacadeBox), 0);
    EXPECT_EQ(CountIn(cadhost::ObjectType::Circle, kHolePlanBox), 0);
    EXPECT_GE(printed().Find(L"环向钢筋的平面环数必须大于0"), 0);
    const CKxCheckHoleDetail::Bars b = m_cast->CheckHoleDetail().Count(1);
    EXPECT_EQ(b.m_iRingCount + b.m_iVertCount + b.m_iRadialCount, 0);
}

// The zero block's hole: a flat 22-unit slab drawn 54 units long with its
// levels 2 apart, the plan 47 below its origin, codes of slots 31 to 33.
TEST_F(CastDetailTest, ZeroBlockHoleIsFlat)
{
    ASSERT_TRUE(PrepareCast());
    CKxDrawSteelCast& c = *m_cast;
    const CKxCheckHoleDetail::Record r =
        CKxCheckHoleDetail::ZeroBlockRecord(c.m_Contour, c.m_Steel, 0, 50.0, 50.0);
    EXPECT_NEAR(r.m_dThickness, 22.0, kTol);
    EXPECT_EQ(r.m_dTopRise, 0.0);
    CKxCheckHoleDetail detail(c, r, c.m_SteelMark);
    detail.DrawFacade(kHoleOrigin);
    detail.DrawPlan(kHoleOrigin + CKmVector3d(c.m_dFrameWidth / 9.0, 0.0, 0.0));
    const CKmPoint3d A = HoleAxis();
    EXPECT_NEAR(detail.m_KeyPoints[1].x - detail.m_KeyPoints[0].x, 54.0, kTol);
    EXPECT_NEAR(detail.m_KeyPoints[0].y, A.y, kTol);
    EXPECT_NEAR(A.y - detail.m_KeyPoints[2].y, 22.0, kTol);
    ASSERT_EQ(detail.m_RadialInner.GetSize(), 11);
    // Radial bars 0.06 above their ring levels, 2 apart, full length.
    EXPECT_NEAR(detail.m_RadialInner[0].y, A.y - 1.0 + 0.06, kTol);
    EXPECT_NEAR(detail.m_RadialInner[1].y, A.y - 1.0 - 20.0 + 0.06, kTol);
    EXPECT_NEAR(detail.m_RadialInner[0].x - detail.m_RadialOuter[0].x, 14.0, kTol);
    // Radial codes midway between the outermost rings and the bars' ends.
    std::vector<double> xs;
    for (const auto& [x, y] : TextPlaces(L"19"))
        if (x > kHoleFacadeBox.x0 && x < kHoleFacadeBox.x1)
            xs.push_back(x - A.x);
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 2u);
    EXPECT_NEAR(xs[1] - xs[0], 40.0, 1e-6);
    EXPECT_NEAR(detail.m_PlanCentre.y, kHoleOrigin.y - 47.0, kTol);
    // The cast's slots 31 to 33 print 18, 18a and 19.
    EXPECT_EQ(TextsIn(L"18", kHoleFacadeBox), 1);
    EXPECT_EQ(TextsIn(L"18a", kHolePlanBox), 1);
    EXPECT_EQ(TextsIn(L"19", kHolePlanBox), 1);
    SaveDrawing("ZeroBlockCheckHole");
}

// All four views of the default project, saved for the audit and a look.
TEST_F(CastDetailTest, DefaultDetailsSaved)
{
    ASSERT_TRUE(PrepareCast());
    DrawFlange();
    DrawCheckHole();
    SaveDrawing("CastDetail_default");
}

} // namespace
} // namespace plottest
