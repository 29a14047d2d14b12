#include "CKuHoopSet.h"
#include "KuHoopTexts.h"

#include <gtest/gtest.h>

namespace
{
using KuHoop::ColumnHeader;
using KuHoop::RowTexts;

std::vector<CString> Headers(int barCount)
{
    std::vector<CString> headers;
    for (int column = 0; column <= barCount; ++column)
        headers.push_back(ColumnHeader(column, barCount));
    return headers;
}

TEST(HoopTexts, EightBarsMarkTheTwoMiddleColumns)
{
    EXPECT_EQ(Headers(8),
              (std::vector<CString>{L"箍筋编号", L"列1", L"列2", L"列3", L"●4", L"●5", L"列6", L"列7", L"列8"}));
}

TEST(HoopTexts, SevenBarsMarkColumnThreeAlone)
{
    EXPECT_EQ(Headers(7), (std::vector<CString>{L"箍筋编号", L"列1", L"列2", L"●3", L"列4", L"列5", L"列6", L"列7"}));
}

TEST(HoopTexts, AStirrupFromBar2To5)
{
    EXPECT_EQ(RowTexts(0, 1, 4, 8), (std::vector<CString>{L"N1(02～05)", L"", L"┖", L"─", L"─", L"┚", L"", L"", L""}));
}

TEST(HoopTexts, NeighbouringBarsAndTheWholeRow)
{
    EXPECT_EQ(RowTexts(2, 0, 1, 3), (std::vector<CString>{L"N3(01～02)", L"┖", L"┚", L""}));
    const std::vector<CString> whole = RowTexts(9, 0, 49, 50);
    ASSERT_EQ(whole.size(), 51u);
    EXPECT_EQ(whole[0], CString(L"N10(01～50)"));
    EXPECT_EQ(whole[1], CString(L"┖"));
    EXPECT_EQ(whole[25], CString(L"─"));
    EXPECT_EQ(whole[50], CString(L"┚"));
}

TEST(HoopTexts, ComboItemCountsLegsAndBarsHaveTwoDigits)
{
    EXPECT_EQ(KuHoop::UserDefinedItem(3), CString(L"用户定义(6)"));
    EXPECT_EQ(KuHoop::UserDefinedItem(0), CString(L"用户定义(0)"));
    EXPECT_EQ(KuHoop::BarItem(5), CString(L"05"));
    EXPECT_EQ(KuHoop::BarItem(50), CString(L"50"));
}

TEST(HoopSet, BarCountOutsideOneToFiftyIsRefused)
{
    CKuHoopSet set;
    EXPECT_TRUE(set.SetPBCount(50));
    EXPECT_FALSE(set.SetPBCount(51));
    EXPECT_FALSE(set.SetPBCount(0));
    EXPECT_FALSE(set.SetPBCount(-4));
    EXPECT_EQ(set.GetPBCount(), 50);
    EXPECT_TRUE(set.SetPBCount(1));
}

TEST(HoopSet, StatesStartAtOneAndCopyOnlyTheBarCount)
{
    CKuHoopSet set;
    for (int i = 0; i < CKuHoopSet::kMaxBars; ++i)
        EXPECT_EQ(set.GetPBState(i), 1) << i;
    set.SetPBCount(3);
    const int states[5] = {0, -2, 4, 9, 9};
    set.SetPBStatus(states);
    int out[5] = {7, 7, 7, 7, 7};
    set.GetPBStatus(out);
    EXPECT_EQ(out[1], -2);
    EXPECT_EQ(out[2], 4);
    EXPECT_EQ(out[3], 7);
    EXPECT_EQ(set.GetPBState(3), 1);
}

TEST(HoopSet, MoreThanTenStirrupsAreRefused)
{
    CKuHoopSet set;
    set.SetPBCount(30);
    int starts[11], ends[11];
    for (int k = 0; k < 11; ++k)
    {
        starts[k] = k;
        ends[k] = k + 2;
    }
    EXPECT_FALSE(set.SetHoop(starts, ends, 11));
    EXPECT_EQ(set.GetHoopCount(), 0);
    EXPECT_FALSE(set.SetHoop(starts, ends, -1));
    ASSERT_TRUE(set.SetHoop(starts, ends, 10));
    EXPECT_TRUE(set.IsFull());
    EXPECT_FALSE(set.Add(20, 25));
    EXPECT_EQ(set.GetHoopCount(), 10);
    int outS[10], outE[10], count = 0;
    set.GetHoop(outS, outE, count);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(outS[9], 9);
    EXPECT_EQ(outE[9], 11);
}

TEST(HoopSet, FindSkipsTheStirrupBeingModified)
{
    CKuHoopSet set;
    set.SetPBCount(8);
    set.Add(1, 4);
    set.Add(0, 7);
    EXPECT_EQ(set.Find(0, 7), 1);
    EXPECT_EQ(set.Find(0, 7, 1), -1);
    EXPECT_EQ(set.Find(1, 4, 1), 0);
    EXPECT_EQ(set.Find(2, 4), -1);
}

TEST(HoopSet, DeleteMovesTheLaterStirrupsDownAndSortOrdersByStartThenEnd)
{
    CKuHoopSet set;
    set.SetPBCount(8);
    set.Add(4, 7);
    set.Add(0, 3);
    set.Add(0, 2);
    set.Add(2, 5);
    set.Delete(0);
    ASSERT_EQ(set.GetHoopCount(), 3);
    EXPECT_EQ(set.GetStart(0), 0);
    EXPECT_EQ(set.GetEnd(0), 3);
    set.Delete(7); // outside: nothing
    EXPECT_EQ(set.GetHoopCount(), 3);
    set.Sort();
    EXPECT_EQ(set.GetEnd(0), 2);
    EXPECT_EQ(set.GetEnd(1), 3);
    EXPECT_EQ(set.GetStart(2), 2);
}
} // namespace
