#include "CKxLongStagSheet.h"

#include "CKuGridCtrl.h"
#include "CKxProject.h"
#include "KxFieldRanges.h"
#include "KxSheetControls.h"
#include "MessageSink.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <array>

namespace
{
constexpr DWORD kGridStyle =
    0x40000000 | 0x10000000 | 0x00200000 | 0x00800000 | 0x00010000; // child, visible, vertical bar, border, tab stop
constexpr UINT kCellFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
constexpr int kRowHeight = 24;
constexpr int kTextWidth = 440;

} // namespace

CKxLongStagSheet::CKxLongStagSheet(wxWindow* parent) : CKuIconDialog(128u, 331u, parent)
{
    OpenTabbedSheet(
        this, L"纵向分段", m_pTabs, kIdTabs,
        {{[this] { return CreateBasicPage(); }, L"基本构造"}, {[this] { return CreateCantiPage(); }, L"悬浇分段"}},
        &CKxLongStagSheet::OnOk);
}

CKxLongStagSheet::~CKxLongStagSheet()
{
    if (m_grid)
        m_grid->DestroyWindow();
}

wxPanel* CKxLongStagSheet::CreateBasicPage()
{
    auto* page = new wxPanel(m_pTabs, 329);
    auto* column = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* whole = AddBox(page, column, L"整体划分：");
    wxWindow* wholeBox = whole->GetStaticBox();
    AddExplanation(wholeBox, whole,
                   L"指定桥梁纵向划分尺寸，包括零号块宽度、边跨现浇段长度、边跨合拢段和中跨合拢段长度。", kTextWidth);
    wxFlexGridSizer* rows = AddRows(whole);
    m_pEdits[0] = AddLabelledEdit(wholeBox, rows, L"零号块长度：", kIdZeroBlock);
    m_pEdits[1] = AddLabelledEdit(wholeBox, rows, L"边跨现浇长：", kIdSideCast);
    m_pEdits[2] = AddLabelledEdit(wholeBox, rows, L"边跨合拢长：", kIdSideClosure);
    m_pEdits[3] = AddLabelledEdit(wholeBox, rows, L"中跨合拢长：", kIdMidClosure);

    wxStaticBoxSizer* start = AddBox(page, column, L"联起始端：");
    wxWindow* startBox = start->GetStaticBox();
    rows = AddRows(start);
    m_pEdits[5] = AddLabelledEdit(startBox, rows, L"槽口的宽度：", kIdStartWidth);
    m_pEdits[6] = AddLabelledEdit(startBox, rows, L"槽口的深度：", kIdStartDepth);
    m_pEdits[4] = AddLabelledEdit(startBox, rows, L"伸缩缝预留：", kIdJoint);

    wxStaticBoxSizer* end = AddBox(page, column, L"联终止端：");
    wxWindow* endBox = end->GetStaticBox();
    m_pSameEnd = new wxCheckBox(endBox, kIdSameEnd, wxString(L"参数和联起始端相同"));
    end->Add(m_pSameEnd, 0, wxLEFT | wxTOP, 6);
    rows = AddRows(end);
    m_pEdits[7] = AddLabelledEdit(endBox, rows, L"槽口的宽度：", kIdEndWidth);
    m_pEdits[8] = AddLabelledEdit(endBox, rows, L"槽口的深度：", kIdEndDepth);
    m_pEndJoint = AddLabelledEdit(endBox, rows, L"伸缩缝预留：", kIdEndJoint);
    m_pEndJoint->Disable();
    m_pEndJoint->GetPrevSibling()->Disable();
    column->AddSpacer(8);
    page->SetSizer(column);

    m_pSameEnd->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnSameEnd(); });
    // While the box is set the end notch follows the start's text; the end's
    // allowance always shows the start's (the project holds one width).
    m_pEdits[5]->Bind(wxEVT_TEXT,
                      [this](wxCommandEvent& event)
                      {
                          if (m_pSameEnd->GetValue())
                              m_pEdits[7]->ChangeValue(m_pEdits[5]->GetValue());
                          event.Skip();
                      });
    m_pEdits[6]->Bind(wxEVT_TEXT,
                      [this](wxCommandEvent& event)
                      {
                          if (m_pSameEnd->GetValue())
                              m_pEdits[8]->ChangeValue(m_pEdits[6]->GetValue());
                          event.Skip();
                      });
    m_pEdits[4]->Bind(wxEVT_TEXT,
                      [this](wxCommandEvent& event)
                      {
                          m_pEndJoint->ChangeValue(m_pEdits[4]->GetValue());
                          event.Skip();
                      });
    return page;
}

wxPanel* CKxLongStagSheet::CreateCantiPage()
{
    auto* page = new wxPanel(m_pTabs, 330);
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* whole = new wxStaticBoxSizer(wxVERTICAL, page, wxString(L"整体划分："));
    column->Add(whole, 1, wxEXPAND | wxALL, 8);
    wxWindow* box = whole->GetStaticBox();
    AddExplanation(box, whole,
                   L"指定壹号块和悬浇段的分段长度，从墩顶壹号块到跨中合拢段按顺序输入。例如：4*3.5+5*4+5*4.5，"
                   L"其中梁段长以m为单位。",
                   kTextWidth);
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    line->Add(new wxStaticText(box, wxID_ANY, wxString(L"分段表达式：")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_pExpression = new wxTextCtrl(box, kIdExpression);
    line->Add(m_pExpression, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    auto* apply = new wxButton(box, kIdApplySegments, wxString(L"应用分段"));
    line->Add(apply, 0, wxALIGN_CENTER_VERTICAL);
    whole->Add(line, 0, wxEXPAND | wxALL, 6);
    m_pGridFrame = new wxPanel(box, kIdGridFrame, wxDefaultPosition, wxSize(kTextWidth, 260));
    whole->Add(m_pGridFrame, 1, wxEXPAND | wxALL, 6);
    page->SetSizer(column);

    apply->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnApplySegments(); });
    m_pGridFrame->Bind(wxEVT_SIZE,
                       [this](wxSizeEvent& event)
                       {
                           FitGrid();
                           event.Skip();
                       });
    return page;
}

int CKxLongStagSheet::SetSheetData(const CKxProject& project)
{
    m_bundles = ListBundleSegments(project.m_Pretension);
    return m_data.SetSheetData(project);
}

bool CKxLongStagSheet::AcceptTendonsWithoutSegment()
{
    constexpr std::size_t kListed = 10;
    const int segments = m_data.m_Stag.m_iSegmentCount;
    const std::vector<KxBundleSegment> orphans = BundlesWithoutSegment(m_bundles, segments);
    m_orphans = Orphans::None;
    if (orphans.empty())
        return true;
    CString text;
    text.Format(L"修改后共有%d个梁段，下列%d根钢束所在的梁段将不存在：\n", segments, static_cast<int>(orphans.size()));
    for (std::size_t i = 0; i < orphans.size() && i < kListed; ++i)
        text += BundleSegmentText(orphans[i]) + L"\n";
    if (orphans.size() > kListed)
        text += L"……\n";
    text.AppendFormat(L"\n是：移到最后一个梁段（第%d梁段）\n否：从钢束表中删除\n取消：返回修改", segments);
    switch (ShowMessageBox(text, L"梁段划分", MB_YESNOCANCEL | MB_ICONQUESTION))
    {
    case IDYES: m_orphans = Orphans::MoveToLast; return true;
    case IDNO: m_orphans = Orphans::Remove; return true;
    default: return false;
    }
}

int CKxLongStagSheet::GetSheetData(CKxProject& project) const
{
    const int result = m_data.GetSheetData(project);
    const int segments = m_data.m_Stag.m_iSegmentCount;
    if (m_orphans == Orphans::MoveToLast)
        MoveBundlesToLastSegment(project.m_Pretension, segments);
    else if (m_orphans == Orphans::Remove)
        RemoveBundlesWithoutSegment(project.m_Pretension, segments);
    return result;
}

BOOL CKxLongStagSheet::OnInitDialog()
{
    CKuIconDialog::OnInitDialog();
    // Page 1: the fields shown, the box from the notches, the box rule once.
    m_pSameEnd->SetValue(m_data.EndSameAsStart());
    ShowBasic();
    OnSameEnd();
    m_pEndJoint->ChangeValue(m_pEdits[4]->GetValue());

    // Page 2: the grid in its frame.
    m_pExpression->ChangeValue(ToWx(m_data.m_strExpression));
    m_grid = std::make_unique<CKuGridCtrl>();
    const wxSize size = m_pGridFrame->GetClientSize();
    m_grid->Create(RECT{0, 0, size.x, size.y}, m_pGridFrame, kIdGrid, kGridStyle);
    m_grid->SetFont(SheetGridFont());
    FillGrid();
    FitGrid();
    m_pTabs->SetSelection(0);
    return TRUE;
}

void CKxLongStagSheet::ShowBasic()
{
    const std::array<double*, 9> fields = m_data.PageLengths();
    for (int i = 0; i < 9; ++i)
        ShowReal(m_pEdits[i], *fields[i]);
    m_pEndJoint->ChangeValue(m_pEdits[4]->GetValue());
}

bool CKxLongStagSheet::ReadBasic()
{
    const std::array<double*, 9> fields = m_data.PageLengths();
    for (int i = 0; i < 9; ++i)
    {
        // The zero block has a length; the other lengths may be 0 (none).
        if (!ReadReal(m_pEdits[i], *fields[i], i == 0 ? KxFieldRanges::kSize : KxFieldRanges::kLength))
            return false;
    }
    m_data.m_iSameEnd = m_pSameEnd->GetValue() ? 1 : 0;
    return true;
}

void CKxLongStagSheet::OnSameEnd()
{
    ReadBasic();
    m_data.m_iSameEnd = m_pSameEnd->GetValue() ? 1 : 0;
    const bool own = !m_data.m_iSameEnd;
    for (int i : {7, 8})
    {
        m_pEdits[i]->Enable(own);
        // The label before each end edit follows it.
        if (wxWindow* label = m_pEdits[i]->GetPrevSibling())
            label->Enable(own);
    }
    m_data.ApplySameEnd();
    ShowBasic();
}

void CKxLongStagSheet::OnApplySegments()
{
    m_data.m_strExpression = FromWx(m_pExpression->GetValue());
    KxSheetMessage message;
    if (!m_data.ApplySegments(message))
    {
        ShowMessageBox(message.text, message.title, MB_OK | MB_ICONINFORMATION);
        return;
    }
    FillGrid();
}

void CKxLongStagSheet::FillGrid()
{
    if (!m_grid)
        return;
    const std::vector<std::vector<CString>> cells = m_data.GridCells();
    CKuGridCtrl& grid = *m_grid;
    grid.SetEditable(TRUE);
    grid.EnableDragAndDrop(FALSE);
    grid.EnableTitleTips(FALSE);
    grid.SetRowCount(static_cast<int>(cells.size()));
    grid.SetColumnCount(2);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    grid.SetGridLineColor(RGB(255, 0, 0));
    for (int row = 0; row < grid.GetRowCount(); ++row)
    {
        for (int col = 0; col < 2; ++col)
        {
            GV_ITEM item;
            item.mask = GVIF_TEXT | GVIF_FORMAT;
            item.row = row;
            item.col = col;
            item.format = kCellFormat;
            item.text = cells[static_cast<size_t>(row)][static_cast<size_t>(col)];
            grid.SetItem(&item);
        }
        if (row > 0)
            grid.SetReadOnly(row, 0);
        grid.SetRowHeight(row, kRowHeight);
    }
    FitGrid();
}

void CKxLongStagSheet::FitGrid()
{
    if (!m_grid || !m_grid->GetWxWindow())
        return;
    const wxSize size = m_pGridFrame->GetClientSize();
    m_grid->GetWxWindow()->SetSize(0, 0, size.x, size.y);
    // The two columns share the width left of the vertical bar.
    const int width = std::max(m_grid->GetWxWindow()->GetClientSize().x - 2, 80);
    m_grid->SetColumnWidth(0, width / 3);
    m_grid->SetColumnWidth(1, width - width / 3);
    m_grid->ForceResetScrollBars();
    m_grid->GetWxWindow()->Refresh();
}

bool CKxLongStagSheet::ReadGridBack()
{
    if (!m_grid)
        return true;
    std::vector<std::vector<CString>> cells;
    for (int row = 0; row < m_grid->GetRowCount(); ++row)
        cells.push_back({m_grid->GetItemText(row, 0), m_grid->GetItemText(row, 1)});
    const int bad = m_data.ReadGrid(cells);
    if (bad == 0)
        return true;
    m_grid->SetSelectedRange(bad, 1, bad, 1);
    m_grid->SetFocusCell(bad, 1);
    m_grid->EnsureVisible(bad, 1);
    CString label;
    label.Format(L"第%d段的分段长度", bad);
    AcceptReal(m_grid->GetWxWindow(), label, cells[static_cast<size_t>(bad)][1], CKxLongStagData::SegmentLengthRange());
    return false;
}

void CKxLongStagSheet::OnOk(wxCommandEvent&)
{
    // A field or segment length that holds no number is named and selected,
    // and the sheet stays open.
    if (!ReadBasic() || !ReadGridBack())
        return;
    m_data.m_strExpression = FromWx(m_pExpression->GetValue());
    if (!AcceptTendonsWithoutSegment())
        return;
    EndModal(wxID_OK);
}
