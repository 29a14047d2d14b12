// Contour queries on the default project (areas and volumes against the
// section and the zero-block generator) and the outline record's copy and
// clear.
#include "CKxContourInfo.h"
#include "RowName.h"
#include "CKxContourOurData.h"
#include "CKxDrawZeroBlock.h"

#include "CKxProject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class CKxContourInfoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CKxProject project;
        CKxProjectContour contour;
        ASSERT_EQ(contour.GetDataFromProject(&project), 1);
        contour.ContourInit();
        m_info.SetContour(contour);
    }
    CKxLongitudinalStag& stag() { return m_info.m_TrigidContour[0].m_LongitudinalStag; }
    CKxZeroBlock& zero() { return m_info.m_TrigidContour[0].m_ZeroBlock; }
    double Prism(int n) const
    {
        const double a0 = m_info.GetCantileverSectArea(m_info.GetCantileverSectX(n - 1, 0), 0);
        const double a1 = m_info.GetCantileverSectArea(m_info.GetCantileverSectX(n, 0), 0);
        return (a0 + a1) / 2.0 * m_info.m_TrigidContour[0].m_LongitudinalStag.m_adSegmentLength[n - 1];
    }

    GirderPlotCad::CKxContourInfo m_info;
};

struct ForeignFrameCase
{
    const char* name;
    std::function<double(const GirderPlotCad::CKxContourInfo&)> query;
};

class ContourInfoForeignFrame : public CKxContourInfoTest, public ::testing::WithParamInterface<ForeignFrameCase>
{
};

INSTANTIATE_TEST_SUITE_P(
    ContourInfo, ContourInfoForeignFrame,
    ::testing::Values(
        ForeignFrameCase{"Count", [](const auto& i) { return double(i.GetCantileverCount(1)); }},
        ForeignFrameCase{"SectX", [](const auto& i) { return i.GetCantileverSectX(2, 1); }},
        ForeignFrameCase{"Depth", [](const auto& i) { return i.GetBeamHeigh(10.0, 1); }},
        ForeignFrameCase{"PlateThick", [](const auto& i) { return i.GetPlateThick(10.0, 1); }},
        ForeignFrameCase{"WebWidth", [](const auto& i) { return i.GetWebWidth(10.0, 1, 1); }},
        ForeignFrameCase{"Area", [](const auto& i) { return i.GetCantileverSectArea(10.0, 1); }},
        ForeignFrameCase{"Volume", [](const auto& i) { return i.GetCantileverVolume(3, 1); }},
        ForeignFrameCase{"ZeroVolume", [](const auto& i) { return i.GetCantileverVolume(0, 1); }}),
    RowName());

TEST_P(ContourInfoForeignFrame, AnswersZero)
{
    EXPECT_EQ(GetParam().query(m_info), 0.0);
}

TEST_F(CKxContourInfoTest, CountsAndStationsFollowTheSegmentLayout)
{
    EXPECT_EQ(m_info.GetCantileverCount(0), 14);
    const double face = m_info.GetCantileverSectX(0, 0);
    EXPECT_NEAR(face - m_info.GetCantileverSectX(2, 0), 7.0, 1e-9);
    EXPECT_GT(m_info.GetBeamHeigh(face, 0), m_info.GetBeamHeigh(0.0, 0));
    EXPECT_NEAR(m_info.GetBeamHeigh(face, 0), 7.2, 1e-9);
}

TEST_F(CKxContourInfoTest, AreaGrowsWithDepthTowardsThePier)
{
    const double tip = m_info.GetCantileverSectArea(0.0, 0);
    const double root = m_info.GetCantileverSectArea(m_info.GetCantileverSectX(0, 0), 0);
    EXPECT_GT(tip, 1.0);
    EXPECT_GT(root, tip);
}

TEST_F(CKxContourInfoTest, ZeroSegmentIsTheZeroBlockCubage)
{
    GirderPlotCad::CKxDrawZeroBlock block;
    block.m_objContour = m_info;
    EXPECT_NEAR(m_info.GetCantileverVolume(0, 0), block.GetCubage(), 1e-9);
    EXPECT_GT(m_info.GetCantileverVolume(0, 0), 0.0);
}

TEST_F(CKxContourInfoTest, LaterSegmentsArePlainPrisms)
{
    EXPECT_NEAR(m_info.GetCantileverVolume(2, 0), Prism(2), 1e-12);
    EXPECT_NEAR(m_info.GetCantileverVolume(14, 0), Prism(14), 1e-12);
    EXPECT_EQ(m_info.GetCantileverVolume(15, 0), 0.0);
}

TEST_F(CKxContourInfoTest, SegmentOneTakesHalfTheChamfersOnlyOfAShortZeroBlock)
{
    // Default: block 5 m, cross beam 5 m, top chamfer 1.5 m along: the
    // chamfers reach into segment 1.
    const auto& s = m_info.m_BoxGriderSection;
    const auto& frame = m_info.m_TrigidContour[0];
    const double w = s.m_dTopWidth - 2.0 * (s.m_dArmChop1Width + s.m_dArmChop2Width) -
                     2.0 * frame.m_WebWidth.SideThick(0, 1);
    const double h = 7.2 - s.m_dTopThick - 1.3;
    const double share = ((1.5 * 0.5 + 1.5 * 0.53) * w + (1.5 * 0.5 + 1.5 * 0.5) * h) / 2.0;
    EXPECT_NEAR(m_info.GetCantileverVolume(1, 0) - Prism(1), share, 1e-9);

    stag().m_dZeroBlockLength = zero().m_dCrossBeamWidth + 2.0 * zero().m_adOneTopChop[0];
    EXPECT_NEAR(m_info.GetCantileverVolume(1, 0), Prism(1), 1e-12);
}

TEST_F(CKxContourInfoTest, ClosuresDifferOnlyByTheirLength)
{
    stag().m_dSideClosureLength = 3.0;
    stag().m_dMidClosureLength = 2.0;
    const double area = m_info.GetCantileverSectArea(0.0, 0);
    EXPECT_NEAR(m_info.GetCantileverCloseVolume(1), 3.0 * area, 1e-12);
    EXPECT_NEAR(m_info.GetCantileverCloseVolume(0), 2.0 * area, 1e-12);
}

class CKxContourOurDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CKmPoint3d p(1, 2, 0);
        m_data.m_arrFacadeTop[0].Add(p);
        m_data.m_arrFacadeBottom[1].Add(p);
        m_data.m_arrPlaneMidWeb[0].Add(p);
        m_data.m_arrPlaneBottomCell[1].Add(p);
        m_data.m_arrPlaneBottomCell[1].Add(p);
        for (int m = 0; m < 2; ++m)
            for (int k = 0; k < 2; ++k)
                m_data.m_ptPlaneAxisPair[m][k] = CKmPoint3d(m + 1, k + 1, 0);
    }
    GirderPlotCad::CKxContourOurData m_data;
};

TEST_F(CKxContourOurDataTest, AssignmentCopiesEveryListAndAllFourPoints)
{
    GirderPlotCad::CKxContourOurData copy;
    copy.m_arrPlaneWebInner[0].Add(CKmPoint3d(9, 9, 0));
    copy = m_data;
    EXPECT_EQ(copy.m_arrFacadeTop[0].GetSize(), 1);
    EXPECT_EQ(copy.m_arrFacadeBottom[1].GetSize(), 1);
    EXPECT_EQ(copy.m_arrPlaneMidWeb[0].GetSize(), 1);
    EXPECT_EQ(copy.m_arrPlaneBottomCell[1].GetSize(), 2);
    EXPECT_EQ(copy.m_arrPlaneWebInner[0].GetSize(), 0);
    EXPECT_DOUBLE_EQ(copy.m_ptPlaneAxisPair[0][1].y, 2.0);
    EXPECT_DOUBLE_EQ(copy.m_ptPlaneAxisPair[1][0].x, 2.0);
}

TEST_F(CKxContourOurDataTest, ClearLeavesNoPointAndAllReferencesAtTheOrigin)
{
    m_data.ParamClear();
    for (const auto* group : {m_data.m_arrFacadeTop, m_data.m_arrFacadeBottom, m_data.m_arrPlaneMidWeb,
                              m_data.m_arrPlaneBottomCell})
        for (int page = 0; page < 2; ++page)
            EXPECT_EQ(group[page].GetSize(), 0);
    for (const auto& pair : m_data.m_ptPlaneAxisPair)
        for (const CKmPoint3d& pt : pair)
            EXPECT_TRUE(pt.x == 0.0 && pt.y == 0.0 && pt.z == 0.0);
}

TEST_F(CKxContourOurDataTest, SelfAssignmentKeepsTheLists)
{
    auto& alias = m_data;
    m_data = alias;
    EXPECT_EQ(m_data.m_arrPlaneBottomCell[1].GetSize(), 2);
}

} // namespace
