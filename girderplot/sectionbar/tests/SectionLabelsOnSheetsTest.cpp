// The section's bar labels on the sheets that draw it (the closure's, the
// cantilever segments' and the cast segments'): two bar labels nearer than
// half their height read as touching, on the default project and the
// reference bridges.
#include "CKxSteelSheet.h"

#include "LabelCrossings.h"
#include "PlotTestUtil.h"
#include "ReferenceBridges.h"

#include "CKxProject.h"

#include "RowName.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace plottest
{
namespace
{

struct SheetCase
{
    const char* name;
    const char* bridge;
    bool (CKxSteelSheet::*draw)(const CKmPoint3d&);
    // Label pairs still nearer than half their height (the flange's level
    // label over the turned chamfer label, 0.4 of a height apart): the
    // count may only fall.
    int knownNear;
};

void PrintTo(const SheetCase& c, std::ostream* os)
{
    *os << c.name;
}

class SectionLabelsOnSheets : public PlotTest, public ::testing::WithParamInterface<SheetCase>
{
};

TEST_P(SectionLabelsOnSheets, BarLabelsKeepHalfTheirHeightApart)
{
    const refbridge::ReferenceBridge* bridge = refbridge::FindReferenceBridge(GetParam().bridge);
    ASSERT_NE(bridge, nullptr);
    InstallEmptyTitleBlock();
    SetCurrentProject(WriteProject("bridge.bxp", bridge->edit));
    CKxSteelSheet sheet;
    ASSERT_TRUE((sheet.*GetParam().draw)(CKmPoint3d()));
    const std::vector<std::string> near = BarLabelsNearerThan(db(), 0.5, -1e9, -1e9, 1e9, 1e9);
    std::string list;
    for (const std::string& pair : near)
        list += pair + "\n";
    EXPECT_LE(static_cast<int>(near.size()), GetParam().knownNear) << list;
}

const SheetCase kSheets[] = {
    // N9 over N13.
    {"HLDGJ_Default", "Default", &CKxSteelSheet::Do_HLDGJ, 0},
    // N11 and its stepped variants under N13.
    {"HLDGJ_FourCellsInclined", "FourCellsInclined", &CKxSteelSheet::Do_HLDGJ, 5},
    {"HLDGJ_Closures3", "Closures3", &CKxSteelSheet::Do_HLDGJ, 0},
    // N9 over N13 on each segment's section.
    {"LDGJ_Default", "Default", &CKxSteelSheet::Do_LDGJ, 0},
    // N9 over N15.
    {"XJGJ_Default", "Default", &CKxSteelSheet::Do_XJGJ, 0},
};

INSTANTIATE_TEST_SUITE_P(Sheets, SectionLabelsOnSheets, ::testing::ValuesIn(kSheets), RowName());

} // namespace
} // namespace plottest
