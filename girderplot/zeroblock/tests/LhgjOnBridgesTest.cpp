// LHGJ drawn by the command on every reference bridge. Under a schedule of
// many bars (five cells) the quantity table took a page of its own; at 1:100
// the manhole detail's note "点筋均为N13" stood on its vertical bars' code "10"
// (three and five cells); a chain's text stood on a code (Closures3).
#include "BridgeDraw.h"
#include "BridgeTest.h"
#include "PlotTestUtil.h"

#include "DrawingCheck.h"
#include "DrawingScene.h"

#include "HostApplication.h"
#include "KxLabelRoom.h"
#include "ReferenceBridges.h"

#include "RowName.h"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace refbridge
{
void PrintTo(const ReferenceBridge& bridge, std::ostream* os)
{
    *os << bridge.name;
}
} // namespace refbridge

namespace plottest
{
namespace
{

// Every text of a quantity table stands this near its title's insert point.
constexpr double kTableReach = 80.0;

class LhgjOnBridges : public bridgetest::BridgeTest, public ::testing::WithParamInterface<refbridge::ReferenceBridge>
{
protected:
    void SetUp() override
    {
        BridgeTest::SetUp();
        UseBridge(GetParam());
        const CGirderPlotApp::CommandEntry* command = bridgetest::FindCommand("LHGJ");
        ASSERT_NE(command, nullptr);
        KxLabelRoom::ForgetReported();
        bridgetest::DrawCommand(*command);
    }
};

drawcheck::Point Middle(const drawcheck::TextBox& t)
{
    return {(t.corners[0].x + t.corners[2].x) / 2.0, (t.corners[0].y + t.corners[2].y) / 2.0};
}

TEST_P(LhgjOnBridges, QuantityTableSharesItsPage)
{
    const drawcheck::Scene scene = drawcheck::CollectScene(db());
    const drawcheck::PageArea area;
    int tables = 0;
    for (const drawcheck::Point& page : scene.pages)
    {
        const double x0 = page.x + area.left, y0 = page.y + area.bottom;
        std::vector<drawcheck::Point> onPage, titles;
        for (const drawcheck::TextBox& t : scene.texts)
        {
            const drawcheck::Point m = Middle(t);
            if (m.x < x0 || m.x > x0 + area.width || m.y < y0 || m.y > y0 + area.height)
                continue;
            onPage.push_back(m);
            if (t.text == "本梁段材料数量表")
                titles.push_back(m);
        }
        for (const drawcheck::Point& title : titles)
        {
            ++tables;
            bool more = false;
            for (const drawcheck::Point& m : onPage)
                more = more || std::hypot(m.x - title.x, m.y - title.y) > kTableReach;
            EXPECT_TRUE(more) << GetParam().name << ": the quantity table at (" << title.x << ", " << title.y
                              << ") stands alone on its page";
        }
    }
    EXPECT_GE(tables, 1);
}

TEST_P(LhgjOnBridges, ManholeNoteKeepsClearOfTheCodes)
{
    std::vector<drawcheck::Finding> found;
    for (const drawcheck::Finding& f : drawcheck::CheckDrawing(db()))
        if (f.kind == drawcheck::FindingKind::OverlappingTexts && f.text.find("点筋均为") != std::string::npos)
            found.push_back(f);
    EXPECT_TRUE(found.empty()) << GetParam().name << "\n" << drawcheck::FindingsText(found);
}

// A chain's text staggered down off its line onto a code circle under it
// ("1.75" on "2b" over the diaphragm's section, Closures3).
TEST_P(LhgjOnBridges, DimensionTextsKeepOffTheCodes)
{
    std::vector<drawcheck::Finding> found;
    for (const drawcheck::Finding& f : drawcheck::CheckDrawing(db()))
        if (f.kind == drawcheck::FindingKind::OverlappingTexts && f.text.find("(DIMENSION") != std::string::npos &&
            f.text.find("(TEXT") != std::string::npos)
            found.push_back(f);
    EXPECT_TRUE(found.empty()) << GetParam().name << "\n" << drawcheck::FindingsText(found);
}

// Lines through dimension texts still known, by bridge and the struck text
// as the check names it.
struct KnownStruck
{
    const char* bridge;
    const char* text;
};

const KnownStruck kKnownStruck[] = {
    // The diaphragm section's centre cover, staggered under its chain.
    {"Closures3", "runs through \"1.75\""},
    // The facade's stirrup run over the deck's overall.
    {"FiveCells25", "runs through \"7X9.847=68.93\""},
};

// Covers too short for their texts ("5" between "59X10" and "60" under the
// half plan, between "3X10" and "90" under the manhole detail, "4" between
// "14X20" and "6" over the diaphragm's sections, "36.08" between two 6.96
// beside B-B) stood on their neighbours' lines; 半D-D's half width ran
// through its web-face chain's texts (five cells, 108-200-108): no line of a
// dimension runs through another's text but those still known.
TEST_P(LhgjOnBridges, NoLineRunsThroughADimensionText)
{
    std::vector<drawcheck::Finding> found;
    for (const drawcheck::Finding& f : drawcheck::CheckLinesThroughTexts(db()))
    {
        bool known = false;
        for (const KnownStruck& k : kKnownStruck)
            known = known || (GetParam().name == std::string(k.bridge) && f.text.find(k.text) != std::string::npos);
        if (!known)
            found.push_back(f);
    }
    EXPECT_TRUE(found.empty()) << GetParam().name << "\n" << drawcheck::FindingsText(found);
}

// The overlaps still known, by bridge and the two texts as the check names them.
struct KnownOverlap
{
    const char* bridge;
    const char* first;
    const char* second;
};

const KnownOverlap kKnownOverlaps[] = {
    // The facade's side-zone code on the bottom chamfer's dot code.
    {"ThreeCellsSolid", "\"2a\"", "\"6\""},
};

// At 1:100 the plan's chamfer dot code stood on a wall face's code ("8" on
// "1a", three and five cells); no texts overlap but those still known.
TEST_P(LhgjOnBridges, TextsStandApart)
{
    std::vector<drawcheck::Finding> found;
    for (const drawcheck::Finding& f : drawcheck::CheckDrawing(db()))
    {
        bool known = false;
        for (const KnownOverlap& k : kKnownOverlaps)
            known = known || (GetParam().name == std::string(k.bridge) && f.text.find(k.first) != std::string::npos &&
                              f.text.find(k.second) != std::string::npos);
        if (f.kind == drawcheck::FindingKind::OverlappingTexts && !known)
            found.push_back(f);
    }
    EXPECT_TRUE(found.empty()) << GetParam().name << "\n" << drawcheck::FindingsText(found);
}

INSTANTIATE_TEST_SUITE_P(Bridges, LhgjOnBridges, ::testing::ValuesIn(refbridge::ReferenceBridges()), RowName());

} // namespace
} // namespace plottest
