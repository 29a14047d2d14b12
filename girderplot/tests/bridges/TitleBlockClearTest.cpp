// Headings and notes keep clear of the title block on the reference bridges
// whose layouts once put them into it: a command draws the bridge, and the
// title-block rule of the drawing check finds nothing.
#include "BridgeTest.h"

#include "BridgeDraw.h"
#include "ReferenceBridges.h"

#include "DrawingCheck.h"
#include "TitleBlockCheck.h"

#include "RowName.h"

#include <vector>

namespace
{

struct TitleCase
{
    const char* name;
    const char* bridge;
    const char* command;
};

void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

const TitleCase kTitleCases[] = {
    // Five cells: the schedule beside the bar shapes is long, the notes
    // under the quantity table reached the strip.
    {"LdgjScheduleNotesFiveCells", "FiveCells25", "LDGJ"},
    // The zero block's notes under the bar details of page 4: the column
    // ended where the last line's box, not its glyphs, met the foot.
    {"LhgjNotesUnderDetailsClosures3", "Closures3", "LHGJ"},
    {"LhgjNotesUnderDetailsSloped5Deep", "Sloped5Deep", "LHGJ"},
    // A 25 m deck at 1:100: the half plans fill a page of their own, with
    // no room under them for "半C-C" (pier top) and "半C—C" (side span).
    {"YbgzHalfPlanTitlesFiveCells25", "FiveCells25", "YBGZ"},
};

class TitleBlockClear : public bridgetest::BridgeTest, public ::testing::WithParamInterface<TitleCase>
{
};

TEST_P(TitleBlockClear, NoHeadingOrNoteInTheTitleBlock)
{
    const TitleCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(DrawOn(c.bridge, c.command));
    const std::vector<drawcheck::Finding> findings = drawcheck::CheckTitleBlocks(db());
    EXPECT_TRUE(findings.empty()) << drawcheck::FindingsText(findings);
}

INSTANTIATE_TEST_SUITE_P(Bridges, TitleBlockClear, ::testing::ValuesIn(kTitleCases), RowName());

// The side span's half plans moved to a page of their own keep their cut
// marks and leaders, which stood left of them under an elevation close to
// the page's left edge, inside the drawing area.
TEST_F(TitleBlockClear, HalfPlansOnTheirOwnPageStayInsideIt)
{
    ASSERT_NO_FATAL_FAILURE(DrawOn("FiveCells25", "YBGZ"));
    std::vector<drawcheck::Finding> findings = drawcheck::CheckDrawing(db());
    std::erase_if(findings,
                  [](const drawcheck::Finding& f) { return f.kind != drawcheck::FindingKind::OutsideDrawingArea; });
    EXPECT_TRUE(findings.empty()) << drawcheck::FindingsText(findings);
}

} // namespace
