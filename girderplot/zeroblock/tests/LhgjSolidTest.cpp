// LHGJ of the solid zero block (type stored 1) on the default project (14
// segments, one cell, closed bottom slab): four pages three rows below the
// origin, D—D, A-A, B-B, the half plan with the bar details, the schedule,
// the quantity table and the notes; and its variants.
#include "CKxDrawSteelZero2.h"
#include "CKxSteelSheet.h"
#include "KxPlotConstants.h"

#include "CKxBoxSectionMarkSet.h"
#include "DrawingCheckExpect.h"
#include "PlotTestUtil.h"
#include "RowName.h"
#include "ZeroBlockDrawTest.h"

#include "CKxDrawScale.h"
#include "CKxProject.h"

#include "CKdHoopSteelMark.h"
#include "CKdLineSteelMark.h"

#include "CKmStringOperator.h"

#include "CurveEntities.h"
#include "TextEntities.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace plottest
{
namespace
{

using Zero = CKxDrawSteelZero2;
using Set = CKxBoxSectionMarkSet;
constexpr double kRowY = kZeroRowY;

void Solid(CKxProject& p)
{
    p.m_Contour.m_ZeroBlock.m_iZeroBlockType = 1;
}

class SolidZeroBlockTest : public ZeroBlockDrawTest<Zero>
{
protected:
    SolidZeroBlockTest() : ZeroBlockDrawTest<Zero>(Solid) {}

    // Schedule codes in slot order.
    std::vector<std::string> ScheduleCodes() const
    {
        std::vector<std::string> codes;
        for (const auto& row : m_zero->m_SteelMark.DetailRows([this](int s) { return m_zero->LeftOutOfTables(s); }))
        {
            CString code;
            code.Format(L"%d%c", row.m_iCode, row.m_cCode);
            code.TrimRight();
            codes.push_back(code.ToUtf8());
        }
        return codes;
    }

    // Every one of the four pages inside its drawing area.
    static void ExpectPagesInside(double pitch = 630.0)
    {
        for (int page = 0; page < 4; ++page)
        {
            std::vector<std::string> outside;
            EXPECT_GT(CheckPageArea(pitch * page, kRowY, outside), 10) << page;
            for (const std::string& o : outside)
                ADD_FAILURE() << "page " << page + 1 << " outside its drawing area: " << o;
        }
    }
};

TEST_F(SolidZeroBlockTest, LhgjDrawsFourPagesThreeRowsDownAndTheDiaphragmBelow)
{
    UseProject();
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_LHGJ(CKmPoint3d()));
    // The zero block's four pages, then its diaphragm's one row lower.
    const auto frames = FramePlaces();
    ASSERT_EQ(frames.size(), 8u);
    for (int k = 0; k < 8; ++k)
    {
        EXPECT_NEAR(frames[k].first, 630.0 * (k % 4), 1e-9) << k;
        EXPECT_NEAR(frames[k].second, k < 4 ? kRowY : kRowY - 465.0, 1e-9) << k;
    }
    const std::pair<const wchar_t*, std::pair<double, double>> titles[] = {{L"D—D（20#截面）", {215.0, -1118.0}},
                                                                           {L"A-A", {775.0, -1128.0}},
                                                                           {L"B-B", {1405.0, -1128.0}},
                                                                           {L"半C-C", {2029.0, -1118.0}}};
    // The zero block's row (the diaphragm sheets have their own views and
    // tables).
    auto inRow = [](std::vector<std::pair<double, double>> places)
    {
        std::erase_if(places, [](const std::pair<double, double>& p) { return p.second < kRowY; });
        return places;
    };
    for (const auto& [title, at] : titles)
    {
        const auto places = inRow(TextPlaces(title));
        ASSERT_EQ(places.size(), 1u) << CString(title).ToUtf8();
        EXPECT_NEAR(places[0].first, at.first, 1e-6) << CString(title).ToUtf8();
        EXPECT_NEAR(places[0].second, at.second, 1e-6) << CString(title).ToUtf8();
    }
    EXPECT_FALSE(TextPlaces(L"1：50").empty());
    EXPECT_TRUE(TextPlaces(L"检查孔钢筋构造").empty());
    // The cells of D—D on the dashed layer.
    EXPECT_FALSE(entities(cadhost::ObjectType::Polyline, L"KW-虚线").empty() &&
                 entities(cadhost::ObjectType::Line, L"KW-虚线").empty());
    // The schedule's title top at (2248, -1118), the quantity table 7 lower
    // per existing mark (22).
    const auto schedule = inRow(TextPlaces(L"本梁段钢筋明细表"));
    ASSERT_EQ(schedule.size(), 1u);
    EXPECT_NEAR(schedule[0].first, 2248.0, 1e-6);
    EXPECT_NEAR(schedule[0].second, -1118.0 - 2.5, 1e-6);
    const auto quantity = inRow(TextPlaces(L"本梁段材料数量表"));
    ASSERT_EQ(quantity.size(), 1u);
    EXPECT_NEAR(quantity[0].first, 2248.0, 1e-6);
    EXPECT_NEAR(quantity[0].second, -1118.0 - 154.0, 1e-6);
    EXPECT_EQ(inRow(TextPlaces(L"（共2个）", true)).size(), 1u);
    EXPECT_EQ(TextPlaces(L"D6@10cm钢筋网").size(), 1u);
    // Notes on pages 1 to 3 and under the quantity table.
    EXPECT_GE(TextPlaces(L"纵桥向按30cm间距呈梅花形布置。").size(), 4u);
    ExpectPagesInside();
    SaveDrawing("LHGJ_solid");
}

// The notes under page 4's quantity table, moved left where they would
// pass the page, keep a note's height from the drawing area's right edge
// (they ended on it).
TEST_F(SolidZeroBlockTest, PageFourNotesKeepClearOfTheDrawingAreaEdge)
{
    ASSERT_TRUE(Draw());
    const PageArea area;
    const double pageLeft = 3.0 * area.pitch;
    const double right = pageLeft + area.marginX + area.width;
    double end = -1e300;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text, L"KW-附注"))
    {
        const auto* text = static_cast<const cadhost::TextEntity*>(o);
        const cadhost::Extents3 box = text->geomExtents(db());
        if (box.isValid() && box.minPoint().x > pageLeft && box.maxPoint().x < pageLeft + area.pitch &&
            box.minPoint().y > kRowY)
            end = std::max(end, box.maxPoint().x);
    }
    ASSERT_GT(end, pageLeft);
    EXPECT_LE(end, right - m_zero->m_pParamDocument->m_Note.m_dHeight + 1e-9);
}

TEST_F(SolidZeroBlockTest, ScheduleRowsWithoutSlotTwelveOrCheckHole)
{
    ASSERT_TRUE(Draw());
    const std::vector<std::string> expected = {"1",  "2",  "3",   "4",  "5",   "6",  "6a", "6b", "7",  "8",  "9",
                                               "10", "11", "11a", "13", "13a", "14", "15", "16", "12", "12a"};
    EXPECT_EQ(ScheduleCodes(), expected);
    EXPECT_EQ(m_zero->m_SteelMark.ExistingCount(), 22);
    for (int slot : {Zero::SlotHoleRing, Zero::SlotHoleVertical, Zero::SlotHoleRadial})
        EXPECT_FALSE(m_zero->m_SteelMark.Exists(slot)) << slot;
}

TEST_F(SolidZeroBlockTest, MarksCountsAndLengthsOfTheDefaultProject)
{
    ASSERT_TRUE(Draw());
    for (int slot : {9, 11, 12})
        EXPECT_EQ(Mark(slot).m_iCount1, 120) << slot;
    EXPECT_EQ(Mark(Set::SlotTransTopBottom).m_iCount1, 70);
    EXPECT_EQ(Mark(Set::SlotStirrupLeft).m_iCount1, 50);
    EXPECT_EQ(Mark(Set::SlotStirrupRight).m_iCount1, 50);
    EXPECT_EQ(Mark(Zero::SlotSegStirrupLeft).m_iCount1, 70);
    EXPECT_EQ(Mark(Zero::SlotSegStirrupRight).m_iCount1, 70);
    EXPECT_NEAR(Mark(Set::SlotTopTop).m_dLength, -13.8, 1e-9);
    EXPECT_NEAR(Mark(Set::SlotSideInner).m_dLength, -13.8, 1e-9);
    // The top slab's bottom layer, a lap past the joint to the pier twice,
    // is lapped at both ends (its mean).
    EXPECT_NEAR(Mark(Set::SlotTopBottom).m_dLength, -(2.0 * (2.5 + 3.5 + 0.6) + 0.6), 1e-9);
    EXPECT_EQ(m_zero->m_OuterFramePts.GetSize(), 5);
    EXPECT_EQ(m_zero->m_ptInnerFrame.GetSize(), 11);
    EXPECT_EQ(m_zero->m_ptInnerTopLine.GetSize(), 2);
    EXPECT_EQ(m_zero->m_ptInnerBotLine.GetSize(), 3);
    EXPECT_EQ(m_zero->m_ptPlanFrame.GetSize(), 4);
    EXPECT_EQ(m_zero->m_ptInnerTopBar.GetSize(), m_zero->m_OuterTopBarPts.GetSize());
}

// B-B's bottom-slab bottom layer stands as high above the soffit as A-A's
// bottom bar, not on the soffit line.
TEST_F(SolidZeroBlockTest, InnerBottomLayerAtTheOuterBottomBarLevel)
{
    ASSERT_TRUE(Draw());
    const CKmPointArray& A = m_zero->m_OuterBotBarPts;
    const CKmPointArray& B = m_zero->m_ptInnerBotBarA;
    ASSERT_GT(A.GetSize(), 0);
    ASSERT_EQ(B.GetSize(), A.GetSize());
    const double outer = A[0].y - m_zero->m_OuterFramePts[4].y;
    EXPECT_GT(outer, 1.0);
    EXPECT_NEAR(B[0].y - m_zero->m_ptInnerFrame[4].y, outer, 1e-9);
}

// Slot 0 keeps its length with a thicker zero-block top slab and at other
// scales (it is converted once).
TEST_F(SolidZeroBlockTest, TopBarLengthDoesNotDependOnSlabOrScales)
{
    ASSERT_TRUE(Draw([](CKxProject& p) { p.m_Contour.m_ZeroBlock.m_dTopThick = 0.7; }));
    EXPECT_NEAR(Mark(Set::SlotTopTop).m_dLength, -13.8, 1e-9);
    ASSERT_TRUE(Draw(
        [](CKxProject& p)
        {
            p.m_General.m_DrawScale.m_dSteelSegment = 50.0;
            p.m_General.m_DrawScale.m_dSteelSection = 25.0;
        }));
    EXPECT_NEAR(Mark(Set::SlotTopTop).m_dLength, -13.8, 1e-9);
    EXPECT_EQ(Mark(Set::SlotTransTopBottom).m_iCount1, 70);
}

// D—D at the section scale asked for where it fits its page (the width
// and the depth with the notes under it), else at the largest common scale
// that fits, which its title gives; the bars keep their lengths.
TEST_F(SolidZeroBlockTest, SectionTooLargeForItsPageTakesTheLargestScaleThatFits)
{
    // Each 11.75 m deck's sheet is checked below. Off for the 19 m deck: its
    // long bars' details on page 4 meet each other ("平均1380" on "82&16",
    // "1200" on "79&12") and the notes ("108.5" on "注").
    m_checkAtEnd = false;
    struct Case
    {
        double asked;
        double topWidth;
        double drawn;
    };
    // 11.75 m deck, 7.2 m deep: 1:30 is too wide, 1:40 leaves no room for
    // the notes; a 19 m deck is too wide at 1:50.
    for (const Case& c : {Case{25.0, 11.75, 50.0}, Case{40.0, 11.75, 50.0}, Case{60.0, 11.75, 60.0},
                          Case{62.5, 11.75, 62.5}, Case{50.0, 19.0, 60.0}})
    {
        ASSERT_TRUE(Draw(
            [&c](CKxProject& p)
            {
                p.m_General.m_DrawScale.m_dSteelSection = c.asked;
                p.m_Contour.m_BoxGriderSection.m_dTopWidth = c.topWidth;
            }))
            << c.asked << " " << c.topWidth;
        EXPECT_EQ(m_zero->m_dViewScale[KxPlot::kSectionView], c.drawn) << c.asked << " " << c.topWidth;
        const CString scale = L"1：" + CKmStringOperator::GetRealString(c.drawn, -2);
        EXPECT_FALSE(TextPlaces(scale).empty()) << c.asked << " " << c.topWidth;
        if (c.topWidth == 11.75)
        {
            EXPECT_NEAR(Mark(Set::SlotTopTop).m_dLength, -13.8, 1e-9) << c.asked;
            EXPECT_TRUE(drawcheck::WithinKnownFindings(db(), {.outsideDrawingArea = std::numeric_limits<int>::max()}))
                << c.asked;
        }
        // D—D inside page 1.
        std::vector<std::string> outside;
        EXPECT_GT(CheckPageArea(0.0, kRowY, outside), 10);
        for (const std::string& o : outside)
            ADD_FAILURE() << c.asked << " " << c.topWidth << " outside page 1: " << o;
    }
}

// D—D's cells on the dashed layer: one closed outline per cell.
TEST_F(SolidZeroBlockTest, SectionCellsAreDashed)
{
    ASSERT_TRUE(Draw());
    const size_t one = entities(cadhost::ObjectType::Polyline, L"KW-虚线").size();
    EXPECT_GE(one, 1u);
    ASSERT_TRUE(Draw([](CKxProject& p) { SetCells(p, 3); }));
    // Two more cells, two more dashed outlines.
    EXPECT_EQ(entities(cadhost::ObjectType::Polyline, L"KW-虚线").size(), one + 2u);
}

// Open bottom-slab bars: slot 11 counts as slot 10 (only the bars right of
// the diaphragm face), numbers run one higher from slot 12.
TEST_F(SolidZeroBlockTest, OpenBottomSlabBars)
{
    ASSERT_TRUE(Draw());
    const int closedDots = m_zero->m_ptInnerBotBarB.GetSize();
    EXPECT_EQ(closedDots, m_zero->m_ptInnerTopBar.GetSize());
    ASSERT_TRUE(Draw([](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_Transverse.m_iBottomClosed = 0; }));
    EXPECT_EQ(Mark(Set::SlotTransBottomTop).m_iCount1, Mark(Set::SlotTransTopBottom).m_iCount1);
    EXPECT_EQ(Mark(Set::SlotTransBottomTop).m_iCount1, 70);
    EXPECT_EQ(Mark(Set::SlotTransBottomBottom).GetSteelCode(), CString(L"11"));
    EXPECT_EQ(Mark(Set::SlotStirrupLeft).GetSteelCode(), CString(L"12"));
    EXPECT_EQ(2 * m_zero->m_ptInnerBotBarB.GetSize(), 70);
    EXPECT_LT(m_zero->m_ptInnerBotBarB.GetSize(), closedDots);
    EXPECT_EQ(ScheduleCodes().size(), 22u);
}

// A first segment whose transverse bars end half a spacing or more short
// of the joint: A-A and B-B draw the same 61 top dots.
TEST_F(SolidZeroBlockTest, FacadesShareTheTransverseBars)
{
    ASSERT_TRUE(Draw([](CKxProject& p) { p.m_Contour.m_LongitudinalStag.m_adSegmentLength[0] = 3.56; }));
    EXPECT_EQ(m_zero->m_OuterTopBarPts.GetSize(), 61);
    EXPECT_EQ(m_zero->m_ptInnerTopBar.GetSize(), 61);
    EXPECT_EQ(Mark(Set::SlotTransTopTop).m_iCount1, 122);
    ExpectPagesInside();
}

// The bottom haunch over the whole first segment: the bottom slab's top
// layer follows it and ends a lap past its foot.
TEST_F(SolidZeroBlockTest, BottomLayerFollowsAWholeSegmentHaunch)
{
    ASSERT_TRUE(Draw([](CKxProject& p) { p.m_Contour.m_ZeroBlock.m_adOneBotChop[0] = 3.5; }));
    const CKmPointArray& I = m_zero->m_ptInnerFrame;
    const CKmPointArray& Z = m_zero->m_ptInnerBotLine;
    ASSERT_EQ(Z.GetSize(), 3);
    const double lap = m_zero->m_Steel.m_LongitudinalSteel.m_dLapLength;
    EXPECT_NEAR(Z[0].x, I[9].x + lap, 1e-9);
    EXPECT_NEAR(Z[1].x, I[8].x, 1e-9);
    // Parallel to the haunch.
    EXPECT_NEAR((Z[0].y - Z[1].y) / (Z[0].x - Z[1].x), (I[9].y - I[8].y) / (I[9].x - I[8].x), 1e-9);
    EXPECT_NEAR(Z[2].y, Z[1].y, 1e-12);
}

// Manhole lines: two in B-B, one per side cell and two per other cell of
// the half plan (one for a middle cell on the centre line).
TEST_F(SolidZeroBlockTest, ManholeLinesFollowCellsAndSwitch)
{
    auto outlines = [this](int cells, int exist)
    {
        EXPECT_TRUE(Draw(
            [cells, exist](CKxProject& p)
            {
                SetCells(p, cells);
                p.m_Contour.m_GirderChannels[CKxContour::ChannelZeroBlock].m_iExist = exist;
            }));
        return entities(cadhost::ObjectType::Line, L"KW-轮廓").size();
    };
    for (const auto& [cells, lines] : {std::pair{1, 3u}, std::pair{2, 4u}, std::pair{3, 5u}})
        EXPECT_EQ(outlines(cells, 1) - outlines(cells, 0), lines) << cells;
}

// Plan rows: ⌈n/2⌉ faces towards the edge, ⌊n/2⌋ towards the centre line;
// middle web k centred at the sum of the first k cell widths.
TEST_F(SolidZeroBlockTest, PlanRowsFollowTheCells)
{
    for (int cells : {1, 2, 3})
    {
        EraseModelSpace();
        const auto edit = [cells](CKxProject& p) { SetCells(p, cells); };
        EXPECT_EQ(EditErrors(edit), std::vector<CString>()) << cells;
        ASSERT_TRUE(Draw(edit)) << cells;
        EXPECT_TRUE(drawcheck::PassesDrawingCheck(db())) << cells;
        EXPECT_EQ(m_zero->m_nPlanBarB, (cells + 1) / 2) << cells;
        EXPECT_EQ(m_zero->m_nPlanBarA, cells / 2) << cells;
        if (cells == 2)
        {
            // Middle web 1 lies on the centre line: its lower-face bar and
            // the side web's inner bar stand symmetric about its faces.
            const double y0 = m_zero->m_ptPlanFrame[0].y;
            EXPECT_LT(m_zero->m_ptPlanBarA[0][0].y, y0);
            EXPECT_GT(m_zero->m_ptPlanBarA[0][0].y, m_zero->m_ptPlanBarB[0][0].y);
        }
    }
}

// B-B's segment-1 cell: the default 7.2 m girder's 1.5 x 0.5 top and
// 1.5 x 0.53 bottom haunches leave a face between them; a 2.2 m girder's
// shrink, slopes kept, to meet on it, and the manhole, higher than that,
// is neither drawn nor dimensioned.
TEST_F(SolidZeroBlockTest, ShallowGirderHaunchesMeetInBB)
{
    for (const bool shallow : {false, true})
    {
        SCOPED_TRACE(shallow ? "2.2 m" : "7.2 m");
        EraseModelSpace();
        ASSERT_TRUE(Draw(
            [shallow](CKxProject& p)
            {
                if (!shallow)
                    return;
                p.m_Contour.m_BeamDepth.m_dPierHeigh = 2.2;
                p.m_Contour.m_BeamDepth.m_dMidHeigh = 2.0;
            }));
        const CKmPointArray& I = m_zero->m_ptInnerFrame;
        ASSERT_EQ(I.GetSize(), 11);
        EXPECT_NEAR((I[6].y - I[7].y) / (I[6].x - I[7].x), 0.5 / 1.5, 1e-9);
        EXPECT_NEAR((I[8].y - I[9].y) / (I[9].x - I[8].x), 0.53 / 1.5, 1e-9);
        EXPECT_NEAR(I[7].x, I[8].x, 1e-9);
        if (shallow)
            EXPECT_NEAR(I[7].y, I[8].y, 1e-9);
        else
            EXPECT_GT(I[7].y - I[8].y, 10.0);
        // Level outline lines from the pier's axis: the top, the soffit, and
        // the manhole's bottom and top edges where it fits.
        int level = 0;
        for (const cadhost::DbObject* e : entities(cadhost::ObjectType::Line, L"KW-轮廓"))
        {
            const auto* l = static_cast<const cadhost::LineEntity*>(e);
            const cadhost::Point3 a = l->startPoint(), b = l->endPoint();
            if (std::fabs(a.y - b.y) < 1e-9 && (std::fabs(a.x - I[0].x) < 1e-9 || std::fabs(b.x - I[0].x) < 1e-9))
                ++level;
        }
        EXPECT_EQ(level, shallow ? 2 : 4);
        EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
    }
}

struct SolidCase
{
    const char* name;
    std::function<void(CKxProject&)> edit;
    // Findings of the drawing check known on this project.
    drawcheck::KnownFindings known = {};
    bool pagesInside = true;
};

class SolidZeroBlockVariant : public SolidZeroBlockTest, public ::testing::WithParamInterface<SolidCase>
{
};

void PrintTo(const SolidCase& c, std::ostream* os)
{
    *os << c.name;
}

TEST_P(SolidZeroBlockVariant, DrawsAllFourPages)
{
    EXPECT_EQ(EditErrors(GetParam().edit), std::vector<CString>());
    ASSERT_TRUE(Draw(GetParam().edit));
    EXPECT_EQ(FramePlaces().size(), 4u);
    EXPECT_EQ(TextPlaces(L"本梁段材料数量表").size(), 1u);
    EXPECT_EQ(TextPlaces(L"半C-C").size(), 1u);
    const bool closed = m_zero->m_BottomClosed != 0;
    EXPECT_EQ(Mark(Set::SlotTransBottomBottom).GetSteelCode(), CString(closed ? L"10" : L"11"));
    if (GetParam().pagesInside)
        ExpectPagesInside();
    EXPECT_TRUE(drawcheck::WithinKnownFindings(db(), GetParam().known));
    SaveDrawing(std::string("LHGJ_solid_") + GetParam().name);
}

const SolidCase kSolidCases[] = {
    {"OpenBottom", [](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_Transverse.m_iBottomClosed = 0; }},
    {"TwoCells", [](CKxProject& p) { p.m_Contour.m_BoxGriderSection.m_iBoxCount = 2; }},
    // The 17 m deck's C-C stands taller: the first column of details closes
    // up to keep above the page's bottom, the haunch bars' rows keeping room
    // for their labels.
    {"ThreeCells", [](CKxProject& p) { SetCells(p, 3); }},
    {"FlangeOneChamfer",
     [](CKxProject& p)
     {
         p.m_Contour.m_BoxGriderSection.m_dArmChop2Width = 0.0;
         p.m_Contour.m_BoxGriderSection.m_dArmChop2Heigh = 0.0;
     }},
    {"HaunchWholeSegment", [](CKxProject& p) { p.m_Contour.m_ZeroBlock.m_adOneBotChop[0] = 3.5; }},
    {"NoManhole", [](CKxProject& p) { p.m_Contour.m_GirderChannels[CKxContour::ChannelZeroBlock].m_iExist = 0; }},
    // At 1:25 D—D would be wider than its page: drawn at 1:50.
    {"SectionScale25", [](CKxProject& p) { p.m_General.m_DrawScale.m_dSteelSection = 25.0; }},
    // Short lists: few web-face bars, no stirrup in the first segment.
    {"FewWebBars", [](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_Longitudinal.m_dSideSpace = 2.0; }},
    {"WideStirrups", [](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_Stirrup.m_dSpace = 13.0; }},
    {"ThickerZeroTop", [](CKxProject& p) { p.m_Contour.m_ZeroBlock.m_dTopThick = 0.7; }},
    // 2.2 m over the pier, 2.0 m at mid-span.
    {"ShallowGirder",
     [](CKxProject& p)
     {
         p.m_Contour.m_BeamDepth.m_dPierHeigh = 2.2;
         p.m_Contour.m_BeamDepth.m_dMidHeigh = 2.0;
         // No room for a zero-block manhole; the end beam's slabs thinned
         // so that its cell holds the end manhole.
         p.m_Contour.m_GirderChannels[1].m_iExist = 0;
         p.m_Contour.m_SideSpanCast.m_dTopThick = 0.5;
         p.m_Contour.m_SideSpanCast.m_dBotThick = 0.5;
     }},
};

INSTANTIATE_TEST_SUITE_P(Projects, SolidZeroBlockVariant, ::testing::ValuesIn(kSolidCases), RowName());

// Flange chamfers of one step: slot 27 unused, slot 26 keeps its number.
TEST_F(SolidZeroBlockTest, OneStepFlangeChamferDropsSlotTwentySeven)
{
    ASSERT_TRUE(Draw(
        [](CKxProject& p)
        {
            p.m_Contour.m_BoxGriderSection.m_dArmChop2Width = 0.0;
            p.m_Contour.m_BoxGriderSection.m_dArmChop2Heigh = 0.0;
        }));
    EXPECT_FALSE(m_zero->m_SteelMark.Exists(Set::SlotArmChopA));
    EXPECT_EQ(Mark(Set::SlotArmChop).GetSteelCode(), CString(L"13"));
    EXPECT_EQ(Mark(Set::SlotTopChop).GetSteelCode(), CString(L"14"));
}

// No first segment: refused with one line, nothing drawn.
TEST_F(SolidZeroBlockTest, NoFirstSegmentIsRefused)
{
    EXPECT_FALSE(Draw([](CKxProject& p) { p.m_Contour.m_LongitudinalStag.m_iSegmentCount = 0; }));
    EXPECT_GE(printed().Find(L"没有1号悬浇段"), 0);
    EXPECT_TRUE(FramePlaces().empty());
}

} // namespace
} // namespace plottest
