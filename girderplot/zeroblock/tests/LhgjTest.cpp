// LHGJ on the default project (14 segments, one cell, closed bottom slab):
// five pages three rows below the origin, D—D, A-A, B-B, the half plan with
// the check hole, the schedule and quantity table, the notes; and the
// zero-block variants and refusals.
#include "CKxDrawSteelZero1.h"
#include "CKxSteelSheet.h"
#include "DrawingCheck.h"
#include "DrawingCheckExpect.h"

#include "CKxBoxSectionMarkSet.h"
#include "PlotTestUtil.h"
#include "RowName.h"
#include "ZeroBlockDrawTest.h"

#include "CKxDrawScale.h"
#include "CKxProject.h"

#include "CKdHoopSteelMark.h"
#include "CKdLineSteelMark.h"

#include "CurveEntities.h"
#include "Dimension.h"
#include "TextEntities.h"

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace plottest
{
namespace
{

using Zero = CKxDrawSteelZero1;
using Set = CKxBoxSectionMarkSet;
constexpr double kRowY = kZeroRowY;

class ZeroBlockTest : public ZeroBlockDrawTest<Zero>
{
};

// Nine cells of a 30 m deck at 1:100, the zero block's cell top chamfers
// 0.5 m wide.
void NineCells(CKxProject& p)
{
    p.m_Contour.m_BoxGriderSection.m_iBoxCount = 9;
    p.m_Contour.m_BoxGriderSection.m_dTopWidth = 30.0;
    p.m_Contour.m_ZeroBlock.m_dRoomTopChopWidth = 0.5;
    p.m_General.m_DrawScale.m_dSteelSegment = 100.0;
}

// A shallow girder: 2.2 m over the pier, 2.0 m at mid-span.
void ShallowGirder(CKxProject& p)
{
    p.m_Contour.m_BeamDepth.m_dPierHeigh = 2.2;
    p.m_Contour.m_BeamDepth.m_dMidHeigh = 2.0;
    // No room for a zero-block manhole; the end beam's slabs thinned
    // so that its cell holds the end manhole.
    p.m_Contour.m_GirderChannels[1].m_iExist = 0;
    p.m_Contour.m_SideSpanCast.m_dTopThick = 0.5;
    p.m_Contour.m_SideSpanCast.m_dBotThick = 0.5;
}

TEST_F(ZeroBlockTest, LhgjDrawsFivePagesThreeRowsDown)
{
    UseProject();
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_LHGJ(CKmPoint3d()));
    // Five zero-block pages, then the four diaphragm pages one row lower.
    const auto frames = FramePlaces();
    ASSERT_EQ(frames.size(), 9u);
    for (int k = 0; k < 9; ++k)
    {
        EXPECT_NEAR(frames[k].first, 630.0 * (k < 5 ? k : k - 5), 1e-9) << k;
        EXPECT_NEAR(frames[k].second, k < 5 ? kRowY : kRowY - 465.0, 1e-9) << k;
    }
    const auto dd = TextPlaces(L"D—D（20#截面）");
    ASSERT_EQ(dd.size(), 1u);
    EXPECT_NEAR(dd[0].first, 215.0, 1e-6);
    EXPECT_NEAR(dd[0].second, -1118.0, 1e-6);
    EXPECT_FALSE(TextPlaces(L"1：50").empty());
    for (const wchar_t* cut : {L"A", L"B", L"C", L"D"})
        EXPECT_FALSE(TextPlaces(cut).empty()) << CString(cut).ToUtf8();
    const std::pair<const wchar_t*, std::pair<double, double>> titles[] = {
        {L"A-A", {775.0, -1128.0}}, {L"B-B", {1405.0, -1128.0}}, {L"半C-C", {2029.0, -1128.0}}};
    for (const auto& [title, at] : titles)
    {
        // The zero block's row (the diaphragm sheets have their own A-A and B-B).
        auto places = TextPlaces(title);
        std::erase_if(places, [](const std::pair<double, double>& p) { return p.second < kRowY; });
        ASSERT_EQ(places.size(), 1u) << CString(title).ToUtf8();
        EXPECT_NEAR(places[0].first, at.first, 1e-6);
        EXPECT_NEAR(places[0].second, at.second, 1e-6);
    }
    EXPECT_EQ(TextPlaces(L"检查孔钢筋构造").size(), 1u);
    // The zero block's tables (the diaphragm sheets have their own).
    auto inRow = [](std::vector<std::pair<double, double>> places)
    {
        std::erase_if(places, [](const std::pair<double, double>& p) { return p.second < kRowY; });
        return places;
    };
    const auto schedule = inRow(TextPlaces(L"本梁段钢筋明细表"));
    ASSERT_EQ(schedule.size(), 1u);
    const auto quantities = inRow(TextPlaces(L"本梁段材料数量表"));
    ASSERT_EQ(quantities.size(), 1u);
    EXPECT_EQ(inRow(TextPlaces(L"（共2个）", true)).size(), 1u);
    EXPECT_EQ(TextPlaces(L"D6@10cm钢筋网").size(), 1u);
    EXPECT_EQ(TextPlaces(L"[*]N16钢筋沿横桥向和竖桥向按45cm间距布置，", true).size() +
                      TextPlaces(L"N16钢筋沿横桥向和竖桥向按45cm间距布置，", true).size() >=
                  4u,
              true);
    EXPECT_GE(TextPlaces(L"纵桥向按30cm间距呈梅花形布置。").size(), 4u);
    // The schedule at (2849, -1118) (its title's top there, the title half
    // its height of 5 lower), the quantity table 7 lower per existing mark
    // (25 of them).
    const auto scheduleTitle = inRow(TextPlaces(L"本梁段钢筋明细表"));
    ASSERT_EQ(scheduleTitle.size(), 1u);
    EXPECT_NEAR(scheduleTitle[0].first, 2849.0, 1e-6);
    const auto quantityTitle = inRow(TextPlaces(L"本梁段材料数量表"));
    ASSERT_EQ(quantityTitle.size(), 1u);
    EXPECT_NEAR(quantityTitle[0].first, 2849.0, 1e-6);
    EXPECT_NEAR(scheduleTitle[0].second, -1118.0 - 2.5, 1e-6);
    EXPECT_NEAR(quantityTitle[0].second, -1118.0 - 175.0, 1e-6);
    for (int page = 0; page < 5; ++page)
    {
        std::vector<std::string> outside;
        EXPECT_GT(CheckPageArea(630.0 * page, kRowY, outside), 10) << page;
        for (const std::string& o : outside)
            ADD_FAILURE() << "page " << page + 1 << " outside its drawing area: " << o;
    }
    EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
    SaveDrawing("LHGJ_default");
}

// The layout at the generator's own frame values (380 x 277, margins 30 and
// 12): pages 680 apart from (0, 0).
TEST_F(ZeroBlockTest, PagesFollowTheFrameValues)
{
    UseProject();
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.GetProjectData());
    sheet.InitDocumentCondition();
    sheet.m_objContour.ContourInit();
    Zero zero;
    sheet.m_dViewScale[0] = sheet.m_dViewScale[1] = sheet.m_dViewScale[2] = 50.0;
    zero.m_Contour = sheet.m_objContour;
    zero.m_ContourOrigin = sheet.m_objContour;
    zero.m_Steel = sheet.m_objSteel;
    zero.InitByDocument(&sheet);
    ASSERT_TRUE(zero.DrawWorking(CKmPoint3d()));
    const auto frames = FramePlaces();
    ASSERT_EQ(frames.size(), 5u);
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(frames[k].first, 680.0 * k, 1e-9) << k;
    const std::pair<const wchar_t*, std::pair<double, double>> anchors[] = {
        {L"D—D（20#截面）", {220.0, 279.0}},
        {L"A-A", {835.0, 269.0}},
        {L"B-B", {1515.0, 269.0}},
        {L"半C-C", {2260.0 - 76.0, 269.0}},
        {L"本梁段钢筋明细表", {3054.0, 279.0 - 2.5}}};
    for (const auto& [title, at] : anchors)
    {
        const auto places = TextPlaces(title);
        ASSERT_EQ(places.size(), 1u) << CString(title).ToUtf8();
        EXPECT_NEAR(places[0].first, at.first, 1e-6) << CString(title).ToUtf8();
        EXPECT_NEAR(places[0].second, at.second, 1e-6) << CString(title).ToUtf8();
    }
    // The check hole's main title at x 2184.
    const auto hole = TextPlaces(L"检查孔钢筋构造");
    ASSERT_EQ(hole.size(), 1u);
    EXPECT_NEAR(hole[0].first, 2184.0, 1e-6);
}

// The schedule lists the marks in slot order without slot 12 (the drawer
// then orders them by number).
TEST_F(ZeroBlockTest, ScheduleRowsInSlotOrderWithoutSlotTwelve)
{
    ASSERT_TRUE(Draw());
    std::vector<std::string> codes;
    for (const auto& row : m_zero->m_SteelMark.DetailRows([this](int s) { return m_zero->LeftOutOfTables(s); }))
    {
        CString code;
        code.Format(L"%d%c", row.m_iCode, row.m_cCode);
        code.TrimRight();
        codes.push_back(code.ToUtf8());
    }
    const std::vector<std::string> expected = {"1",  "2",  "3",  "4",  "5",  "6",   "6a", "6b",
                                               "7",  "8",  "9",  "10", "11", "11a", "13", "13a",
                                               "14", "15", "16", "17", "18", "19",  "12", "12a"};
    EXPECT_EQ(codes, expected);
}

TEST_F(ZeroBlockTest, MarksCountsAndLengthsOfTheDefaultProject)
{
    ASSERT_TRUE(Draw());
    const Zero& z = *m_zero;
    EXPECT_EQ(Mark(Set::SlotTransTopTop).m_iCount1, 120);
    EXPECT_EQ(Mark(Set::SlotTransBottomBottom).m_iCount1, 120);
    EXPECT_EQ(Mark(Set::SlotStirrupLeft).m_iCount1, 50);
    EXPECT_EQ(Mark(Set::SlotStirrupRight).m_iCount1, 50);
    EXPECT_EQ(Mark(Zero::SlotSegStirrupLeft).m_iCount1, 70);
    EXPECT_EQ(Mark(Zero::SlotSegStirrupRight).m_iCount1, 70);
    EXPECT_EQ(Mark(Zero::SlotHoleRing).m_iCount1, 44);
    EXPECT_EQ(Mark(Zero::SlotHoleVertical).m_iCount1, 72);
    EXPECT_NEAR(Mark(Zero::SlotHoleVertical).m_dLength, 1.0, 1e-9);
    EXPECT_EQ(Mark(Zero::SlotHoleRadial).m_iCount1, 198);
    // The radial bar: 0.7 m straight with a 90-degree hook at each end.
    const auto& radial = static_cast<const CKdLineSteelMark&>(Mark(Zero::SlotHoleRadial));
    EXPECT_NEAR(radial.m_dLine1From, 0.7, 1e-9);
    EXPECT_GT(radial.m_dLength, 0.7);
    EXPECT_NEAR(Mark(Set::SlotTopTop).m_dLength, -13.8, 1e-9);
    // Numbers: closed bottom slab, S = 11; slot 12 left out of the tables.
    EXPECT_EQ(Mark(Set::SlotStirrupRight).GetSteelCode(), CString(L"11a"));
    EXPECT_EQ(Mark(Zero::SlotSegStirrupLeft).GetSteelCode(), CString(L"12"));
    EXPECT_EQ(Mark(Zero::SlotSegStirrupRight).GetSteelCode(), CString(L"12a"));
    EXPECT_EQ(Mark(Zero::SlotHoleRadial).GetSteelCode(), CString(L"19"));
    EXPECT_TRUE(z.LeftOutOfTables(Set::SlotTransBottomBottom));
    EXPECT_FALSE(TextPlaces(L"1320.0或1440.0").empty());
    EXPECT_FALSE(TextPlaces(L"420.4", true).empty());
    EXPECT_EQ(z.m_OuterFramePts.GetSize(), 5);
    EXPECT_EQ(z.m_InnerFramePts.GetSize(), 17);
    EXPECT_EQ(z.m_PlanFramePts.GetSize(), 4);
}

// Slopes are ratios: the first segment's stirrup width along the deck.
TEST_F(ZeroBlockTest, SegmentStirrupWidthAlongTheDeckUsesTheSlopeRatio)
{
    ASSERT_TRUE(Draw());
    const double* p = Mark(Zero::SlotSegStirrupLeft).m_dParam;
    const double s = m_sheet->m_objContour.m_TransSlope.m_dLeftSlope;
    EXPECT_NEAR(p[2], p[3] * std::sqrt(1.0 + s * s), 1e-12);
}

// The mesh row and note 8 follow the project's mesh; note 4 drops the
// quincunx words without a quincunx layout.
TEST_F(ZeroBlockTest, MeshAndErectionLayoutFollowTheProject)
{
    ASSERT_TRUE(Draw(
        [](CKxProject& p)
        {
            p.m_Steel.m_SteelGeneral.m_Fabric.m_iDiameter = 8;
            p.m_Steel.m_SteelGeneral.m_Fabric.m_dSpace = 0.15;
            p.m_Steel.m_SteelGeneral.m_Auxiliary.m_iQuincunx = 0;
        }));
    EXPECT_EQ(TextPlaces(L"D8@15cm钢筋网").size(), 1u);
    EXPECT_FALSE(TextPlaces(L"加设一层D8@15cm钢筋网", true).empty());
    EXPECT_TRUE(TextPlaces(L"梅花形", true).empty());
    EXPECT_FALSE(TextPlaces(L"纵桥向按30cm间距布置。").empty());
}

// The half plan of the default project (zero block 5 m, first segment
// 3.5 m, cross beam 5 m, side diaphragm 0.8 m, chamfers 0.5 x 0.5 and
// 1.5 x 0.5 m, webs 0.8 m) at 1:50.
TEST_F(ZeroBlockTest, PlanOfTheDefaultProject)
{
    ASSERT_TRUE(Draw());
    const Zero& z = *m_zero;
    ASSERT_EQ(z.m_PlanFramePts.GetSize(), 4);
    const double xl = z.m_PlanFramePts[0].x;
    const double xr = z.m_PlanFramePts[1].x;
    const double ye = z.m_PlanFramePts[3].y;
    EXPECT_NEAR(xr - xl, 120.0, 1e-9);
    const CKmPoint3d* F = z.m_ptPlanFrame[0];
    EXPECT_NEAR(F[0].y - ye, 16.0, 1e-9);
    EXPECT_NEAR(F[1].x - xl, 24.0, 1e-9);
    EXPECT_NEAR(F[2].x - xl, 34.0, 1e-9);
    EXPECT_NEAR(F[2].y - F[1].y, 10.0, 1e-9);
    EXPECT_NEAR(F[3].x - xl, 50.0, 1e-9);
    EXPECT_NEAR(F[4].x - xl, 80.0, 1e-9);
    EXPECT_NEAR(F[5].x, xr, 1e-9);
    // The inner-face bar ends a lap (0.6 m) past the segment end, inside
    // the web.
    const CKmPoint3d* Q = z.m_ptPlanLongB[0];
    EXPECT_NEAR(Q[3].x, xr + 12.0, 1e-9);
    EXPECT_LT(Q[0].y, F[0].y);
    EXPECT_GT(Q[0].y, ye);
    // Webs of equal width: the stirrups keep their size along the chamfers.
    for (double l : z.m_dPlanStirrupLen)
        EXPECT_EQ(l, 0.0);
    // The length chain ends with the half spacing, the lap and a lap: two
    // dimensions of 12 (0.6 m) right of the plan.
    int laps = 0;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Dimension))
    {
        const auto* d = static_cast<const cadhost::Dimension*>(o);
        if (std::fabs(d->measurement() - 12.0) < 1e-6 && d->dimLine.x > xr - 1e-6 && d->dimLine.y < ye)
            ++laps;
    }
    EXPECT_GE(laps, 2);
    EXPECT_EQ(TextPlaces(L"半C-C").size(), 1u);
}

// Three cells: the middle web's two face rows and bars lie symmetric about
// its centre line; the central cell's diaphragm faces reach the centre line.
TEST_F(ZeroBlockTest, PlanMiddleWebFacesAreSymmetric)
{
    ASSERT_TRUE(Draw([](CKxProject& p) { SetCells(p, 3); }));
    const Zero& z = *m_zero;
    const double yk = (z.m_ptPlanFrame[1][0].y + z.m_ptPlanStirrup[0][0].y) / 2.0;
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR((z.m_ptPlanFrame[1][k].y + z.m_ptPlanStirrup[0][k].y) / 2.0, yk, 1e-9) << k;
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR((z.m_ptPlanLongB[1][k].y + z.m_ptPlanLongA[0][k].y) / 2.0, yk, 1e-9) << k;
    // Between the side web and the centre line.
    EXPECT_GT(yk, z.m_ptPlanFrame[0][0].y);
    EXPECT_LT(yk, z.m_PlanFramePts[0].y);
    // The narrow side cell's two faces get their labels side by side; the
    // half-width chains add up to "575/2".
    EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
    SaveDrawing("LHGJ_three_cells");
}

// A first segment with thinner webs: the plan measures how the stirrups
// shrink along the chamfers, and their texts become ranges.
TEST_F(ZeroBlockTest, ThinnerSegmentWebsGiveStirrupRanges)
{
    ASSERT_TRUE(Draw(
        [](CKxProject& p)
        {
            p.m_Contour.m_BoxGriderSection.m_iBoxCount = 2;
            p.m_Contour.m_WebWidth.m_adSideThick[1] = 0.6;
            p.m_Contour.m_WebWidth.m_adMidThick[1] = 0.6;
        }));
    const Zero& z = *m_zero;
    EXPECT_LT(z.m_dPlanStirrupLen[0], 0.0);
    EXPECT_NE(z.m_dPlanStirrupLen[1], 0.0);
    EXPECT_NE(z.m_dPlanStirrupLen[2], 0.0);
    EXPECT_NE(z.m_dPlanStirrupLen[3], 0.0);
    const auto& s13 = static_cast<const CKdHoopSteelMark&>(Mark(Set::SlotStirrupLeft));
    EXPECT_GE(s13.m_strSide[0].Find(L"~"), 0) << s13.m_strSide[0].ToUtf8();
    // One cell: no middle web, entries 2 and 3 stay 0.
    ASSERT_TRUE(Draw([](CKxProject& p) { p.m_Contour.m_WebWidth.m_adSideThick[1] = 0.6; }));
    EXPECT_NE(m_zero->m_dPlanStirrupLen[0], 0.0);
    EXPECT_EQ(m_zero->m_dPlanStirrupLen[2], 0.0);
    EXPECT_EQ(m_zero->m_dPlanStirrupLen[3], 0.0);
}

// Bars that follow the thickened slabs and webs get bent details with a
// lap text "L或L+lap" at both ends where a straight detail has one: a
// thicker zero-block top slab bends the top slab's bottom layer, a web
// thinner in the first segment the web's inner-face bar.
TEST_F(ZeroBlockTest, BentDetailsFollowTheThickenedSlabsAndWebs)
{
    // Lap texts of the draw.
    auto laps = [this](const Edit& edit)
    {
        EXPECT_TRUE(Draw(edit));
        return TextPlaces(L"或", true).size();
    };
    const size_t base = laps({});
    EXPECT_EQ(laps([](CKxProject& p) { p.m_Contour.m_ZeroBlock.m_dTopThick = 0.7; }), base + 1);
    EXPECT_EQ(laps([](CKxProject& p) { p.m_Contour.m_WebWidth.m_adSideThick[1] = 0.6; }), base + 1);
}

// The zero block's manhole: two edges through the side diaphragm in B-B and
// one in the single cell of the plan.
TEST_F(ZeroBlockTest, ManholeEdgesFollowTheSwitch)
{
    // Outline lines of the draw.
    auto outlines = [this](const Edit& edit)
    {
        EXPECT_TRUE(Draw(edit));
        return entities(cadhost::ObjectType::Line, L"KW-轮廓").size();
    };
    const size_t with = outlines({});
    EXPECT_EQ(outlines([](CKxProject& p) { p.m_Contour.m_GirderChannels[CKxContour::ChannelZeroBlock].m_iExist = 0; }) +
                  3,
              with);
}

// B-B's cells: under the default 7.2 m girder the zero block's 0.5 x 0.5
// haunches and segment 1's (1.5 x 0.5 top, 1.5 x 0.53 bottom) leave a face
// between them; under a 2.2 m one they shrink, slopes kept, to meet on it
// instead of crossing, and the manhole, higher than the faces, is not drawn
// through them.
TEST_F(ZeroBlockTest, ShallowGirderHaunchesMeetInBB)
{
    for (const bool shallow : {false, true})
    {
        SCOPED_TRACE(shallow ? "2.2 m" : "7.2 m");
        EraseModelSpace();
        ASSERT_TRUE(Draw(shallow ? Edit(ShallowGirder) : Edit()));
        const CKmPointArray& Q = m_zero->m_InnerFramePts;
        ASSERT_EQ(Q.GetSize(), 17);
        EXPECT_NEAR((Q[6].y - Q[7].y) / (Q[7].x - Q[6].x), 1.0, 1e-9);
        EXPECT_NEAR((Q[12].y - Q[13].y) / (Q[12].x - Q[13].x), 0.5 / 1.5, 1e-9);
        EXPECT_NEAR((Q[14].y - Q[15].y) / (Q[15].x - Q[14].x), 0.53 / 1.5, 1e-9);
        for (const auto& [top, bottom] : {std::pair{7, 8}, std::pair{13, 14}})
        {
            EXPECT_NEAR(Q[top].x, Q[bottom].x, 1e-9);
            if (shallow)
                EXPECT_NEAR(Q[top].y, Q[bottom].y, 1e-9);
            else
                EXPECT_GT(Q[top].y - Q[bottom].y, 10.0);
        }
        // Nothing of B-B's outline stands above the girder's top.
        int above = 0;
        for (const cadhost::DbObject* e : entities(cadhost::ObjectType::Line, L"KW-轮廓"))
        {
            const auto* l = static_cast<const cadhost::LineEntity*>(e);
            const bool inBB = l->startPoint().x > Q[0].x - 1e-9 && l->endPoint().x < Q[1].x + 1e-9 &&
                              l->startPoint().x < Q[1].x + 1e-9 && l->endPoint().x > Q[0].x - 1e-9;
            if (inBB && std::max(l->startPoint().y, l->endPoint().y) > Q[0].y + 1e-9)
                ++above;
        }
        EXPECT_EQ(above, 0);
        EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
    }
}

// The segments of `lines` and of the edges of `polylines`.
std::vector<std::pair<CKmPoint3d, CKmPoint3d>> Segments(const std::vector<const cadhost::DbObject*>& lines,
                                                        const std::vector<const cadhost::DbObject*>& polylines)
{
    std::vector<std::pair<CKmPoint3d, CKmPoint3d>> out;
    const auto pt = [](const cadhost::Point3& p) { return CKmPoint3d(p.x, p.y, 0.0); };
    for (const cadhost::DbObject* o : lines)
    {
        const auto* l = static_cast<const cadhost::LineEntity*>(o);
        out.emplace_back(pt(l->startPoint()), pt(l->endPoint()));
    }
    for (const cadhost::DbObject* o : polylines)
    {
        const auto* pl = static_cast<const cadhost::PolylineEntity*>(o);
        for (int i = 0; i + 1 < pl->numVerts() || (pl->isClosed() && i < pl->numVerts()); ++i)
            out.emplace_back(pt(pl->pointAt(i)), pt(pl->pointAt((i + 1) % pl->numVerts())));
    }
    return out;
}

// Whether a-b and c-d cross at a point inside both.
bool Cross(const CKmPoint3d& a, const CKmPoint3d& b, const CKmPoint3d& c, const CKmPoint3d& d)
{
    const double den = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
    if (std::fabs(den) < 1e-12)
        return false;
    const double u = ((c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x)) / den;
    const double v = ((c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x)) / den;
    return u > 0.0 && u < 1.0 && v > 0.0 && v < 1.0;
}

// B-B's collectors and leaders (label-layer lines longer than a tick: a
// tick from a bar beside a face crosses the face by its bar) cross no line
// of the outline: the inner layers' collectors ran from the haunches'
// concrete through the cells on either side to their codes left of the
// pier axis; they gather the bars over the first cell now. On every type.
TEST_F(ZeroBlockTest, BBCollectorsAndLeadersCrossNoOutline)
{
    constexpr double kTick = 5.0;
    for (int type : {0, 1, 2, 3})
    {
        SCOPED_TRACE(type);
        EraseModelSpace();
        ASSERT_TRUE(Draw([type](CKxProject& p) { p.m_Contour.m_ZeroBlock.m_iZeroBlockType = type; }));
        const CKmPointArray& Q = m_zero->m_InnerFramePts;
        ASSERT_EQ(Q.GetSize(), 17);
        const double x0 = Q[0].x - 20.0, x1 = Q[1].x, y0 = std::min(Q[3].y, Q[4].y), y1 = Q[0].y;
        const auto inView = [&](const CKmPoint3d& p)
        { return p.x > x0 - 1e-9 && p.x < x1 + 1e-9 && p.y > y0 - 1e-9 && p.y < y1 + 1e-9; };
        const auto outline = Segments(entities(cadhost::ObjectType::Line, L"KW-轮廓"),
                                      entities(cadhost::ObjectType::Polyline, L"KW-轮廓"));
        const auto labels = Segments(entities(cadhost::ObjectType::Line, L"KW-标注"),
                                     entities(cadhost::ObjectType::Polyline, L"KW-标注"));
        int crossings = 0;
        std::string list;
        for (const auto& [a, b] : labels)
        {
            if (!inView(a) || !inView(b) || a.DistanceTo(b) < kTick)
                continue;
            for (const auto& [c, d] : outline)
                if (inView(c) && inView(d) && Cross(a, b, c, d))
                {
                    ++crossings;
                    list += "(" + std::to_string(a.x) + ", " + std::to_string(a.y) + ")-(" + std::to_string(b.x) +
                            ", " + std::to_string(b.y) + ")\n";
                    break;
                }
        }
        EXPECT_EQ(crossings, 0) << list;
    }
}

struct VariantCase
{
    const char* name;
    std::function<void(CKxProject&)> edit;
    // Findings of the drawing check still to be mended.
    drawcheck::KnownFindings known = {};
    // A schedule too long for page 5 continues on a sixth page.
    size_t pages = 5;
};

class ZeroBlockVariant : public ZeroBlockTest, public ::testing::WithParamInterface<VariantCase>
{
};

void PrintTo(const VariantCase& c, std::ostream* os)
{
    *os << c.name;
}

TEST_P(ZeroBlockVariant, DrawsAllFivePages)
{
    EXPECT_EQ(EditErrors(GetParam().edit), std::vector<CString>());
    m_knownAtEnd = GetParam().known;
    ASSERT_TRUE(Draw(GetParam().edit));
    EXPECT_EQ(FramePlaces().size(), GetParam().pages);
    EXPECT_EQ(TextPlaces(L"本梁段材料数量表").size(), 1u);
    // Numbers of the open bottom slab run one higher from slot 12.
    const bool closed = m_zero->m_BottomClosed != 0;
    EXPECT_EQ(Mark(Set::SlotTransBottomBottom).GetSteelCode(), CString(closed ? L"10" : L"11"));
    // Every scheduled mark has bars, and no bar detail counts none.
    for (const auto& row : m_zero->m_SteelMark.DetailRows([this](int s) { return m_zero->LeftOutOfTables(s); }))
        EXPECT_GT(row.m_iCount, 0) << row.m_iCode << static_cast<char>(row.m_cCode);
    for (const auto& [x, y] : TextPlaces(L"0"))
        EXPECT_LT(y, kRowY) << "a detail of no bars at " << x << ", " << y;
    EXPECT_TRUE(drawcheck::WithinKnownFindings(db(), GetParam().known));
    SaveDrawing(std::string("LHGJ_") + GetParam().name);
}

const VariantCase kVariants[] = {
    {"Default", {}},
    {"OpenBottom", [](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_Transverse.m_iBottomClosed = 0; }},
    {"TwoCells", [](CKxProject& p) { p.m_Contour.m_BoxGriderSection.m_iBoxCount = 2; }},
    {"ThreeCells", [](CKxProject& p) { SetCells(p, 3); }},
    {"SectionScale25", [](CKxProject& p) { p.m_General.m_DrawScale.m_dSteelSection = 25.0; }},
    {"ThickerZeroTop", [](CKxProject& p) { p.m_Contour.m_ZeroBlock.m_dTopThick = 0.7; }},
    {"TypeTwo", [](CKxProject& p) { p.m_Contour.m_ZeroBlock.m_iZeroBlockType = 2; }},
    {"NineCells", NineCells, {}, 6},
    {"ShallowGirder", ShallowGirder},
    // The bottom slab's bent bar labelled below its bend, the haunch bar's
    // label rising to it from the row under it.
    {"InclinedWebs", [](CKxProject& p) { p.m_Contour.m_BoxGriderSection.m_dWebSlope = 6.0; }},
    {"InclinedWebsTwoCells",
     [](CKxProject& p)
     {
         SetCells(p, 2);
         p.m_Contour.m_BoxGriderSection.m_dWebSlope = 4.0;
     }},
    // Few web-face bars: the middle-zone leader stops at the last one.
    {"FewWebBars", [](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_Longitudinal.m_dSideSpace = 2.0; }},
    // No stirrup position in the first segment.
    {"WideStirrups", [](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_Stirrup.m_dSpace = 13.0; }},
    {"FlangeOneChamfer",
     [](CKxProject& p)
     {
         p.m_Contour.m_BoxGriderSection.m_dArmChop2Width = 0.0;
         p.m_Contour.m_BoxGriderSection.m_dArmChop2Heigh = 0.0;
     }},
};

INSTANTIATE_TEST_SUITE_P(Projects, ZeroBlockVariant, ::testing::ValuesIn(kVariants), RowName());

// Nine cells list more marks than page 5 holds above its title strip: the
// rows that do not fit continue, with their own head row, on a sixth page
// at the same place, and the quantity table follows them there.
TEST_F(ZeroBlockTest, LongScheduleContinuesOnTheNextPage)
{
    ASSERT_TRUE(Draw(NineCells));
    const auto frames = FramePlaces();
    ASSERT_EQ(frames.size(), 6u);
    const double pitch = frames[5].first - frames[4].first;
    EXPECT_NEAR(pitch, frames[1].first - frames[0].first, 1e-9);
    EXPECT_NEAR(frames[5].second, frames[4].second, 1e-9);
    const auto first = TextPlaces(L"本梁段钢筋明细表");
    const auto rest = TextPlaces(L"本梁段钢筋明细表（续）");
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_NEAR(rest[0].first, first[0].first + pitch, 1e-9);
    EXPECT_NEAR(rest[0].second, first[0].second, 1e-9);
    const auto quantities = TextPlaces(L"本梁段材料数量表");
    ASSERT_EQ(quantities.size(), 1u);
    EXPECT_NEAR(quantities[0].first, rest[0].first, 1e-9);
    EXPECT_LT(quantities[0].second, rest[0].second);
    // Every listed mark in one row of one of the two parts: its number in
    // the first column (15 wide, the table 78 wide about the title).
    const auto rows = m_zero->m_SteelMark.DetailRows([this](int slot) { return m_zero->LeftOutOfTables(slot); });
    ASSERT_GT(rows.GetSize(), 35);
    int onPage5 = 0;
    for (const auto& row : rows)
    {
        // The table prints "1 " for a number without a letter.
        CString code;
        code.Format(L"%d%c", row.m_iCode, row.m_cCode);
        int found = 0;
        for (const auto& [x, y] : TextPlaces(code))
        {
            const bool page5 = std::fabs(x - (first[0].first - 39.0 + 7.5)) < 1e-6 && y < first[0].second;
            const bool page6 =
                std::fabs(x - (rest[0].first - 39.0 + 7.5)) < 1e-6 && y < rest[0].second && y > quantities[0].second;
            found += page5 || page6 ? 1 : 0;
            onPage5 += page5 ? 1 : 0;
        }
        EXPECT_EQ(found, 1) << code.ToUtf8();
    }
    EXPECT_GT(onPage5, rows.GetSize() / 2);
    EXPECT_LT(onPage5, rows.GetSize());
    EXPECT_TRUE(drawcheck::WithinKnownFindings(db(), {}));
}

// Ten webs' stirrup hoops do not stand side by side beside A-A and B-B with
// their labels: they wrap into tiers, smaller, under the facades' tops and
// above the notes, and nothing on those pages overlaps.
TEST_F(ZeroBlockTest, ManyWebsStirrupsStandInTiersBesideTheFacades)
{
    ASSERT_TRUE(Draw(NineCells));
    for (const drawcheck::Finding& f : drawcheck::CheckDrawing(db()))
    {
        const bool facadePage = f.text.ends_with("on page 2") || f.text.ends_with("on page 3");
        EXPECT_FALSE(facadePage) << f.text;
    }
    const auto notes = TextPlaces(L"注");
    struct Row
    {
        const CKmPointArray& frame;
        int left, right, mid;
    };
    const Row rows[] = {
        {m_zero->m_OuterFramePts, Set::SlotStirrupLeft, Set::SlotStirrupRight, Set::SlotStirrupMid},
        {m_zero->m_InnerFramePts, Zero::SlotSegStirrupLeft, Zero::SlotSegStirrupRight, Zero::SlotSegStirrupMid}};
    for (const Row& row : rows)
    {
        ASSERT_GE(row.frame.GetSize(), 2);
        // Right of the facade's dimensions, on its page.
        const double x0 = row.frame[1].x + 40.0;
        const double x1 = row.frame[0].x + 630.0 - 200.0;
        double notesTop = 1e9;
        for (const auto& [x, y] : notes)
            if (x > row.frame[0].x - 100.0 && x < x1)
                notesTop = std::min(notesTop, y);
        ASSERT_LT(notesTop, 1e9);
        std::vector<int> slots = {row.left, row.right};
        for (int j = 1; j <= 8; ++j)
            slots.push_back(row.mid + j);
        std::set<long> tiers;
        for (int slot : slots)
        {
            const CString code = m_zero->m_SteelMark.Code(slot);
            std::vector<std::pair<double, double>> beside;
            for (const auto& place : TextPlaces(code))
                if (place.first > x0 && place.first < x1)
                    beside.push_back(place);
            ASSERT_EQ(beside.size(), 1u) << code.ToUtf8();
            EXPECT_LT(beside[0].second, row.frame[0].y + 10.0) << code.ToUtf8();
            EXPECT_GT(beside[0].second, notesTop) << code.ToUtf8();
            tiers.insert(std::lround(beside[0].second));
        }
        EXPECT_GE(tiers.size(), 2u);
    }
}

// A first segment without a stirrup position: the leg extremes are 0 and
// the segment's stirrups are counted 0.
TEST_F(ZeroBlockTest, NoFirstSegmentStirrupGivesZeroExtremes)
{
    ASSERT_TRUE(Draw([](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_Stirrup.m_dSpace = 13.0; }));
    EXPECT_EQ(m_zero->m_dStirrupMinLen, 0.0);
    EXPECT_EQ(m_zero->m_dStirrupMaxLen, 0.0);
    EXPECT_EQ(Mark(Zero::SlotSegStirrupLeft).m_iCount1, 0);
}

// The right web's stirrups of the first segment take the negated right
// slope, as the section's (slot 14).
TEST_F(ZeroBlockTest, RightSegmentStirrupTakesTheNegatedRightSlope)
{
    ASSERT_TRUE(Draw());
    const auto& s14 = static_cast<const CKdHoopSteelMark&>(Mark(Set::SlotStirrupRight));
    const auto& s35 = static_cast<const CKdHoopSteelMark&>(Mark(Zero::SlotSegStirrupRight));
    EXPECT_NE(m_sheet->m_objContour.m_TransSlope.m_dRightSlope, 0.0);
    // Side 2 (the deck side) carries the slope.
    EXPECT_DOUBLE_EQ(s35.m_dSideAngle[1], s14.m_dSideAngle[1]);
    EXPECT_DOUBLE_EQ(s35.m_dSideAngle[1], -m_sheet->m_objContour.m_TransSlope.m_dRightSlope);
}

// Section scale 25 gives the schedule the same lengths as 50.
TEST_F(ZeroBlockTest, SectionScaleDoesNotChangeTheLengths)
{
    ASSERT_TRUE(Draw());
    const double top50 = Mark(Set::SlotTopTop).m_dLength;
    const double ring50 = Mark(Zero::SlotHoleRing).m_dLength;
    ASSERT_TRUE(Draw([](CKxProject& p) { p.m_General.m_DrawScale.m_dSteelSection = 25.0; }));
    EXPECT_NEAR(Mark(Set::SlotTopTop).m_dLength, top50, 1e-9);
    EXPECT_NEAR(Mark(Zero::SlotHoleRing).m_dLength, ring50, 1e-9);
}

// Bar texts in the unit of the handed-over configuration.
TEST_F(ZeroBlockTest, BarTextsFollowTheConfiguredUnit)
{
    ASSERT_TRUE(Draw({}, [](Zero& z) { z.m_pParamDocument->m_Steel.m_nLengthUnit = 0; }));
    EXPECT_FALSE(TextPlaces(L"13200或14400", true).empty() && TextPlaces(L"13200.0或14400.0", true).empty());
    EXPECT_TRUE(TextPlaces(L"1320.0或1440.0").empty());
}

// Types 0, 2 and 3 give the same marks; only the concrete volume differs.
TEST_F(ZeroBlockTest, TypesDrawAlikeButTheConcrete)
{
    std::vector<std::pair<double, int>> first;
    double volume0 = 0.0;
    for (int type : {0, 2, 3})
    {
        ASSERT_TRUE(Draw([type](CKxProject& p) { p.m_Contour.m_ZeroBlock.m_iZeroBlockType = type; })) << type;
        std::vector<std::pair<double, int>> rows;
        for (const auto& row : m_zero->m_SteelMark.DetailRows())
            rows.emplace_back(row.m_dLength, row.m_iCount);
        if (type == 0)
        {
            first = rows;
            volume0 = m_zero->ConcreteVolume();
        }
        else
        {
            EXPECT_EQ(rows, first) << type;
        }
        if (type == 3)
        {
            EXPECT_GT(m_zero->ConcreteVolume(), volume0);
        }
    }
}

// An unknown zero-block type: one command-line line, LHGJ false.
TEST_F(ZeroBlockTest, UnknownTypeIsRefused)
{
    UseProject([](CKxProject& p) { p.m_Contour.m_ZeroBlock.m_iZeroBlockType = 7; });
    CKxSteelSheet sheet;
    EXPECT_FALSE(sheet.Do_LHGJ(CKmPoint3d()));
    EXPECT_GE(printed().Find(L"零号块类型7无效"), 0);
    EXPECT_TRUE(FramePlaces().empty());
}

// Webs wider than their cells: nine cells in the default 11.75 m deck give
// cells 0.64 m wide between 0.8 m webs.
TEST_F(ZeroBlockTest, WebsWiderThanTheirCellsAreRefused)
{
    EXPECT_FALSE(Draw([](CKxProject& p) { p.m_Contour.m_BoxGriderSection.m_iBoxCount = 9; }));
    EXPECT_GE(printed().Find(L"零号块腹板过宽，箱室净宽小于等于0"), 0);
    EXPECT_TRUE(FramePlaces().empty());
}

TEST_F(ZeroBlockTest, NoFirstSegmentIsRefused)
{
    EXPECT_FALSE(Draw([](CKxProject& p) { p.m_Contour.m_LongitudinalStag.m_iSegmentCount = 0; }));
    EXPECT_GE(printed().Find(L"没有1号悬浇段"), 0);
}

} // namespace
} // namespace plottest
