// The bars, labels and dimensions of the cantilever segment's elevations A-A
// and B-B, drawn over a hand-made section state (web bar list, bar groups,
// erection rows) on the default project's settings, so that every position
// can be checked against the layout the views are meant to have.
#include "CKxDrawCantilever.h"
#include "CKxSteelSheet.h"

#include "CKxBoxSectionMarkSet.h"
#include "KxPlotConstants.h"

#include "PlotTestUtil.h"

#include "DrawingCheck.h"
#include "DrawingCheckExpect.h"
#include "DrawingScene.h"

#include "BlockReference.h"
#include "CurveEntities.h"
#include "Dimension.h"
#include "SymbolRecords.h"
#include "TextEntities.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace plottest
{
namespace
{

using Set = CKxBoxSectionMarkSet;
constexpr double kTol = 1e-9;
using KxPlot::kPi;

class FacadeSheet : public CKxSteelSheet
{
public:
    using CKxSteelSheet::HandOverSheet;
    using CKxSteelSheet::HandOverCantilever;
    using CKxSteelSheet::Preamble;
};

// The sheet with the document's set-up steps at hand.
class FacadeCantilever : public CKxDrawCantilever
{
public:
    using CKxDrawCantilever::CreateDimstyleByScale;
    using CKxDrawCantilever::SetCurDimstyle;
};

// The elevation's shape in drawing units at 1:50 (one unit 50 mm).
struct Shape
{
    double length = 70.0;    // L
    double depth = 120.0;    // H, near end
    double endDepth = 110.0; // H', far end
    int lower = 3;           // NL
    int transition = 2;      // NT
    int upper = 4;           // bars above the transition bars
    double side = 2.4;       // web bar spacing
    int quincunx = 1;
    double longSpace = 6.0; // erection spacing along the bridge
    int auxRows = 3;
};

struct Seg
{
    CKmPoint3d a;
    CKmPoint3d b;
};

class CantileverFacadeTest : public PlotTest
{
protected:
    CantileverFacadeTest() { m_checkAtEnd = true; m_checkOutsideAtEnd = true; }

    // A fresh drawing and project, the sheet's document set-up, and the
    // generator's state as E—E leaves it for the elevations.
    void Build(const Shape& s = Shape())
    {
        cadhost::host().newDrawing();
        SetCurrentProject(WriteProject("facade" + std::to_string(++m_projects) + ".bxp"));
        m_sheet = std::make_unique<FacadeSheet>();
        ASSERT_TRUE(m_sheet->Preamble(true));
        m_cant = std::make_unique<FacadeCantilever>();
        FacadeCantilever& c = *m_cant;
        m_sheet->HandOverSheet(c, 50.0);
        // Open bottom-slab bars: every slot prints its own code.
        Set::Create(c.m_SteelMark, c.m_Steel, 1, false, Set::Options());
        Set::Number(c.m_SteelMark, false, true, Set::Options());
        c.m_Steel.m_AuxiliarySteel.m_iQuincunx = s.quincunx;
        c.m_Contour.ParamScale(20.0);
        c.m_Steel.ParamScale(20.0);
        c.m_Steel.m_AuxiliarySteel.m_dLongSpace = s.longSpace;
        c.m_Steel.m_LongitudinalSteel.m_dSideSpace = s.side;
        c.m_SectionData.dTopThick = 10.0;
        c.m_SectionData.dBotThick = 16.0;
        c.m_EndBottomThick = 12.0;
        c.m_EndDepth = s.endDepth;

        CKxDrawSteelSection& e = c.m_SteelSection;
        for (double& d : e.m_dSteelOutDiam)
            d = 0.5;
        // The web list: corner, corner bar, lower zone, transition, upper bars.
        e.m_arrLeftWebOuterBar.RemoveAll();
        e.m_arrLeftWebOuterBar.Add(CKmPoint3d(-3.0, 0.0, 0.0));
        e.m_arrLeftWebOuterBar.Add(CKmPoint3d(-2.0, 1.5, 0.0));
        double y = 1.5;
        for (int i = 0; i < s.lower + s.transition + s.upper; ++i)
            e.m_arrLeftWebOuterBar.Add(CKmPoint3d(-2.0, y += s.side, 0.0));
        e.m_iWebFootCount = s.lower;
        e.m_iLeftWebMidCount = s.transition;
        e.m_arrAuxPoint.RemoveAll();
        for (int i = 0; i < s.auxRows; ++i)
            e.m_arrAuxPoint.Add(CKmPoint3d(-2.0, 20.0 + 9.0 * i, 0.0));

        c.m_FacadeOuterOrigin = CKmPoint3d(35.0, 150.0, 0.0);
        c.m_FacadeInnerOrigin = CKmPoint3d(235.0, 150.0, 0.0);
        for (CKmPointArray& a : c.m_FacadePoints)
            a.RemoveAll();
        // Top-left, top-right, bottom-right, bottom-left; O3 at the corner W[0].
        c.m_FacadePoints[0].Add(CKmPoint3d(0.0, s.depth, 0.0));
        c.m_FacadePoints[0].Add(CKmPoint3d(s.length, s.depth, 0.0));
        c.m_FacadePoints[0].Add(CKmPoint3d(s.length, s.depth - s.endDepth, 0.0));
        c.m_FacadePoints[0].Add(CKmPoint3d(0.0, 0.0, 0.0));
        for (int i = 0; i < 4; ++i)
            c.m_FacadePoints[1].Add(c.m_FacadePoints[0][i] + CKmVector3d(200.0, 0.0, 0.0));
        c.CreateDimstyleByScale(50.0, 1, CKdEnum::UnitCM);
        c.SetCurDimstyle(50.0);
    }

    // A-A's five steps as DrawFacadeOuter runs them; DimFacadeOuter's result.
    bool DrawOuter()
    {
        m_cant->DrawFacadeLongitudinal(true);
        m_cant->DrawFacadeTransverse(true);
        m_auxOuter = m_cant->DrawFacadeAuxiliary(true);
        return m_cant->DimFacadeOuter();
    }
    void DrawInner()
    {
        m_cant->DrawFacadeLongitudinal(false);
        m_cant->DrawFacadeTransverse(false);
        m_auxInner = m_cant->DrawFacadeAuxiliary(false);
        EXPECT_TRUE(m_cant->DimFacadeInner());
    }

    CString Code(int slot) const { return m_cant->m_SteelMark.Mark(slot)->GetSteelCode(); }
    const CKxProjectSteel& Steel() const { return m_cant->m_Steel; }
    double Lap() const { return Steel().m_LongitudinalSteel.m_dLapLength; }
    const CKmPointArray& Web() const { return m_cant->m_SteelSection.m_arrLeftWebOuterBar; }
    double TopBarY() const
    {
        return m_cant->m_FacadePoints[0][0].y - (Steel().m_SteelProtection.m_dTopSlabTopCover + 0.5 + 0.25);
    }

    static std::vector<Seg> Lines(const wchar_t* layer)
    {
        std::vector<Seg> lines;
        for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Line, layer))
        {
            const auto* l = static_cast<const cadhost::LineEntity*>(o);
            lines.push_back({CKmPoint3d(l->startPoint().x, l->startPoint().y, 0.0),
                             CKmPoint3d(l->endPoint().x, l->endPoint().y, 0.0)});
        }
        return lines;
    }
    static bool Near(const CKmPoint3d& p, double x, double y)
    {
        return std::fabs(p.x - x) < 1e-6 && std::fabs(p.y - y) < 1e-6;
    }
    // Bar lines from (x0, y0) to (x1, y1) on the bar layer.
    static int CountBars(double x0, double y0, double x1, double y1)
    {
        int n = 0;
        for (const Seg& s : Lines(L"KW-预筋"))
            n += (Near(s.a, x0, y0) && Near(s.b, x1, y1)) || (Near(s.b, x0, y0) && Near(s.a, x1, y1)) ? 1 : 0;
        return n;
    }
    static std::vector<const cadhost::BlockReference*> Arrows()
    {
        std::vector<const cadhost::BlockReference*> found;
        for (const cadhost::DbObject* o : entities(cadhost::ObjectType::BlockReference))
        {
            const auto* r = static_cast<const cadhost::BlockReference*>(o);
            if (db().open<cadhost::BlockRecord>(r->blockId())->name().CompareNoCase(L"KW-ARROW") == 0)
                found.push_back(r);
        }
        return found;
    }
    static std::vector<const cadhost::BlockReference*> ArrowsAt(double x, double y)
    {
        std::vector<const cadhost::BlockReference*> found;
        for (const auto* r : Arrows())
            if (Near(CKmPoint3d(r->position().x, r->position().y, 0.0), x, y))
                found.push_back(r);
        return found;
    }
    static int CountText(const CString& text)
    {
        int n = 0;
        for (const cadhost::DbObject* t : entities(cadhost::ObjectType::Text))
            n += static_cast<const cadhost::TextEntity*>(t)->textString() == text ? 1 : 0;
        return n;
    }
    // Centres of the point bars on the bar layer.
    static std::vector<CKmPoint3d> Dots()
    {
        std::vector<CKmPoint3d> dots;
        for (cadhost::ObjectType t :
             {cadhost::ObjectType::Polyline, cadhost::ObjectType::Hatch, cadhost::ObjectType::Circle})
        {
            for (const cadhost::DbObject* o : entities(t, L"KW-预筋"))
            {
                const cadhost::Extents3 e = static_cast<const cadhost::Entity*>(o)->geomExtents(db());
                dots.emplace_back((e.minPoint().x + e.maxPoint().x) / 2.0, (e.minPoint().y + e.maxPoint().y) / 2.0,
                                  0.0);
            }
        }
        return dots;
    }
    static std::vector<double> Xs(const CKmPointArray& a)
    {
        std::vector<double> xs;
        for (int i = 0; i < a.GetSize(); ++i)
            xs.push_back(a[i].x);
        return xs;
    }

    std::unique_ptr<FacadeSheet> m_sheet;
    std::unique_ptr<FacadeCantilever> m_cant;
    int m_auxOuter = 0;
    int m_auxInner = 0;
    int m_projects = 0;
};

TEST_F(CantileverFacadeTest, LowerGroupFollowsTheSoffitWithStaggeredLaps)
{
    Build();
    DrawOuter();
    const double lap = Lap();
    const double slope = 10.0 / 70.0; // the soffit rises H - H' over L
    for (int m = 1; m <= 4; ++m)
    {
        const double y = Web()[m].y;
        // Even bars start at the near joint, odd bars one lap further on.
        const double x0 = m % 2 == 0 ? 0.0 : lap;
        const double x1 = m % 2 == 0 ? 70.0 + lap : 70.0 + 2.0 * lap;
        EXPECT_EQ(CountBars(x0, y + slope * x0, x1, y + slope * x1), 1) << "bar " << m;
    }
}

TEST_F(CantileverFacadeTest, UpperGroupStartsWithTheLapOffsetAndTopBarRunsToTwoLaps)
{
    Build();
    DrawOuter();
    const double lap = Lap();
    // Upper bars W[7] .. W[10]: j = 1 takes extent B, j = 2 extent A, ...
    EXPECT_EQ(CountBars(lap, Web()[7].y, 70.0 + 2.0 * lap, Web()[7].y), 1);
    EXPECT_EQ(CountBars(0.0, Web()[8].y, 70.0 + lap, Web()[8].y), 1);
    EXPECT_EQ(CountBars(lap, Web()[9].y, 70.0 + 2.0 * lap, Web()[9].y), 1);
    EXPECT_EQ(CountBars(0.0, Web()[10].y, 70.0 + lap, Web()[10].y), 1);
}

TEST_F(CantileverFacadeTest, TransitionBarsEndAtTheJointsAndStayOffTheFarChain)
{
    Build();
    DrawOuter();
    for (int m = 5; m <= 6; ++m)
        EXPECT_EQ(CountBars(0.0, Web()[m].y, 70.0, Web()[m].y), 1);
    const CKmPointArray& starts = m_cant->m_FacadePoints[4];
    const CKmPointArray& ends = m_cant->m_FacadePoints[5];
    // Corner, every web bar from W[1] and the top corner; the far end
    // without the two transition bars.
    ASSERT_EQ(starts.GetSize(), 12);
    ASSERT_EQ(ends.GetSize(), 10);
    EXPECT_TRUE(Near(starts[0], 0.0, 0.0));
    EXPECT_TRUE(Near(starts[11], 0.0, 120.0));
    EXPECT_TRUE(Near(ends[0], 70.0, 10.0));
    EXPECT_TRUE(Near(ends[9], 70.0, 120.0));
    for (int m = 1; m <= 10; ++m)
        EXPECT_NEAR(starts[m].y, Web()[m].y, kTol) << m;
    // Lower bars end H - H' higher at the far joint, upper bars level.
    EXPECT_NEAR(ends[1].y, Web()[1].y + 10.0, kTol);
    EXPECT_NEAR(ends[5].y, Web()[7].y, kTol);
}

struct GroupCase
{
    const char* name;
    int transition;
    int upper;
    int transitionLines; // full-length lines at the transition levels
    int code7;           // labels of the transition bars
    int code5;           // labels of the upper bars
    bool dimResult;
    // Erection rows of the shape. None without upper bars: the shape's rows
    // stand above its web (a section keeps them within it), so that their
    // label falls back to the web's top bar, where the transition label is.
    int auxRows = Shape().auxRows;
    friend void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }
};

class CantileverFacadeGroupTest : public CantileverFacadeTest, public ::testing::WithParamInterface<GroupCase>
{
};

TEST_P(CantileverFacadeGroupTest, BarGroupsAndTheirLabels)
{
    const GroupCase& g = GetParam();
    Shape s;
    s.transition = g.transition;
    s.upper = g.upper;
    s.auxRows = g.auxRows;
    Build(s);
    const CString code7 = Code(Set::SlotSideOuterB);
    const CString code5 = Code(Set::SlotSideOuter);
    const int before7 = CountText(code7);
    const int before5 = CountText(code5);
    EXPECT_EQ(DrawOuter(), g.dimResult);
    int full = 0;
    for (int m = 5; m < 5 + g.transition; ++m)
        full += CountBars(0.0, Web()[m].y, 70.0, Web()[m].y);
    EXPECT_EQ(full, g.transitionLines);
    EXPECT_EQ(CountText(code7) - before7, g.code7);
    EXPECT_EQ(CountText(code5) - before5, g.code5);
    // The transition label's arrows stand at 4 spacings in from the near end.
    const double x7 = 4.0 * Steel().m_TransverseSteel.m_dSpace - 0.4;
    int arrows7 = 0;
    for (const auto* r : Arrows())
        arrows7 += std::fabs(r->position().x - x7) < 1e-6 ? 1 : 0;
    EXPECT_EQ(arrows7, g.transition);
    if (g.upper > 0)
    {
        const double x5 = 70.0 + 0.75 * Lap();
        int arrows5 = 0;
        for (const auto* r : Arrows())
            arrows5 += std::fabs(r->position().x - x5) < 1e-6 ? 1 : 0;
        EXPECT_EQ(arrows5, g.upper);
    }
}

INSTANTIATE_TEST_SUITE_P(Groups, CantileverFacadeGroupTest,
                         ::testing::Values(GroupCase{"NoTransitionBars", 0, 4, 0, 0, 1, true},
                                           GroupCase{"OneTransitionBar", 1, 4, 1, 1, 1, true},
                                           GroupCase{"TwoTransitionBars", 2, 4, 2, 1, 1, true},
                                           GroupCase{"NoUpperBars", 2, 0, 2, 1, 0, false, 0}),
                         [](const ::testing::TestParamInfo<GroupCase>& i) { return std::string(i.param.name); });

struct StationCase
{
    const char* name;
    double length;
    std::vector<double> first; // leading stations
    int count;                 // stations after O0
    friend void PrintTo(const StationCase& c, std::ostream* os) { *os << c.name; }
};

class CantileverFacadeStationTest : public CantileverFacadeTest, public ::testing::WithParamInterface<StationCase>
{
};

TEST_P(CantileverFacadeStationTest, StationsFromTheNearJoint)
{
    const StationCase& c = GetParam();
    Shape s;
    s.length = c.length;
    Build(s);
    DrawOuter();
    const std::vector<double> xs = Xs(m_cant->m_FacadePoints[2]);
    ASSERT_EQ(static_cast<int>(xs.size()), c.count + 1);
    EXPECT_NEAR(xs[0], 0.0, kTol); // O0 heads the list
    for (size_t i = 0; i < c.first.size(); ++i)
        EXPECT_NEAR(xs[i + 1], c.first[i], 1e-9) << i;
    // The last station one joint cover before the far end, whole spacings before it.
    EXPECT_NEAR(xs.back(), c.length - 1.0, 1e-9);
    EXPECT_NEAR(xs[xs.size() - 1] - xs[xs.size() - 2], 2.0, 1e-9);
    // The bottom list runs on the same stations below the soffit.
    ASSERT_EQ(m_cant->m_FacadePoints[3].GetSize(), c.count + 1);
    EXPECT_NEAR(m_cant->m_FacadePoints[3][1].x, xs[1], kTol);
}

// 1:50, joint cover 1, spacing 2 (100 mm): the rule's remainder is in mm.
INSTANTIATE_TEST_SUITE_P(
    Stations, CantileverFacadeStationTest,
    ::testing::Values(StationCase{"ExactMultiple", 70.0, {1.0, 3.0, 5.0}, 35},
                      StationCase{"RemainderUnder60GivesTwoEqualEndSpaces", 70.5, {1.0, 2.25, 3.5, 5.5}, 36},
                      StationCase{"RemainderOf60OrMoreGivesOneEndSpace", 71.4, {1.0, 2.4, 4.4}, 36}),
    [](const ::testing::TestParamInfo<StationCase>& i) { return std::string(i.param.name); });

TEST_F(CantileverFacadeTest, OneStirrupArrowPerStationNoneAtTheCorner)
{
    Build();
    DrawOuter();
    const CKmPointArray& st = m_cant->m_FacadePoints[2];
    const double ys = TopBarY() - 2.0;
    int onRow = 0;
    for (const auto* r : Arrows())
        onRow += std::fabs(r->position().y - ys) < 1e-6 ? 1 : 0;
    EXPECT_EQ(onRow, st.GetSize() - 1);
    EXPECT_TRUE(ArrowsAt(st[0].x, ys).empty());
    for (int i = 1; i < st.GetSize(); ++i)
    {
        const auto at = ArrowsAt(st[i].x, ys);
        ASSERT_EQ(at.size(), 1u) << i;
        EXPECT_NEAR(at[0]->rotation(), 0.0, kTol);
        EXPECT_LT(at[0]->scaleFactors().y, 0.0); // mirrored
    }
    EXPECT_EQ(CountText(Code(Set::SlotStirrupLeft)), 1);
}

// The leaders from a label line to the dots it names are thin label lines:
// drawn on the rebar layer they would plot as bars running to every dot.
TEST_F(CantileverFacadeTest, DotLeadersLieOnTheDimensionLayer)
{
    Build();
    DrawOuter();
    const std::vector<CKmPoint3d> dots = Dots();
    auto endsAtDot = [&](const Seg& s)
    {
        for (const CKmPoint3d& d : dots)
            if (Near(s.a, d.x, d.y) || Near(s.b, d.x, d.y))
                return true;
        return false;
    };
    for (const Seg& s : Lines(L"KW-预筋"))
        EXPECT_FALSE(endsAtDot(s)) << s.a.x << "," << s.a.y << " - " << s.b.x << "," << s.b.y;
    // One leader to each bottom dot (stations after the corner) and to each
    // dot of the last erection row (y 38).
    const std::vector<Seg> labels = Lines(L"KW-标注");
    auto leadersTo = [&](const CKmPoint3d& d)
    {
        int n = 0;
        for (const Seg& s : labels)
            n += Near(s.a, d.x, d.y) || Near(s.b, d.x, d.y) ? 1 : 0;
        return n;
    };
    const CKmPointArray& bottom = m_cant->m_FacadePoints[3];
    for (int i = 1; i < bottom.GetSize(); ++i)
        EXPECT_EQ(leadersTo(bottom[i]), 1) << i;
    int lastRow = 0;
    for (const CKmPoint3d& d : dots)
        if (std::fabs(d.y - 38.0) < 1e-6)
        {
            ++lastRow;
            EXPECT_EQ(leadersTo(d), 1) << d.x;
        }
    EXPECT_EQ(lastRow, 6);
}

TEST_F(CantileverFacadeTest, StirrupsReachTheCornerBarLineAndGiveLongestAndShortest)
{
    Build();
    DrawOuter();
    const double top = TopBarY();
    const double corner = Web()[1].y;
    const double slope = 10.0 / 70.0;
    EXPECT_EQ(CountBars(1.0, top, 1.0, corner + slope * 1.0), 1);
    EXPECT_EQ(CountBars(69.0, top, 69.0, corner + slope * 69.0), 1);
    EXPECT_NEAR(m_cant->m_FacadeBarMaxLen, top - corner - slope * 1.0, 1e-9);
    EXPECT_NEAR(m_cant->m_FacadeBarMinLen, top - corner - slope * 69.0, 1e-9);
}

struct ErectionCase
{
    const char* name;
    int quincunx;
    double longSpace;
    int dots;
    friend void PrintTo(const ErectionCase& c, std::ostream* os) { *os << c.name; }
};

class CantileverFacadeErectionTest : public CantileverFacadeTest, public ::testing::WithParamInterface<ErectionCase>
{
};

TEST_P(CantileverFacadeErectionTest, ErectionBarsOfAA)
{
    const ErectionCase& c = GetParam();
    Shape s;
    s.quincunx = c.quincunx;
    s.longSpace = c.longSpace;
    Build(s);
    DrawOuter();
    EXPECT_EQ(m_auxOuter, c.dots);
    EXPECT_EQ(CountText(Code(Set::SlotAuxiliary)), c.dots > 0 ? 1 : 0);
}

// From x = 1.4 to 69 (first station + 0.4, far end - joint cover), three rows:
// at every spacing 12 dots (quincunx: 6) per row; the two rows between
// them at every other spacing from one spacing later, 6 each.
INSTANTIATE_TEST_SUITE_P(Erection, CantileverFacadeErectionTest,
                         ::testing::Values(ErectionCase{"Quincunx", 1, 6.0, 3 * 6 + 2 * 6},
                                           ErectionCase{"EveryPlace", 0, 6.0, 3 * 12 + 2 * 6},
                                           ErectionCase{"ZeroSpacingDrawsNothing", 1, 0.0, 0},
                                           ErectionCase{"NegativeSpacingDrawsNothing", 0, -6.0, 0}),
                         [](const ::testing::TestParamInfo<ErectionCase>& i) { return std::string(i.param.name); });

// A shallow segment at a small scale (web bars 0.96 apart, 1:125): the
// erection ties' last row lies just under the transition bars' code, and
// the stirrups' code stands less than two circles above it. The ties' code
// takes the room above the last row, and the transition bars' code steps
// down clear of it, its line still running over its bars' arrows ("15"
// stood on "6b").
TEST_F(CantileverFacadeTest, TransitionCodeStepsAsideForTheErectionCode)
{
    Shape s;
    s.side = 0.96;
    s.lower = 10;
    s.transition = 2;
    s.upper = 6;
    s.depth = 26.0;
    s.endDepth = 25.0;
    Build(s);
    const CKmPointArray& web = Web();
    // The transition code's level: half a spacing under the fourth bar above
    // the transition bars.
    const double level = web[s.lower + s.transition + 4].y - 0.5 * s.side;
    const double ceiling = TopBarY() - 2.0;
    CKmPointArray& rows = m_cant->m_SteelSection.m_arrAuxPoint;
    rows.RemoveAll();
    rows.Add(CKmPoint3d(-2.0, level - 1.2 - 3.6, 0.0));
    rows.Add(CKmPoint3d(-2.0, level - 1.2, 0.0));
    ASSERT_LT(ceiling - rows[1].y, 4.0 * 2.5);
    EXPECT_TRUE(DrawOuter());
    EXPECT_EQ(CountText(Code(Set::SlotAuxiliary)), 1);
    EXPECT_EQ(CountText(Code(Set::SlotSideOuterB)), 1);
    // The transition bars' line reaches both of their arrows.
    const double x7 = 4.0 * Steel().m_TransverseSteel.m_dSpace - 0.4;
    double low = 1e300, high = -1e300;
    for (const Seg& l : Lines(L"KW-预筋"))
    {
        if (std::fabs(l.a.x - x7) < 1e-6 && std::fabs(l.b.x - x7) < 1e-6)
        {
            low = std::min({low, l.a.y, l.b.y});
            high = std::max({high, l.a.y, l.b.y});
        }
    }
    EXPECT_LE(low, web[s.lower + 2].y + 1e-9);
    EXPECT_GE(high, web[s.lower + 3].y - 1e-9);
}

TEST_F(CantileverFacadeTest, ErectionDotsOfQuincunxRowsAreStaggered)
{
    Build();
    DrawOuter();
    // Rows at y 20, 29, 38; the rows between them vert-space higher.
    const double between = 20.0 + Steel().m_AuxiliarySteel.m_dVertSpace;
    std::vector<double> row;
    std::vector<double> mid;
    for (const CKmPoint3d& d : Dots())
    {
        if (std::fabs(d.y - 20.0) < 1e-6)
            row.push_back(d.x);
        if (std::fabs(d.y - between) < 1e-6)
            mid.push_back(d.x);
    }
    ASSERT_EQ(row.size(), 6u);
    ASSERT_EQ(mid.size(), 6u);
    for (size_t i = 0; i < row.size(); ++i)
    {
        EXPECT_NEAR(row[i], 1.4 + 12.0 * static_cast<double>(i), 1e-9);
        EXPECT_NEAR(mid[i], 7.4 + 12.0 * static_cast<double>(i), 1e-9);
    }
}

TEST_F(CantileverFacadeTest, LabelsWithoutTheirPointsAreLeftOut)
{
    Shape s;
    s.auxRows = 0;
    s.lower = 0;
    s.transition = 0;
    s.upper = 0;
    Build(s);
    // Only the corner: no web bars at all.
    m_cant->m_SteelSection.m_arrLeftWebOuterBar.SetSize(1);
    EXPECT_FALSE(DrawOuter());
    EXPECT_EQ(m_auxOuter, 0);
    EXPECT_EQ(CountText(Code(Set::SlotAuxiliary)), 0);
    EXPECT_EQ(CountText(Code(Set::SlotSideOuter)), 0);
    EXPECT_EQ(CountText(Code(Set::SlotTopTop)), 1); // the top bar is labelled still
    DrawInner();
    EXPECT_GT(m_auxInner, 0);
}

TEST_F(CantileverFacadeTest, OneErectionColumnInBBLeavesOutTheSlopedLabel)
{
    Shape s;
    s.longSpace = 100.0; // longer than the segment: one column
    Build(s);
    DrawOuter();
    const int before = CountText(Code(Set::SlotAuxiliary));
    DrawInner();
    EXPECT_EQ(m_auxInner, 2);
    // The top label only: the bottom one needs the line of two midpoints.
    EXPECT_EQ(CountText(Code(Set::SlotAuxiliary)) - before, 1);
}

class CantileverFacadeSpacingTest : public CantileverFacadeTest, public ::testing::WithParamInterface<double>
{
};

TEST_P(CantileverFacadeSpacingTest, TransverseSpacingNotPositiveLeavesTheFirstStationOnly)
{
    Build();
    m_cant->m_Steel.m_TransverseSteel.m_dSpace = GetParam();
    DrawOuter();
    DrawInner();
    const CKmPointArray& st = m_cant->m_FacadePoints[2];
    ASSERT_EQ(st.GetSize(), 2);
    EXPECT_NEAR(st[1].x, Steel().m_SteelProtection.m_dNonBeamEndMainCover, kTol);
}

INSTANTIATE_TEST_SUITE_P(Spacing, CantileverFacadeSpacingTest, ::testing::Values(0.0, -2.0),
                         [](const ::testing::TestParamInfo<double>& i)
                         { return std::string(i.param < 0.0 ? "Negative" : "Zero"); });

TEST_F(CantileverFacadeTest, InnerViewDrawsFourLayersAndTwoErectionTiesPerColumn)
{
    Build();
    DrawOuter();
    const int stations = m_cant->m_FacadePoints[2].GetSize() - 1;
    DrawInner();
    // Columns from the first station carried over + 0.4 to the far end - cover.
    int columns = 0;
    for (double x = 200.0 + 1.0 + 0.4; x < 270.0 - 1.0; x += 6.0)
        ++columns;
    EXPECT_EQ(m_auxInner, 2 * columns);
    // Three mirrored labels (top two layers, bottom-slab top), one bottom label.
    EXPECT_EQ(CountText(Code(Set::SlotTransTopBottom)), 1);
    EXPECT_EQ(CountText(Code(Set::SlotTransBottomTop)), 1);
    EXPECT_EQ(CountText(Code(Set::SlotTransTopTop)), 2);       // A-A and B-B
    EXPECT_EQ(CountText(Code(Set::SlotTransBottomBottom)), 2); // A-A and B-B
    EXPECT_GT(stations, 0);
    // B-B's bottom-slab top bar: from the near joint to one lap past the far one.
    const double inset = Steel().m_SteelProtection.m_dBotSlabTopCover + 0.5 + 0.25;
    const double yNear = 16.0 - inset;
    const double yFar = 10.0 + 12.0 - inset;
    const double x1 = 70.0 + Lap();
    EXPECT_EQ(CountBars(200.0, yNear, 200.0 + x1, yNear + (yFar - yNear) * x1 / 70.0), 1);
    // The erection arrows of the bottom slab follow the slope of the middle
    // between its bar lines: (10 + (yFar - yNear)) / 2 over L.
    int sloped = 0;
    const double angle = std::atan2((10.0 + yFar - yNear) / 2.0, 70.0);
    for (const auto* r : Arrows())
        sloped += r->position().x > 200.0 && r->position().y < 30.0 &&
                          std::fabs(std::remainder(r->rotation() - angle, 2 * kPi)) < 1e-2
                      ? 1
                      : 0;
    EXPECT_GT(sloped, 0);
}

TEST_F(CantileverFacadeTest, DimensionsOfBothViews)
{
    Build();
    DrawOuter();
    DrawInner();
    const CKmPoint3d o0(0.0, 120.0, 0.0);
    int lapDims = 0;
    int farDepth = 0;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Dimension, L"KW-标注"))
    {
        const auto* d = static_cast<const cadhost::Dimension*>(o);
        if (std::fabs(d->measurement() - Lap()) < 1e-6 && std::fabs(d->xLine1.y - 125.0) < 1e-6)
            ++lapDims;
        if (std::fabs(d->measurement() - 110.0) < 1e-6)
            ++farDepth;
    }
    EXPECT_EQ(lapDims, 2);  // lap at the near end of each view
    EXPECT_EQ(farDepth, 2); // far-end depth of each view
    EXPECT_EQ(CountText(L"E"), 2);
    SaveDrawing("cantilever_facade_synthetic");
}

} // namespace
} // namespace plottest

namespace plottest
{
namespace
{

// The elevations as the sheet draws them for the default project.
class CantileverFacadeSheetTest : public PlotTest
{
protected:
    CantileverFacadeSheetTest() { m_checkAtEnd = true; m_checkOutsideAtEnd = true; }

    int DrawSegment(int segment, const std::function<void(CKxProject&)>& edit = {})
    {
        cadhost::host().newDrawing();
        SetCurrentProject(WriteProject("sheet" + std::to_string(++m_projects) + ".bxp", edit));
        m_sheet = std::make_unique<FacadeSheet>();
        if (!m_sheet->Preamble(true))
            return -1;
        m_cant = std::make_unique<CKxDrawCantilever>();
        m_sheet->HandOverCantilever(*m_cant);
        return m_cant->DrawWorking(CKmPoint3d(), segment, 0);
    }

    const CKmPointArray& Outline() const { return m_cant->m_FacadePoints[0]; }
    double Lap() const { return m_cant->m_Steel.m_LongitudinalSteel.m_dLapLength; }
    // Arrows whose insertion point has this x (1e-6).
    static int ArrowsAtX(double x)
    {
        int n = 0;
        for (const cadhost::DbObject* o : entities(cadhost::ObjectType::BlockReference))
        {
            const auto* r = static_cast<const cadhost::BlockReference*>(o);
            n += std::fabs(r->position().x - x) < 1e-6 ? 1 : 0;
        }
        return n;
    }

    std::unique_ptr<FacadeSheet> m_sheet;
    std::unique_ptr<CKxDrawCantilever> m_cant;
    int m_projects = 0;
};

struct SheetStationCase
{
    const char* name;
    double length;            // segment 2, metres
    std::vector<double> gaps; // leading spaces after the first station, drawing units
    int stations;
    friend void PrintTo(const SheetStationCase& c, std::ostream* os) { *os << c.name; }
};

class CantileverFacadeSheetStationTest : public CantileverFacadeSheetTest,
                                         public ::testing::WithParamInterface<SheetStationCase>
{
};

TEST_P(CantileverFacadeSheetStationTest, StationsStirrupArrowsAndTheirReuse)
{
    const SheetStationCase& c = GetParam();
    // The spans follow the segment's length.
    const auto edit = [&](CKxProject& p)
    {
        p.m_Contour.m_LongitudinalStag.m_adSegmentLength[1] = c.length;
        CloseSpans(p);
    };
    EXPECT_EQ(DataCheckErrors(edit), std::vector<CString>());
    ASSERT_EQ(DrawSegment(2, edit), 1);
    const CKmPointArray& o = Outline();
    // After the whole sheet (B-B and the plan read it) the list is A-A's still.
    const CKmPointArray& st = m_cant->m_FacadePoints[2];
    ASSERT_EQ(st.GetSize(), c.stations + 1);
    EXPECT_NEAR(st[0].x, o[0].x, kTol);
    EXPECT_NEAR(st[0].y, o[0].y, kTol);
    const double cover = m_cant->m_Steel.m_SteelProtection.m_dNonBeamEndMainCover;
    const double space = m_cant->m_Steel.m_TransverseSteel.m_dSpace;
    EXPECT_NEAR(st[1].x, o[0].x + cover, 1e-9);
    EXPECT_NEAR(st[st.GetSize() - 1].x, o[1].x - cover, 1e-9);
    for (int i = 2; i < st.GetSize(); ++i)
    {
        const double gap = i - 2 < static_cast<int>(c.gaps.size()) ? c.gaps[i - 2] : space;
        EXPECT_NEAR(st[i].x - st[i - 1].x, gap, 1e-9) << i;
    }
    // One stirrup arrow per station two units under the top bar line, none at O0.
    const double ys = st[1].y - 0.4 - 2.0;
    int onRow = 0;
    bool atCorner = false;
    for (const cadhost::DbObject* obj : entities(cadhost::ObjectType::BlockReference))
    {
        const auto* r = static_cast<const cadhost::BlockReference*>(obj);
        if (std::fabs(r->position().y - ys) > 1e-6 || r->position().x < o[0].x - 1e-6 || r->position().x > o[1].x)
            continue;
        ++onRow;
        atCorner = atCorner || std::fabs(r->position().x - o[0].x) < 1e-6;
    }
    EXPECT_EQ(onRow, c.stations);
    EXPECT_FALSE(atCorner);
}

// 1:50: L = 70, 68.6 or 69.4 units; joint cover 1 and spacing 2 units
// (50 and 100 mm); the remainder of the covered length in millimetres.
INSTANTIATE_TEST_SUITE_P(Sheet, CantileverFacadeSheetStationTest,
                         ::testing::Values(SheetStationCase{"DefaultExactMultiple", 3.5, {}, 35},
                                           SheetStationCase{"Remainder30TwoNearEndSpaces", 3.43, {1.3, 1.3}, 35},
                                           SheetStationCase{"Remainder70OneNearEndSpace", 3.47, {1.4}, 35}),
                         [](const ::testing::TestParamInfo<SheetStationCase>& i) { return std::string(i.param.name); });

// At 1:75 the two near-end spaces of a 3.43 m segment (6.5 cm each) are too
// short for "2X6.5", which drops under the station chain onto the lap
// length's "60": the lap's text steps clear of it.
TEST_F(CantileverFacadeSheetTest, LapTextKeepsClearOfShortNearEndSpaces)
{
    const auto edit = [](CKxProject& p)
    {
        p.m_Contour.m_LongitudinalStag.m_adSegmentLength[1] = 3.43;
        CloseSpans(p);
        p.m_General.m_DrawScale.m_dSteelSegment = 75.0;
    };
    EXPECT_EQ(DataCheckErrors(edit), std::vector<CString>());
    ASSERT_EQ(DrawSegment(2, edit), 1);
    const CKmPoint3d o0 = Outline()[0];
    const double lap = Lap();
    struct Box
    {
        double x0, y0, x1, y1;
    };
    // Boxes of the dimension texts over A-A's near joint, above its deck.
    const auto boxes = [&](const std::string& text)
    {
        std::vector<Box> found;
        for (const drawcheck::TextBox& t : drawcheck::CollectScene(db()).texts)
        {
            if (!t.ofDimension || t.text != text)
                continue;
            Box b{1e300, 1e300, -1e300, -1e300};
            for (const drawcheck::Point& c : t.corners)
                b = {std::min(b.x0, c.x), std::min(b.y0, c.y), std::max(b.x1, c.x), std::max(b.y1, c.y)};
            const double x = (b.x0 + b.x1) / 2.0;
            const double y = (b.y0 + b.y1) / 2.0;
            if (x > o0.x - 5.0 && x < o0.x + lap + 5.0 && y > o0.y && y < o0.y + 20.0)
                found.push_back(b);
        }
        return found;
    };
    const std::vector<Box> laps = boxes("60");
    const std::vector<Box> spaces = boxes("2X6.5");
    ASSERT_EQ(laps.size(), 1u);
    ASSERT_EQ(spaces.size(), 1u);
    const Box& a = laps[0];
    const Box& b = spaces[0];
    EXPECT_TRUE(a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0)
        << "lap (" << a.x0 << ", " << a.y0 << ")-(" << a.x1 << ", " << a.y1 << "), spaces (" << b.x0 << ", " << b.y0
        << ")-(" << b.x1 << ", " << b.y1 << ")";
    SaveDrawing("cantilever_facade_near_end_spaces_75");
}

TEST_F(CantileverFacadeSheetTest, DefaultSegmentLabelsEveryWebGroup)
{
    ASSERT_EQ(DrawSegment(2), 1);
    const CKmPointArray& o = Outline();
    const CKxDrawSteelSection& e = m_cant->m_SteelSection;
    const int n = e.m_arrLeftWebOuterBar.GetSize();
    const int lower = e.m_iWebFootCount;
    const int transition = e.m_iLeftWebMidCount;
    ASSERT_GT(n - 1, lower + transition + 2);
    // Upper bars at the far end, lower-zone bars half a lap beyond it.
    EXPECT_EQ(ArrowsAtX(o[2].x + 0.75 * Lap()), n - lower - transition - 2);
    EXPECT_EQ(ArrowsAtX(o[1].x + 0.5 * Lap()), lower);
    const double x7 = o[0].x + 4.0 * m_cant->m_Steel.m_TransverseSteel.m_dSpace - 0.4;
    EXPECT_EQ(ArrowsAtX(x7), transition);
    SaveDrawing("cantilever_facade_default");
}

class CantileverFacadeScaleTest : public CantileverFacadeSheetTest, public ::testing::WithParamInterface<double>
{
};

TEST_P(CantileverFacadeScaleTest, TopBarOfAAOnTheTopLayerWhateverTheSectionScale)
{
    ASSERT_EQ(DrawSegment(2, [](CKxProject& p) { p.m_General.m_DrawScale.m_dSteelSection = GetParam(); }), 1);
    const CKmPointArray& o = Outline();
    // The top-slab top dots stand 0.4 above the bar line.
    const double y1 = m_cant->m_FacadePoints[2][1].y - 0.4;
    int found = 0;
    for (const cadhost::DbObject* obj : entities(cadhost::ObjectType::Line, L"KW-预筋"))
    {
        const auto* l = static_cast<const cadhost::LineEntity*>(obj);
        found += std::fabs(l->startPoint().x - (o[0].x + Lap())) < 1e-6 &&
                         std::fabs(l->endPoint().x - (o[1].x + 2.0 * Lap())) < 1e-6 &&
                         std::fabs(l->startPoint().y - y1) < 1e-6 && std::fabs(l->endPoint().y - y1) < 1e-6
                     ? 1
                     : 0;
    }
    EXPECT_EQ(found, 1);
    // At 1:100 E—E's labels step along their bars where they would meet,
    // and the circles of the transverse bars clear the chains' texts.
    EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
    SaveDrawing("cantilever_facade_section_" + std::to_string(static_cast<int>(GetParam())));
}

// The notes keep clear of the bars and the labels that the section's scale
// draws beside them: the stirrup shapes beside the plans, whose legs reach
// down past the notes' place at 1:40, and E—E (its dimension texts are the
// drawing check's).
TEST_P(CantileverFacadeScaleTest, NotesStandClearOfTheSectionAndTheStirrupShapes)
{
    ASSERT_EQ(DrawSegment(2, [](CKxProject& p) { p.m_General.m_DrawScale.m_dSteelSection = GetParam(); }), 1);
    ASSERT_EQ(m_cant->m_LayoutWide, 1);
    auto apart = [](const cadhost::Extents3& a, const cadhost::Extents3& b) {
        return a.maxPoint().x < b.minPoint().x || b.maxPoint().x < a.minPoint().x || a.maxPoint().y < b.minPoint().y ||
               b.maxPoint().y < a.minPoint().y;
    };
    std::vector<cadhost::Extents3> notes;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text, L"KW-附注"))
        notes.push_back(static_cast<const cadhost::Entity*>(o)->geomExtents(db()));
    ASSERT_GE(notes.size(), 3U * 8U);
    // Pushed down under a large section, they still stand above the title
    // strip at the foot of the drawing area.
    for (const cadhost::Extents3& note : notes)
        EXPECT_GT(note.minPoint().y, m_cant->m_dFrameMarginY);
    int crossed = 0;
    for (const auto type : {cadhost::ObjectType::Polyline, cadhost::ObjectType::Line, cadhost::ObjectType::Text}) {
        for (const wchar_t* layer : {L"KW-预筋", L"KW-标注"}) {
            for (const cadhost::DbObject* o : entities(type, layer)) {
                const cadhost::Extents3 box = static_cast<const cadhost::Entity*>(o)->geomExtents(db());
                for (const cadhost::Extents3& note : notes)
                    crossed += apart(box, note) ? 0 : 1;
            }
        }
    }
    EXPECT_EQ(crossed, 0);
}

INSTANTIATE_TEST_SUITE_P(SectionScale, CantileverFacadeScaleTest, ::testing::Values(50.0, 100.0, 40.0),
                         [](const ::testing::TestParamInfo<double>& i)
                         { return "OneTo" + std::to_string(static_cast<int>(i.param)); });

// Each segment's sheet of the default project passes the drawing check: the
// depth over a bar chain whose short parts step aside keeps its text clear of
// theirs (segments 13 and 14: "310.67" on "7.85", "300" on "8.36").
TEST_F(CantileverFacadeSheetTest, EverySegmentsSheetPassesTheDrawingCheck)
{
    for (int segment = 2; segment <= 14; ++segment) {
        ASSERT_EQ(DrawSegment(segment), 1) << segment;
        EXPECT_TRUE(drawcheck::PassesDrawingCheck(db())) << "segment " << segment;
    }
}

// The rows beside the elevations (bar chains, slabs, depth) stand apart by
// what their texts need, and a chain text too long for its run steps out
// past its neighbours' extension lines: no line of one dimension runs
// through the text of another beside them, on the wide page and the compact
// one ("7.16" through "42.76" with rows 4 apart, the texts between them).
// The section's page (x < 630) is left out here.
TEST_F(CantileverFacadeSheetTest, ElevationRowsKeepTheirTextsClearOfEachOthersLines)
{
    for (int segment = 2; segment <= 14; ++segment) {
        ASSERT_EQ(DrawSegment(segment), 1) << segment;
        std::vector<drawcheck::Finding> struck;
        for (const drawcheck::Finding& f : drawcheck::CheckLinesThroughTexts(db())) {
            // Where the line runs through: the elevations' page starts at x = 630.
            const size_t at = f.text.rfind(" at (");
            if (at == std::string::npos || std::stod(f.text.substr(at + 5)) >= 630.0)
                struck.push_back(f);
        }
        EXPECT_TRUE(struck.empty()) << "segment " << segment << " (wide " << m_cant->m_LayoutWide << ")\n"
                                    << drawcheck::FindingsText(struck);
    }
}

TEST_F(CantileverFacadeSheetTest, ShallowSegmentOnTheCompactLayout)
{
    ASSERT_EQ(DrawSegment(13), 1);
    ASSERT_EQ(m_cant->m_LayoutWide, 0);
    // The depth falls by less than one side-bar spacing here: no transition
    // bars, so no transition label, and the upper bars start right above
    // the lower zone.
    const CKxDrawSteelSection& e = m_cant->m_SteelSection;
    ASSERT_EQ(e.m_iLeftWebMidCount, 0);
    const CKmPointArray& o = Outline();
    EXPECT_EQ(ArrowsAtX(o[0].x + 4.0 * m_cant->m_Steel.m_TransverseSteel.m_dSpace - 0.4), 0);
    EXPECT_EQ(ArrowsAtX(o[2].x + 0.75 * Lap()), e.m_arrLeftWebOuterBar.GetSize() - e.m_iWebFootCount - 2);
    SaveDrawing("cantilever_facade_compact");
}

} // namespace
} // namespace plottest
