#include "CExcelSheet.h"
#include "NotAFile.h"
#include "RowName.h"
#include "TendonWorkbooks.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/resource.h>

namespace
{
using Cells = std::vector<CString>;

Cells Row(std::initializer_list<const wchar_t*> texts)
{
    Cells cells;
    for (const wchar_t* t : texts)
        cells.emplace_back(t);
    return cells;
}

TEST(ExcelSheetTest, ReadsCellsAsTextsRowOneFirst)
{
    CExcelSheet sheet(Workbook("cells.xls"), L"数据");
    ASSERT_EQ(sheet.GetStatus(), CExcelSheet::Read) << sheet.GetLastError().ToUtf8();
    EXPECT_TRUE(sheet.IsWorkbook());
    EXPECT_TRUE(sheet.GetLastError().IsEmpty());
    // Row 6 holds no value: it keeps its number but no cells; the blank
    // cells in rows 9 and 10 do not count.
    ASSERT_EQ(sheet.GetRowCount(), 7);
    EXPECT_EQ(sheet.GetRow(1), Row({L"名称", L"值", L"说明"}));
    // A cell holding quotes and the old row separator stays one cell.
    EXPECT_EQ(sheet.GetRow(2), Row({L"1", L"2.5", L"a\",;.?\"b"}));
    // A short row comes padded to the worksheet's width.
    EXPECT_EQ(sheet.GetRow(3), Row({L"only", L"", L""}));
    EXPECT_EQ(sheet.GetRow(4), Row({L"0.1", L"-3.25", L"1e+20"}));
    EXPECT_EQ(sheet.GetRow(5), Row({L"0.3333333333333333", L"1e-07", L"含,;.?分隔"}));
    EXPECT_TRUE(sheet.GetRow(6).empty());
    EXPECT_EQ(sheet.RowNumbers(), (std::vector<int>{1, 2, 3, 4, 5, 7}));
    EXPECT_EQ(sheet.GetRow(7), Row({L"y", L"12345678901", L"0"}));
    EXPECT_TRUE(sheet.GetRow(8).empty());
    EXPECT_TRUE(sheet.GetRow(0).empty());
}

TEST(ExcelSheetTest, FetchRowZeroReadsOnFromTheCurrentRow)
{
    CExcelSheet sheet(Workbook("cells.xls"), L"数据");
    Cells values{L"stale"};
    ASSERT_TRUE(sheet.FetchRow(values, 0));
    EXPECT_EQ(values, sheet.GetRow(1));
    ASSERT_TRUE(sheet.FetchRow(values, 0));
    EXPECT_EQ(values, sheet.GetRow(2));
    ASSERT_TRUE(sheet.FetchRow(values, 7));
    EXPECT_EQ(values, sheet.GetRow(7));
    // After the last row, row 0 and rows beyond fail with nothing fetched.
    EXPECT_FALSE(sheet.FetchRow(values, 0));
    EXPECT_TRUE(values.empty());
    values = Row({L"stale"});
    EXPECT_FALSE(sheet.FetchRow(values, 8));
    EXPECT_TRUE(values.empty());
    EXPECT_FALSE(sheet.FetchRow(values, -1));
    ASSERT_TRUE(sheet.FetchRow(values, 1));
    EXPECT_EQ(values, sheet.GetRow(1));
}

struct SheetNameCase
{
    const char* name;
    const wchar_t* worksheet;
    CExcelSheet::Status status;
    int rows;
    const wchar_t* first;
};

class ExcelSheetNameTest : public testing::TestWithParam<SheetNameCase>
{
};

TEST_P(ExcelSheetNameTest, WorksheetByExactName)
{
    const SheetNameCase& c = GetParam();
    CExcelSheet sheet(Workbook("cells.xls"), c.worksheet);
    EXPECT_EQ(sheet.GetStatus(), c.status);
    ASSERT_EQ(sheet.GetRowCount(), c.rows);
    if (c.rows > 0)
    {
        EXPECT_EQ(sheet.GetRow(1).at(0), CString(c.first));
    }
    if (c.status != CExcelSheet::Read)
    {
        // The message names the worksheet and the file.
        EXPECT_NE(sheet.GetLastError().Find(L"cells.xls"), -1) << sheet.GetLastError().ToUtf8();
        EXPECT_NE(sheet.GetLastError().Find((CString(L"“") + c.worksheet + L"”").GetString()), -1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, ExcelSheetNameTest,
    testing::Values(SheetNameCase{"TrailingSpaceIsAnotherSheet", L"数据 ", CExcelSheet::Read, 1, L"trailing space"},
                    SheetNameCase{"Latin", L"Data", CExcelSheet::Read, 1, L"latin"},
                    SheetNameCase{"LetterCaseCounts", L"data", CExcelSheet::SheetMissing, 0, nullptr},
                    SheetNameCase{"NoSuchSheet", L"悬浇顶板束", CExcelSheet::SheetMissing, 0, nullptr},
                    SheetNameCase{"EmptySheetHasNoRows", L"空", CExcelSheet::Read, 0, nullptr}),
    RowName());

struct CraftedCase
{
    const char* name;
    const char* file;
    CExcelSheet::Status status;
    const wchar_t* says;
};

class CraftedWorkbookTest : public testing::TestWithParam<CraftedCase>
{
};

// Workbooks that crash the workbook library or ask it for more memory than
// a tendon table needs: a message naming the file, and this process (which
// reads them through the reader program) goes on.
TEST_P(CraftedWorkbookTest, IsAMessageNamingTheFile)
{
    const CraftedCase& c = GetParam();
    const CString path = Workbook(c.file);
    CExcelSheet sheet(path, L"悬浇顶板束");
    EXPECT_EQ(sheet.GetStatus(), c.status) << sheet.GetLastError().ToUtf8();
    EXPECT_EQ(sheet.GetRowCount(), 0);
    EXPECT_NE(sheet.GetLastError().Find(path.GetString()), -1) << sheet.GetLastError().ToUtf8();
    EXPECT_NE(sheet.GetLastError().Find(c.says), -1) << sheet.GetLastError().ToUtf8();
    rusage children{};
    ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &children), 0);
    EXPECT_LT(children.ru_maxrss, 200 * 1024) << "the reader's peak memory in KB";
}

INSTANTIATE_TEST_SUITE_P(
    Reader, CraftedWorkbookTest,
    testing::Values(CraftedCase{"RecordLengthThatCrashesTheLibrary", "odd_record.xls", CExcelSheet::ReaderFailed,
                                L"读取程序异常结束"},
                    CraftedCase{"FourHundredMillionDeclaredRows", "declared_rows.xls", CExcelSheet::NotWorkbook,
                                L"不是可读的"},
                    CraftedCase{"OneValueAtIV65536", "far_cell.xls", CExcelSheet::ReaderFailed, L"超出了读取限度"}),
    RowName());

TEST(ExcelSheetTest, MissingFileFailsWithItsName)
{
    const CString path = Workbook("no_such_book.xls");
    CExcelSheet sheet(path, L"数据");
    EXPECT_EQ(sheet.GetStatus(), CExcelSheet::FileMissing);
    EXPECT_EQ(sheet.GetRowCount(), 0);
    EXPECT_NE(sheet.GetLastError().Find(path.GetString()), -1);
    Cells values;
    EXPECT_FALSE(sheet.FetchRow(values, 0));
    EXPECT_FALSE(sheet.FetchRow(values, 1));
}

CString WriteFile(const TestFolder& folder, const char* name, const std::string& bytes)
{
    const CString path((folder / name).string());
    std::ofstream(path.ToUtf8(), std::ios::binary) << bytes;
    return path;
}

TEST(ExcelSheetTest, FileThatIsNoWorkbookIsRefused)
{
    TestFolder folder;
    CExcelSheet sheet(WriteFile(folder, "not_a_book.xls", "A,B\n1,2\n"), L"数据");
    EXPECT_EQ(sheet.GetStatus(), CExcelSheet::NotWorkbook);
    EXPECT_EQ(sheet.GetRowCount(), 0);
    EXPECT_NE(sheet.GetLastError().Find(L"not_a_book.xls"), -1);
}

TEST(ExcelSheetTest, UpperCaseExtensionIsAWorkbook)
{
    EXPECT_TRUE(CExcelSheet::IsWorkbookName(L"a.XLS"));
    EXPECT_TRUE(CExcelSheet::IsWorkbookName(L"表.Xls"));
    EXPECT_FALSE(CExcelSheet::IsWorkbookName(L"a.xlsx"));
    EXPECT_FALSE(CExcelSheet::IsWorkbookName(L"a.txt"));
    EXPECT_FALSE(CExcelSheet::IsWorkbookName(L"xls"));
    CExcelSheet sheet(Workbook("TENDONS_UPPER.XLS"), L"悬浇顶板束");
    EXPECT_EQ(sheet.GetStatus(), CExcelSheet::Read);
    EXPECT_EQ(sheet.GetRowCount(), 15);
}

TEST(ExcelSheetTest, TextFileLinesAreCutAtTheSeparator)
{
    // UTF-8 with a byte-order mark, Windows line ends, a short line and an
    // empty field; the other name is a text file even with a sheet's name.
    TestFolder folder;
    const CString path = WriteFile(folder, "table.txt", "\xEF\xBB\xBF编号;梁段;h0\r\n1;2;0.5\r\ny;;\r\nshort\n");
    CExcelSheet sheet(path, L";");
    EXPECT_FALSE(sheet.IsWorkbook());
    ASSERT_EQ(sheet.GetStatus(), CExcelSheet::Read);
    ASSERT_EQ(sheet.GetRowCount(), 4);
    EXPECT_EQ(sheet.GetRow(1), Row({L"编号", L"梁段", L"h0"}));
    EXPECT_EQ(sheet.GetRow(2), Row({L"1", L"2", L"0.5"}));
    EXPECT_EQ(sheet.GetRow(3), Row({L"y", L"", L""}));
    EXPECT_EQ(sheet.GetRow(4), Row({L"short"}));

    CExcelSheet missing(CString((folder / "no_such_table.txt").string()), L";");
    EXPECT_EQ(missing.GetStatus(), CExcelSheet::FileMissing);
    EXPECT_EQ(missing.GetRowCount(), 0);
}

struct NumberCase
{
    const char* name;
    double value;
    const wchar_t* text;
};

class ExcelNumberTextTest : public testing::TestWithParam<NumberCase>
{
};

TEST_P(ExcelNumberTextTest, ShortestExactText)
{
    EXPECT_EQ(CExcelSheet::NumberText(GetParam().value), CString(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Numbers, ExcelNumberTextTest,
                         testing::Values(NumberCase{"Whole", 2.0, L"2"}, NumberCase{"Tenth", 0.1, L"0.1"},
                                         NumberCase{"Negative", -3.25, L"-3.25"},
                                         NumberCase{"NegativeZero", -0.0, L"0"},
                                         NumberCase{"Third", 1.0 / 3.0, L"0.3333333333333333"},
                                         NumberCase{"SmallStaysPlain", 0.00002, L"0.00002"},
                                         NumberCase{"TinyTakesExponent", 1e-7, L"1e-07"},
                                         NumberCase{"LargeStaysPlain", 123456789012.0, L"123456789012"},
                                         NumberCase{"HugeTakesExponent", 1e20, L"1e+20"}),
                         RowName());
} // namespace

namespace
{
class ExcelSheetNotAFile : public testing::TestWithParam<NotAFileRow>
{
};
} // namespace

// A workbook or text path naming a pipe, a folder or a device is refused at
// once with a message, before the reader starts.
TEST_P(ExcelSheetNotAFile, IsRefusedWithoutBlocking)
{
    TestFolder folder;
    for (const char* name : {"x.xls", "x.txt"})
    {
        const auto path = folder / name;
        MakeNotAFile(GetParam().kind, path);
        BlockingAlarm alarm;
        CExcelSheet sheet(CString::FromUtf8(path.string()), L"数据");
        EXPECT_EQ(sheet.GetStatus(), CExcelSheet::FileMissing) << name;
        const CString expected = GetParam().kind == NotAFile::Folder ? L"它是文件夹" : L"它不是普通文件";
        EXPECT_NE(sheet.GetLastError().Find(expected.GetString()), -1) << sheet.GetLastError().ToUtf8();
        EXPECT_EQ(sheet.GetRowCount(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, ExcelSheetNotAFile, testing::ValuesIn(kNotAFileRows), RowName());
