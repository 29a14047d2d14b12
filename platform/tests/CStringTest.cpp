#include "CString.h"
#include "PlatformException.h"

#include <gtest/gtest.h>

#include <cwchar>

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

// The common plain conversions (%d, %s, %f and %.Nf) against the C library
// itself: halfway cases, tiny and huge magnitudes, negative zero, values
// that round up a digit, and what the C library writes for inf and nan.
TEST(CStringFormat, PlainConversionsMatchTheCLibrary)
{
    const double reals[] = {0.0, -0.0, 0.05, 0.15, 0.25, 0.35, 2.5, -2.5, 1.005, 9.95, 99.95, 999.95, -0.04,
                            0.1 + 0.2, 1e-7, 123456.789, 1e22, -1e300, 5e-324, 2.0 / 3.0, 1.0 / 0.0, -1.0 / 0.0,
                            0.0 / 0.0};
    const wchar_t* const realFormats[] = {L"%f", L"%.0f", L"%.f", L"%.1f", L"%.2f", L"%.3f", L"%.12f", L"%.40f",
                                          L"%F", L"%.1F", L"KW-%s-0%.1f"};
    wchar_t expected[2048];
    for (const wchar_t* format : realFormats)
        for (double value : reals)
        {
            CString s;
            if (std::wcsstr(format, L"%s"))
            {
                s.Format(format, L"CM", value);
                std::swprintf(expected, 2048, L"KW-%ls-0%.1f", L"CM", value);
            }
            else
            {
                s.Format(format, value);
                std::swprintf(expected, 2048, format, value);
            }
            EXPECT_EQ(s, expected) << CString(format).ToUtf8() << " of " << value;
        }
    const long long integers[] = {0, 7, -7, 2147483647LL, -2147483648LL, 9223372036854775807LL};
    for (long long value : integers)
    {
        CString s;
        s.Format(L"[%d|%i]", value, value);
        std::swprintf(expected, 2048, L"[%lld|%lld]", value, value);
        EXPECT_EQ(s, expected) << value;
    }
    CString d;
    d.Format(L"%d", 3.99);
    EXPECT_EQ(d, L"3");
    CString text;
    text.Format(L"%s/%s/%s", L"箱梁", "KW-中心", static_cast<const wchar_t*>(nullptr));
    EXPECT_EQ(text, L"箱梁/KW-中心/(null)");
}

// %g and %c against the C library: shortest and exponent forms, six
// significant digits rounding up a digit or into the exponent form, tiny and
// huge magnitudes; characters of every plane and the ones left to swprintf.
TEST(CStringFormat, GeneralRealsAndCharactersMatchTheCLibrary)
{
    const double reals[] = {0.0,      -0.0,     1.0 / 3.0, 0.1,      1e-4,      1e-5,     0.00012345678,
                            100000.0, 999999.0, 999999.5,  1e6,      123456.5,  1234567.0, -2.5,
                            0.7,      1e22,     -1e300,    5e-324,   0.1 + 0.2, 70.0,      1.0 / 0.0,
                            0.0 / 0.0};
    wchar_t expected[512];
    for (double value : reals)
    {
        CString s;
        s.Format(L"{\\W%g;%s}", value, L"<>");
        std::swprintf(expected, 512, L"{\\W%g;%ls}", value, L"<>");
        EXPECT_EQ(s, expected) << value;
    }
    CString integral;
    integral.Format(L"%g", 250);
    EXPECT_EQ(integral, L"250");
    const wchar_t characters[] = {L'A', L'号', L'\u00B0', static_cast<wchar_t>(0x1F600), static_cast<wchar_t>(0x10FFFF)};
    for (wchar_t ch : characters)
    {
        CString s;
        s.Format(L"[%c|%C]", ch, ch);
        std::swprintf(expected, 512, L"[%lc|%lc]", static_cast<wint_t>(ch), static_cast<wint_t>(ch));
        EXPECT_EQ(s, expected) << static_cast<long>(ch);
    }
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

// GBK a character at a time: ASCII as it is, Chinese in two bytes, a
// character GBK lacks as "?", each the same however often it comes.
TEST(CString, ToGbkCharacterByCharacter)
{
    struct Row
    {
        const wchar_t* text;
        std::string gbk;
    };
    const Row rows[] = {
        {L"AZaz09 -_\\~", "AZaz09 -_\\~"},
        {L"版本", "\xB0\xE6\xB1\xBE"},
        {L"版A本版", "\xB0\xE6" "A" "\xB1\xBE\xB0\xE6"},
        {L"\U0001F600x\U0001F600", "?x?"},
        {L"本\U0001F600本", "\xB1\xBE?\xB1\xBE"},
        // Codes 0x400 and 0x800 apart, met in turn.
        {L"版癈版穈癈", "\xB0\xE6\xB0\x43\xB0\xE6\xB7\x60\xB0\x43"},
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (const Row& row : rows)
            EXPECT_EQ(CString(row.text).ToGbk(), row.gbk) << CString(row.text).ToUtf8() << ", pass " << pass;
    }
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
