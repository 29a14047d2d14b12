#include "CKxInputNameDlg.h"
#include "WxText.h"

#include "MessageSink.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

CKxInputNameDlg::CKxInputNameDlg(wxWindow* parent) : CKuIconDialog(128u, 313u, parent)
{
    CreateDialog(wxString(L"名称："));
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, wxString(L"名称："));
    m_pName = new wxTextCtrl(box->GetStaticBox(), kIdName, wxEmptyString, wxDefaultPosition, wxSize(200, -1));
    box->Add(m_pName, 0, wxEXPAND | wxALL, 6);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    auto* ok = new wxButton(this, wxID_OK, wxString(L"确定"));
    ok->SetDefault();
    buttons->Add(ok, 0, wxBOTTOM, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, wxString(L"取消")));
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(box, 1, wxEXPAND | wxALL, 8);
    top->Add(buttons, 0, wxTOP | wxRIGHT, 12);
    SetSizerAndFit(top);
    Bind(wxEVT_BUTTON, &CKxInputNameDlg::OnOk, this, wxID_OK);
    m_pName->SetFocus();
}

bool CKxInputNameDlg::IsInUse(const std::vector<CString>& names, const CString& name)
{
    for (auto it = names.rbegin(); it != names.rend(); ++it)
    {
        if (*it == name)
            return true;
    }
    return false;
}

void CKxInputNameDlg::OnOk(wxCommandEvent&)
{
    const CString name = FromWx(m_pName->GetValue());
    if (IsInUse(m_names, name))
    {
        ShowMessageBox(kDuplicate, kDuplicateTitle, MB_OK | MB_ICONINFORMATION);
        return;
    }
    m_strName = name;
    EndModal(wxID_OK);
}
