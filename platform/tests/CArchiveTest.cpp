#include "CArchive.h"
#include "CFile.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
using Bytes = std::vector<BYTE>;

Bytes Store(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    return file.Bytes();
}

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes Utf16Units(const std::u16string& units)
{
    Bytes out;
    for (char16_t u : units)
    {
        out.push_back(static_cast<BYTE>(u & 0xFF));
        out.push_back(static_cast<BYTE>(u >> 8));
    }
    return out;
}

struct ByteRow
{
    const char* name;
    std::function<void(CArchive&)> write;
    Bytes expected;
};

class ArchiveBytes : public testing::TestWithParam<ByteRow>
{
};

TEST_P(ArchiveBytes, StoresTheFrameworkLayout)
{
    const ByteRow& row = GetParam();
    EXPECT_EQ(Store(row.write), row.expected);
}

const std::u16string k255(255, u'a');
const std::u16string k65534(65534, u'b');
const std::u16string k254(254, u'c');
const std::u16string k65533(65533, u'd');

INSTANTIATE_TEST_SUITE_P(
    Table, ArchiveBytes,
    testing::Values(
        ByteRow{"Int32", [](CArchive& ar) { ar << 6; }, {0x06, 0x00, 0x00, 0x00}},
        ByteRow{"Int64", [](CArchive& ar) { ar << -2LL; }, {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        ByteRow{"NegativeInt32", [](CArchive& ar) { ar << -2; }, {0xFE, 0xFF, 0xFF, 0xFF}},
        ByteRow{"WindowsLongIs32Bits", [](CArchive& ar) { ar << LONG(0x01020304); }, {0x04, 0x03, 0x02, 0x01}},
        ByteRow{"Int16", [](CArchive& ar) { ar << static_cast<short>(-3); }, {0xFD, 0xFF}},
        ByteRow{"Word", [](CArchive& ar) { ar << static_cast<WORD>(0xABCD); }, {0xCD, 0xAB}},
        ByteRow{"Byte", [](CArchive& ar) { ar << static_cast<BYTE>(0x7F); }, {0x7F}},
        ByteRow{"Double", [](CArchive& ar) { ar << 1.5; }, {0, 0, 0, 0, 0, 0, 0xF8, 0x3F}},
        ByteRow{"WideCharIsOneUtf16Unit", [](CArchive& ar) { ar << L'缺'; }, {0x3A, 0x7F}},
        ByteRow{"EmptyString", [](CArchive& ar) { ar << CString(); }, {0xFF, 0xFE, 0xFF, 0x00}},
        ByteRow{"ChineseString", [](CArchive& ar) { ar << CString(L"缺省"); },
                {0xFF, 0xFE, 0xFF, 0x02, 0x3A, 0x7F, 0x01, 0x77}},
        ByteRow{"StringOutsideTheBmpCountsUnits", [](CArchive& ar) { ar << CString(L"\U0001F600"); },
                {0xFF, 0xFE, 0xFF, 0x02, 0x3D, 0xD8, 0x00, 0xDE}},
        ByteRow{"String254UnitsHasOneByteLength", [](CArchive& ar) { ar << CString::FromUtf16(k254); },
                Concat({{0xFF, 0xFE, 0xFF, 0xFE}, Utf16Units(k254)})},
        ByteRow{"String255UnitsHas16BitLength", [](CArchive& ar) { ar << CString::FromUtf16(k255); },
                Concat({{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}, Utf16Units(k255)})},
        ByteRow{"String65533UnitsHas16BitLength", [](CArchive& ar) { ar << CString::FromUtf16(k65533); },
                Concat({{0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF}, Utf16Units(k65533)})},
        ByteRow{"String65534UnitsHas32BitLength", [](CArchive& ar) { ar << CString::FromUtf16(k65534); },
                Concat({{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}, Utf16Units(k65534)})},
        ByteRow{"ValuesFollowWithoutSeparators",
                [](CArchive& ar) { ar << 1 << CString(L"x") << 2.0; },
                {0x01, 0, 0, 0, 0xFF, 0xFE, 0xFF, 0x01, 0x78, 0x00, 0, 0, 0, 0, 0, 0, 0, 0x40}}),
    RowName());

TEST(CArchive, ValuesReadBackAsStored)
{
    const CString longText = CString::FromUtf16(k65534);
    CMemFile file(Store([&](CArchive& ar) {
        ar << 42 << LONG(-7) << 3.25 << static_cast<short>(-9) << static_cast<BYTE>(200) << L'省' << CString(L"缺省")
           << CString() << longText << 1.0e-300;
    }));
    CArchive ar(&file, CArchive::load);
    int i = 0;
    LONG l = 0;
    double d = 0, tiny = 0;
    short s = 0;
    BYTE b = 0;
    wchar_t c = 0;
    CString t1, t2, t3;
    ar >> i >> l >> d >> s >> b >> c >> t1 >> t2 >> t3 >> tiny;
    EXPECT_EQ(i, 42);
    EXPECT_EQ(l, -7);
    EXPECT_EQ(d, 3.25);
    EXPECT_EQ(s, -9);
    EXPECT_EQ(b, 200);
    EXPECT_EQ(c, L'省');
    EXPECT_EQ(t1, L"缺省");
    EXPECT_TRUE(t2.IsEmpty());
    EXPECT_EQ(t3, longText);
    EXPECT_EQ(tiny, 1.0e-300);
    BYTE extra = 0;
    EXPECT_EQ(ar.Read(&extra, 1), 0u);
}

struct NarrowRow
{
    const char* name;
    Bytes stored;
    std::wstring expected;
};

class ArchiveNarrowString : public testing::TestWithParam<NarrowRow>
{
};

// The 8-bit string form (no FF FE FF marker) holds GBK bytes.
TEST_P(ArchiveNarrowString, ReadsAsGbk)
{
    CMemFile file(GetParam().stored);
    CArchive ar(&file, CArchive::load);
    CString text;
    ar >> text;
    EXPECT_EQ(text, GetParam().expected);
    BYTE extra = 0;
    EXPECT_EQ(ar.Read(&extra, 1), 0u);
}

Bytes NarrowOfLength(Bytes head, size_t count, BYTE fill)
{
    head.insert(head.end(), count, fill);
    return head;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ArchiveNarrowString,
    testing::Values(
        NarrowRow{"Empty", {0x00}, L""},
        NarrowRow{"GbkChinese", {0x04, 0xB0, 0xE6, 0xB1, 0xBE}, L"版本"},
        NarrowRow{"Ascii", {0x03, 'a', 'b', 'c'}, L"abc"},
        NarrowRow{"SixteenBitLength", NarrowOfLength({0xFF, 0x2C, 0x01}, 300, 'x'), std::wstring(300, L'x')},
        NarrowRow{"ThirtyTwoBitLength", NarrowOfLength({0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}, 65536, 'y'),
                  std::wstring(65536, L'y')}),
    RowName());

// Every proper prefix of a stream ends the read with endOfFile at the
// value that is cut, never with a crash or a value made up of missing bytes.
TEST(CArchive, EveryTruncationRaisesEndOfFile)
{
    const Bytes whole = Store([](CArchive& ar) {
        ar << 6 << 1 << 2.5 << CString(L"缺省") << CString::FromUtf16(k255) << static_cast<WORD>(9);
    });
    for (size_t cut = 0; cut < whole.size(); ++cut)
    {
        CMemFile file(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)));
        CArchive ar(&file, CArchive::load, 128);
        try
        {
            int a = 0, b = 0;
            double d = 0;
            CString s1, s2;
            WORD w = 0;
            ar >> a >> b >> d >> s1 >> s2 >> w;
            ADD_FAILURE() << "no exception with " << cut << " bytes";
        }
        catch (const CArchiveException& e)
        {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile) << cut;
        }
    }
}

// Garbage never crashes the reader: strings and numbers are read until the
// data runs out, which ends with endOfFile.
TEST(CArchive, GarbageEndsWithEndOfFile)
{
    std::uint32_t seed = 12345;
    for (int round = 0; round < 200; ++round)
    {
        Bytes garbage(static_cast<size_t>(round * 7 % 300));
        for (BYTE& b : garbage)
        {
            seed = seed * 1664525u + 1013904223u;
            b = static_cast<BYTE>(seed >> 24);
            if (seed % 5 == 0)
                b = 0xFF; // length escapes and markers
        }
        CMemFile file(garbage);
        CArchive ar(&file, CArchive::load, 128);
        try
        {
            for (;;)
            {
                CString s;
                int i = 0;
                ar >> s >> i;
            }
        }
        catch (const CArchiveException& e)
        {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
        }
    }
}

TEST(CArchive, HugeStringLengthOnShortDataRaisesEndOfFile)
{
    // A damaged length of 0xFFFFFFFE units with four bytes of data.
    CMemFile file(Bytes{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 'a', 0, 'b', 0});
    CArchive ar(&file, CArchive::load);
    CString text;
    try
    {
        ar >> text;
        FAIL() << "read a string longer than the data";
    }
    catch (const CArchiveException& e)
    {
        EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    }
    EXPECT_TRUE(text.IsEmpty());
}

TEST(CArchive, WrongDirectionRaisesItsCause)
{
    CMemFile input(Bytes{1, 0, 0, 0});
    CArchive loading(&input, CArchive::load);
    try
    {
        loading << 5;
        FAIL() << "stored into a loading archive";
    }
    catch (const CArchiveException& e)
    {
        EXPECT_EQ(e.m_cause, CArchiveException::readOnly);
    }
    EXPECT_EQ(input.Bytes(), (Bytes{1, 0, 0, 0}));

    CMemFile output;
    CArchive storing(&output, CArchive::store);
    int v = 0;
    try
    {
        storing >> v;
        FAIL() << "loaded from a storing archive";
    }
    catch (const CArchiveException& e)
    {
        EXPECT_EQ(e.m_cause, CArchiveException::writeOnly);
    }
    EXPECT_TRUE(storing.IsStoring());
    EXPECT_FALSE(storing.IsLoading());
}

TEST(CArchive, OutOfRangeValuesAreRefusedNotCut)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    EXPECT_THROW(ar << static_cast<wchar_t>(0x1F600), CInvalidArgException);
    ar.Close();
    EXPECT_TRUE(file.Bytes().empty());
}

TEST(CArchive, BufferReachesTheFileOnlyOnFlushOrClose)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store, 4096);
    ar << 1 << 2;
    EXPECT_TRUE(file.Bytes().empty());
    ar.Flush();
    EXPECT_EQ(file.Bytes().size(), 8u);
    ar << 3;
    ar.Close();
    EXPECT_EQ(file.Bytes().size(), 12u);
    EXPECT_THROW(ar << 4, CArchiveException);
}

TEST(CArchive, DestructorFlushesAStoringArchive)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << 7;
    }
    EXPECT_EQ(file.Bytes(), (Bytes{7, 0, 0, 0}));
}

TEST(CArchive, ClosingALoadingArchiveLeavesTheFileAtTheReader)
{
    CMemFile file(Bytes{1, 0, 0, 0, 2, 0, 0, 0, 3});
    {
        CArchive ar(&file, CArchive::load);
        int v = 0;
        ar >> v;
        ar.Close();
    }
    EXPECT_EQ(file.GetPosition(), 4u);
}

TEST(CArchive, FileRoundTripOnDisk)
{
    const char* out = std::getenv("BOXGIRDER_TEST_OUT");
    const CString path = CString(out ? out : "/tmp") + L"/archive-roundtrip-" + CString(std::to_string(::getpid())) + L".bin";
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        for (int i = 0; i < 3000; ++i)
            ar << i << CString(L"项");
        ar.Close();
        file.Close();
    }
    {
        CFile file(path, CFile::modeRead);
        EXPECT_EQ(file.GetLength(), 3000u * 10u);
        CArchive ar(&file, CArchive::load);
        for (int i = 0; i < 3000; ++i)
        {
            int v = -1;
            CString s;
            ar >> v >> s;
            ASSERT_EQ(v, i);
            ASSERT_EQ(s, L"项");
        }
        int more = 0;
        EXPECT_THROW(ar >> more, CArchiveException);
    }
    std::remove(path.ToUtf8().c_str());
}
}
