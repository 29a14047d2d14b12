#include "CKuGridCtrl.h"
#include "FakeGridWindow.h"
#include "RowName.h"

#include <gtest/gtest.h>

namespace
{
// 20 rows (the first fixed) and 3 columns (the first fixed) of the given
// row height, 50-pixel columns, in a 200 x 200 client area.
struct TallGrid
{
    explicit TallGrid(int rowHeight)
    {
        state.client = CRect(0, 0, 200, 200);
        AttachFake(grid, state);
        for (int r = 0; r < grid.GetRowCount(); ++r)
            grid.SetRowHeight(r, rowHeight);
        for (int c = 0; c < grid.GetColumnCount(); ++c)
            grid.SetColumnWidth(c, 50);
        grid.ForceResetScrollBars();
    }

    FakeGridState state;
    CKuGridCtrl grid{20, 3, 1, 1};
};

struct RangeRow
{
    const char* name;
    int rowHeight;
    int visibleLast;
    int unobstructedLast;
};

class VisibleRows : public testing::TestWithParam<RangeRow>
{
};

TEST_P(VisibleRows, EndWhereTheClientAreaEnds)
{
    TallGrid t(GetParam().rowHeight);
    RECT visible;
    const CKuCellRange v = t.grid.GetVisibleNonFixedCellRange(&visible);
    EXPECT_EQ(v, CKuCellRange(1, 1, GetParam().visibleLast, 2));
    EXPECT_EQ(visible.bottom, 200);
    EXPECT_EQ(visible.right, 150);
    EXPECT_EQ(t.grid.GetUnobstructedNonFixedCellRange().GetMaxRow(), GetParam().unobstructedLast);
}

const RangeRow kRanges[] = {
    {"EdgeReachedExactly", 20, 9, 9},
    {"LastRowCutOff", 21, 9, 8},
};
INSTANTIATE_TEST_SUITE_P(Grid, VisibleRows, testing::ValuesIn(kRanges), RowName());

TEST(GridScrolling, OneLineDownMovesByTheTopRowsHeight)
{
    TallGrid t(20);
    EXPECT_EQ(t.grid.GetVScrollMax(), 400 - 20 - 1);
    EXPECT_EQ(t.state.page[SB_VERT], 180);
    t.grid.OnVScroll(SB_LINEDOWN);
    EXPECT_EQ(t.grid.GetScrollPos32(SB_VERT), 20);
    EXPECT_EQ(t.grid.GetTopleftNonFixedCell(), CKuCellID(2, 1));
    EXPECT_TRUE(t.state.focus);
    t.grid.OnVScroll(SB_LINEUP);
    EXPECT_EQ(t.grid.GetScrollPos32(SB_VERT), 0);
    EXPECT_EQ(t.grid.GetTopleftNonFixedCell(), CKuCellID(1, 1));
}

TEST(GridScrolling, TheEndStopsWhereTheLastRowIsWhole)
{
    TallGrid t(20);
    for (int i = 0; i < 40; ++i)
        t.grid.OnVScroll(SB_LINEDOWN);
    // 400 - 200: the last row's bottom on the client's bottom.
    EXPECT_EQ(t.grid.GetScrollPos32(SB_VERT), 200);
    EXPECT_EQ(t.grid.GetTopleftNonFixedCell(), CKuCellID(11, 1));
    EXPECT_EQ(t.grid.GetVisibleNonFixedCellRange().GetMaxRow(), 19);
    t.grid.OnVScroll(SB_TOP);
    EXPECT_EQ(t.grid.GetScrollPos32(SB_VERT), 0);
    t.grid.OnVScroll(SB_PAGEDOWN);
    EXPECT_EQ(t.grid.GetScrollPos32(SB_VERT), 180);
}

TEST(GridScrolling, AWheelNotchScrollsTheRegistryLinesOrAPage)
{
    TallGrid t(20);
    ASSERT_EQ(t.grid.GetRowsPerWheelNotch(), 3);
    t.grid.OnMouseWheel(-120);
    EXPECT_EQ(t.grid.GetTopleftNonFixedCell(), CKuCellID(4, 1));
    t.grid.OnMouseWheel(120);
    EXPECT_EQ(t.grid.GetTopleftNonFixedCell(), CKuCellID(1, 1));
}

TEST(GridScrolling, NoScrollRangeWhenAllRowsFit)
{
    FakeGridState state;
    state.client = CRect(0, 0, 300, 300);
    CKuGridCtrl grid(5, 2, 1, 1);
    AttachFake(grid, state);
    EXPECT_EQ(grid.GetVScrollMax(), 0);
    EXPECT_EQ(grid.GetHScrollMax(), 0);
    grid.OnVScroll(SB_LINEDOWN);
    EXPECT_EQ(grid.GetScrollPos32(SB_VERT), 0);
}

TEST(GridGeometry, CellRectanglesAreInclusiveAndScrolledCellsHaveNone)
{
    TallGrid t(20);
    RECT r;
    ASSERT_TRUE(t.grid.GetCellRect(2, 2, &r));
    EXPECT_EQ(CRect(r), CRect(100, 40, 149, 59));
    t.grid.OnVScroll(SB_LINEDOWN);
    EXPECT_FALSE(t.grid.GetCellRect(1, 2, &r));
    EXPECT_FALSE(t.grid.IsCellVisible(1, 2));
    ASSERT_TRUE(t.grid.GetCellRect(0, 2, &r));
    EXPECT_EQ(CRect(r), CRect(100, 0, 149, 19));
    EXPECT_FALSE(t.grid.GetCellRect(20, 0, &r));
}

TEST(GridGeometry, ACellIsVisibleWhileItsCornerIsInTheClientArea)
{
    TallGrid t(20);
    t.state.client = CRect(0, 0, 101, 41);
    EXPECT_TRUE(t.grid.IsCellVisible(2, 2)); // corner (100, 40): the last pixel
    EXPECT_FALSE(t.grid.IsCellVisible(3, 2));
    t.state.client = CRect(0, 0, 100, 41);
    EXPECT_FALSE(t.grid.IsCellVisible(2, 2));
}

struct PointRow
{
    const char* name;
    CPoint point;
    BOOL allowFixed;
    CKuCellID expected;
};

class CellFromPoint : public testing::TestWithParam<PointRow>
{
};

TEST_P(CellFromPoint, FindsTheCellUnderThePoint)
{
    TallGrid t(20);
    EXPECT_EQ(t.grid.GetCellFromPt(GetParam().point, GetParam().allowFixed), GetParam().expected);
}

const PointRow kPoints[] = {
    {"Ordinary", {120, 45}, FALSE, {2, 2}},
    {"FixedAllowed", {10, 5}, TRUE, {0, 0}},
    {"FixedRefused", {10, 45}, FALSE, {2, -1}},
    {"RightOfTheLastColumn", {160, 45}, TRUE, {2, -1}},
    {"Negative", {-1, -1}, TRUE, {-1, -1}},
};
INSTANTIATE_TEST_SUITE_P(Grid, CellFromPoint, testing::ValuesIn(kPoints), RowName());

TEST(GridGeometry, ANewFontSizesOnlyRowsAddedAfterIt)
{
    FakeGridState state;
    CKuGridCtrl grid(2, 2);
    AttachFake(grid, state);
    EXPECT_EQ(grid.GetMargin(), 2);
    EXPECT_EQ(grid.GetDefaultRowHeight(), 14);  // 10 + 0 + 2 x 2
    EXPECT_EQ(grid.GetDefaultColumnWidth(), 28); // 12 x 2 + 2 x 2
    EXPECT_EQ(grid.GetRowHeight(1), 14);
    LOGFONTW larger;
    larger.lfHeight = -20;
    grid.SetFont(larger);
    EXPECT_EQ(grid.GetDefaultRowHeight(), 24);
    EXPECT_EQ(grid.GetRowHeight(1), 14);
    grid.SetRowCount(3);
    EXPECT_EQ(grid.GetRowHeight(2), 24);
    EXPECT_EQ(grid.GetItemFont(1, 1)->lfHeight, -20);
}

TEST(GridGeometry, TheTabKeyIsTheGridsUnlessCtrlIsDown)
{
    CKuGridCtrl grid(2, 2);
    EXPECT_EQ(grid.OnGetDlgCode(false), 0x83u);
    EXPECT_EQ(grid.OnGetDlgCode(true), 0x81u);
    grid.SetHandleTabKey(FALSE);
    EXPECT_EQ(grid.OnGetDlgCode(false), 0x81u);
}
} // namespace
