// Merged cells, drop-down cells and in-place editing.
#include "CKuGridCtrl.h"
#include "CKuInPlaceEdit.h"
#include "CKuInPlaceList.h"
#include "MessageSink.h"

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr int ComboColumnsPerRow = 256;
constexpr int ComboRows = 4096;
} // namespace

// --- merges ------------------------------------------------------------------------

void CKuGridCtrl::SetCellCombine(int row, int col, int extraRows, int extraCols, int noEdit)
{
    extraRows = std::abs(extraRows);
    extraCols = std::abs(extraCols);
    if (!IsValid(row, col) || row + extraRows >= m_rowCount || col + extraCols >= m_colCount || row < m_fixedRowCount ||
        col < m_fixedColCount)
        return;
    for (int r = row; r <= row + extraRows; ++r)
        for (int c = col; c <= col + extraCols; ++c)
        {
            const CKuGridCell* cell = GetCell(r, c);
            if (!cell || cell->m_covered || cell->m_extraRows || cell->m_extraCols)
                return;
        }
    for (int r = row; r <= row + extraRows; ++r)
        for (int c = col; c <= col + extraCols; ++c)
        {
            CKuGridCell* cell = GetCell(r, c);
            cell->m_mergeNoEdit = noEdit;
            if (r == row && c == col)
            {
                if (extraRows > 0)
                {
                    cell->m_extraRows = extraRows;
                    cell->m_hideBottomLine = 1;
                }
                if (extraCols > 0)
                {
                    cell->m_extraCols = extraCols;
                    cell->m_hideRightLine = 1;
                }
                continue;
            }
            cell->m_covered = 1;
            cell->m_masterRow = row;
            cell->m_masterCol = col;
            if (c != col + extraCols)
                cell->m_hideRightLine = 1;
            if (r != row + extraRows)
                cell->m_hideBottomLine = 1;
        }
}

void CKuGridCtrl::UndoCellCombine(int row, int col)
{
    CKuGridCell* master = GetCell(row, col);
    if (!master || (!master->m_extraRows && !master->m_extraCols))
        return;
    const int lastRow = std::min(row + master->m_extraRows, m_rowCount - 1);
    const int lastCol = std::min(col + master->m_extraCols, m_colCount - 1);
    for (int r = row; r <= lastRow; ++r)
        for (int c = col; c <= lastCol; ++c)
        {
            if (r == row && c == col)
                continue;
            CKuGridCell* cell = GetCell(r, c);
            cell->m_covered = cell->m_masterRow = cell->m_masterCol = cell->m_mergeNoEdit = 0;
            if (c != lastCol)
                cell->m_hideRightLine = 0;
            if (r != lastRow)
                cell->m_hideBottomLine = 0;
        }
    master->m_mergeNoEdit = master->m_hideRightLine = master->m_hideBottomLine = 0;
    master->m_extraCols = master->m_extraRows = 0;
}

void CKuGridCtrl::SetFixedCellCombine(int row, int col, int extraRows, int extraCols)
{
    extraRows = std::abs(extraRows);
    extraCols = std::abs(extraCols);
    if (!IsValid(row, col) || row + extraRows >= m_rowCount || col + extraCols >= m_colCount)
        return;
    if (row + extraRows >= m_fixedRowCount && col + extraCols >= m_fixedColCount)
        return;
    for (int r = row; r <= row + extraRows; ++r)
        for (int c = col; c <= col + extraCols; ++c)
        {
            const CKuGridCell* cell = GetCell(r, c);
            if (!cell || cell->m_covered || cell->m_extraRows || cell->m_extraCols)
                return;
        }
    for (int r = row; r <= row + extraRows; ++r)
        for (int c = col; c <= col + extraCols; ++c)
        {
            CKuGridCell* cell = GetCell(r, c);
            if (r == row && c == col)
            {
                if (extraRows > 0)
                    cell->m_extraRows = extraRows;
                if (extraCols > 0)
                    cell->m_extraCols = extraCols;
                continue;
            }
            cell->m_covered = 1;
            cell->m_masterRow = row;
            cell->m_masterCol = col;
        }
}

CKuCellRange CKuGridCtrl::GetMergedRange(int row, int col) const
{
    const CKuGridCell* cell = GetCell(row, col);
    if (!cell)
        return CKuCellRange(row, col, row, col);
    int masterRow = row, masterCol = col;
    if (cell->m_covered)
    {
        masterRow = cell->m_masterRow;
        masterCol = cell->m_masterCol;
        cell = GetCell(masterRow, masterCol);
        if (!cell)
            return CKuCellRange(row, col, row, col);
    }
    return CKuCellRange(masterRow, masterCol, std::min(masterRow + cell->m_extraRows, m_rowCount - 1),
                        std::min(masterCol + cell->m_extraCols, m_colCount - 1));
}

// --- drop-down cells -----------------------------------------------------------------

void CKuGridCtrl::SetComboBox(int row, int col)
{
    m_comboCells.emplace_back(row, col);
}

bool CKuGridCtrl::IsComboBox(int row, int col) const
{
    return std::any_of(m_comboCells.begin(), m_comboCells.end(),
                       [&](const CPoint& p) { return p.x == row && p.y == col; });
}

void CKuGridCtrl::SetComboBoxItems(const CStringArray& items)
{
    m_comboItems.Copy(items);
}

void CKuGridCtrl::SetComboBoxItems(int col, const CStringArray& items)
{
    if (m_perCellComboItems)
    {
        AfxMessageBox(L"不能同时设置两种格式!", MB_OK);
        return;
    }
    if (col < 0)
        return;
    m_perColumnComboItems = true;
    m_cellComboItems[col].Copy(items);
}

void CKuGridCtrl::SetComboBoxItems(int row, int col, const CStringArray& items)
{
    if (m_perColumnComboItems)
    {
        AfxMessageBox(L"不能同时设置两种格式!", MB_OK);
        return;
    }
    // A list beyond the table would land on another cell's entry.
    if (row < 0 || row >= ComboRows || col < 0 || col >= ComboColumnsPerRow)
        return;
    m_perCellComboItems = true;
    m_cellComboItems[row * ComboColumnsPerRow + col].Copy(items);
}

const CStringArray& CKuGridCtrl::GetComboBoxItems(int row, int col) const
{
    static const CStringArray none;
    int index = col;
    if (m_perCellComboItems)
    {
        if (row < 0 || row >= ComboRows || col < 0 || col >= ComboColumnsPerRow)
            return none;
        index = row * ComboColumnsPerRow + col;
    }
    const auto found = m_cellComboItems.find(index);
    return found == m_cellComboItems.end() ? none : found->second;
}

// --- editing -------------------------------------------------------------------------

void CKuGridCtrl::UserSetText(int row, int col, const CString& text)
{
    SendMessageToParent(row, col, GN_BEGINLABELEDIT);
    SetItemText(row, col, text);
    SetModified(TRUE, row, col);
    SendMessageToParent(row, col, GN_ENDLABELEDIT);
}

void CKuGridCtrl::OnEditCell(int row, int col, UINT key)
{
    EnsureVisible(row, col);
    CPoint origin;
    if (!IsValid(row, col) || !IsCellEditable(row, col) || !IsCellVisible(row, col) ||
        !GetCellOrigin(row, col, &origin))
        return;
    CRect rect(origin.x, origin.y, origin.x + GetColumnWidth(col) - 1, origin.y + GetRowHeight(row) - 1);
    const CKuCellRange range = GetMergedRange(row, col);
    if (range.Count() > 1)
    {
        row = range.minRow;
        col = range.minCol;
        CRect last;
        GetCellRangeRect(range, &rect);
        GetCellRect(range.maxRow, range.maxCol, &last);
        rect.right = last.right;
        rect.bottom = last.bottom;
        const CKuCellID topLeft = GetTopleftNonFixedCell();
        CRect first;
        if (GetCellRect(std::max(row, topLeft.row), std::max(col, topLeft.col), &first))
        {
            rect.left = std::max(rect.left, first.left) - 1;
            rect.top = std::max(rect.top, first.top) - 1;
        }
    }
    SendMessageToParent(row, col, GN_BEGINLABELEDIT);
    GV_ITEM item;
    item.row = row;
    item.col = col;
    item.mask = GVIF_TEXT | GVIF_FORMAT;
    if (!GetItem(&item))
        return;
    const DWORD style = (item.format & DT_RIGHT) ? ES_RIGHT : (item.format & DT_CENTER) ? ES_CENTER : ES_LEFT;
    CreateInPlaceEditControl(rect, style, IDC_INPLACE_CONTROL, row, col, item.text, static_cast<int>(key));
}

void CKuGridCtrl::CreateInPlaceEditControl(CRect& rect, DWORD style, UINT id, int row, int col, LPCWSTR text, int key)
{
    // An edit still open ends before the next one begins.
    if (m_editor && !m_editor->IsEnded())
        m_editor->OnKillFocus();
    RetireEditor();
    const bool list = IsComboBox(row, col);
    auto window = m_window ? m_window->CreateInPlaceWindow(list) : nullptr;
    if (list)
        m_editor = std::make_unique<CKuInPlaceList>(this, rect, style, id, row, col, GetComboBoxItems(row, col),
                                                    CString(text), static_cast<UINT>(key), std::move(window));
    else
        m_editor = std::make_unique<CKuInPlaceEdit>(this, rect, style, id, row, col, CString(text),
                                                    static_cast<UINT>(key), std::move(window));
    if (!m_editor->GetWindow())
        m_editor.reset();
}

void CKuGridCtrl::CreateInPlaceEditControlEx(CRect& rect, DWORD style, UINT id, int row, int col, LPCWSTR text, int key)
{
    // No operation sets m_comboRow / m_comboColumn: nothing to create.
    (void)rect, (void)style, (void)id, (void)row, (void)col, (void)text, (void)key;
}

void CKuGridCtrl::RetireEditor()
{
    if (!m_editor)
        return;
    // The editor may be on the stack (its key or focus handler ended the
    // edit): it goes after the events in hand.
    m_endedEditors.push_back(std::move(m_editor));
    if (m_window && m_endedEditors.size() == 1)
        m_window->PostTask([this] { m_endedEditors.clear(); });
}

void CKuGridCtrl::OnEndEditCell(int row, int col, CString text)
{
    if (text != GetItemText(row, col))
    {
        SetModified(TRUE, row, col);
        SetItemText(row, col, text);
    }
}

LRESULT CKuGridCtrl::OnEndInPlaceEdit(const GV_ENDNOTIFY& notify)
{
    if (!m_window)
        return 0;
    if (m_editor && notify.hdr.hwndFrom == m_editor.get())
        RetireEditor();
    const int row = notify.item.row, col = notify.item.col;
    OnEndEditCell(row, col, notify.item.text);
    InvalidateCellRect(CKuCellID(row, col));
    SendMessageToParent(row, col, GN_ENDLABELEDIT);
    const UINT key = static_cast<UINT>(notify.item.param);
    if (key == VK_TAB || (key >= VK_PRIOR && key <= VK_DOWN))
    {
        OnKeyDown(key, m_window->GetKeyModifiers() & MK_SHIFT);
        OnEditCell(m_focusCell.row, m_focusCell.col, key);
    }
    return 0;
}

LRESULT CKuGridCtrl::OnCellSelChanged(const GV_COMBONOTIFY& notify)
{
    // A choice outside the list (none chosen) is not forwarded.
    const CStringArray& items = GetComboBoxItems(notify.row, notify.column);
    if (!m_window || notify.data < 0 || notify.data >= items.GetSize())
        return 0;
    GV_COMBONOTIFY forward = notify;
    forward.hdr.hwndFrom = this;
    forward.hdr.idFrom = m_controlId;
    forward.data = reinterpret_cast<std::int64_t>(&items[static_cast<int>(notify.data)]);
    return m_window->SendComboNotify(forward);
}
