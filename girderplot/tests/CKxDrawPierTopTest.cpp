// The pier-top views on the default project: the elevation's two halves
// with the cuts of the first half, the plan, and the sections D-D with one
// manhole per cell and E-E without.
#include "CKxDrawPierTop.h"
#include "RowName.h"

#include "GeneralDrawTestUtil.h"

#include "CKxBeamDepth.h"

#include "CurveEntities.h"
#include "Dimension.h"
#include "DrawingCheck.h"

#include <algorithm>
#include <cmath>

namespace {

using plottest::GeneralDrawTest;
using plottest::SetCells;
using GirderPlotCad::CKxDrawPierTop;

class CKxDrawPierTopTest : public GeneralDrawTest
{
protected:
    void SetUp() override
    {
        GeneralDrawTest::SetUp();
        m_views.InitByDocument(&m_owner);
        m_views.m_objContour = m_contour;
        m_views.m_dViewScale[0] = 100.0;
        m_views.m_dViewScale[1] = 100.0;
        m_views.m_dViewScale[2] = 100.0;
    }
    static int TextCount(const wchar_t* text)
    {
        const auto texts = Texts();
        return static_cast<int>(std::count(texts.begin(), texts.end(), CString(text)));
    }
    // Closed eight-corner polylines on the structure layer: the manholes of D-D.
    static int ClosedOutlines()
    {
        int count = 0;
        for (const cadhost::DbObject* e : entities(cadhost::ObjectType::Polyline, L"KW-结构")) {
            const auto* p = static_cast<const cadhost::PolylineEntity*>(e);
            count += p->isClosed() && p->numVerts() == 8 ? 1 : 0;
        }
        return count;
    }

    CKxDrawPierTop m_views;
};

TEST_F(CKxDrawPierTopTest, ElevationHalvesMeetOnThePierAxis)
{
    EXPECT_EQ(m_views.DrawAllPierTopFacade(CKmPoint3d(0, 0, 0)), 1);
    // The second half leaves its own pier axis; both lie on the title's x.
    EXPECT_NEAR(m_views.m_ptPierAxis[0].x, 0.0, 1e-9);
    EXPECT_NEAR(m_views.m_ptPierAxis[1].y, -30.0 - 72.0, 1e-9);
    EXPECT_EQ(TextCount(L"D"), 2);
    EXPECT_EQ(TextCount(L"B"), 2);
    SaveDrawing("pier_top_elevation");
}

TEST_F(CKxDrawPierTopTest, PlanNeedsTheElevationFirst)
{
    EXPECT_EQ(m_views.DrawAllPierTopPlane(CKmPoint3d(0, 0, 0)), 0);
    EXPECT_TRUE(db().entityIds(db().modelSpaceId()).empty());
}

TEST_F(CKxDrawPierTopTest, PlanNeedsTheElevationsScale)
{
    m_views.m_dViewScale[1] = 50.0;
    ASSERT_EQ(m_views.DrawAllPierTopFacade(CKmPoint3d(0, 0, 0)), 1);
    const size_t before = db().entityIds(db().modelSpaceId()).size();
    EXPECT_EQ(m_views.DrawAllPierTopPlane(CKmPoint3d(0, -150, 0)), 0);
    EXPECT_EQ(db().entityIds(db().modelSpaceId()).size(), before);
}

struct CellCase
{
    const char* name;
    int cells;
};

class PierTopSections : public CKxDrawPierTopTest, public ::testing::WithParamInterface<CellCase>
{
};

INSTANTIATE_TEST_SUITE_P(PierTop, PierTopSections,
                         ::testing::Values(CellCase{"OneCell", 1}, CellCase{"TwoCells", 2},
                                           CellCase{"ThreeCells", 3}),
                         RowName());

TEST_P(PierTopSections, PierSectionHasOneManholePerCell)
{
    SetCells(m_views.m_objContour, GetParam().cells);
    CKxDrawPierTop plain = m_views;
    plain.m_objContour.m_GirderChannels[1].m_iExist = 0;
    plain.DrawPierTopSect(CKmPoint3d(0, 0, 0));
    const int box = ClosedOutlines(); // the box's own eight-corner cells

    EXPECT_EQ(m_views.DrawPierTopSect(CKmPoint3d(0, 200, 0)), 1);
    EXPECT_EQ(ClosedOutlines(), 2 * box + GetParam().cells);
    CKmPointArray centres;
    m_views.AnalyseBoxCenterLine(centres);
    ASSERT_EQ(centres.GetSize(), GetParam().cells);
    for (int i = 1; i < centres.GetSize(); ++i)
        EXPECT_GT(centres[i].x, centres[i - 1].x);
    const int before = ClosedOutlines();
    EXPECT_EQ(m_views.DrawOneSect(CKmPoint3d(200, 0, 0)), 1);
    EXPECT_LE(ClosedOutlines(), before + box); // no manholes in E-E
    SaveDrawing("pier_top_sections_" + std::string(GetParam().name));
}

// With a middle cell under the centre line the cell's top peaks at the
// crown, where the top slab's thickness stands: the depth's line beside
// the crown stands left of that text rather than through it.
TEST_P(PierTopSections, PierSectionDepthLineStrikesNoSlabText)
{
    SetCells(m_views.m_objContour, GetParam().cells);
    ASSERT_EQ(m_views.DrawPierTopSect(CKmPoint3d(0, 0, 0)), 1);
    const auto struck = drawcheck::CheckLinesThroughTexts(db());
    EXPECT_TRUE(struck.empty()) << drawcheck::FindingsText(struck);
}

// The pier-top elevation's segment-1 cell, as the cantilever elevations
// draw it: a 2.2 m girder's cell is lower than its two haunches, which
// shrink, slopes kept, to meet on the zero block's face.
TEST_F(CKxDrawPierTopTest, SegmentOneHaunchesMeetInAShallowCell)
{
    CKxBeamDepth& depth = m_views.m_objContour.m_TrigidContour[0].m_BeamDepth;
    depth.m_dPierHeigh = 2.2;
    depth.m_dMidHeigh = 2.0;
    ASSERT_EQ(m_views.DrawAllPierTopFacade(CKmPoint3d(0, 0, 0)), 1);
    const CKmPoint3d* H = m_views.m_ptPierHaunch;
    EXPECT_NEAR(std::abs((H[1].y - H[0].y) / (H[1].x - H[0].x)), 0.5 / 1.5, 1e-9);
    EXPECT_NEAR(H[1].y, H[2].y, 1e-9);
    EXPECT_NEAR(H[1].x, H[2].x, 1e-9);
}

// A 2.2 m girder over the zero block's 0.5 m top and 1.1 m bottom slabs
// leaves no room for its manholes (their sills stand above the top slab's
// underside): D-D draws the box without them and says why.
TEST_F(CKxDrawPierTopTest, PierSectionWithoutRoomForItsManholesLeavesThemOut)
{
    m_views.m_objContour.m_TrigidContour[0].m_BeamDepth.m_dPierHeigh = 2.2;
    m_views.m_objContour.m_TrigidContour[0].m_BeamDepth.m_dMidHeigh = 2.0;
    CKxDrawPierTop plain = m_views;
    plain.m_objContour.m_GirderChannels[1].m_iExist = 0;
    plain.DrawPierTopSect(CKmPoint3d(0, 0, 0));
    const int box = ClosedOutlines();
    EXPECT_EQ(m_views.DrawPierTopSect(CKmPoint3d(0, 200, 0)), 1);
    EXPECT_EQ(ClosedOutlines(), 2 * box);
    EXPECT_GE(printed().Find(L"墩顶断面：人洞底高于箱室顶板"), 0);
}

// The plan of one to three cells: weep holes only below the centre line (one
// in a single cell, none in the cells above it, one in the straddling middle
// cell of three), each as a circle in the middle of segment 1 and a half
// circle inside segment 1 on its joint, with the radius half the diameter.
struct PlanCase
{
    const char* name;
    int cells;
    int holesPerHalf;
    int webCentreLines;
};

class PierTopPlan : public CKxDrawPierTopTest, public ::testing::WithParamInterface<PlanCase>
{
};

INSTANTIATE_TEST_SUITE_P(PierTop, PierTopPlan,
                         ::testing::Values(PlanCase{"OneCell", 1, 1, 0}, PlanCase{"TwoCells", 2, 2, 0},
                                           PlanCase{"ThreeCells", 3, 3, 2}),
                         RowName());

// A plan that takes a page of its own (a wide deck) has its zero block's
// chain under it, not left under the elevation on the page before.
TEST_P(PierTopPlan, ZeroBlockChainFollowsAPlanOnTheNextPage)
{
    SetCells(m_views.m_objContour, GetParam().cells);
    ASSERT_EQ(m_views.DrawAllPierTopFacade(CKmPoint3d(0, 0, 0)), 1);
    const auto elevation = db().entityIds(db().modelSpaceId());
    constexpr double kPitch = 1000.0;
    ASSERT_EQ(m_views.DrawAllPierTopPlane(CKmPoint3d(kPitch, 0, 0)), 1);
    const auto& stag = m_contour.m_TrigidContour[0].m_LongitudinalStag;
    const double D = (stag.m_dZeroBlockLength / 2.0 + stag.m_adSegmentLength[0]) * 10.0;
    int planDims = 0;
    for (const cadhost::DbObject* e : entities(cadhost::ObjectType::Dimension, L"KW-标注")) {
        if (std::find(elevation.begin(), elevation.end(), e->id()) != elevation.end())
            continue;
        const auto* dim = static_cast<const cadhost::Dimension*>(e);
        const cadhost::Point3 x1 = dim->xLine1, x2 = dim->xLine2;
        ++planDims;
        EXPECT_GE(std::min(x1.x, x2.x), kPitch - 2.0 * D);
        EXPECT_LE(std::max(x1.x, x2.x), kPitch + 2.0 * D);
    }
    EXPECT_GT(planDims, 0);
}

TEST_P(PierTopPlan, HalvesTitlesAndWeepHoles)
{
    SetCells(m_views.m_objContour, GetParam().cells);
    m_views.m_objContour.m_WeepHole.m_dDiameter = 0.1;
    ASSERT_EQ(m_views.DrawAllPierTopFacade(CKmPoint3d(0, 0, 0)), 1);
    const auto elevation = db().entityIds(db().modelSpaceId());
    const int centresBefore = static_cast<int>(Lines(L"KW-中心").size());
    ASSERT_EQ(m_views.DrawAllPierTopPlane(CKmPoint3d(0, -150, 0)), 1);

    EXPECT_EQ(TextCount(L"半B-B"), 1);
    EXPECT_EQ(TextCount(L"半C-C"), 1);
    EXPECT_EQ(TextCount(L"箱梁中心线"), 1);
    EXPECT_EQ(TextCount(L"A"), 2);
    // Both halves meet on the pier axis; the far ends lie half the block
    // and segment 1 away (drawing units at 1:100).
    const auto& stag = m_contour.m_TrigidContour[0].m_LongitudinalStag;
    const double D = (stag.m_dZeroBlockLength / 2.0 + stag.m_adSegmentLength[0]) * 10.0;
    EXPECT_NEAR(m_views.m_ptPlanePier[0].x, 0.0, 1e-9);
    EXPECT_NEAR(m_views.m_ptPlaneEnd[0].x, -D, 1e-9);
    EXPECT_NEAR(m_views.m_ptPlaneEnd[0].y, -172.0, 1e-9);
    EXPECT_NEAR(m_views.m_ptPlaneAxis[0].y,
                -172.0 - m_views.m_objContour.m_BoxGriderSection.m_dTopWidth * 10.0 / 2.0, 1e-9);

    const double radius = 0.1 * 10.0 / 2.0;
    const double yA = m_views.m_ptPlaneAxis[0].y;
    int circles = 0, arcs = 0, inside = 0;
    for (const cadhost::DbObject* e : entities(cadhost::ObjectType::Circle, L"KW-结构")) {
        if (std::find(elevation.begin(), elevation.end(), e->id()) != elevation.end())
            continue;
        const auto* c = static_cast<const cadhost::CircleEntity*>(e);
        EXPECT_NEAR(c->radius(), radius, 1e-9);
        EXPECT_LT(c->center().y, yA);
        ++circles;
    }
    for (const cadhost::DbObject* e : entities(cadhost::ObjectType::Arc, L"KW-结构")) {
        const auto* a = static_cast<const cadhost::ArcEntity*>(e);
        if (std::abs(a->radius() - radius) > 1e-9)
            continue;
        ++arcs;
        EXPECT_NEAR(a->sweep(), 3.14159265358979, 1e-9);
        EXPECT_LT(a->center().y, yA);
        // The half circle bulges toward the pier: its midpoint lies inside segment 1.
        const double mid = (a->startAngle() + a->sweep() / 2.0);
        const double toward = std::cos(mid) * (a->center().x < 0.0 ? 1.0 : -1.0);
        inside += toward > 0.0 ? 1 : 0;
    }
    EXPECT_EQ(circles, 2 * GetParam().holesPerHalf);
    EXPECT_EQ(arcs, 2 * GetParam().holesPerHalf);
    EXPECT_EQ(inside, arcs);
    // Per half: the centre line and one line per interior web off it (two
    // cells: the middle web's line is the centre line, drawn once); the
    // pier axis once.
    EXPECT_EQ(static_cast<int>(Lines(L"KW-中心").size()) - centresBefore, 1 + 2 * (1 + GetParam().webCentreLines));
    SaveDrawing("pier_top_plan_" + std::string(GetParam().name));
}

TEST_F(CKxDrawPierTopTest, PlanWithoutCellsItCanHoldIsRefused)
{
    ASSERT_EQ(m_views.DrawAllPierTopFacade(CKmPoint3d(0, 0, 0)), 1);
    const size_t before = db().entityIds(db().modelSpaceId()).size();
    for (int cells : {0, CKxDrawPierTop::kMaxCells + 1}) {
        m_views.m_objContour.m_BoxGriderSection.m_iBoxCount = cells;
        CKxDrawPierTop copy = m_views;
        copy.DrawAllPierTopFacade(CKmPoint3d(0, 0, 0));
        const size_t drawn = db().entityIds(db().modelSpaceId()).size();
        EXPECT_EQ(copy.DrawAllPierTopPlane(CKmPoint3d(0, -150, 0)), 0) << cells;
        EXPECT_EQ(db().entityIds(db().modelSpaceId()).size(), drawn) << cells;
    }
    EXPECT_GE(db().entityIds(db().modelSpaceId()).size(), before);
}

TEST_F(CKxDrawPierTopTest, MoreCellsThanTheManholeArraysAreRefused)
{
    m_views.m_objContour.m_BoxGriderSection.m_iBoxCount = 11;
    EXPECT_EQ(m_views.DrawPierTopSect(CKmPoint3d(0, 0, 0)), 0);
    EXPECT_TRUE(db().entityIds(db().modelSpaceId()).empty());
}

} // namespace
