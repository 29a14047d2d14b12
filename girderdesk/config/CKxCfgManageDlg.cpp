#include "CKxCfgManageDlg.h"

#include "CKxDrawConfigBinding.h"
#include "CKxInputNameDlg.h"
#include "ResourceTable.h"
#include "WxText.h"

#include <wx/button.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stdpaths.h>

#include <filesystem>

namespace
{
// The folder of the running program, where the editor library is staged.
CString ProgramFolder()
{
    const std::filesystem::path exe(wxStandardPaths::Get().GetExecutablePath().ToStdString());
    return CString::FromUtf8(exe.parent_path().string());
}

// The application icon 128 of the resource chain; null when missing.
wxIcon ApplicationIcon()
{
    wxIcon icon;
    const CResourceTable* module = CResourceTable::Find(128, CResourceTable::Kind::Image);
    const std::string path = module ? module->ImagePath(128) : std::string();
    if (path.empty())
        return icon;
    wxLogNull quiet;
    wxImage image;
    if (image.LoadFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG))
        icon.CopyFromBitmap(wxBitmap(image));
    return icon;
}
}

CKxCfgManageDlg::CKxCfgManageDlg(wxWindow* parent, const CString& folder)
    : CKuIconDialog(128u, 312u, parent), m_list(folder)
{
    CreateDialog(wxString(L"配置管理"));
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, wxString(L"配置列表："));
    m_pList = new wxListBox(box->GetStaticBox(), kIdList, wxDefaultPosition, wxSize(220, 260), 0, nullptr,
                            wxLB_SINGLE | wxLB_ALWAYS_SB);
    box->Add(m_pList, 1, wxEXPAND | wxALL, 4);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    buttons->Add(new wxButton(this, kIdNew, wxString(L"新建")), 0, wxBOTTOM, 6);
    buttons->Add(new wxButton(this, kIdEdit, wxString(L"编辑")), 0, wxBOTTOM, 6);
    buttons->Add(new wxButton(this, kIdDelete, wxString(L"删除")));
    // Closes the manager, as Esc does (a window manager's close box may be missing).
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_CANCEL, wxString(L"关闭")), 0, wxTOP | wxBOTTOM, 8);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(box, 1, wxEXPAND | wxALL, 8);
    top->Add(buttons, 0, wxEXPAND | wxTOP | wxRIGHT, 16);
    SetSizerAndFit(top);
    Bind(wxEVT_BUTTON, &CKxCfgManageDlg::OnNewConfig, this, kIdNew);
    Bind(wxEVT_BUTTON, &CKxCfgManageDlg::OnEditConfig, this, kIdEdit);
    Bind(wxEVT_LISTBOX_DCLICK, &CKxCfgManageDlg::OnEditConfig, this, kIdList);
    Bind(wxEVT_BUTTON, &CKxCfgManageDlg::OnDeleteConfig, this, kIdDelete);
    m_pList->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) { m_list.Select(event.GetSelection()); });
}

BOOL CKxCfgManageDlg::OnInitDialog()
{
    CKuIconDialog::OnInitDialog();
    m_list.Fill();
    ShowList();
    return TRUE;
}

void CKxCfgManageDlg::ShowList()
{
    m_pList->Clear();
    for (const CString& name : m_list.Names())
        m_pList->Append(ToWx(name));
    if (m_list.GetSelection() >= 0)
        m_pList->SetSelection(m_list.GetSelection());
}

int CKxCfgManageDlg::EditConfig(wxWindow* parent, CString& path)
{
    const wxIcon icon = ApplicationIcon();
    return CKxDrawConfigBinding::EditConfig(parent, path, CKxDrawConfigBinding::LibraryPath(ProgramFolder()),
                                            icon.IsOk() ? &icon : nullptr);
}

void CKxCfgManageDlg::OnNewConfig(wxCommandEvent&)
{
    CKxInputNameDlg dialog(this);
    dialog.m_names = m_list.NamesInUse();
    if (dialog.DoModal() != wxID_OK)
        return;
    m_list.NewConfig(dialog.m_strName);
    ShowList();
}

void CKxCfgManageDlg::OnEditConfig(wxCommandEvent&)
{
    CString path;
    if (!m_list.SelectedPath(path))
        return;
    EditConfig(this, path);
    // A configuration saved under another name in the editor shows now.
    m_list.Fill();
    ShowList();
}

void CKxCfgManageDlg::OnDeleteConfig(wxCommandEvent&)
{
    m_list.DeleteConfig();
    ShowList();
}
