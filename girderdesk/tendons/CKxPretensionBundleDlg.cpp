#include "CKxPretensionBundleDlg.h"

#include "CKgBlockRecord.h"
#include "CKgDatabase.h"
#include "CKgDimension.h"
#include "CKgSketchWnd.h"
#include "CKgWxWindow.h"
#include "CKuGridCtrl.h"
#include "CKxExplain.h"
#include "CKxProject.h"
#include "CKxStrandBundle.h"
#include "CKxSystem.h"
#include "KuGridNotifyEvent.h"
#include "KxBundleImport.h"
#include "MessageSink.h"
#include "WxText.h"

#include <wx/button.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>

#include <algorithm>

namespace
{
// WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, both scroll bars.
constexpr DWORD kGridStyle = 0x40000000 | 0x10000000 | 0x00800000 | 0x00010000 | 0x00100000 | 0x00200000;
constexpr UINT kHeaderFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
constexpr COLORREF kEditable = RGB(255, 255, 224);
constexpr COLORREF kReadOnly = RGB(172, 168, 153);
constexpr int kFixedRows = 2;
constexpr int kDimensionActive = 3;
constexpr int kDimensionNormal = 2;

// The dialog's template in dialog units.
constexpr int kWidth = 706;
constexpr int kHeight = 381;
constexpr int kMargin = 7;
constexpr int kPreviewGap = 4;
constexpr int kGridTopGap = 8;
constexpr int kGridHeight = 135;
constexpr int kGridEnd = 347; // the grid's bottom edge
constexpr int kButtonTop = 355;
constexpr int kButtonWidth = 39;
constexpr int kButtonHeight = 14;

struct ButtonPlace
{
    int id;
    const wchar_t* text;
    int x;
    bool fromRight;
};
const ButtonPlace kButtons[] = {
    {CKxPretensionBundleDlg::kIdAppend, L"添加", 5, false},
    {CKxPretensionBundleDlg::kIdInsert, L"插入", 48, false},
    {CKxPretensionBundleDlg::kIdDelete, L"删除", 91, false},
    {CKxPretensionBundleDlg::kIdMoveUp, L"上移", 134, false},
    {CKxPretensionBundleDlg::kIdMoveDown, L"下移", 177, false},
    {CKxPretensionBundleDlg::kIdSort, L"排序", 220, false},
    {CKxPretensionBundleDlg::kIdImport, L"导入", 263, false},
    {CKxPretensionBundleDlg::kIdExplain, L"说明", 306, true},
    {wxID_OK, L"确定", 587, true},
    {wxID_CANCEL, L"取消", 635, true},
};

CStringArray ToArray(const std::vector<CString>& items)
{
    CStringArray array;
    for (const CString& item : items)
        array.Add(item);
    return array;
}

bool IsDimension(const CKgEntity* entity)
{
    const int kind = static_cast<int>(entity->EntityClass());
    return kind >= 900 && kind <= 998;
}
} // namespace

CKxPretensionBundleDlg::CKxPretensionBundleDlg(KxBundleKind kind, std::unique_ptr<CKxBundleSamples> samples)
    : CKuIconDialog(128u, 136u, nullptr), m_pTable(std::make_unique<CKxBundleTable>(kind, 0)),
      m_pSamples(std::move(samples))
{
    CreateDialog(wxString(L" x"));
    SetWindowStyleFlag(GetWindowStyleFlag() | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLIP_CHILDREN);
    BuildControls();
}

CKxPretensionBundleDlg::~CKxPretensionBundleDlg()
{
    if (m_pGrid)
        m_pGrid->DestroyWindow();
    m_pGrid.reset();
    m_vertPreview.reset();
    m_planPreview.reset();
    m_host.reset();
}

wxSize CKxPretensionBundleDlg::Px(int x, int y) const
{
    return wxSize(static_cast<int>(x * m_dScaleX + 0.5), static_cast<int>(y * m_dScaleY + 0.5));
}

void CKxPretensionBundleDlg::BuildControls()
{
    // Dialog units of the font, made smaller where the template would not
    // fit the screen.
    const wxSize full = ConvertDialogToPixels(wxSize(kWidth, kHeight));
    const wxRect screen = wxDisplay(wxDisplay::GetFromWindow(this) == wxNOT_FOUND
                                        ? 0u
                                        : static_cast<unsigned>(wxDisplay::GetFromWindow(this)))
                              .GetClientArea();
    const double fit = std::min(1.0, std::min((screen.width - 40.0) / full.x, (screen.height - 60.0) / full.y));
    m_dScaleX = fit * full.x / kWidth;
    m_dScaleY = fit * full.y / kHeight;
    for (const ButtonPlace& place : kButtons)
    {
        auto* button = new wxButton(this, place.id, wxString(place.text), wxDefaultPosition,
                                    Px(kButtonWidth, kButtonHeight));
        if (place.id == wxID_OK)
            button->SetDefault();
    }
    SetClientSize(Px(kWidth, kHeight));
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAppend(); }, kIdAppend);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnInsert(); }, kIdInsert);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); }, kIdDelete);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnMoveUp(); }, kIdMoveUp);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnMoveDown(); }, kIdMoveDown);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSort(); }, kIdSort);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnImport(); }, kIdImport);
    Bind(
        wxEVT_BUTTON,
        [](wxCommandEvent&)
        {
            CKxExplain explain;
            explain.DoModal();
        },
        kIdExplain);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
    Bind(EVT_KU_GRID_NOTIFY, &CKxPretensionBundleDlg::OnGridNotify, this);
}

BOOL CKxPretensionBundleDlg::OnInitDialog()
{
    CKuIconDialog::OnInitDialog();
    const int segments = m_pProject ? m_pProject->m_Contour.m_LongitudinalStag.m_iSegmentCount : 0;
    m_pTable = std::make_unique<CKxBundleTable>(m_pTable->Family().kind, segments);
    CreatePreviews();
    CreateGrid();
    SetTitle(ToWx(m_pTable->Family().title));
    BuildLayout();
    SetBundleData();
    FillGrid();
    return TRUE;
}

void CKxPretensionBundleDlg::CreatePreviews()
{
    m_host = std::make_unique<CKgWxWindow>(this);
    const RECT empty{0, 0, 10, 10};
    auto create = [&](UINT id) -> std::unique_ptr<CKgSketchWnd>
    {
        auto preview = std::make_unique<CKgSketchWnd>();
        if (!preview->Create(0, empty, m_host.get(), id, nullptr))
            return nullptr;
        CKgDatabase* database = preview->Database();
        if (!database)
        {
            ShowMessageBox(L"系统出现严重错误，请和软件开发商联系！", L"系统错误", MB_OK | MB_ICONINFORMATION);
            return preview;
        }
        const CString fonts = CKxSystem::GetFontLocation();
        database->LoadFont((fonts + L"/fsdb_e.shx").str().c_str(), (fonts + L"/fsdb.shx").str().c_str());
        return preview;
    };
    m_vertPreview = create(kIdVertPreview);
    if (!m_vertPreview || !m_vertPreview->Database())
        return;
    m_planPreview = create(kIdPlanPreview);
    if (!m_planPreview || !m_planPreview->Database())
        return;
    m_pSamples->Init(m_pSpecifications, m_vertPreview->Database(), m_planPreview->Database());
    m_vertPreview->ZoomAll();
    m_planPreview->ZoomAll();
}

void CKxPretensionBundleDlg::CreateGrid()
{
    const KxBundleFamily& family = m_pTable->Family();
    const int columns = family.ColumnCount();
    m_pGrid = std::make_unique<CKuGridCtrl>();
    m_pGrid->Create(RECT{0, 0, 100, 100}, this, kIdGrid, kGridStyle);
    CKuGridCtrl& grid = *m_pGrid;
    grid.SetEditable(TRUE);
    grid.EnableDragAndDrop(TRUE);
    grid.EnableTitleTips(TRUE);
    grid.SetTextBkColor(kEditable);
    grid.SetRowResize(FALSE);
    grid.SetColumnResize(FALSE);
    grid.SetRowCount(kFixedRows);
    grid.SetColumnCount(columns);
    grid.SetFixedRowCount(kFixedRows);
    grid.SetFixedColumnCount(1);
    const std::vector<CString> titles = family.ColumnTitles();
    const std::vector<int> widths = family.ColumnWidths();
    for (int col = 0; col < columns; ++col)
    {
        grid.SetColumnWidth(col, widths[col]);
        for (int row = 0; row < kFixedRows; ++row)
            grid.SetItemFormat(row, col, kHeaderFormat);
        if (col > 0)
            grid.SetItemText(1, col, titles[col]);
    }
    grid.SetItemText(0, 0, titles[0]);
    grid.SetFixedCellCombine(0, 0, 1, 0);
    const int vertType = KxBundleFamily::VertTypeColumn;
    const int planType = family.PlanTypeColumn();
    grid.SetItemText(0, 1, L"基本参数");
    grid.SetFixedCellCombine(0, 1, 0, vertType - 2);
    grid.SetItemText(0, vertType, L"竖弯参数");
    grid.SetFixedCellCombine(0, vertType, 0, planType - vertType - 1);
    grid.SetItemText(0, planType, L"平弯参数");
    grid.SetFixedCellCombine(0, planType, 0, columns - planType - 1);
}

void CKxPretensionBundleDlg::FillGrid()
{
    CKuGridCtrl& grid = *m_pGrid;
    grid.SetRowCount(m_pTable->GetBundleCount() + kFixedRows);
    for (int row = 0; row < m_pTable->GetBundleCount(); ++row)
        FillRow(row);
    FitColumns(); // the rows may have brought or taken the vertical scroll bar
    if (wxWindow* window = grid.GetWxWindow())
        window->Refresh();
}

void CKxPretensionBundleDlg::FitColumns()
{
    // The family's widths, spread over a wider table so that no empty strip
    // is left beside the last column; a narrower table scrolls. The scroll
    // bars first, as the rows ask for them: they take from the width.
    CKuGridCtrl& grid = *m_pGrid;
    const std::vector<int> widths = m_pTable->Family().ColumnWidths();
    int total = 0;
    for (int col = 0; col < static_cast<int>(widths.size()); ++col)
    {
        grid.SetColumnWidth(col, widths[col]);
        total += widths[col];
    }
    grid.ForceResetScrollBars();
    if (grid.GetWxWindow() && total < grid.GetWxWindow()->GetClientSize().x)
    {
        grid.ExpandColumnsToFit();
        grid.ForceResetScrollBars();
    }
}

void CKxPretensionBundleDlg::FillRow(int row)
{
    CKuGridCtrl& grid = *m_pGrid;
    const int gridRow = row + kFixedRows;
    for (int col = 0; col < m_pTable->GetColumnCount(); ++col)
    {
        grid.SetItemText(gridRow, col, m_pTable->GetCellText(row, col));
        if (col == 0)
            grid.SetItemFormat(gridRow, col, kHeaderFormat);
        const std::vector<CString> items = m_pTable->GetCellItems(col);
        if (!items.empty())
        {
            grid.SetComboBox(gridRow, col);
            grid.SetComboBoxItems(gridRow, col, ToArray(items));
        }
    }
    grid.SetItemData(gridRow, 0, m_pTable->GetRowKey(row));
    UpdateCellStates(row);
}

void CKxPretensionBundleDlg::UpdateCellStates(int row)
{
    CKuGridCtrl& grid = *m_pGrid;
    const int gridRow = row + kFixedRows;
    for (int col = 1; col < m_pTable->GetColumnCount(); ++col)
    {
        const bool readOnly = m_pTable->IsCellReadOnly(row, col);
        grid.SetReadOnly(gridRow, col, readOnly ? TRUE : FALSE);
        grid.SetItemBkColour(gridRow, col, readOnly ? kReadOnly : CLR_KU_DEFAULT);
        grid.SetItemFgColour(gridRow, col, readOnly ? kReadOnly : CLR_KU_DEFAULT);
    }
    grid.RedrawRow(gridRow);
}

void CKxPretensionBundleDlg::BuildLayout()
{
    // The template's places as sizers: the previews share what the grid
    // (its template height) and the button row leave; "说明" and the answer
    // buttons keep to the right edge.
    const wxSize margin = Px(kMargin, kMargin);
    auto* previews = new wxBoxSizer(wxHORIZONTAL);
    for (int id : {kIdVertPreview, kIdPlanPreview})
    {
        if (id == kIdPlanPreview)
            previews->AddSpacer(Px(kPreviewGap, 0).x);
        if (wxWindow* preview = FindWindow(id))
            previews->Add(preview, 1, wxEXPAND);
        else
            previews->AddStretchSpacer();
    }
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    const ButtonPlace* before = nullptr;
    for (const ButtonPlace& place : kButtons)
    {
        wxWindow* button = FindWindow(place.id);
        if (!button)
            continue;
        if (before && place.fromRight && !before->fromRight)
            buttons->AddStretchSpacer();
        else if (before)
            buttons->AddSpacer(Px(place.x - before->x - kButtonWidth, 0).x);
        buttons->Add(button, 0);
        before = &place;
    }
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(margin.y);
    column->Add(previews, 1, wxEXPAND | wxLEFT | wxRIGHT, margin.x);
    column->AddSpacer(Px(0, kGridTopGap).y);
    if (m_pGrid && m_pGrid->GetWxWindow())
    {
        m_pGrid->GetWxWindow()->SetMinSize(wxSize(-1, Px(0, kGridHeight).y));
        m_pGrid->GetWxWindow()->Bind(wxEVT_SIZE,
                                     [this](wxSizeEvent& event)
                                     {
                                         event.Skip();
                                         FitColumns();
                                     });
        column->Add(m_pGrid->GetWxWindow(), 0, wxEXPAND | wxLEFT | wxRIGHT, margin.x);
    }
    column->AddSpacer(Px(0, kButtonTop - kGridEnd).y);
    column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT, margin.x);
    column->AddSpacer(Px(0, kHeight - kButtonTop - kButtonHeight).y);
    SetSizer(column);
    Layout();
}

bool CKxPretensionBundleDlg::SelectedRows(int& first, int& last) const
{
    const CKuCellRange range = m_pGrid->GetSelectedCellRange();
    if (!range.IsValid())
    {
        const CKuCellID focus = m_pGrid->GetFocusCell();
        if (focus.row < kFixedRows)
            return false;
        first = last = focus.row;
        return true;
    }
    first = range.minRow;
    last = range.maxRow;
    return first >= kFixedRows && last < m_pGrid->GetRowCount();
}

void CKxPretensionBundleDlg::SelectRows(int first, int last)
{
    const int columns = m_pGrid->GetColumnCount();
    m_pGrid->SetSelectedRange(first, 1, last, columns - 1, FALSE);
    m_pGrid->SetFocusCell(first, std::max(1, m_pGrid->GetFocusCell().col));
}

void CKxPretensionBundleDlg::OnGridNotify(CKuGridNotifyEvent& event)
{
    const GV_NOTIFY& notify = event.GetNotify();
    switch (notify.hdr.code)
    {
    case GN_ENDLABELEDIT:
        if (notify.row >= kFixedRows && notify.column > 0)
            OnCellText(notify.row, notify.column, m_pGrid->GetItemText(notify.row, notify.column));
        break;
    case GN_COMBOSELCHANGE:
    {
        const GV_COMBONOTIFY& combo = event.GetComboNotify();
        if (combo.row >= kFixedRows && combo.column > 0)
            OnCellText(combo.row, combo.column, event.GetComboText());
        break;
    }
    case GN_SELCHANGED:
        if (notify.row >= kFixedRows && notify.row < m_pGrid->GetRowCount())
        {
            RefreshPreviews(notify.row);
            HighlightColumn(notify.column);
        }
        break;
    default:
        break;
    }
}

void CKxPretensionBundleDlg::OnCellText(int gridRow, int column, const CString& text)
{
    const int row = gridRow - kFixedRows;
    if (text == m_pTable->GetCellText(row, column))
        return;
    KxSheetMessage message;
    if (!m_pTable->SetCellText(row, column, text, message))
    {
        m_pGrid->SetItemText(gridRow, column, m_pTable->GetCellText(row, column));
        m_pGrid->RedrawCell(gridRow, column);
        ShowMessageBox(message.text, message.title, MB_OK | MB_ICONINFORMATION);
        return;
    }
    m_pGrid->SetItemText(gridRow, column, text);
    const int planType = m_pTable->Family().PlanTypeColumn();
    if (column == KxBundleFamily::VertTypeColumn || column == planType)
    {
        UpdateCellStates(row);
        const bool vertical = column == KxBundleFamily::VertTypeColumn;
        RefreshPreview(vertical, TypeTextToIndex(text));
    }
}

void CKxPretensionBundleDlg::RefreshPreviews(int gridRow)
{
    const int row = gridRow - kFixedRows;
    RefreshPreview(true, TypeTextToIndex(m_pTable->GetCellText(row, KxBundleFamily::VertTypeColumn)));
    RefreshPreview(false, TypeTextToIndex(m_pTable->GetCellText(row, m_pTable->Family().PlanTypeColumn())));
}

void CKxPretensionBundleDlg::RefreshPreview(bool vertical, int type)
{
    CKgSketchWnd* preview = Preview(vertical);
    CKgDatabase* database = preview ? preview->Database() : nullptr;
    if (!database)
        return;
    int& shown = vertical ? m_iShownVertType : m_iShownPlanType;
    if (type == shown)
    {
        const CKgBlockRecord* model = database->ModelSpace();
        for (int i = 0; model && i < model->GetEntityCount(); ++i)
            if (CKgEntity* entity = model->EntityAt(i); entity && IsDimension(entity))
                entity->SetColorIndex(kDimensionNormal);
    }
    else
    {
        database->RemoveAllEntity();
        m_pSamples->Draw(vertical, type);
        preview->ZoomAll();
        shown = type;
    }
    RedrawPreview(vertical);
}

void CKxPretensionBundleDlg::HighlightColumn(int column)
{
    const int planType = m_pTable->Family().PlanTypeColumn();
    if (column <= KxBundleFamily::VertTypeColumn || column == planType || column >= m_pTable->GetColumnCount())
        return;
    const bool vertical = column < planType;
    CKgSketchWnd* preview = Preview(vertical);
    CKgDatabase* database = preview ? preview->Database() : nullptr;
    if (!database)
        return;
    const CString symbol = m_pGrid->GetItemText(1, column);
    if (CKgDimension* dimension = database->GetDimensionByText(symbol.str().c_str()))
    {
        dimension->SetColorIndex(kDimensionActive);
        RedrawPreview(vertical);
    }
}

void CKxPretensionBundleDlg::RedrawPreview(bool vertical)
{
    if (wxWindow* window = FindWindow(vertical ? kIdVertPreview : kIdPlanPreview))
    {
        window->Refresh();
        window->Update();
    }
}

void CKxPretensionBundleDlg::OnAppend()
{
    m_pTable->Append();
    FillGrid();
    const int last = m_pGrid->GetRowCount() - 1;
    m_pGrid->EnsureVisible(last, 1);
}

void CKxPretensionBundleDlg::OnInsert()
{
    int first = 0, last = 0;
    if (!SelectedRows(first, last) || !m_pTable->Insert(first - kFixedRows))
        return;
    FillGrid();
    SelectRows(first + 1, last + 1);
}

void CKxPretensionBundleDlg::OnDelete()
{
    int first = 0, last = 0;
    if (!SelectedRows(first, last))
        return;
    if (ShowMessageBox(L"删除钢束无法恢复，是否删除所选钢束？", L"确认删除", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (!m_pTable->Remove(first - kFixedRows, last - kFixedRows))
        return;
    m_pGrid->SetSelectedRange(-1, -1, -1, -1, FALSE);
    m_pGrid->SetFocusCell(-1, -1);
    FillGrid();
}

void CKxPretensionBundleDlg::OnMoveUp()
{
    int first = 0, last = 0;
    if (!SelectedRows(first, last) || !m_pTable->MoveUp(first - kFixedRows, last - kFixedRows))
        return;
    FillGrid();
    SelectRows(first - 1, last - 1);
}

void CKxPretensionBundleDlg::OnMoveDown()
{
    int first = 0, last = 0;
    if (!SelectedRows(first, last) || !m_pTable->MoveDown(first - kFixedRows, last - kFixedRows))
        return;
    FillGrid();
    SelectRows(first + 1, last + 1);
}

void CKxPretensionBundleDlg::OnSort()
{
    KxSheetMessage message;
    if (!m_pTable->Sort(message))
    {
        ShowMessageBox(message.text, message.title, MB_OK);
        return;
    }
    FillGrid();
}

std::function<bool(CString& path)> CKxPretensionBundleDlg::s_promptImportFile;

void CKxPretensionBundleDlg::OnImport()
{
    CString path;
    if (s_promptImportFile)
    {
        if (!s_promptImportFile(path))
            return;
    }
    else
    {
        wxFileDialog dialog(this, wxEmptyString, wxEmptyString, wxEmptyString,
                            L"预应力数据导入(最终)(*.xls)|*.xls;*.XLS", wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        if (dialog.ShowModal() != wxID_OK)
            return;
        path = FromWx(dialog.GetPath());
    }
    ImportBundleTable(path);
}

void CKxPretensionBundleDlg::ImportBundleTable(const CString& path)
{
    // The worksheet's rows replace the table's, as the frame's import
    // replaces the tendon tables.
    if (m_pTable->GetBundleCount() > 0 &&
        ShowMessageBox(L"预应力表格数据已经存在，是否仍然需要导入？", L"确认保存", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    int nextKey = m_pTable->GetNextKey();
    std::vector<std::unique_ptr<CKxStrandBundle>> bundles;
    KxSheetMessage message;
    if (!ReadBundleWorksheet(path, m_pTable->Family(), {}, m_pTable->GetSegmentCount(), nextKey, bundles, message))
    {
        ShowMessageBox(message.text, message.title, MB_OK | MB_ICONINFORMATION);
        return;
    }
    std::vector<const CKxStrandBundle*> rows;
    for (const auto& bundle : bundles)
        rows.push_back(bundle.get());
    m_pTable->SetBundles(rows);
    FillGrid();
    CString done;
    done.Format(L"已从工作表“%s”导入钢束%d根，替换了表格中原有的行。", m_pTable->Family().worksheet.GetString(),
                static_cast<int>(rows.size()));
    ShowMessageBox(done, L"导入完成", MB_OK | MB_ICONINFORMATION);
}

void CKxPretensionBundleDlg::OnOk()
{
    KxSheetMessage message;
    if (!GetBundleData(message))
    {
        ShowMessageBox(message.text, message.title, MB_OK | MB_ICONINFORMATION);
        return;
    }
    EndModal(wxID_OK);
}
