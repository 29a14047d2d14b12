#pragma once
// The text editor over a grid cell. The starting key decides how it opens:
// 1 (a click) or Enter put the caret at the end, Backspace erases the last
// character, Tab, Space, the page and arrow keys select all, any other
// character replaces the text. Arrows and page keys end the edit when it
// was not opened by a click (or with Ctrl); Tab and Enter end it, Escape
// restores the text first; losing the focus ends it.
#include "CKuInPlaceEditor.h"

class CKuInPlaceEdit : public CKuInPlaceEditor
{
public:
    CKuInPlaceEdit(CKuGridCtrl* grid, const CRect& rect, DWORD style, UINT id, int row, int col,
                   const CString& initText, UINT firstChar, std::unique_ptr<CKuInPlaceWindow> window);

    bool OnKeyDown(UINT key, UINT modifiers) override;
    void OnCharTyped() override;
    BOOL ExitsOnArrows() const { return m_exitOnArrows; }
    const CRect& GetEditRect() const { return m_editRect; }

private:
    CRect m_editRect;
};
