#include "CKgEditValueDlg.h"

#include "WxDialogUnits.h"

#include <wx/button.h>
#include <wx/icon.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

CKgEditValueDlg::CKgEditValueDlg(wxWindow* parent)
    : wxDialog(parent, kDialogId, L"修改数据", wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxDEFAULT_DIALOG_STYLE)
{
    // The layout in dialog units: 240 × 54, group (7, 7) 173 × 36, edit
    // (16, 21) 154 × 12, OK (189, 10) and Cancel (189, 27) 44 × 14.
    const WxDialogUnits units(this);
    SetClientSize(units.Size(240, 54));
    new wxStaticBox(this, wxID_ANY, L"新值：", units.At(7, 7), units.Size(173, 36));
    m_edit =
        new wxTextCtrl(this, kEditId, wxEmptyString, units.At(16, 21), units.Size(154, 12), wxTE_PROCESS_ENTER);
    auto* ok = new wxButton(this, wxID_OK, L"确定", units.At(189, 10), units.Size(44, 14));
    new wxButton(this, wxID_CANCEL, L"取消", units.At(189, 27), units.Size(44, 14));
    ok->SetDefault();
    SetAffirmativeId(wxID_OK);
    SetEscapeId(wxID_CANCEL);
    m_edit->Bind(wxEVT_TEXT_ENTER,
                 [this](wxCommandEvent&)
                 {
                     if (Validate() && TransferDataFromWindow())
                         EndModal(wxID_OK);
                 });
}

void CKgEditValueDlg::OnInitDialog()
{
    m_edit->ChangeValue(wxString(m_strValue.GetString()));
    m_edit->SelectAll();
    m_edit->SetFocus();
    if (!m_strCaption.IsEmpty())
        SetTitle(wxString(m_strCaption.GetString()));
    if (m_hIcon && m_hIcon->IsOk())
        SetIcon(*m_hIcon);
}

int CKgEditValueDlg::DoModal()
{
    OnInitDialog();
    const int result = ShowModal();
    if (result == wxID_OK)
        m_strValue = CString(m_edit->GetValue().wc_str());
    return result;
}
