// Views that fit: a command draws a reference bridge whose views once left
// their pages, and nothing it draws leaves a page's drawing area.
#include "PlotTestUtil.h"

#include "BridgeDraw.h"
#include "ReferenceBridges.h"

#include "DrawingCheck.h"

#include "HostApplication.h"
#include "RowName.h"

namespace
{

using drawcheck::FindingKind;

struct FitCase
{
    const char* name;
    const char* bridge;
    const char* command;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

const FitCase kFitCases[] = {
    // Page 4's bar-detail column stands right of the plan, which grows with
    // half the zero block and segment 1.
    {"LhgjZeroBlock8", "ZeroBlock8", "LHGJ"},
    {"LhgjFirstSegment5", "FirstSegment5Plain", "LHGJ"},
};

class ViewsFit : public plottest::PlotTest, public ::testing::WithParamInterface<FitCase>
{
};

TEST_P(ViewsFit, NothingLeavesItsPage)
{
    const FitCase& c = GetParam();
    const refbridge::ReferenceBridge* bridge = refbridge::FindReferenceBridge(c.bridge);
    ASSERT_NE(bridge, nullptr) << c.bridge;
    const CGirderPlotApp::CommandEntry* command = bridgetest::FindCommand(c.command);
    ASSERT_NE(command, nullptr) << c.command;
    InstallEmptyTitleBlock();
    SetCurrentProject(WriteProject("bridge.bxp", bridge->edit));
    cadhost::host().editor().setOutput([](const CString&) {});
    bridgetest::DrawCommand(*command);
    const std::vector<drawcheck::Finding> findings = drawcheck::CheckDrawing(db());
    EXPECT_EQ(drawcheck::CountOf(findings, FindingKind::OutsideDrawingArea), 0) << drawcheck::FindingsText(findings);
    EXPECT_EQ(drawcheck::CountOf(findings, FindingKind::OverlappingTexts), 0) << drawcheck::FindingsText(findings);
}

INSTANTIATE_TEST_SUITE_P(Bridges, ViewsFit, ::testing::ValuesIn(kFitCases), RowName());

} // namespace
