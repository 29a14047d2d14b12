// Cell geometry in client pixels, visibility and the two scroll bars.
#include "CKuGridCtrl.h"

#include <algorithm>

CKuCellID CKuGridCtrl::GetTopleftNonFixedCell() const
{
    const int pv = GetScrollPos32(SB_VERT);
    const int ph = GetScrollPos32(SB_HORZ);
    int col = m_fixedColCount;
    if (ph > 0)
    {
        int sum = 0;
        while (sum < ph && col < m_colCount - 1)
            sum += GetColumnWidth(col++);
    }
    int row = m_fixedRowCount;
    if (pv > 0)
    {
        int sum = 0;
        while (sum < pv && row < m_rowCount - 1)
            sum += GetRowHeight(row++);
    }
    return CKuCellID(row, col);
}

BOOL CKuGridCtrl::GetCellOrigin(int row, int col, CPoint* point) const
{
    if (!IsValid(row, col) || !point)
        return FALSE;
    CKuCellID t;
    if (row >= m_fixedRowCount || col >= m_fixedColCount)
        t = GetTopleftNonFixedCell();
    if (row >= m_fixedRowCount && row < t.row)
        return FALSE;
    if (col >= m_fixedColCount && col < t.col)
        return FALSE;
    int x = 0;
    if (col < m_fixedColCount)
        for (int c = 0; c < col; ++c)
            x += GetColumnWidth(c);
    else
    {
        x = GetFixedColumnWidth();
        for (int c = t.col; c < col; ++c)
            x += GetColumnWidth(c);
    }
    int y = 0;
    if (row < m_fixedRowCount)
        for (int r = 0; r < row; ++r)
            y += GetRowHeight(r);
    else
    {
        y = GetFixedRowHeight();
        for (int r = t.row; r < row; ++r)
            y += GetRowHeight(r);
    }
    *point = CPoint(x, y);
    return TRUE;
}

BOOL CKuGridCtrl::GetCellRect(int row, int col, RECT* rect) const
{
    CPoint origin;
    if (!rect || !GetCellOrigin(row, col, &origin))
        return FALSE;
    *rect = CRect(origin.x, origin.y, origin.x + GetColumnWidth(col) - 1, origin.y + GetRowHeight(row) - 1);
    return TRUE;
}

BOOL CKuGridCtrl::GetTextRect(int row, int col, RECT* rect) const
{
    // Cells carry no images here (the grid has no image list), so the text
    // takes the whole cell.
    if (!GetCell(row, col))
        return FALSE;
    return GetCellRect(row, col, rect);
}

BOOL CKuGridCtrl::GetCellRangeRect(const CKuCellRange& range, RECT* rect) const
{
    CPoint first, last;
    if (!rect || !GetCellOrigin(range.minRow, range.minCol, &first) || !GetCellOrigin(range.maxRow, range.maxCol, &last))
        return FALSE;
    *rect = CRect(first.x, first.y, last.x + GetColumnWidth(range.maxCol) - 1,
                  last.y + GetRowHeight(range.maxRow) - 1);
    return TRUE;
}

CKuCellID CKuGridCtrl::GetCellFromPt(CPoint point, BOOL allowFixed) const
{
    CKuCellID cell(-1, -1);
    const CKuCellID t = GetTopleftNonFixedCell();
    const int F = GetFixedColumnWidth();
    const int H = GetFixedRowHeight();
    if (point.x >= 0)
    {
        if (point.x < F)
        {
            if (allowFixed)
            {
                int sum = 0;
                for (int c = 0; c < m_fixedColCount; ++c)
                {
                    sum += GetColumnWidth(c);
                    if (sum > point.x)
                    {
                        cell.col = c;
                        break;
                    }
                }
            }
        }
        else
        {
            int sum = F;
            for (int c = t.col; c < m_colCount; ++c)
            {
                sum += GetColumnWidth(c);
                if (point.x < sum)
                {
                    cell.col = c;
                    break;
                }
            }
        }
    }
    if (point.y >= 0)
    {
        if (point.y < H)
        {
            if (allowFixed)
            {
                int sum = 0;
                for (int r = 0; r < m_fixedRowCount; ++r)
                {
                    sum += GetRowHeight(r);
                    if (sum > point.y)
                    {
                        cell.row = r;
                        break;
                    }
                }
            }
        }
        else
        {
            int sum = H;
            for (int r = t.row; r < m_rowCount; ++r)
            {
                sum += GetRowHeight(r);
                if (point.y < sum)
                {
                    cell.row = r;
                    break;
                }
            }
        }
    }
    return cell;
}

CKuCellRange CKuGridCtrl::GetVisibleNonFixedCellRange(RECT* visible) const
{
    const CRect client = m_window ? m_window->GetClientRect() : CRect();
    const CKuCellID t = GetTopleftNonFixedCell();
    int bottom = GetFixedRowHeight();
    int lastRow = t.row;
    for (int r = t.row; r < m_rowCount; ++r)
    {
        bottom += GetRowHeight(r);
        lastRow = r;
        if (bottom >= client.bottom)
        {
            bottom = client.bottom;
            break;
        }
    }
    int right = GetFixedColumnWidth();
    int lastCol = t.col;
    for (int c = t.col; c < m_colCount; ++c)
    {
        right += GetColumnWidth(c);
        lastCol = c;
        if (right >= client.right)
        {
            right = client.right;
            break;
        }
    }
    if (visible)
        *visible = CRect(0, 0, right, bottom);
    return CKuCellRange(t.row, t.col, std::min(lastRow, m_rowCount - 1), std::min(lastCol, m_colCount - 1));
}

CKuCellRange CKuGridCtrl::GetUnobstructedNonFixedCellRange() const
{
    const CRect client = m_window ? m_window->GetClientRect() : CRect();
    const CKuCellID t = GetTopleftNonFixedCell();
    int bottom = GetFixedRowHeight();
    int lastRow = t.row;
    for (int r = t.row; r < m_rowCount; ++r)
    {
        bottom += GetRowHeight(r);
        lastRow = r;
        if (bottom >= client.bottom)
        {
            if (bottom > client.bottom && r != 0)
                --lastRow;
            break;
        }
    }
    int right = GetFixedColumnWidth();
    int lastCol = t.col;
    for (int c = t.col; c < m_colCount; ++c)
    {
        right += GetColumnWidth(c);
        lastCol = c;
        if (right >= client.right)
        {
            if (right > client.right && c != 0)
                --lastCol;
            break;
        }
    }
    return CKuCellRange(t.row, t.col, std::min(lastRow, m_rowCount - 1), std::min(lastCol, m_colCount - 1));
}

BOOL CKuGridCtrl::IsCellVisible(int row, int col) const
{
    if (!m_window)
        return FALSE;
    const CRect client = m_window->GetClientRect();
    CKuCellID t;
    if (row >= m_fixedRowCount || col >= m_fixedColCount)
        t = GetTopleftNonFixedCell();
    if (row >= m_fixedRowCount && row < t.row)
        return FALSE;
    if (col >= m_fixedColCount && col < t.col)
        return FALSE;
    // A cell is visible when its top-left corner lies in the client area.
    if (col >= 0)
    {
        int left = col < m_fixedColCount ? 0 : GetFixedColumnWidth();
        for (int c = col < m_fixedColCount ? 0 : t.col; c <= col; ++c)
        {
            if (left >= client.right)
                return FALSE;
            left += GetColumnWidth(c);
        }
    }
    if (row >= 0)
    {
        int top = row < m_fixedRowCount ? 0 : GetFixedRowHeight();
        for (int r = row < m_fixedRowCount ? 0 : t.row; r <= row; ++r)
        {
            if (top >= client.bottom)
                return FALSE;
            top += GetRowHeight(r);
        }
    }
    return TRUE;
}

void CKuGridCtrl::EnsureVisible(int row, int col)
{
    if (!m_window)
        return;
    const CKuCellRange v = GetVisibleNonFixedCellRange();
    for (int i = 0; i < col - v.maxCol; ++i)
        OnHScroll(SB_LINERIGHT);
    for (int i = 0; i < v.minCol - col; ++i)
        OnHScroll(SB_LINELEFT);
    for (int i = 0; i < row - v.maxRow; ++i)
        OnVScroll(SB_LINEDOWN);
    for (int i = 0; i < v.minRow - row; ++i)
        OnVScroll(SB_LINEUP);
    CRect rect;
    if (GetCellRect(row, col, &rect))
    {
        const CRect client = m_window->GetClientRect();
        if (rect.right > client.right)
            OnHScroll(SB_LINERIGHT);
        if (rect.bottom > client.bottom)
            OnVScroll(SB_LINEDOWN);
    }
}

int CKuGridCtrl::GetScrollPos32(int bar, BOOL) const
{
    return m_window ? m_window->GetScrollPos(bar) : 0;
}

int CKuGridCtrl::SetScrollPos32(int bar, int pos, BOOL)
{
    return m_window ? m_window->SetScrollPos(bar, pos) : 0;
}

void CKuGridCtrl::ResetScrollBars()
{
    if (!m_allowDraw || !m_window)
        return;
    const CRect client = m_window->GetClientRect();
    const int F = GetFixedColumnWidth();
    const int H = GetFixedRowHeight();
    if (F >= client.right || H >= client.bottom)
        return;
    const CKuCellRange u = GetUnobstructedNonFixedCellRange();
    if (!IsValid(u))
        return;
    const int VH = GetVirtualHeight();
    const int VW = GetVirtualWidth();
    m_vScrollMax = client.bottom - H < VH - H ? VH - H - 1 : 0;
    m_hScrollMax = client.right - F < VW - F ? VW - F - 1 : 0;
    m_window->SetScrollRange(SB_VERT, m_vScrollMax, client.bottom - H);
    m_window->SetScrollRange(SB_HORZ, m_hScrollMax, client.right - F);
}

void CKuGridCtrl::OnVScroll(UINT code, UINT pos)
{
    LineScroll(true, code, pos);
}

void CKuGridCtrl::OnHScroll(UINT code, UINT pos)
{
    LineScroll(false, code, pos);
}

// One scroll request along one axis; "size" is a row height or a column
// width, "fixed" the fixed band (H or F), "extent" the client height or width.
void CKuGridCtrl::LineScroll(bool vertical, UINT code, UINT pos)
{
    if (!m_window)
        return;
    if (!m_window->HasFocus())
        m_window->SetFocus();
    const int bar = vertical ? SB_VERT : SB_HORZ;
    const int p = GetScrollPos32(bar);
    const CKuCellID t = GetTopleftNonFixedCell();
    const CRect client = m_window->GetClientRect();
    const int fixed = vertical ? GetFixedRowHeight() : GetFixedColumnWidth();
    const int extent = vertical ? client.bottom : client.right;
    const int scrollMax = vertical ? m_vScrollMax : m_hScrollMax;
    const int topIndex = vertical ? t.row : t.col;
    const int fixedCount = vertical ? m_fixedRowCount : m_fixedColCount;
    auto sizeOf = [&](int index) { return vertical ? GetRowHeight(index) : GetColumnWidth(index); };
    // The part of the client area beyond the fixed band, and a strip of it.
    auto area = [&](int from, int to) {
        return vertical ? CRect(client.left, from, client.right, to) : CRect(from, client.top, to, client.bottom);
    };
    auto invalidate = [&](const CRect& r) { m_window->Invalidate(&r); };

    switch (code)
    {
    case SB_LINEUP:
        if (p > 0 && topIndex > fixedCount)
        {
            const int s = sizeOf(topIndex - 1);
            SetScrollPos32(bar, std::max(0, p - s));
            m_window->ScrollArea(vertical ? 0 : s, vertical ? s : 0, area(fixed, extent));
            invalidate(area(fixed, fixed + s));
        }
        break;
    case SB_LINEDOWN:
        if (p < scrollMax)
        {
            const int s = sizeOf(topIndex);
            SetScrollPos32(bar, p + s);
            if (GetScrollPos32(bar) == p)
                break;
            m_window->ScrollArea(vertical ? 0 : -s, vertical ? -s : 0, area(fixed + s, extent));
            invalidate(area(extent - s, extent));
        }
        break;
    case SB_PAGEUP:
        if (p > 0)
        {
            SetScrollPos32(bar, std::max(0, p - (extent - fixed)));
            invalidate(area(fixed, extent));
        }
        break;
    case SB_PAGEDOWN:
        if (p < scrollMax)
        {
            SetScrollPos32(bar, std::min(scrollMax, p + (extent - fixed)));
            invalidate(area(fixed, extent));
        }
        break;
    case SB_TOP:
        if (p > 0)
        {
            SetScrollPos32(bar, 0);
            m_window->Invalidate(nullptr);
        }
        break;
    case SB_BOTTOM:
        if (p < scrollMax)
        {
            SetScrollPos32(bar, scrollMax);
            m_window->Invalidate(nullptr);
        }
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        SetScrollPos32(bar, static_cast<int>(pos));
        if (!(GetTopleftNonFixedCell() == t))
            invalidate(area(fixed, extent));
        break;
    default:
        break;
    }
}

void CKuGridCtrl::OnMouseWheel(int delta)
{
    if (m_rowsPerWheelNotch == -1)
    {
        const int n = delta / 120;
        for (int i = 0; i < n; ++i)
            OnVScroll(SB_PAGEUP);
        for (int i = 0; i < -n; ++i)
            OnVScroll(SB_PAGEDOWN);
        return;
    }
    const int n = m_rowsPerWheelNotch * delta / 120;
    for (int i = 0; i < n; ++i)
        OnVScroll(SB_LINEUP);
    for (int i = 0; i < -n; ++i)
        OnVScroll(SB_LINEDOWN);
}

void CKuGridCtrl::OnSize()
{
    // One guard for all grids: a resize that reaches another grid while
    // this one handles its own is ignored.
    static bool inSize = false;
    if (inSize || !m_window)
        return;
    inSize = true;
    if (!m_window->HasFocus())
        m_window->SetFocus();
    ResetScrollBars();
    inSize = false;
}

UINT CKuGridCtrl::OnGetDlgCode(bool ctrlDown) const
{
    UINT code = 0x01 | 0x80; // DLGC_WANTARROWS | DLGC_WANTCHARS
    if (m_handleTabKey && !ctrlDown)
        code |= 0x02; // DLGC_WANTTAB
    return code;
}
