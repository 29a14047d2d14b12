// The sheets give each shape, code circle, view and line its own room on the
// reference bridges whose layouts once put one on another: a command draws
// the bridge, and the drawing check finds no finding of the kind that names
// the text (or entity) given.
#include "BridgeTest.h"

#include "BridgeDraw.h"
#include "ReferenceBridges.h"

#include "DrawingCheck.h"

#include "CurveEntities.h"

#include "HostApplication.h"
#include "RowName.h"
#include "TextEntities.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

namespace
{

using drawcheck::FindingKind;

struct RoomCase
{
    const char* name;
    const char* bridge;
    const char* command;
    FindingKind kind;
    const char* names; // a finding that holds this is one of the fault's
};

void PrintTo(const RoomCase& c, std::ostream* os) { *os << c.name; }

const RoomCase kRoomCases[] = {
    // The closed bottom loop beside the deck's transverse bar on E—E's page:
    // the bar's bent-leg text and the loop's leg text meet between them.
    {"LdgjLoopBesideDeckBarFourCells", "FourCellsInclined", "LDGJ", FindingKind::OverlappingTexts, "\"10.7\" (TEXT"},
    {"LdgjLoopBesideDeckBarThreeMidSpans", "ThreeMidSpans150", "LDGJ", FindingKind::OverlappingTexts, "\"10.7\" (TEXT"},
    {"LdgjLoopBesideDeckBarClosures3", "Closures3", "LDGJ", FindingKind::OverlappingTexts, "\"10.7\" (TEXT"},
    // The erection bars' code left of the half plans at 1:100: the side
    // chains stand off it as at 1:50, their staggered texts clear of it.
    {"LdgjPlanCodeBesideChainFourCells", "FourCellsInclined", "LDGJ", FindingKind::OverlappingTexts, "\"15\" (TEXT"},
    // B-B of a shallow girder at 1:100: the codes of the cell's two inner
    // rows, one hanging from the top slab, one rising from the bottom slab.
    {"LdgjCellRowCodesApartFiveCells", "FiveCells25", "LDGJ", FindingKind::OverlappingTexts, "\"9\" (TEXT"},
    // E—E's bar chain under the soffit: texts staggered down onto the
    // bottom width's line, which ran through them.
    {"LdgjBarChainOffBottomWidthThreeCells", "ThreeCellsSolid", "LDGJ", FindingKind::LineThroughDimensionText,
     "a line of \"1100\""},
    {"LdgjBarChainOffBottomWidthFiveCells", "FiveCells25", "LDGJ", FindingKind::LineThroughDimensionText,
     "a line of \"1900\""},
    {"LdgjBarChainOffBottomWidthFourCells", "FourCellsInclined", "LDGJ", FindingKind::LineThroughDimensionText,
     "runs through \"2X8.005\""},
    // The inclined webs' feet under the soffit, wider than their runs, on
    // their neighbours' extension lines.
    {"LdgjWebFootOffNeighboursFourCells", "FourCellsInclined", "LDGJ", FindingKind::LineThroughDimensionText,
     "runs through \"57.917\""},
    // B-B's depth beside a shallow girder: the slabs' arrows stood outside
    // their short runs and carried their lines through the depth's text.
    {"LdgjDepthClearOfSlabArrowsFiveCells", "FiveCells25", "LDGJ", FindingKind::LineThroughDimensionText,
     "runs through \"309.97\""},
    // Codes left of A-A: the erection bars' and the transition bars' where
    // both lie between the same web bars.
    {"LdgjElevationCodesApartSpans40", "Spans40_65_40", "LDGJ", FindingKind::OverlappingTexts, "\"6b\" (TEXT"},
    // The bottom slab's bar drawn short: its code circle and leader beside
    // the shape's own right-leg length text.
    {"XjgjBottomBarCodeBesideLegSpans40", "Spans40_65_40", "XJGJ", FindingKind::OverlappingTexts, "\"10\" (TEXT"},
    {"XjgjBottomBarCodeBesideLegTwoMidSpans", "TwoMidSpans", "XJGJ", FindingKind::OverlappingTexts, "\"10\" (TEXT"},
    // Page 1's notes beside the stirrup shapes of a girder 4 m deep at
    // mid-span.
    {"HgbgjNotesBesideTallStirrupsDepth4", "Spans108_200_108", "HGBGJ", FindingKind::OverlappingTexts, "KW-附注"},
    // Five cells: page 1's row of middle-web stirrups, one shape per web,
    // reached past the drawing area's right edge.
    {"HldgjMidWebStirrupRowFiveCells", "FiveCells25", "HLDGJ", FindingKind::OutsideDrawingArea, "of page 1 ("},
    // The manhole detail at 1:100: the point bars' note under the vertical
    // bars' code circle, not on it.
    {"HgbgjManholeNoteUnderCodeThreeCells", "ThreeCellsSolid", "HGBGJ", FindingKind::OverlappingTexts, "点筋均为"},
    // The zero block's plan on five cells: the middle cell no wider than its
    // two haunches there, both faces' haunch lines ending on the axis.
    {"YbgzZeroBlockHaunchLineOnceFiveCells", "FiveCells25", "YBGZ", FindingKind::DuplicateEntities,
     "coincident entities (LINE"},
    // The half plans at 1:100: both faces of a middle web wrote "N7" on
    // one spot, and a haunch's "N7" fell on the web's leg circle "1".
    {"HgbgjHaunchCodesThreeCells", "ThreeCellsSolid", "HGBGJ", FindingKind::OverlappingTexts, "\"N7\" (TEXT"},
    {"HgbgjHaunchCodesFiveCells", "FiveCells25", "HGBGJ", FindingKind::OverlappingTexts, "\"N7\" (TEXT"},
    // A-A and B-B at 1:100, narrower than their codes: the rows' circles
    // "2" stood on the chamfer labels "N5", "2a" on the haunch rows' "6"
    // and "4" on "6".
    {"HgbgjElevationCodesThreeCells", "ThreeCellsSolid", "HGBGJ", FindingKind::OverlappingTexts, "\"N5\" (TEXT"},
    {"HgbgjElevationCodesFiveCells", "FiveCells25", "HGBGJ", FindingKind::OverlappingTexts, "\"6\" (TEXT"},
    // The bar levels beside A-A and B-B: the manhole's covers ("5" between
    // "4X13" and "100") and the haunch rows' ("16" between "4X13" and
    // "6X13") stood on their neighbours' extension lines.
    {"HgbgjManholeCoversBesideBBFourCells", "FourCellsInclined", "HGBGJ", FindingKind::LineThroughDimensionText,
     "runs through \"5\""},
    {"HgbgjManholeCoversBesideBBDepth4", "Spans108_200_108", "HGBGJ", FindingKind::LineThroughDimensionText,
     "runs through \"5\""},
    {"HgbgjManholeCoversBesideBBThreeCells", "ThreeCellsSolid", "HGBGJ", FindingKind::LineThroughDimensionText,
     "runs through \"5\""},
    {"HgbgjHaunchCoversBesideAAFiveCells", "FiveCells25", "HGBGJ", FindingKind::LineThroughDimensionText,
     "runs through \"16\" (DIMENSION"},
    // So did E—E's haunch covers ("16" between "7X13" and "6X13") and the
    // middle leg's space over it ("13.75" between two "30X13").
    {"HgbgjHaunchCoversBesideEEThreeCells", "ThreeCellsSolid", "HGBGJ", FindingKind::LineThroughDimensionText,
     "runs through \"16\" (DIMENSION"},
    {"HgbgjMiddleLegOverEEClosures3", "Closures3", "HGBGJ", FindingKind::LineThroughDimensionText,
     "runs through \"13.75\""},
    // At the tendon sheets' scale the mid-span diaphragm's width ("85") is
    // narrower than its text, which stood across the closure axis, where the
    // half span's chain rises.
    {"PlmDiaphragmWidthOffClosureAxisDepth4", "Spans108_200_108", "PLM", FindingKind::LineThroughDimensionText,
     "runs through \"85\""},
    {"PlmDiaphragmWidthOffClosureAxisThreeCells", "ThreeCellsSolid", "PLM", FindingKind::LineThroughDimensionText,
     "runs through \"85\""},
    // The tendon codes over the elevation and the half plans stood on the
    // lines of the views' chains.
    {"PlmCodesOffChainsDepth4", "Spans108_200_108", "PLM", FindingKind::LineThroughText, "runs through \"BH3\""},
    {"PlmCodesOffChainsThreeCells", "ThreeCellsSolid", "PLM", FindingKind::LineThroughText, "runs through \"F7\""},
    {"PlmCodesOffChainsThreeMidSpans", "ThreeMidSpans150", "PLM", FindingKind::LineThroughText,
     "runs through \"BH2\""},
    // A short cast segment: its label, running towards the girder end, ended
    // on the extension line of the bearing's distance from the end ("72").
    {"YbgzCastLabelOffBearingDimDefault", "Default", "YBGZ", FindingKind::LineThroughText,
     "runs through \"边跨现浇段\""},
    {"YbgzCastLabelOffBearingDimClosures3", "Closures3", "YBGZ", FindingKind::LineThroughText,
     "runs through \"边跨现浇段\""},
    {"YbgzCastLabelOffBearingDimFiveCells", "FiveCells25", "YBGZ", FindingKind::LineThroughText,
     "runs through \"边跨现浇段\""},
    // The zero block's mark "0", halfway down its room, stood on the chain
    // over the openings.
    {"YbgzZeroMarkOffChainThreeMidSpans", "ThreeMidSpans150", "YBGZ", FindingKind::LineThroughText,
     "runs through \"0\""},
    {"PlmZeroMarkOffChainThreeMidSpans", "ThreeMidSpans150", "PLM", FindingKind::LineThroughText,
     "runs through \"0\""},
    {"PlmZeroMarkOffChainDepth4", "Spans108_200_108", "PLM", FindingKind::LineThroughText, "runs through \"0\""},
    // The zero block's chain: the side diaphragm's width ("80"), narrower
    // than its text, stood its text and arrows outside, the stub through the
    // next segment's code.
    {"PlmZeroChainOffSegmentCodeDepth4", "Spans108_200_108", "PLM", FindingKind::LineThroughText,
     "a line of \"80\""},
    // E—E's bar labels drawn after its dimensions stood on their lines: the
    // flange's top bar label on the tip's depth ("6.8"), and the middle
    // webs' stirrup labels on the top slab's thickness or on the depth at
    // the centre line.
    {"LdgjFlangeLabelOffTipDepthFourCells", "FourCellsInclined", "LDGJ", FindingKind::LineThroughText,
     "a line of \"6.8\""},
    {"LdgjFlangeLabelOffTipDepthDepth4", "Spans108_200_108", "LDGJ", FindingKind::LineThroughText,
     "a line of \"6.8\""},
    {"LdgjWebLabelOffSlabThicknessThreeMidSpans", "ThreeMidSpans150", "LDGJ", FindingKind::LineThroughText,
     "runs through \"N11b\""},
    {"LdgjWebLabelOffDepthClosures3", "Closures3", "LDGJ", FindingKind::LineThroughText, "runs through \"N11b\""},
    {"QbgjWebLabelOffDepthSpans40", "Spans40_65_40", "QBGJ", FindingKind::LineThroughText,
     "runs through \"N11b\""},
    // The centre line's caption over the middle web on the axis, whose
    // thickness's text stands beside the web: its last character stood on
    // the thickness's line.
    {"LdgjCaptionOffAxisWebThicknessFourCells", "FourCellsInclined", "LDGJ", FindingKind::LineThroughText,
     "runs through \"线\""},
    // The middle web on the axis, too narrow for its tie's label beside the
    // girder depth's line that runs down it: the label stood on the line.
    {"LdgjAxisWebTieLabelOffDepthFourCells", "FourCellsInclined", "LDGJ", FindingKind::LineThroughText,
     "a line of \"674.33\""},
    {"LdgjAxisWebTieLabelOffDepthClosures3", "Closures3", "LDGJ", FindingKind::LineThroughText,
     "a line of \"407.5\""},
    {"LdgjAxisWebTieLabelOffDepthSpans40", "Spans40_65_40", "LDGJ", FindingKind::LineThroughText,
     "a line of \"296.4\""},
    {"LhgjAxisWebTieLabelOffDepthFourCells", "FourCellsInclined", "LHGJ", FindingKind::LineThroughText,
     "a line of \"720\""},
    // The zero block's cut C across E—E, its letters on the outer webs'
    // bar-height columns.
    {"LhgjCutLetterOffWebColumnsClosures3", "Closures3", "LHGJ", FindingKind::LineThroughText,
     "runs through \"C\""},
    // The solid diaphragm's E—E: the cut D's letter on its depth chains.
    {"LhgjCutLetterOffDepthChainsThreeCells", "ThreeCellsSolid", "LHGJ", FindingKind::LineThroughText,
     "runs through \"D\""},
};

class RebarSheetRoom : public bridgetest::BridgeTest, public ::testing::WithParamInterface<RoomCase>
{
};

TEST_P(RebarSheetRoom, NoFindingNamesIt)
{
    const RoomCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(DrawOn(c.bridge, c.command));
    std::vector<drawcheck::Finding> named;
    // Lines through dimension texts and through other texts are checks of
    // their own.
    const std::vector<drawcheck::Finding> findings = c.kind == FindingKind::LineThroughDimensionText
                                                         ? drawcheck::CheckLinesThroughTexts(db())
                                                     : c.kind == FindingKind::LineThroughText
                                                         ? drawcheck::CheckLinesThroughPlainTexts(db())
                                                         : drawcheck::CheckDrawing(db());
    for (const drawcheck::Finding& f : findings)
        if (f.kind == c.kind && f.text.find(c.names) != std::string::npos)
            named.push_back(f);
    EXPECT_TRUE(named.empty()) << drawcheck::FindingsText(named);
}

INSTANTIATE_TEST_SUITE_P(Bridges, RebarSheetRoom, ::testing::ValuesIn(kRoomCases), RowName());

// No code's leader in a view comes nearer than half a millimetre to another
// code's circle, on the reference bridges whose layouts once led one past
// another: the solid zero-block diaphragm's bottom chamfer row "6" grazed
// the side bars' circle "2a" in A-A; the mid-span diaphragm's elevations
// set their codes aside at 1:100.
struct LeaderCase
{
    const char* name;
    const char* bridge;
    const char* command;
    double x0, y0, x1, y1; // the views looked at, drawing units
};

void PrintTo(const LeaderCase& c, std::ostream* os) { *os << c.name; }

class CodeLeaders : public bridgetest::BridgeTest, public ::testing::WithParamInterface<LeaderCase>
{
};

double SegmentDistance(const cadhost::Point3& c, const cadhost::Point3& a, const cadhost::Point3& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, ll = dx * dx + dy * dy;
    const double t = ll > 0.0 ? std::clamp(((c.x - a.x) * dx + (c.y - a.y) * dy) / ll, 0.0, 1.0) : 0.0;
    return std::hypot(a.x + t * dx - c.x, a.y + t * dy - c.y);
}

// A code's leader: a line on the codes' layer with an end on its circle.
struct CodeLeader
{
    const cadhost::LineEntity* line;
    const cadhost::CircleEntity* own;
};

std::vector<CodeLeader> CodeLeadersAmong(const std::vector<const cadhost::DbObject*>& lines,
                                         const std::vector<const cadhost::CircleEntity*>& circles)
{
    auto endsOn = [](const cadhost::Point3& p, const cadhost::CircleEntity& circle)
    { return std::fabs(std::hypot(p.x - circle.center().x, p.y - circle.center().y) - circle.radius()) < 1e-6; };
    std::vector<CodeLeader> leaders;
    for (const cadhost::DbObject* o : lines)
    {
        const auto* l = static_cast<const cadhost::LineEntity*>(o);
        const cadhost::CircleEntity* own = nullptr;
        for (const cadhost::CircleEntity* circle : circles)
            if (endsOn(l->startPoint(), *circle) || endsOn(l->endPoint(), *circle))
                own = circle;
        if (own != nullptr)
            leaders.push_back({l, own});
    }
    return leaders;
}

TEST_P(CodeLeaders, KeepOffOtherCodesCircles)
{
    constexpr double kGap = 0.5;
    const LeaderCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(DrawOn(c.bridge, c.command));
    std::vector<const cadhost::CircleEntity*> circles;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Circle, L"KW-标注"))
        circles.push_back(static_cast<const cadhost::CircleEntity*>(o));
    int leaders = 0;
    for (const CodeLeader& leader : CodeLeadersAmong(entities(cadhost::ObjectType::Line, L"KW-标注"), circles))
    {
        const cadhost::LineEntity* l = leader.line;
        const cadhost::Point3 a = l->startPoint();
        if (a.x < c.x0 || a.x > c.x1 || a.y < c.y0 || a.y > c.y1)
            continue;
        ++leaders;
        for (const cadhost::CircleEntity* circle : circles)
        {
            if (circle == leader.own)
                continue;
            EXPECT_GE(SegmentDistance(circle->center(), l->startPoint(), l->endPoint()), circle->radius() + kGap)
                << "the leader of the circle at " << leader.own->center().x << ", " << leader.own->center().y
                << " passes the circle at " << circle->center().x << ", " << circle->center().y;
        }
    }
    EXPECT_GT(leaders, 4);
}

const LeaderCase kLeaderCases[] = {
    {"LhgjSolidDiaphragmElevationThreeCells", "ThreeCellsSolid", "LHGJ", 700.0, -1720.0, 900.0, -1580.0},
    {"HgbgjElevationsThreeCells", "ThreeCellsSolid", "HGBGJ", 680.0, -3060.0, 830.0, -2975.0},
    {"HgbgjElevationsFiveCells", "FiveCells25", "HGBGJ", 680.0, -3060.0, 830.0, -2975.0},
    // The half plans at 1:100: the haunch rows' leaders to "8" ran through
    // the legs' circles "1" that found no room beside the wall.
    {"HgbgjHalfPlansThreeCells", "ThreeCellsSolid", "HGBGJ", 670.0, -3165.0, 870.0, -3060.0},
    {"HgbgjHalfPlansFiveCells", "FiveCells25", "HGBGJ", 670.0, -3165.0, 870.0, -3060.0},
    // Four inclined cells: the legs' code set aside right of the channel
    // plan was tried from the middle of its row's ends, but its leader
    // leaves from the middle bar, and so grazed the side bars' circle "2b".
    {"HgbgjHalfPlansFourCells", "FourCellsInclined", "HGBGJ", 670.0, -3165.0, 870.0, -3060.0},
    // The manhole detail at 1:100: the section's opening too narrow for the
    // two rows' circles "10" side by side; the right one stood on the end
    // of the point bars' leader "13".
    {"HgbgjManholeThreeCells", "ThreeCellsSolid", "HGBGJ", 860.0, -3230.0, 1000.0, -3165.0},
    {"HgbgjManholeFiveCells", "FiveCells25", "HGBGJ", 860.0, -3230.0, 1000.0, -3165.0},
    // The zero block's A-A: the upper face bars' circle "6" stood on the
    // leader of the segment stirrups' code "12" beside the top.
    {"LhgjZeroBlockElevationThreeCells", "ThreeCellsSolid", "LHGJ", 690.0, -1200.0, 870.0, -1140.0},
    {"LhgjZeroBlockElevationClosures3", "Closures3", "LHGJ", 690.0, -1200.0, 870.0, -1140.0},
    {"LhgjZeroBlockElevationDepth4", "Spans108_200_108", "LHGJ", 690.0, -1200.0, 870.0, -1140.0},
    // The zero block diaphragm's half plans on five cells at 1:100: the
    // erection bars' code, drawn last, led up the wall's middle through the
    // chamfer rows' codes there; a row's code standing on its common line
    // took the middle bar's leader through a wall face's circle.
    {"LhgjDiaphragmHalfPlansFiveCells", "FiveCells25", "LHGJ", 1370.0, -1710.0, 1590.0, -1590.0},
};

INSTANTIATE_TEST_SUITE_P(Bridges, CodeLeaders, ::testing::ValuesIn(kLeaderCases), RowName());

// The diaphragm sheets of every reference bridge: code circles that come
// nearer than half a millimetre to one another, and leaders that come so
// near another code's circle. The counts still known may only fall.
struct CircleCase
{
    const char* bridge;
    const char* command;
    int known;
};

void PrintTo(const CircleCase& c, std::ostream* os) { *os << c.bridge << "_" << c.command; }

class CodeCircles : public bridgetest::BridgeTest, public ::testing::WithParamInterface<CircleCase>
{
};

TEST_P(CodeCircles, StandClearOfOneAnotherAndOfOtherCodesLeaders)
{
    constexpr double kGap = 0.5;
    const CircleCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(DrawOn(c.bridge, c.command));
    std::vector<const cadhost::CircleEntity*> circles;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Circle, L"KW-标注"))
        circles.push_back(static_cast<const cadhost::CircleEntity*>(o));
    auto at = [](const cadhost::Point3& p)
    { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; };
    std::vector<std::string> found;
    for (size_t i = 0; i < circles.size(); ++i)
    {
        for (size_t j = i + 1; j < circles.size(); ++j)
        {
            const cadhost::Point3 a = circles[i]->center(), b = circles[j]->center();
            if (std::hypot(a.x - b.x, a.y - b.y) < circles[i]->radius() + circles[j]->radius() + kGap)
                found.push_back("circles at " + at(a) + " and " + at(b));
        }
    }
    for (const CodeLeader& leader : CodeLeadersAmong(entities(cadhost::ObjectType::Line, L"KW-标注"), circles))
    {
        const cadhost::LineEntity* l = leader.line;
        for (const cadhost::CircleEntity* circle : circles)
        {
            if (circle != leader.own &&
                SegmentDistance(circle->center(), l->startPoint(), l->endPoint()) < circle->radius() + kGap)
                found.push_back("the leader of the circle at " + at(leader.own->center()) + " passes the circle at " +
                                at(circle->center()));
        }
    }
    std::string list;
    for (const std::string& f : found)
        list += f + "\n";
    EXPECT_LE(static_cast<int>(found.size()), c.known) << list;
    if (static_cast<int>(found.size()) < c.known)
        std::cout << c.bridge << " " << c.command << ": fewer code circles met, lower the register to "
                  << found.size() << "\n";
}

const CircleCase kCircleCases[] = {
    {"Default", "HGBGJ", 0},
    {"Default", "LHGJ", 0},
    {"Spans40_65_40", "HGBGJ", 0},
    {"Spans40_65_40", "LHGJ", 0},
    {"Spans108_200_108", "HGBGJ", 0},
    {"Spans108_200_108", "LHGJ", 0},
    {"TwoMidSpans", "HGBGJ", 0},
    {"TwoMidSpans", "LHGJ", 0},
    {"ThreeMidSpans150", "HGBGJ", 0},
    {"ThreeMidSpans150", "LHGJ", 0},
    {"Deck13_5", "HGBGJ", 0},
    {"Deck13_5", "LHGJ", 0},
    {"FourCellsInclined", "HGBGJ", 0},
    {"FourCellsInclined", "LHGJ", 0},
    {"ZeroBlock8", "HGBGJ", 0},
    {"ZeroBlock8", "LHGJ", 0},
    {"FirstSegment5Plain", "HGBGJ", 0},
    {"FirstSegment5Plain", "LHGJ", 0},
    {"Closures3", "HGBGJ", 0},
    {"Closures3", "LHGJ", 0},
    {"Sloped5Deep", "HGBGJ", 0},
    {"Sloped5Deep", "LHGJ", 0},
    {"ThreeCellsSolid", "HGBGJ", 0},
    {"ThreeCellsSolid", "LHGJ", 0},
    {"FiveCells25", "HGBGJ", 0},
    {"FiveCells25", "LHGJ", 0},
};

INSTANTIATE_TEST_SUITE_P(Bridges, CodeCircles, ::testing::ValuesIn(kCircleCases),
                         [](const ::testing::TestParamInfo<CircleCase>& info)
                         { return std::string(info.param.bridge) + "_" + info.param.command; });

// Page 1's notes that find no room there are left to page 2's: the sheet
// still holds every note line once at least.
TEST_F(RebarSheetRoom, NotesLeftOffPageOneStayOnPageTwo)
{
    ASSERT_NO_FATAL_FAILURE(DrawOn("Spans108_200_108", "HGBGJ"));
    int firstLines = 0;
    for (const cadhost::DbObject* t : entities(cadhost::ObjectType::Text, L"KW-附注"))
        if (static_cast<const cadhost::TextEntity*>(t)->textString().Find(L"1、") == 0)
            ++firstLines;
    EXPECT_GE(firstLines, 1);
}

} // namespace
