// The zero block's volumes without a drawing: the same numbers as the
// zero-block generator for every type, from the project's contour as it
// stands, with nothing drawn.
#include "CKxZeroBlockVolume.h"

#include "CKxDrawZeroBlock.h"

#include "PlotTestUtil.h"
#include "RowName.h"

#include "CKxProjectContour.h"
#include "CKxZeroBlock.h"

namespace plottest {
namespace {

struct VolumeCase
{
    const char* name;
    int type;
};

class ZeroBlockVolume : public PlotTest, public ::testing::WithParamInterface<VolumeCase>
{
protected:
    void SetUp() override
    {
        PlotTest::SetUp();
        CKxProject project;
        m_contour.GetDataFromProject(&project);
        m_contour.m_TrigidContour[0].m_ZeroBlock.m_iZeroBlockType = GetParam().type;
    }
    CKxProjectContour m_contour;
};

INSTANTIATE_TEST_SUITE_P(Types, ZeroBlockVolume,
                         ::testing::Values(VolumeCase{"Hollow", 0}, VolumeCase{"Solid", 1},
                                           VolumeCase{"DoubleChamber", 2}, VolumeCase{"Reinforced", 3},
                                           VolumeCase{"Unknown", 7}),
                         RowName());

TEST_P(ZeroBlockVolume, AgreesWithTheGeneratorAndDrawsNothing)
{
    const CKxZeroBlockVolume volume(m_contour);
    CKxDrawZeroBlock block;
    block.m_objContour = m_contour;
    EXPECT_EQ(volume.GetCubage(), block.GetCubage());
    EXPECT_EQ(volume.GetOneCubage(), block.GetOneCubage());
    if (GetParam().type == 7)
        EXPECT_EQ(volume.GetCubage(), 0.0);
    else
        EXPECT_GT(volume.GetCubage(), 0.0);
    EXPECT_TRUE(db().entityIds(db().modelSpaceId()).empty());
}

} // namespace
} // namespace plottest
