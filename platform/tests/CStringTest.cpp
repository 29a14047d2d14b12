#include "CString.h"
#include "PlatformException.h"

#include <gtest/gtest.h>

TEST(CStringFormat, WideTextArgumentsKeepTheirChinese)
{
    CString name(L"箱梁");
    CString s;
    s.Format(L"%s第%d跨 %c %.2f%%", name, 3, L'号', 12.345);
    EXPECT_EQ(s, L"箱梁第3跨 号 12.35%");
    s.AppendFormat(L"[%5s|%-4d|%ld]", L"ab", 7, 42L);
    EXPECT_EQ(s, L"箱梁第3跨 号 12.35%[   ab|7   |42]");
}

TEST(CStringFormat, NumberConversions)
{
    struct Row { const wchar_t* format; double value; const wchar_t* expected; };
    const Row rows[] = {
        {L"%g", 0.1, L"0.1"}, {L"%e", 1234.5, L"1.234500e+03"}, {L"%.0f", 2.5, L"2"},
        {L"%8.3f", 3.14159, L"   3.142"}, {L"%.7f", 2.71828182846, L"2.7182818"},
    };
    for (const Row& row : rows)
    {
        CString s;
        s.Format(row.format, row.value);
        EXPECT_EQ(s, row.expected) << CString(row.format).ToUtf8();
    }
    CString hex;
    hex.Format(L"%x %X %u", 255, -1, 7u);
    EXPECT_EQ(hex, L"ff FFFFFFFF 7");
}

TEST(CString, EditingMembers)
{
    CString s(L"  a,b;;c  ");
    s.Trim();
    EXPECT_EQ(s, L"a,b;;c");
    int pos = 0;
    EXPECT_EQ(s.Tokenize(L",;", pos), L"a");
    EXPECT_EQ(s.Tokenize(L",;", pos), L"b");
    EXPECT_EQ(s.Tokenize(L",;", pos), L"c");
    EXPECT_EQ(s.Tokenize(L",;", pos), L"");
    EXPECT_EQ(pos, -1);

    CString t(L"K12+345");
    EXPECT_EQ(t.Find(L'+'), 3);
    EXPECT_EQ(t.Find(L"34", 2), 4);
    EXPECT_EQ(t.Find(L'Z'), -1);
    EXPECT_EQ(t.Left(3), L"K12");
    EXPECT_EQ(t.Right(3), L"345");
    EXPECT_EQ(t.Mid(1, 2), L"12");
    EXPECT_EQ(t.Mid(4), L"345");
    EXPECT_EQ(t.Left(99), L"K12+345");
    EXPECT_EQ(t.Replace(L"3", L"33"), 1);
    EXPECT_EQ(t, L"K12+3345");
    EXPECT_EQ(t.Remove(L'3'), 2);
    EXPECT_EQ(t, L"K12+45");
    t.Insert(0, L"<");
    t.Delete(1, 1);
    EXPECT_EQ(t, L"<12+45");
    EXPECT_EQ(CString(L"abc").MakeUpper(), L"ABC");
    EXPECT_EQ(CString(L"abc").MakeReverse(), L"cba");
    EXPECT_EQ(CString(L"ABC").CompareNoCase(L"abc"), 0);
    EXPECT_EQ(CString(L"123abc").SpanIncluding(L"0123456789"), L"123");
    EXPECT_EQ(CString(L"abc;d").SpanExcluding(L";"), L"abc");
}

TEST(CString, IndexOutsideThrows)
{
    CString s(L"ab");
    EXPECT_EQ(s[1], L'b');
    EXPECT_THROW(s.GetAt(2), CInvalidArgException);
    EXPECT_THROW(s.SetAt(-1, L'x'), CInvalidArgException);
}

TEST(CString, EncodingsRoundTrip)
{
    const CString version(L"版本");
    EXPECT_EQ(version.ToGbk(), std::string("\xB0\xE6\xB1\xBE"));
    EXPECT_EQ(CString::FromGbk("\xB0\xE6\xB1\xBE"), version);
    EXPECT_EQ(CString("版本"), version);
    EXPECT_EQ(CString::FromUtf8(version.ToUtf8()), version);
    EXPECT_EQ(version.ToUtf16(), u"版本");
}

TEST(CString, BufferAccess)
{
    CString s;
    wchar_t* p = s.GetBuffer(8);
    p[0] = L'o';
    p[1] = L'k';
    p[2] = 0;
    s.ReleaseBuffer();
    EXPECT_EQ(s, L"ok");
    EXPECT_EQ(s.GetLength(), 2);
}
