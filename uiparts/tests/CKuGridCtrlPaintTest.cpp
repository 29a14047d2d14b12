#include "CKuGridCtrl.h"
#include "FakeGridWindow.h"

#include <gtest/gtest.h>

namespace
{
constexpr COLORREF kRed = 0x0000FF;

// 12 rows x 8 columns (first row and column fixed) of 20 x 40 pixels in a
// 400 x 200 client area, painted into a raster of the same size.
class GridPaintTest : public testing::Test
{
protected:
    GridPaintTest()
    {
        state.client = CRect(0, 0, 400, 200);
        AttachFake(grid, state);
        for (int r = 0; r < grid.GetRowCount(); ++r)
            grid.SetRowHeight(r, 20);
        for (int c = 0; c < grid.GetColumnCount(); ++c)
            grid.SetColumnWidth(c, 40);
        grid.ForceResetScrollBars();
    }

    // Marks (minRow, minCol) to (maxRow, maxCol) as one merged area, as the
    // merge operations leave the cells.
    void Merge(int minRow, int minCol, int maxRow, int maxCol)
    {
        for (int r = minRow; r <= maxRow; ++r)
            for (int c = minCol; c <= maxCol; ++c)
            {
                CKuGridCell* cell = grid.GetCellP(r, c);
                cell->m_hideRightLine = c < maxCol ? 1 : 0;
                cell->m_hideBottomLine = r < maxRow ? 1 : 0;
                cell->m_covered = (r != minRow || c != minCol) ? 1 : 0;
                cell->m_masterRow = minRow;
                cell->m_masterCol = minCol;
            }
        grid.GetCellP(minRow, minCol)->m_extraRows = maxRow - minRow;
        grid.GetCellP(minRow, minCol)->m_extraCols = maxCol - minCol;
    }

    RasterGridDC Paint()
    {
        RasterGridDC dc(400, 200);
        grid.OnDraw(&dc);
        return dc;
    }

    FakeGridState state;
    CKuGridCtrl grid{12, 8, 1, 1};
};

TEST_F(GridPaintTest, AScrolledMergedAreaStartsAtItsFirstVisibleRowWithTheMastersText)
{
    Merge(2, 2, 4, 5);
    grid.SetItemText(2, 2, L"合并");
    grid.SetItemText(3, 3, L"covered");
    grid.OnVScroll(SB_LINEDOWN);
    grid.OnVScroll(SB_LINEDOWN);
    ASSERT_EQ(grid.GetTopleftNonFixedCell().row, 3);
    const RasterGridDC dc = Paint();

    const auto texts = dc.TextsOf(L"合并");
    ASSERT_FALSE(texts.empty());
    // Row 3's top (20) to row 4's bottom (59); columns 2 to 5 (x 80 to
    // 239), less the margin of 2 on each side.
    for (const auto& t : texts)
        EXPECT_EQ(t.rect, CRect(82, 20, 237, 59));
    EXPECT_TRUE(dc.TextsOf(L"covered").empty());

    const COLORREF line = grid.GetGridLineColor();
    const COLORREF white = grid.GetTextBkColor();
    EXPECT_EQ(dc.At(119, 30), white) << "vertical line inside the area";
    EXPECT_EQ(dc.At(100, 39), white) << "horizontal line inside the area";
    EXPECT_EQ(dc.At(119, 39), white) << "crossing inside the area";
    EXPECT_EQ(dc.At(79, 30), line) << "left border";
    EXPECT_EQ(dc.At(239, 30), line) << "right border";
    EXPECT_EQ(dc.At(100, 59), line) << "bottom border";
    EXPECT_EQ(dc.At(79, 39), line) << "left border where an inner line meets it";
    EXPECT_EQ(dc.At(239, 39), line) << "right border where an inner line meets it";
    EXPECT_EQ(dc.At(60, 39), line) << "the row's line left of the area";
    EXPECT_EQ(dc.At(260, 39), line) << "the row's line right of the area";
}

TEST_F(GridPaintTest, GridLinesAndTheirCrossingsHaveTheGridLineColour)
{
    grid.SetGridLineColor(kRed);
    grid.SetItemBkColour(2, 2, 0x00FF00);
    const RasterGridDC dc = Paint();
    EXPECT_EQ(dc.At(119, 30), kRed);
    EXPECT_EQ(dc.At(100, 59), kRed);
    EXPECT_EQ(dc.At(119, 59), kRed) << "crossing";
    EXPECT_EQ(dc.At(119, 39), kRed) << "crossing beside a coloured cell";
    EXPECT_EQ(dc.At(100, 50), 0x00FF00u);
    EXPECT_EQ(dc.At(319, 30), kRed) << "right line of the last column";
    EXPECT_EQ(dc.At(330, 39), grid.GetBkColor()) << "lines end with the last column";
}

TEST_F(GridPaintTest, ARedrawnCellGetsTheSameLineColourAsAFullPaint)
{
    grid.SetGridLineColor(kRed);
    RasterGridDC dc(400, 200);
    state.immediateDC = &dc;
    EXPECT_TRUE(grid.RedrawCell(2, 2));
    EXPECT_EQ(dc.At(119, 50), kRed);
    EXPECT_EQ(dc.At(100, 59), kRed);
    EXPECT_EQ(dc.At(100, 50), grid.GetTextBkColor());
    state.immediateDC = nullptr;
    const int before = state.invalidations;
    EXPECT_TRUE(grid.RedrawCell(2, 2));
    EXPECT_EQ(state.invalidations, before + 1);
}

TEST_F(GridPaintTest, HeadersOfTheFocusRowAndColumnAreSunkenAndSemiBold)
{
    grid.SetItemText(0, 2, L"col 2");
    grid.SetItemText(0, 3, L"col 3");
    grid.SetItemText(3, 0, L"row 3");
    grid.SetItemText(4, 0, L"row 4");
    const RasterGridDC before = Paint();
    EXPECT_EQ(before.At(80, 0), KuSysColour::BtnHighlight);
    EXPECT_EQ(before.At(119, 10), KuSysColour::DkShadow3D);
    EXPECT_EQ(before.TextsOf(L"col 2").at(0).weight, FW_BOLD);

    grid.SetFocusCell(3, 2);
    const RasterGridDC dc = Paint();
    EXPECT_EQ(dc.TextsOf(L"col 2").at(0).weight, FW_SEMIBOLD);
    EXPECT_EQ(dc.TextsOf(L"row 3").at(0).weight, FW_SEMIBOLD);
    EXPECT_EQ(dc.TextsOf(L"col 3").at(0).weight, FW_BOLD);
    EXPECT_EQ(dc.TextsOf(L"row 4").at(0).weight, FW_BOLD);
    // Sunken: shadow along the top and left, highlight along the right.
    EXPECT_EQ(dc.At(80, 0), KuSysColour::BtnShadow);
    EXPECT_EQ(dc.At(80, 10), KuSysColour::BtnShadow);
    EXPECT_EQ(dc.At(119, 10), KuSysColour::BtnHighlight);
    EXPECT_EQ(dc.At(0, 60), KuSysColour::BtnShadow);
    EXPECT_EQ(dc.At(120, 0), KuSysColour::BtnHighlight) << "raised neighbour";
}

TEST_F(GridPaintTest, AFocusedSelectedCellIsPaintedAsFocused)
{
    grid.SetItemBkColour(2, 2, 0x00FF00);
    grid.SetSelectedRange(CKuCellRange(2, 2, 2, 3), FALSE);
    grid.SetFocusCell(2, 2);
    const RasterGridDC dc = Paint();
    EXPECT_EQ(dc.At(80, 40), 0x000000u) << "frame";
    EXPECT_EQ(dc.At(100, 50), 0x00FF00u) << "own background";
    EXPECT_EQ(dc.At(140, 50), KuSysColour::Highlight) << "selected, not focused";
}

TEST_F(GridPaintTest, AFixedAreaMergedInTheHeaderRowIsCentredOnOneLine)
{
    Merge(0, 1, 0, 3);
    grid.SetItemText(0, 1, L"分段");
    grid.SetItemFormat(0, 1, DT_LEFT | DT_WORDBREAK);
    const RasterGridDC dc = Paint();
    const auto texts = dc.TextsOf(L"分段");
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].format, 0x8025u);
    // Columns 1 to 3 (x 40 to 159) less the edge (1) and the margin (2).
    EXPECT_EQ(texts[0].rect, CRect(43, 1, 156, 18));
}

TEST_F(GridPaintTest, NothingIsDrawnWhileRedrawIsOff)
{
    grid.SetItemText(2, 2, L"hidden");
    grid.SetRedraw(FALSE);
    const RasterGridDC dc = Paint();
    EXPECT_TRUE(dc.TextsOf(L"hidden").empty());
    const int before = state.invalidations;
    grid.SetRedraw(TRUE);
    EXPECT_EQ(state.invalidations, before + 1);
}
} // namespace
