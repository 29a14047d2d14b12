// The cast segment's elevations A-A and B-B on page 2: outlines, stations and
// point bars, stirrups, erection bars, haunch bars and their labels, on the
// default project at 1:50 and on degenerate segments.
#include "CKxDrawSteelCast.h"
#include "RowName.h"

#include "CastBarTestUtil.h"

#include "CKxProject.h"

#include "CurveEntities.h"

#include "CKmCurrency.h"

#include "DrawingCheck.h"
#include "DrawingScene.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace plottest {
namespace {

constexpr double kTol = 1e-9;

class CastFacadeTest : public CastBarTest
{
protected:
    // A cast generator handed over as XJGJ hands it, through the cross
    // section and the scaling, then both elevations at page 2's reference
    // point (the sheet set's origin at 0, 0), in a fresh drawing.
    bool DrawElevations(const Edit& edit = {})
    {
        cadhost::host().newDrawing();
        if (!PrepareCast(edit))
            return false;
        CKxDrawSteelCast& c = *m_cast;
        const double W = c.m_dFrameWidth;
        const double H = c.m_dFrameHeight;
        const double SX = c.m_dFrameMarginX;
        const double SY = c.m_dFrameMarginY;
        c.m_FacadeSpacing = 40.0 + c.m_Contour.m_TrigidContour[0].m_BeamDepth.m_dMidHeigh + 30.0;
        m_ref = CKmPoint3d(W + 10.0 * SX + SX + W / 2.0, H + SY - 10.0, 0.0);
        m_entitiesBefore = CountEntities();
        m_idsBefore = db().entityIds(db().modelSpaceId()).size();
        c.DrawOuterSectFacade(m_ref);
        c.DrawInnerSectFacade(m_ref);
        return true;
    }

    // The smallest x of the lines and polyline vertices the elevations drew.
    double SmallestLineX() const
    {
        double x = 1e300;
        const auto ids = db().entityIds(db().modelSpaceId());
        for (std::size_t i = m_idsBefore; i < ids.size(); ++i) {
            const cadhost::DbObject* e = db().object(ids[i]);
            if (e->isErased())
                continue;
            if (e->type() == cadhost::ObjectType::Line) {
                const auto* line = static_cast<const cadhost::LineEntity*>(e);
                x = std::min({x, line->startPoint().x, line->endPoint().x});
            } else if (e->type() == cadhost::ObjectType::Polyline) {
                const auto* pl = static_cast<const cadhost::PolylineEntity*>(e);
                for (int k = 0; k < pl->numVerts(); ++k)
                    x = std::min(x, pl->pointAt(k).x);
            }
        }
        return x;
    }

    // Lines the elevations drew on the layer.
    int CountLinesOn(const wchar_t* layer) const
    {
        int count = 0;
        const auto ids = db().entityIds(db().modelSpaceId());
        for (std::size_t i = m_idsBefore; i < ids.size(); ++i) {
            const cadhost::DbObject* e = db().object(ids[i]);
            count += !e->isErased() && e->type() == cadhost::ObjectType::Line && layerName(e) == layer ? 1 : 0;
        }
        return count;
    }

    CKmPoint3d m_ref;
    int m_entitiesBefore = 0;
    std::size_t m_idsBefore = 0;
};

// Every vertical chain of bar levels in A-A and B-B adds up, as printed, to
// the printed dimension over the same stretch beside it (A-A's read
// 7.16 + 10X12 + 2X6 + 7X12 + 77 = 300.16 under 300: levels 6.15 apart).
TEST_F(CastFacadeTest, LevelChainsAddUpToTheirOveralls)
{
    ASSERT_TRUE(DrawElevations());
    const drawcheck::Scene scene = drawcheck::CollectScene(db());
    std::map<long long, std::vector<const drawcheck::LinearDimension*>> lines;
    std::vector<const drawcheck::LinearDimension*> vertical;
    for (const drawcheck::LinearDimension& d : scene.dimensions) {
        if (std::fabs(d.first.x - d.second.x) > 1e-6)
            continue;
        vertical.push_back(&d);
        lines[std::llround(d.onLine.x * 1e4)].push_back(&d);
    }
    // Each line's dimensions split into runs that join end to end: the chains.
    std::vector<std::pair<long long, std::vector<const drawcheck::LinearDimension*>>> chains;
    for (auto& [key, dims] : lines) {
        const auto low = [](const drawcheck::LinearDimension* d) { return std::min(d->first.y, d->second.y); };
        const auto high = [](const drawcheck::LinearDimension* d) { return std::max(d->first.y, d->second.y); };
        std::sort(dims.begin(), dims.end(), [&](auto* a, auto* b) { return low(a) < low(b); });
        for (size_t i = 0; i < dims.size(); ++i) {
            if (i == 0 || std::fabs(low(dims[i]) - high(dims[i - 1])) > 1e-6)
                chains.push_back({key, {}});
            chains.back().second.push_back(dims[i]);
        }
    }
    int checked = 0;
    for (const auto& [key, parts] : chains) {
        if (parts.size() < 2)
            continue;
        double lo = 1e300, hi = -1e300, sum = 0.0;
        for (const drawcheck::LinearDimension* d : parts) {
            lo = std::min({lo, d->first.y, d->second.y});
            hi = std::max({hi, d->first.y, d->second.y});
            double v = 0.0;
            ASSERT_TRUE(drawcheck::PrintedValue(d->text, v)) << d->text;
            sum += v;
        }
        for (const drawcheck::LinearDimension* d : vertical) {
            const double a = std::min(d->first.y, d->second.y);
            const double b = std::max(d->first.y, d->second.y);
            if (std::llround(d->onLine.x * 1e4) == key || std::fabs(a - lo) > 1e-6 || std::fabs(b - hi) > 1e-6)
                continue;
            double whole = 0.0;
            ASSERT_TRUE(drawcheck::PrintedValue(d->text, whole)) << d->text;
            EXPECT_NEAR(sum, whole, 0.005) << "chain at x " << key / 1e4 << " under " << d->text;
            ++checked;
        }
    }
    // Both chains of A-A, B-B's left chain and its two slab chains on the right.
    EXPECT_GE(checked, 5);
}

// Lap-less bars end at the joint: their labels keep the columns of a lap
// past it and are named from the bar ends (the labels of bars 4 and 6a, 2
// and 17, 3 and 17 lay on one another at the joint).
TEST_F(CastFacadeTest, LaplessBarsKeepTheirLabelsApart)
{
    ASSERT_TRUE(DrawElevations([](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_Longitudinal.m_dLapLength = 0.0; }));
    // The elevations alone, without their page: no text on another, no twins.
    const std::vector<drawcheck::Finding> findings = drawcheck::CheckDrawing(db());
    EXPECT_EQ(drawcheck::CountOf(findings, drawcheck::FindingKind::OverlappingTexts), 0);
    EXPECT_EQ(drawcheck::CountOf(findings, drawcheck::FindingKind::DuplicateEntities), 0);
    const CKxDrawSteelCast& c = *m_cast;
    const double joint = c.m_OuterFacadePoints[3].x;
    for (int i = 0; i < c.m_OuterLongEndPoints.GetSize(); ++i)
        EXPECT_NEAR(c.m_OuterLongEndPoints[i].x, joint, kTol) << i;
    // A leader along each lap-less bar of A-A from its end at the joint: the
    // bottom bar and every web bar.
    int fromJoint = 0;
    const auto ids = db().entityIds(db().modelSpaceId());
    for (std::size_t i = m_idsBefore; i < ids.size(); ++i) {
        const cadhost::DbObject* e = db().object(ids[i]);
        if (e->isErased() || e->type() != cadhost::ObjectType::Line || layerName(e) != L"KW-标注")
            continue;
        const auto* line = static_cast<const cadhost::LineEntity*>(e);
        const auto a = line->startPoint();
        const auto b = line->endPoint();
        if (std::fabs(a.y - b.y) > kTol || std::fabs(std::min(a.x, b.x) - joint) > kTol)
            continue;
        for (int k = 0; k < c.m_OuterLongEndPoints.GetSize(); ++k)
            fromJoint += std::fabs(a.y - c.m_OuterLongEndPoints[k].y) < kTol ? 1 : 0;
    }
    EXPECT_EQ(fromJoint, c.m_OuterLongEndPoints.GetSize());
}

// Default project at 1:50: L = 5 m, J = 0.16 m, H = 3 m, rabbet 0.7 x 0.22,
// end cross beam 1.8 m, transition 1.5 m, spacings 0.1 m, erection 0.3 m.
TEST_F(CastFacadeTest, DefaultOutlinesStandSeventyApart)
{
    ASSERT_TRUE(DrawElevations());
    const CKxDrawSteelCast& c = *m_cast;
    const CKmPointArray& a = c.m_OuterFacadePoints;
    const CKmPointArray& b = c.m_InnerFacadePoints;
    ASSERT_EQ(a.GetSize(), 7);
    ASSERT_EQ(b.GetSize(), 12);
    const double title = m_ref.x - c.m_dFrameWidth / 5.0;
    EXPECT_NEAR(a[3].x - a[0].x, 96.8, kTol);
    EXPECT_NEAR(a[2].y - a[4].y, 60.0, kTol);
    EXPECT_NEAR(a[3].x, title + 50.0, kTol);
    EXPECT_NEAR(a[1].x - a[0].x, 14.0, kTol);
    EXPECT_NEAR(a[2].y - a[1].y, 4.4, kTol);
    EXPECT_TRUE(a[6] == a[0]);
    // B-B's top 70 below A-A's bottom; its slabs 10 and 6 thick, 20 at the
    // end cross beam's face, 36 from the end.
    EXPECT_NEAR(a[4].y - b[3].y, 70.0, kTol);
    EXPECT_NEAR(b[3].y - b[4].y, 10.0, kTol);
    EXPECT_NEAR(b[9].y - b[10].y, 6.0, kTol);
    EXPECT_NEAR(b[2].y - b[6].y, 20.0, kTol);
    EXPECT_NEAR(b[6].x - b[0].x, 36.0, kTol);
    EXPECT_NEAR(b[5].x - b[6].x, 30.0, kTol);
    EXPECT_NEAR(c.m_FacadeSectLineStart.x, a[0].x - 3.2, kTol);
    EXPECT_NEAR(c.m_FacadeSectLineEnd.y, b[11].y, kTol);
    EXPECT_EQ(CountText(L"A-A"), 1);
    EXPECT_EQ(CountText(L"B-B"), 1);
    EXPECT_EQ(CountText(L"E"), 2);
    SaveDrawing("CastFacade_default");
}

TEST_F(CastFacadeTest, DefaultNotchHasSevenDotsTwoApart)
{
    ASSERT_TRUE(DrawElevations());
    const CKxDrawSteelCast& c = *m_cast;
    const CKmPointArray& a = c.m_OuterFacadePoints;
    const CKmPointArray& top = c.m_TopBarPoints;
    ASSERT_GE(top.GetSize(), 8);
    EXPECT_EQ(c.m_TopBarGroupCounts[3], 7);
    // x_g = x_0 + 1.2 (6 cm end cover).
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(top[i].x, a[0].x + 1.2 + 2.0 * i, kTol) << i;
    // The eighth station is the main zone's first, at the top level.
    EXPECT_NEAR(top[7].x, a[0].x + 14.0 + 1.2, kTol);
    EXPECT_NEAR(top[6].y, top[0].y, kTol);
    EXPECT_NEAR(top[7].y - top[6].y, 4.4, 1e-9);
    // Main zone: 80.6 units, rest 30 mm below 60: two end spaces of 65 mm.
    EXPECT_NEAR(top[8].x - top[7].x, 1.3, 1e-9);
    EXPECT_NEAR(top[9].x - top[8].x, 1.3, 1e-9);
    EXPECT_NEAR(top[top.GetSize() - 1].x, a[3].x - 1.0, 1e-9);
    EXPECT_EQ(top.GetSize(), 49);
    EXPECT_EQ(c.m_BotBarPoints.GetSize(), 49);
}

TEST_F(CastFacadeTest, DefaultZonesStirrupsAndErectionBars)
{
    ASSERT_TRUE(DrawElevations());
    const CKxDrawSteelCast& c = *m_cast;
    // Constant slab from x_0 + 66: 95.8, 93.8 ... 67.8; transition down to
    // the beam face at 36, exclusive; the rest over the end cross beam.
    EXPECT_EQ(c.m_TopBarGroupCounts[0], 15);
    EXPECT_EQ(c.m_TopBarGroupCounts[1], 15);
    EXPECT_EQ(c.m_TopBarGroupCounts[2], 12);
    EXPECT_EQ(c.m_StirrupCount, 31);
    ASSERT_EQ(c.m_StirrupBotPoints.GetSize(), 31);
    ASSERT_EQ(c.m_StirrupTopPoints.GetSize(), 31);
    // Right to left, 0.4 left of their stations.
    const CKmPointArray& top = c.m_TopBarPoints;
    EXPECT_NEAR(c.m_StirrupBotPoints[0].x, top[48].x - 0.4, kTol);
    EXPECT_NEAR(c.m_StirrupBotPoints[30].x, top[18].x - 0.4, kTol);
    EXPECT_EQ(c.m_AuxiliaryCount, 10);
    EXPECT_EQ(c.m_AuxiliaryPointCount, c.m_SteelSection.m_arrAuxPoint.GetSize());
    // n_1 = 16 stations over the constant slabs, 15 haunch dots per slab.
    EXPECT_EQ(c.m_InnerTopBarCount, 30);
    EXPECT_GT(c.m_InnerAuxPoints.GetSize(), 0);
    for (int i = 1; i < c.m_InnerAuxPoints.GetSize(); ++i)
        EXPECT_GT(c.m_InnerAuxPoints[i].x, c.m_InnerAuxPoints[i - 1].x) << i;
}

TEST_F(CastFacadeTest, DefaultBarsAndLaps)
{
    ASSERT_TRUE(DrawElevations());
    const CKxDrawSteelCast& c = *m_cast;
    const CKmPointArray& a = c.m_OuterFacadePoints;
    const CKmPointArray& web = c.m_SteelSection.m_arrLeftWebOuterBar;
    // Bottom bar and web bars 2 .. n-1, then A2 added by the dimensioning.
    ASSERT_EQ(c.m_OuterLongEndPoints.GetSize(), web.GetSize() - 1);
    ASSERT_EQ(c.m_OuterLongPoints.GetSize(), web.GetSize());
    EXPECT_TRUE(c.m_OuterLongPoints[c.m_OuterLongPoints.GetSize() - 1] == a[2]);
    EXPECT_NEAR(c.m_OuterLongEndPoints[0].x, a[3].x + 24.0, kTol);
    for (int i = 1; i < c.m_OuterLongEndPoints.GetSize(); ++i) {
        EXPECT_NEAR(c.m_OuterLongEndPoints[i].x, a[3].x + (i % 2 == 1 ? 12.0 : 24.0), kTol) << i;
        EXPECT_NEAR(c.m_OuterLongPoints[i].y, web[i + 1].y, kTol) << i;
    }
    // Haunch bars from x_0 + 15.2 to the slab's outer layer.
    const CKmPointArray& h = c.m_InnerSectPoints;
    ASSERT_EQ(h.GetSize(), 4);
    const double xk = a[0].x + 15.2;
    EXPECT_NEAR(h[0].x, xk, kTol);
    EXPECT_NEAR(h[2].x, xk, kTol);
    EXPECT_GT(h[1].x, h[0].x);
    EXPECT_GT(h[1].y, h[0].y);
    EXPECT_GT(h[3].x, h[2].x);
    EXPECT_LT(h[3].y, h[2].y);
}

// Haunch dots step along the haunch from the constant part: on the second
// layer for closed loops as for open bars.
TEST_F(CastFacadeTest, ClosedBottomHaunchDotsLieOnTheSecondLayer)
{
    ASSERT_TRUE(DrawElevations([](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_Transverse.m_iBottomClosed = 0; }));
    const CKmPoint3d open = m_cast->m_InnerBotBarPoint;
    const int openCount = m_cast->m_InnerTopBarCount;
    ASSERT_TRUE(DrawElevations([](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_Transverse.m_iBottomClosed = 1; }));
    const CKxDrawSteelCast& c = *m_cast;
    EXPECT_EQ(c.m_InnerTopBarCount, openCount);
    EXPECT_NEAR(c.m_InnerBotBarPoint.x, open.x, kTol);
    EXPECT_NEAR(c.m_InnerBotBarPoint.y, open.y, kTol);
    // The leftmost haunch dot lies above the second layer of the constant part.
    const double second = c.m_InnerFacadePoints[9].y - c.m_Steel.m_SteelProtection.m_dBotSlabTopCover;
    EXPECT_GT(c.m_InnerBotBarPoint.y, second);
    // Closed loops leave the bottom row on the bottom layer.
    const CKmPointArray& bot = c.m_BotBarPoints;
    for (int i = 1; i < bot.GetSize(); ++i)
        EXPECT_NEAR(bot[i].y, bot[0].y, kTol) << i;
}

// The closed bottom loop's closing legs at the five leftmost stations are the
// only lines of the elevations on the bar layer.
TEST_F(CastFacadeTest, ClosedBottomLoopGetsFiveClosingLegs)
{
    ASSERT_TRUE(DrawElevations([](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_Transverse.m_iBottomClosed = 1; }));
    EXPECT_EQ(CountLinesOn(L"KW-钢筋"), 5);
    ASSERT_TRUE(DrawElevations([](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_Transverse.m_iBottomClosed = 0; }));
    EXPECT_EQ(CountLinesOn(L"KW-钢筋"), 0);
}

// A haunch dot never covers the second layer's dot at its station: a
// shallow haunch (2 cm over the transition) steps its dots less than a dot
// apart from the layer's, and at 1:100 the default haunch's first station
// stands a third of a dot from it. The count keeps every haunch bar.
struct HaunchDotRow
{
    const char* name;
    std::function<void(CKxProject&)> edit;
    friend void PrintTo(const HaunchDotRow& r, std::ostream* os) { *os << r.name; }
};

class CastFacadeHaunchDotTest : public CastFacadeTest, public ::testing::WithParamInterface<HaunchDotRow>
{
};

TEST_P(CastFacadeHaunchDotTest, NoDotCoversAnother)
{
    ASSERT_TRUE(DrawElevations(GetParam().edit));
    EXPECT_EQ(m_cast->m_InnerTopBarCount, 30);
    const double dot = 2.0 * m_cast->m_pParamDocument->m_Rebar.m_dDotSize;
    std::size_t dots = 0;
    for (const std::string& pair : DotsCoveringEachOther(m_idsBefore, dot, dots))
        ADD_FAILURE() << "dots on each other: " << pair;
    EXPECT_GT(dots, 100u);
}

INSTANTIATE_TEST_SUITE_P(
    CastFacade, CastFacadeHaunchDotTest,
    ::testing::Values(HaunchDotRow{"Default", {}},
                      HaunchDotRow{"ShallowTopHaunch", [](CKxProject& p) { p.m_Contour.m_SideSpanCast.m_dTopThick = 0.52; }},
                      HaunchDotRow{"ShallowBottomHaunch",
                                   [](CKxProject& p) {
                                       p.m_Contour.m_SideSpanCast.m_dBotThick =
                                           p.m_Contour.m_BasePlateThick.m_dMidThick + 0.02;
                                   }},
                      HaunchDotRow{"DefaultAt100", [](CKxProject& p) { p.m_General.m_DrawScale.m_dSteelCast = 100.0; }}),
    RowName());

struct DegenerateRow
{
    const char* name;
    std::function<void(CKxProject&)> edit;
    bool stirrupsDrawn;
    int haunchDots; // -1: not checked
    bool topHaunchBar;
    bool bottomHaunchBar;
    bool constantZone = true;
};

class CastFacadeDegenerateTest : public CastFacadeTest, public ::testing::WithParamInterface<DegenerateRow>
{
};

// Nothing of either view is drawn to x = 0 (the views lie on page 2, right
// of x = 630), no list is read past its end and every loop ends.
TEST_P(CastFacadeDegenerateTest, DrawsWithinThePage)
{
    const DegenerateRow& row = GetParam();
    ASSERT_TRUE(DrawElevations(row.edit));
    const CKxDrawSteelCast& c = *m_cast;
    EXPECT_GT(CountEntities(), m_entitiesBefore);
    EXPECT_GT(SmallestLineX(), 600.0);
    EXPECT_EQ(c.m_StirrupBotPoints.GetSize() > 0, row.stirrupsDrawn);
    if (!row.stirrupsDrawn) {
        EXPECT_EQ(c.m_AuxiliaryCount, 0);
        EXPECT_EQ(c.m_InnerAuxPoints.GetSize(), 0);
    }
    if (row.haunchDots >= 0) {
        EXPECT_EQ(c.m_InnerTopBarCount, row.haunchDots);
    }
    const CKmPointArray& h = c.m_InnerSectPoints;
    ASSERT_EQ(h.GetSize(), 4);
    EXPECT_EQ(!(h[0] == h[1]), row.topHaunchBar);
    EXPECT_EQ(!(h[2] == h[3]), row.bottomHaunchBar);
    int sum = 0;
    for (int k = 0; k < 4; ++k) {
        EXPECT_GE(c.m_TopBarGroupCounts[k], 0) << k;
        sum += c.m_TopBarGroupCounts[k];
    }
    EXPECT_EQ(sum, c.m_TopBarPoints.GetSize());
    EXPECT_EQ(c.m_TopBarGroupCounts[0] > 0, row.constantZone);
    SaveDrawing(std::string("CastFacade_") + row.name);
}

INSTANTIATE_TEST_SUITE_P(
    CastFacade, CastFacadeDegenerateTest,
    ::testing::Values(
        // End-side top slab as thick as the slab: the haunch line is flat.
        // A flat slab has no haunch row: only the other slab's 15 haunch bars count.
        DegenerateRow{"FlatTopHaunch", [](CKxProject& p) { p.m_Contour.m_SideSpanCast.m_dTopThick = 0.5; }, true,
                      15, false, true},
        DegenerateRow{"FlatBottomHaunch",
                      [](CKxProject& p) { p.m_Contour.m_SideSpanCast.m_dBotThick = p.m_Contour.m_BasePlateThick.m_dMidThick; },
                      true, 15, true, false},
        // Beam and transition longer than the segment: no constant zone.
        DegenerateRow{"EmptyConstantZone", [](CKxProject& p) { p.m_Contour.m_SideSpanCast.m_dTopTransLength = 3.5; },
                      true, 0, true, true, false},
        // Stirrups 1 cm apart outnumber the stations.
        DegenerateRow{"MoreStirrupsThanStations", [](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_Stirrup.m_dSpace = 0.01; },
                      false, 0, true, true},
        // An end cross beam almost as long as the segment: two stirrups, a
        // second-layer row of two dots.
        DegenerateRow{"SecondRowUnderFiveDots",
                      [](CKxProject& p) { p.m_Contour.m_SideSpanCast.m_dCrossBeamWidth = 4.7; }, true, 0, true, true,
                      false},
        DegenerateRow{"NoRabbet",
                      [](CKxProject& p) {
                          p.m_Contour.m_ExpaJointRabet.m_dStartWidth = 0.0;
                          p.m_Contour.m_ExpaJointRabet.m_dStartDepth = 0.0;
                      },
                      true, 30, true, true},
        DegenerateRow{"OpenBottomBars",
                      [](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_Transverse.m_iBottomClosed = 0; }, true, 30,
                      true, true},
        DegenerateRow{"FullErectionColumns",
                      [](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_Auxiliary.m_iQuincunx = 0; }, true, 30, true,
                      true}),
    RowName());

struct RabbetRow
{
    const char* name;
    std::function<void(CKxProject&)> edit;
    friend void PrintTo(const RabbetRow& r, std::ostream* os) { *os << r.name; }
};

class CastFacadeRabbetTest : public CastFacadeTest, public ::testing::WithParamInterface<RabbetRow>
{
};

// A rabbet of no width has no stations: the first station is the beam
// zone's, at the top level one end cover from the girder end, and no two
// stations (no two bars) share an x.
TEST_P(CastFacadeRabbetTest, NoRabbetWidthLeavesNoNotchStation)
{
    ASSERT_TRUE(DrawElevations(GetParam().edit));
    const CKxDrawSteelCast& c = *m_cast;
    const CKmPointArray& top = c.m_TopBarPoints;
    EXPECT_EQ(c.m_TopBarGroupCounts[3], 0);
    ASSERT_GE(top.GetSize(), 2);
    EXPECT_NEAR(top[0].x, c.m_OuterFacadePoints[0].x + 1.2, kTol);
    for (int i = 1; i < top.GetSize(); ++i)
        EXPECT_GT(top[i].x - top[i - 1].x, 0.5) << i;
    EXPECT_EQ(c.m_TopBarGroupCounts[0] + c.m_TopBarGroupCounts[1] + c.m_TopBarGroupCounts[2], top.GetSize());
    const auto findings = drawcheck::CheckDrawing(db());
    EXPECT_EQ(drawcheck::CountOf(findings, drawcheck::FindingKind::DuplicateEntities), 0)
        << drawcheck::FindingsText(findings);
}

// B-B's two haunch bars run from the end cross beam along their haunches.
// Without a rabbet they would start one end cover from the girder end and
// cross each other inside the beam: they start one end cover past the
// point where they would meet, apart, both at the same x.
TEST_P(CastFacadeRabbetTest, HaunchBarsDoNotCrossInTheEndBeam)
{
    ASSERT_TRUE(DrawElevations(GetParam().edit));
    const CKxDrawSteelCast& c = *m_cast;
    const CKmPointArray& h = c.m_InnerSectPoints;
    ASSERT_EQ(h.GetSize(), 4);
    EXPECT_NEAR(h[0].x, h[2].x, kTol);
    EXPECT_GT(h[0].x, c.m_InnerFacadePoints[0].x + 1.2 + kTol);
    EXPECT_LT(h[0].x, c.m_InnerFacadePoints[6].x);
    // Apart at their start, and the top bar above the bottom one on the way.
    EXPECT_GT(h[0].y - h[2].y, 0.5);
    CKmPoint3d meet;
    EXPECT_EQ(CKmCurrency::GetLineIntersectLine(h[0], h[1], h[2], h[3], meet, 0, 0), 0)
        << meet.x << ", " << meet.y;
}

// With the default rabbet the haunch bars start as drawn before: one end
// cover past the rabbet.
TEST_F(CastFacadeTest, HaunchBarsStartPastTheRabbet)
{
    ASSERT_TRUE(DrawElevations());
    const CKxDrawSteelCast& c = *m_cast;
    const CKmPointArray& h = c.m_InnerSectPoints;
    ASSERT_EQ(h.GetSize(), 4);
    const double xk = c.m_InnerFacadePoints[1].x + 1.2;
    EXPECT_NEAR(h[0].x, xk, kTol);
    EXPECT_NEAR(h[2].x, xk, kTol);
}

INSTANTIATE_TEST_SUITE_P(
    CastFacade, CastFacadeRabbetTest,
    ::testing::Values(RabbetRow{"NoWidth", [](CKxProject& p) { p.m_Contour.m_ExpaJointRabet.m_dStartWidth = 0.0; }},
                      RabbetRow{"NoWidthNoDepth",
                                [](CKxProject& p) {
                                    p.m_Contour.m_ExpaJointRabet.m_dStartWidth = 0.0;
                                    p.m_Contour.m_ExpaJointRabet.m_dStartDepth = 0.0;
                                }}),
    RowName());

TEST_F(CastFacadeTest, ShortRabbetDrawsOnlyItsFirstDot)
{
    ASSERT_TRUE(DrawElevations([](CKxProject& p) { p.m_Contour.m_ExpaJointRabet.m_dStartWidth = 0.05; }));
    const CKxDrawSteelCast& c = *m_cast;
    EXPECT_EQ(c.m_TopBarGroupCounts[3], 1);
    EXPECT_NEAR(c.m_TopBarPoints[1].x - c.m_TopBarPoints[0].x, 1.0, kTol);
}

TEST_F(CastFacadeTest, SpacingOfZeroIsRefusedBeforeDrawing)
{
    ASSERT_TRUE(DrawElevations([](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_Auxiliary.m_dLongSpace = 0.0; }));
    EXPECT_EQ(CountEntities(), m_entitiesBefore);
    EXPECT_GE(printed().Find(L"未绘制立面"), 0);
    EXPECT_EQ(m_cast->m_TopBarPoints.GetSize(), 0);
}

struct AdjustRow
{
    const char* name;
    bool onX;
    CKmPoint3d in;
    double expected;
};

class AdjustPointCoordTest : public ::testing::TestWithParam<AdjustRow>
{
};

// Stations at x = 10, 12, 14 (y 5, 6, 7); tolerance 0.3, offset 0.4.
TEST_P(AdjustPointCoordTest, SnapsToTheFirstPointWithinTheTolerance)
{
    const AdjustRow& row = GetParam();
    CKmPointArray stations;
    for (int i = 0; i < 3; ++i)
        stations.Add(CKmPoint3d(10.0 + 2.0 * i, 5.0 + i, 0.0));
    CKmPoint3d p = row.in;
    CKxDrawSteelCast::AdjustPointCoord(stations, p, row.onX, 0.3, 0.4);
    EXPECT_NEAR(row.onX ? p.x : p.y, row.expected, kTol);
    EXPECT_NEAR(row.onX ? p.y : p.x, row.onX ? row.in.y : row.in.x, kTol);
}

INSTANTIATE_TEST_SUITE_P(
    CastFacade, AdjustPointCoordTest,
    ::testing::Values(AdjustRow{"OnStation", true, CKmPoint3d(12.0, 1.0, 0.0), 12.4},
                      AdjustRow{"WithinTolerance", true, CKmPoint3d(11.75, 1.0, 0.0), 12.4},
                      AdjustRow{"AtToleranceStays", true, CKmPoint3d(12.3, 1.0, 0.0), 12.3},
                      AdjustRow{"BetweenStationsStays", true, CKmPoint3d(13.0, 1.0, 0.0), 13.0},
                      AdjustRow{"OnY", false, CKmPoint3d(50.0, 6.1, 0.0), 6.4}),
    RowName());

} // namespace
} // namespace plottest
