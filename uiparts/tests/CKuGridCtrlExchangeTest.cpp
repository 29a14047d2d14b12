#include "GridInputFixture.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace
{
std::string Bytes(const char* text)
{
    return std::string(text, std::strlen(text) + 1);
}

TEST(GridCopy, TwoRowsByTwoColumnsGiveTabsLineFeedsAndOneZero)
{
    InputGrid t;
    t.grid.SetItemText(2, 1, L"a");
    t.grid.SetItemText(2, 2, L"b");
    t.grid.SetItemText(3, 1, L"c");
    t.grid.SetItemText(3, 2, L"d");
    t.grid.SetSelectedRange(2, 1, 3, 2);
    auto data = t.grid.CopyTextFromGrid();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(*data, Bytes("a\tb\nc\td"));
    t.grid.SetItemText(2, 2, L"");
    EXPECT_EQ(*t.grid.CopyTextFromGrid(), Bytes("a\t \nc\td"));
}

TEST(GridCopy, NothingSelectedGivesNoData)
{
    InputGrid t;
    EXPECT_EQ(t.grid.CopyTextFromGrid(), nullptr);
    EXPECT_FALSE(t.grid.OnUpdateEditCopy());
    t.grid.SetFocusCell(2, 2);
    t.grid.OnKeyDown('C', MK_CONTROL);
    EXPECT_FALSE(t.state.clipboardHasText);
}

TEST(GridCopy, CellsApartGiveTheirBoxWithEmptyPlaces)
{
    InputGrid t;
    t.grid.SetItemText(2, 1, L"a");
    t.grid.SetItemText(2, 2, L"x");
    t.grid.SetItemText(3, 3, L"z");
    t.Click(2, 1);
    t.Click(3, 3, MK_CONTROL);
    EXPECT_EQ(*t.grid.CopyTextFromGrid(), Bytes("a\t\t\n\t\tz"));
}

TEST(GridCopy, CtrlCPutsTheSelectionOnTheClipboardAndChineseSurvivesAPaste)
{
    InputGrid t;
    t.grid.SetItemText(2, 1, L"分段号");
    t.grid.SetItemText(2, 2, L"长度");
    t.grid.SetSelectedRange(2, 1, 2, 2);
    t.grid.SetFocusCell(2, 1);
    t.grid.OnKeyDown('C', MK_CONTROL);
    ASSERT_TRUE(t.state.clipboardHasText);
    t.grid.SetFocusCell(5, 2);
    t.grid.OnKeyDown('V', MK_CONTROL);
    EXPECT_EQ(t.grid.GetItemText(5, 2), CString(L"分段号"));
    EXPECT_EQ(t.grid.GetItemText(5, 3), CString(L"长度"));
}

struct PasteRow
{
    const char* name;
    const char* text;
    std::vector<const wchar_t*> row2; // columns 1 to 4 of row 2
    std::vector<const wchar_t*> row3;
};

class GridPaste : public testing::TestWithParam<PasteRow>
{
};

TEST_P(GridPaste, SplitsAtLineFeedsTabsAndCommas)
{
    InputGrid t;
    for (int c = 1; c < 5; ++c)
    {
        t.grid.SetItemText(2, c, L"-");
        t.grid.SetItemText(3, c, L"-");
    }
    const std::string data = Bytes(GetParam().text);
    EXPECT_TRUE(t.grid.PasteTextToGrid(CKuCellID(2, 1), &data));
    for (int c = 1; c < 5; ++c)
    {
        EXPECT_EQ(t.grid.GetItemText(2, c), CString(GetParam().row2[c - 1])) << "row 2, column " << c;
        EXPECT_EQ(t.grid.GetItemText(3, c), CString(GetParam().row3[c - 1])) << "row 3, column " << c;
    }
}

const PasteRow kPastes[] = {
    {"CommaAndTabSetThreeCells", "x,y\tz", {L"x", L"y", L"z", L"-"}, {L"-", L"-", L"-", L"-"}},
    {"AnEmptyFieldIsSkipped", "x\t\tz", {L"x", L"z", L"-", L"-"}, {L"-", L"-", L"-", L"-"}},
    {"LinesGoToTheNextRows", "a\tb\nc", {L"a", L"b", L"-", L"-"}, {L"c", L"-", L"-", L"-"}},
    {"AnEmptyLineEmptiesOneCell", "\nc", {L"", L"-", L"-", L"-"}, {L"c", L"-", L"-", L"-"}},
    {"FieldsAreTrimmed", " p \t q\r\n", {L"p", L"q", L"-", L"-"}, {L"-", L"-", L"-", L"-"}},
    {"WhatDoesNotFitIsDropped", "1,2,3,4,5,6", {L"1", L"2", L"3", L"4"}, {L"-", L"-", L"-", L"-"}},
};
INSTANTIATE_TEST_SUITE_P(Grid, GridPaste, testing::ValuesIn(kPastes), RowName());

TEST(GridPaste, ReadOnlyAndLockedCellsKeepTheirTextsWhileNeighboursAreSet)
{
    InputGrid t;
    t.grid.SetItemText(2, 2, L"ro");
    t.grid.SetReadOnly(2, 2);
    t.grid.SetItemText(2, 3, L"lock");
    t.grid.SetCellCombine(2, 3, 0, 0, 1);
    const std::string data = Bytes("a\tb\tc\td");
    EXPECT_TRUE(t.grid.PasteTextToGrid(CKuCellID(2, 1), &data));
    EXPECT_EQ(t.grid.GetItemText(2, 1), CString(L"a"));
    EXPECT_EQ(t.grid.GetItemText(2, 2), CString(L"ro"));
    EXPECT_EQ(t.grid.GetItemText(2, 3), CString(L"lock"));
    EXPECT_EQ(t.grid.GetItemText(2, 4), CString(L"d"));
    EXPECT_FALSE(t.grid.PasteTextToGrid(CKuCellID(2, 2), &data));
    EXPECT_FALSE(t.grid.PasteTextToGrid(CKuCellID(2, 1), nullptr));
}

TEST(GridCut, EmptiesTheEditableSelectedCellsAndNotifies)
{
    InputGrid t;
    t.grid.SetItemText(2, 1, L"a");
    t.grid.SetItemText(2, 2, L"b");
    t.grid.SetReadOnly(2, 2);
    t.grid.SetSelectedRange(2, 1, 2, 2);
    t.state.notifications.clear();
    t.grid.OnEditCut();
    EXPECT_EQ(t.state.clipboard, Bytes("a\tb"));
    EXPECT_EQ(t.grid.GetItemText(2, 1), CString());
    EXPECT_EQ(t.grid.GetItemText(2, 2), CString(L"b"));
    EXPECT_EQ(t.state.Codes(), (std::vector<int>{GN_BEGINLABELEDIT, GN_ENDLABELEDIT}));
}

TEST(GridDrag, AMoveEmptiesTheSourcesThatWereNotOverwritten)
{
    InputGrid t;
    t.grid.EnableDragAndDrop();
    t.grid.SetItemText(2, 1, L"a");
    t.grid.SetItemText(2, 2, L"b");
    t.Click(2, 1);
    t.Click(2, 2, MK_SHIFT);
    // The drop lands one column to the right, on (2, 2).
    t.state.drag = [&](const std::string& bytes)
    {
        EXPECT_EQ(t.grid.OnDragEnter(&bytes, 0, InputGrid::At(2, 1)), DROPEFFECT_MOVE);
        EXPECT_EQ(t.grid.OnDragOver(&bytes, 0, InputGrid::At(2, 2)), DROPEFFECT_MOVE);
        EXPECT_TRUE(t.grid.GetItemState(2, 2) & GVIS_DROPHILITED);
        EXPECT_FALSE(t.grid.GetItemState(2, 1) & GVIS_DROPHILITED);
        EXPECT_TRUE(t.grid.OnDrop(&bytes, DROPEFFECT_MOVE, InputGrid::At(2, 2)));
        return DROPEFFECT_MOVE;
    };
    t.state.notifications.clear();
    t.grid.OnLButtonDown(0, InputGrid::At(2, 1));
    ASSERT_EQ(t.grid.GetMouseMode(), MousePrepareDrag);
    t.grid.OnMouseMove(MK_LBUTTON, CPoint(80, 52));
    EXPECT_EQ(t.state.Codes().front(), GN_SELCHANGING);
    EXPECT_NE(std::find(t.state.Codes().begin(), t.state.Codes().end(), GN_BEGINDRAG), t.state.Codes().end());
    EXPECT_EQ(t.grid.GetItemText(2, 1), CString());
    EXPECT_EQ(t.grid.GetItemText(2, 2), CString(L"a"));
    EXPECT_EQ(t.grid.GetItemText(2, 3), CString(L"b"));
    EXPECT_FALSE(t.grid.GetItemState(2, 2) & GVIS_DROPHILITED);
}

TEST(GridDrag, ACopyKeepsTheSources)
{
    InputGrid t;
    t.grid.EnableDragAndDrop();
    t.grid.SetItemText(2, 1, L"a");
    t.grid.SetSelectedRange(2, 1, 2, 1);
    const std::string data = Bytes("a");
    EXPECT_EQ(t.grid.OnDragEnter(&data, MK_CONTROL, InputGrid::At(5, 3)), DROPEFFECT_COPY);
    EXPECT_TRUE(t.grid.OnDrop(&data, DROPEFFECT_COPY, InputGrid::At(5, 3)));
    EXPECT_EQ(t.grid.GetItemText(2, 1), CString(L"a"));
    EXPECT_EQ(t.grid.GetItemText(5, 3), CString(L"a"));
}

TEST(GridDrag, DropsOntoFixedCellsOrOutsideTheCellsAreRefused)
{
    InputGrid t;
    t.grid.EnableDragAndDrop();
    const std::string data = Bytes("x");
    EXPECT_EQ(t.grid.OnDragEnter(&data, 0, InputGrid::At(0, 2)), DROPEFFECT_NONE);
    EXPECT_FALSE(t.grid.OnDrop(&data, DROPEFFECT_MOVE, InputGrid::At(0, 2)));
    EXPECT_EQ(t.grid.OnDragOver(&data, 0, CPoint(380, 280)), DROPEFFECT_NONE);
    EXPECT_FALSE(t.grid.OnDrop(&data, DROPEFFECT_MOVE, CPoint(380, 280)));
    EXPECT_EQ(t.grid.GetItemText(0, 2), CString());
    t.grid.EnableDragAndDrop(FALSE);
    EXPECT_EQ(t.grid.OnDragEnter(&data, 0, InputGrid::At(3, 2)), DROPEFFECT_NONE);
}

TEST(GridSort, AColumnOfEqualTextsKeepsTheRowOrder)
{
    InputGrid t;
    for (int r = 1; r < 10; ++r)
    {
        t.grid.SetItemText(r, 2, L"same");
        t.grid.SetItemData(r, 2, r);
    }
    EXPECT_TRUE(t.grid.SortTextItems(2, TRUE));
    for (int r = 1; r < 10; ++r)
        EXPECT_EQ(t.grid.GetItemData(r, 2), r);
}

TEST(GridSort, TextsSortWholeRowsBelowTheFixedRows)
{
    InputGrid t;
    const wchar_t* texts[] = {L"b", L"B", L"a", L"c", L"a", L"10", L"9", L"b", L"x"};
    t.grid.SetItemText(0, 2, L"head");
    for (int r = 1; r < 10; ++r)
    {
        t.grid.SetItemText(r, 2, texts[r - 1]);
        t.grid.SetItemText(r, 3, texts[r - 1]);
        t.grid.SetRowHeight(r, 20 + r);
    }
    t.grid.SetFocusCell(3, 3);
    EXPECT_TRUE(t.grid.SortTextItems(2, TRUE));
    std::vector<CString> sorted;
    for (int r = 1; r < 10; ++r)
    {
        sorted.push_back(t.grid.GetItemText(r, 2));
        EXPECT_EQ(t.grid.GetItemText(r, 3), t.grid.GetItemText(r, 2));
    }
    EXPECT_EQ(sorted, (std::vector<CString>{L"10", L"9", L"B", L"a", L"a", L"b", L"b", L"c", L"x"}));
    EXPECT_EQ(t.grid.GetItemText(0, 2), CString(L"head"));
    EXPECT_EQ(t.grid.GetRowHeight(1), 26); // "10" was row 6
    EXPECT_EQ(t.grid.GetFocusCell(), CKuCellID(-1, -1));
    EXPECT_FALSE(t.grid.SortTextItems(5, TRUE));
}

int ByValue(LPARAM a, LPARAM b, LPARAM sign)
{
    return static_cast<int>(sign * ((a > b) - (a < b)));
}

TEST(GridSort, DataSortsThroughTheCallersComparison)
{
    InputGrid t;
    const LPARAM values[] = {5, 3, 9, 1, 7, 2, 8, 6, 4};
    for (int r = 1; r < 10; ++r)
        t.grid.SetItemData(r, 1, values[r - 1]);
    EXPECT_TRUE(t.grid.SortItems(ByValue, 1, FALSE, 1));
    for (int r = 1; r < 10; ++r)
        EXPECT_EQ(t.grid.GetItemData(r, 1), 10 - r);
}
} // namespace
