#include "CKgEditValueDlg.h"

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
    const auto at = [this](int x, int y) { return ConvertDialogToPixels(wxPoint(x, y)); };
    const auto size = [this](int w, int h) { return ConvertDialogToPixels(wxSize(w, h)); };
    SetClientSize(size(240, 54));
    new wxStaticBox(this, wxID_ANY, L"新值：", at(7, 7), size(173, 36));
    m_edit = new wxTextCtrl(this, kEditId, wxEmptyString, at(16, 21), size(154, 12), wxTE_PROCESS_ENTER);
    auto* ok = new wxButton(this, wxID_OK, L"确定", at(189, 10), size(44, 14));
    new wxButton(this, wxID_CANCEL, L"取消", at(189, 27), size(44, 14));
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
