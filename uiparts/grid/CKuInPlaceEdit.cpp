#include "CKuInPlaceEdit.h"

#include "CKuGridCtrl.h"

#include <algorithm>

CKuInPlaceEdit::CKuInPlaceEdit(CKuGridCtrl* grid, const CRect& rect, DWORD style, UINT, int row, int col,
                               const CString& initText, UINT firstChar, std::unique_ptr<CKuInPlaceWindow> window)
    : CKuInPlaceEditor(grid, row, col, initText), m_editRect(rect)
{
    m_exitOnArrows = firstChar != 1;
    if (!window || !window->Create(rect, style, grid->GetFont(), nullptr, this))
        return;
    m_window = std::move(window);
    m_window->SetText(initText);
    m_window->SetFocus();
    if (firstChar == 1 || firstChar == VK_RETURN)
        m_window->SetSel(-1, -1);
    else if (firstChar == VK_BACK)
    {
        m_window->SetSel(-1, -1);
        m_window->TypeChar(L'\b');
    }
    else if (firstChar == VK_TAB || (firstChar >= VK_SPACE && firstChar <= VK_DOWN))
        m_window->SetSel(0, -1);
    else
    {
        m_window->SetSel(0, -1);
        m_window->TypeChar(static_cast<wchar_t>(firstChar));
        OnCharTyped();
    }
}

bool CKuInPlaceEdit::OnKeyDown(UINT key, UINT modifiers)
{
    if (m_ended)
        return true;
    if (key == VK_PRIOR || key == VK_NEXT || key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN)
    {
        if (!m_exitOnArrows && !(modifiers & MK_CONTROL))
            return false;
        EndEditWith(key);
        return true;
    }
    if (key == VK_TAB || key == VK_RETURN)
    {
        EndEditWith(key);
        return true;
    }
    if (key == VK_ESCAPE)
    {
        m_window->SetText(m_initText);
        EndEditWith(VK_ESCAPE);
        return true;
    }
    return false;
}

void CKuInPlaceEdit::OnCharTyped()
{
    // Grows with the text up to the grid's client area.
    if (m_ended || !m_window)
        return;
    const CSize size = m_window->GetTextExtent(m_window->GetText() + L"  ");
    const CRect client = m_grid->GetWindowLink() ? m_grid->GetWindowLink()->GetClientRect() : m_editRect;
    if (size.cx > m_editRect.Width())
    {
        CRect grown = m_editRect;
        grown.right = std::min<LONG>(grown.left + size.cx, client.right);
        if (grown.right > m_editRect.right)
        {
            m_editRect = grown;
            m_window->SetRect(m_editRect);
        }
    }
}
