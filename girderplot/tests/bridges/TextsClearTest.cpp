// Texts that keep clear: a command draws a reference bridge whose texts once
// fell on one another, and no two of its texts overlap.
#include "BridgeTest.h"

#include "BridgeDraw.h"
#include "ReferenceBridges.h"

#include "DrawingCheck.h"

#include "HostApplication.h"
#include "RowName.h"

#include <string>
#include <vector>

namespace
{

using drawcheck::FindingKind;

struct ClearCase
{
    const char* name;
    const char* bridge;
    const char* command;
    // Only texts of their own count, dimension texts aside.
    bool textsOnly = false;
};

void PrintTo(const ClearCase& c, std::ostream* os) { *os << c.name; }

const ClearCase kClearCases[] = {
    // A short mid span's table is narrow: the section beside it stands
    // under the bottom plan's title.
    {"YbgzSpans65", "Spans40_65_40", "YBGZ"},
    // Girders 2.0 m deep at mid-span: two narrow cells too low for both
    // haunch labels one above the other.
    {"Dm2Depth2", "Spans40_65_40", "DM2"},
    // 4:1 webs: the web's slope mark stands where the code column beside
    // the web hangs.
    {"DmtWebs4To1", "Closures3", "DMT"},
    // Two cells, many cantilever tendons: the code column beside the middle
    // web hangs below the box, where the bottom tendons' codes stand.
    {"DmtCodesUnderMidWeb", "Spans40_65_40", "DMT", true},
    // Four cells at 1:75: the middle-web stirrups' row, closed up left of
    // the notes, ran into the bar shapes beside it.
    {"HldgjMidWebStirrupRow", "FourCellsInclined", "HLDGJ"},
    // Two narrow cells: the bottom ducts nearest the centre stand either
    // side of the middle web, too close for their heights beside them.
    {"DmtDuctHeightsUnderMidWeb", "Spans40_65_40", "DMT"},
};

class TextsClear : public bridgetest::BridgeTest, public ::testing::WithParamInterface<ClearCase>
{
};

TEST_P(TextsClear, NoTextOverlapsAnother)
{
    const ClearCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(DrawOn(c.bridge, c.command));
    std::vector<drawcheck::Finding> findings = drawcheck::CheckDrawing(db());
    if (c.textsOnly)
        std::erase_if(findings, [](const drawcheck::Finding& f) { return f.text.find("DIMENSION") != std::string::npos; });
    EXPECT_EQ(drawcheck::CountOf(findings, FindingKind::OverlappingTexts), 0) << drawcheck::FindingsText(findings);
}

INSTANTIATE_TEST_SUITE_P(Bridges, TextsClear, ::testing::ValuesIn(kClearCases), RowName());

} // namespace
