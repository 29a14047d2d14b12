#include "CKxStrandKeySheet.h"
#include "CKxStrandSpecifications.h"
#include "DataBytes.h"
#include "RowName.h"

#include <gtest/gtest.h>

namespace
{
TEST(StrandSpecifications, DefaultsValidateAndClearedGivesAllFourMessages)
{
    CKxStrandSpecifications s;
    EXPECT_TRUE(Messages(s).empty());
    s.ParamClear();
    const std::vector<CString> expected = {CString(L"E预应力钢束工作长度小于等于0"),
                                           CString(L"E预应力钢束张拉控制应力小于等于0"),
                                           CString(L"E预应力钢束弹模小于等于0"),
                                           CString(L"E预应力钢束缺省股数小于等于0")};
    EXPECT_EQ(Messages(s), expected);
    EXPECT_EQ(s.m_StrandReserve.m_dMidBotNoBeamEnd, 0.0);
}

TEST(StrandSpecifications, BoundaryValues)
{
    CKxStrandSpecifications s;
    s.SetWorkLen(0.0);
    EXPECT_EQ(Messages(s).size(), 1u);
    s.SetWorkLen(0.001);
    s.SetDefaultProngNum(0);
    EXPECT_EQ(Messages(s), std::vector<CString>{CString(L"E预应力钢束缺省股数小于等于0")});
    s.SetDefaultProngNum(1);
    EXPECT_TRUE(Messages(s).empty());
    s.ParamClear();
    CString buffer[4];
    int count = 4;
    EXPECT_EQ(s.GetDataErrorInfo(buffer, 4, count), 0);
    EXPECT_EQ(count, 4);
}

TEST(StrandSpecifications, ScaleTouchesLengthsOnly)
{
    CKxStrandSpecifications s;
    s.ParamScale(1000);
    EXPECT_DOUBLE_EQ(s.GetWorkLen(), 1000);
    EXPECT_DOUBLE_EQ(s.GetTensileStress(), 1395);
    EXPECT_DOUBLE_EQ(s.GetReboundModulus(), 195000);
    EXPECT_EQ(s.GetDefaultProngNum(), 5);
    EXPECT_DOUBLE_EQ(s.m_StrandReserve.m_dSideTopSlab, 160);
    EXPECT_DOUBLE_EQ(s.m_StrandReserve.m_dMidBotNoBeamEnd, 300);
}

TEST(StrandSpecifications, StoredAndReadBack)
{
    CKxStrandSpecifications s;
    s.SetDiameter(CKxStrandSpecifications::Diameter15_24);
    s.SetWorkLen(0.8);
    s.SetTensileStress(1300);
    s.SetReboundModulus(200000);
    s.SetDefaultProngNum(7);
    s.m_StrandReserve.m_dSideBotSlab = 0.21;
    const Bytes bytes = StoredBytes(s);
    // version 1, int, 3 doubles, int, reserve (version + 9 doubles)
    EXPECT_EQ(bytes.size(), 4u + 4u + 24u + 4u + 4u + 72u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), Int32Bytes(1));
    CKxStrandSpecifications read;
    EXPECT_EQ(LoadBytes(read, bytes), bytes.size());
    EXPECT_TRUE(SamePayload(s, read));
    EXPECT_EQ(read.GetDiameter(), CKxStrandSpecifications::Diameter15_24);
    EXPECT_DOUBLE_EQ(read.m_StrandReserve.m_dSideBotSlab, 0.21);
}

// Streams of version 2, which followed the version 1 payload with the
// ducts' clear spacing, read whole (the spacing is no longer the project's)
// and are stored as version 1 again.
TEST(StrandSpecifications, VersionTwoStreamReadsAndIsStoredAsVersionOne)
{
    Bytes reserve = Int32Bytes(1);
    for (int i = 0; i < 9; ++i)
        reserve = Concat({reserve, DoubleBytes(0.1 * (i + 1))});
    const Bytes payload =
        Concat({Int32Bytes(2), DoubleBytes(0.7), DoubleBytes(1300.0), DoubleBytes(200000.0), Int32Bytes(9), reserve});
    const Bytes stored = Concat({Int32Bytes(2), payload, DoubleBytes(0.08)});
    CKxStrandSpecifications read;
    EXPECT_EQ(LoadBytes(read, stored), stored.size());
    EXPECT_EQ(read.GetDiameter(), CKxStrandSpecifications::Diameter15_24);
    EXPECT_DOUBLE_EQ(read.GetWorkLen(), 0.7);
    EXPECT_EQ(read.GetDefaultProngNum(), 9);
    EXPECT_DOUBLE_EQ(read.m_StrandReserve.m_dMidBotNoBeamEnd, 0.9);
    EXPECT_EQ(read.GetVersion(), 1);
    EXPECT_EQ(StoredBytes(read), Concat({Int32Bytes(1), payload}));
}

TEST(StrandKeySheet, DefaultListsAndSearches)
{
    CKxStrandKeySheet k;
    EXPECT_EQ(k.m_aSideWebOut.GetSize(), 39);
    EXPECT_EQ(k.m_aMidWeb.GetSize(), 31);
    EXPECT_EQ(k.m_aSideWebInner.GetSize(), 10);
    EXPECT_EQ(k.m_aBoxCenter.GetSize(), 4);
    EXPECT_EQ(k.FindSideWebOutKey(1001), 0);
    EXPECT_EQ(k.FindSideWebOutKey(6010), 38);
    EXPECT_EQ(k.FindBoxCenter(4001), 3);
    EXPECT_EQ(k.FindMidWeb(6019), 30);
    EXPECT_EQ(k.FindSideWebInnerKey(1002), -1);
    k.ParamInit();
    EXPECT_EQ(k.m_aSideWebOut.GetSize(), 39);
    EXPECT_EQ(k.m_aMidWeb.GetSize(), 31);
}

struct HasKeyCase
{
    const char* name;
    int key;
    bool midWeb;
    bool found;
    int location;
    int index;
};

class StrandKeySheetHasKey : public ::testing::TestWithParam<HasKeyCase>
{
};

TEST_P(StrandKeySheetHasKey, FindsTheLocation)
{
    const CKxStrandKeySheet k;
    int location = -5, index = -5;
    EXPECT_EQ(k.HasKey(GetParam().key, GetParam().midWeb, &location, &index), GetParam().found);
    EXPECT_EQ(location, GetParam().location);
    EXPECT_EQ(index, GetParam().index);
    EXPECT_EQ(k.HasKey(GetParam().key, GetParam().midWeb, nullptr, nullptr), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(StrandKeySheet, StrandKeySheetHasKey,
                         ::testing::Values(HasKeyCase{"MiddleWebWhenFlagged", 1003, true, true, 1, 1},
                                           HasKeyCase{"InnerWithoutFlag", 1003, false, true, 2, 1},
                                           HasKeyCase{"OnlyMiddleWebWithoutFlag", 6011, false, false, -5, -5},
                                           HasKeyCase{"OnlyMiddleWebWithFlag", 6011, true, true, 1, 29},
                                           HasKeyCase{"OuterWinsOverAll", 1001, true, true, 0, 0},
                                           HasKeyCase{"BoxCentre", 3002, true, true, 3, 1},
                                           HasKeyCase{"Absent", 9999, true, false, -5, -5}),
                         RowName());

TEST(StrandKeySheet, LastOccurrenceWins)
{
    CKxStrandKeySheet k;
    k.ParamClear();
    for (int key : {1, 2, 7, 3, 4, 7})
        k.m_aBoxCenter.Add(key);
    EXPECT_EQ(k.FindBoxCenter(7), 5);
    int location = 0, index = 0;
    EXPECT_TRUE(k.HasKey(7, false, &location, &index));
    EXPECT_EQ(index, 5);
}

TEST(StrandKeySheet, ClearedSheetStoresFourZeros)
{
    CKxStrandKeySheet k;
    k.ParamClear();
    const Bytes bytes = StoredBytes(k);
    EXPECT_EQ(bytes, Concat({Int32Bytes(1), Int32Bytes(0), Int32Bytes(0), Int32Bytes(0), Int32Bytes(0)}));
    CKxStrandKeySheet read;
    LoadBytes(read, bytes);
    EXPECT_EQ(read.m_aSideWebOut.GetSize() + read.m_aMidWeb.GetSize() + read.m_aSideWebInner.GetSize() +
                  read.m_aBoxCenter.GetSize(),
              0);
}

TEST(StrandKeySheet, StoresTheMiddleWebListBeforeTheInnerOne)
{
    CKxStrandKeySheet k;
    k.ParamClear();
    k.m_aSideWebInner.Add(11);
    k.m_aMidWeb.Add(22);
    const Bytes bytes = StoredBytes(k);
    EXPECT_EQ(bytes, Concat({Int32Bytes(1), Int32Bytes(0), Int32Bytes(1), Int32Bytes(22), Int32Bytes(1),
                             Int32Bytes(11), Int32Bytes(0)}));
    const CKxStrandKeySheet defaults;
    CKxStrandKeySheet read;
    read.ParamClear();
    LoadBytes(read, StoredBytes(defaults));
    EXPECT_TRUE(SamePayload(defaults, read));
    EXPECT_EQ(read.FindMidWeb(6019), 30);
}
} // namespace
