#pragma once
// A grid of 10 rows and 5 columns (one fixed row, one fixed column), rows
// 20 pixels high and columns 50 wide in a 400 x 300 client area, with its
// fake window; At(row, col) is the middle of a cell.
#include "CKuGridCtrl.h"
#include "CKuInPlaceEditor.h"
#include "FakeGridWindow.h"

struct InputGrid
{
    InputGrid()
    {
        AttachFake(grid, state);
        for (int r = 0; r < grid.GetRowCount(); ++r)
            grid.SetRowHeight(r, 20);
        for (int c = 0; c < grid.GetColumnCount(); ++c)
            grid.SetColumnWidth(c, 50);
        grid.ForceResetScrollBars();
        state.focus = true;
    }

    static CPoint At(int row, int col) { return CPoint(50 * col + 25, 20 * row + 10); }
    void Click(int row, int col, UINT flags = 0)
    {
        grid.OnLButtonDown(flags, At(row, col));
        grid.OnLButtonUp(flags, At(row, col));
    }
    // The editor's window of the edit in progress (null when none).
    FakeInPlaceWindow* Editor() const
    {
        CKuInPlaceEditor* editor = grid.GetInPlaceEditor();
        return editor ? static_cast<FakeInPlaceWindow*>(editor->GetWindow()) : nullptr;
    }

    FakeGridState state;
    CKuGridCtrl grid{10, 5, 1, 1};
};
