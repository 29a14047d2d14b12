// The columns of dimensions beside the outer webs (the bar heights, equal
// spans merged, and the overall beside them) read clear: no extension or
// dimension line of one runs through a text of another. A merged text too
// long for its run ("2X6.15", "8.37" between runs of twelve) steps out past
// its neighbours' extension lines, and the overall moves out past it where
// it must. At the joint before each cantilever segment of every reference
// and review bridge.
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
#include <map>
#include <string>

namespace
{

// Keeps the vertical dimensions measured at one x, three or more of them: a
// web's column (a slab's thickness and the depth stand alone).
void KeepWebColumns(drawcheck::Scene& scene)
{
    const auto vertical = [](const drawcheck::LinearDimension& d) {
        return std::fabs(std::cos(d.angle)) < 1e-6 && std::fabs(d.first.x - d.second.x) < 1e-6;
    };
    std::map<long long, int> atX;
    const auto key = [](double x) { return std::llround(x * 1e6); };
    for (const drawcheck::LinearDimension& d : scene.dimensions)
        if (vertical(d))
            ++atX[key(d.first.x)];
    std::erase_if(scene.dimensions, [&](const drawcheck::LinearDimension& d) {
        return !vertical(d) || atX[key(d.first.x)] < 3;
    });
}

using plottest::PlotTest;

class SectionWebColumns : public PlotTest, public ::testing::WithParamInterface<refbridge::ReferenceBridge>
{
protected:
    void SetUp() override
    {
        PlotTest::SetUp();
        m_checkAtEnd = false;
    }
};

TEST_P(SectionWebColumns, NoLineRunsThroughATextOfTheColumnsBesideTheWebs)
{
    const CKxProject project = refbridge::MakeProject(GetParam());
    sectionbartest::ForEachSegmentSection(project, [&](int segment, const CKxDrawSteelSection&, const sectionbartest::SectionMarks&) {
        drawcheck::Scene scene = drawcheck::CollectScene(db());
        KeepWebColumns(scene);
        ASSERT_GE(scene.dimensions.size(), 3u) << "segment " << segment;
        const auto struck = drawcheck::CheckLinesThroughTexts(scene);
        EXPECT_TRUE(struck.empty()) << "segment " << segment << "\n" << drawcheck::FindingsText(struck);
    });
}

// The codes and labels seated after the columns keep off their dimension
// lines: a code drawn on one (a chain text moved aside left room there)
// reads as struck through.
TEST_P(SectionWebColumns, NoDimensionLineOfTheColumnsRunsThroughACodeOrLabel)
{
    const CKxProject project = refbridge::MakeProject(GetParam());
    sectionbartest::ForEachSegmentSection(project, [&](int segment, const CKxDrawSteelSection&, const sectionbartest::SectionMarks&) {
        drawcheck::Scene scene = drawcheck::CollectScene(db());
        KeepWebColumns(scene);
        ASSERT_GE(scene.dimensions.size(), 3u) << "segment " << segment;
        // Their dimension lines alone: the extension lines run among the codes' stems.
        for (drawcheck::LinearDimension& d : scene.dimensions)
            std::erase_if(d.lines, [](const auto& l) { return std::fabs(l[0].x - l[1].x) > 1e-6; });
        const auto struck = drawcheck::CheckLinesThroughPlainTexts(scene);
        EXPECT_TRUE(struck.empty()) << "segment " << segment << "\n" << drawcheck::FindingsText(struck);
    });
}

INSTANTIATE_TEST_SUITE_P(Sections, SectionWebColumns, ::testing::ValuesIn(refbridge::AllBridges()), RowName());

} // namespace
