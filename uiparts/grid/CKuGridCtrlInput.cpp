// Focus, selection, the mouse state machine and the keyboard.
#include "CKuGridCtrl.h"
#include "CKuInPlaceEditor.h"

#include <algorithm>

using Cursor = CKuGridWindowLink::Cursor;

void CKuGridCtrl::OnEditSelectAll()
{
    if (m_selectable)
        SetSelectedRange(m_fixedRowCount, m_fixedColCount, m_rowCount - 1, m_colCount - 1);
}

void CKuGridCtrl::OnSelecting(const CKuCellID& cell)
{
    if (!m_selectable)
        return;
    switch (m_mouseMode)
    {
    case MouseSelectAll:
        SetSelectedRange(m_fixedRowCount, m_fixedColCount, m_rowCount - 1, m_colCount - 1);
        break;
    case MouseSelectColumns:
        SelectColumns(cell);
        break;
    case MouseSelectRows:
        SelectRows(cell);
        break;
    case MouseSelectCells:
        SelectCells(cell);
        break;
    default:
        break;
    }
}

void CKuGridCtrl::SelectColumns(CKuCellID cell)
{
    if (!IsValid(cell) || cell.col < m_fixedColCount)
        return;
    SetSelectedRange(m_fixedRowCount, std::min(m_selectionStartCell.col, cell.col), m_rowCount - 1,
                     std::max(m_selectionStartCell.col, cell.col));
}

void CKuGridCtrl::SelectRows(CKuCellID cell)
{
    if (!IsValid(cell) || cell.row < m_fixedRowCount)
        return;
    if (m_listMode && m_singleRowSelection)
        SetSelectedRange(cell.row, m_fixedColCount, cell.row, m_colCount - 1);
    else
        SetSelectedRange(std::min(m_selectionStartCell.row, cell.row), m_fixedColCount,
                         std::max(m_selectionStartCell.row, cell.row), m_colCount - 1);
}

void CKuGridCtrl::SelectCells(CKuCellID cell)
{
    if (!IsValid(cell) || IsCellFixed(cell.row, cell.col))
        return;
    SetSelectedRange(std::min(m_selectionStartCell.row, cell.row), std::min(m_selectionStartCell.col, cell.col),
                     std::max(m_selectionStartCell.row, cell.row), std::max(m_selectionStartCell.col, cell.col));
}

// --- dividers ------------------------------------------------------------------

namespace
{
// Left/top and right/bottom edges of the cells from first to last along one
// axis, the first cell's edge at origin.
int SpanOf(const std::vector<int>& sizes, int first, int last)
{
    int sum = 0;
    for (int i = first; i <= last; ++i)
        sum += sizes[i];
    return sum;
}
} // namespace

BOOL CKuGridCtrl::MouseOverColumnResizeArea(const CPoint& point) const
{
    if (point.y >= GetFixedRowHeight())
        return FALSE;
    const CKuCellID cell = GetCellFromPt(point);
    if (!IsValid(cell))
        return FALSE;
    // A merged cell has dividers only at the merged rectangle's edges.
    const CKuCellRange range = GetMergedRange(cell.row, cell.col);
    CPoint start;
    if (!GetCellOrigin(cell.row, range.minCol, &start))
        return FALSE;
    const int right = start.x + SpanOf(m_colWidths, range.minCol, range.maxCol);
    return (point.x - start.x <= m_resizeCaptureRange && range.minCol != 0) || right - point.x <= m_resizeCaptureRange;
}

BOOL CKuGridCtrl::MouseOverRowResizeArea(const CPoint& point) const
{
    if (point.x >= GetFixedColumnWidth())
        return FALSE;
    const CKuCellID cell = GetCellFromPt(point);
    if (!IsValid(cell))
        return FALSE;
    const CKuCellRange range = GetMergedRange(cell.row, cell.col);
    CPoint start;
    if (!GetCellOrigin(range.minRow, cell.col, &start))
        return FALSE;
    const int bottom = start.y + SpanOf(m_rowHeights, range.minRow, range.maxRow);
    return (point.y - start.y <= m_resizeCaptureRange && range.minRow != 0) || bottom - point.y <= m_resizeCaptureRange;
}

void CKuGridCtrl::SetGuideLine(const CRect& rect)
{
    if (rect == m_guideLine)
        return;
    if (m_window && !m_guideLine.IsRectEmpty())
        m_window->Invalidate(&m_guideLine);
    m_guideLine = rect;
    if (m_window && !m_guideLine.IsRectEmpty())
        m_window->Invalidate(&m_guideLine);
}

// --- mouse -----------------------------------------------------------------------

void CKuGridCtrl::OnLButtonDown(UINT flags, CPoint point)
{
    m_titleTip.Hide();
    const bool hadFocus = m_window && m_window->HasFocus();
    m_clickDownPoint = point;
    m_clickDownCell = GetCellFromPt(point);
    if (!IsValid(m_clickDownCell))
        return;
    m_selectionStartCell = (flags & MK_SHIFT) ? m_focusCell : m_clickDownCell;
    if (m_window)
        m_window->SetFocus();
    if (m_clickDownCell == m_focusCell)
    {
        m_mouseMode = MousePrepareEdit;
        return;
    }
    if (m_mouseMode != MouseOverColumnDivider && m_mouseMode != MouseOverRowDivider)
    {
        SetFocusCell(-1, -1);
        SetFocusCell(std::max(m_clickDownCell.row, m_fixedRowCount), std::max(m_clickDownCell.col, m_fixedColCount));
    }
    if (m_dragAndDrop && hadFocus && (GetItemState(m_clickDownCell.row, m_clickDownCell.col) & GVIS_SELECTED))
    {
        m_mouseMode = MousePrepareDrag;
        return;
    }
    if (m_window)
        m_window->SetCapture();
    if (m_mouseMode == MouseIdle)
    {
        if (m_columnResize && MouseOverColumnResizeArea(point))
        {
            if (m_window)
                m_window->SetCursor(Cursor::SizeWE);
            m_mouseMode = MouseOverColumnDivider;
        }
        else if (m_rowResize && MouseOverRowResizeArea(point))
        {
            if (m_window)
                m_window->SetCursor(Cursor::SizeNS);
            m_mouseMode = MouseOverRowDivider;
        }
    }
    const CRect client = m_window ? m_window->GetClientRect() : CRect();
    if (m_mouseMode == MouseOverColumnDivider)
    {
        m_mouseMode = MouseSizingColumn;
        // The divider at the merged rectangle's left edge belongs to the
        // column left of it, any other to its last column.
        const CKuCellRange range = GetMergedRange(m_clickDownCell.row, m_clickDownCell.col);
        CPoint start;
        if (!GetCellOrigin(0, range.minCol, &start))
            return;
        m_clickDownCell.col = point.x - start.x <= m_resizeCaptureRange ? range.minCol - 1 : range.maxCol;
        if (!GetCellOrigin(0, m_clickDownCell.col, &start))
            return;
        const int x = std::max<int>(point.x, start.x);
        SetGuideLine(CRect(x, client.top, x + 2, client.bottom));
        m_lastMousePoint = point;
    }
    else if (m_mouseMode == MouseOverRowDivider)
    {
        m_mouseMode = MouseSizingRow;
        const CKuCellRange range = GetMergedRange(m_clickDownCell.row, m_clickDownCell.col);
        CPoint start;
        if (!GetCellOrigin(range.minRow, 0, &start))
            return;
        m_clickDownCell.row = point.y - start.y <= m_resizeCaptureRange ? range.minRow - 1 : range.maxRow;
        if (!GetCellOrigin(m_clickDownCell.row, 0, &start))
            return;
        const int y = std::max<int>(point.y, start.y);
        SetGuideLine(CRect(client.left, y, client.right, y + 2));
        m_lastMousePoint = point;
    }
    else
    {
        m_prevSelectedCells.clear();
        if (flags & MK_CONTROL)
            m_prevSelectedCells = m_selectedCells;
        if (m_clickDownCell.row < m_fixedRowCount)
            OnFixedRowClick(m_clickDownCell);
        else if (m_clickDownCell.col < m_fixedColCount)
            OnFixedColumnClick(m_clickDownCell);
        else
        {
            m_mouseMode = m_listMode ? MouseSelectRows : MouseSelectCells;
            OnSelecting(m_clickDownCell);
        }
        m_timerId = KU_GRID_TIMER_ID;
        if (m_window)
            m_window->SetTimer(m_timerId, m_timerInterval);
        m_lastMousePoint = point;
    }
}

void CKuGridCtrl::OnFixedRowClick(CKuCellID& cell)
{
    if (!IsValid(cell))
        return;
    if (!m_listMode)
    {
        m_mouseMode = cell.col < m_fixedColCount ? MouseSelectAll : MouseSelectColumns;
        OnSelecting(cell);
        return;
    }
    if (!m_headerSort)
        return;
    if (m_window)
        m_window->SetCursor(Cursor::Wait);
    if (cell.col == m_sortColumn)
        m_sortAscending = !m_sortAscending;
    else
    {
        m_sortColumn = cell.col;
        m_sortAscending = TRUE;
    }
    SortTextItems(m_sortColumn, m_sortAscending);
    InvalidateAll();
    if (m_window)
        m_window->SetCursor(Cursor::Arrow);
}

void CKuGridCtrl::OnFixedColumnClick(CKuCellID& cell)
{
    if (!IsValid(cell))
        return;
    m_mouseMode = cell.row < m_fixedRowCount ? MouseSelectAll : MouseSelectRows;
    OnSelecting(cell);
}

void CKuGridCtrl::OnMouseMove(UINT flags, CPoint point)
{
    const CRect client = m_window ? m_window->GetClientRect() : CRect();
    if (m_mouseMode != MouseDragging && !client.PtInRect(point))
        return;
    if ((flags & MK_LBUTTON) && m_mouseMode != MouseIdle && IsValid(m_clickDownCell))
    {
        switch (m_mouseMode)
        {
        case MouseSelectColumns:
        case MouseSelectRows:
        case MouseSelectCells:
        {
            const CKuCellID cell = GetCellFromPt(point);
            if (!IsValid(cell))
                return;
            if (!(cell == m_focusCell))
            {
                OnSelecting(cell);
                if (!IsCellFixed(cell.row, cell.col))
                    SetFocusCell(cell);
            }
            break;
        }
        case MouseSizingRow:
        {
            CPoint start;
            const int top = GetCellOrigin(m_clickDownCell.row, 0, &start) ? start.y : client.top;
            const int y = std::max<int>(point.y, top);
            SetGuideLine(CRect(client.left, y, client.right, y + 2));
            break;
        }
        case MouseSizingColumn:
        {
            CPoint start;
            const int left = GetCellOrigin(0, m_clickDownCell.col, &start) ? start.x : client.left;
            const int x = std::max<int>(point.x, left);
            SetGuideLine(CRect(x, client.top, x + 2, client.bottom));
            break;
        }
        case MousePrepareDrag:
            OnBeginDrag();
            break;
        default:
            break;
        }
    }
    else
    {
        if (m_columnResize && MouseOverColumnResizeArea(point))
        {
            if (m_mouseMode != MouseOverColumnDivider)
            {
                if (m_window)
                    m_window->SetCursor(Cursor::SizeWE);
                m_mouseMode = MouseOverColumnDivider;
            }
        }
        else if (m_rowResize && MouseOverRowResizeArea(point))
        {
            if (m_mouseMode != MouseOverRowDivider)
            {
                if (m_window)
                    m_window->SetCursor(Cursor::SizeNS);
                m_mouseMode = MouseOverRowDivider;
            }
        }
        else if (m_mouseMode != MouseIdle)
        {
            if (m_window)
                m_window->SetCursor(Cursor::Arrow);
            m_mouseMode = MouseIdle;
        }
        if (m_titleTip.IsShown() && !m_titleTip.InHoverRect(point))
            m_titleTip.Hide();
        if (m_mouseMode == MouseIdle && m_titleTips)
        {
            const CKuCellID cell = GetCellFromPt(point);
            if (!IsValid(cell))
                return;
            const CKuCellRange range = GetMergedRange(cell.row, cell.col);
            CRect title, hover;
            if (range.Count() > 1)
            {
                CRect last;
                GetCellRangeRect(range, &title);
                GetCellRect(range.maxRow, range.maxCol, &last);
                title.right = last.right;
                title.bottom = last.bottom;
                hover = title;
            }
            else
            {
                GetTextRect(cell, &title);
                GetCellRect(cell, &hover);
            }
            const CKuGridCell* master = GetCell(range.minRow, range.minCol);
            m_titleTip.Show(title, GetItemText(range.minRow, range.minCol), 0, &hover,
                            master ? &master->m_logFont : &m_logFont);
        }
    }
    m_lastMousePoint = point;
}

void CKuGridCtrl::OnLButtonUp(UINT, CPoint point)
{
    if (m_window)
    {
        if (m_window->HasCapture())
            m_window->ReleaseCapture();
        if (m_timerId)
            m_window->KillTimer(m_timerId);
    }
    m_timerId = 0;
    switch (m_mouseMode)
    {
    case MousePrepareEdit:
        m_mouseMode = MouseIdle;
        OnEditCell(m_focusCell.row, m_focusCell.col, 1);
        break;
    case MousePrepareDrag:
        SetSelectedRange(-1, -1, -1, -1);
        SetFocusCell(-1, -1);
        break;
    case MouseSizingColumn:
    {
        SetGuideLine(CRect());
        CPoint start;
        if (!(point == m_clickDownPoint) && GetCellOrigin(m_clickDownCell, &start))
        {
            SetColumnWidth(m_clickDownCell.col, std::max<int>(0, point.x - start.x));
            ResetScrollBars();
            InvalidateAll();
        }
        break;
    }
    case MouseSizingRow:
    {
        SetGuideLine(CRect());
        CPoint start;
        if (!(point == m_clickDownPoint) && GetCellOrigin(m_clickDownCell, &start))
        {
            SetRowHeight(m_clickDownCell.row, std::max<int>(0, point.y - start.y));
            ResetScrollBars();
            InvalidateAll();
        }
        break;
    }
    default:
        break;
    }
    m_mouseMode = MouseIdle;
    if (m_window)
    {
        m_window->SetCursor(Cursor::Arrow);
        if (IsValid(m_clickDownCell))
            m_window->PostClickCommand();
    }
}

void CKuGridCtrl::OnLButtonDblClk(UINT, CPoint point)
{
    if (m_mouseMode == MouseOverColumnDivider || m_mouseMode == MouseOverRowDivider)
    {
        const CKuCellID cell = GetCellFromPt(point);
        if (!IsValid(cell))
            return;
        const CKuCellRange range = GetMergedRange(cell.row, cell.col);
        CPoint start;
        if (!GetCellOrigin(range.minRow, range.minCol, &start))
            return;
        if (m_mouseMode == MouseOverColumnDivider)
            AutoSizeColumn(point.x - start.x <= m_resizeCaptureRange ? range.minCol - 1 : range.maxCol);
        else
            AutoSizeRow(point.y - start.y <= m_resizeCaptureRange ? range.minRow - 1 : range.maxRow);
        InvalidateAll();
    }
    else if (m_mouseMode == MouseIdle)
    {
        if (IsValid(m_clickDownCell) && !IsCellFixed(m_clickDownCell.row, m_clickDownCell.col))
            OnEditCell(m_focusCell.row, m_focusCell.col, 1);
        else if (m_listMode && IsValid(m_clickDownCell) && m_clickDownCell.col < m_fixedColCount &&
                 m_clickDownCell.row >= m_fixedRowCount)
            OnEditCell(m_clickDownCell.row, m_clickDownCell.col, 1);
    }
}

void CKuGridCtrl::OnTimer(UINT_PTR id)
{
    if (id != KU_GRID_TIMER_ID || !m_window)
        return;
    const CPoint pt = m_window->GetCursorPos();
    const CRect client = m_window->GetClientRect();
    const int fixedHeight = GetFixedRowHeight();
    const int fixedWidth = GetFixedColumnWidth();
    const int x = std::clamp<int>(pt.x, client.left, client.right);
    const int y = std::clamp<int>(pt.y, client.top, client.bottom);
    if (pt.y > client.bottom)
    {
        OnKeyDown(VK_DOWN, 0);
        OnSelecting(GetCellFromPt(CPoint(x, client.bottom)));
    }
    else if (pt.y < fixedHeight)
    {
        OnKeyDown(VK_UP, 0);
        OnSelecting(GetCellFromPt(CPoint(x, fixedHeight + 1)));
    }
    if (pt.x > client.right)
    {
        OnKeyDown(VK_RIGHT, 0);
        OnSelecting(GetCellFromPt(CPoint(client.right, y)));
    }
    else if (pt.x < fixedWidth)
    {
        OnKeyDown(VK_LEFT, 0);
        OnSelecting(GetCellFromPt(CPoint(fixedWidth + 1, y)));
    }
}

void CKuGridCtrl::OnCaptureChanged()
{
    if (m_timerId && m_window)
        m_window->KillTimer(m_timerId);
    m_timerId = 0;
    if (m_mouseMode == MouseDragging)
        m_mouseMode = MouseIdle;
}

void CKuGridCtrl::OnContextMenu(CPoint screenPoint)
{
    if (!m_window)
        return;
    GV_NOTIFY notify;
    notify.hdr.hwndFrom = this;
    notify.hdr.idFrom = m_controlId;
    notify.hdr.code = GN_CONTEXTMENU;
    m_window->SendContextMenuNotify(notify, screenPoint);
}

// --- keyboard ----------------------------------------------------------------------

void CKuGridCtrl::OnKeyDown(UINT key, UINT modifiers)
{
    m_titleTip.Hide();
    if (!IsValid(m_focusCell))
        return;
    const bool ctrl = modifiers & MK_CONTROL;
    const bool shift = modifiers & MK_SHIFT;
    if (ctrl)
    {
        if (key == 'A')
            OnEditSelectAll();
        else if (key == 'C')
            OnEditCopy();
        else if (key == 'V')
            OnEditPaste();
        else if (key == 'X')
            OnEditCut();
    }
    CKuCellID next = m_focusCell;
    bool wrapped = false;
    switch (key)
    {
    case VK_DELETE:
        if (IsCellEditable(m_focusCell))
        {
            UserSetText(m_focusCell.row, m_focusCell.col, CString());
            RedrawCell(m_focusCell);
        }
        break;
    case VK_TAB:
        if (shift)
        {
            if (next.col > m_fixedColCount)
                --next.col;
            else if (next.col == m_fixedColCount && next.row > m_fixedRowCount)
            {
                --next.row;
                next.col = m_colCount - 1;
                wrapped = true;
            }
        }
        else if (next.col < m_colCount - 1)
            ++next.col;
        else if (next.row < m_rowCount - 1)
        {
            ++next.row;
            next.col = m_fixedColCount;
            wrapped = true;
        }
        break;
    case VK_DOWN:
        if (next.row < m_rowCount - 1)
            ++next.row;
        break;
    case VK_UP:
        if (next.row > m_fixedRowCount)
            --next.row;
        break;
    case VK_RIGHT:
        if (next.col < m_colCount - 1)
            ++next.col;
        break;
    case VK_LEFT:
        if (next.col > m_fixedColCount)
            --next.col;
        break;
    case VK_NEXT:
    {
        const CKuCellID before = GetTopleftNonFixedCell();
        OnVScroll(SB_PAGEDOWN);
        const int moved = GetTopleftNonFixedCell().row - before.row;
        next.row = moved > 0 ? std::min(m_rowCount - 1, next.row + moved) : m_rowCount - 1;
        break;
    }
    case VK_PRIOR:
    {
        const CKuCellID before = GetTopleftNonFixedCell();
        OnVScroll(SB_PAGEUP);
        const int moved = before.row - GetTopleftNonFixedCell().row;
        next.row = moved > 0 ? std::max(m_fixedRowCount, next.row - moved) : m_fixedRowCount;
        break;
    }
    case VK_HOME:
        OnVScroll(SB_TOP);
        next.row = m_fixedRowCount;
        break;
    case VK_END:
        OnVScroll(SB_BOTTOM);
        next.row = m_rowCount - 1;
        break;
    default:
        break;
    }
    if (next == m_focusCell || !IsValid(next))
        return;
    if (m_mouseMode == MouseIdle)
    {
        m_prevSelectedCells.clear();
        m_mouseMode = m_listMode ? MouseSelectRows : MouseSelectCells;
        if (!shift || key == VK_TAB)
            m_selectionStartCell = next;
        OnSelecting(next);
        m_mouseMode = MouseIdle;
    }
    SetFocusCell(next);
    if (!IsCellVisible(next))
    {
        EnsureVisible(next);
        switch (key)
        {
        case VK_TAB:
            if (wrapped && !shift)
            {
                OnVScroll(SB_LINEDOWN);
                SetScrollPos32(SB_HORZ, 0);
            }
            else if (wrapped)
            {
                OnVScroll(SB_LINEUP);
                SetScrollPos32(SB_HORZ, m_hScrollMax);
            }
            else
                OnHScroll(shift ? SB_LINELEFT : SB_LINERIGHT);
            break;
        case VK_RIGHT:
            OnHScroll(SB_LINERIGHT);
            break;
        case VK_LEFT:
            OnHScroll(SB_LINELEFT);
            break;
        case VK_DOWN:
            OnVScroll(SB_LINEDOWN);
            break;
        case VK_UP:
            OnVScroll(SB_LINEUP);
            break;
        default:
            break;
        }
        InvalidateAll();
    }
}

void CKuGridCtrl::OnChar(UINT ch, UINT modifiers)
{
    if (modifiers & MK_CONTROL || m_mouseMode != MouseIdle)
        return;
    if (ch == VK_TAB && m_handleTabKey)
        return;
    OnEditCell(m_focusCell.row, m_focusCell.col, ch);
}
