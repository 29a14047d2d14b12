// HLGJ's sections I-I and II-II on page 2, drawn by the command on every
// reference bridge: at a small scale the stirrup pieces are narrower than
// their labels, which then go out of the section in a row on leaders; no
// label stands on a bar line or another label, each finds a free place.
#include "HlgjOnBridge.h"
#include "LabelCrossings.h"
#include "PlotTestUtil.h"

#include "DrawingCheck.h"
#include "HostApplication.h"
#include "KxLabelRoom.h"
#include "ReferenceBridges.h"

#include "RowName.h"

#include <ostream>
#include <string>
#include <vector>

namespace plottest
{
namespace
{

class SectionLabelTest : public HlgjOnBridge
{
protected:
    void SetUp() override
    {
        HlgjOnBridge::SetUp();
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
    EXPECT_TRUE(crossings.empty()) << list;
}

TEST_P(SectionLabelTest, LeadersCrossNoLabel)
{
    const std::vector<std::string> crossings = BarLabelsCrossedByLeaders(db(), kPage2Left, -1e9, kPage2Right, 1e9);
    std::string list;
    for (const std::string& crossing : crossings)
        list += crossing + "\n";
    EXPECT_TRUE(crossings.empty()) << list;
}

TEST_P(SectionLabelTest, EveryLabelFindsAPlace)
{
    const std::vector<CString> names = KxLabelRoom::Reported();
    std::string list;
    for (const CString& name : names)
        list += " \"" + name.ToUtf8() + "\"";
    EXPECT_TRUE(names.empty()) << "no free place for" << list;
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
    EXPECT_EQ(overlapping, 0) << list;
}

INSTANTIATE_TEST_SUITE_P(Bridges, SectionLabelTest, ::testing::ValuesIn(refbridge::ReferenceBridges()), RowName());

} // namespace
} // namespace plottest
