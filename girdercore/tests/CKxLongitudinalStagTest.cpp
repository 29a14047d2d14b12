#include "CKxLongitudinalStag.h"
#include "DataBytes.h"
#include "PlatformException.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

TEST(LongitudinalStag, StoredLayoutHoldsOnlyTheUsedSegments)
{
    CKxLongitudinalStag stag;
    stag.m_iSegmentCount = 2;
    stag.m_adSegmentLength[5] = 9.0;
    const Bytes expected = Concat({Int32Bytes(1), DoubleBytes(0.16), DoubleBytes(5.0), DoubleBytes(2.0),
                                   DoubleBytes(5.0), DoubleBytes(2.0), Int32Bytes(2), DoubleBytes(3.5),
                                   DoubleBytes(3.5)});
    EXPECT_EQ(Hex(StoredBytes(stag)), Hex(expected));
}

TEST(LongitudinalStag, SegmentationQueries)
{
    const CKxLongitudinalStag stag;
    EXPECT_DOUBLE_EQ(stag.GetCantiLength(0), 56.5);
    EXPECT_DOUBLE_EQ(stag.GetCantiLength(1), 57.5);
    EXPECT_DOUBLE_EQ(stag.GetPrevCantiLength(1), 3.5);
    EXPECT_DOUBLE_EQ(stag.GetPrevCantiLength(5), 18.0);
    EXPECT_DOUBLE_EQ(stag.GetPrevCantiLength(40), 56.5);
    EXPECT_DOUBLE_EQ(stag.GetPrevCantiLength(0), 0.0);
    EXPECT_DOUBLE_EQ(stag.GetPrevCantiLength(-3), 0.0);
    EXPECT_DOUBLE_EQ(stag.GetLastCantiLength(2), 9.0);
    EXPECT_DOUBLE_EQ(stag.GetLastCantiLength(99), 56.5);
    EXPECT_DOUBLE_EQ(stag.GetLastCantiLength(-1), 0.0);
    EXPECT_DOUBLE_EQ(stag.GetLastCantiLength(INT_MIN), 0.0);
    EXPECT_DOUBLE_EQ(stag.GetPrevCantiLength(INT_MIN), 0.0);
    EXPECT_DOUBLE_EQ(stag.GetVaryZoneLength(INT_MIN), 56.5);
    EXPECT_DOUBLE_EQ(stag.GetVaryZoneLength(INT_MAX), 0.0);
}

TEST(LongitudinalStag, QueriesStayInsideTheTableForAnImpossibleCount)
{
    CKxLongitudinalStag stag;
    stag.m_iSegmentCount = 45;
    EXPECT_DOUBLE_EQ(stag.GetCantiLength(0), 56.5);
    EXPECT_DOUBLE_EQ(stag.GetLastCantiLength(1), 0.0); // entry 29 is 0
    stag.m_iSegmentCount = -4;
    EXPECT_DOUBLE_EQ(stag.GetCantiLength(1), 1.0);
}

TEST(LongitudinalStag, Messages)
{
    CKxLongitudinalStag stag;
    stag.m_dMidClosureLength = 0.0;
    EXPECT_TRUE(Messages(stag).empty());
    stag.m_dMidClosureLength = -0.1;
    stag.m_adSegmentLength[2] = 0.0;
    stag.m_adSegmentLength[7] = -1.0;
    EXPECT_EQ(Messages(stag), (std::vector<CString>{L"W中跨合拢宽小于0", L"E悬浇段分段小于0", L"E悬浇段分段小于0"}));

    CKxLongitudinalStag none;
    none.m_iSegmentCount = 0;
    EXPECT_EQ(Messages(none), std::vector<CString>{L"E悬浇段分段数小于0"});
    EXPECT_DOUBLE_EQ(none.GetCantiLength(0), 0.0);

    CKxLongitudinalStag cleared;
    cleared.ParamClear();
    EXPECT_EQ(Messages(cleared), (std::vector<CString>{L"W伸缩缝宽小于等于0", L"E边跨现浇段宽小于等于0",
                                                       L"W边跨合拢段宽小于等于0", L"E零号块长小于等于0",
                                                       L"E悬浇段分段数小于0"}));
}

TEST(LongitudinalStag, ScaleKeepsTheCount)
{
    CKxLongitudinalStag stag;
    stag *= 1000.0;
    EXPECT_DOUBLE_EQ(stag.m_dExpansionJoint, 160.0);
    EXPECT_DOUBLE_EQ(stag.m_adSegmentLength[0], 3500.0);
    EXPECT_DOUBLE_EQ(stag.m_adSegmentLength[13], 4500.0);
    EXPECT_EQ(stag.m_iSegmentCount, 14);
}

TEST(LongitudinalStag, LoadingKeepsEntriesBeyondTheStoredCount)
{
    CKxLongitudinalStag source;
    source.m_iSegmentCount = 3;
    CKxLongitudinalStag target;
    target.m_adSegmentLength[10] = 7.25;
    LoadBytes(target, StoredBytes(source));
    EXPECT_EQ(target.m_iSegmentCount, 3);
    EXPECT_DOUBLE_EQ(target.m_adSegmentLength[10], 7.25);
}

// A stored segment count the table cannot hold is refused; nothing changes.
class StoredSegmentCount : public ::testing::TestWithParam<int>
{
};

TEST_P(StoredSegmentCount, OutsideTheTableIsRefused)
{
    const int stored = GetParam();
    Bytes bytes = Concat({Int32Bytes(1), DoubleBytes(1.0), DoubleBytes(1.0), DoubleBytes(1.0), DoubleBytes(1.0),
                          DoubleBytes(1.0), Int32Bytes(stored)});
    // Enough lengths behind the count that only the count can refuse it.
    for (int i = 0; i < 40; ++i)
        bytes = Concat({bytes, DoubleBytes(2.0)});
    CKxLongitudinalStag stag;
    const Bytes before = StoredBytes(stag);
    try
    {
        LoadBytes(stag, bytes);
        FAIL() << "count " << stored << " was read";
    }
    catch (const CArchiveException& e)
    {
        EXPECT_EQ(e.m_cause, CArchiveException::badSchema);
    }
    EXPECT_EQ(Hex(StoredBytes(stag)), Hex(before));
}

INSTANTIATE_TEST_SUITE_P(LongitudinalStag, StoredSegmentCount, ::testing::Values(-1, 31, 1000000));

TEST(LongitudinalStag, ThirtyStoredSegmentsFillTheTable)
{
    CKxLongitudinalStag full;
    full.m_iSegmentCount = 30;
    for (double& length : full.m_adSegmentLength)
        length = 2.0;
    CKxLongitudinalStag read;
    LoadBytes(read, StoredBytes(full));
    EXPECT_EQ(read.m_iSegmentCount, 30);
    EXPECT_DOUBLE_EQ(read.GetCantiLength(0), 60.0);
}

TEST(LongitudinalStag, TextFormRoundTripAndRefusal)
{
    CKxLongitudinalStag source;
    source.m_iSegmentCount = 4;
    source.m_adSegmentLength[3] = 6.5;
    CKxLongitudinalStag read;
    read.ParamClear();
    LoadText(read, TextForm(source));
    EXPECT_TRUE(SamePayload(read, source));

    CKxLongitudinalStag refused;
    EXPECT_THROW(LoadText(refused, "1\n0.16\n5\n2\n5\n2\n31\n"), CArchiveException);
    EXPECT_EQ(refused.m_iSegmentCount, 14);
}

TEST(LongitudinalStag, OutputInfoListsAllThirtyEntries)
{
    CString text = L"x";
    CKxLongitudinalStag().OutputInfo(text);
    EXPECT_EQ(text.Find(L"x数据版本:1\n伸缩缝宽:0.160000\n"), 0);
    EXPECT_GE(text.Find(L"分段数:14\n悬浇段分段1:3.500000\n"), 0);
    EXPECT_GE(text.Find(L"悬浇段分段30:0.000000\n"), 0);
}
