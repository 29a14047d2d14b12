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

#include <cmath>
#include <cstdlib>
#include <limits>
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

// DMT's girder-end section prints the manholes' distance from the deck as it
// is drawn: the girder's end depth less the end beam's bottom slab and the
// manhole's height (was "100", the end beam's top slab, at every depth).
struct ManholeRow
{
    const char* name;
    const char* bridge;
    bool review;
    const char* distance;
};

const ManholeRow kManholeRows[] = {
    {"Default", "Default", false, "100"},
    {"Deep", "DeepEnd3_6", true, "160"},
    {"Shallow", "ShallowEnd2_5", true, "90"},
};

class GirderEndManhole : public bridgetest::BridgeTest, public ::testing::WithParamInterface<ManholeRow>
{
};

TEST_P(GirderEndManhole, DistanceFromTheDeckPrintsWhatIsDrawn)
{
    const ManholeRow& row = GetParam();
    const ReferenceBridge* bridge =
        row.review ? refbridge::FindReviewBridge(row.bridge) : refbridge::FindReferenceBridge(row.bridge);
    ASSERT_NE(bridge, nullptr);
    UseBridge(*bridge);
    bridgetest::DrawCommand(*bridgetest::FindCommand("DMT"));
    const drawcheck::Scene scene = drawcheck::CollectScene(db());
    int printed = 0;
    for (const drawcheck::LinearDimension& d : scene.dimensions)
        printed += d.text == row.distance ? 1 : 0;
    EXPECT_GT(printed, 0) << row.bridge << ": no dimension prints " << row.distance;
    const std::vector<drawcheck::Finding> findings = drawcheck::CheckPrintedValues(scene);
    EXPECT_TRUE(findings.empty()) << drawcheck::FindingsText(findings);
}

INSTANTIATE_TEST_SUITE_P(Review, GirderEndManhole, ::testing::ValuesIn(kManholeRows), RowName());

// The notes of the tendon sections and of the layout name the tendons as
// the project gives them: anchors "群锚12-12型" and "12-12钢绞线" for strands
// of 12.7 mm, 12 to a tendon.
class TendonNotes : public bridgetest::BridgeTest
{
};

TEST_F(TendonNotes, NameTheStrandsOfTheTendons)
{
    UseBridge(*refbridge::FindReviewBridge("Spans75_130_75Webs5"));
    const auto notes = [this](const char* command)
    {
        bridgetest::DrawCommand(*bridgetest::FindCommand(command));
        std::string all;
        for (const drawcheck::TextBox& t : drawcheck::CollectScene(db()).texts)
            all += t.text + "\n";
        return all;
    };
    const std::string dmt = notes("DMT");
    EXPECT_NE(dmt.find("群锚12-12型"), std::string::npos);
    EXPECT_EQ(dmt.find("群锚12-5型"), std::string::npos);
    const std::string plm = notes("PLM");
    EXPECT_NE(plm.find("12-12钢绞线"), std::string::npos);
    EXPECT_EQ(plm.find("12-5钢绞线"), std::string::npos);
}

// YBGZ's girder-end section E—E has the bottom of the cast part's section
// D—D at the same depth: the end beam's thickened flanges leave the webs'
// faces where they are, inclined or not.
struct EndSectionRow
{
    const char* name;
    const char* bridge;
    bool review;
};

const EndSectionRow kEndSectionRows[] = {
    {"VerticalWebs", "Default", false},
    {"Webs5To1", "Spans75_130_75Webs5", true},
    {"Webs4To1", "Closures3", false},
    {"Webs6To1FourCells", "FourCellsInclined", false},
};

class GirderEndSection : public bridgetest::BridgeTest, public ::testing::WithParamInterface<EndSectionRow>
{
protected:
    // The longest horizontal dimension between two points on the lowest
    // level that dimensions of the view below the title at (x, top) reach,
    // down to `bottom`: the section's bottom width.
    static double BottomWidth(const drawcheck::Scene& scene, double x, double top, double bottom)
    {
        constexpr double kHalfView = 150.0;
        double low = std::numeric_limits<double>::max();
        const auto inView = [&](const drawcheck::LinearDimension& d)
        {
            return std::fabs(std::sin(d.angle)) < 1e-9 && std::fabs((d.first.x + d.second.x) / 2.0 - x) < kHalfView &&
                   std::min(d.first.y, d.second.y) > bottom && std::max(d.first.y, d.second.y) < top;
        };
        for (const drawcheck::LinearDimension& d : scene.dimensions)
            if (inView(d))
                low = std::min({low, d.first.y, d.second.y});
        double width = 0.0;
        for (const drawcheck::LinearDimension& d : scene.dimensions)
            if (inView(d) && std::fabs(d.first.y - low) < 1e-6 && std::fabs(d.second.y - low) < 1e-6)
                width = std::max(width, std::fabs(d.second.x - d.first.x));
        return width;
    }
};

TEST_P(GirderEndSection, BottomIsTheCastPartsBottom)
{
    const EndSectionRow& row = GetParam();
    const ReferenceBridge* bridge =
        row.review ? refbridge::FindReviewBridge(row.bridge) : refbridge::FindReferenceBridge(row.bridge);
    ASSERT_NE(bridge, nullptr);
    UseBridge(*bridge);
    bridgetest::DrawCommand(*bridgetest::FindCommand("YBGZ"));
    const drawcheck::Scene scene = drawcheck::CollectScene(db());
    // The cast part's titles: the rightmost D—D and the E—E under it.
    const drawcheck::TextBox* dd = nullptr;
    const drawcheck::TextBox* ee = nullptr;
    for (const drawcheck::TextBox& t : scene.texts)
    {
        if (t.text == "D—D" && (dd == nullptr || t.corners[0].x > dd->corners[0].x))
            dd = &t;
    }
    ASSERT_NE(dd, nullptr);
    for (const drawcheck::TextBox& t : scene.texts)
        if (t.text == "E—E" && std::fabs(t.corners[0].x - dd->corners[0].x) < 1.0 && t.corners[0].y < dd->corners[0].y)
            ee = &t;
    ASSERT_NE(ee, nullptr);
    // Each section of a 3 m girder at 1:100 and its dimensions within 60
    // under its title (the curve sketch under D—D, the flange detail under
    // E—E lie lower).
    constexpr double kViewDepth = 60.0;
    const double x = dd->corners[0].x;
    const double dWidth = BottomWidth(scene, x, dd->corners[0].y, dd->corners[0].y - kViewDepth);
    const double eWidth = BottomWidth(scene, x, ee->corners[0].y, ee->corners[0].y - kViewDepth);
    ASSERT_GT(dWidth, 0.0);
    // One flange root serves both sides: on a deck sloping one way the far
    // side's web foot moves by a millimetre or two (was 17 cm at 1:100 with
    // webs of 5:1: 569 against 552).
    constexpr double kOneRootForBothSides = 0.02;
    EXPECT_NEAR(eWidth, dWidth, kOneRootForBothSides) << row.bridge;
}

INSTANTIATE_TEST_SUITE_P(Review, GirderEndSection, ::testing::ValuesIn(kEndSectionRows), RowName());

} // namespace
