#include "CKuGridCtrl.h"
#include "CKuInPlaceEditor.h"

#include "Registry.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// The stock system font the grid starts with.
LOGFONTW SystemFont()
{
    LOGFONTW font;
    font.lfHeight = 16;
    font.lfWeight = FW_BOLD;
    font.lfCharSet = 1; // DEFAULT_CHARSET
    SetLogFontFaceName(font, u"System");
    return font;
}

// "WheelScrollLines" of the current user: a decimal unsigned text, so
// "4294967295" (-1) asks for a page per notch; 3 when it cannot be read.
int ReadWheelScrollLines()
{
    CRegistryValue value;
    if (CRegistry::QueryValue(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"WheelScrollLines", value) !=
        CRegistry::Ok)
        return 3;
    if (value.type == REG_DWORD)
        return static_cast<int>(value.number);
    const std::string text = value.text.ToUtf8().substr(0, 256);
    if (text.empty())
        return 3;
    char* end = nullptr;
    const unsigned long long n = std::strtoull(text.c_str(), &end, 10);
    if (end == text.c_str())
        return 3;
    return static_cast<int>(static_cast<std::uint32_t>(n));
}

std::pair<int, int> SelectionKey(int row, int col)
{
    return {row, col};
}
} // namespace

CKuGridCtrl::CKuGridCtrl(int nRows, int nCols, int nFixedRows, int nFixedCols) : m_logFont(SystemFont())
{
    m_rowsPerWheelNotch = ReadWheelScrollLines();
    SetRowCount(nRows);
    SetColumnCount(nCols);
    SetFixedRowCount(nFixedRows);
    SetFixedColumnCount(nFixedCols);
}

CKuGridCtrl::~CKuGridCtrl()
{
    // Editors first: their windows are children of the grid's.
    m_editor.reset();
    m_endedEditors.clear();
    DestroyWindow();
    DeleteCells();
}

void CKuGridCtrl::OnWindowDestroyed()
{
    m_window.reset();
    m_wxWindow = nullptr;
}

void CKuGridCtrl::DeleteCells()
{
    for (auto& row : m_rows)
        for (CKuGridCell*& cell : row)
        {
            delete cell;
            cell = nullptr;
        }
    m_rows.clear();
}

void CKuGridCtrl::AttachWindowLink(std::unique_ptr<CKuGridWindowLink> link, UINT id, bool resetSizes)
{
    m_window = std::move(link);
    m_controlId = id;
    if (!m_window)
        return;
    ApplyFontMetrics();
    if (resetSizes)
        ResetSizesToDefaults();
    ResetScrollBars();
    m_perCellComboItems = false;
    m_perColumnComboItems = false;
    if (m_titleTips)
        m_titleTip.Create(m_window.get());
}

void CKuGridCtrl::ResetSizesToDefaults()
{
    m_rowHeights.assign(m_rowCount, m_defaultRowHeight);
    m_colWidths.assign(m_colCount, m_defaultColWidth);
}

void CKuGridCtrl::SetFont(const LOGFONTW& font)
{
    m_logFont = font;
    for (auto& row : m_rows)
        for (CKuGridCell* cell : row)
            if (cell)
                cell->m_logFont = font;
    ApplyFontMetrics();
    if (m_window)
        InvalidateAll();
}

void CKuGridCtrl::ApplyFontMetrics()
{
    if (!m_window)
        return;
    const KuFontMetrics metrics = m_window->GetFontMetrics(m_logFont);
    m_margin = m_window->GetTextExtent(L" ", m_logFont).cx;
    m_defaultRowHeight = metrics.height + metrics.externalLeading + 2 * m_margin;
    m_defaultColWidth = 12 * metrics.aveCharWidth + 2 * m_margin;
}

void CKuGridCtrl::Refresh()
{
    if (m_window && m_allowDraw)
    {
        ResetScrollBars();
        InvalidateAll();
    }
}

void CKuGridCtrl::InvalidateAll()
{
    if (m_window && m_allowDraw)
        m_window->Invalidate(nullptr);
}

void CKuGridCtrl::SetGridLines(int lines)
{
    m_gridLines = lines;
    if (m_window)
        m_window->Invalidate(nullptr);
}

void CKuGridCtrl::EnableSelection(BOOL b)
{
    ResetSelectedRange();
    m_selectable = b;
    ResetSelectedRange();
}

// --- shape -------------------------------------------------------------------

BOOL CKuGridCtrl::SetRowCount(int nRows)
{
    if (nRows < 0)
        return FALSE;
    if (nRows == m_rowCount)
        return TRUE;
    if (nRows < m_fixedRowCount)
        m_fixedRowCount = nRows;
    if (m_focusCell.row >= nRows)
        SetFocusCell(-1, -1);
    for (int row = nRows; row < m_rowCount; ++row)
    {
        for (int col = 0; col < m_colCount; ++col)
            if (CKuGridCell* cell = m_rows[row][col])
            {
                EmptyCell(cell, row, col);
                delete cell;
            }
    }
    const int oldCount = m_rowCount;
    m_rows.resize(nRows);
    m_rowHeights.resize(nRows);
    m_rowCount = nRows;
    for (int row = oldCount; row < nRows; ++row)
    {
        m_rowHeights[row] = m_defaultRowHeight;
        m_rows[row].assign(m_colCount, nullptr);
        for (int col = 0; col < m_colCount; ++col)
            m_rows[row][col] = CreateCell(row, col);
    }
    Refresh();
    return TRUE;
}

BOOL CKuGridCtrl::SetColumnCount(int nCols)
{
    if (nCols < 0)
        return FALSE;
    if (nCols == m_colCount)
        return TRUE;
    if (nCols < m_fixedColCount)
        m_fixedColCount = nCols;
    if (m_focusCell.col >= nCols)
        SetFocusCell(-1, -1);
    for (int row = 0; row < m_rowCount; ++row)
        for (int col = nCols; col < m_colCount; ++col)
            if (CKuGridCell* cell = m_rows[row][col])
            {
                EmptyCell(cell, row, col);
                delete cell;
            }
    const int oldCount = m_colCount;
    m_colWidths.resize(nCols);
    for (auto& row : m_rows)
        row.resize(nCols, nullptr);
    m_colCount = nCols;
    for (int col = oldCount; col < nCols; ++col)
        m_colWidths[col] = m_defaultColWidth;
    for (int row = 0; row < m_rowCount; ++row)
        for (int col = oldCount; col < nCols; ++col)
            m_rows[row][col] = CreateCell(row, col);
    Refresh();
    return TRUE;
}

BOOL CKuGridCtrl::SetFixedRowCount(int nFixedRows)
{
    if (nFixedRows < 0)
        return FALSE;
    if (nFixedRows > m_rowCount && !SetRowCount(nFixedRows))
        return FALSE;
    if (m_focusCell.row >= 0 && m_focusCell.row < nFixedRows)
        SetFocusCell(-1, -1);
    m_fixedRowCount = nFixedRows;
    InvalidateAll();
    return TRUE;
}

BOOL CKuGridCtrl::SetFixedColumnCount(int nFixedCols)
{
    if (nFixedCols < 0)
        return FALSE;
    if (nFixedCols > m_colCount && !SetColumnCount(nFixedCols))
        return FALSE;
    if (m_focusCell.col >= 0 && m_focusCell.col < nFixedCols)
        SetFocusCell(-1, -1);
    m_fixedColCount = nFixedCols;
    InvalidateAll();
    return TRUE;
}

int CKuGridCtrl::InsertRow(LPCWSTR heading, int row)
{
    if (row >= 0 && row > m_rowCount)
        return -1;
    ResetSelectedRange();
    if (m_colCount < 1)
        SetColumnCount(1);
    const int newRow = (row < 0 || row == m_rowCount) ? m_rowCount : row;
    m_rowHeights.insert(m_rowHeights.begin() + newRow, 0);
    m_rows.insert(m_rows.begin() + newRow, std::vector<CKuGridCell*>(m_colCount, nullptr));
    ++m_rowCount;
    for (int col = 0; col < m_colCount; ++col)
        m_rows[newRow][col] = CreateCell(newRow, col);
    SetItemText(newRow, 0, heading);
    m_rowHeights[newRow] = GetTextExtent(heading, TRUE).cy;
    ResetScrollBars();
    return newRow;
}

int CKuGridCtrl::InsertColumn(LPCWSTR heading, UINT format, int column)
{
    if (column >= 0 && column >= m_colCount)
        return -1;
    ResetSelectedRange();
    if (m_rowCount < 1)
        SetRowCount(1);
    const int newCol = column < 0 ? m_colCount : column;
    m_colWidths.insert(m_colWidths.begin() + newCol, 0);
    for (int row = 0; row < m_rowCount; ++row)
        m_rows[row].insert(m_rows[row].begin() + newCol, CreateCell(row, newCol));
    ++m_colCount;
    SetItemText(0, newCol, heading);
    for (int row = 0; row < m_rowCount; ++row)
        SetItemFormat(row, newCol, format);
    m_colWidths[newCol] = GetTextExtent(heading, TRUE).cx;
    ResetScrollBars();
    return newCol;
}

BOOL CKuGridCtrl::DeleteRow(int row)
{
    if (row < 0 || row >= m_rowCount)
        return FALSE;
    ResetSelectedRange();
    for (int col = 0; col < m_colCount; ++col)
        if (CKuGridCell* cell = m_rows[row][col])
        {
            EmptyCell(cell, row, col);
            delete cell;
        }
    m_rows.erase(m_rows.begin() + row);
    m_rowHeights.erase(m_rowHeights.begin() + row);
    --m_rowCount;
    if (row < m_fixedRowCount)
        --m_fixedRowCount;
    ResetScrollBars();
    return TRUE;
}

BOOL CKuGridCtrl::DeleteColumn(int column)
{
    if (column < 0 || column >= m_colCount)
        return FALSE;
    ResetSelectedRange();
    for (int row = 0; row < m_rowCount; ++row)
    {
        if (CKuGridCell* cell = m_rows[row][column])
        {
            EmptyCell(cell, row, column);
            delete cell;
        }
        m_rows[row].erase(m_rows[row].begin() + column);
    }
    m_colWidths.erase(m_colWidths.begin() + column);
    --m_colCount;
    if (column < m_fixedColCount)
        --m_fixedColCount;
    ResetScrollBars();
    return TRUE;
}

BOOL CKuGridCtrl::DeleteNonFixedRows()
{
    for (int row = m_rowCount; row >= m_fixedRowCount; --row)
        DeleteRow(row);
    return TRUE;
}

BOOL CKuGridCtrl::DeleteAllItems()
{
    ResetSelectedRange();
    m_colWidths.clear();
    m_rowHeights.clear();
    for (int row = 0; row < m_rowCount; ++row)
        for (int col = 0; col < m_colCount; ++col)
            if (CKuGridCell* cell = m_rows[row][col])
            {
                EmptyCell(cell, row, col);
                delete cell;
                m_rows[row][col] = nullptr;
            }
    m_rows.clear();
    m_focusCell = CKuCellID(-1, -1);
    m_rowCount = m_fixedRowCount = m_colCount = m_fixedColCount = 0;
    ResetScrollBars();
    return TRUE;
}

BOOL CKuGridCtrl::IsValid(const CKuCellRange& range) const
{
    return range.minRow >= 0 && range.minCol >= 0 && range.maxRow >= 0 && range.maxCol >= 0 &&
           range.maxRow < m_rowCount && range.maxCol < m_colCount && range.maxRow >= range.minRow &&
           range.maxCol >= range.minCol;
}

// --- cells -------------------------------------------------------------------

CKuGridCell* CKuGridCtrl::GetCell(int row, int col) const
{
    if (!IsValid(row, col))
        return nullptr;
    return m_rows[row][col];
}

BOOL CKuGridCtrl::SetCell(int row, int col, CKuGridCell* cell)
{
    if (!IsValid(row, col))
        return FALSE;
    m_rows[row][col] = cell;
    return TRUE;
}

CKuGridCell* CKuGridCtrl::CreateCell(int row, int col)
{
    auto* cell = new CKuGridCell;
    if (row > 0 && col >= 0 && col < m_colCount)
        cell->m_format = GetItemFormat(row - 1, col);
    cell->m_logFont = m_logFont;
    return cell;
}

void CKuGridCtrl::EmptyCell(CKuGridCell* cell, int row, int col)
{
    SetItemState(row, col, 0);
    if (cell)
        cell->m_text.Empty();
}

BOOL CKuGridCtrl::SetItem(const GV_ITEM* item)
{
    if (!item)
        return FALSE;
    CKuGridCell* cell = GetCell(item->row, item->col);
    if (!cell)
        return FALSE;
    if (item->mask & GVIF_TEXT)
        cell->m_text = item->text;
    if (item->mask & GVIF_PARAM)
        cell->m_data = item->param;
    if (item->mask & GVIF_IMAGE)
        cell->m_image = item->image;
    if (item->mask & GVIF_STATE)
        cell->m_state = item->state; // written as is: the selection map is not updated
    if (item->mask & GVIF_FORMAT)
        cell->m_format = item->format;
    if (item->mask & GVIF_BKCLR)
        cell->m_bkColour = item->bkColour;
    if (item->mask & GVIF_FGCLR)
        cell->m_fgColour = item->fgColour;
    if (item->mask & GVIF_FONT)
        cell->m_logFont = item->font;
    return TRUE;
}

BOOL CKuGridCtrl::GetItem(GV_ITEM* item) const
{
    if (!item)
        return FALSE;
    const CKuGridCell* cell = GetCell(item->row, item->col);
    if (!cell)
        return FALSE;
    if (item->mask & GVIF_TEXT)
        item->text = GetItemText(item->row, item->col);
    if (item->mask & GVIF_PARAM)
        item->param = cell->m_data;
    if (item->mask & GVIF_IMAGE)
        item->image = cell->m_image;
    if (item->mask & GVIF_STATE)
        item->state = cell->m_state;
    if (item->mask & GVIF_FORMAT)
        item->format = cell->m_format;
    if (item->mask & GVIF_BKCLR)
        item->bkColour = cell->m_bkColour;
    if (item->mask & GVIF_FGCLR)
        item->fgColour = cell->m_fgColour;
    if (item->mask & GVIF_FONT)
        item->font = cell->m_logFont;
    return TRUE;
}

BOOL CKuGridCtrl::SetItemText(int row, int col, LPCWSTR text)
{
    CKuGridCell* cell = GetCell(row, col);
    if (!cell)
        return FALSE;
    cell->m_text = CString(text);
    return TRUE;
}

CString CKuGridCtrl::GetItemText(int row, int col) const
{
    const CKuGridCell* cell = GetCell(row, col);
    return cell ? cell->m_text : CString();
}

BOOL CKuGridCtrl::SetItemData(int row, int col, LPARAM data)
{
    CKuGridCell* cell = GetCell(row, col);
    if (!cell)
        return FALSE;
    cell->m_data = data;
    return TRUE;
}

LPARAM CKuGridCtrl::GetItemData(int row, int col) const
{
    const CKuGridCell* cell = GetCell(row, col);
    return cell ? cell->m_data : 0;
}

BOOL CKuGridCtrl::SetItemImage(int row, int col, int image)
{
    CKuGridCell* cell = GetCell(row, col);
    if (!cell)
        return FALSE;
    cell->m_image = image;
    return TRUE;
}

int CKuGridCtrl::GetItemImage(int row, int col) const
{
    const CKuGridCell* cell = GetCell(row, col);
    return cell ? cell->m_image : -1;
}

BOOL CKuGridCtrl::SetItemState(int row, int col, UINT state)
{
    CKuGridCell* cell = GetCell(row, col);
    if (!cell)
        return FALSE;
    const bool was = cell->m_state & GVIS_SELECTED;
    const bool is = state & GVIS_SELECTED;
    if (was && !is)
        m_selectedCells.erase(SelectionKey(row, col));
    else if (!was && is)
        m_selectedCells[SelectionKey(row, col)] = CKuCellID(row, col);
    cell->m_state = state;
    return TRUE;
}

UINT CKuGridCtrl::GetItemState(int row, int col) const
{
    const CKuGridCell* cell = GetCell(row, col);
    return cell ? cell->m_state : 0;
}

BOOL CKuGridCtrl::SetItemFormat(int row, int col, UINT format)
{
    CKuGridCell* cell = GetCell(row, col);
    if (!cell)
        return FALSE;
    cell->m_format = format;
    return TRUE;
}

UINT CKuGridCtrl::GetItemFormat(int row, int col) const
{
    const CKuGridCell* cell = GetCell(row, col);
    return cell ? cell->m_format : 0;
}

BOOL CKuGridCtrl::SetItemBkColour(int row, int col, COLORREF colour)
{
    CKuGridCell* cell = GetCell(row, col);
    if (!cell)
        return FALSE;
    cell->m_bkColour = colour;
    return TRUE;
}

COLORREF CKuGridCtrl::GetItemBkColour(int row, int col) const
{
    const CKuGridCell* cell = GetCell(row, col);
    return cell ? cell->m_bkColour : 0;
}

BOOL CKuGridCtrl::SetItemFgColour(int row, int col, COLORREF colour)
{
    CKuGridCell* cell = GetCell(row, col);
    if (!cell)
        return FALSE;
    cell->m_fgColour = colour;
    return TRUE;
}

COLORREF CKuGridCtrl::GetItemFgColour(int row, int col) const
{
    const CKuGridCell* cell = GetCell(row, col);
    return cell ? cell->m_fgColour : 0;
}

BOOL CKuGridCtrl::SetItemFont(int row, int col, const LOGFONTW* font)
{
    CKuGridCell* cell = GetCell(row, col);
    if (!cell || !font)
        return FALSE;
    cell->m_logFont = *font;
    return TRUE;
}

const LOGFONTW* CKuGridCtrl::GetItemFont(int row, int col) const
{
    const CKuGridCell* cell = GetCell(row, col);
    return cell ? &cell->m_logFont : &m_logFont;
}

BOOL CKuGridCtrl::SetReadOnly(int row, int col, BOOL readOnly)
{
    const UINT state = GetItemState(row, col);
    return SetItemState(row, col, readOnly ? (state | GVIS_READONLY) : (state & ~GVIS_READONLY));
}

BOOL CKuGridCtrl::IsCellEditable(int row, int col) const
{
    const CKuGridCell* cell = GetCell(row, col);
    if (!cell || cell->m_mergeNoEdit || !m_editable)
        return FALSE;
    return (cell->m_state & GVIS_READONLY) ? FALSE : TRUE;
}

// --- sizes -------------------------------------------------------------------

int CKuGridCtrl::GetRowHeight(int row) const
{
    return row >= 0 && row < m_rowCount ? m_rowHeights[row] : -1;
}

int CKuGridCtrl::GetColumnWidth(int col) const
{
    return col >= 0 && col < m_colCount ? m_colWidths[col] : -1;
}

BOOL CKuGridCtrl::SetRowHeight(int row, int height)
{
    if (row < 0 || row >= m_rowCount || height < 0)
        return FALSE;
    m_rowHeights[row] = height;
    return TRUE;
}

BOOL CKuGridCtrl::SetColumnWidth(int col, int width)
{
    if (col < 0 || col >= m_colCount || width < 0)
        return FALSE;
    m_colWidths[col] = width;
    return TRUE;
}

int CKuGridCtrl::GetFixedRowHeight() const
{
    int sum = 0;
    for (int row = 0; row < m_fixedRowCount; ++row)
        sum += GetRowHeight(row);
    return sum;
}

int CKuGridCtrl::GetFixedColumnWidth() const
{
    int sum = 0;
    for (int col = 0; col < m_fixedColCount; ++col)
        sum += GetColumnWidth(col);
    return sum;
}

int CKuGridCtrl::GetVirtualHeight() const
{
    int sum = 0;
    for (int h : m_rowHeights)
        sum += h;
    return sum;
}

int CKuGridCtrl::GetVirtualWidth() const
{
    int sum = 0;
    for (int w : m_colWidths)
        sum += w;
    return sum;
}

CSize CKuGridCtrl::GetTextExtent(LPCWSTR text, BOOL semiBold) const
{
    if (!m_window)
        return CSize(0, 0);
    LOGFONTW font = m_logFont;
    if (semiBold)
        font.lfWeight = FW_SEMIBOLD;
    const CSize size = m_window->GetTextExtent(CString(text), font);
    return CSize(size.cx + 2 * m_margin, size.cy + 2 * m_margin);
}

CSize CKuGridCtrl::GetCellExtent(int row, int col) const
{
    if (!m_window)
        return CSize(0, 0);
    const CKuGridCell* cell = GetCell(row, col);
    LOGFONTW font = cell ? cell->m_logFont : m_logFont;
    if (IsCellFixed(row, col))
        font.lfWeight = FW_SEMIBOLD;
    const CSize text = m_window->GetTextExtent(GetItemText(row, col), font);
    return CSize(text.cx + 4 * m_margin, text.cy + 2 * m_margin);
}

BOOL CKuGridCtrl::AutoSizeColumn(int col)
{
    if (col < 0 || col >= m_colCount || !m_window)
        return FALSE;
    int width = 0;
    for (int row = 0; row < m_rowCount; ++row)
        width = std::max<int>(width, GetCellExtent(row, col).cx);
    m_colWidths[col] = width;
    ResetScrollBars();
    return TRUE;
}

BOOL CKuGridCtrl::AutoSizeRow(int row)
{
    if (row < 0 || row >= m_rowCount || !m_window)
        return FALSE;
    int height = 0;
    for (int col = 0; col < m_colCount; ++col)
        height = std::max<int>(height, GetCellExtent(row, col).cy);
    m_rowHeights[row] = height;
    ResetScrollBars();
    return TRUE;
}

void CKuGridCtrl::AutoSizeColumns()
{
    for (int col = 0; col < m_colCount; ++col)
        AutoSizeColumn(col);
}

void CKuGridCtrl::AutoSizeRows()
{
    for (int row = 0; row < m_rowCount; ++row)
        AutoSizeRow(row);
}

void CKuGridCtrl::AutoSize()
{
    if (!m_window)
        return;
    std::fill(m_colWidths.begin(), m_colWidths.end(), 0);
    std::fill(m_rowHeights.begin(), m_rowHeights.end(), 0);
    // 80 % of the last extent that exceeded the size stored before it.
    for (int col = 0; col < m_colCount; ++col)
        for (int row = 0; row < m_rowCount; ++row)
        {
            const CSize e = GetCellExtent(row, col);
            if (m_colWidths[col] < e.cx)
                m_colWidths[col] = static_cast<int>(e.cx * 0.8);
            if (m_rowHeights[row] < e.cy)
                m_rowHeights[row] = static_cast<int>(e.cy * 0.8);
        }
    if (m_allowDraw)
    {
        ResetScrollBars();
        InvalidateAll();
    }
}

namespace
{
// Spreads room - sum(sizes) over the sizes, the remainder one pixel each to
// the first entries, so that the sizes add up to room.
void SpreadToFit(std::vector<int>& sizes, int room)
{
    const int n = static_cast<int>(sizes.size());
    if (n == 0)
        return;
    int total = 0;
    for (int s : sizes)
        total += s;
    const int d = room - total;
    for (int& s : sizes)
        s += d / n;
    if (d <= 0)
        for (int i = 0; i < (-d) % n; ++i)
            sizes[i] -= 1;
    else
        for (int i = 0; i < d % n; ++i)
            sizes[i] += 1;
}
} // namespace

void CKuGridCtrl::ExpandColumnsToFit()
{
    if (m_colCount <= 0 || !m_window)
        return;
    SpreadToFit(m_colWidths, m_window->GetClientRect().Width());
    InvalidateAll();
}

void CKuGridCtrl::ExpandRowsToFit()
{
    if (m_rowCount <= 0 || !m_window)
        return;
    SpreadToFit(m_rowHeights, m_window->GetClientRect().Height());
    InvalidateAll();
}

void CKuGridCtrl::ExpandToFit()
{
    ExpandColumnsToFit();
    ExpandRowsToFit();
    ExpandColumnsToFit();
}

// --- modified flags and search -----------------------------------------------

void CKuGridCtrl::SetModified(BOOL modified, int row, int col)
{
    if (row <= 0 || col <= 0)
        m_modified = modified;
    else if (modified)
    {
        SetItemState(row, col, GetItemState(row, col) | GVIS_MODIFIED);
        m_modified = TRUE;
    }
    else
        SetItemState(row, col, GetItemState(row, col) & ~GVIS_MODIFIED);
    if (!m_modified)
        for (int r = 0; r < m_rowCount; ++r)
            for (int c = 0; c < m_colCount; ++c)
                SetItemState(r, c, GetItemState(r, c) & ~GVIS_MODIFIED);
}

BOOL CKuGridCtrl::GetModified(int row, int col) const
{
    if (row <= 0 || col <= 0)
        return m_modified;
    if (!IsValid(row, col))
        return FALSE;
    return (GetItemState(row, col) & GVIS_MODIFIED) ? TRUE : FALSE;
}

CKuCellID CKuGridCtrl::GetNextItem(const CKuCellID& start, int flags) const
{
    const UINT stateBits = flags & (GVIS_FOCUSED | GVIS_SELECTED | GVIS_DROPHILITED | GVIS_READONLY | GVIS_MODIFIED);
    auto matches = [&](int row, int col) { return (GetItemState(row, col) & stateBits) != 0; };
    if (stateBits == 0)
        return CKuCellID(-1, -1);
    const bool below = flags & GVNI_BELOW, left = flags & GVNI_TOLEFT, right = flags & GVNI_TORIGHT;
    if (below && right)
    {
        const bool wholeGrid = left;
        const int firstRow = start.row <= 0 ? m_fixedRowCount : start.row;
        const int afterStart = start.col + 1 <= 0 ? m_fixedColCount : start.col + 1;
        for (int row = firstRow; row < m_rowCount; ++row)
        {
            const int firstCol = (!wholeGrid || row == firstRow) ? afterStart : m_fixedColCount;
            for (int col = firstCol; col < m_colCount; ++col)
                if (matches(row, col))
                    return CKuCellID(row, col);
        }
        return CKuCellID(-1, -1);
    }
    if (flags & GVNI_ABOVE)
    {
        for (int row = start.row - 1; row >= m_fixedRowCount; --row)
            if (matches(row, start.col))
                return CKuCellID(row, start.col);
    }
    else if (below)
    {
        for (int row = start.row + 1; row < m_rowCount; ++row)
            if (matches(row, start.col))
                return CKuCellID(row, start.col);
    }
    else if (left)
    {
        for (int col = start.col - 1; col >= m_fixedColCount; --col)
            if (matches(start.row, col))
                return CKuCellID(start.row, col);
    }
    else if (right)
    {
        for (int col = start.col + 1; col < m_colCount; ++col)
            if (matches(start.row, col))
                return CKuCellID(start.row, col);
    }
    return CKuCellID(-1, -1);
}

// --- focus and selection -----------------------------------------------------

CKuCellID CKuGridCtrl::SetFocusCell(int row, int col)
{
    const CKuCellID cell(row, col);
    if (cell == m_focusCell)
        return m_focusCell;
    const CKuCellID old = m_focusCell;
    m_focusCell = cell;
    if (IsValid(old))
    {
        if (m_window)
            SendMessageToParent(old.row, old.col, GN_SELCHANGING);
        SetItemState(old.row, old.col, GetItemState(old.row, old.col) & ~GVIS_FOCUSED);
        RedrawCell(old);
        if (old.col != cell.col)
            for (int r = 0; r < m_fixedRowCount; ++r)
                RedrawCell(r, old.col);
        if (old.row != cell.row)
            for (int c = 0; c < m_fixedColCount; ++c)
                RedrawCell(old.row, c);
    }
    if (IsValid(cell))
    {
        SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) | GVIS_FOCUSED);
        RedrawCell(cell);
        if (old.col != cell.col)
            for (int r = 0; r < m_fixedRowCount; ++r)
                RedrawCell(r, cell.col);
        if (old.row != cell.row)
            for (int c = 0; c < m_fixedColCount; ++c)
                RedrawCell(cell.row, c);
        SendMessageToParent(cell.row, cell.col, GN_SELCHANGED);
    }
    return old;
}

CKuCellRange CKuGridCtrl::GetSelectedCellRange() const
{
    CKuCellRange range(m_rowCount, m_colCount, -1, -1);
    for (const auto& [key, cell] : m_selectedCells)
    {
        range.minRow = std::min(range.minRow, cell.row);
        range.minCol = std::min(range.minCol, cell.col);
        range.maxRow = std::max(range.maxRow, cell.row);
        range.maxCol = std::max(range.maxCol, cell.col);
    }
    return range;
}

void CKuGridCtrl::SetSelectedRange(const CKuCellRange& range, BOOL forceRepaint)
{
    SetSelectedRange(range.minRow, range.minCol, range.maxRow, range.maxCol, forceRepaint);
}

void CKuGridCtrl::SetSelectedRange(int minRow, int minCol, int maxRow, int maxCol, BOOL forceRepaint)
{
    if (!m_selectable)
        return;
    std::unique_ptr<CKuDC> dc;
    if (forceRepaint && m_window && m_allowDraw)
        dc = m_window->GetDC();
    const CKuCellRange range(minRow, minCol, maxRow, maxCol);
    auto repaint = [&](const CKuCellID& cell)
    {
        if (dc)
            RedrawCell(cell, dc.get());
        else if (m_allowDraw && IsCellVisible(cell))
            InvalidateCellRect(cell);
    };
    const auto previous = m_selectedCells;
    for (const auto& [key, cell] : previous)
    {
        if (!IsValid(cell))
            continue;
        SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) & ~GVIS_SELECTED);
        if (!range.InRange(cell))
            repaint(cell);
    }
    if (!m_singleRowSelection)
        for (const auto& [key, cell] : m_prevSelectedCells)
        {
            if (!IsValid(cell))
                continue;
            SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) | GVIS_SELECTED);
            repaint(cell);
        }
    if (minRow >= 0 && minRow <= maxRow && maxRow < m_rowCount && minCol >= 0 && minCol <= maxCol &&
        maxCol < m_colCount)
        for (int row = minRow; row <= maxRow; ++row)
            for (int col = minCol; col <= maxCol; ++col)
            {
                const UINT state = GetItemState(row, col);
                if (state & GVIS_SELECTED)
                    continue;
                SetItemState(row, col, state | GVIS_SELECTED);
                repaint(CKuCellID(row, col));
            }
}

void CKuGridCtrl::ResetSelectedRange()
{
    SetSelectedRange(-1, -1, -1, -1, FALSE);
    SetFocusCell(-1, -1);
}

LRESULT CKuGridCtrl::SendMessageToParent(int row, int col, int code) const
{
    if (!m_window)
        return 0;
    GV_NOTIFY notify;
    notify.hdr.hwndFrom = this;
    notify.hdr.idFrom = m_controlId;
    notify.hdr.code = code;
    notify.row = row;
    notify.column = col;
    return m_window->SendNotify(notify);
}
