#include "CKuGridCtrl.h"
#include "FakeGridWindow.h"
#include "RowName.h"
#include "Registry.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace
{
// Keeps the user hive of the registry in a fresh folder for each test.
class GridModelTest : public testing::Test
{
protected:
    GridModelTest()
    {
        if (const char* old = std::getenv("BOXGIRDER_REGISTRY_USER"))
            m_saved = old, m_hadSaved = true;
        setenv("BOXGIRDER_REGISTRY_USER", (m_folder / "user.reg").c_str(), 1);
    }
    ~GridModelTest() override
    {
        if (m_hadSaved)
            setenv("BOXGIRDER_REGISTRY_USER", m_saved.c_str(), 1);
        else
            unsetenv("BOXGIRDER_REGISTRY_USER");
    }

    TestFolder m_folder;
    std::string m_saved;
    bool m_hadSaved = false;
};

TEST_F(GridModelTest, FixedCountsLargerThanTheShapeEnlargeTheGrid)
{
    CKuGridCtrl grid(0, 0, 1, 1);
    EXPECT_EQ(grid.GetRowCount(), 1);
    EXPECT_EQ(grid.GetColumnCount(), 1);
    EXPECT_EQ(grid.GetFixedRowCount(), 1);
    EXPECT_EQ(grid.GetFixedColumnCount(), 1);
    EXPECT_NE(grid.GetCellP(0, 0), nullptr);
}

TEST_F(GridModelTest, ShrinkingRowsDropsFixedRowsAndAFocusInRemovedRows)
{
    CKuGridCtrl grid(5, 3, 2, 1);
    grid.SetFocusCell(3, 2);
    ASSERT_EQ(grid.GetFocusCell(), CKuCellID(3, 2));
    EXPECT_TRUE(grid.SetRowCount(1));
    EXPECT_EQ(grid.GetFixedRowCount(), 1);
    EXPECT_EQ(grid.GetFocusCell(), CKuCellID(-1, -1));
    EXPECT_EQ(grid.GetRowCount(), 1);
    EXPECT_EQ(grid.GetRowHeight(1), -1);
}

struct CountRow
{
    const char* name;
    std::function<BOOL(CKuGridCtrl&)> call;
};

class NegativeCount : public GridModelTest, public testing::WithParamInterface<CountRow>
{
};

TEST_P(NegativeCount, IsRefusedAndChangesNothing)
{
    CKuGridCtrl grid(4, 3, 1, 1);
    grid.SetItemText(2, 2, L"kept");
    EXPECT_FALSE(GetParam().call(grid));
    EXPECT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(grid.GetColumnCount(), 3);
    EXPECT_EQ(grid.GetFixedRowCount(), 1);
    EXPECT_EQ(grid.GetFixedColumnCount(), 1);
    EXPECT_EQ(grid.GetItemText(2, 2), CString(L"kept"));
}

const CountRow kNegativeCounts[] = {
    {"Rows", [](CKuGridCtrl& g) { return g.SetRowCount(-1); }},
    {"Columns", [](CKuGridCtrl& g) { return g.SetColumnCount(-3); }},
    {"FixedRows", [](CKuGridCtrl& g) { return g.SetFixedRowCount(-1); }},
    {"FixedColumns", [](CKuGridCtrl& g) { return g.SetFixedColumnCount(-2); }},
};
INSTANTIATE_TEST_SUITE_P(Grid, NegativeCount, testing::ValuesIn(kNegativeCounts), RowName());

TEST_F(GridModelTest, InsertRowAppendsAtTheCountAndInsertColumnOnlyWithANegativeIndex)
{
    CKuGridCtrl grid(2, 2);
    EXPECT_EQ(grid.InsertRow(L"last", grid.GetRowCount()), 2);
    EXPECT_EQ(grid.GetItemText(2, 0), CString(L"last"));
    EXPECT_EQ(grid.InsertRow(L"too far", 9), -1);
    EXPECT_EQ(grid.InsertColumn(L"x", 0, grid.GetColumnCount()), -1);
    EXPECT_EQ(grid.InsertColumn(L"x", 0x25, -1), 2);
    EXPECT_EQ(grid.GetItemText(0, 2), CString(L"x"));
    EXPECT_EQ(grid.GetItemFormat(2, 2), 0x25u);
    EXPECT_EQ(grid.InsertRow(L"first", 0), 0);
    EXPECT_EQ(grid.GetItemText(0, 0), CString(L"first"));
    EXPECT_EQ(grid.GetItemText(3, 0), CString(L"last"));
}

TEST_F(GridModelTest, InsertingIntoAnEmptyGridMakesTheMissingDimension)
{
    CKuGridCtrl rows;
    EXPECT_EQ(rows.InsertRow(L"a"), 0);
    EXPECT_EQ(rows.GetColumnCount(), 1);
    CKuGridCtrl cols;
    EXPECT_EQ(cols.InsertColumn(L"b", 0, -1), 0);
    EXPECT_EQ(cols.GetRowCount(), 1);
}

TEST_F(GridModelTest, NewRowsTakeTheFormatsOfTheRowAboveAndInsertRowSizesToItsHeading)
{
    FakeGridState state;
    CKuGridCtrl grid(2, 3, 1, 1);
    AttachFake(grid, state);
    grid.SetItemFormat(1, 1, 0x8025);
    grid.SetItemFormat(1, 2, 0x0020);
    grid.SetRowCount(3);
    EXPECT_EQ(grid.GetItemFormat(2, 1), 0x8025u);
    EXPECT_EQ(grid.GetItemFormat(2, 2), 0x0020u);
    EXPECT_EQ(grid.GetRowHeight(2), grid.GetDefaultRowHeight());
    const int row = grid.InsertRow(L"分段号");
    EXPECT_EQ(grid.GetItemFormat(row, 1), 0x8025u);
    // 10 pixels of text + 2 x margin (2), not the default height of 14.
    EXPECT_EQ(grid.GetRowHeight(row), 14);
    grid.SetFont([] {
        LOGFONTW f;
        f.lfHeight = -20;
        return f;
    }());
    EXPECT_EQ(grid.GetRowHeight(row), 14);
}

TEST_F(GridModelTest, ItemStateKeepsTheSelectionButTheStateMaskOfSetItemDoesNot)
{
    CKuGridCtrl grid(4, 4, 1, 1);
    EXPECT_TRUE(grid.SetItemState(2, 2, GVIS_SELECTED));
    EXPECT_EQ(grid.GetSelectedCount(), 1);
    EXPECT_TRUE(grid.SetItemState(2, 2, 0));
    EXPECT_EQ(grid.GetSelectedCount(), 0);

    GV_ITEM item;
    item.row = 3;
    item.col = 3;
    item.mask = GVIF_STATE;
    item.state = GVIS_SELECTED | GVIS_READONLY;
    EXPECT_TRUE(grid.SetItem(&item));
    EXPECT_EQ(grid.GetItemState(3, 3), GVIS_SELECTED | GVIS_READONLY);
    EXPECT_EQ(grid.GetSelectedCount(), 0);
    EXPECT_FALSE(grid.SetItem(nullptr));
    item.row = 9;
    EXPECT_FALSE(grid.SetItem(&item));
}

TEST_F(GridModelTest, SetItemWritesOnlyTheMaskedFields)
{
    CKuGridCtrl grid(3, 3, 1, 1);
    GV_ITEM item;
    item.row = 1;
    item.col = 2;
    item.mask = GVIF_TEXT | GVIF_FORMAT;
    item.text = L"3.5";
    item.format = 0x8025;
    item.bkColour = 0x00FF00;
    item.param = 77;
    ASSERT_TRUE(grid.SetItem(&item));
    EXPECT_EQ(grid.GetItemText(1, 2), CString(L"3.5"));
    EXPECT_EQ(grid.GetItemFormat(1, 2), 0x8025u);
    EXPECT_EQ(grid.GetItemBkColour(1, 2), CLR_KU_DEFAULT);
    EXPECT_EQ(grid.GetItemData(1, 2), 0);
    EXPECT_TRUE(grid.SetReadOnly(1, 2));
    EXPECT_EQ(grid.GetItemState(1, 2), GVIS_READONLY);
    EXPECT_FALSE(grid.IsCellEditable(1, 2));
    EXPECT_TRUE(grid.IsCellEditable(2, 2));
    EXPECT_FALSE(grid.SetReadOnly(7, 7));
}

TEST_F(GridModelTest, CellsOutsideTheGridAnswerWithTheDocumentedValues)
{
    CKuGridCtrl grid(2, 2);
    EXPECT_EQ(grid.GetRowHeight(-1), -1);
    EXPECT_EQ(grid.GetColumnWidth(grid.GetColumnCount()), -1);
    EXPECT_FALSE(grid.SetRowHeight(0, -1));
    EXPECT_TRUE(grid.GetItemText(5, 0).IsEmpty());
    EXPECT_EQ(grid.GetItemImage(5, 0), -1);
    EXPECT_EQ(grid.GetItemData(5, 0), 0);
    EXPECT_EQ(grid.GetItemFont(5, 0), &grid.GetFont());
    EXPECT_FALSE(grid.SetItemText(-1, 0, L"x"));
}

TEST_F(GridModelTest, SetCellDoesNotDeleteTheCellItReplaces)
{
    CKuGridCtrl grid(2, 2);
    class Probe : public CKuGridCtrl
    {
    public:
        using CKuGridCtrl::CKuGridCtrl;
        using CKuGridCtrl::SetCell;
    } probe(2, 2);
    CKuGridCell* old = probe.GetCellP(1, 1);
    old->m_text = L"old";
    auto* replacement = new CKuGridCell;
    EXPECT_TRUE(probe.SetCell(1, 1, replacement));
    EXPECT_EQ(probe.GetCellP(1, 1), replacement);
    EXPECT_EQ(old->m_text, CString(L"old"));
    delete old;
    EXPECT_FALSE(probe.SetCell(2, 0, replacement));
}

TEST_F(GridModelTest, DeleteNonFixedRowsKeepsExactlyTheFixedRows)
{
    CKuGridCtrl grid(6, 2, 2, 0);
    EXPECT_TRUE(grid.DeleteNonFixedRows());
    EXPECT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(grid.GetFixedRowCount(), 2);
    EXPECT_TRUE(grid.DeleteRow(0));
    EXPECT_EQ(grid.GetFixedRowCount(), 1);
    EXPECT_FALSE(grid.DeleteRow(1));
    EXPECT_TRUE(grid.DeleteAllItems());
    EXPECT_EQ(grid.GetRowCount(), 0);
    EXPECT_EQ(grid.GetColumnCount(), 0);
}

TEST_F(GridModelTest, ModifiedFlagsOfTheGridAndOfCells)
{
    CKuGridCtrl grid(5, 5, 1, 1);
    grid.SetModified(TRUE, 0, 5);
    EXPECT_TRUE(grid.GetModified());
    EXPECT_FALSE(grid.GetModified(1, 5 - 1));
    grid.SetModified(TRUE, 2, 2);
    grid.SetModified(TRUE, 3, 3);
    EXPECT_TRUE(grid.GetModified(3, 3));
    grid.SetModified(FALSE, 3, 3);
    EXPECT_FALSE(grid.GetModified(3, 3));
    EXPECT_TRUE(grid.GetModified(2, 2));
    EXPECT_TRUE(grid.GetModified());
    grid.SetModified(FALSE, -1, -1);
    EXPECT_FALSE(grid.GetModified());
    EXPECT_FALSE(grid.GetModified(2, 2));
    EXPECT_EQ(grid.GetItemState(2, 2) & GVIS_MODIFIED, 0u);
}

struct NextItemRow
{
    const char* name;
    CKuCellID start;
    int flags;
    CKuCellID expected;
};

class NextItem : public GridModelTest, public testing::WithParamInterface<NextItemRow>
{
};

TEST_P(NextItem, FindsTheFirstMatchingCellInItsDirection)
{
    // Selected: (1, 3), (2, 1), (4, 1); read-only: (3, 2).
    CKuGridCtrl grid(6, 5, 1, 1);
    grid.SetItemState(1, 3, GVIS_SELECTED);
    grid.SetItemState(2, 1, GVIS_SELECTED);
    grid.SetItemState(4, 1, GVIS_SELECTED);
    grid.SetItemState(3, 2, GVIS_READONLY);
    EXPECT_EQ(grid.GetNextItem(GetParam().start, GetParam().flags), GetParam().expected);
}

const NextItemRow kNextItems[] = {
    {"WholeGridFromNone", {0, -1}, 0x0E02, {1, 3}},
    {"WholeGridAfterACell", {1, 3}, 0x0E02, {2, 1}},
    {"AreaStaysRightOfTheStartColumn", {1, 1}, 0x0A02, {1, 3}},
    {"BelowSearchesOnlyTheStartColumn", {2, 1}, 0x0202, {4, 1}},
    {"AboveStopsAtTheFixedRows", {4, 1}, 0x0102, {2, 1}},
    {"LeftFindsNothing", {1, 3}, 0x0402, {-1, -1}},
    {"ReadOnlyBit", {0, -1}, 0x0E08, {3, 2}},
    {"NoStateBitFindsNothing", {0, -1}, 0x0E00, {-1, -1}},
};
INSTANTIATE_TEST_SUITE_P(Grid, NextItem, testing::ValuesIn(kNextItems), RowName());

TEST_F(GridModelTest, SelectionWithoutCellsIsTheCountsAndMinusOnes)
{
    CKuGridCtrl grid(7, 4, 1, 1);
    EXPECT_EQ(grid.GetSelectedCellRange(), CKuCellRange(7, 4, -1, -1));
    EXPECT_FALSE(grid.GetSelectedCellRange().IsValid());
    grid.SetSelectedRange(CKuCellRange(2, 1, 3, 2), FALSE);
    EXPECT_EQ(grid.GetSelectedCellRange(), CKuCellRange(2, 1, 3, 2));
    EXPECT_EQ(grid.GetSelectedCount(), 4);
    grid.SetSelectedRange(CKuCellRange(-1, -1, -1, -1), FALSE);
    EXPECT_EQ(grid.GetSelectedCount(), 0);
}

TEST_F(GridModelTest, SelectedCellsBeyondSixteenBitsStayApart)
{
    // (65536, 0) and (0, 0) would share one 16-bit key.
    CKuGridCtrl grid(65537, 1);
    grid.SetItemState(0, 0, GVIS_SELECTED);
    grid.SetItemState(65536, 0, GVIS_SELECTED);
    EXPECT_EQ(grid.GetSelectedCount(), 2);
    EXPECT_EQ(grid.GetSelectedCellRange(), CKuCellRange(0, 0, 65536, 0));
    grid.SetItemState(0, 0, 0);
    EXPECT_EQ(grid.GetSelectedCellRange(), CKuCellRange(65536, 0, 65536, 0));
}

TEST_F(GridModelTest, AutoSizeKeepsEightyPercentOfTheLastLargerExtent)
{
    FakeGridState state;
    CKuGridCtrl grid(2, 1);
    AttachFake(grid, state);
    // Extent = 2 px a character + 4 x margin (8): 100 and then 90.
    grid.SetItemText(0, 0, CString(std::wstring(46, L'x')));
    grid.SetItemText(1, 0, CString(std::wstring(41, L'x')));
    grid.AutoSize();
    EXPECT_EQ(grid.GetColumnWidth(0), 72);
    EXPECT_EQ(grid.GetRowHeight(0), 11); // 80 % of 14
}

struct FitRow
{
    const char* name;
    int clientWidth;
    std::vector<int> widths;
    std::vector<int> expected;
};

class ExpandColumns : public GridModelTest, public testing::WithParamInterface<FitRow>
{
};

TEST_P(ExpandColumns, SpreadsTheDifferenceWithTheRemainderOnTheFirstColumns)
{
    FakeGridState state;
    state.client = CRect(0, 0, GetParam().clientWidth, 200);
    CKuGridCtrl grid(2, static_cast<int>(GetParam().widths.size()));
    AttachFake(grid, state);
    for (size_t i = 0; i < GetParam().widths.size(); ++i)
        grid.SetColumnWidth(static_cast<int>(i), GetParam().widths[i]);
    grid.ExpandColumnsToFit();
    std::vector<int> widths;
    for (int c = 0; c < grid.GetColumnCount(); ++c)
        widths.push_back(grid.GetColumnWidth(c));
    EXPECT_EQ(widths, GetParam().expected);
}

const FitRow kFits[] = {
    {"Grow", 100, {30, 30, 30}, {34, 33, 33}},
    {"Shrink", 97, {40, 40, 40}, {32, 32, 33}},
    {"Exact", 90, {30, 30, 30}, {30, 30, 30}},
};
INSTANTIATE_TEST_SUITE_P(Grid, ExpandColumns, testing::ValuesIn(kFits), RowName());

TEST_F(GridModelTest, WheelLinesComeFromTheUserRegistryElseThree)
{
    EXPECT_EQ(CKuGridCtrl().GetRowsPerWheelNotch(), 3);
    ASSERT_EQ(CRegistry::SetValue(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"WheelScrollLines",
                                  CRegistryValue::String(L"5")),
              CRegistry::Ok);
    EXPECT_EQ(CKuGridCtrl().GetRowsPerWheelNotch(), 5);
    ASSERT_EQ(CRegistry::SetValue(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"WheelScrollLines",
                                  CRegistryValue::String(L"4294967295")),
              CRegistry::Ok);
    EXPECT_EQ(CKuGridCtrl().GetRowsPerWheelNotch(), -1);
    ASSERT_EQ(CRegistry::SetValue(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"WheelScrollLines",
                                  CRegistryValue::String(L"many")),
              CRegistry::Ok);
    EXPECT_EQ(CKuGridCtrl().GetRowsPerWheelNotch(), 3);
}

TEST_F(GridModelTest, FocusChangesAreNotifiedToTheOwnerWithRowAndColumn)
{
    FakeGridState state;
    CKuGridCtrl grid(5, 5, 1, 1);
    AttachFake(grid, state);
    grid.SetFocusCell(2, 3);
    grid.SetFocusCell(4, 1);
    ASSERT_EQ(state.notifications.size(), 3u);
    EXPECT_EQ(state.notifications[0].hdr.code, GN_SELCHANGED);
    EXPECT_EQ(state.notifications[0].row, 2);
    EXPECT_EQ(state.notifications[0].column, 3);
    EXPECT_EQ(state.notifications[0].hdr.idFrom, 1234u);
    EXPECT_EQ(state.notifications[1].hdr.code, GN_SELCHANGING);
    EXPECT_EQ(state.notifications[1].row, 2);
    EXPECT_EQ(state.notifications[2].hdr.code, GN_SELCHANGED);
    EXPECT_EQ(state.notifications[2].column, 1);
    EXPECT_EQ(grid.GetItemState(2, 3) & GVIS_FOCUSED, 0u);
    EXPECT_EQ(grid.GetItemState(4, 1) & GVIS_FOCUSED, GVIS_FOCUSED);
}
} // namespace
