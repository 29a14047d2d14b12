#include "CKuHoopWndDlg.h"

#include "CKuHoopAddDlg.h"
#include "CKuHoopTempDlg.h"
#include "CKuHoopView.h"
#include "CKuLibraryResources.h"
#include "KuHoopTexts.h"
#include "MessageSink.h"
#include "WxText.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/statbox.h>

wxRect CKuHoopWndDlg::ViewPlace()
{
    // Pixels of the classic 6 x 13 dialog font to dialog units (4 x 8 a
    // character), then to this dialog's pixels: the view keeps its place in
    // the frame whatever the font.
    const wxPoint topLeft = ConvertDialogToPixels(wxPoint(m_rcView.GetLeft() * 4 / 6, m_rcView.GetTop() * 8 / 13));
    const wxPoint bottomRight =
        ConvertDialogToPixels(wxPoint((m_rcView.GetRight() + 1) * 4 / 6, (m_rcView.GetBottom() + 1) * 8 / 13));
    return wxRect(topLeft, wxSize(bottomRight.x - topLeft.x, bottomRight.y - topLeft.y));
}

CKuHoopWndDlg::CKuHoopWndDlg(wxWindow* parent)
    : CKuCodeDialog(KuLibraryIcon(IDI_KU_HOOP), 129u, parent, "断面箍筋", wxSize(424, 353))
{
}

void CKuHoopWndDlg::BuildControls()
{
    new wxStaticBox(this, 1010, wxString::FromUTF8("箍筋示意："), At(7, 7), Size(410, 206));
    new wxStaticBox(this, wxID_ANY, wxString::FromUTF8("箍筋布置："), At(7, 219), Size(410, 109));
    m_list = new wxListCtrl(this, IDC_LIST, At(15, 230), Size(395, 91), wxLC_REPORT | wxBORDER_SUNKEN);
    new wxButton(this, IDC_TEMPLATE, wxString::FromUTF8("模版"), At(7, 333), Size(54, 15));
    new wxButton(this, wxID_OK, wxString::FromUTF8("确定"), At(298, 333), Size(54, 15));
    new wxButton(this, wxID_CANCEL, wxString::FromUTF8("取消"), At(365, 333), Size(54, 15));
    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, &CKuHoopWndDlg::OnListChange, this);
    m_list->Bind(wxEVT_LIST_ITEM_DESELECTED, &CKuHoopWndDlg::OnListChange, this);
    m_list->Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &CKuHoopWndDlg::OnListChange, this);
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, &CKuHoopWndDlg::OnListActivated, this);
    Bind(wxEVT_CONTEXT_MENU, &CKuHoopWndDlg::OnContextMenu, this);
    Bind(wxEVT_BUTTON, &CKuHoopWndDlg::OnTemplateButton, this, IDC_TEMPLATE);
}

BOOL CKuHoopWndDlg::OnInitDialog()
{
    CKuCodeDialog::OnInitDialog();
    if (!m_view)
    {
        m_view = new CKuHoopView;
        m_view->m_set = m_set;
        m_view->Create(this, IDC_VIEW, ViewPlace());
    }
    const int bars = m_set.GetPBCount();
    m_list->ClearAll();
    m_list->AppendColumn(ToWx(KuHoop::ColumnHeader(0, bars)), wxLIST_FORMAT_CENTRE, 70);
    for (int column = 1; column <= bars; ++column)
        m_list->AppendColumn(ToWx(KuHoop::ColumnHeader(column, bars)), wxLIST_FORMAT_CENTRE, 50);
    for (int k = 0; k < m_set.GetHoopCount(); ++k)
        AppendRow(m_set.GetStart(k), m_set.GetEnd(k));
    SyncView(-1);
    return TRUE;
}

void CKuHoopWndDlg::WriteRow(int row, int start, int end)
{
    const std::vector<CString> cells = KuHoop::RowTexts(row, start, end, m_set.GetPBCount());
    for (size_t column = 0; column < cells.size(); ++column)
        m_list->SetItem(row, static_cast<int>(column), ToWx(cells[column]));
}

void CKuHoopWndDlg::AppendRow(int start, int end)
{
    const long row = m_list->InsertItem(m_list->GetItemCount(), wxString());
    WriteRow(static_cast<int>(row), start, end);
}

void CKuHoopWndDlg::RenumberRows()
{
    for (int k = 0; k < m_set.GetHoopCount() && k < m_list->GetItemCount(); ++k)
        WriteRow(k, m_set.GetStart(k), m_set.GetEnd(k));
}

int CKuHoopWndDlg::GetSelectedRow() const
{
    return m_list ? static_cast<int>(m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) : -1;
}

void CKuHoopWndDlg::SelectOnly(int row)
{
    constexpr long both = wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED;
    for (long r = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); r >= 0;
         r = m_list->GetNextItem(r, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        m_list->SetItemState(r, 0, both);
    if (row >= 0 && row < m_list->GetItemCount())
    {
        m_list->SetItemState(row, both, both);
        m_list->EnsureVisible(row);
    }
}

void CKuHoopWndDlg::SyncView(int selected)
{
    if (!m_view)
        return;
    m_view->m_set = m_set;
    m_view->m_nSelHoop = selected;
    m_view->Refresh();
}

void CKuHoopWndDlg::OnListChange(wxListEvent& event)
{
    event.Skip();
    SyncView(GetSelectedRow());
}

void CKuHoopWndDlg::OnListActivated(wxListEvent& event)
{
    event.Skip();
    SyncView(GetSelectedRow());
    OnModifyHoop();
}

void CKuHoopWndDlg::OnContextMenu(wxContextMenuEvent& event)
{
    const bool selected = GetSelectedRow() >= 0;
    wxMenu menu;
    menu.Append(ID_HOOP_ADD, wxString::FromUTF8("增加箍筋(&A)"));
    menu.AppendSeparator();
    menu.Append(ID_HOOP_MODIFY, wxString::FromUTF8("修改箍筋(&M)"))->Enable(selected);
    menu.Append(ID_HOOP_DELETE, wxString::FromUTF8("删除箍筋(&D)"))->Enable(selected);
    menu.AppendSeparator();
    menu.Append(ID_HOOP_SORT, wxString::FromUTF8("箍筋排序(&S)"));
    wxPoint at = event.GetPosition();
    at = at == wxDefaultPosition ? wxDefaultPosition : ScreenToClient(at);
    switch (GetPopupMenuSelectionFromUser(menu, at))
    {
    case ID_HOOP_ADD:
        OnAddHoop();
        break;
    case ID_HOOP_MODIFY:
        OnModifyHoop();
        break;
    case ID_HOOP_DELETE:
        OnDeleteHoop();
        break;
    case ID_HOOP_SORT:
        OnSortHoop();
        break;
    default:
        break;
    }
}

void CKuHoopWndDlg::OnAddHoop()
{
    if (m_set.IsFull())
    {
        ShowMessageBox(KuHoop::kFullText, KuHoop::kFullCaption, MB_OK | MB_ICONINFORMATION);
        return;
    }
    CKuHoopAddDlg dialog(this);
    dialog.m_nModify = 0;
    dialog.m_nPBCount = m_set.GetPBCount();
    dialog.m_nStart = 0;
    dialog.m_nEnd = m_set.GetPBCount() - 1;
    if (dialog.DoModal() != wxID_OK)
        return;
    AddHoop(dialog.m_nStart, dialog.m_nEnd);
}

bool CKuHoopWndDlg::AddHoop(int start, int end)
{
    const int existing = m_set.Find(start, end);
    if (existing >= 0)
    {
        ShowMessageBox(KuHoop::kExistsText, KuHoop::kExistsCaption, MB_OK | MB_ICONINFORMATION);
        SelectOnly(existing);
        return false;
    }
    if (start < 0 || end >= m_set.GetPBCount() || start >= end)
        return false;
    if (!m_set.Add(start, end))
    {
        ShowMessageBox(KuHoop::kFullText, KuHoop::kFullCaption, MB_OK | MB_ICONINFORMATION);
        return false;
    }
    AppendRow(start, end);
    const int row = m_set.GetHoopCount() - 1;
    SelectOnly(row);
    SyncView(row);
    return true;
}

void CKuHoopWndDlg::OnModifyHoop()
{
    const int row = GetSelectedRow();
    if (row < 0 || row >= m_set.GetHoopCount())
        return;
    CKuHoopAddDlg dialog(this);
    dialog.m_nModify = 1;
    dialog.m_nPBCount = m_set.GetPBCount();
    dialog.m_nStart = m_set.GetStart(row);
    dialog.m_nEnd = m_set.GetEnd(row);
    if (dialog.DoModal() != wxID_OK)
        return;
    ModifyHoop(row, dialog.m_nStart, dialog.m_nEnd);
}

bool CKuHoopWndDlg::ModifyHoop(int row, int start, int end)
{
    if (row < 0 || row >= m_set.GetHoopCount() || start < 0 || end >= m_set.GetPBCount() || start >= end)
        return false;
    const int other = m_set.Find(start, end, row);
    if (other >= 0)
    {
        ShowMessageBox(KuHoop::kExistsText, KuHoop::kExistsCaption, MB_OK | MB_ICONINFORMATION);
        SelectOnly(other);
        return false;
    }
    m_set.Modify(row, start, end);
    WriteRow(row, start, end);
    SyncView(row);
    if (m_view)
        m_view->Update();
    return true;
}

void CKuHoopWndDlg::OnDeleteHoop()
{
    if (ShowMessageBox(KuHoop::kDeleteText, KuHoop::kDeleteCaption, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    DeleteHoop(GetSelectedRow());
}

void CKuHoopWndDlg::DeleteHoop(int row)
{
    if (row < 0 || row >= m_set.GetHoopCount())
        return;
    m_list->DeleteItem(row);
    m_set.Delete(row);
    RenumberRows();
    const int next = row < m_set.GetHoopCount() ? row : row - 1;
    SelectOnly(next);
    SyncView(next);
}

void CKuHoopWndDlg::OnSortHoop()
{
    const int row = GetSelectedRow();
    const int start = row >= 0 ? m_set.GetStart(row) : -1, end = row >= 0 ? m_set.GetEnd(row) : -1;
    m_set.Sort();
    RenumberRows();
    const int selected = row >= 0 ? m_set.Find(start, end) : -1;
    SelectOnly(selected);
    SyncView(selected);
}

void CKuHoopWndDlg::ReplaceHoops(const int* starts, const int* ends, int count)
{
    m_list->DeleteAllItems();
    m_set.Clear();
    for (int k = 0; k < count && m_set.Add(starts[k], ends[k]); ++k)
        AppendRow(starts[k], ends[k]);
}

void CKuHoopWndDlg::OnTemplate()
{
    CKuHoopTempDlg dialog(this);
    dialog.m_strXmlPath = m_set.GetXmlPath();
    dialog.m_nPBCount = m_set.GetPBCount();
    if (dialog.DoModal() == wxID_OK)
        ReplaceHoops(dialog.m_nHoopStart, dialog.m_nHoopEnd, dialog.m_nHoopCount);
    const int last = m_set.GetHoopCount() - 1;
    SelectOnly(last);
    SyncView(last);
    m_list->SetFocus();
}

void CKuHoopWndDlg::OnTemplateButton(wxCommandEvent&)
{
    OnTemplate();
}
