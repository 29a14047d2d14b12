#pragma once
// The spreadsheet-like grid of the input sheets: rows of cells with texts,
// formats, colours and caller data, fixed header rows and columns that do
// not scroll, merged areas, and the geometry, painting and scrolling of the
// cells in client pixels. The class itself is free of any GUI toolkit: it
// reaches its window through a CKuGridWindowLink (set by Create, or by a
// test) and paints on a CKuDC. Rows come before columns in every call;
// -1 means none; colours are COLORREF values, CLR_KU_DEFAULT in a cell
// standing for the grid's own.
#include "CArray.h"
#include "CKuCellID.h"
#include "CKuCellRange.h"
#include "CKuDC.h"
#include "CKuGridCell.h"
#include "CKuGridWindowLink.h"
#include "CKuInPlaceWindow.h"
#include "CKuTitleTip.h"
#include "CPoint.h"
#include "CRect.h"
#include "CString.h"
#include "KuGridItem.h"
#include "LogFont.h"
#include "WinTypes.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class wxWindow;
class CKuInPlaceEditor;

// Colours of the Windows system palette that the grid starts from.
namespace KuSysColour
{
inline constexpr COLORREF WindowText = 0x000000;
inline constexpr COLORREF Window = 0xFFFFFF;
inline constexpr COLORREF BtnFace = 0xF0F0F0;
inline constexpr COLORREF BtnShadow = 0xA0A0A0;
inline constexpr COLORREF BtnHighlight = 0xFFFFFF;
inline constexpr COLORREF DkShadow3D = 0x696969;
inline constexpr COLORREF Highlight = 0xD77800; // RGB(0, 120, 215)
inline constexpr COLORREF HighlightText = 0xFFFFFF;
} // namespace KuSysColour

// Notification codes: the focus leaves a cell, the focus has been set, a
// drag starts, a drop-down choice, a text is about to change / has changed,
// the context menu (0 is the click command after a button release).
inline constexpr int GN_SELCHANGING = -100;
inline constexpr int GN_SELCHANGED = -101;
inline constexpr int GN_BEGINDRAG = -109;
inline constexpr int GN_COMBOSELCHANGE = -114;
inline constexpr int GN_BEGINLABELEDIT = -175;
inline constexpr int GN_ENDLABELEDIT = -176;
inline constexpr int GN_CONTEXTMENU = 0x464;

// Mouse modes of the grid.
inline constexpr int MouseIdle = 0;
inline constexpr int MouseSelectAll = 1;
inline constexpr int MouseSelectColumns = 2;
inline constexpr int MouseSelectRows = 3;
inline constexpr int MouseSelectCells = 4;
inline constexpr int MouseOverRowDivider = 6;
inline constexpr int MouseSizingRow = 7;
inline constexpr int MouseOverColumnDivider = 8;
inline constexpr int MouseSizingColumn = 9;
inline constexpr int MousePrepareEdit = 10;
inline constexpr int MousePrepareDrag = 11;
inline constexpr int MouseDragging = 12;

// Drop effects.
inline constexpr int DROPEFFECT_NONE = 0;
inline constexpr int DROPEFFECT_COPY = 1;
inline constexpr int DROPEFFECT_MOVE = 2;

// The auto-scroll timer's id.
inline constexpr UINT_PTR KU_GRID_TIMER_ID = 513;

// A print job's pages: the last page (0 until counted), the current page
// and the printable area in device pixels.
struct CKuPrintInfo
{
    int minPage = 1;
    int maxPage = 0;
    int currentPage = 1;
    CRect drawRect;
};

// Scroll request codes of OnVScroll / OnHScroll.
inline constexpr UINT SB_LINEUP = 0;
inline constexpr UINT SB_LINELEFT = 0;
inline constexpr UINT SB_LINEDOWN = 1;
inline constexpr UINT SB_LINERIGHT = 1;
inline constexpr UINT SB_PAGEUP = 2;
inline constexpr UINT SB_PAGELEFT = 2;
inline constexpr UINT SB_PAGEDOWN = 3;
inline constexpr UINT SB_PAGERIGHT = 3;
inline constexpr UINT SB_THUMBPOSITION = 4;
inline constexpr UINT SB_THUMBTRACK = 5;
inline constexpr UINT SB_TOP = 6;
inline constexpr UINT SB_LEFT = 6;
inline constexpr UINT SB_BOTTOM = 7;
inline constexpr UINT SB_RIGHT = 7;

// GetNextItem directions.
inline constexpr int GVNI_ABOVE = 0x100;
inline constexpr int GVNI_BELOW = 0x200;
inline constexpr int GVNI_TOLEFT = 0x400;
inline constexpr int GVNI_TORIGHT = 0x800;

class CKuGridCtrl
{
public:
    CKuGridCtrl(int nRows = 0, int nCols = 0, int nFixedRows = 0, int nFixedCols = 0);
    virtual ~CKuGridCtrl();
    CKuGridCtrl(const CKuGridCtrl&) = delete;
    CKuGridCtrl& operator=(const CKuGridCtrl&) = delete;

    // Window. Create makes the grid's window (class name "MFCKuGridCtrl")
    // as a child of parent with control id id; the style bits are the
    // window's (WS_VSCROLL, WS_HSCROLL, WS_BORDER are honoured).
    BOOL Create(const RECT& rect, wxWindow* parent, UINT id, DWORD style = 0);
    static const wchar_t* WindowClassName() { return L"MFCKuGridCtrl"; }
    // The window the grid lives in; null before Create. A headless test
    // hands a fake; the grid then takes the font of the window as Create
    // does (row heights and column widths from the font's defaults).
    void AttachWindowLink(std::unique_ptr<CKuGridWindowLink> link, UINT id = 0, bool resetSizes = true);
    CKuGridWindowLink* GetWindowLink() const { return m_window.get(); }
    wxWindow* GetWxWindow() const { return m_wxWindow; }
    UINT GetDlgCtrlID() const { return m_controlId; }
    // Destroys the grid's window (the grid keeps its cells).
    void DestroyWindow();
    // Called by the window layer when the window goes away first.
    void OnWindowDestroyed();
    // The window that hears the notifications; null = the parent window.
    void SetOwner(wxWindow* owner) { m_owner = owner; }
    wxWindow* GetOwner() const { return m_owner; }

    // Colours.
    void SetTextColor(COLORREF c) { m_textColour = c; }
    COLORREF GetTextColor() const { return m_textColour; }
    void SetTextBkColor(COLORREF c) { m_textBkColour = c; }
    COLORREF GetTextBkColor() const { return m_textBkColour; }
    void SetBkColor(COLORREF c) { m_bkColour = c; }
    COLORREF GetBkColor() const { return m_bkColour; }
    void SetFixedTextColor(COLORREF c) { m_fixedTextColour = c; }
    COLORREF GetFixedTextColor() const { return m_fixedTextColour; }
    void SetFixedBkColor(COLORREF c) { m_fixedBkColour = c; }
    COLORREF GetFixedBkColor() const { return m_fixedBkColour; }
    void SetGridColor(COLORREF c) { m_gridColour = c; }
    COLORREF GetGridColor() const { return m_gridColour; }
    void SetGridLineColor(COLORREF c) { m_gridLineColour = c; }
    COLORREF GetGridLineColor() const { return m_gridLineColour; }

    // Flags.
    void SetGridLines(int lines);
    int GetGridLines() const { return m_gridLines; }
    void SetEditable(BOOL b = TRUE) { m_editable = b; }
    BOOL IsEditable() const { return m_editable; }
    void EnableDragAndDrop(BOOL b = TRUE) { m_dragAndDrop = b; }
    BOOL GetDragAndDrop() const { return m_dragAndDrop; }
    void SetListMode(BOOL b = TRUE) { m_listMode = b; }
    BOOL GetListMode() const { return m_listMode; }
    void SetSingleRowSelection(BOOL b = TRUE) { m_singleRowSelection = b; }
    BOOL GetSingleRowSelection() const { return m_singleRowSelection; }
    void EnableSelection(BOOL b = TRUE);
    BOOL IsSelectable() const { return m_selectable; }
    void SetHeaderSort(BOOL b = TRUE) { m_headerSort = b; }
    BOOL GetHeaderSort() const { return m_headerSort; }
    void SetHandleTabKey(BOOL b = TRUE) { m_handleTabKey = b; }
    BOOL GetHandleTabKey() const { return m_handleTabKey; }
    void SetDoubleBuffering(BOOL b = TRUE) { m_doubleBuffering = b; }
    BOOL GetDoubleBuffering() const { return m_doubleBuffering; }
    void EnableTitleTips(BOOL b = TRUE) { m_titleTips = b; }
    BOOL GetTitleTips() const { return m_titleTips; }
    void SetRowResize(BOOL b = TRUE) { m_rowResize = b; }
    BOOL GetRowResize() const { return m_rowResize; }
    void SetColumnResize(BOOL b = TRUE) { m_columnResize = b; }
    BOOL GetColumnResize() const { return m_columnResize; }
    int GetRowsPerWheelNotch() const { return m_rowsPerWheelNotch; }

    // Shape. Counts below 0 are refused (FALSE, nothing changed).
    int GetRowCount() const { return m_rowCount; }
    int GetColumnCount() const { return m_colCount; }
    int GetFixedRowCount() const { return m_fixedRowCount; }
    int GetFixedColumnCount() const { return m_fixedColCount; }
    BOOL SetRowCount(int nRows);
    BOOL SetColumnCount(int nCols);
    BOOL SetFixedRowCount(int nFixedRows);
    BOOL SetFixedColumnCount(int nFixedCols);
    // Inserts before row (a negative row or the row count appends); the new
    // row's index, -1 on failure.
    int InsertRow(LPCWSTR heading, int row = -1);
    // Inserts before column (a negative column appends); -1 on failure.
    int InsertColumn(LPCWSTR heading, UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE, int column = -1);
    BOOL DeleteRow(int row);
    BOOL DeleteColumn(int column);
    BOOL DeleteNonFixedRows();
    BOOL DeleteAllItems();
    BOOL IsValid(int row, int col) const { return row >= 0 && row < m_rowCount && col >= 0 && col < m_colCount; }
    BOOL IsValid(const CKuCellID& cell) const { return IsValid(cell.row, cell.col); }
    BOOL IsValid(const CKuCellRange& range) const;
    CKuCellRange GetCellRange() const { return CKuCellRange(0, 0, m_rowCount - 1, m_colCount - 1); }
    BOOL IsCellFixed(int row, int col) const { return row < m_fixedRowCount || col < m_fixedColCount; }

    // Cells and items; nothing here repaints.
    CKuGridCell* GetCellP(int row, int col) const { return GetCell(row, col); }
    BOOL SetItem(const GV_ITEM* item);
    BOOL GetItem(GV_ITEM* item) const;
    BOOL SetItemText(int row, int col, LPCWSTR text);
    virtual CString GetItemText(int row, int col) const;
    BOOL SetItemData(int row, int col, LPARAM data);
    LPARAM GetItemData(int row, int col) const;
    BOOL SetItemImage(int row, int col, int image);
    int GetItemImage(int row, int col) const;
    BOOL SetItemState(int row, int col, UINT state);
    UINT GetItemState(int row, int col) const;
    BOOL SetItemFormat(int row, int col, UINT format);
    UINT GetItemFormat(int row, int col) const;
    BOOL SetItemBkColour(int row, int col, COLORREF colour = CLR_KU_DEFAULT);
    COLORREF GetItemBkColour(int row, int col) const;
    BOOL SetItemFgColour(int row, int col, COLORREF colour = CLR_KU_DEFAULT);
    COLORREF GetItemFgColour(int row, int col) const;
    BOOL SetItemFont(int row, int col, const LOGFONTW* font);
    const LOGFONTW* GetItemFont(int row, int col) const;
    BOOL SetReadOnly(int row, int col, BOOL readOnly = TRUE);
    BOOL IsCellEditable(int row, int col) const;
    BOOL IsCellEditable(const CKuCellID& cell) const { return IsCellEditable(cell.row, cell.col); }

    // Sizes in pixels.
    int GetRowHeight(int row) const;
    int GetColumnWidth(int col) const;
    BOOL SetRowHeight(int row, int height);
    BOOL SetColumnWidth(int col, int width);
    int GetFixedRowHeight() const;
    int GetFixedColumnWidth() const;
    int GetVirtualHeight() const;
    int GetVirtualWidth() const;
    BOOL AutoSizeRow(int row);
    BOOL AutoSizeColumn(int col);
    void AutoSizeRows();
    void AutoSizeColumns();
    void AutoSize();
    void ExpandColumnsToFit();
    void ExpandRowsToFit();
    void ExpandToFit();
    CSize GetTextExtent(LPCWSTR text, BOOL semiBold = TRUE) const;

    // Font of the grid: cells, margin and the sizes of new rows and columns
    // follow it (existing rows and columns keep their sizes).
    void SetFont(const LOGFONTW& font);
    const LOGFONTW& GetFont() const { return m_logFont; }
    int GetDefaultRowHeight() const { return m_defaultRowHeight; }
    int GetDefaultColumnWidth() const { return m_defaultColWidth; }
    int GetMargin() const { return m_margin; }

    // Modified flags; row or column <= 0 addresses the grid as a whole.
    void SetModified(BOOL modified = TRUE, int row = -1, int col = -1);
    BOOL GetModified(int row = -1, int col = -1) const;

    // The next cell after start with one of the state bits of flags, in the
    // direction of flags; (-1, -1) when none.
    CKuCellID GetNextItem(const CKuCellID& start, int flags) const;

    // Selection and focus (the parts the painting and the pages need).
    CKuCellID GetFocusCell() const { return m_focusCell; }
    // Makes the cell the focus cell (-1, -1: none); the previous one.
    CKuCellID SetFocusCell(int row, int col);
    CKuCellID SetFocusCell(const CKuCellID& cell) { return SetFocusCell(cell.row, cell.col); }
    int GetSelectedCount() const { return static_cast<int>(m_selectedCells.size()); }
    CKuCellRange GetSelectedCellRange() const;
    void SetSelectedRange(const CKuCellRange& range, BOOL forceRepaint = TRUE);
    void SetSelectedRange(int minRow, int minCol, int maxRow, int maxCol, BOOL forceRepaint = TRUE);

    void OnEditSelectAll();
    void SelectAllCells() { OnEditSelectAll(); }
    BOOL OnUpdateEditSelectAll() const { return m_selectable; }

    // Merged cells. A merge of non-fixed cells with noEdit != 0 locks its
    // cells against editing; merges never overlap and are not repainted.
    void SetCellCombine(int row, int col, int extraRows, int extraCols, int noEdit = 0);
    void UndoCellCombine(int row, int col);
    void SetFixedCellCombine(int row, int col, int extraRows, int extraCols);
    // The merged range that holds the cell; the cell alone when none.
    CKuCellRange GetMergedRange(int row, int col) const;

    // Drop-down cells and their item lists: one shared list, per column, or
    // per cell (rows below 4096, columns below 256); a grid uses one form.
    void SetComboBox(int row, int col);
    bool IsComboBox(int row, int col) const;
    void SetComboBoxItems(const CStringArray& items);
    void SetComboBoxItems(int col, const CStringArray& items);
    void SetComboBoxItems(int row, int col, const CStringArray& items);
    // The list a drop-down at (row, col) is filled from.
    const CStringArray& GetComboBoxItems(int row, int col) const;

    // Editing. OnEditCell starts an in-place editor with the key that asked
    // for it (1: a click); OnEndEditCell stores the result.
    virtual void OnEndEditCell(int row, int col, CString text);
    virtual void OnEditCell(int row, int col, UINT key);
    virtual void CreateInPlaceEditControl(CRect& rect, DWORD style, UINT id, int row, int col, LPCWSTR text, int key);
    // The end record and the drop-down choice of an editor.
    LRESULT OnEndInPlaceEdit(const GV_ENDNOTIFY& notify);
    LRESULT OnCellSelChanged(const GV_COMBONOTIFY& notify);
    // The editor of the edit in progress; null when none.
    CKuInPlaceEditor* GetInPlaceEditor() const { return m_editor.get(); }
    CKuTitleTip& GetTitleTip() { return m_titleTip; }

    // User input, called by the window layer (and by tests); flags hold
    // MK_* bits, points are client coordinates.
    int GetMouseMode() const { return m_mouseMode; }
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnTimer(UINT_PTR id);
    void OnKeyDown(UINT key, UINT modifiers);
    void OnChar(UINT ch, UINT modifiers);
    void OnContextMenu(CPoint screenPoint);
    // Another window took the mouse.
    void OnCaptureChanged();

    // Clipboard: tab-separated text, UTF-8 with one 0 byte at the end.
    virtual void CutSelectedText();
    // Null when nothing is selected.
    virtual std::unique_ptr<std::string> CopyTextFromGrid();
    // data null: no text offered.
    virtual BOOL PasteTextToGrid(CKuCellID start, const std::string* data);
    virtual void OnEditCut();
    virtual void OnEditCopy();
    virtual void OnEditPaste();
    BOOL OnUpdateEditCopy() const;
    BOOL OnUpdateEditCut() const;
    BOOL OnUpdateEditPaste() const;

    // Drag and drop of the selection (data null: no text offered).
    void OnBeginDrag();
    int OnDragEnter(const std::string* data, UINT keyState, CPoint point);
    int OnDragOver(const std::string* data, UINT keyState, CPoint point);
    void OnDragLeave();
    BOOL OnDrop(const std::string* data, int effect, CPoint point);

    // Sorting whole rows below the fixed rows by a column's texts or data.
    using CompareFunc = int (*)(LPARAM, LPARAM, LPARAM);
    BOOL SortTextItems(int col, BOOL ascending);
    BOOL SortItems(CompareFunc compare, int col, BOOL ascending, LPARAM sortData);

    // Printing: the window layer runs the print job (Print) and calls the
    // steps with a context over the printer's page.
    void Print();
    virtual void OnBeginPrinting(CKuDC* dc, CKuPrintInfo* info);
    virtual void OnPrint(CKuDC* dc, CKuPrintInfo* info);
    virtual void OnEndPrinting(CKuDC* dc, CKuPrintInfo* info);
    // The non-fixed rows of each page, counted by OnBeginPrinting.
    const std::vector<std::pair<int, int>>& GetPrintPages() const { return m_printPages; }
    int GetPageRowsHeight() const { return m_pageRowsHeight; }

    // Comma-separated text files (GBK, CR LF): row 0 holds the headings.
    BOOL Save(LPCWSTR path);
    BOOL Load(LPCWSTR path);

    // Painting.
    void SetRedraw(BOOL allowDraw, BOOL resetScrollBars = FALSE);
    BOOL RedrawCell(int row, int col, CKuDC* dc = nullptr);
    BOOL RedrawCell(const CKuCellID& cell, CKuDC* dc = nullptr) { return RedrawCell(cell.row, cell.col, dc); }
    BOOL RedrawRow(int row);
    BOOL RedrawColumn(int col);
    // Paints the whole grid into dc (the window's paint handler and tests).
    virtual void OnDraw(CKuDC* dc);

    // Geometry in client pixels; cell rectangles are inclusive.
    BOOL GetCellOrigin(int row, int col, CPoint* point) const;
    BOOL GetCellOrigin(const CKuCellID& cell, CPoint* point) const { return GetCellOrigin(cell.row, cell.col, point); }
    BOOL GetCellRect(int row, int col, RECT* rect) const;
    BOOL GetCellRect(const CKuCellID& cell, RECT* rect) const { return GetCellRect(cell.row, cell.col, rect); }
    BOOL GetTextRect(int row, int col, RECT* rect) const;
    BOOL GetTextRect(const CKuCellID& cell, RECT* rect) const { return GetTextRect(cell.row, cell.col, rect); }
    BOOL IsCellVisible(int row, int col) const;
    BOOL IsCellVisible(const CKuCellID& cell) const { return IsCellVisible(cell.row, cell.col); }
    void EnsureVisible(int row, int col);
    void EnsureVisible(const CKuCellID& cell) { EnsureVisible(cell.row, cell.col); }
    CKuCellID GetTopleftNonFixedCell() const;
    CKuCellRange GetVisibleNonFixedCellRange(RECT* visible = nullptr) const;
    CKuCellRange GetUnobstructedNonFixedCellRange() const;
    CKuCellID GetCellFromPt(CPoint point, BOOL allowFixed = TRUE) const;

    // Scrolling.
    int GetScrollPos32(int bar, BOOL trackPos = FALSE) const;
    int SetScrollPos32(int bar, int pos, BOOL redraw = TRUE);
    void ForceResetScrollBars() { ResetScrollBars(); }
    int GetVScrollMax() const { return m_vScrollMax; }
    int GetHScrollMax() const { return m_hScrollMax; }

    // Window events, called by the window layer (and by tests).
    void OnVScroll(UINT code, UINT pos = 0);
    void OnHScroll(UINT code, UINT pos = 0);
    // delta in 1/120 notches, positive away from the user (scrolls up).
    void OnMouseWheel(int delta);
    void OnSize();
    // The dialog code: arrows and characters, the Tab key unless Ctrl is down
    // or the grid leaves it to the dialog.
    UINT OnGetDlgCode(bool ctrlDown) const;

protected:
    CKuGridCell* GetCell(int row, int col) const;
    BOOL SetCell(int row, int col, CKuGridCell* cell);
    virtual CKuGridCell* CreateCell(int row, int col);
    virtual void EmptyCell(CKuGridCell* cell, int row, int col);
    virtual CSize GetCellExtent(int row, int col) const;
    virtual BOOL DrawFixedCell(CKuDC* dc, int row, int col, CRect rect, BOOL eraseBk = FALSE);
    virtual BOOL DrawCell(CKuDC* dc, int row, int col, CRect rect, BOOL eraseBk = FALSE);
    void EraseBkgnd(CKuDC* dc);
    BOOL InvalidateCellRect(const CKuCellID& cell);
    BOOL InvalidateCellRect(const CKuCellRange& range);
    BOOL GetCellRangeRect(const CKuCellRange& range, RECT* rect) const;
    void ResetScrollBars();
    void ResetSelectedRange();
    LRESULT SendMessageToParent(int row, int col, int code) const;
    void SelectColumns(CKuCellID cell);
    void SelectRows(CKuCellID cell);
    void SelectCells(CKuCellID cell);
    void OnSelecting(const CKuCellID& cell);
    BOOL MouseOverRowResizeArea(const CPoint& point) const;
    BOOL MouseOverColumnResizeArea(const CPoint& point) const;
    virtual void OnFixedRowClick(CKuCellID& cell);
    virtual void OnFixedColumnClick(CKuCellID& cell);
    BOOL SortTextItems(int col, BOOL ascending, int low, int high);
    BOOL SortItems(CompareFunc compare, int col, BOOL ascending, LPARAM sortData, int low, int high);
    void CreateInPlaceEditControlEx(CRect& rect, DWORD style, UINT id, int row, int col, LPCWSTR text, int key);
    virtual void PrintColumnHeadings(CKuDC* dc, CKuPrintInfo* info);
    virtual void PrintHeader(CKuDC* dc, CKuPrintInfo* info);
    virtual void PrintFooter(CKuDC* dc, CKuPrintInfo* info);
    // The print job's header title and the caption printed under it.
    virtual CString GetPrintTitle() const;
    virtual CString GetPrintCaption() const;

    CKuCellID m_selectionStartCell;
    CKuCellID m_clickDownCell;
    CPoint m_clickDownPoint;
    CPoint m_lastMousePoint;
    int m_mouseMode = MouseIdle;
    UINT_PTR m_timerId = 0;
    UINT m_timerInterval = 25;
    int m_resizeCaptureRange = 3;
    std::map<std::pair<int, int>, CKuCellID> m_prevSelectedCells;
    int m_sortColumn = -1;
    BOOL m_sortAscending = TRUE;
    CKuCellID m_lastDragOverCell;

private:
    // Sets the divider's guide line (empty: none); painted over the cells.
    void SetGuideLine(const CRect& rect);
    // Changes a cell's text as the user does: notifications and modified.
    void UserSetText(int row, int col, const CString& text);
    void RetireEditor();
    void PrintRows(CKuDC* dc, int firstRow, int lastRow, bool fixed);

    // Rectangle and master of a merged area drawn at (row, col); false when
    // the cell is not merged.
    bool ApplyMergedRect(int& row, int& col, CRect& rect, bool fixedCell) const;
    // Moves (row, col) to the master of its merged area; false when none.
    bool MergedMaster(int& row, int& col) const;
    void Refresh();
    void InvalidateAll();
    void LineScroll(bool vertical, UINT code, UINT pos);
    void ApplyFontMetrics();
    void ResetSizesToDefaults();
    void DeleteCells();

    COLORREF m_textColour = KuSysColour::WindowText;
    COLORREF m_textBkColour = KuSysColour::Window;
    COLORREF m_bkColour = KuSysColour::BtnShadow;
    COLORREF m_fixedTextColour = KuSysColour::WindowText;
    COLORREF m_fixedBkColour = KuSysColour::BtnFace;
    COLORREF m_gridColour = 0xC0C0C0;
    COLORREF m_gridLineColour = 0xC0C0C0;
    int m_gridLines = 3;
    BOOL m_editable = TRUE;
    BOOL m_modified = FALSE;
    BOOL m_dragAndDrop = FALSE;
    BOOL m_listMode = FALSE;
    BOOL m_singleRowSelection = FALSE;
    BOOL m_allowDraw = TRUE;
    BOOL m_selectable = TRUE;
    BOOL m_headerSort = TRUE;
    BOOL m_handleTabKey = TRUE;
    BOOL m_doubleBuffering = TRUE;
    BOOL m_titleTips = TRUE;
    int m_rowCount = 0;
    int m_fixedRowCount = 0;
    int m_colCount = 0;
    int m_fixedColCount = 0;
    std::vector<int> m_rowHeights;
    std::vector<int> m_colWidths;
    int m_margin = 0;
    int m_defaultColWidth = 30;
    int m_defaultRowHeight = 10;
    int m_vScrollMax = 0;
    int m_hScrollMax = 0;
    LOGFONTW m_logFont;
    std::vector<std::vector<CKuGridCell*>> m_rows; // owned
    CKuCellID m_focusCell;
    BOOL m_rowResize = TRUE;
    BOOL m_columnResize = TRUE;
    int m_rowsPerWheelNotch = 3;
    // Selected cells keyed by (row, column).
    std::map<std::pair<int, int>, CKuCellID> m_selectedCells;
    int m_comboRow = 0;
    int m_comboColumn = 0;
    CStringArray m_comboItems;
    // Item lists of drop-down cells: per column (index = column) or per cell
    // (index = row * 256 + column, 0 to 1,048,575); only the lists in use
    // are stored, every other index reads as an empty list.
    std::map<int, CStringArray> m_cellComboItems;
    std::vector<CPoint> m_comboCells;
    bool m_perCellComboItems = false;
    bool m_perColumnComboItems = false;

    std::unique_ptr<CKuInPlaceEditor> m_editor;
    std::vector<std::unique_ptr<CKuInPlaceEditor>> m_endedEditors;
    CKuTitleTip m_titleTip;
    CRect m_guideLine;
    // Printing, from OnBeginPrinting to OnEndPrinting.
    LOGFONTW m_printerFont;
    CSize m_charSize;
    int m_pageRowsHeight = 0;
    CSize m_logicalPageSize;
    CSize m_paperSize;
    std::vector<std::pair<int, int>> m_printPages;

    std::unique_ptr<CKuGridWindowLink> m_window;
    wxWindow* m_wxWindow = nullptr;
    wxWindow* m_owner = nullptr;
    UINT m_controlId = 0;
};
