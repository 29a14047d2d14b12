// Clipboard text, drag and drop of the selection, and sorting rows.
#include "CKuGridCtrl.h"

#include "CodePage.h"

#include <algorithm>

namespace
{
bool IsFieldSeparator(wchar_t c)
{
    return c == L'\t' || c == L',' || c == L'\n';
}

// Compares as UTF-16 code units would.
int CompareUtf16(const CString& a, const CString& b)
{
    const std::u16string ua = CodePage::WideToUtf16(a.str());
    const std::u16string ub = CodePage::WideToUtf16(b.str());
    return ua.compare(ub);
}
} // namespace

std::unique_ptr<std::string> CKuGridCtrl::CopyTextFromGrid()
{
    const CKuCellRange box = GetSelectedCellRange();
    if (m_selectedCells.empty() || !IsValid(box))
        return nullptr;
    std::wstring text;
    for (int row = box.minRow; row <= box.maxRow; ++row)
    {
        for (int col = box.minCol; col <= box.maxCol; ++col)
        {
            const CKuGridCell* cell = GetCell(row, col);
            if (cell && (cell->m_state & GVIS_SELECTED))
                text += cell->m_text.IsEmpty() ? std::wstring(L" ") : GetItemText(row, col).str();
            if (col != box.maxCol)
                text += L'\t';
        }
        if (row != box.maxRow)
            text += L'\n';
    }
    auto bytes = std::make_unique<std::string>(CodePage::WideToUtf8(text));
    bytes->push_back('\0');
    return bytes;
}

void CKuGridCtrl::CutSelectedText()
{
    if (!m_editable)
        return;
    const auto selected = m_selectedCells;
    for (const auto& [key, cell] : selected)
    {
        if (!IsCellEditable(cell))
            continue;
        SendMessageToParent(cell.row, cell.col, GN_BEGINLABELEDIT);
        EmptyCell(GetCell(cell.row, cell.col), cell.row, cell.col);
        SetModified(TRUE, cell.row, cell.col);
        SendMessageToParent(cell.row, cell.col, GN_ENDLABELEDIT);
    }
    InvalidateAll();
}

BOOL CKuGridCtrl::PasteTextToGrid(CKuCellID start, const std::string* data)
{
    if (!IsValid(start) || !IsCellEditable(start) || !data)
        return FALSE;
    // The text ends at the first 0 byte, else at the end of the data.
    std::wstring text = CodePage::Utf8ToWide(std::string_view(data->c_str()));
    int row = start.row;
    for (;;)
    {
        const size_t lineEnd = text.find(L'\n');
        const bool more = lineEnd != std::wstring::npos;
        std::wstring line = more ? text.substr(0, lineEnd) : text;
        text = more ? text.substr(lineEnd + 1) : std::wstring();
        if (more && line.empty())
            line = L" ";
        int field = 0;
        for (size_t i = 0; i < line.size();)
        {
            while (i < line.size() && IsFieldSeparator(line[i]))
                ++i;
            if (i >= line.size())
                break;
            size_t end = i;
            while (end < line.size() && !IsFieldSeparator(line[end]))
                ++end;
            const int col = start.col + field++;
            if (IsValid(row, col) && IsCellEditable(row, col))
            {
                CString value(line.substr(i, end - i));
                value.Trim(L" \t\r\n");
                UserSetText(row, col, value);
                SetItemState(row, col, GetItemState(row, col) & ~GVIS_SELECTED);
            }
            i = end;
        }
        if (!more)
            break;
        ++row;
    }
    InvalidateAll();
    return TRUE;
}

void CKuGridCtrl::OnEditCopy()
{
    if (auto data = CopyTextFromGrid(); data && m_window)
        m_window->SetClipboardText(*data);
}

void CKuGridCtrl::OnEditCut()
{
    if (!m_editable)
        return;
    auto data = CopyTextFromGrid();
    if (!data)
        return;
    if (m_window)
        m_window->SetClipboardText(*data);
    CutSelectedText();
}

void CKuGridCtrl::OnEditPaste()
{
    if (!m_editable || !m_window)
        return;
    CKuCellID start = m_focusCell;
    if (!IsValid(start))
        start = GetTopleftNonFixedCell();
    if (!IsValid(start))
        return;
    std::string data;
    if (m_window->GetClipboardText(data))
        PasteTextToGrid(start, &data);
}

BOOL CKuGridCtrl::OnUpdateEditCopy() const
{
    return !m_selectedCells.empty() && IsValid(GetSelectedCellRange());
}

BOOL CKuGridCtrl::OnUpdateEditCut() const
{
    return m_editable && OnUpdateEditCopy();
}

BOOL CKuGridCtrl::OnUpdateEditPaste() const
{
    return IsValid(m_focusCell) && IsCellEditable(m_focusCell) && m_window && m_window->ClipboardHasText();
}

// --- drag and drop ---------------------------------------------------------------------

void CKuGridCtrl::OnBeginDrag()
{
    if (!m_dragAndDrop)
        return;
    auto data = CopyTextFromGrid();
    if (!data)
        return;
    const CKuCellRange range = GetSelectedCellRange();
    SendMessageToParent(range.minRow, range.minCol, GN_BEGINDRAG);
    m_mouseMode = MouseDragging;
    const int effect = m_window ? m_window->DoDragDrop(*data, DROPEFFECT_COPY | DROPEFFECT_MOVE) : DROPEFFECT_NONE;
    if (effect == DROPEFFECT_MOVE)
        CutSelectedText();
}

int CKuGridCtrl::OnDragEnter(const std::string* data, UINT keyState, CPoint point)
{
    if (!m_dragAndDrop || !data)
        return DROPEFFECT_NONE;
    m_lastDragOverCell = GetCellFromPt(point, FALSE);
    if (!IsValid(m_lastDragOverCell) || !IsCellEditable(m_lastDragOverCell))
        return DROPEFFECT_NONE;
    SetItemState(m_lastDragOverCell.row, m_lastDragOverCell.col,
                 GetItemState(m_lastDragOverCell.row, m_lastDragOverCell.col) | GVIS_DROPHILITED);
    RedrawCell(m_lastDragOverCell);
    return (keyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

int CKuGridCtrl::OnDragOver(const std::string* data, UINT keyState, CPoint point)
{
    if (!m_dragAndDrop || !m_editable || !data)
        return DROPEFFECT_NONE;
    const CKuCellID cell = GetCellFromPt(point, FALSE);
    if (!IsValid(cell))
    {
        OnDragLeave();
        m_lastDragOverCell = CKuCellID(-1, -1);
        return DROPEFFECT_NONE;
    }
    if (!IsCellEditable(cell))
        return DROPEFFECT_NONE;
    if (!(cell == m_lastDragOverCell))
    {
        OnDragLeave();
        m_lastDragOverCell = cell;
        SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) | GVIS_DROPHILITED);
        RedrawCell(cell);
    }
    return (keyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

void CKuGridCtrl::OnDragLeave()
{
    if (!IsValid(m_lastDragOverCell))
        return;
    SetItemState(m_lastDragOverCell.row, m_lastDragOverCell.col,
                 GetItemState(m_lastDragOverCell.row, m_lastDragOverCell.col) & ~GVIS_DROPHILITED);
    RedrawCell(m_lastDragOverCell);
}

BOOL CKuGridCtrl::OnDrop(const std::string* data, int, CPoint)
{
    if (!m_dragAndDrop || !IsCellEditable(m_lastDragOverCell))
        return FALSE;
    m_mouseMode = MouseIdle;
    OnDragLeave();
    return PasteTextToGrid(m_lastDragOverCell, data);
}

// --- sorting ---------------------------------------------------------------------------

BOOL CKuGridCtrl::SortTextItems(int col, BOOL ascending)
{
    SetSelectedRange(-1, -1, -1, -1);
    SetFocusCell(-1, -1);
    return SortTextItems(col, ascending, m_fixedRowCount, -1);
}

BOOL CKuGridCtrl::SortItems(CompareFunc compare, int col, BOOL ascending, LPARAM sortData)
{
    SetSelectedRange(-1, -1, -1, -1);
    SetFocusCell(-1, -1);
    return SortItems(compare, col, ascending, sortData, m_fixedRowCount, -1);
}

namespace
{
// The quicksort of whole rows that both sorts share: keyOf(row) is the
// row's key, cmp(a, b) compares two keys. Equal rows are not swapped.
template <class KeyOf, class Compare>
void SortRows(std::vector<std::vector<CKuGridCell*>>& rows, std::vector<int>& heights, int low, int high,
              const KeyOf& keyOf, const Compare& cmp, bool ascending)
{
    const auto pivot = keyOf((low + high) / 2);
    const int sign = ascending ? 1 : -1;
    int lo = low, hi = high;
    while (lo <= hi)
    {
        while (lo < high && sign * cmp(keyOf(lo), pivot) < 0)
            ++lo;
        while (hi > low && sign * cmp(keyOf(hi), pivot) > 0)
            --hi;
        if (lo <= hi)
        {
            if (cmp(keyOf(lo), keyOf(hi)) != 0)
            {
                std::swap(rows[lo], rows[hi]);
                std::swap(heights[lo], heights[hi]);
            }
            ++lo;
            --hi;
        }
    }
    if (low < hi)
        SortRows(rows, heights, low, hi, keyOf, cmp, ascending);
    if (lo < high)
        SortRows(rows, heights, lo, high, keyOf, cmp, ascending);
}
} // namespace

BOOL CKuGridCtrl::SortTextItems(int col, BOOL ascending, int low, int high)
{
    if (col < 0 || col >= m_colCount)
        return FALSE;
    if (high == -1)
        high = m_rowCount - 1;
    if (low >= high)
        return FALSE;
    SortRows(
        m_rows, m_rowHeights, low, high, [&](int row) { return GetItemText(row, col); }, CompareUtf16,
        ascending != FALSE);
    return TRUE;
}

BOOL CKuGridCtrl::SortItems(CompareFunc compare, int col, BOOL ascending, LPARAM sortData, int low, int high)
{
    if (!compare || col < 0 || col >= m_colCount)
        return FALSE;
    if (high == -1)
        high = m_rowCount - 1;
    if (low >= high)
        return FALSE;
    SortRows(
        m_rows, m_rowHeights, low, high, [&](int row) { return GetItemData(row, col); },
        [&](LPARAM a, LPARAM b) { return compare(a, b, sortData); }, ascending != FALSE);
    return TRUE;
}
