// The sheets give each shape, code circle, view and line its own room on the
// reference bridges whose layouts once put one on another: a command draws
// the bridge, and the drawing check finds no finding of the kind that names
// the text (or entity) given.
#include "BridgeTest.h"

#include "BridgeDraw.h"
#include "ReferenceBridges.h"

#include "DrawingCheck.h"

#include "HostApplication.h"
#include "RowName.h"
#include "TextEntities.h"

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
};

class RebarSheetRoom : public bridgetest::BridgeTest, public ::testing::WithParamInterface<RoomCase>
{
};

TEST_P(RebarSheetRoom, NoFindingNamesIt)
{
    const RoomCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(DrawOn(c.bridge, c.command));
    std::vector<drawcheck::Finding> named;
    for (const drawcheck::Finding& f : drawcheck::CheckDrawing(db()))
        if (f.kind == c.kind && f.text.find(c.names) != std::string::npos)
            named.push_back(f);
    EXPECT_TRUE(named.empty()) << drawcheck::FindingsText(named);
}

INSTANTIATE_TEST_SUITE_P(Bridges, RebarSheetRoom, ::testing::ValuesIn(kRoomCases), RowName());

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
