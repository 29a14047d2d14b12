// HLGJ's sections I-I and II-II on page 2, drawn by the command on every
// reference bridge: at a small scale the stirrup pieces are narrower than
// their labels, which then find no free place, stand on the manhole band's
// end-on bars and on the stirrups' legs, and on each other (N6a on N14).
// The counts still known per bridge may only fall.
#include "BridgeDraw.h"
#include "LabelCrossings.h"
#include "PlotTestUtil.h"

#include "DrawingCheck.h"
#include "HostApplication.h"
#include "KxLabelRoom.h"
#include "ReferenceBridges.h"

#include "RowName.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace refbridge
{
void PrintTo(const ReferenceBridge& bridge, std::ostream* os);
} // namespace refbridge

namespace plottest
{
namespace
{

// What is still known per bridge: labels crossed by a bar line, labels with
// no free place, labels on each other.
struct Known
{
    int crossed = 0;
    int unplaced = 0;
    int overlapping = 0;
};

Known KnownOn(const std::string& bridge)
{
    // Spans40_65_40's 2.0 m end holds its manhole inside II-II: the pieces
    // of 0.35 m above and below the manhole band are shorter than their
    // labels.
    static const std::map<std::string, Known> known{
        {"Spans40_65_40", {9, 9, 0}}, {"Spans108_200_108", {10, 10, 0}},  {"ThreeMidSpans150", {4, 4, 0}},
        {"Deck13_5", {2, 2, 0}},      {"FourCellsInclined", {10, 11, 2}}, {"Closures3", {2, 2, 0}}};
    const auto it = known.find(bridge);
    return it == known.end() ? Known() : it->second;
}

class SectionLabelTest : public PlotTest, public ::testing::WithParamInterface<refbridge::ReferenceBridge>
{
protected:
    void SetUp() override
    {
        PlotTest::SetUp();
        InstallEmptyTitleBlock();
        SetCurrentProject(WriteProject("bridge.bxp", GetParam().edit));
        cadhost::host().editor().setOutput([](const CString&) {});
        const CGirderPlotApp::CommandEntry* command = bridgetest::FindCommand("HLGJ");
        ASSERT_NE(command, nullptr);
        KxLabelRoom::ForgetReported();
        bridgetest::DrawCommand(*command);
        SaveDrawing(std::string("HLGJ_sections_") + GetParam().name);
    }

    // Page 2 of the sheet.
    static constexpr double kPage2Left = 630.0;
    static constexpr double kPage2Right = 1260.0;
};

TEST_P(SectionLabelTest, LabelsKeepOffTheBars)
{
    const std::vector<std::string> crossings = LabelsCrossedByBars(db(), kPage2Left, -1e9, kPage2Right, 1e9);
    std::string list;
    for (const std::string& crossing : crossings)
        list += crossing + "\n";
    EXPECT_LE(static_cast<int>(crossings.size()), KnownOn(GetParam().name).crossed) << list;
}

TEST_P(SectionLabelTest, EveryLabelFindsAPlace)
{
    const std::vector<CString> names = KxLabelRoom::Reported();
    std::string list;
    for (const CString& name : names)
        list += " \"" + name.ToUtf8() + "\"";
    EXPECT_LE(static_cast<int>(names.size()), KnownOn(GetParam().name).unplaced) << "no free place for" << list;
}

TEST_P(SectionLabelTest, LabelsStandApart)
{
    int overlapping = 0;
    std::string list;
    for (const drawcheck::Finding& f : drawcheck::CheckDrawing(db()))
        if (f.kind == drawcheck::FindingKind::OverlappingTexts && f.text.find("on page 2") != std::string::npos)
        {
            list += f.text + "\n";
            ++overlapping;
        }
    EXPECT_LE(overlapping, KnownOn(GetParam().name).overlapping) << list;
}

INSTANTIATE_TEST_SUITE_P(Bridges, SectionLabelTest, ::testing::ValuesIn(refbridge::ReferenceBridges()), RowName());

} // namespace
} // namespace plottest
