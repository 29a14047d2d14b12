#include "CDrawConfig9Dlg.h"

#include "CDrawConfigSaveAs.h"
#include "CKdParamGridCtrl.h"
#include "MessageSink.h"
#include "WxText.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/imaglist.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/treectrl.h>

namespace
{
// The tree's seven 16 x 15 images, drawn here: 1 the root's, 5 a group's.
wxImageList* TreeImages()
{
    auto* images = new wxImageList(16, 15, true, 7);
    for (int k = 0; k < 7; ++k)
    {
        wxBitmap bitmap(16, 15);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        if (k == 1)
        {
            dc.SetPen(wxPen(wxColour(128, 96, 0)));
            dc.SetBrush(wxBrush(wxColour(255, 208, 64)));
            dc.DrawRectangle(1, 4, 14, 10);
            dc.DrawRectangle(1, 2, 6, 3);
        }
        else
        {
            dc.SetPen(wxPen(wxColour(0, 64, 128)));
            dc.SetBrush(wxBrush(wxColour(160, 200, 240)));
            dc.DrawRectangle(3, 1, 10, 13);
            dc.DrawLine(5, 5, 11, 5);
            dc.DrawLine(5, 8, 11, 8);
        }
        dc.SelectObject(wxNullBitmap);
        images->Add(bitmap, *wxWHITE);
    }
    return images;
}
}

CDrawConfig9Dlg::CDrawConfig9Dlg(wxWindow* parent, const CString& path, const wxIcon* icon, int nameCapacity)
    : wxDialog(parent, wxID_ANY, wxString(L"绘图参数"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_editor(path, nameCapacity)
{
    if (icon && icon->IsOk())
        m_icon = *icon;
    CreateControls();
}

void CDrawConfig9Dlg::CreateControls()
{
    auto* styleBox = new wxStaticBoxSizer(wxHORIZONTAL, this, wxString(L"绘图样式："));
    styleBox->Add(new wxStaticText(styleBox->GetStaticBox(), wxID_ANY, wxString(L"当前样式：")), 0,
                  wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_pStyle = new wxComboBox(styleBox->GetStaticBox(), kIdStyle, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                              nullptr, wxCB_READONLY | wxCB_DROPDOWN);
    styleBox->Add(m_pStyle, 1, wxEXPAND);

    auto* paramBox = new wxStaticBoxSizer(wxHORIZONTAL, this, wxString(L"绘图参数："));
    m_pTree = new wxTreeCtrl(paramBox->GetStaticBox(), kIdTree, wxDefaultPosition, wxSize(170, 380),
                             wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_SINGLE | wxBORDER_SUNKEN);
    m_pTree->AssignImageList(TreeImages());
    paramBox->Add(m_pTree, 0, wxEXPAND | wxRIGHT, 6);
    m_pGrid = new CKdParamGridCtrl(paramBox->GetStaticBox(), kIdGrid);
    m_pGrid->SetMinSize(wxSize(300, 380));
    paramBox->Add(m_pGrid, 1, wxEXPAND);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, kIdDefault, wxString(L"默认")), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, kIdSaveAs, wxString(L"另存")), 0, wxRIGHT, 6);
    buttons->AddStretchSpacer();
    auto* ok = new wxButton(this, wxID_OK, wxString(L"确定"));
    ok->SetDefault();
    buttons->Add(ok, 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, wxString(L"取消")));

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(styleBox, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    top->Add(paramBox, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    top->Add(buttons, 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(top);

    Bind(wxEVT_BUTTON, &CDrawConfig9Dlg::OnBnClickedOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CDrawConfig9Dlg::OnBnClickedDefault, this, kIdDefault);
    Bind(wxEVT_BUTTON, &CDrawConfig9Dlg::OnBnClickedSaveAs, this, kIdSaveAs);
    Bind(wxEVT_COMBOBOX, &CDrawConfig9Dlg::OnCbnSelchangeStyle, this, kIdStyle);
    Bind(wxEVT_TREE_SEL_CHANGED, &CDrawConfig9Dlg::OnTvnSelchangedGroup, this, kIdTree);
    m_pGrid->Bind(wxEVT_PG_CHANGING, &CDrawConfig9Dlg::OnPropertyChanging, this);
    m_pGrid->Bind(wxEVT_PG_CHANGED, &CDrawConfig9Dlg::OnPropertyChanged, this);
}

CDrawConfig9Dlg::~CDrawConfig9Dlg()
{
    // The controls are destroyed after this part of the dialog: the grid
    // ends its edit and the tree drops its selection as they go, and neither
    // may reach a handler here (a text left in the editor would be checked
    // against rows already gone).
    m_pGrid->GetGrid()->EditorsValueWasNotModified();
    m_pGrid->Unbind(wxEVT_PG_CHANGING, &CDrawConfig9Dlg::OnPropertyChanging, this);
    m_pGrid->Unbind(wxEVT_PG_CHANGED, &CDrawConfig9Dlg::OnPropertyChanged, this);
    Unbind(wxEVT_COMBOBOX, &CDrawConfig9Dlg::OnCbnSelchangeStyle, this, kIdStyle);
    Unbind(wxEVT_TREE_SEL_CHANGED, &CDrawConfig9Dlg::OnTvnSelchangedGroup, this, kIdTree);
}

int CDrawConfig9Dlg::DoModal()
{
    OnInitDialog();
    return ShowModal();
}

void CDrawConfig9Dlg::OnInitDialog()
{
    if (m_icon.IsOk())
        SetIcon(m_icon);
    m_editor.Open();
    SetTitle(ToWx(m_editor.Caption()));
    FillStyleList();
    FillGroupTree();
}

void CDrawConfig9Dlg::FillStyleList()
{
    m_pStyle->Clear();
    const std::vector<CString> names = m_editor.StyleNames();
    for (const CString& name : names)
        m_pStyle->Append(ToWx(name));
    const int current = CDrawConfigEditor::IndexOfName(names, m_editor.GetConfigFileName());
    m_pStyle->SetSelection(current >= 0 ? current : wxNOT_FOUND);
}

void CDrawConfig9Dlg::FillGroupTree()
{
    // The properties point at rows, the rows at items: both go first.
    m_pGrid->GetGrid()->Clear();
    m_bFilling = true;
    m_pTree->DeleteAllItems();
    m_nodes.clear();
    m_editor.FillGroupTree();
    const std::vector<CDrawConfigEditor::TreeNode>& nodes = m_editor.TreeNodes();
    const wxTreeItemId root = m_pTree->AddRoot(ToWx(nodes[0].text), 1, 1);
    m_nodes.push_back(root);
    for (size_t k = 1; k < nodes.size(); ++k)
        m_nodes.push_back(m_pTree->AppendItem(root, ToWx(nodes[k].text), 5, 5));
    m_pTree->Expand(root);
    m_pTree->SelectItem(m_nodes[static_cast<size_t>(m_editor.GetTreeSelection())]);
    m_bFilling = false;
    ShowGroupItems();
}

void CDrawConfig9Dlg::ShowGroupItems()
{
    m_pGrid->ShowRows(m_editor.Grid().Rows());
}

wxTreeItemId CDrawConfig9Dlg::FindNode(const wxString& text) const
{
    for (const wxTreeItemId& node : m_nodes)
    {
        if (m_pTree->GetItemText(node) == text)
            return node;
    }
    return wxTreeItemId();
}

void CDrawConfig9Dlg::OnTvnSelchangedGroup(wxTreeEvent& event)
{
    if (m_bFilling)
        return;
    for (size_t k = 0; k < m_nodes.size(); ++k)
    {
        if (m_nodes[k] == event.GetItem())
        {
            m_pGrid->GetGrid()->CommitChangesFromEditor();
            m_pGrid->GetGrid()->Clear();
            m_editor.SelectNode(static_cast<int>(k));
            ShowGroupItems();
            return;
        }
    }
}

void CDrawConfig9Dlg::OnPropertyChanging(wxPropertyGridEvent& event)
{
    CKdParamGridRow* row = CKdParamGridCtrl::RowOf(event.GetProperty());
    if (!row)
        return;
    wxVariant value = event.GetValue();
    const CString text = FromWx(event.GetProperty()->ValueToString(value));
    const CKdParamGridModel::Check check = CKdParamGridModel::CheckText(*row, text);
    if (check == CKdParamGridModel::Check::Accepted)
        return;
    event.Veto();
    event.SetValidationFailureBehavior(wxPG_VFB_STAY_IN_PROPERTY | wxPG_VFB_MARK_CELL);
    ShowMessageBox(CKdParamGridModel::CheckMessage(check, *row), L"提示", MB_OK | MB_ICONINFORMATION);
}

void CDrawConfig9Dlg::OnPropertyChanged(wxPropertyGridEvent& event)
{
    if (CKdParamGridRow* row = CKdParamGridCtrl::RowOf(event.GetProperty()))
        CKdParamGridModel::SetText(*row, FromWx(event.GetProperty()->GetValueAsString()));
}

void CDrawConfig9Dlg::OnBnClickedOk(wxCommandEvent&)
{
    // An edit still open in the grid counts as typed.
    m_pGrid->GetGrid()->CommitChangesFromEditor();
    m_editor.Ok();
    EndModal(wxID_OK);
}

void CDrawConfig9Dlg::OnBnClickedDefault(wxCommandEvent&)
{
    m_pGrid->GetGrid()->Clear();
    if (!m_editor.Defaults())
    {
        ShowGroupItems();
        return;
    }
    // The document was reset: the window's tree and grid are rebuilt.
    FillGroupTree();
}

void CDrawConfig9Dlg::OnCbnSelchangeStyle(wxCommandEvent&)
{
    m_pGrid->GetGrid()->CommitChangesFromEditor();
    const CString name = FromWx(m_pStyle->GetStringSelection());
    m_pGrid->GetGrid()->Clear();
    if (!m_editor.ChangeStyle(name))
    {
        ShowGroupItems();
        return;
    }
    SetTitle(ToWx(m_editor.Caption()));
    FillGroupTree();
}

void CDrawConfig9Dlg::OnBnClickedSaveAs(wxCommandEvent&)
{
    m_pGrid->GetGrid()->CommitChangesFromEditor();
    CDrawConfigSaveAs dialog(this, m_editor.GetFolder(), m_icon.IsOk() ? &m_icon : nullptr,
                             m_editor.GetNameCapacity());
    if (dialog.ShowModal() != wxID_OK)
        return;
    m_editor.SaveAs(dialog.GetFileName());
    SetTitle(ToWx(m_editor.Caption()));
    FillStyleList();
}
