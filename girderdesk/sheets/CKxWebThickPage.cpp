#include "CKxWebThickPage.h"

#include "CKgDatabase.h"
#include "CKuGridCtrl.h"
#include "CKxProject.h"
#include "CKxProjectContour.h"
#include "KxSheetControls.h"

#include <wx/choice.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace
{
enum Id
{
    kIdGroup = 1152,
    kIdMeasureLabel = 1000,
    kIdMeasure = 1002,
    kIdGridFrame = 1133,
    kIdSketchFrame = 1153,
    kIdSketchWnd = 1025,
    kIdGrid = 1026
};
// Child, visible, tab stop, border, horizontal scroll bar.
constexpr DWORD kGridStyle = 0x40000000 | 0x10000000 | 0x00010000 | 0x00800000 | 0x00100000;
constexpr UINT kCellFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
constexpr int kColumnWidths[4] = {50, 70, 70, 70};
constexpr int kRowHeight = 18;
} // namespace

CKxWebThickPage::CKxWebThickPage(wxWindow* parent, const wxWindow* units, CKxStandardSectionData& data)
    : wxPanel(parent, wxID_ANY), m_data(data), m_units(units)
{
    const wxRect group = DialogRect(m_units, 8, 11, 202, 238);
    new wxStaticBox(this, kIdGroup, L"腹板宽度：", group.GetPosition(), group.GetSize());
    const wxRect label = DialogRect(m_units, 19, 26, 58, 8);
    new wxStaticText(this, kIdMeasureLabel, L"斜边腹板：", label.GetPosition(), wxSize(label.width, -1));
    const wxRect list = DialogRect(m_units, 62, 24, 67, 12);
    m_measure = new wxChoice(this, kIdMeasure, list.GetPosition(), wxSize(list.width, -1));
    m_measure->Append(L"水平宽度");
    m_measure->Append(L"垂直宽度");
    const wxRect grid = DialogRect(m_units, 13, 43, 189, 198);
    m_gridFrame = new wxPanel(this, kIdGridFrame, grid.GetPosition(), grid.GetSize());
    const wxRect sketch = DialogRect(m_units, 222, 11, 343, 238);
    m_sketchFrame = new wxPanel(this, kIdSketchFrame, sketch.GetPosition(), sketch.GetSize(), wxBORDER_SUNKEN);
}

CKxWebThickPage::~CKxWebThickPage()
{
    m_webs.AttachSketchWnd(nullptr, false);
    if (m_grid)
        m_grid->DestroyWindow();
}

void CKxWebThickPage::Start()
{
    const int measure = m_data.m_WebWidth.m_iWebWidthMode;
    m_measure->SetSelection(measure >= 0 && measure < 2 ? measure : wxNOT_FOUND);
    m_grid = std::make_unique<CKuGridCtrl>(0, 0, 0, 0);
    const wxSize size = m_gridFrame->GetSize();
    m_grid->Create(RECT{0, 0, size.x, size.y}, m_gridFrame, kIdGrid, kGridStyle);
    m_grid->SetEditable(TRUE);
    m_grid->EnableDragAndDrop(TRUE);
    m_grid->EnableTitleTips(TRUE);
    m_grid->SetTextBkColor(RGB(0xFF, 0xFF, 0xE0));
    m_grid->SetRowResize(FALSE);
    m_grid->SetColumnResize(FALSE);
    if (m_sketch.Create(m_sketchFrame, kIdSketchWnd))
    {
        m_webs.AttachSketchWnd(&m_sketch.Wnd(), true);
        if (CKgDatabase* database = m_webs.Database())
            database->SetCurByLayer();
        m_webs.InitDocumentCondition();
    }
    DrawWebs();
    ShowCells(m_data.WebRows());
}

CKxStandardSectionData::Cells CKxWebThickPage::GridCells() const
{
    CKxStandardSectionData::Cells cells;
    for (int row = 0; row < m_grid->GetRowCount(); ++row)
    {
        std::vector<CString> texts;
        for (int col = 0; col < m_grid->GetColumnCount(); ++col)
            texts.push_back(m_grid->GetItemText(row, col));
        cells.push_back(std::move(texts));
    }
    return cells;
}

void CKxWebThickPage::ShowCells(const CKxStandardSectionData::Cells& cells)
{
    CKuGridCtrl& grid = *m_grid;
    const int columns = cells.empty() ? 0 : static_cast<int>(cells[0].size());
    grid.SetRowCount(static_cast<int>(cells.size()));
    grid.SetColumnCount(columns);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(0);
    for (int col = 0; col < columns; ++col)
        grid.SetColumnWidth(col, kColumnWidths[col < 4 ? col : 3]);
    for (size_t row = 0; row < cells.size(); ++row)
    {
        grid.SetRowHeight(static_cast<int>(row), kRowHeight);
        for (size_t col = 0; col < cells[row].size() && static_cast<int>(col) < columns; ++col)
        {
            GV_ITEM item;
            item.mask = GVIF_TEXT | GVIF_FORMAT;
            item.row = static_cast<int>(row);
            item.col = static_cast<int>(col);
            item.format = kCellFormat;
            item.text = cells[row][col];
            grid.SetItem(&item);
            if (row > 0 && col < 2)
                grid.SetItemState(item.row, item.col, grid.GetItemState(item.row, item.col) | GVIS_READONLY);
        }
    }
    grid.ForceResetScrollBars();
    if (wxWindow* window = grid.GetWxWindow())
        window->Refresh();
}

void CKxWebThickPage::RefreshFromSection()
{
    m_measure->Enable(m_data.OffersWidthMeasure());
    DrawWebs();
    if (!m_grid)
        return;
    CKxStandardSectionData::Cells cells = GridCells();
    const size_t before = cells.empty() ? 0 : cells[0].size();
    m_data.RefreshWebColumns(cells);
    if (!cells.empty() && cells[0].size() != before)
        ShowCells(cells);
}

bool CKxWebThickPage::ReadBack()
{
    if (m_grid)
    {
        const CKxStandardSectionData::Cells cells = GridCells();
        const CKxStandardSectionData::CellAt bad = m_data.ReadWebRows(cells);
        if (bad.row > 0)
        {
            m_grid->SetSelectedRange(bad.row, bad.column, bad.row, bad.column);
            m_grid->SetFocusCell(bad.row, bad.column);
            m_grid->EnsureVisible(bad.row, bad.column);
            CString label;
            label.Format(L"第%d截面的%s", bad.row, cells[0][static_cast<size_t>(bad.column)].GetString());
            AcceptReal(m_grid->GetWxWindow(), label, cells[static_cast<size_t>(bad.row)][static_cast<size_t>(bad.column)]);
            return false;
        }
    }
    if (m_measure->GetSelection() != wxNOT_FOUND)
        m_data.m_WebWidth.m_iWebWidthMode = m_measure->GetSelection();
    return true;
}

void CKxWebThickPage::DrawWebs()
{
    if (!m_sketch.IsCreated() || !m_pProject)
        return;
    CKxProjectContour contour;
    contour.GetDataFromProject(m_pProject);
    contour.m_BoxGriderSection = m_data.m_Section;
    m_sketch.Wnd().RemoveAllEntAndItem();
    m_webs.DrawWebWidth(CKmPoint3d(0, 0, 0), 100, &contour, 1);
    if (!m_sketch.LoadFonts())
        return;
    m_sketch.Wnd().ZoomAll();
    m_sketch.Repaint();
}
