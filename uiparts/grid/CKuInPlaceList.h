#pragma once
// The drop-down editor of a grid cell: a read-only list of the cell's items,
// four item heights deep. It opens on the first item that begins with the
// cell's text (none when no item does); each choice is reported to the grid
// (GN_COMBOSELCHANGE with the item's index). Ctrl with a page or arrow key,
// Tab and Enter end the edit with that key, Escape restores the text first;
// losing the focus ends it with the chosen item's text.
#include "CKuInPlaceEditor.h"

// The edit part of an editable drop-down. The grid opens its lists without
// one, so it is never attached to a window.
class CKuComboEdit
{
};

class CKuInPlaceList : public CKuInPlaceEditor
{
public:
    CKuInPlaceList(CKuGridCtrl* grid, const CRect& rect, DWORD style, UINT id, int row, int col,
                   const CStringArray& items, const CString& initText, UINT firstChar,
                   std::unique_ptr<CKuInPlaceWindow> window);

    bool OnKeyDown(UINT key, UINT modifiers) override;
    void OnSelChange(int index) override;
    int GetVisibleLines() const { return m_visibleLines; }

private:
    int m_visibleLines = 4;
};
