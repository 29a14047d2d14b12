// XJGJ on written projects: the cast-in-place sheet set's four pages below
// the origin, with the cross section E—E (4#), the notes of every page (two
// columns on page 1), the schedule and the quantity table.
#include "CKxDrawCommand.h"

#include "CastBarTestUtil.h"
#include "DrawingCheck.h"
#include "DrawingCheckExpect.h"
#include "RowName.h"

#include "CKxProject.h"

#include "TextEntities.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace plottest
{
namespace
{

using SteelCastTest = CastSheetTest;

TEST_F(SteelCastTest, XjgjDrawsFourFullPages)
{
    UseProject();
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_XJGJ(CKmPoint3d()));
    const auto frames = FramePlaces();
    ASSERT_EQ(frames.size(), 4u);
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_NEAR(frames[k].first, 630.0 * k, 1e-9) << k;
        EXPECT_NEAR(frames[k].second, -365.0, 1e-9) << k;
    }
    EXPECT_EQ(CountText(L"E—E（4#截面）"), 1);
    // The same nine notes on every page.
    EXPECT_EQ(CountTextContaining(L"有两种钢筋长度，相差搭接长度。"), 4);
    EXPECT_EQ(CountTextContaining(L"翼缘加厚段应设置架立钢筋N17，图中未示，数量已计入。"), 4);
    // Page 4: the schedule and the quantity table of two segments.
    const auto schedule = TextPlaces(L"本梁段钢筋明细表");
    ASSERT_EQ(schedule.size(), 1u);
    EXPECT_GT(schedule[0].first, 3.0 * 630.0);
    EXPECT_EQ(CountText(L"本梁段材料数量表"), 1);
    EXPECT_EQ(CountTextContaining(L"（共2个）"), 1);
    EXPECT_EQ(CountTextContaining(L"全桥合计"), 1);
    SaveDrawing("XJGJ_default");
}

// Variants a project can set draw sheet sets that pass the drawing check:
// the end-side slabs as thick as the slabs (flat haunch lines), no joint
// rabbet, open bottom bars, the elevations at 1:75 and 1:100, four vertical
// bars round the check hole.
struct XjgjCheckRow
{
    const char* name;
    std::function<void(CKxProject&)> edit;
    drawcheck::KnownFindings known;
    friend void PrintTo(const XjgjCheckRow& r, std::ostream* os) { *os << r.name; }
};

class XjgjVariantCheckTest : public CastSheetTest, public ::testing::WithParamInterface<XjgjCheckRow>
{
};

TEST_P(XjgjVariantCheckTest, VariantSheetPassesTheDrawingCheck)
{
    EXPECT_EQ(DataCheckErrors(GetParam().edit), std::vector<CString>());
    UseProject(GetParam().edit);
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_XJGJ(CKmPoint3d()));
    EXPECT_TRUE(drawcheck::WithinKnownFindings(db(), GetParam().known));
    SaveDrawing(std::string("XJGJ_check_") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Xjgj, XjgjVariantCheckTest,
    ::testing::Values(
        XjgjCheckRow{"FlatTopHaunch", [](CKxProject& p) { p.m_Contour.m_SideSpanCast.m_dTopThick = 0.5; }, {}},
        XjgjCheckRow{"FlatBottomHaunch",
                     [](CKxProject& p)
                     { p.m_Contour.m_SideSpanCast.m_dBotThick = p.m_Contour.m_BasePlateThick.m_dMidThick; },
                     {}},
        XjgjCheckRow{"NoRabbet",
                     [](CKxProject& p)
                     {
                         p.m_Contour.m_ExpaJointRabet.m_dStartWidth = 0.0;
                         p.m_Contour.m_ExpaJointRabet.m_dStartDepth = 0.0;
                     },
                     {}},
        XjgjCheckRow{
            "OpenBottomBars", [](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_Transverse.m_iBottomClosed = 0; }, {}},
        // Smaller scales: A-A's and B-B's "2X6.5" (the rabbet's end spaces)
        // step past their run clear of "7X10", the check hole's depth "41.67"
        // across its line clear of "10X3.167"; bar 19's slope symbol steps
        // below its label. At 1:100 B-B's two haunch-row labels "23" stand
        // side by side in the low cell (lay on each other), and bar 18a's
        // sketch steps left clear of the closed loop's side text "19.4".
        XjgjCheckRow{"Scale75", [](CKxProject& p) { p.m_General.m_DrawScale.m_dSteelCast = 75.0; }, {}},
        XjgjCheckRow{"Scale100", [](CKxProject& p) { p.m_General.m_DrawScale.m_dSteelCast = 100.0; }, {}},
        // On the 17 m and 21 m decks half C-C's sloped-bar label above its
        // bar steps right along it, clear of the one hanging below the bar
        // over the low cell (two "25" lay on each other), and the varying
        // stirrups' top texts ("52.2~112.2") end short of their leaders
        // (they lay on "平均754"); with four cells bar 19's short legs move
        // their texts off the bend's "168.14°": "212.5" up its slope,
        // "144.0" below its flat leg, which has no room left of the angle.
        XjgjCheckRow{"ThreeCellsScale100", [](CKxProject& p) { SetWideDeckCells(p, 3); }, {}},
        XjgjCheckRow{"FourCellsScale100", [](CKxProject& p) { SetWideDeckCells(p, 4); }, {}},
        XjgjCheckRow{"FourBarsRoundTheCheckHole",
                     [](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_CheckHole.m_iVertBarCount = 4; },
                     {}}),
    RowName());

// The sheet set passes the drawing check as drawn (the host's own measure of
// every dimension): among others the check-hole elevation's level chains
// add up to the depths beside them, 5 + 10X7.37 + 5 = 83.7 and
// 5 + 10X3.17 + 5 = 41.7 (were 80 under "84" and 40 under "42").
TEST_F(SteelCastTest, XjgjPassesTheDrawingCheck)
{
    UseProject();
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_XJGJ(CKmPoint3d()));
    EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
}

// The columns left of the elevations: a chain text too long for its run
// ("2X6.15", "15.68") steps out past its neighbours' extension lines and the
// depth ("300") moves out past it, so that no line of the depth runs through
// a chain text.
TEST_F(SteelCastTest, XjgjDepthsLeftOfTheElevationsStrikeNoChainText)
{
    UseProject();
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_XJGJ(CKmPoint3d()));
    std::vector<drawcheck::Finding> struck;
    for (const drawcheck::Finding& f : drawcheck::CheckLinesThroughTexts(db()))
        if (f.text.rfind("a line of \"300\"", 0) == 0)
            struck.push_back(f);
    EXPECT_TRUE(struck.empty()) << drawcheck::FindingsText(struck);
}

// The top chains over the elevations A-A and B-B: the rabbet's end spaces
// "2X6.5", wider than their run, slide past it, where the extension lines
// of "7X10" and "39X10", which run on past the dimension line, strike them
// no more.
TEST_F(SteelCastTest, XjgjTopChainTextsWiderThanTheirRunStandClearOfTheLines)
{
    UseProject();
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_XJGJ(CKmPoint3d()));
    std::vector<drawcheck::Finding> struck;
    for (const drawcheck::Finding& f : drawcheck::CheckLinesThroughTexts(db()))
        if (f.text.find("runs through \"2X6.5\"") != std::string::npos)
            struck.push_back(f);
    EXPECT_TRUE(struck.empty()) << drawcheck::FindingsText(struck);
}

// Half C-C: the covers' chain beside the plan prints "5.535" wider than its
// run, which steps out past its line; the stations' chain outside it
// ("287.5") moves out past that text, so that its line does not strike it.
TEST_F(SteelCastTest, XjgjHalfPlanStationChainsStandOutsideTheCoverTexts)
{
    UseProject();
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_XJGJ(CKmPoint3d()));
    std::vector<drawcheck::Finding> struck;
    for (const drawcheck::Finding& f : drawcheck::CheckLinesThroughTexts(db()))
        if (f.text.find("runs through \"5.535\"") != std::string::npos)
            struck.push_back(f);
    EXPECT_TRUE(struck.empty()) << drawcheck::FindingsText(struck);
}

// The check hole's ring chain at 1:100: its covers' "5", wider than their
// runs, slide past them, where the extension lines of "3X10" and "90",
// which run on past the dimension line, strike them no more.
TEST_F(SteelCastTest, XjgjCheckHoleCoversStandClearOfTheRingChainsLines)
{
    UseProject([](CKxProject& p) { p.m_General.m_DrawScale.m_dSteelCast = 100.0; });
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_XJGJ(CKmPoint3d()));
    std::vector<drawcheck::Finding> struck;
    for (const drawcheck::Finding& f : drawcheck::CheckLinesThroughTexts(db()))
        if (f.text.find("runs through \"5\"") != std::string::npos)
            struck.push_back(f);
    EXPECT_TRUE(struck.empty()) << drawcheck::FindingsText(struck);
}

// No two label circles of the sheet touch: A-A set the second stirrup's
// circle (11a, 12a) beside the first one radius from its rim.
TEST_F(SteelCastTest, XjgjMarkCirclesStandApart)
{
    UseProject();
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_XJGJ(CKmPoint3d()));
    for (const std::string& pair : MarkCirclesCloserThan(0.5))
        ADD_FAILURE() << pair;
}

// At 1:100 B-B's cell is too low for the two haunch rows' labels one above
// the other: they stand side by side, no circle touching another (the two
// "23" lay on each other).
TEST_F(SteelCastTest, XjgjMarkCirclesStandApartAtOneToHundred)
{
    UseProject([](CKxProject& p) { p.m_General.m_DrawScale.m_dSteelCast = 100.0; });
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_XJGJ(CKmPoint3d()));
    EXPECT_EQ(CountText(L"23"), 2 + 1); // both rows' labels and the shape's
    for (const std::string& pair : MarkCirclesCloserThan(0.5))
        ADD_FAILURE() << pair;
}

// Page 1 breaks the notes into two columns after the fifth item; the other
// pages keep them in one.
TEST_F(SteelCastTest, NotesBreakIntoTwoColumnsOnPageOneOnly)
{
    UseProject();
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_XJGJ(CKmPoint3d()));
    // Items 5 and 6 of the list: the fourth note and its continuation line.
    auto fifth = TextPlacesContaining(L"图中钢筋纵向间距为箱梁中心线处对应数值");
    auto sixth = TextPlacesContaining(L"钢筋间距可根据梁长做适当调整");
    ASSERT_EQ(fifth.size(), 4u);
    ASSERT_EQ(sixth.size(), 4u);
    std::sort(fifth.begin(), fifth.end());
    std::sort(sixth.begin(), sixth.end());
    EXPECT_GT(sixth[0].first, fifth[0].first + 10.0);
    for (int k = 1; k < 4; ++k)
    {
        EXPECT_LT(sixth[k].first, fifth[k].first + 10.0) << k;
        EXPECT_LT(sixth[k].second, fifth[k].second) << k;
    }
}

// Every bar whose shape gives a mean length ("平均", whole centimetres) is a
// mean in the schedule too (one decimal on page 4): 8 shapes on page 1, 7 on
// pages 3 and 4, rows 1, 8a and both stirrups of the web transition among them.
TEST_F(SteelCastTest, ScheduleRowsOfMeanLengthsSayMean)
{
    UseProject();
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_XJGJ(CKmPoint3d()));
    int shapes = 0;
    int rows = 0;
    for (const cadhost::DbObject* t : entities(cadhost::ObjectType::Text))
    {
        const CString text = static_cast<const cadhost::TextEntity*>(t)->textString();
        if (text.Find(L"平均") != 0)
            continue;
        (text.Find(L".") >= 0 ? rows : shapes) += 1;
    }
    EXPECT_EQ(shapes, 15);
    EXPECT_EQ(rows, shapes);
}

// The cast's engine takes the depth at the end of the project's last
// cantilever segment, not of a fixed fourteenth.
TEST_F(SteelCastTest, SectionCountIsTheProjectsSegmentCount)
{
    const auto twelve = [](CKxProject& p)
    {
        p.m_Contour.m_LongitudinalStag.m_iSegmentCount = 12;
        CloseSpans(p);
    };
    EXPECT_EQ(DataCheckErrors(twelve), std::vector<CString>());
    UseProject(twelve);
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_XJGJ(CKmPoint3d()));
    EXPECT_EQ(CountText(L"E—E（4#截面）"), 1);
}

} // namespace
} // namespace plottest
