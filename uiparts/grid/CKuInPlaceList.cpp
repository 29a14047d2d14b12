#include "CKuInPlaceList.h"

#include "CKuGridCtrl.h"

CKuInPlaceList::CKuInPlaceList(CKuGridCtrl* grid, const CRect& rect, DWORD, UINT, int row, int col,
                               const CStringArray& items, const CString& initText, UINT,
                               std::unique_ptr<CKuInPlaceWindow> window)
    : CKuInPlaceEditor(grid, row, col, initText)
{
    if (!window || !window->Create(rect, ES_LEFT, grid->GetFont(), &items, this))
        return;
    m_window = std::move(window);
    int first = -1;
    for (int i = 0; i < items.GetSize() && first < 0; ++i)
        if (items[i].Left(initText.GetLength()) == initText)
            first = i;
    if (first >= 0)
        m_window->SetCurSel(first);
    else
    {
        m_window->SetCurSel(-1);
        m_window->SetText(initText);
    }
    m_window->SetFocus();
}

bool CKuInPlaceList::OnKeyDown(UINT key, UINT modifiers)
{
    if (m_ended)
        return true;
    if (key == VK_PRIOR || key == VK_NEXT || key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN)
    {
        if (!(modifiers & MK_CONTROL))
            return false;
        EndEditWith(key);
        return true;
    }
    if (key == VK_ESCAPE)
    {
        m_window->SetText(m_initText);
        EndEditWith(VK_ESCAPE);
        return true;
    }
    if (key == VK_TAB || key == VK_RETURN)
    {
        EndEditWith(key);
        return true;
    }
    return false;
}

void CKuInPlaceList::OnSelChange(int index)
{
    if (m_ended)
        return;
    GV_COMBONOTIFY notify;
    notify.hdr.hwndFrom = this;
    notify.hdr.idFrom = IDC_INPLACE_CONTROL;
    notify.hdr.code = GN_COMBOSELCHANGE;
    notify.row = m_row;
    notify.column = m_col;
    notify.data = index;
    m_grid->OnCellSelChanged(notify);
}
