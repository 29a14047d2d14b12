#include "CodePage.h"
#include "FakeGridWindow.h"
#include "MessageSink.h"
#include "RowName.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace
{
// A printer page of 1000 x 1000 pixels with the fake text measure (2 units
// a character, 9 high in the printer font), recording texts and lines.
class PrinterDC : public RasterGridDC
{
public:
    PrinterDC() : RasterGridDC(1, 1) {}
    bool IsPrinting() const override { return true; }
    CSize GetTextExtent(const CString& text) const override { return CSize(2 * text.GetLength(), 9); }
    CSize GetPageSizePixels() const override { return CSize(1000, 1000); }
    void SetMapping(CSize, CSize, CPoint origin) override { m_origin = origin; }
    void DrawText(const CString& text, const CRect& rect, UINT format) override
    {
        RasterGridDC::DrawText(text, rect, format);
        placed.push_back({text, CPoint(rect.left - m_origin.x, rect.top - m_origin.y)});
    }

    struct Placed
    {
        CString text;
        CPoint at; // top-left in page units
    };
    std::vector<Placed> placed;

private:
    CPoint m_origin;
};

// A grid whose one column is 338 units wide: the page is 354 x 354 units,
// leaving 354 - 6 x 9 - fixed rows for the rows of a page.
struct PrintGrid
{
    PrintGrid(int rows, int fixedRows, int rowHeight) : grid(rows, 1, fixedRows, 0)
    {
        AttachFake(grid, state);
        grid.SetColumnWidth(0, 338);
        for (int r = 0; r < rows; ++r)
        {
            grid.SetRowHeight(r, rowHeight);
            CString text;
            text.Format(L"row %d", r);
            grid.SetItemText(r, 0, text);
        }
    }

    // Prints page (1-based) into a fresh recorder.
    PrinterDC Page(int page)
    {
        PrinterDC dc;
        CKuPrintInfo info;
        grid.OnBeginPrinting(&dc, &info);
        info.currentPage = page;
        grid.OnPrint(&dc, &info);
        return dc;
    }

    std::vector<int> PageRows()
    {
        PrinterDC dc;
        CKuPrintInfo info;
        grid.OnBeginPrinting(&dc, &info);
        std::vector<int> counts;
        for (const auto& [first, last] : grid.GetPrintPages())
            counts.push_back(last - first + 1);
        EXPECT_EQ(info.maxPage, static_cast<int>(counts.size()));
        return counts;
    }

    FakeGridState state;
    CKuGridCtrl grid;
};

bool Has(const PrinterDC& dc, const wchar_t* text)
{
    return !dc.TextsOf(text).empty();
}

TEST(GridPrinting, FiftyRowsOfTwentyOnARoomOfThreeHundredPrintFifteenAPage)
{
    PrintGrid t(50, 0, 20);
    EXPECT_EQ(t.PageRows(), (std::vector<int>{15, 15, 15, 5}));
    EXPECT_EQ(t.grid.GetPageRowsHeight(), 300);
    const PrinterDC page2 = t.Page(2);
    EXPECT_TRUE(Has(page2, L"Page 2 of 4"));
    EXPECT_TRUE(Has(page2, L"row 15"));
    EXPECT_TRUE(Has(page2, L"row 29"));
    EXPECT_FALSE(Has(page2, L"row 30"));
    EXPECT_FALSE(Has(page2, L"row 14"));
    // The first row sits under the header (2 lines) and a gap (1 line).
    EXPECT_EQ(page2.TextsOf(L"row 15")[0].rect.top, 0);
}

TEST(GridPrinting, EveryPageRepeatsTheFixedRowsUnderTheHeader)
{
    PrintGrid t(40, 2, 20);
    EXPECT_EQ(t.PageRows(), (std::vector<int>{13, 13, 12}));
    EXPECT_EQ(t.grid.GetPageRowsHeight(), 260);
    for (int page = 1; page <= 3; ++page)
    {
        const PrinterDC dc = t.Page(page);
        EXPECT_TRUE(Has(dc, L"row 0")) << page;
        EXPECT_TRUE(Has(dc, L"row 1")) << page;
    }
    const PrinterDC last = t.Page(3);
    ASSERT_FALSE(last.placed.empty());
    auto at = [&](const wchar_t* text)
    {
        for (const auto& p : last.placed)
            if (p.text == text)
                return p.at;
        return CPoint(-1, -1);
    };
    // Below the header and the gap (3 x 9), the rows below the fixed rows.
    EXPECT_GE(at(L"row 0").y, 27);
    EXPECT_LT(at(L"row 0").y, 27 + 20);
    EXPECT_EQ(at(L"row 28").y, 27 + 40);
}

TEST(GridPrinting, ARowTallerThanThePageIsPrintedAloneOnItsPage)
{
    PrintGrid t(6, 0, 20);
    t.grid.SetRowHeight(0, 500);
    t.grid.SetRowHeight(3, 400);
    EXPECT_EQ(t.PageRows(), (std::vector<int>{1, 2, 1, 2}));
    EXPECT_TRUE(Has(t.Page(1), L"row 0"));
    EXPECT_TRUE(Has(t.Page(3), L"row 3"));
    EXPECT_TRUE(Has(t.Page(4), L"Page 4 of 4"));
}

TEST(GridPrinting, AGridWithoutRowsBelowTheFixedOnesPrintsOnePage)
{
    PrintGrid t(2, 2, 20);
    EXPECT_EQ(t.PageRows(), (std::vector<int>{0}));
    const PrinterDC dc = t.Page(1);
    EXPECT_TRUE(Has(dc, L"row 0"));
    EXPECT_TRUE(Has(dc, L"Page 1 of 1"));
}

TEST(GridPrinting, TheHeaderCarriesTheApplicationsName)
{
    const CString before = GetMessageBoxTitle();
    SetMessageBoxTitle(L"GirderDesk");
    PrintGrid t(3, 0, 20);
    const PrinterDC dc = t.Page(1);
    SetMessageBoxTitle(before);
    ASSERT_TRUE(Has(dc, L"GirderDesk"));
    EXPECT_TRUE(dc.TextsOf(L"GirderDesk")[0].format & DT_RIGHT);
    EXPECT_EQ(dc.TextsOf(L"GirderDesk")[0].weight, FW_BOLD);
}

// --- text files ----------------------------------------------------------------------

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

struct FileGrid
{
    FileGrid() { AttachFake(grid, state); }
    FakeGridState state;
    CKuGridCtrl grid;
    TestFolder folder;
};

TEST(GridFiles, SaveThenLoadGivesBackTheTexts)
{
    FileGrid t;
    CKuGridCtrl source(3, 3, 1, 1);
    const wchar_t* texts[3][3] = {{L"序号", L"长度", L"c"}, {L"1", L"3.5", L""}, {L"2", L"", L"x y"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            source.SetItemText(r, c, texts[r][c]);
    const auto path = t.folder / "grid.csv";
    ASSERT_TRUE(source.Save(path.wstring().c_str()));
    EXPECT_EQ(ReadAll(path), CodePage::WideToGbk(L"序号,长度,c\r\n") + "1,3.5,\r\n2,,x y\r\n");
    ASSERT_TRUE(t.grid.Load(path.wstring().c_str()));
    ASSERT_EQ(t.grid.GetRowCount(), 3);
    ASSERT_EQ(t.grid.GetColumnCount(), 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(t.grid.GetItemText(r, c), CString(texts[r][c])) << r << "," << c;
    EXPECT_EQ(t.grid.GetItemFormat(2, 1), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EXPECT_EQ(t.grid.GetColumnWidth(2), 2 * 3 + 8); // widest text, "x y", and the margins
}

struct LoadRow
{
    const char* name;
    const char* file;
    int rows;
    int cols;
    std::vector<const wchar_t*> row1;
};

class GridLoad : public testing::TestWithParam<LoadRow>
{
};

TEST_P(GridLoad, SplitsLinesIntoFields)
{
    FileGrid t;
    const auto path = t.folder / "in.csv";
    WriteAll(path, GetParam().file);
    ASSERT_TRUE(t.grid.Load(path.wstring().c_str()));
    EXPECT_EQ(t.grid.GetRowCount(), GetParam().rows);
    EXPECT_EQ(t.grid.GetColumnCount(), GetParam().cols);
    for (int c = 0; c < static_cast<int>(GetParam().row1.size()); ++c)
        EXPECT_EQ(t.grid.GetItemText(1, c), CString(GetParam().row1[c])) << c;
}

const LoadRow kLoads[] = {
    {"ACommaBeforeTheBreakGivesAnEmptyLastField", "a,b,\r\n1,2,3\r\n", 2, 3, {L"1", L"2", L"3"}},
    {"ALastLineEndingInACommaHasNoEmptyLastField", "a,b\r\n1,", 2, 2, {L"1", L""}},
    {"TwoCommasGiveAnEmptyCell", "a,b,c\n1,,3\n", 2, 3, {L"1", L"", L"3"}},
    {"LineFeedsAlone", "a,b\n1,2\n", 2, 2, {L"1", L"2"}},
    {"FieldsBeyondTheColumnsAreDropped", "a\n1,2,3\n", 2, 1, {L"1"}},
    {"AnEmptyFileGivesAnEmptyGrid", "", 0, 0, {}},
};
INSTANTIATE_TEST_SUITE_P(Grid, GridLoad, testing::ValuesIn(kLoads), RowName());

TEST(GridFiles, ALineOfFifteenHundredCharactersLoadsAsOneRow)
{
    FileGrid t;
    const auto path = t.folder / "long.csv";
    const std::string longText(1500, 'x');
    WriteAll(path, "h1,h2\r\n" + longText + ",tail\r\n");
    ASSERT_TRUE(t.grid.Load(path.wstring().c_str()));
    EXPECT_EQ(t.grid.GetRowCount(), 2);
    EXPECT_EQ(t.grid.GetItemText(1, 0).GetLength(), 1500);
    EXPECT_EQ(t.grid.GetItemText(1, 1), CString(L"tail"));
}

TEST(GridFiles, FilesThatCannotBeOpenedAreReportedAndKeepTheGrid)
{
    CRecordingMessageSink sink;
    CScopedMessageSink scoped(sink);
    FileGrid t;
    t.grid.SetRowCount(2);
    t.grid.SetColumnCount(2);
    EXPECT_FALSE(t.grid.Load((t.folder / "missing.csv").wstring().c_str()));
    EXPECT_EQ(t.grid.GetRowCount(), 2);
    EXPECT_FALSE(t.grid.Save((t.folder / "no" / "such" / "dir.csv").wstring().c_str()));
    EXPECT_EQ(sink.Messages().size(), 2u);
}
} // namespace
