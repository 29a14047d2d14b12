#include "CFile.h"
#include "CStdioFile.h"
#include "CTextArchive.h"
#include "DataBytes.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
// What a storing text archive writes into a file.
std::string Written(const std::function<void(CTextArchive&)>& write)
{
    TestFolder folder;
    const auto path = folder / "written.txt";
    {
        CStdioFile file(CString(path.string()), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        CTextArchive ar(&file, CTextArchive::store);
        write(ar);
        file.Close();
    }
    return ReadFileBytes(path);
}

// A loading text archive over a file of the test's own folder.
class TextArchiveTest : public ::testing::Test
{
protected:
    // Opens a loading archive on the given content.
    CTextArchive& Reading(const std::string& content)
    {
        WriteFileBytes(m_path, content);
        m_file = std::make_unique<CStdioFile>(CString(m_path.string()), CFile::modeRead | CFile::typeText);
        m_archive = std::make_unique<CTextArchive>(m_file.get(), CTextArchive::load);
        return *m_archive;
    }

    TestFolder m_folder;
    std::filesystem::path m_path = m_folder / "data.txt";
    std::unique_ptr<CStdioFile> m_file;
    std::unique_ptr<CTextArchive> m_archive;
};

struct RealRow
{
    const char* name;
    double value;
    const char* text;
};

class TextArchiveReal : public ::testing::TestWithParam<RealRow>
{
};
} // namespace

TEST_F(TextArchiveTest, WriteJoinsItemsOnOneLineAndReadSplitsThem)
{
    EXPECT_EQ(Written([](CTextArchive& ar) { ar.Write(1, 5, 3, 2.5, 0); }), "5,2.5\n");

    CTextArchive& ar = Reading("5,2.5\n");
    int i = 0;
    double d = 0;
    EXPECT_EQ(ar.Read(1, &i, 3, &d, 0), 1);
    EXPECT_EQ(i, 5);
    EXPECT_EQ(d, 2.5);
}

TEST_P(TextArchiveReal, DoubleWrittenWithSevenDecimalsTrimmed)
{
    const RealRow& row = GetParam();
    EXPECT_EQ(Written([&](CTextArchive& ar) { ar << row.value; }), std::string(row.text) + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    TextArchive, TextArchiveReal,
    ::testing::Values(RealRow{"Half", 2.5, "2.5"}, RealRow{"Hundred", 100.0, "100"}, RealRow{"Zero", 0.0, "0"},
                      RealRow{"BelowSeventhDecimal", 1e-8, "0"}, RealRow{"NegativeZero", -0.0, "-0"},
                      RealRow{"SeventhDecimalRounds", 0.12345678, "0.1234568"}, RealRow{"Negative", -0.02, "-0.02"},
                      RealRow{"Large", 66000.0, "66000"}),
    RowName());

TEST_F(TextArchiveTest, ItemCodesAndShortForms)
{
    const CString text = L"缺省";
    const std::string written = Written([&](CTextArchive& ar) {
        ar.Write(4, L'W', 5, L"wide", 6, text, 0);
        ar.WriteNote(L"桥梁类别");
        ar << 42 << text << L'x';
    });
    EXPECT_EQ(written, CString(L"W,wide,缺省\n//桥梁类别\n42\n缺省\nx\n").ToGbk());
}

TEST_F(TextArchiveTest, BlankAndNoteLinesAreSkippedButCounted)
{
    CTextArchive& ar = Reading("\n//x\n7\n");
    int i = 0;
    EXPECT_EQ(ar.Read(1, &i, 0), 1);
    EXPECT_EQ(i, 7);
    EXPECT_EQ(ar.GetLineCount(), 3);
}

TEST_F(TextArchiveTest, EndOfFileReturnsZeroAndKeepsTheVariable)
{
    CTextArchive& ar = Reading("   \n// only a note\n");
    int i = 13;
    double d = 1.5;
    EXPECT_EQ(ar.Read(1, &i, 3, &d, 0), 0);
    EXPECT_EQ(i, 13);
    EXPECT_EQ(d, 1.5);
    ar >> i;
    EXPECT_EQ(i, 13);
}

TEST_F(TextArchiveTest, MissingTokensKeepValuesAndExtraTokensAreIgnored)
{
    CTextArchive& ar = Reading("1 2\n3,4,5\n");
    int a = -1, b = -1, c = -1;
    EXPECT_EQ(ar.Read(1, &a, 1, &b, 1, &c, 0), 1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, -1);
    EXPECT_EQ(ar.Read(1, &a, 0), 1);
    EXPECT_EQ(a, 3);
}

TEST_F(TextArchiveTest, TokensSplitAtRunsOfSeparators)
{
    CTextArchive& ar = Reading("  a b,,c;\td  \n");
    CString first, second, third;
    wchar_t skipped[4] = L"";
    EXPECT_EQ(ar.Read(6, &first, 5, skipped, 6, &second, 6, &third, 0), 1);
    EXPECT_EQ(first, CString(L"a"));
    EXPECT_EQ(second, CString(L"c"));
    EXPECT_EQ(third, CString(L"d"));
    EXPECT_EQ(skipped[0], L'\0');
}

TEST_F(TextArchiveTest, NonNumbersReadAsZero)
{
    CTextArchive& ar = Reading("abc,-x,12abc,-3.5e2,+7\n");
    int i = 9, k = 9, m = 9;
    double d = 9, e = 9;
    EXPECT_EQ(ar.Read(1, &i, 3, &d, 1, &k, 3, &e, 1, &m, 0), 1);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(d, 0.0);
    EXPECT_EQ(k, 12);
    EXPECT_EQ(e, -350.0);
    EXPECT_EQ(m, 7);
}

TEST_F(TextArchiveTest, StringWithBlankReadsBackAsItsFirstToken)
{
    const std::string written = Written([](CTextArchive& ar) { ar << CString(L"箱梁 图纸,A"); });
    CTextArchive& ar = Reading(written);
    CString text;
    EXPECT_EQ(ar.Read(6, &text, 0), 1);
    EXPECT_EQ(text, CString(L"箱梁"));
}

TEST_F(TextArchiveTest, EmptyTextKeepsItsLine)
{
    const std::string written = Written([](CTextArchive& ar) {
        ar << CString() << 5;
        ar.Write(5, L"", 0);
    });
    EXPECT_EQ(written, "\"\"\n5\n\"\"\n");
    CTextArchive& ar = Reading(written);
    CString text = L"old";
    int i = 0;
    ar.Read(6, &text, 0);
    ar >> i;
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(i, 5);
}

TEST_F(TextArchiveTest, ModeAndCopiesShareTheFile)
{
    CTextArchive& ar = Reading("1\n2\n");
    EXPECT_EQ(ar.IsLoading(), 1);
    EXPECT_EQ(ar.IsStoring(), 0);
    CTextArchive copy(ar);
    EXPECT_EQ(copy.GetFile(), ar.GetFile());
    int a = 0, b = 0;
    ar >> a;
    copy >> b;
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
}
