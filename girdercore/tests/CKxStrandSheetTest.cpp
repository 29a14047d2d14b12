#include "CKxPretensionBundle.h"
#include "CKxProjectContour.h"
#include "CKxStrandKeySheet.h"
#include "CKxStrandSheet.h"
#include "CKxStrandSpecifications.h"
#include "DataBytes.h"
#include "KxDownBendFit.h"
#include "StrandRows.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
TEST(StrandSheet, DefaultSizes)
{
    EXPECT_EQ(CKxTopStrandSheet().GetSize(), 15);
    EXPECT_EQ(CKxWebStrandSheet().GetSize(), 12);
    EXPECT_EQ(CKxSideTStrandSheet().GetSize(), 3);
    EXPECT_EQ(CKxMidTStrandSheet().GetSize(), 1);
    EXPECT_EQ(CKxSideBStrandSheet().GetSize(), 7);
    EXPECT_EQ(CKxMidBStrandSheet().GetSize(), 12);
}

TEST(StrandSheet, KeysAndDefaultRows)
{
    const CKxTopStrandSheet top;
    EXPECT_EQ(top.GetStrandIndex(1015), 14);
    EXPECT_EQ(top.GetStrandIndex(1016), -1);
    EXPECT_DOUBLE_EQ(top.m_aBundle[14].GetReserved(), 0.6);
    EXPECT_DOUBLE_EQ(top.m_aBundle[13].GetReserved(), 0.0);
    EXPECT_EQ(top.m_aBundle[14].GetBundleNum(), 100);
    EXPECT_EQ(top.m_aBundle[14].GetVStrandStyle(), CKxStrandVertData::VertDown1Bend);
    EXPECT_EQ(top.m_aBundle[2].GetVStrandStyle(), CKxStrandVertData::VertAntiZ);
    EXPECT_DOUBLE_EQ(top.m_aBundle[2].m_VertData.m_adValue[1], 0.18);
    const CKxMidBStrandSheet midB;
    EXPECT_EQ(midB.GetStrandIndex(6011), 1);
    EXPECT_EQ(midB.GetStrandIndex(6010), 11);
    EXPECT_EQ(midB.m_aBundle[11].GetBundleNum(), 100);
    const CKxSideBStrandSheet sideB;
    EXPECT_EQ(sideB.m_aBundle[6].GetPStrandStyle(), CKxStrandParallelData::ParallelAntiZL);
    EXPECT_DOUBLE_EQ(sideB.m_aBundle[6].m_ParallelData.m_adValue[5], -0.2);
    EXPECT_DOUBLE_EQ(sideB.m_aBundle[6].m_VertData.m_adValue[8], 7.14);
    const CKxWebStrandSheet web;
    EXPECT_DOUBLE_EQ(web.m_aBundle[6].m_ParallelData.m_adValue[0], 0.3);
    EXPECT_DOUBLE_EQ(web.m_aBundle[11].m_VertData.m_adValue[3], 20.0);
    // Every default tendon stands in a list of the default key sheet.
    const CKxStrandKeySheet keys;
    auto listed = [&](int key) { return keys.HasKey(key, true, nullptr, nullptr); };
    for (int i = 0; i < top.GetSize(); ++i)
        EXPECT_TRUE(listed(top.m_aBundle[i].GetBundleKey()));
    for (int i = 0; i < midB.GetSize(); ++i)
        EXPECT_TRUE(listed(midB.m_aBundle[i].GetBundleKey()));
    EXPECT_TRUE(listed(CKxMidTStrandSheet().m_aBundle[0].GetBundleKey()));
}

TEST(StrandSheet, AddRemoveAndLastKeyWins)
{
    CKxWebStrandSheet sheet;
    CKxWebBundle extra;
    extra.SetBundleKey(2003);
    sheet.Add(extra);
    EXPECT_EQ(sheet.GetStrandIndex(2003), 12);
    EXPECT_EQ(sheet.RemoveAt(12), 1);
    EXPECT_EQ(sheet.GetStrandIndex(2003), 2);
    EXPECT_EQ(sheet.RemoveAt(12), 0);
    EXPECT_EQ(sheet.RemoveAt(-1), 0);
    EXPECT_EQ(sheet.GetSize(), 12);
    EXPECT_EQ(sheet.RemoveAt(0), 1);
    EXPECT_EQ(sheet.m_aBundle[0].GetBundleKey(), 2002);
    sheet.RemoveAll();
    EXPECT_EQ(sheet.GetSize(), 0);
}

TEST(StrandSheet, ClearedSheetStoresOnlyTheCount)
{
    CKxSideTStrandSheet sheet;
    sheet.ParamClear();
    EXPECT_EQ(StoredBytes(sheet), Concat({Int32Bytes(1), Int32Bytes(0)}));
    CKxSideTStrandSheet read;
    LoadBytes(read, StoredBytes(sheet));
    EXPECT_EQ(read.GetSize(), 0);
}

TEST(StrandSheet, StoredAndReadBackWithoutReferences)
{
    CKxProjectContour contour;
    CKxStrandSpecifications specifications;
    CKxSideBStrandSheet sheet;
    sheet.SetContourData(&contour);
    EXPECT_EQ(sheet.SetSpecificationsData(&specifications), 1);
    EXPECT_EQ(sheet.m_aBundle[3].GetSpecifications(), &specifications);
    sheet.m_aBundle[3].SetBReserved(0.25);
    const Bytes bytes = StoredBytes(sheet);
    EXPECT_EQ(bytes.size(), 4u + 4u + 7u * (4u + 16u + 178u));
    CKxSideBStrandSheet read;
    read.ParamClear();
    LoadBytes(read, bytes);
    ASSERT_EQ(read.GetSize(), 7);
    EXPECT_TRUE(SamePayload(sheet, read));
    EXPECT_EQ(read.m_aBundle[3].GetContourData(), nullptr);
    EXPECT_EQ(read.m_aBundle[3].GetSpecifications(), nullptr);
    EXPECT_DOUBLE_EQ(read.m_aBundle[3].GetBReserved(), 0.25);
    CKxSideBStrandSheet copy(sheet);
    EXPECT_EQ(copy.m_aBundle[0].GetContourData(), nullptr);
    EXPECT_TRUE(SamePayload(sheet, copy));
}

TEST(StrandSheet, InitRestoresDefaultsAndScaleReachesEveryTendon)
{
    CKxTopStrandSheet sheet;
    const Bytes defaults = StoredBytes(sheet);
    sheet.m_aBundle[0].SetReserved(3.0);
    sheet.RemoveAt(4);
    sheet.ParamInit();
    EXPECT_EQ(StoredBytes(sheet), defaults);
    sheet.ParamScale(1000);
    EXPECT_DOUBLE_EQ(sheet.m_aBundle[14].GetReserved(), 600);
    EXPECT_DOUBLE_EQ(sheet.m_aBundle[14].m_VertData.m_adValue[3], 15.0);
    EXPECT_EQ(sheet.m_aBundle[14].GetNum(), 2);
    CStringArray messages;
    EXPECT_EQ(sheet.GetDataErrorInfo(messages), 0);
}

// The default layout tabulates with the default contour and specifications.
TEST(StrandSheet, DefaultTendonsGiveTableRows)
{
    CKxProjectContour contour;
    CKxStrandSpecifications specifications;
    CKxTopStrandSheet top;
    CKxWebStrandSheet web;
    CKxSideTStrandSheet sideT;
    CKxMidTStrandSheet midT;
    CKxSideBStrandSheet sideB;
    CKxMidBStrandSheet midB;
    auto check = [&](auto& sheet) {
        sheet.SetContourData(&contour);
        sheet.SetSpecificationsData(&specifications);
        for (int i = 0; i < sheet.GetSize(); ++i)
        {
            CKxStrandTableRowItem row;
            EXPECT_EQ(sheet.m_aBundle[i].GetStrandRowItem(row), 1) << sheet.m_aBundle[i].GetBundleKey();
            EXPECT_GT(row.GetSize(), 1);
        }
    };
    check(top);
    check(web);
    check(sideT);
    check(midT);
    check(sideB);
    check(midB);
}
// The default tendon set on a default contour; F1 is the first web tendon.
// ExpectCheck: the data check names F1's bend once when it does not fit,
// nothing when it does.
class WebTendonFit : public ::testing::Test
{
protected:
    WebTendonFit()
    {
        pretension.SetContourData(&contour);
        pretension.SetSpecifications(&pretension.m_StrandSpecifications);
    }
    void ExpectCheck(bool fits, double value)
    {
        CStringArray found;
        pretension.GetDataErrorInfo(found);
        ASSERT_EQ(found.GetSize(), fits ? 0 : 1) << value;
        if (!fits)
        {
            EXPECT_EQ(found[0], CString(L"E钢束F1竖弯段超过钢束半长，预留长度过大"));
        }
    }
    CKxProjectContour contour;
    CKxPretensionBundle pretension;
    CKxWebBundle& f1 = pretension.m_WebStrandSheet.m_aBundle[0];
};

// A set-back that leaves the bend of a one-down-bend tendon no straight part
// up to the middle (L6 < 0): the tendon has no table row and the data check
// names it; up to that set-back the straight part is left.
TEST_F(WebTendonFit, SetBackLongerThanTheBendRoomIsReportedNotTabulated)
{
    ASSERT_EQ(f1.GetVStrandStyle(), CKxStrandVertData::VertDown1Bend);
    CStringArray messages;
    EXPECT_EQ(pretension.GetDataErrorInfo(messages), 0);
    // The set-back at which the bend just reaches the middle.
    double s = 0.0;
    ASSERT_EQ(f1.GetSampleHorizLen(s), 1);
    double l1, l2, l3, l4, l5, l6, h2, h3;
    ASSERT_EQ(f1.GetDown1BendVOtherParam(l1, l2, l3, l4, l5, l6, h2, h3), 1);
    ASSERT_GT(l6, 0.0);
    const double limit = f1.GetReserved() + l6;
    for (const double setBack : {limit - 0.01, limit + 0.01, 4.0})
    {
        f1.SetReserved(setBack);
        const bool fits = setBack < limit;
        CKxStrandTableRowItem row;
        EXPECT_EQ(f1.GetStrandRowItem(row), fits ? 1 : 0) << setBack;
        EXPECT_EQ(f1.GetDown1BendVOtherParam(l1, l2, l3, l4, l5, l6, h2, h3), fits ? 1 : 0) << setBack;
        if (fits)
        {
            EXPECT_NEAR(l6, 0.01, 1e-9);
        }
        EXPECT_EQ(DownBendPastMiddle(f1), !fits) << setBack;
        ExpectCheck(fits, setBack);
    }
    // The copy made for the check leaves the tendon attached to its contour.
    EXPECT_EQ(f1.GetContourData(), &contour);
}

// A side down-bend whose arc round the middle needs more than half the
// tendon (L1 < 0): no table row, no length, the data check names it; just
// short of that radius the legs keep a straight part.
TEST_F(WebTendonFit, SideBendArcLongerThanTheTendonIsReportedNotTabulated)
{
    double s = 0.0;
    ASSERT_EQ(f1.GetSampleHorizLen(s), 1);
    const double angle = 30.0;
    const double limit = s / 2.0 / std::sin(angle * CKxStrandBundle::DegToRad);
    for (const double radius : {limit - 0.01, limit + 0.01, 3.0 * limit})
    {
        f1.SetVParamSideDown1Bend(0.3, radius, angle);
        const bool fits = radius < limit;
        CKxStrandTableRowItem row;
        EXPECT_EQ(f1.GetStrandRowItem(row), fits ? 1 : 0) << radius;
        double l1 = -1.0, l2, h1, h2, h3;
        EXPECT_EQ(f1.GetSideDown1BendVOtherParam(l1, l2, h1, h2, h3), fits ? 1 : 0) << radius;
        if (fits)
        {
            EXPECT_NEAR(l1, 0.01 * std::sin(angle * CKxStrandBundle::DegToRad), 1e-9);
        }
        EXPECT_EQ(f1.CaculateVSideDown1BendLen() > 0.0, fits) << radius;
        EXPECT_EQ(DownBendPastMiddle(f1), !fits) << radius;
        ExpectCheck(fits, radius);
    }
}

} // namespace
