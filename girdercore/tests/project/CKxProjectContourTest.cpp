// The contour view the drawing code works on, filled from a project read
// back from its file.
#include "CKxProject.h"
#include "CKxProjectContour.h"
#include "DataBytes.h"
#include "ProjectReadBack.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ProjectContourFill, NullProjectChangesNothing)
{
    CKxProjectContour view;
    view.m_TransSlope.m_dCrownDist = 3.0;
    EXPECT_EQ(view.GetDataFromProject(nullptr), 0);
    EXPECT_DOUBLE_EQ(view.m_TransSlope.m_dCrownDist, 3.0);
}

TEST(ProjectContourFill, OutlineObjectsAreThoseOfTheProject)
{
    CKxProject source;
    source.m_General.m_SpanLayout.m_dSideSpan = 70.0;
    source.m_General.m_SupportSet.m_dEndDistance = 0.8;
    source.m_Contour.m_AirVent.m_dDiameter = 0.15;
    const CKxProject project = ReadBack(source);

    CKxProjectContour view;
    ASSERT_EQ(view.GetDataFromProject(&project), 1);
    const CKxContour& contour = project.m_Contour;
    EXPECT_TRUE(SamePayload(view.m_SpanLayout, project.m_General.m_SpanLayout));
    EXPECT_TRUE(SamePayload(view.m_SupportSet, project.m_General.m_SupportSet));
    EXPECT_TRUE(SamePayload(view.m_TransSlope, project.m_General.m_TransSlope));
    EXPECT_TRUE(SamePayload(view.m_ExpaJointRabet, contour.m_ExpaJointRabet));
    EXPECT_TRUE(SamePayload(view.m_SideSpanCast, contour.m_SideSpanCast));
    EXPECT_TRUE(SamePayload(view.m_BoxGriderSection, contour.m_BoxGriderSection));
    for (int i = 0; i < CKxContour::ChannelCount; ++i)
        EXPECT_TRUE(SamePayload(view.m_GirderChannels[i], contour.m_GirderChannels[i])) << i;
    EXPECT_TRUE(SamePayload(view.m_CheckHole, contour.m_CheckHole));
    EXPECT_TRUE(SamePayload(view.m_AirVent, contour.m_AirVent));
    EXPECT_TRUE(SamePayload(view.m_WeepHole, contour.m_WeepHole));
    EXPECT_TRUE(SamePayload(view.m_DripChannel, contour.m_DripChannel));
    EXPECT_TRUE(SamePayload(view.m_MidSpanDiaphragm, contour.m_MidSpanDiaphragm));

    const CKxTrigidContour& sampler = view.m_TrigidContour[0];
    EXPECT_TRUE(SamePayload(sampler.m_LongitudinalStag, contour.m_LongitudinalStag));
    // The sampler has placed the depth law and filled the web tables.
    EXPECT_EQ(sampler.m_BeamDepth.GetVersion(), contour.m_BeamDepth.GetVersion());
    EXPECT_TRUE(SamePayload(sampler.m_BasePlateThick, contour.m_BasePlateThick));
    for (int i = 0; i < 7; ++i)
        EXPECT_DOUBLE_EQ(sampler.m_WebWidth.m_adSideThick[i], contour.m_WebWidth.m_adSideThick[i]) << i;
    EXPECT_TRUE(SamePayload(sampler.m_GirderChannels, contour.m_GirderChannels[CKxContour::ChannelZeroBlock]));
    // A hollow zero block is the project's, field for field.
    EXPECT_EQ(sampler.m_ZeroBlock.m_iZeroBlockType, 0);
    EXPECT_TRUE(SamePayload(sampler.m_ZeroBlock, contour.m_ZeroBlock));
    EXPECT_DOUBLE_EQ(view.m_SpanLayout.m_dSideSpan, 70.0);
}

TEST(ProjectContourFill, ZeroHalfDeckWidthIsCompletedInTheViewOnly)
{
    CKxProject project;
    project.m_General.m_TransSlope.m_dCrownDist = 0.0;
    project.m_Contour.m_BoxGriderSection.m_dTopWidth = 12.0;
    CKxProjectContour view;
    view.GetDataFromProject(&project);
    view.ContourInit();
    EXPECT_DOUBLE_EQ(view.m_TransSlope.m_dCrownDist, 6.0);
    EXPECT_DOUBLE_EQ(project.m_General.m_TransSlope.m_dCrownDist, 0.0);
}

TEST(ProjectContourFill, SolidZeroBlockTakesTheSectionAtTheEndOfSegmentOne)
{
    CKxProject source;
    source.m_Contour.m_ZeroBlock.m_iZeroBlockType = 1;
    source.m_Contour.m_BoxGriderSection.m_dTopThick = 0.55;
    source.m_Contour.m_WebWidth.m_adSideThick[1] = 0.75;
    source.m_Contour.m_WebWidth.m_adMidThick[1] = 0.7;
    const CKxProject project = ReadBack(source);

    CKxProjectContour view;
    ASSERT_EQ(view.GetDataFromProject(&project), 1);
    const CKxZeroBlock& zero = view.m_TrigidContour[0].m_ZeroBlock;
    const CKxBoxGriderSection& box = project.m_Contour.m_BoxGriderSection;
    EXPECT_DOUBLE_EQ(zero.m_dTopThick, 0.55);
    // The bottom slab at station 54.0, the joint after segment 1.
    EXPECT_NEAR(zero.m_dBotThick, 1.191270, 5e-7);
    CKxTrigidContour sampler = view.m_TrigidContour[0];
    sampler.InitModulus();
    EXPECT_DOUBLE_EQ(zero.m_dBotThick, sampler.GetPlateThick(54.0));
    EXPECT_DOUBLE_EQ(sampler.GetCantileverSectX(1), 54.0);
    EXPECT_DOUBLE_EQ(zero.m_dSideWebWidth, 0.75);
    EXPECT_DOUBLE_EQ(zero.m_dMidWebWidth, 0.7);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_DOUBLE_EQ(zero.m_adZeroTopChop[i], zero.m_adOneTopChop[i]) << i;
        EXPECT_DOUBLE_EQ(zero.m_adZeroBotChop[i], zero.m_adOneBotChop[i]) << i;
    }
    EXPECT_DOUBLE_EQ(zero.m_dRoomTopChopWidth, box.m_dRoomTopChopWidth);
    EXPECT_DOUBLE_EQ(zero.m_dRoomTopChopHeigh, box.m_dRoomTopChopHeigh);
    EXPECT_DOUBLE_EQ(zero.m_dRoomBotChopWidth, box.m_dRoomBotChopWidth);
    EXPECT_DOUBLE_EQ(zero.m_dRoomBotChopHeigh, box.m_dRoomBotChopHeigh);
    EXPECT_DOUBLE_EQ(zero.m_dSpecialChopWidth, box.m_dSpecialChopWidth);
    EXPECT_EQ(zero.m_iTopChopMode, project.m_Contour.m_ZeroBlock.m_iTopChopMode);
    // The project keeps its own zero block.
    EXPECT_DOUBLE_EQ(project.m_Contour.m_ZeroBlock.m_dBotThick, CKxZeroBlock().m_dBotThick);
}

TEST(ProjectContourFill, NormalWebThicknessOfASlopedWebBecomesAWidth)
{
    CKxProject project;
    project.m_Contour.m_ZeroBlock.m_iZeroBlockType = 1;
    project.m_Contour.m_WebWidth.m_iWebWidthMode = 1;
    project.m_Contour.m_WebWidth.m_dWebSlope = 4.0;
    project.m_Contour.m_WebWidth.m_adSideThick[1] = 0.6;
    CKxProjectContour view;
    view.GetDataFromProject(&project);
    EXPECT_DOUBLE_EQ(view.m_TrigidContour[0].m_ZeroBlock.m_dSideWebWidth, 0.6 * std::sqrt(17.0) / 4.0);
}
