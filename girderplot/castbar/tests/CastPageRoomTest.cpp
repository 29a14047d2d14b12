// XJGJ's pages keep their title strips and schedules clear with one to four
// cells: page 4's row of stirrup sketches grows by two per cell and may not
// run into the schedule beside it, and nothing but the title block reaches
// into the strip under a page's drawing area.
#include "CastBarTestUtil.h"
#include "DrawingCheck.h"
#include "DrawingCheckExpect.h"
#include "PageRoom.h"

#include "CKxProject.h"

#include <string>

namespace plottest
{
namespace
{

class CastPageRoomTest : public CastSheetTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(CastPageRoomTest, ShapesStayOutOfTheTitleStripAndTheSchedules)
{
    const int cells = GetParam();
    const auto edit = [&](CKxProject& p) { SetWideDeckCells(p, cells); };
    EXPECT_EQ(DataCheckErrors(edit), std::vector<CString>());
    UseProject(edit);
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_XJGJ(CKmPoint3d()));
    ASSERT_EQ(FramePlaces().size(), 4u);
    EXPECT_TRUE(drawcheck::KeepsTitleStripsAndSchedulesClear(db()));
    // Nothing leaves a page either: with four cells the schedule ran 8 into
    // the strip and the tenth sketch into the schedule.
    const auto findings = drawcheck::CheckDrawing(db());
    EXPECT_EQ(drawcheck::CountOf(findings, drawcheck::FindingKind::OutsideDrawingArea), 0)
        << drawcheck::FindingsText(findings);
    // And no other finding: with four cells E—E's top and bottom bar chains
    // print a stretch between the same bars alike (the bottom one read
    // "5X9.786=48.94" over the top's 39.14 + 4.89 + 4.90 = 48.93).
    EXPECT_TRUE(drawcheck::WithinKnownFindings(db(), {}));
    SaveDrawing("XJGJ_room_cells" + std::to_string(cells));
}

INSTANTIATE_TEST_SUITE_P(Cells, CastPageRoomTest, ::testing::Values(1, 2, 3, 4),
                         [](const ::testing::TestParamInfo<int>& i) { return "Cells" + std::to_string(i.param); });

} // namespace
} // namespace plottest
