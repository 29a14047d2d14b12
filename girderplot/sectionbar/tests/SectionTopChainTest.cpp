// The row of dimensions over a section (the top slab's bar chain and the
// overall width over it) reads clear: no extension or dimension line of one
// runs through a text of another. A chain text too wide for its run (the
// fitted spacings between the bar groups of a multi-cell deck at 1:100)
// steps a tier out over its run instead of standing on its neighbours'
// extension lines, and the overall rises over the tier. At the joint before
// each cantilever segment of every reference and review bridge.
#include "CKxDrawSteelSection.h"

#include "PlotTestUtil.h"
#include "SegmentSection.h"

#include "DrawingCheck.h"
#include "DrawingScene.h"
#include "ReferenceBridges.h"
#include "ReviewBridges.h"

#include "CKxProject.h"

#include "RowName.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace
{

using plottest::PlotTest;

class SectionTopChain : public PlotTest, public ::testing::WithParamInterface<refbridge::ReferenceBridge>
{
protected:
    void SetUp() override
    {
        PlotTest::SetUp();
        m_checkAtEnd = false;
    }
};

TEST_P(SectionTopChain, NoLineRunsThroughATextOfTheRowOverTheSection)
{
    const CKxProject project = refbridge::MakeProject(GetParam());
    sectionbartest::ForEachSegmentSection(project, [&](int segment, const CKxDrawSteelSection& engine, const sectionbartest::SectionMarks&) {
        double top = -std::numeric_limits<double>::max();
        for (int i = 0; i < engine.m_arrTopBar.GetSize(); ++i)
            top = std::max(top, engine.m_arrTopBar[i].y);
        // The horizontal dimensions measured from over the top bars: the row.
        drawcheck::Scene scene = drawcheck::CollectScene(db());
        std::erase_if(scene.dimensions, [top](const drawcheck::LinearDimension& d) {
            return std::fabs(std::sin(d.angle)) > 1e-6 || d.first.y <= top + 1.0 || d.second.y <= top + 1.0;
        });
        ASSERT_GE(scene.dimensions.size(), 3u) << "segment " << segment;
        const auto struck = drawcheck::CheckLinesThroughTexts(scene);
        EXPECT_TRUE(struck.empty()) << "segment " << segment << "\n" << drawcheck::FindingsText(struck);
    });
}

INSTANTIATE_TEST_SUITE_P(Sections, SectionTopChain, ::testing::ValuesIn(refbridge::AllBridges()), RowName());

} // namespace
