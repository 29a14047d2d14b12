// HLGJ drawn by the command on every reference bridge keeps its texts apart
// and its chains adding up. A bearing at a web's face put the stirrups' code
// circle on the mesh's layer chain ("5" on "3X15", three and five cells); a
// height chain's text led off its part landed on a cantilever end's "38"
// (three cells); a sloped web's section printed its height "355.367" over
// parts that add up to 355.37 (Sloped5Deep). The spans' chain over I-I ran
// its "9X10.57=95.125" wider than its span, through its neighbours' and the
// overall's extension lines (three and five cells); the facade's tip rows
// ("22", "38" and "60" beside "4X15") drew one over another (three cells).
#include "HlgjOnBridge.h"

#include "DrawingCheck.h"

#include "RowName.h"

#include <vector>

namespace plottest
{
namespace
{

using drawcheck::FindingKind;

class HlgjLayoutTest : public HlgjOnBridge
{
};

TEST_P(HlgjLayoutTest, TextsStandApartAndChainsAddUp)
{
    std::vector<drawcheck::Finding> found;
    for (const drawcheck::Finding& f : drawcheck::CheckDrawing(db()))
        if (f.kind == FindingKind::OverlappingTexts || f.kind == FindingKind::ChainDoesNotAddUp)
            found.push_back(f);
    EXPECT_TRUE(found.empty()) << GetParam().name << "\n" << drawcheck::FindingsText(found);
}

TEST_P(HlgjLayoutTest, NoDimensionLineRunsThroughAnotherDimensionsText)
{
    const std::vector<drawcheck::Finding> struck = drawcheck::CheckLinesThroughTexts(db());
    EXPECT_TRUE(struck.empty()) << GetParam().name << "\n" << drawcheck::FindingsText(struck);
}

INSTANTIATE_TEST_SUITE_P(Bridges, HlgjLayoutTest, ::testing::ValuesIn(refbridge::ReferenceBridges()), RowName());

} // namespace
} // namespace plottest
