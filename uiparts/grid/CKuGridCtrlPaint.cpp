// Painting of the grid: background, fixed and ordinary cells, merged areas
// and grid lines, and the repainting of single cells, rows and columns.
#include "CKuGridCtrl.h"

#include <algorithm>

namespace
{
// A one-pixel frame inside rect (right and bottom included), as a pen
// rectangle with a hollow brush draws it.
void Frame(CKuDC* dc, const CRect& r, COLORREF colour)
{
    dc->Line(CPoint(r.left, r.top), CPoint(r.right, r.top), colour);
    dc->Line(CPoint(r.right - 1, r.top), CPoint(r.right - 1, r.bottom), colour);
    dc->Line(CPoint(r.left, r.bottom - 1), CPoint(r.right, r.bottom - 1), colour);
    dc->Line(CPoint(r.left, r.top), CPoint(r.left, r.bottom), colour);
}
} // namespace

bool CKuGridCtrl::MergedMaster(int& row, int& col) const
{
    const CKuCellRange range = GetMergedRange(row, col);
    row = range.minRow;
    col = range.minCol;
    return range.Count() > 1;
}

bool CKuGridCtrl::ApplyMergedRect(int& row, int& col, CRect& rect, bool fixedCell) const
{
    const CKuGridCell* cell = GetCell(row, col);
    if (!cell)
        return false;
    int lastRow, lastCol;
    if (cell->m_covered == 1)
    {
        const CKuGridCell* master = GetCell(cell->m_masterRow, cell->m_masterCol);
        if (!master)
            return false;
        row = cell->m_masterRow;
        col = cell->m_masterCol;
        lastRow = row + master->m_extraRows;
        lastCol = col + master->m_extraCols;
    }
    else if (cell->m_extraRows != 0 || cell->m_extraCols != 0)
    {
        lastRow = row + cell->m_extraRows;
        lastCol = col + cell->m_extraCols;
    }
    else
        return false;
    CPoint last;
    if (!GetCellOrigin(lastRow, lastCol, &last))
        return true;
    rect.right = last.x + GetColumnWidth(lastCol) - 1;
    rect.bottom = last.y + GetRowHeight(lastRow) - 1;
    const CKuCellID t = GetTopleftNonFixedCell();
    CPoint first;
    bool found;
    if (!fixedCell)
        found = GetCellOrigin(std::max(row, t.row), std::max(col, t.col), &first);
    else if (lastCol > m_fixedColCount)
        found = GetCellOrigin(row, std::max(col, t.col), &first);
    else if (lastRow > m_fixedRowCount)
        found = GetCellOrigin(std::max(row, t.row), col, &first);
    else
        found = GetCellOrigin(row, col, &first);
    if (found)
    {
        rect.left = first.x;
        rect.top = first.y;
    }
    return true;
}

void CKuGridCtrl::EraseBkgnd(CKuDC* dc)
{
    CRect clip;
    if (!dc->GetClipBox(clip))
        return;
    const int F = GetFixedColumnWidth();
    const int H = GetFixedRowHeight();
    CRect vis;
    GetVisibleNonFixedCellRange(&vis);
    if (clip.left < F && clip.top < vis.bottom)
        dc->FillSolidRect(CRect(clip.left, clip.top, F, vis.bottom), m_fixedBkColour);
    if (clip.top < H && clip.right > F && clip.left < vis.right)
        dc->FillSolidRect(CRect(F - 1, clip.top, vis.right, H), m_fixedBkColour);
    CRect overlap;
    if (overlap.IntersectRect(vis, clip))
        dc->FillSolidRect(
            CRect(std::max<int>(overlap.left, F), std::max<int>(overlap.top, H), overlap.right, overlap.bottom),
            m_textBkColour);
    if (vis.right < clip.right)
        dc->FillSolidRect(CRect(vis.right, clip.top, clip.right, clip.bottom), m_bkColour);
    if (vis.bottom < clip.bottom && clip.left < vis.right)
        dc->FillSolidRect(CRect(clip.left, vis.bottom, vis.right, clip.bottom), m_bkColour);
}

void CKuGridCtrl::OnDraw(CKuDC* dc)
{
    CRect clip;
    if (!dc || !dc->GetClipBox(clip))
        return;
    EraseBkgnd(dc);
    const int H = GetFixedRowHeight();
    const int F = GetFixedColumnWidth();
    const CKuCellID topLeft = GetTopleftNonFixedCell();
    CRect vis;
    const CKuCellRange visible = GetVisibleNonFixedCellRange(&vis);

    // Fixed corner.
    int y = 0;
    for (int row = 0; row < m_fixedRowCount; ++row)
    {
        int x = 0;
        for (int col = 0; col < m_fixedColCount; ++col)
        {
            DrawFixedCell(dc, row, col, CRect(x, y, x + GetColumnWidth(col) - 1, y + GetRowHeight(row) - 1), TRUE);
            x += GetColumnWidth(col);
        }
        y += GetRowHeight(row);
    }

    // Walks rows [firstRow, lastRow] from y0 and columns [firstCol, lastCol]
    // from x0, leaving out what lies outside the clip box.
    auto pass = [&](int firstRow, int lastRow, int y0, int firstCol, int lastCol, int x0, auto&& draw)
    {
        int top = y0;
        for (int row = firstRow; row <= lastRow; ++row)
        {
            const int bottom = top + GetRowHeight(row) - 1;
            if (top > clip.bottom)
                break;
            if (bottom < clip.top)
            {
                top = bottom + 1;
                continue;
            }
            int left = x0;
            for (int col = firstCol; col <= lastCol; ++col)
            {
                const int right = left + GetColumnWidth(col) - 1;
                if (left > clip.right)
                    break;
                if (right >= clip.left)
                    draw(row, col, CRect(left, top, right, bottom));
                left = right + 1;
            }
            top = bottom + 1;
        }
    };
    auto fixed = [&](int row, int col, const CRect& rect) { DrawFixedCell(dc, row, col, rect, TRUE); };
    auto normal = [&](int row, int col, const CRect& rect) { DrawCell(dc, row, col, rect, TRUE); };
    pass(topLeft.row, visible.maxRow, H, 0, m_fixedColCount - 1, 0, fixed);
    pass(0, m_fixedRowCount - 1, 0, topLeft.col, visible.maxCol, F, fixed);
    pass(topLeft.row, visible.maxRow, H, topLeft.col, visible.maxCol, F, normal);

    // Grid lines, all in the grid-line colour. A line segment beside a cell
    // inside a merged area is left out, so no line crosses the area.
    const COLORREF pen = m_gridLineColour;
    if (m_gridLines == 3 || m_gridLines == 2)
    {
        int x = F;
        for (int col = topLeft.col; col <= visible.maxCol; ++col)
        {
            x += GetColumnWidth(col);
            int runStart = H;
            int rowTop = H;
            for (int row = topLeft.row; row <= visible.maxRow && rowTop < vis.bottom; ++row)
            {
                const int rowBottom = std::min<int>(rowTop + GetRowHeight(row), vis.bottom);
                const CKuGridCell* cell = GetCell(row, col);
                if (cell && cell->m_hideRightLine == 1)
                {
                    if (runStart < rowTop)
                        dc->Line(CPoint(x - 1, runStart), CPoint(x - 1, rowTop), pen);
                    runStart = rowBottom;
                }
                rowTop = rowBottom;
            }
            if (runStart < vis.bottom)
                dc->Line(CPoint(x - 1, runStart), CPoint(x - 1, vis.bottom), pen);
        }
    }
    if (m_gridLines == 3 || m_gridLines == 1)
    {
        int y = H;
        for (int row = topLeft.row; row <= visible.maxRow; ++row)
        {
            y += GetRowHeight(row);
            int runStart = F;
            int colLeft = F;
            for (int col = topLeft.col; col <= visible.maxCol && colLeft < vis.right; ++col)
            {
                const int colRight = std::min<int>(colLeft + GetColumnWidth(col), vis.right);
                const CKuGridCell* cell = GetCell(row, col);
                if (cell && cell->m_hideBottomLine == 1)
                {
                    // Left out from the crossing with the previous column's
                    // line up to (not including) this column's own line.
                    if (runStart < colLeft - 1)
                        dc->Line(CPoint(runStart, y - 1), CPoint(colLeft - 1, y - 1), pen);
                    runStart = std::max(runStart, colLeft + GetColumnWidth(col) - 1);
                }
                colLeft = colRight;
            }
            if (runStart < vis.right)
                dc->Line(CPoint(runStart, y - 1), CPoint(vis.right, y - 1), pen);
        }
    }
    // The guide line of a divider being dragged lies over everything.
    if (!m_guideLine.IsRectEmpty())
        dc->FillSolidRect(m_guideLine, 0x000000);
}

BOOL CKuGridCtrl::DrawFixedCell(CKuDC* dc, int row, int col, CRect rect, BOOL)
{
    if (!m_allowDraw || !dc)
        return FALSE;
    // On paper the caller passes a merged area's whole rectangle.
    const bool merged = dc->IsPrinting() ? MergedMaster(row, col) : ApplyMergedRect(row, col, rect, true);
    GV_ITEM item;
    item.row = row;
    item.col = col;
    item.mask = GVIF_TEXT | GVIF_IMAGE | GVIF_BKCLR | GVIF_FGCLR | GVIF_FORMAT;
    if (!GetItem(&item))
        return FALSE;
    if (merged)
    {
        const CKuGridCell* master = GetCell(row, col);
        if (master && row + master->m_extraRows <= m_fixedRowCount)
            item.format = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
    }
    if (!dc->IsPrinting())
        dc->FillSolidRect(CRect(rect.left, rect.top, rect.right + 1, rect.bottom + 1),
                          item.bkColour == CLR_KU_DEFAULT ? m_fixedBkColour : item.bkColour);
    dc->SetTextColor(item.fgColour == CLR_KU_DEFAULT ? m_fixedTextColour : item.fgColour);

    const CKuGridCell* cell = GetCell(row, col);
    LOGFONTW font = cell ? cell->m_logFont : m_logFont;
    const bool inFocusLine = m_focusCell.row == row || m_focusCell.col == col;
    if (inFocusLine)
        font.lfWeight = FW_SEMIBOLD;
    dc->SelectFont(font);

    if (IsValid(m_focusCell) && inFocusLine)
    {
        // Sunken inner edge: shadow at the top and left, highlight at the
        // bottom and right, on the rectangle grown by one at right and bottom.
        CRect edge(rect.left, rect.top, rect.right + 1, rect.bottom + 1);
        dc->Line(CPoint(edge.left, edge.bottom - 1), CPoint(edge.left, edge.top), KuSysColour::BtnShadow);
        dc->Line(CPoint(edge.left, edge.top), CPoint(edge.right, edge.top), KuSysColour::BtnShadow);
        dc->Line(CPoint(edge.right - 1, edge.top + 1), CPoint(edge.right - 1, edge.bottom), KuSysColour::BtnHighlight);
        dc->Line(CPoint(edge.left, edge.bottom - 1), CPoint(edge.right - 1, edge.bottom - 1),
                 KuSysColour::BtnHighlight);
        rect = edge;
    }
    else
    {
        // Raised: highlight along the top and left, dark shadow along the
        // right and bottom (lines include their far end, as in the pen path).
        dc->Line(CPoint(rect.right, rect.top), CPoint(rect.left - 1, rect.top), KuSysColour::BtnHighlight);
        dc->Line(CPoint(rect.left, rect.top), CPoint(rect.left, rect.bottom + 1), KuSysColour::BtnHighlight);
        dc->Line(CPoint(rect.right, rect.top), CPoint(rect.right, rect.bottom + 1), KuSysColour::DkShadow3D);
        dc->Line(CPoint(rect.right, rect.bottom), CPoint(rect.left - 1, rect.bottom), KuSysColour::DkShadow3D);
    }
    rect.DeflateRect(1, 1);
    rect.left += m_margin;
    rect.right -= m_margin;
    dc->DrawText(item.text, rect, item.format);
    return TRUE;
}

BOOL CKuGridCtrl::DrawCell(CKuDC* dc, int row, int col, CRect rect, BOOL)
{
    if (!m_allowDraw || !dc)
        return FALSE;
    if (dc->IsPrinting())
        MergedMaster(row, col);
    else
        ApplyMergedRect(row, col, rect, false);
    GV_ITEM item;
    item.row = row;
    item.col = col;
    item.mask = GVIF_TEXT | GVIF_IMAGE | GVIF_STATE | GVIF_BKCLR | GVIF_FGCLR | GVIF_FORMAT;
    if (!GetItem(&item))
        return FALSE;
    const COLORREF background = item.bkColour == CLR_KU_DEFAULT ? m_textBkColour : item.bkColour;
    const COLORREF text = item.fgColour == CLR_KU_DEFAULT ? m_textColour : item.fgColour;
    const CRect grown(rect.left, rect.top, rect.right + 1, rect.bottom + 1);
    if (!dc->IsPrinting() && (item.state & GVIS_FOCUSED))
    {
        dc->FillSolidRect(grown, background);
        Frame(dc, rect, 0x000000);
        rect.DeflateRect(1, 1);
        dc->SetTextColor(text);
    }
    else if (!dc->IsPrinting() && (item.state & GVIS_SELECTED))
    {
        dc->FillSolidRect(grown, KuSysColour::Highlight);
        dc->SetTextColor(KuSysColour::HighlightText);
    }
    else
    {
        dc->FillSolidRect(grown, background);
        dc->SetTextColor(text);
    }
    if (!dc->IsPrinting() && (item.state & GVIS_DROPHILITED))
        Frame(dc, rect, 0x000000);
    const CKuGridCell* cell = GetCell(row, col);
    dc->SelectFont(cell ? cell->m_logFont : m_logFont);
    rect.left += m_margin;
    rect.right -= m_margin;
    dc->DrawText(item.text, rect, item.format);
    return TRUE;
}

BOOL CKuGridCtrl::RedrawCell(int row, int col, CKuDC* dc)
{
    if (!m_allowDraw || !IsCellVisible(row, col))
        return FALSE;
    CRect rect;
    if (!GetCellRect(row, col, &rect))
        return FALSE;
    std::unique_ptr<CKuDC> own;
    if (!dc)
    {
        own = m_window->GetDC();
        dc = own.get();
        if (!dc)
        {
            const CRect area(rect.left, rect.top, rect.right + 1, rect.bottom + 1);
            m_window->Invalidate(&area);
            return TRUE;
        }
    }
    if (IsCellFixed(row, col))
    {
        if (const CKuGridCell* cell = GetCell(row, col); cell && cell->m_covered == 1)
        {
            const int masterRow = cell->m_masterRow, masterCol = cell->m_masterCol;
            row = masterRow;
            col = masterCol;
        }
        return DrawFixedCell(dc, row, col, rect, TRUE);
    }
    ApplyMergedRect(row, col, rect, false);
    const BOOL result = DrawCell(dc, row, col, rect, TRUE);
    // The same colour as the full paint's lines.
    if (m_gridLines == 3 || m_gridLines == 1)
        dc->Line(CPoint(rect.left, rect.bottom), CPoint(rect.right + 1, rect.bottom), m_gridLineColour);
    if (m_gridLines == 3 || m_gridLines == 2)
        dc->Line(CPoint(rect.right, rect.top), CPoint(rect.right, rect.bottom + 1), m_gridLineColour);
    return result;
}

BOOL CKuGridCtrl::RedrawRow(int row)
{
    if (!m_window)
        return FALSE;
    std::unique_ptr<CKuDC> dc = m_window->GetDC();
    BOOL all = TRUE;
    for (int col = 0; col < m_colCount; ++col)
        if (!RedrawCell(row, col, dc.get()))
            all = FALSE;
    return all;
}

BOOL CKuGridCtrl::RedrawColumn(int col)
{
    if (!m_window)
        return FALSE;
    std::unique_ptr<CKuDC> dc = m_window->GetDC();
    BOOL all = TRUE;
    for (int row = 0; row < m_rowCount; ++row)
        if (!RedrawCell(row, col, dc.get()))
            all = FALSE;
    return all;
}

BOOL CKuGridCtrl::InvalidateCellRect(const CKuCellID& cell)
{
    if (!m_window || !m_allowDraw || !IsCellVisible(cell))
        return FALSE;
    CRect rect;
    if (!GetCellRect(cell, &rect))
        return FALSE;
    const CRect area(rect.left, rect.top, rect.right + 2, rect.bottom + 2);
    m_window->Invalidate(&area);
    return TRUE;
}

BOOL CKuGridCtrl::InvalidateCellRect(const CKuCellRange& range)
{
    if (!m_window || !m_allowDraw)
        return FALSE;
    const CKuCellRange v = GetVisibleNonFixedCellRange();
    const CKuCellID first(std::max(range.minRow, v.minRow), std::max(range.minCol, v.minCol));
    const CKuCellID last(std::min(range.maxRow, v.maxRow), std::min(range.maxCol, v.maxCol));
    CPoint a, b;
    if (!GetCellOrigin(first, &a) || !GetCellOrigin(last, &b))
        return FALSE;
    const CRect area(a.x, a.y, b.x + GetColumnWidth(last.col), b.y + GetRowHeight(last.row));
    m_window->Invalidate(&area);
    return TRUE;
}

void CKuGridCtrl::SetRedraw(BOOL allowDraw, BOOL resetScrollBars)
{
    if (allowDraw && !m_allowDraw && m_window)
        m_window->Invalidate(nullptr);
    m_allowDraw = allowDraw;
    if (resetScrollBars)
        ResetScrollBars();
}
