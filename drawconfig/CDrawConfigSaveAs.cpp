#include "CDrawConfigSaveAs.h"

#include "CDrawConfigEditor.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CDrawConfigSaveAs::CDrawConfigSaveAs(wxWindow* parent, const CString& folder, const wxIcon* icon, int nameCapacity)
    : wxDialog(parent, wxID_ANY, wxString(L"另存配置")), m_strFolder(folder), m_nNameCapacity(nameCapacity)
{
    if (icon && icon->IsOk())
        SetIcon(*icon);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, wxString(L"配置名称："));
    auto* fields = new wxFlexGridSizer(2, 2, 6, 6);
    fields->AddGrowableCol(1);
    fields->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, wxString(L"文件名称：")), 0, wxALIGN_CENTER_VERTICAL);
    m_pName = new wxTextCtrl(box->GetStaticBox(), kIdName, wxEmptyString, wxDefaultPosition, wxSize(220, -1));
    m_pName->SetMaxLength(static_cast<unsigned long>(nameCapacity > 1 ? nameCapacity - 1 : 1));
    fields->Add(m_pName, 1, wxEXPAND);
    fields->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, wxString(L"保存类型：")), 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(new wxTextCtrl(box->GetStaticBox(), kIdType, wxString(L"XML文件(*.XML)"), wxDefaultPosition,
                               wxDefaultSize, wxTE_READONLY),
                1, wxEXPAND);
    box->Add(fields, 1, wxEXPAND | wxALL, 6);

    auto* buttons = new wxBoxSizer(wxVERTICAL);
    auto* save = new wxButton(this, wxID_OK, wxString(L"保存"));
    save->SetDefault();
    buttons->Add(save, 0, wxBOTTOM, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, wxString(L"取消")));

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(box, 1, wxEXPAND | wxALL, 8);
    top->Add(buttons, 0, wxTOP | wxRIGHT, 14);
    SetSizerAndFit(top);
    Bind(wxEVT_BUTTON, &CDrawConfigSaveAs::OnOk, this, wxID_OK);
    m_pName->SetFocus();
}

void CDrawConfigSaveAs::OnOk(wxCommandEvent&)
{
    CString name(m_pName->GetValue().ToStdWstring().c_str());
    if (!CDrawConfigEditor::CheckSaveAsName(m_strFolder, name, m_nNameCapacity))
        return;
    m_strFileName = name;
    EndModal(wxID_OK);
}
