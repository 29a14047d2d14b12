// The cantilever segment's half plans 半C-C and 半D-D on written projects:
// the outline and its bottom edge, the half-width texts, the bars that follow
// the web line, the transverse bars on A-A's stations, the erection bars and
// the labels that short point lists leave out.
#include "CantileverTestUtil.h"
#include "DrawingCheck.h"
#include "ReferenceBridges.h"
#include "ReviewBridges.h"
#include "RowName.h"

#include "CKxBoxSectionMarkSet.h"

#include "CKrBoxSection.h"
#include "CKxTrigidContour.h"

#include "CurveEntities.h"
#include "Dimension.h"
#include "TextEntities.h"

#include "CKmRealOperator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace plottest {
namespace {

constexpr double kTol = 1e-6;

class CantileverPlanTest : public CantileverTest
{
protected:
    // The plan's title point, far from the other views.
    const CKmPoint3d m_planTitle = CKmPoint3d(5000.0, 0.0, 0.0);

    // How much of the plan DrawPlanOf draws: nothing, its outline only (for
    // a test that draws the plan's steps itself), or the whole plan.
    enum class Plan { None, Outline, Whole };

    // The sheet's steps up to the plan for segment `segment`: E—E, the views
    // scaled to the elevation, A-A (whose stations the plan reuses; when A-A
    // leaves none, the stations of the spacing rule), then the plan. False
    // when the section could not be drawn.
    bool DrawPlanOf(int segment, const Edit& edit = {}, Plan plan = Plan::Whole)
    {
        if (!PrepareCantilever(edit))
            return false;
        CKxDrawCantilever& c = Cantilever();
        c.m_SegmentNo = segment;
        c.m_TrigidIndex = 0;
        c.m_BottomClosed = c.m_Steel.m_TransverseSteel.m_iBottomClosed;
        if (c.m_SteelMark.ExistingCount() == 0) {
            CKxBoxSectionMarkSet::Create(c.m_SteelMark, c.m_Steel, c.m_Contour.m_BoxGriderSection.m_iBoxCount,
                                         c.m_BottomClosed != 0, {});
            CKxBoxSectionMarkSet::Number(c.m_SteelMark, c.m_BottomClosed != 0, true, {});
        }
        if (c.DrawSection(CKmPoint3d(0.0, 0.0, 0.0)) != 1)
            return false;
        const double k = 1000.0 / c.m_dViewScale[0];
        c.m_Contour.ParamScale(k);
        c.m_Steel.ParamScale(k);
        c.m_SectionData.Scale(k);
        c.m_EndDepth = c.m_SteelSection.m_dEndDepth * k;
        c.m_EndBottomThick = c.m_SteelSection.m_dEndBotThick * k;
        c.m_EndWebWidth = c.m_SteelSection.m_dEndSideWebWidth * k;
        c.m_EndMidWebWidth = c.m_SteelSection.m_dEndMidWebWidth * k;
        c.m_FacadeOuterOrigin = CKmPoint3d(1000.0, 0.0, 0.0);
        c.DrawFacadeOuter(c.m_FacadeOuterOrigin);
        if (c.m_FacadePoints[2].GetSize() == 0)
            FillStations();
        if (plan == Plan::Whole)
            c.DrawPlan(m_planTitle);
        else if (plan == Plan::Outline)
            c.DrawPlanOuter(m_planTitle - CKmVector3d(0.0, 30.0, 0.0));
        return true;
    }

    // A-A's top-left corner and its stations: one joint cover in, then the
    // near-end spaces of the spacing rule, then whole spacings.
    void FillStations()
    {
        CKxDrawCantilever& c = Cantilever();
        const CKmPoint3d o0 = c.m_FacadePoints[0][0];
        const double length = c.m_FacadePoints[0][1].x - o0.x;
        const double cover = c.m_Steel.m_SteelProtection.m_dNonBeamEndMainCover;
        const double space = c.m_Steel.m_TransverseSteel.m_dSpace;
        const double s0 = c.m_dViewScale[0];
        int n = 0;
        int m = 0;
        double e = 0.0;
        CKxDrawSteelSection::AnalyseSpaceByAdjustOneEnds((length - 2.0 * cover) * s0, space * s0, n, e, m);
        CKmPointArray& v = c.m_FacadePoints[2];
        v.RemoveAll();
        v.Add(o0);
        double x = o0.x + cover;
        v.Add(CKmPoint3d(x, o0.y, 0.0));
        for (int i = 0; i < n + m; ++i) {
            x += i < m ? e / s0 : space;
            v.Add(CKmPoint3d(x, o0.y, 0.0));
        }
    }

    const CKmPointArray& Q() { return Cantilever().m_PlanPoints; }
    double AxisY() { return Q()[0].y - Cantilever().m_Contour.m_BoxGriderSection.m_dTopWidth / 2.0; }

    // Lines of the layer inside the plan's box widened by `margin`.
    std::vector<const cadhost::LineEntity*> PlanLines(const wchar_t* layer, double margin = 1.0)
    {
        const CKmPointArray& q = Q();
        const double lap = Cantilever().m_Steel.m_LongitudinalSteel.m_dLapLength;
        const double x0 = q[0].x - margin;
        const double x1 = q[1].x + 2.0 * lap + margin;
        const double y0 = std::min(q[2].y, q[3].y) - margin;
        const double y1 = q[0].y + margin;
        std::vector<const cadhost::LineEntity*> lines;
        for (const cadhost::DbObject* e : entities(cadhost::ObjectType::Line, layer)) {
            const auto* l = static_cast<const cadhost::LineEntity*>(e);
            const auto in = [&](const cadhost::Point3& p) {
                return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
            };
            if (in(l->startPoint()) && in(l->endPoint()))
                lines.push_back(l);
        }
        return lines;
    }
    // Level bar lines of the bottom half (below the axis) and the top half.
    std::vector<const cadhost::LineEntity*> BarLines(bool top)
    {
        std::vector<const cadhost::LineEntity*> bars;
        const double yc = AxisY();
        const double lap = Cantilever().m_Steel.m_LongitudinalSteel.m_dLapLength;
        for (const cadhost::LineEntity* l : PlanLines(L"KW-预筋")) {
            const double length = l->endPoint().x - l->startPoint().x;
            if (length < Q()[1].x - Q()[0].x + lap - kTol)
                continue;
            if ((l->startPoint().y > yc) == top)
                bars.push_back(l);
        }
        return bars;
    }
    // Override texts of the dimensions that end with "/2".
    static std::vector<CString> HalfWidthTexts()
    {
        std::vector<CString> texts;
        for (const cadhost::DbObject* d : entities(cadhost::ObjectType::Dimension)) {
            const CString& t = static_cast<const cadhost::Dimension*>(d)->dimensionText();
            if (t.Right(2) == L"/2")
                texts.push_back(t);
        }
        return texts;
    }
    int CountEntitiesIn(double x0, double x1, double y0, double y1)
    {
        int count = 0;
        for (cadhost::ObjectId id : db().entityIds(db().modelSpaceId())) {
            const cadhost::DbObject* o = db().object(id);
            const auto* e = dynamic_cast<const cadhost::Entity*>(o);
            if (e == nullptr || o->isErased())
                continue;
            const cadhost::Extents3 box = e->geomExtents(db());
            const cadhost::Point3 lo = box.minPoint();
            const cadhost::Point3 hi = box.maxPoint();
            count += box.isValid() && lo.x >= x0 && hi.x <= x1 && lo.y >= y0 && hi.y <= y1 ? 1 : 0;
        }
        return count;
    }
};

void VerticalWebs(CKxProject& p)
{
    p.m_Contour.m_BoxGriderSection.m_dWebSlope = 0.0;
}

void InclinedWebs(CKxProject& p)
{
    p.m_Contour.m_BoxGriderSection.m_dWebSlope = 4.0;
}

// With vertical webs the bottom slab keeps its width along the segment: the
// outline is a rectangle and the bars along the web line run parallel to the
// axis.
TEST_F(CantileverPlanTest, BottomThatDoesNotNarrowGivesARectangularPlan)
{
    ASSERT_TRUE(DrawPlanOf(2, VerticalWebs));
    const CKmPointArray& q = Q();
    ASSERT_EQ(q.GetSize(), 4);
    const CKxDrawCantilever& c = Cantilever();
    EXPECT_NEAR(c.CaculateNextBWid(), c.m_SteelSection.m_pBoxSection->ptBotRight.x -
                                          c.m_SteelSection.m_pBoxSection->ptBotLeft.x, kTol);
    EXPECT_NEAR(q[2].y, q[3].y, kTol);
    EXPECT_NEAR(q[0].x, q[3].x, kTol);
    EXPECT_NEAR(q[1].x, q[2].x, kTol);
    const auto bars = BarLines(false);
    ASSERT_GE(bars.size(), static_cast<size_t>(c.PlanWebBarCount()));
    for (const cadhost::LineEntity* l : bars)
        EXPECT_NEAR(l->startPoint().y, l->endPoint().y, kTol);
    SaveDrawing("cantilever_plan_rectangular");
}

// Inclined webs open the bottom slab where the girder is shallower: the far
// end is 2 (H - H') / n wider for webs of n vertical to 1 horizontal, and the
// bars next to the web follow its line while the others stay level.
TEST_F(CantileverPlanTest, InclinedWebsWidenTheBottomTowardsTheFarEnd)
{
    ASSERT_TRUE(DrawPlanOf(2, InclinedWebs));
    const CKxDrawCantilever& c = Cantilever();
    const CKmPointArray& q = Q();
    const double bs = c.m_SteelSection.m_pBoxSection->ptBotRight.x - c.m_SteelSection.m_pBoxSection->ptBotLeft.x;
    const double bn = c.CaculateNextBWid();
    EXPECT_NEAR(bn - bs, 2.0 * (c.m_SectionData.dDepth - c.m_EndDepth) / 4.0, 1e-6);
    EXPECT_NEAR(q[3].y - q[2].y, (bn - bs) / 2.0, kTol);
    int sloped = 0;
    for (const cadhost::LineEntity* l : BarLines(false))
        sloped += std::abs(l->startPoint().y - l->endPoint().y) > kTol ? 1 : 0;
    EXPECT_EQ(sloped, c.PlanWebBarCount());
    EXPECT_EQ(CountText(L"半C-C"), 1);
    EXPECT_EQ(CountText(L"半D-D"), 1);
    SaveDrawing("cantilever_plan_inclined");
}

// At 1:50 a deck of 12.49 m is 249.8 units wide; both top chains end in
// "1249/2". The bottom widths on inclined webs are no whole millimetres
// (349.34 cm): each prints what its chain's parts add up to, one decimal at
// least, within one unit of its last decimal of the drawn width.
TEST_F(CantileverPlanTest, HalfWidthTextsInCentimetres)
{
    ASSERT_TRUE(DrawPlanOf(2, [](CKxProject& p) {
        p.m_Contour.m_BoxGriderSection.m_dTopWidth = 12.49;
        p.m_General.m_TransSlope.m_dCrownDist = 12.49 / 2.0;
        InclinedWebs(p);
    }));
    const CKxDrawCantilever& c = Cantilever();
    EXPECT_NEAR(c.m_Contour.m_BoxGriderSection.m_dTopWidth, 249.8, 1e-9);
    const std::vector<CString> texts = HalfWidthTexts();
    int deck = 0;
    std::vector<std::pair<double, double>> bottoms; // value, one unit of its last decimal
    const std::wregex decimals(L"^[0-9]+\\.([0-9]+)/2$");
    for (const CString& t : texts) {
        std::wsmatch m;
        const std::wstring w(t.GetString());
        if (t == CString(L"1249/2"))
            ++deck;
        else if (std::regex_match(w, m, decimals))
            bottoms.emplace_back(std::wcstod(w.c_str(), nullptr), std::pow(10.0, -double(m[1].length())));
    }
    EXPECT_EQ(deck, 2);
    ASSERT_EQ(bottoms.size(), 2u) << texts.size();
    const double bs = c.m_SteelSection.m_pBoxSection->ptBotRight.x - c.m_SteelSection.m_pBoxSection->ptBotLeft.x;
    EXPECT_NEAR(bottoms[0].first, bs * 50.0 / 10.0, bottoms[0].second + 1e-9);
    EXPECT_NEAR(bottoms[1].first, c.CaculateNextBWid() * 50.0 / 10.0, bottoms[1].second + 1e-9);
    // Not whole millimetres here: the near end's text carries two decimals.
    EXPECT_LT(bottoms[0].second, 0.1);
}

// The plan reads the section engine after it was rescaled to the elevation:
// a section drawn at another scale gives the same half widths and bars.
TEST_F(CantileverPlanTest, SectionScaleDoesNotChangeThePlan)
{
    const auto texts = [this](double sectionScale) {
        EXPECT_TRUE(DrawPlanOf(2, [sectionScale](CKxProject& p) {
            p.m_General.m_DrawScale.m_dSteelSection = sectionScale;
            InclinedWebs(p);
        }));
        std::vector<CString> found = HalfWidthTexts();
        std::sort(found.begin(), found.end());
        found.push_back(CString(std::to_wstring(BarLines(true).size()).c_str()));
        found.push_back(CString(std::to_wstring(BarLines(false).size()).c_str()));
        return found;
    };
    const std::vector<CString> at50 = texts(50.0);
    EXPECT_EQ(at50.size(), 6u);
    EXPECT_EQ(texts(100.0), at50);
    EXPECT_EQ(texts(40.0), at50);
}

// One transverse bar per station of A-A, at the same distance from the
// near joint, from the flange-tip cover down to the first bottom bar.
TEST_F(CantileverPlanTest, TransverseBarsStandOnTheStationsOfAA)
{
    ASSERT_TRUE(DrawPlanOf(3));
    const CKxDrawCantilever& c = Cantilever();
    const CKmPointArray& v = c.m_FacadePoints[2];
    const CKmPointArray& q = Q();
    ASSERT_GE(v.GetSize(), 3);
    const double yTop = q[0].y - c.m_Steel.m_SteelProtection.m_dArmEndCover;
    std::vector<double> found;
    for (const cadhost::LineEntity* l : PlanLines(L"KW-预筋")) {
        if (std::abs(l->startPoint().x - l->endPoint().x) < kTol && std::abs(l->startPoint().y - yTop) < kTol)
            found.push_back(l->startPoint().x);
    }
    ASSERT_EQ(found.size(), static_cast<size_t>(v.GetSize() - 1));
    for (int i = 1; i < v.GetSize(); ++i)
        EXPECT_NEAR(found[i - 1], q[0].x + v[i].x - v[0].x, kTol) << i;
    // The first station one joint cover in, the last one joint cover before the far joint.
    const double cover = c.m_Steel.m_SteelProtection.m_dNonBeamEndMainCover;
    EXPECT_NEAR(found.front() - q[0].x, cover, kTol);
    EXPECT_NEAR(q[1].x - found.back(), cover, 1e-3);
}

// The plan on one to three cells: the top bars of the left half, the bottom
// bars up to the axis, every bar of both halves on its own side of it.
struct CellCase
{
    const char* name;
    int cells;
};

class CantileverPlanCells : public CantileverPlanTest, public ::testing::WithParamInterface<CellCase>
{};

TEST_P(CantileverPlanCells, BarsOfBothHalvesStayOnTheirSideOfTheAxis)
{
    const int cells = GetParam().cells;
    ASSERT_TRUE(DrawPlanOf(2, [cells](CKxProject& p) {
        p.m_Contour.m_BoxGriderSection.m_iBoxCount = cells;
        p.m_Contour.m_BoxGriderSection.m_dTopWidth = cells == 1 ? 12.25 : 6.0 * cells + 6.0;
        p.m_General.m_TransSlope.m_dCrownDist = p.m_Contour.m_BoxGriderSection.m_dTopWidth / 2.0;
        InclinedWebs(p);
    }));
    const CKxDrawCantilever& c = Cantilever();
    const double yc = AxisY();
    const int size = c.m_SteelSection.m_arrBotBar.GetSize();
    const int ks = c.PlanWebBarCount();
    EXPECT_GE(ks, 1);
    EXPECT_LE(ks, std::max(1, size / 2 - 1));
    const auto top = BarLines(true);
    EXPECT_EQ(static_cast<int>(top.size()), (c.m_SteelSection.m_arrTopBar.GetSize() - 2) / 2);
    const auto bottom = BarLines(false);
    EXPECT_GE(static_cast<int>(bottom.size()), ks);
    for (const cadhost::LineEntity* l : bottom) {
        EXPECT_LT(l->startPoint().y, yc);
        EXPECT_LT(l->endPoint().y, yc);
    }
    SaveDrawing(std::string("cantilever_plan_") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Cells, CantileverPlanCells,
                         ::testing::Values(CellCase{"OneCell", 1}, CellCase{"TwoCells", 2},
                                           CellCase{"ThreeCells", 3}),
                         RowName());

// The bars that follow the web line with equal web and bottom spacings:
// counted from the corner bar while the spaces passed stay below the side
// web's width, at least one, at most size / 2 - 1.
struct WebCountCase
{
    const char* name;
    // Space between neighbouring bottom bars as a fraction of the web width.
    double spaceOverWeb;
    // Expected count; -1: size / 2 - 1.
    int expected;
};

class CantileverPlanWebCount : public CantileverPlanTest, public ::testing::WithParamInterface<WebCountCase>
{};

TEST_P(CantileverPlanWebCount, CountsBarsWithinTheWebWidth)
{
    ASSERT_TRUE(DrawPlanOf(2, {}, Plan::None));
    CKxDrawCantilever& c = Cantilever();
    c.m_Steel.m_LongitudinalSteel.m_dBottomSpace = c.m_Steel.m_LongitudinalSteel.m_dWebSpace;
    CKxTrigidContour rigid = c.m_Contour.m_TrigidContour[0];
    rigid.InitModulus();
    const double web = rigid.GetWebWidth(rigid.GetCantileverSectX(1), 1, 1);
    CKmPointArray& bars = c.m_SteelSection.m_arrBotBar;
    bars.RemoveAll();
    for (int i = 0; i < 20; ++i)
        bars.Add(CKmPoint3d(i * GetParam().spaceOverWeb * web, 0.0, 0.0));
    const int expected = GetParam().expected < 0 ? 20 / 2 - 1 : GetParam().expected;
    EXPECT_EQ(c.PlanWebBarCount(), expected);
}

INSTANTIATE_TEST_SUITE_P(Spaces, CantileverPlanWebCount,
                         ::testing::Values(WebCountCase{"WiderThanTheWebHoldsOne", 2.0, 1},
                                           WebCountCase{"ThirdOfTheWebCountsThree", 1.0 / 3.0 + 1e-6, 3},
                                           WebCountCase{"TinySpacesStopAtHalfTheRow", 1e-4, -1}),
                         RowName());

// Different web and bottom spacings take the engine's counts, held within the row.
TEST_F(CantileverPlanTest, DifferentSpacingsTakeTheEnginesCounts)
{
    ASSERT_TRUE(DrawPlanOf(2, {}, Plan::None));
    CKxDrawCantilever& c = Cantilever();
    c.m_Steel.m_LongitudinalSteel.m_dBottomSpace = 2.0 * c.m_Steel.m_LongitudinalSteel.m_dWebSpace;
    c.m_SteelSection.m_iBotBarCount1 = 2;
    c.m_SteelSection.m_iBotBarCount2 = 1;
    EXPECT_EQ(c.PlanWebBarCount(), 3);
    c.m_SteelSection.m_iBotBarCount1 = 0;
    c.m_SteelSection.m_iBotBarCount2 = 0;
    EXPECT_EQ(c.PlanWebBarCount(), 1);
}

// A spacing along the bridge that is not positive draws no erection bar and
// returns; with the quincunx option off every u_L of a row has a dot.
TEST_F(CantileverPlanTest, ErectionBarsNeedAPositiveSpacing)
{
    ASSERT_TRUE(DrawPlanOf(2));
    CKxDrawCantilever& c = Cantilever();
    const CKmPointArray& q = Q();
    const double lap = c.m_Steel.m_LongitudinalSteel.m_dLapLength;
    const auto everything = [&] { return CountEntitiesIn(q[0].x - 100.0, q[1].x + 2.0 * lap + 100.0, -1e9, 1e9); };
    const int before = everything();
    for (double space : {0.0, -0.3}) {
        c.m_Steel.m_AuxiliarySteel.m_dLongSpace = space;
        EXPECT_EQ(c.DrawTPlanAuxiliary(), 0);
        EXPECT_EQ(c.DrawBPlanAuxiliary(), 0);
    }
    EXPECT_EQ(everything(), before);
}

// Point lists too short for a label draw the bars they have and no label:
// two erection bars (the label reads the third), two top bars (no bar of the
// left half).
TEST_F(CantileverPlanTest, ShortListsLeaveTheLabelOut)
{
    // The outline only: the steps below draw on their own.
    ASSERT_TRUE(DrawPlanOf(2, {}, Plan::Outline));
    CKxDrawCantilever& c = Cantilever();
    const CKmPointArray& q = Q();
    const double lap = c.m_Steel.m_LongitudinalSteel.m_dLapLength;
    const int before = CountEntitiesIn(q[0].x - 100.0, q[1].x + 2.0 * lap + 100.0, -1e9, 1e9);
    const int circles = static_cast<int>(entities(cadhost::ObjectType::Circle).size());

    CKmPointArray& aux = c.m_SteelSection.m_arrTransAuxPoint1;
    while (aux.GetSize() > 2)
        aux.RemoveAt(aux.GetSize() - 1);
    ASSERT_EQ(c.DrawTPlanAuxiliary(), 0);
    EXPECT_EQ(static_cast<int>(entities(cadhost::ObjectType::Circle).size()), circles);

    CKmPointArray& top = c.m_SteelSection.m_arrTopBar;
    while (top.GetSize() > 2)
        top.RemoveAt(top.GetSize() - 1);
    const int afterAux = CountEntitiesIn(q[0].x - 100.0, q[1].x + 2.0 * lap + 100.0, -1e9, 1e9);
    EXPECT_GT(afterAux, before);
    EXPECT_EQ(c.DrawTLongitudinal(), 0);
    EXPECT_EQ(CountEntitiesIn(q[0].x - 100.0, q[1].x + 2.0 * lap + 100.0, -1e9, 1e9), afterAux);
}

// Erection bars of three synthetic top-slab rows: with the quincunx option
// off a dot at every u_L of every row; with it on the rows carry every other
// place and the places between lie u_T (half the doubled row spacing) off
// the rows.
struct ErectionCase
{
    const char* name;
    int quincunx;
};

class CantileverPlanErection : public CantileverPlanTest, public ::testing::WithParamInterface<ErectionCase>
{};

TEST_P(CantileverPlanErection, DotsFollowTheLayout)
{
    // The outline only: the dots of the synthetic rows are the only ones.
    ASSERT_TRUE(DrawPlanOf(2, {}, Plan::Outline));
    CKxDrawCantilever& c = Cantilever();
    const bool quincunx = GetParam().quincunx != 0;
    c.m_Steel.m_AuxiliarySteel.m_iQuincunx = GetParam().quincunx;
    const CKrBoxSection& s = *c.m_SteelSection.m_pBoxSection;
    CKmPointArray& aux = c.m_SteelSection.m_arrTransAuxPoint1;
    aux.RemoveAll();
    for (double dx : {30.0, 10.0, 20.0})
        aux.Add(CKmPoint3d(s.ptTopLeft.x + dx, 0.0, 0.0));
    std::set<cadhost::ObjectId> before;
    for (cadhost::ObjectId id : db().entityIds(db().modelSpaceId()))
        before.insert(id);
    ASSERT_EQ(c.DrawTPlanAuxiliary(), 0);

    const CKmPointArray& q = Q();
    const double uL = c.m_Steel.m_AuxiliarySteel.m_dLongSpace;
    const double uT = c.m_Steel.m_AuxiliarySteel.m_dTransSpace;
    const double x0 = q[0].x + c.m_Steel.m_SteelProtection.m_dNonBeamEndMainCover + 0.4;
    int places = 0;
    for (double x = x0; x < q[1].x; x += uL)
        ++places;
    std::map<std::pair<int, int>, int> found; // (row, place) -> dots
    int off = 0;
    for (cadhost::ObjectId id : db().entityIds(db().modelSpaceId())) {
        const auto* e = dynamic_cast<const cadhost::Entity*>(db().object(id));
        if (before.count(id) || e == nullptr || layerName(e) != CString(L"KW-预筋"))
            continue;
        const cadhost::Extents3 box = e->geomExtents(db());
        const double x = (box.minPoint().x + box.maxPoint().x) / 2.0;
        const double y = (box.minPoint().y + box.maxPoint().y) / 2.0;
        const int place = static_cast<int>(std::lround((x - x0) / uL));
        EXPECT_NEAR(x, x0 + place * uL, 1e-6);
        const double shift = quincunx && place % 2 == 1 ? uT : 0.0;
        const int row = static_cast<int>(std::lround((q[0].y + shift - y) / 10.0)) - 1;
        off += std::abs(q[0].y - 10.0 * (row + 1) + shift - y) > 1e-6 ? 1 : 0;
        ++found[{row, place}];
    }
    EXPECT_EQ(off, 0);
    EXPECT_EQ(found.size(), static_cast<size_t>(3 * places));
    for (int row = 0; row < 3; ++row)
        for (int place = 0; place < places; ++place)
            EXPECT_EQ((found[{row, place}]), 1) << row << " " << place;
}

INSTANTIATE_TEST_SUITE_P(Layouts, CantileverPlanErection,
                         ::testing::Values(ErectionCase{"EveryPlace", 0}, ErectionCase{"Quincunx", 1}),
                         RowName());

// The erection bars sorted by x by exchanges with each position in turn;
// two bars of equal x are never exchanged with each other, but each may be
// exchanged with a third.
TEST_F(CantileverPlanTest, ErectionBarsSortByRisingX)
{
    ASSERT_TRUE(DrawPlanOf(2, {}, Plan::None));
    CKxDrawCantilever& c = Cantilever();
    CKmPointArray& aux = c.m_SteelSection.m_arrTransAuxPoint2;
    aux.RemoveAll();
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{3, 0}, {1, 1}, {2, 2}, {1, 3}, {0, 4}})
        aux.Add(CKmPoint3d(x, y, 0.0));
    CKmPointArray sorted;
    c.SortBAuxiliary(sorted);
    ASSERT_EQ(sorted.GetSize(), 5);
    const double xs[] = {0, 1, 1, 2, 3};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(sorted[i].x, xs[i]) << i;
    EXPECT_EQ(sorted[1].y, 3.0);
    EXPECT_EQ(sorted[2].y, 1.0);
}

// Beside each end of the plan the two slabs' bar chains, then their half
// widths: a chain text stepped out past its line, or into the room among its
// extension lines, keeps clear of the other dimensions' lines, and the half
// widths move out past such texts: no line runs through a text of the
// columns ("1900.0/2" through "8X9.847=78.78" at the bottom edge, "11X15"
// through "3X9.847=29.54" among the extension lines). Every segment of every
// reference and review bridge, its views scaled as LDGJ scales them.
class CantileverPlanColumns : public CantileverTest, public ::testing::WithParamInterface<refbridge::ReferenceBridge>
{
protected:
    // The bridges' sheets are held to the whole drawing check by the bridge
    // drawing tests, with their known findings.
    CantileverPlanColumns() { m_checkAtEnd = false; m_checkOutsideAtEnd = false; }
};

TEST_P(CantileverPlanColumns, NoLineRunsThroughATextOfTheColumnsBesideThePlan)
{
    const refbridge::ReferenceBridge& bridge = GetParam();
    const int last = refbridge::MakeProject(bridge).m_Contour.m_LongitudinalStag.UsedSegmentCount();
    for (int segment = 2; segment <= last; ++segment) {
        ASSERT_TRUE(PrepareCantilever(bridge.edit)) << "segment " << segment;
        CString note;
        if (!Cantilever().FitViewScales(segment, 0, note))
            continue;
        ASSERT_EQ(Cantilever().DrawWorking(CKmPoint3d(), segment, 0), 1) << "segment " << segment;
        const CKmPointArray& q = Cantilever().m_PlanPoints;
        ASSERT_EQ(q.GetSize(), 4) << "segment " << segment;
        // Where a line runs through a text: left of the plan, or right of it
        // up to its half widths' reach.
        const double low = std::min(q[2].y, q[3].y) - 10.0;
        std::vector<drawcheck::Finding> struck;
        for (const drawcheck::Finding& f : drawcheck::CheckLinesThroughTexts(db())) {
            const size_t at = f.text.rfind(" at (");
            ASSERT_NE(at, std::string::npos) << f.text;
            const size_t comma = f.text.find(", ", at);
            const double x = std::stod(f.text.substr(at + 5));
            const double y = std::stod(f.text.substr(comma + 2));
            const bool left = x > q[0].x - 60.0 && x < q[0].x;
            const bool right = x > q[1].x && x <= Cantilever().PlanRightReach() + kTol;
            if ((left || right) && y >= low && y <= q[0].y)
                struck.push_back(f);
        }
        EXPECT_TRUE(struck.empty()) << "segment " << segment << "\n" << drawcheck::FindingsText(struck);
    }
}

INSTANTIATE_TEST_SUITE_P(Bridges, CantileverPlanColumns, ::testing::ValuesIn(refbridge::AllBridges()), RowName());

} // namespace
} // namespace plottest
