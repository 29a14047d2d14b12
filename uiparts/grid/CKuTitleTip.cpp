#include "CKuTitleTip.h"

#include "CKuGridWindowLink.h"

CKuTitleTip::CKuTitleTip() = default;
CKuTitleTip::~CKuTitleTip() = default;

BOOL CKuTitleTip::Create(CKuGridWindowLink* parent)
{
    m_parentWnd = parent;
    m_window = parent ? parent->CreateTitleTipWindow() : nullptr;
    return m_window != nullptr;
}

void CKuTitleTip::Show(CRect titleRect, const CString& text, int xOffset, const RECT* hoverRect, const LOGFONTW* font)
{
    if (titleRect.IsRectEmpty() || !m_window || !m_parentWnd)
        return;
    // The hover rectangle stays in grid coordinates: the grid sees the moves.
    m_hoverRect = hoverRect ? CRect(*hoverRect) : titleRect;
    if (m_window->IsShown() || !m_parentWnd->IsApplicationActive())
        return;
    const LOGFONTW shown = font ? *font : LOGFONTW();
    const CSize size = m_window->GetTextExtent(L" " + text + L" ", shown);
    const CPoint topLeft = m_parentWnd->ClientToScreen(CPoint(titleRect.left, titleRect.top));
    const CPoint bottomRight = m_parentWnd->ClientToScreen(CPoint(titleRect.right, titleRect.bottom));
    const int left = topLeft.x + xOffset;
    const int width = size.cx + xOffset;
    if (left + width <= bottomRight.x - xOffset)
        return;
    m_window->Show(CRect(left, topLeft.y, left + width, bottomRight.y), text, shown);
}

void CKuTitleTip::Hide()
{
    if (m_window)
        m_window->Hide();
}
