// The zero block's volumes without a drawing: the same numbers as the
// zero-block generator for every type, from the project's contour as it
// stands, with nothing drawn.
#include "CKxZeroBlockVolume.h"

#include "CKxContourInfo.h"
#include "CKxDrawZeroBlock.h"
#include "CKxDrawZeroView.h"

#include "GeneralDrawTestUtil.h"

#include "PlotTestUtil.h"
#include "RowName.h"

#include "CKxProjectContour.h"
#include "CKxZeroBlock.h"

#include "CurveEntities.h"

#include <cmath>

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

// A shallow girder the data check accepts (2.2 m over the pier, 2.0 m at
// mid-span): segment 1's cell at the cross beam's face is lower than its
// 0.5 m top and 0.53 m bottom haunches, which the zero block's picture
// draws shrunk to meet. Segment 1's volume counts the haunches as drawn:
// both segments take the drawn haunch areas across the cells' clear width
// (4.15 m; the haunches' across values are set to 0, so only the facing
// ones count), and the contour table's segment 1 half of it.
TEST_F(GeneralDrawTest, SegmentOneVolumeCountsAShallowCellsHaunchesAsDrawn)
{
    CKxProject project;
    project.m_Contour.m_BeamDepth.m_dPierHeigh = 2.2;
    project.m_Contour.m_BeamDepth.m_dMidHeigh = 2.0;
    project.m_Contour.m_ZeroBlock.m_adOneTopChop[2] = project.m_Contour.m_ZeroBlock.m_adOneBotChop[2] = 0.0;
    // No room for the manholes of a girder this shallow as the defaults
    // place them: none in the zero block, thinner slabs at the girder end.
    project.m_Contour.m_GirderChannels[1].m_iExist = 0;
    project.m_Contour.m_SideSpanCast.m_dTopThick = 0.5;
    project.m_Contour.m_SideSpanCast.m_dBotThick = 0.5;
    ASSERT_EQ(DataCheckErrors(project), std::vector<CString>());
    CKxProjectContour contour;
    contour.GetDataFromProject(&project);
    contour.ContourInit();

    CKxDrawZeroView view;
    view.InitByDocument(&m_owner);
    view.m_dViewScale[0] = 50.0;
    view.m_objContour = contour;
    ASSERT_EQ(view.DrawWorking(CKmPoint3d(0, 0, 0)), 1);
    const auto cells = entities(cadhost::ObjectType::Polyline, L"KW-轮廓");
    ASSERT_EQ(cells.size(), 2u);
    // Segment 1's cell: top slab, top haunch, face, bottom haunch, slab.
    const auto& cell = *static_cast<const cadhost::PolylineEntity*>(cells[1]);
    ASSERT_EQ(cell.numVerts(), 6);
    const cadhost::Point3 P1 = cell.pointAt(1), P2 = cell.pointAt(2), P3 = cell.pointAt(3), P4 = cell.pointAt(4);
    EXPECT_NEAR(P2.y, P3.y, 1e-9); // they meet
    // 20 drawing units a metre at 1:50.
    const double drawn = (std::fabs((P1.x - P2.x) * (P1.y - P2.y)) + std::fabs((P4.x - P3.x) * (P3.y - P4.y))) /
                         2.0 / (20.0 * 20.0);
    EXPECT_LT(drawn, (1.5 * 0.5 + 1.5 * 0.53) / 2.0 * 0.5); // well below the unshrunk haunches

    const CKxZeroBlockVolume with(contour);
    GirderPlotCad::CKxContourInfo info;
    info.SetContour(contour);
    const double withSegment = info.GetCantileverVolume(1, 0);
    CKxProjectContour bare = contour;
    for (int i = 0; i < 3; ++i)
        bare.m_TrigidContour[0].m_ZeroBlock.m_adOneTopChop[i] = bare.m_TrigidContour[0].m_ZeroBlock.m_adOneBotChop[i] =
            0.0;
    const CKxZeroBlockVolume without(bare);
    EXPECT_NEAR(with.GetOneCubage() - without.GetOneCubage(), 2.0 * drawn * 4.15, 1e-9);
    info.SetContour(bare);
    EXPECT_NEAR(withSegment - info.GetCantileverVolume(1, 0), drawn * 4.15, 1e-9);
}

} // namespace
} // namespace plottest
