#include "GridInputFixture.h"
#include "Registry.h"
#include "RowName.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
std::vector<CKuCellID> Selected(const CKuGridCtrl& grid)
{
    std::vector<CKuCellID> cells;
    for (int r = 0; r < grid.GetRowCount(); ++r)
        for (int c = 0; c < grid.GetColumnCount(); ++c)
            if (grid.GetItemState(r, c) & GVIS_SELECTED)
                cells.emplace_back(r, c);
    return cells;
}

TEST(GridSelection, AnArrowAfterARangeLeavesOnlyTheNewFocusCellSelected)
{
    InputGrid t;
    t.Click(2, 1);
    t.Click(4, 3, MK_SHIFT);
    ASSERT_EQ(t.grid.GetSelectedCount(), 9);
    EXPECT_EQ(t.grid.GetFocusCell(), CKuCellID(4, 3));
    t.grid.OnKeyDown(VK_DOWN, 0);
    EXPECT_EQ(t.grid.GetFocusCell(), CKuCellID(5, 3));
    EXPECT_EQ(Selected(t.grid), std::vector<CKuCellID>{CKuCellID(5, 3)});
    // Shift+arrow extends from the anchor instead.
    t.grid.OnKeyDown(VK_RIGHT, MK_SHIFT);
    EXPECT_EQ(Selected(t.grid), (std::vector<CKuCellID>{CKuCellID(5, 3), CKuCellID(5, 4)}));
}

TEST(GridSelection, InListModeAnArrowSelectsTheNewFocusRow)
{
    InputGrid t;
    t.grid.SetListMode();
    t.Click(2, 2);
    t.Click(4, 2, MK_SHIFT);
    EXPECT_EQ(t.grid.GetSelectedCount(), 12);
    t.grid.OnKeyDown(VK_UP, 0);
    EXPECT_EQ(t.grid.GetSelectedCellRange(), CKuCellRange(3, 1, 3, 4));
}

TEST(GridSelection, CtrlClickAddsToTheSelection)
{
    InputGrid t;
    t.Click(2, 1);
    t.Click(3, 2, MK_SHIFT);
    t.Click(6, 4, MK_CONTROL);
    EXPECT_EQ(t.grid.GetSelectedCount(), 5);
    EXPECT_TRUE(t.grid.GetItemState(6, 4) & GVIS_SELECTED);
    EXPECT_TRUE(t.grid.GetItemState(2, 1) & GVIS_SELECTED);
    // A plain click starts afresh.
    t.Click(8, 1);
    EXPECT_EQ(Selected(t.grid), std::vector<CKuCellID>{CKuCellID(8, 1)});
}

TEST(GridSelection, HeaderClicksSelectAColumnOrEverything)
{
    InputGrid t;
    t.Click(0, 3);
    EXPECT_EQ(t.grid.GetSelectedCellRange(), CKuCellRange(1, 3, 9, 3));
    EXPECT_EQ(t.grid.GetSelectedCount(), 9);
    EXPECT_EQ(t.grid.GetFocusCell(), CKuCellID(1, 3));
    t.Click(4, 0);
    EXPECT_EQ(t.grid.GetSelectedCellRange(), CKuCellRange(4, 1, 4, 4));
    t.Click(0, 0);
    EXPECT_EQ(t.grid.GetSelectedCount(), 9 * 4);
}

TEST(GridSelection, AClickOnASelectedCellReleasedInPlaceClearsSelectionAndFocus)
{
    InputGrid t;
    t.grid.EnableDragAndDrop();
    t.Click(2, 1);
    t.Click(3, 2, MK_SHIFT);
    t.grid.OnLButtonDown(0, InputGrid::At(2, 2));
    EXPECT_EQ(t.grid.GetMouseMode(), MousePrepareDrag);
    t.grid.OnLButtonUp(0, InputGrid::At(2, 2));
    EXPECT_EQ(t.grid.GetSelectedCount(), 0);
    EXPECT_EQ(t.grid.GetFocusCell(), CKuCellID(-1, -1));
}

TEST(GridSelection, TheFocusIsNotifiedAsItMoves)
{
    InputGrid t;
    t.Click(2, 1);
    t.state.notifications.clear();
    t.grid.OnKeyDown(VK_RIGHT, 0);
    ASSERT_EQ(t.state.Codes(), (std::vector<int>{GN_SELCHANGING, GN_SELCHANGED}));
    EXPECT_EQ(t.state.notifications[1].row, 2);
    EXPECT_EQ(t.state.notifications[1].column, 2);
}

struct KeyRow
{
    const char* name;
    CKuCellID from;
    UINT key;
    UINT modifiers;
    CKuCellID to;
};

class GridKeys : public testing::TestWithParam<KeyRow>
{
};

TEST_P(GridKeys, MoveTheFocus)
{
    InputGrid t;
    t.grid.SetFocusCell(GetParam().from);
    t.grid.OnKeyDown(GetParam().key, GetParam().modifiers);
    EXPECT_EQ(t.grid.GetFocusCell(), GetParam().to);
}

const KeyRow kKeys[] = {
    {"TabNextColumn", {2, 2}, VK_TAB, 0, {2, 3}},
    {"TabWrapsToTheNextRow", {2, 4}, VK_TAB, 0, {3, 1}},
    {"TabStaysAtTheLastCell", {9, 4}, VK_TAB, 0, {9, 4}},
    {"ShiftTabWrapsBack", {3, 1}, VK_TAB, MK_SHIFT, {2, 4}},
    {"ShiftTabStaysAtTheFirstCell", {1, 1}, VK_TAB, MK_SHIFT, {1, 1}},
    {"UpStopsAtTheFixedRow", {1, 2}, VK_UP, 0, {1, 2}},
    {"LeftStopsAtTheFixedColumn", {3, 1}, VK_LEFT, 0, {3, 1}},
    {"HomeKeepsTheColumn", {6, 3}, VK_HOME, 0, {1, 3}},
    {"EndKeepsTheColumn", {2, 3}, VK_END, 0, {9, 3}},
    {"PageDownWithNothingToScrollGoesToTheLastRow", {2, 2}, VK_NEXT, 0, {9, 2}},
};
INSTANTIATE_TEST_SUITE_P(Grid, GridKeys, testing::ValuesIn(kKeys), RowName());

struct LockRow
{
    const char* name;
    bool readOnly;
    int mergeLock;
    bool editable;
};

class GridDelete : public testing::TestWithParam<LockRow>
{
};

TEST_P(GridDelete, OnAReadOnlyOrLockedCellChangesAndSendsNothing)
{
    InputGrid t;
    t.grid.SetItemText(3, 2, L"keep");
    t.grid.SetReadOnly(3, 2, GetParam().readOnly);
    t.grid.SetCellCombine(3, 2, 0, 0, GetParam().mergeLock);
    t.grid.SetEditable(GetParam().editable);
    t.grid.SetFocusCell(3, 2);
    t.state.notifications.clear();
    t.grid.OnKeyDown(VK_DELETE, 0);
    EXPECT_EQ(t.grid.GetItemText(3, 2), CString(L"keep"));
    EXPECT_TRUE(t.state.notifications.empty());
    EXPECT_FALSE(t.grid.GetModified(3, 2));
}

const LockRow kLocks[] = {
    {"ReadOnly", true, 0, true},
    {"LockedByAMerge", false, 1, true},
    {"GridNotEditable", false, 0, false},
};
INSTANTIATE_TEST_SUITE_P(Grid, GridDelete, testing::ValuesIn(kLocks), RowName());

TEST(GridDelete, EmptiesAnEditableCellBetweenTheTwoNotifications)
{
    InputGrid t;
    t.grid.SetItemText(3, 2, L"gone");
    t.grid.SetFocusCell(3, 2);
    t.state.notifications.clear();
    t.grid.OnKeyDown(VK_DELETE, 0);
    EXPECT_EQ(t.grid.GetItemText(3, 2), CString());
    EXPECT_EQ(t.state.Codes(), (std::vector<int>{GN_BEGINLABELEDIT, GN_ENDLABELEDIT}));
    EXPECT_TRUE(t.grid.GetModified(3, 2));
}

TEST(GridResize, APressJustRightOfAColumnsLeftEdgeResizesTheColumnToItsLeft)
{
    InputGrid t;
    const CPoint press(102, 10); // 2 pixels right of column 2's left edge, in the header
    t.grid.OnMouseMove(0, press);
    ASSERT_EQ(t.grid.GetMouseMode(), MouseOverColumnDivider);
    t.grid.OnLButtonDown(0, press);
    EXPECT_EQ(t.grid.GetMouseMode(), MouseSizingColumn);
    t.grid.OnMouseMove(MK_LBUTTON, CPoint(130, 40));
    // The guide line is painted over the cells while the divider moves.
    RasterGridDC raster(400, 300);
    t.grid.OnDraw(&raster);
    EXPECT_EQ(raster.At(130, 150), 0x000000u);
    EXPECT_EQ(raster.At(131, 150), 0x000000u);
    t.grid.OnLButtonUp(0, CPoint(130, 40));
    EXPECT_EQ(t.grid.GetColumnWidth(1), 80);
    EXPECT_EQ(t.grid.GetColumnWidth(2), 50);
    EXPECT_EQ(t.grid.GetMouseMode(), MouseIdle);
}

TEST(GridResize, AReleaseAtThePressPointChangesNothing)
{
    InputGrid t;
    const CPoint press(149, 10); // column 2's right edge
    t.grid.OnMouseMove(0, press);
    t.grid.OnLButtonDown(0, press);
    t.grid.OnMouseMove(MK_LBUTTON, CPoint(190, 10));
    t.grid.OnLButtonUp(0, press);
    EXPECT_EQ(t.grid.GetColumnWidth(2), 50);
}

TEST(GridResize, TheDividerIsClampedAtTheColumnsLeftEdge)
{
    InputGrid t;
    t.grid.OnMouseMove(0, CPoint(149, 10));
    t.grid.OnLButtonDown(0, CPoint(149, 10));
    t.grid.OnLButtonUp(0, CPoint(20, 10));
    EXPECT_EQ(t.grid.GetColumnWidth(2), 0);
}

TEST(GridResize, ColumnDividersOnlyInTheFixedRowsRowDividersOnlyInTheFixedColumns)
{
    InputGrid t;
    t.grid.OnMouseMove(0, CPoint(149, 50));
    EXPECT_EQ(t.grid.GetMouseMode(), MouseIdle);
    t.grid.OnMouseMove(0, CPoint(80, 59));
    EXPECT_EQ(t.grid.GetMouseMode(), MouseIdle);
    t.grid.OnMouseMove(0, CPoint(20, 59));
    EXPECT_EQ(t.grid.GetMouseMode(), MouseOverRowDivider);
    t.grid.OnLButtonDown(0, CPoint(20, 59));
    t.grid.OnLButtonUp(0, CPoint(20, 70));
    EXPECT_EQ(t.grid.GetRowHeight(2), 30);
}

TEST(GridResize, DoubleClickingARowsTopDividerAutoSizesTheRowAbove)
{
    InputGrid t;
    t.grid.OnMouseMove(0, CPoint(20, 61));
    ASSERT_EQ(t.grid.GetMouseMode(), MouseOverRowDivider);
    t.grid.OnLButtonDblClk(0, CPoint(20, 61));
    EXPECT_EQ(t.grid.GetRowHeight(2), 14); // text 10 + margins 2 x 2
    EXPECT_EQ(t.grid.GetRowHeight(3), 20);
}

TEST(GridResize, AMergedHeaderHasDividersOnlyAtItsEdges)
{
    InputGrid t;
    t.grid.SetFixedRowCount(2);
    t.grid.SetFixedCellCombine(0, 1, 1, 1); // columns 1 and 2, rows 0 and 1
    t.grid.OnMouseMove(0, CPoint(100, 10)); // the inner line of the merge
    EXPECT_EQ(t.grid.GetMouseMode(), MouseIdle);
    t.grid.OnMouseMove(0, CPoint(148, 30)); // its right edge
    ASSERT_EQ(t.grid.GetMouseMode(), MouseOverColumnDivider);
    t.grid.OnLButtonDown(0, CPoint(148, 30));
    t.grid.OnLButtonUp(0, CPoint(160, 30));
    EXPECT_EQ(t.grid.GetColumnWidth(2), 60);
    EXPECT_EQ(t.grid.GetColumnWidth(1), 50);
}

TEST(GridHeaderSort, ClickingTheSameHeaderTwiceSortsDescending)
{
    InputGrid t;
    t.grid.SetListMode();
    const wchar_t* texts[] = {L"c", L"a", L"d", L"b", L"e", L"i", L"g", L"h", L"f"};
    for (int r = 1; r < 10; ++r)
        t.grid.SetItemText(r, 2, texts[r - 1]);
    t.Click(0, 2);
    EXPECT_EQ(t.grid.GetItemText(1, 2), CString(L"a"));
    EXPECT_EQ(t.grid.GetItemText(9, 2), CString(L"i"));
    t.Click(0, 2);
    EXPECT_EQ(t.grid.GetItemText(1, 2), CString(L"i"));
    EXPECT_EQ(t.grid.GetItemText(9, 2), CString(L"a"));
}

// The user hive of the registry in a fresh folder.
class GridWheel : public testing::Test
{
protected:
    GridWheel() { setenv("BOXGIRDER_REGISTRY_USER", (m_folder / "user.reg").c_str(), 1); }
    ~GridWheel() override { unsetenv("BOXGIRDER_REGISTRY_USER"); }
    TestFolder m_folder;
};

TEST_F(GridWheel, MinusOneLinesScrollsAPageANotch)
{
    ASSERT_EQ(CRegistry::SetValue(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"WheelScrollLines",
                                  CRegistryValue::String(L"4294967295")),
              CRegistry::Ok);
    InputGrid wheel;
    wheel.grid.SetRowCount(60);
    wheel.grid.ForceResetScrollBars();
    ASSERT_EQ(wheel.grid.GetRowsPerWheelNotch(), -1);
    InputGrid paged;
    paged.grid.SetRowCount(60);
    paged.grid.ForceResetScrollBars();
    wheel.grid.OnMouseWheel(-120);
    paged.grid.OnVScroll(SB_PAGEDOWN);
    EXPECT_GT(wheel.grid.GetTopleftNonFixedCell().row, 5);
    EXPECT_EQ(wheel.grid.GetTopleftNonFixedCell(), paged.grid.GetTopleftNonFixedCell());
}
} // namespace
