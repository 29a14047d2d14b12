#include "CArray.h"

#include <gtest/gtest.h>

TEST(CArray, MembersAndOutOfRange)
{
    CArray<double, double> a;
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(a.Add(1.0), 0);
    EXPECT_EQ(a.Add(3.0), 1);
    a.InsertAt(1, 2.0);
    EXPECT_EQ(a.GetSize(), 3);
    EXPECT_EQ(a.GetUpperBound(), 2);
    EXPECT_DOUBLE_EQ(a[1], 2.0);
    a.RemoveAt(0);
    EXPECT_DOUBLE_EQ(a.GetAt(0), 2.0);
    EXPECT_THROW(a.GetAt(2), CInvalidArgException);
    EXPECT_THROW(a[-1], CInvalidArgException);
    EXPECT_THROW(a.RemoveAt(1, 5), CInvalidArgException);
    EXPECT_THROW(a.SetAt(9, 1.0), CInvalidArgException);
}

TEST(CArray, NonTrivialElements)
{
    CStringArray names;
    names.Add(L"图层");
    names.SetSize(3);
    names[2] = L"文本";
    CStringArray copy;
    copy.Copy(names);
    copy.Append(names);
    EXPECT_EQ(copy.GetCount(), 6);
    EXPECT_EQ(copy[5], L"文本");
    EXPECT_TRUE(copy[1].IsEmpty());
}
