// The bridges of a drafter's review (ReviewBridges.h): each passes the
// project's own check, and every drawing command prints on each of them the
// values it draws (the drawing check's printed-value rule, nothing
// registered). With BOXGIRDER_BRIDGE_DRAWINGS set to a folder the drawings
// are saved there as BRIDGE-COMMAND.dxf.
#include "BridgeTest.h"

#include "BridgeDraw.h"
#include "ReviewBridges.h"

#include "DrawingCheck.h"
#include "DrawingScene.h"
#include "PrintedValues.h"

#include "RowName.h"

#include <cstdlib>
#include <string>

namespace refbridge
{
void PrintTo(const ReferenceBridge& bridge, std::ostream* os);
} // namespace refbridge

namespace
{

using refbridge::ReferenceBridge;

class ReviewBridge : public bridgetest::BridgeTest, public ::testing::WithParamInterface<ReferenceBridge>
{
};

TEST_P(ReviewBridge, PassesTheProjectCheck)
{
    const CKxProject project = refbridge::MakeProject(GetParam());
    EXPECT_EQ(refbridge::DataCheckErrors(project), std::vector<CString>());
}

INSTANTIATE_TEST_SUITE_P(Review, ReviewBridge, ::testing::ValuesIn(refbridge::ReviewBridges()), RowName());

class ReviewBridgeDrawing : public ReviewBridge
{
};

TEST_P(ReviewBridgeDrawing, EveryCommandPrintsWhatItDraws)
{
    const ReferenceBridge& bridge = GetParam();
    UseBridge(bridge);
    const char* keep = std::getenv("BOXGIRDER_BRIDGE_DRAWINGS");
    int count = 0;
    const CGirderPlotApp::CommandEntry* table = CGirderPlotApp::CommandTable(&count);
    ASSERT_GT(count, 0);
    for (int row = 0; row < count; ++row)
    {
        const std::string command = CString(table[row].localName).ToUtf8();
        bridgetest::DrawCommand(table[row]);
        if (keep != nullptr && *keep != '\0')
        {
            EXPECT_EQ(db().saveAs(std::filesystem::path(keep) / (std::string(bridge.name) + "-" + command + ".dxf")),
                      cadhost::DbStatus::Ok);
        }
        const std::vector<drawcheck::Finding> findings = drawcheck::CheckPrintedValues(drawcheck::CollectScene(db()));
        EXPECT_TRUE(findings.empty()) << bridge.name << " " << command << ": " << findings.size()
                                      << " printed values not measured\n"
                                      << drawcheck::FindingsText(findings);
    }
}

INSTANTIATE_TEST_SUITE_P(Review, ReviewBridgeDrawing, ::testing::ValuesIn(refbridge::ReviewBridges()), RowName());

} // namespace
