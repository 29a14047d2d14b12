// Printing the grid page by page: a header, the fixed rows repeated on
// every page, the page's rows and a footer, in grid units mapped onto the
// paper so that the grid's width fills the page.
#include "CKuGridCtrl.h"

#include "MessageSink.h"

#include <algorithm>
#include <ctime>

namespace
{
constexpr COLORREF PrintLineColour = 0x000000;
constexpr UINT OneLine = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
} // namespace

void CKuGridCtrl::OnBeginPrinting(CKuDC* dc, CKuPrintInfo* info)
{
    if (!dc || !info)
        return;
    m_printerFont = LOGFONTW();
    m_printerFont.lfHeight = -9;
    m_printerFont.lfWeight = FW_NORMAL;
    SetLogFontFaceName(m_printerFont, u"Times New Roman");
    dc->SelectFont(m_printerFont);
    const CSize letters = dc->GetTextExtent(L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSATUVWXYZ");
    m_charSize = CSize(letters.cx / 52, letters.cy);
    m_paperSize = dc->GetPageSizePixels();
    const int width = GetVirtualWidth() + 8 * m_charSize.cx;
    const int height =
        m_paperSize.cx > 0 ? static_cast<int>(static_cast<long long>(width) * m_paperSize.cy / m_paperSize.cx) : 0;
    m_logicalPageSize = CSize(width, height);
    m_pageRowsHeight = height - 6 * m_charSize.cy - GetFixedRowHeight();

    // A page takes rows while their heights add up to at most the page's
    // room; a row taller than that gets a page of its own (clipped).
    m_printPages.clear();
    for (int row = m_fixedRowCount; row < m_rowCount;)
    {
        const int first = row;
        int sum = 0;
        while (row < m_rowCount && sum + GetRowHeight(row) <= m_pageRowsHeight)
            sum += GetRowHeight(row++);
        if (row == first)
            ++row;
        m_printPages.emplace_back(first, row - 1);
    }
    // Without non-fixed rows: one page of header, fixed rows and footer.
    if (m_printPages.empty())
        m_printPages.emplace_back(m_fixedRowCount, m_fixedRowCount - 1);
    info->maxPage = static_cast<int>(m_printPages.size());
    info->currentPage = 1;
}

void CKuGridCtrl::OnEndPrinting(CKuDC*, CKuPrintInfo*)
{
    m_printerFont = LOGFONTW();
    m_printPages.clear();
}

void CKuGridCtrl::OnPrint(CKuDC* dc, CKuPrintInfo* info)
{
    if (!dc || !info || info->currentPage < 1 || info->currentPage > static_cast<int>(m_printPages.size()))
        return;
    const int cw = m_charSize.cx, ch = m_charSize.cy;
    const int textWidth = m_logicalPageSize.cx - 8 * cw;
    auto origin = [&](int y) { dc->SetMapping(m_logicalPageSize, m_paperSize, CPoint(-4 * cw, y)); };
    dc->SelectFont(m_printerFont);
    origin(0);
    info->drawRect = CRect(0, 0, textWidth, 2 * ch);
    PrintHeader(dc, info);
    int top = 3 * ch;
    origin(-top);
    info->drawRect.bottom = GetFixedRowHeight();
    PrintColumnHeadings(dc, info);
    top += GetFixedRowHeight();
    origin(-top);
    const auto [first, last] = m_printPages[info->currentPage - 1];
    // A row taller than the page's room is cut at the room's end.
    const CRect room(0, 0, textWidth + 1, m_pageRowsHeight);
    dc->SetClipRect(&room);
    PrintRows(dc, first, last, false);
    dc->SetClipRect(nullptr);
    info->drawRect = CRect(0, 0, textWidth, 2 * ch);
    origin(2 * ch - m_logicalPageSize.cy);
    PrintFooter(dc, info);
    dc->SetMapping(m_logicalPageSize, m_paperSize, CPoint(0, 0));
}

void CKuGridCtrl::PrintColumnHeadings(CKuDC* dc, CKuPrintInfo*)
{
    dc->SelectFont(m_printerFont);
    PrintRows(dc, 0, m_fixedRowCount - 1, true);
}

void CKuGridCtrl::PrintRows(CKuDC* dc, int firstRow, int lastRow, bool fixed)
{
    // A merged area is painted once, from its first cell on the page, over
    // its whole rectangle there; no grid line runs inside it.
    auto span = [](const std::vector<int>& sizes, int first, int last)
    {
        int sum = 0;
        for (int i = first; i <= last; ++i)
            sum += sizes[i];
        return sum;
    };
    int y = 0;
    for (int row = firstRow; row <= lastRow; ++row)
    {
        const int height = GetRowHeight(row);
        int x = 0;
        for (int col = 0; col < m_colCount; ++col)
        {
            const int width = GetColumnWidth(col);
            const CRect rect(x, y, x + width - 1, y + height - 1);
            const CKuCellRange range = GetMergedRange(row, col);
            const int firstOnPage = std::max(range.minRow, firstRow);
            if (row == firstOnPage && col == range.minCol)
            {
                const int lastOnPage = std::min(range.maxRow, lastRow);
                const CRect area(x, y, x + span(m_colWidths, col, range.maxCol) - 1,
                                 y + span(m_rowHeights, row, lastOnPage) - 1);
                if (fixed)
                    DrawFixedCell(dc, row, col, area, FALSE);
                else
                    DrawCell(dc, row, col, area, FALSE);
            }
            if (m_gridLines & 1)
            {
                if (row == range.maxRow || row == lastRow)
                    dc->Line(CPoint(col == 0 ? 0 : x - 1, rect.bottom), CPoint(rect.right + 1, rect.bottom),
                             PrintLineColour);
                if (row == 0)
                    dc->Line(CPoint(col == 0 ? 0 : x - 1, rect.top), CPoint(rect.right + 1, rect.top), PrintLineColour);
            }
            if (m_gridLines & 2)
            {
                const int top = row == firstRow ? rect.top : rect.top - 1;
                if (col == range.maxCol)
                    dc->Line(CPoint(rect.right, top), CPoint(rect.right, rect.bottom + 1), PrintLineColour);
                if (col == 0)
                    dc->Line(CPoint(rect.left, top), CPoint(rect.left, rect.bottom + 1), PrintLineColour);
            }
            x += width;
        }
        y += height;
    }
}

CString CKuGridCtrl::GetPrintTitle() const
{
    return GetMessageBoxTitle();
}

CString CKuGridCtrl::GetPrintCaption() const
{
    return m_window ? m_window->GetAncestorCaption() : CString();
}

void CKuGridCtrl::PrintHeader(CKuDC* dc, CKuPrintInfo* info)
{
    LOGFONTW bold = m_printerFont;
    bold.lfWeight = FW_BOLD;
    dc->SelectFont(bold);
    dc->SetTextColor(0x000000);
    const CRect rect = info->drawRect;
    dc->DrawText(GetPrintTitle(), rect, OneLine | DT_RIGHT);
    if (const CString caption = GetPrintCaption(); !caption.IsEmpty())
        dc->DrawText(caption, rect, OneLine | DT_CENTER);
    dc->SelectFont(m_printerFont);
    dc->Line(CPoint(rect.left, rect.bottom), CPoint(rect.right, rect.bottom), PrintLineColour);
}

void CKuGridCtrl::PrintFooter(CKuDC* dc, CKuPrintInfo* info)
{
    CRect rect = info->drawRect;
    dc->Line(CPoint(rect.left, rect.top), CPoint(rect.right, rect.top), PrintLineColour);
    LOGFONTW bold = m_printerFont;
    bold.lfWeight = FW_BOLD;
    dc->SelectFont(bold);
    dc->SetTextColor(0x000000);
    rect.OffsetRect(0, m_charSize.cy / 2);
    CString page;
    page.Format(L"Page %d of %d", info->currentPage, info->maxPage);
    dc->DrawText(page, rect, OneLine | DT_LEFT);
    char stamp[129] = {};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local) || std::strftime(stamp, sizeof stamp, "%c", &local) == 0)
        stamp[0] = '\0';
    dc->DrawText(CString::FromUtf8(stamp), rect, OneLine | DT_RIGHT);
    dc->SelectFont(m_printerFont);
}
