// The prestressing part: default layout, copying, scaling, the reserve
// correction, binding and storing.
#include "CKxPretensionBundle.h"
#include "CKxProject.h"
#include "CKxProjectContour.h"
#include "DataBytes.h"
#include "ProjectReadBack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Every tendon's pointers, sheet by sheet.
template <typename Check>
void ForEachTendon(const CKxPretensionBundle& part, Check check)
{
    auto sheet = [&](const auto& s) {
        for (int i = 0; i < s.GetSize(); ++i)
            check(s.m_aBundle[i]);
    };
    sheet(part.m_TopStrandSheet);
    sheet(part.m_WebStrandSheet);
    sheet(part.m_SideTStrandSheet);
    sheet(part.m_MidTStrandSheet);
    sheet(part.m_SideBStrandSheet);
    sheet(part.m_MidBStrandSheet);
}
} // namespace

TEST(PretensionBundle, NewPartHasTheDefaultLayout)
{
    const CKxPretensionBundle part;
    EXPECT_EQ(part.GetVersion(), 1);
    EXPECT_EQ(part.m_TopStrandSheet.GetSize(), 15);
    EXPECT_EQ(part.m_WebStrandSheet.GetSize(), 12);
    EXPECT_EQ(part.m_SideTStrandSheet.GetSize(), 3);
    EXPECT_EQ(part.m_MidTStrandSheet.GetSize(), 1);
    EXPECT_EQ(part.m_SideBStrandSheet.GetSize(), 7);
    EXPECT_EQ(part.m_MidBStrandSheet.GetSize(), 12);
    EXPECT_EQ(part.m_StrandKeySheet.m_aSideWebOut.GetSize() + part.m_StrandKeySheet.m_aSideWebInner.GetSize() +
                  part.m_StrandKeySheet.m_aMidWeb.GetSize() + part.m_StrandKeySheet.m_aBoxCenter.GetSize(),
              39 + 31 + 10 + 4);
    EXPECT_TRUE(Messages(part).empty());
}

TEST(PretensionBundle, ClearedPartReportsOnlyTheSpecifications)
{
    CKxPretensionBundle part;
    part.ParamClear();
    EXPECT_EQ(part.m_TopStrandSheet.GetSize(), 0);
    EXPECT_EQ(part.m_StrandKeySheet.m_aSideWebOut.GetSize(), 0);
    CKxStrandSpecifications specifications;
    specifications.ParamClear();
    EXPECT_EQ(Messages(part), Messages(specifications));
    EXPECT_EQ(Messages(part).size(), 4u);

    part.ParamInit();
    EXPECT_TRUE(SamePayload(part, CKxPretensionBundle()));
}

TEST(PretensionBundle, InitDataRestoresTheTendonsAndKeepsTheSpecifications)
{
    CKxPretensionBundle part;
    part.m_StrandSpecifications.m_dWorkLen = 0.8;
    part.m_TopStrandSheet.RemoveAll();
    part.m_StrandKeySheet.m_aMidWeb.RemoveAll();
    part.InitData();
    EXPECT_EQ(part.m_TopStrandSheet.GetSize(), 15);
    EXPECT_TRUE(SamePayload(part.m_StrandKeySheet, CKxStrandKeySheet()));
    EXPECT_DOUBLE_EQ(part.m_StrandSpecifications.m_dWorkLen, 0.8);
}

TEST(PretensionBundle, CorrectionPushesTheReservesIntoTheClosureTendons)
{
    CKxPretensionBundle part;
    CKxStrandReserve& reserve = part.m_StrandSpecifications.m_StrandReserve;
    reserve.m_dSideTopSlab = 0.11;
    reserve.m_dSideTopBeamEnd = 0.12;
    reserve.m_dSideTopNoBeamEnd = 0.13;
    reserve.m_dMidTopSlab = 0.14;
    reserve.m_dMidTopNoBeamEnd = 0.45;
    reserve.m_dSideBotSlab = 0.16;
    reserve.m_dSideBotNoBeamEnd = 0.17;
    reserve.m_dMidBotSlab = 0.18;
    reserve.m_dMidBotNoBeamEnd = 0.19;
    const Bytes top = StoredBytes(part.m_TopStrandSheet);
    const Bytes web = StoredBytes(part.m_WebStrandSheet);
    part.ParamCorrection();

    for (int i = 0; i < part.m_SideTStrandSheet.GetSize(); ++i)
    {
        const CKxSideTBundle& b = part.m_SideTStrandSheet.m_aBundle[i];
        EXPECT_DOUBLE_EQ(b.GetTopReserved(), 0.11);
        EXPECT_DOUBLE_EQ(b.GetBeamReserved(), 0.12);
        EXPECT_DOUBLE_EQ(b.GetNoBeamReserved(), 0.13);
    }
    for (int i = 0; i < part.m_MidTStrandSheet.GetSize(); ++i)
    {
        EXPECT_DOUBLE_EQ(part.m_MidTStrandSheet.m_aBundle[i].GetTReserved(), 0.14);
        EXPECT_DOUBLE_EQ(part.m_MidTStrandSheet.m_aBundle[i].GetReserved(), 0.45);
    }
    for (int i = 0; i < part.m_SideBStrandSheet.GetSize(); ++i)
    {
        EXPECT_DOUBLE_EQ(part.m_SideBStrandSheet.m_aBundle[i].GetBReserved(), 0.16);
        EXPECT_DOUBLE_EQ(part.m_SideBStrandSheet.m_aBundle[i].GetNoBeamReserved(), 0.17);
    }
    for (int i = 0; i < part.m_MidBStrandSheet.GetSize(); ++i)
    {
        EXPECT_DOUBLE_EQ(part.m_MidBStrandSheet.m_aBundle[i].GetBReserved(), 0.18);
        EXPECT_DOUBLE_EQ(part.m_MidBStrandSheet.m_aBundle[i].GetReserved(), 0.19);
    }
    EXPECT_EQ(StoredBytes(part.m_TopStrandSheet), top);
    EXPECT_EQ(StoredBytes(part.m_WebStrandSheet), web);
}

TEST(PretensionBundle, ScalingLeavesKeysStressAndModulus)
{
    CKxPretensionBundle part;
    const CKxPretensionBundle defaults;
    part *= 1000.0;
    EXPECT_DOUBLE_EQ(part.m_StrandSpecifications.m_dWorkLen, 1000.0 * defaults.m_StrandSpecifications.m_dWorkLen);
    EXPECT_DOUBLE_EQ(part.m_StrandSpecifications.m_StrandReserve.m_dMidBotSlab,
                     1000.0 * defaults.m_StrandSpecifications.m_StrandReserve.m_dMidBotSlab);
    EXPECT_DOUBLE_EQ(part.m_SideTStrandSheet.m_aBundle[0].GetTopReserved(),
                     1000.0 * defaults.m_SideTStrandSheet.m_aBundle[0].GetTopReserved());
    EXPECT_DOUBLE_EQ(part.m_StrandSpecifications.m_dTensileStress, defaults.m_StrandSpecifications.m_dTensileStress);
    EXPECT_DOUBLE_EQ(part.m_StrandSpecifications.m_dReboundModulus, defaults.m_StrandSpecifications.m_dReboundModulus);
    EXPECT_TRUE(SamePayload(part.m_StrandKeySheet, defaults.m_StrandKeySheet));
    part /= 1000.0;
    EXPECT_DOUBLE_EQ(part.m_StrandSpecifications.m_dWorkLen, defaults.m_StrandSpecifications.m_dWorkLen);
}

TEST(PretensionBundle, BindingReachesEveryTendonAndNeitherCopyNorLoadCarriesIt)
{
    CKxPretensionBundle part;
    CKxProjectContour view;
    EXPECT_EQ(part.SetContourData(&view), 1);
    EXPECT_EQ(part.SetSpecifications(&part.m_StrandSpecifications), 1);
    int tendons = 0;
    ForEachTendon(part, [&](const CKxStrandBundle& b) {
        ++tendons;
        EXPECT_EQ(b.GetContourData(), &view);
        EXPECT_EQ(b.GetSpecifications(), &part.m_StrandSpecifications);
    });
    EXPECT_EQ(tendons, 15 + 12 + 3 + 1 + 7 + 12);

    const CKxPretensionBundle copy(part);
    ForEachTendon(copy, [](const CKxStrandBundle& b) {
        EXPECT_EQ(b.GetContourData(), nullptr);
        EXPECT_EQ(b.GetSpecifications(), nullptr);
    });

    CKxPretensionBundle loaded;
    const Bytes bytes = StoredBytes(part);
    EXPECT_EQ(LoadBytes(loaded, bytes), bytes.size());
    EXPECT_TRUE(SamePayload(loaded, part));
    ForEachTendon(loaded, [](const CKxStrandBundle& b) {
        EXPECT_EQ(b.GetContourData(), nullptr);
        EXPECT_EQ(b.GetSpecifications(), nullptr);
    });
}

TEST(PretensionBundle, SelfAssignmentKeepsTheTendons)
{
    CKxPretensionBundle part;
    CKxProjectContour view;
    part.SetContourData(&view);
    CKxPretensionBundle& same = part;
    part = same;
    EXPECT_EQ(part.m_TopStrandSheet.GetSize(), 15);
    EXPECT_EQ(part.m_TopStrandSheet.m_aBundle[0].GetContourData(), &view);
}

TEST(PretensionBundle, GetDataFromProject)
{
    CKxPretensionBundle part;
    part.m_StrandSpecifications.m_dWorkLen = 3.0;
    EXPECT_EQ(part.GetDataFromProject(nullptr), 0);
    EXPECT_DOUBLE_EQ(part.m_StrandSpecifications.m_dWorkLen, 3.0);

    CKxProject project;
    project.m_Pretension.m_MidTStrandSheet.RemoveAll();
    EXPECT_EQ(part.GetDataFromProject(&project), 1);
    EXPECT_TRUE(SamePayload(part, project.m_Pretension));
}

TEST(PretensionBundle, StoredMembersInOrder)
{
    const CKxPretensionBundle part;
    const Bytes expected = Concat({Int32Bytes(1), StoredBytes(part.m_StrandSpecifications),
                                   StoredBytes(part.m_TopStrandSheet), StoredBytes(part.m_WebStrandSheet),
                                   StoredBytes(part.m_SideTStrandSheet), StoredBytes(part.m_MidTStrandSheet),
                                   StoredBytes(part.m_SideBStrandSheet), StoredBytes(part.m_MidBStrandSheet),
                                   StoredBytes(part.m_StrandKeySheet)});
    EXPECT_EQ(StoredBytes(part), expected);
}

TEST(ProjectViews, TendonsOfAProjectReadFromItsFileSampleItsContourView)
{
    const CKxProject project = ReadBack(CKxProject());
    CKxProjectContour view;
    ASSERT_EQ(view.GetDataFromProject(&project), 1);
    view.ContourInit();
    CKxPretensionBundle part;
    ASSERT_EQ(part.GetDataFromProject(&project), 1);
    part.ParamCorrection();
    part.SetContourData(&view);
    part.SetSpecifications(&part.m_StrandSpecifications);

    double top = 0.0;
    EXPECT_EQ(part.m_TopStrandSheet.m_aBundle[0].GetSampleHorizLen(top), 1);
    EXPECT_GT(top, 0.0);
    double midBottom = 0.0;
    EXPECT_EQ(part.m_MidBStrandSheet.m_aBundle[0].GetSampleHorizLen(midBottom), 1);
    EXPECT_GT(midBottom, 0.0);
    EXPECT_LT(midBottom, project.m_General.m_SpanLayout.m_dMidSpan);
}
