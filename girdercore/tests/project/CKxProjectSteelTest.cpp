// The reinforcement view the drawing code works on, filled from a project
// read back from its file.
#include "CKxProject.h"
#include "CKxProjectSteel.h"
#include "DataBytes.h"
#include "ProjectReadBack.h"

#include <gtest/gtest.h>

TEST(ProjectSteel, NullProjectChangesNothing)
{
    CKxProjectSteel view;
    view.m_SupportSteelNet.m_dWidth = 7.0;
    EXPECT_EQ(view.GetDataFromProject(nullptr), 0);
    EXPECT_DOUBLE_EQ(view.m_SupportSteelNet.m_dWidth, 7.0);
}

TEST(ProjectSteel, EveryMemberIsTheProjectsOwn)
{
    CKxProject source;
    source.m_Steel.m_SteelCross.m_SupportSteelNet.m_dWidth = 0.9;
    source.m_Steel.m_SupportSteelNet.m_dWidth = 1.6;
    source.m_Steel.m_SteelGeneral.m_Protection.ParamClear();
    const CKxProject project = ReadBack(source);

    CKxProjectSteel view;
    view *= 3.0; // nothing of an earlier state survives a fill
    ASSERT_EQ(view.GetDataFromProject(&project), 1);
    const CKxSteelGeneral& general = project.m_Steel.m_SteelGeneral;
    EXPECT_TRUE(SamePayload(view.m_SteelProtection, general.m_Protection));
    EXPECT_TRUE(SamePayload(view.m_Concrete, general.m_Concrete));
    EXPECT_TRUE(SamePayload(view.m_SteelFabric, general.m_Fabric));
    EXPECT_TRUE(SamePayload(view.m_Stirrup, general.m_Stirrup));
    EXPECT_TRUE(SamePayload(view.m_LongitudinalSteel, general.m_Longitudinal));
    EXPECT_TRUE(SamePayload(view.m_TransverseSteel, general.m_Transverse));
    EXPECT_TRUE(SamePayload(view.m_AuxiliarySteel, general.m_Auxiliary));
    EXPECT_TRUE(SamePayload(view.m_CantaThickenSteel, general.m_CantaThicken));
    EXPECT_TRUE(SamePayload(view.m_CheckHoleSteel, general.m_CheckHole));
    EXPECT_TRUE(SamePayload(view.m_ChopSteel, general.m_Chop));
    EXPECT_TRUE(SamePayload(view.m_SteelCross, project.m_Steel.m_SteelCross));
    EXPECT_TRUE(SamePayload(view.m_DiaphragmSteel, project.m_Steel.m_DiaphragmSteel));
    EXPECT_TRUE(SamePayload(view.m_SupportSteelNet, project.m_Steel.m_SupportSteelNet));
    // The zero-block mesh, not the cross beam's.
    EXPECT_DOUBLE_EQ(view.m_SupportSteelNet.m_dWidth, 1.6);
    EXPECT_DOUBLE_EQ(view.m_SteelCross.m_SupportSteelNet.m_dWidth, 0.9);
}

TEST(ProjectSteel, CrossBeamMeshTravelsInsideTheCrossBeam)
{
    CKxProject project;
    CKxProjectSteel view;
    view.GetDataFromProject(&project);
    const Bytes zeroBlockMesh = StoredBytes(view.m_SupportSteelNet);
    project.m_Steel.m_SteelCross.m_SupportSteelNet.m_dSpace = 0.25;
    view.GetDataFromProject(&project);
    EXPECT_DOUBLE_EQ(view.m_SteelCross.m_SupportSteelNet.m_dSpace, 0.25);
    EXPECT_EQ(StoredBytes(view.m_SupportSteelNet), zeroBlockMesh);
}

TEST(ProjectSteel, ScalingTheViewScalesLengthsOnlyAndLeavesTheProject)
{
    const CKxProject project;
    CKxProjectSteel view;
    view.GetDataFromProject(&project);
    view *= 1000.0;
    EXPECT_DOUBLE_EQ(view.m_SteelCross.m_Protection.m_dTopCover, 90.0);
    EXPECT_DOUBLE_EQ(view.m_DiaphragmSteel.m_dVertTransSpace, 130.0);
    EXPECT_DOUBLE_EQ(view.m_DiaphragmSteel.m_dHorizVertSpace, 130.0);
    EXPECT_EQ(view.m_DiaphragmSteel.m_VertBar.iDiameter, 28);
    EXPECT_EQ(view.m_SupportSteelNet.m_Bar.iDiameter, 12);
    EXPECT_EQ(view.m_SupportSteelNet.m_iLayerCount, 4);
    EXPECT_TRUE(SamePayload(view.m_Concrete, project.m_Steel.m_SteelGeneral.m_Concrete));
    EXPECT_DOUBLE_EQ(project.m_Steel.m_SteelCross.m_Protection.m_dTopCover, 0.09);

    const CKxProjectSteel copy = view;
    EXPECT_DOUBLE_EQ(copy.m_DiaphragmSteel.m_dVertTransSpace, 130.0);
    CKxProjectSteel assigned;
    assigned = view;
    EXPECT_TRUE(SamePayload(assigned.m_SteelCross, view.m_SteelCross));

    view.GetDataFromProject(&project);
    EXPECT_DOUBLE_EQ(view.m_DiaphragmSteel.m_dVertTransSpace, 0.13);
}
