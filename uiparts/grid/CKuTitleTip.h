#pragma once
// The title tip of a grid: the whole text of a cell that is too narrow for
// it, shown over the cell until the pointer leaves the hover rectangle, a
// key is pressed or a button is clicked (the click still reaches the grid).
#include "CKuInPlaceWindow.h"

#include <memory>

class CKuGridWindowLink;

class CKuTitleTip
{
public:
    CKuTitleTip();
    ~CKuTitleTip();
    CKuTitleTip(const CKuTitleTip&) = delete;
    CKuTitleTip& operator=(const CKuTitleTip&) = delete;

    // Makes the tip's window for the grid's window; false when none.
    BOOL Create(CKuGridWindowLink* parent);
    // titleRect and hoverRect in the grid's client coordinates (hoverRect
    // null: the title rectangle); shows only when the text does not fit.
    void Show(CRect titleRect, const CString& text, int xOffset = 0, const RECT* hoverRect = nullptr,
              const LOGFONTW* font = nullptr);
    void Hide();
    bool IsShown() const { return m_window && m_window->IsShown(); }
    // Whether a pointer at point (grid client coordinates) keeps the tip.
    bool InHoverRect(CPoint point) const { return m_hoverRect.PtInRect(point) != 0; }
    const CRect& GetHoverRect() const { return m_hoverRect; }

private:
    CKuGridWindowLink* m_parentWnd = nullptr;
    std::unique_ptr<CKuTitleTipWindow> m_window;
    CRect m_hoverRect;
};
