#include "CKuHoopTempDlg.h"

#include "CKuChoiceCmb.h"
#include "CKuLibraryResources.h"
#include "KuHoopTemplate.h"

#include <wx/button.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

CKuHoopTempDlg::CKuHoopTempDlg(wxWindow* parent) : CKuIconDialog(KuLibraryIcon(IDI_KU_HOOP), 134u, parent) {}

bool CKuHoopTempDlg::CreateControls()
{
    if (m_legsCmb)
        return true;
    if (!CreateDialog(wxString::FromUTF8("箍筋模板")))
        return false;
    const auto at = [this](int x, int y) { return ConvertDialogToPixels(wxPoint(x, y)); };
    const auto size = [this](int w, int h) { return ConvertDialogToPixels(wxSize(w, h)); };
    SetClientSize(size(302, 82));
    new wxStaticBox(this, wxID_ANY, wxString::FromUTF8("箍筋参数："), at(7, 5), size(288, 52));
    new wxStaticText(this, wxID_ANY, wxString::FromUTF8("点筋个数："), at(15, 19));
    m_barsEdit = new wxTextCtrl(this, IDC_BARS, wxString(), at(59, 17), wxSize(size(90, 12).x, -1), wxTE_READONLY);
    new wxStaticText(this, wxID_ANY, wxString::FromUTF8("箍筋肢数："), at(156, 19));
    m_legsCmb = new CKuChoiceCmb;
    m_legsCmb->Create(this, IDC_LEGS, at(197, 17), wxSize(size(90, 12).x, -1));
    new wxStaticText(this, wxID_ANY, wxString::FromUTF8("箍筋样式："), at(15, 38));
    m_layoutCmb = new CKuChoiceCmb;
    m_layoutCmb->Create(this, IDC_LAYOUT, at(58, 36), wxSize(size(229, 12).x, -1));
    auto* ok = new wxButton(this, wxID_OK, wxString::FromUTF8("确定"), at(171, 63), size(54, 15));
    new wxButton(this, wxID_CANCEL, wxString::FromUTF8("取消"), at(241, 63), size(54, 15));
    ok->SetDefault();
    Bind(wxEVT_BUTTON, &CKuHoopTempDlg::OnOK, this, wxID_OK);
    m_legsCmb->Bind(wxEVT_COMBOBOX, &CKuHoopTempDlg::OnLegsChange, this);
    return true;
}

int CKuHoopTempDlg::DoModal()
{
    if (!CreateControls())
        return wxID_CANCEL;
    return CKuIconDialog::DoModal();
}

void CKuHoopTempDlg::DoDataExchange(bool saveAndValidate)
{
    if (!m_barsEdit || saveAndValidate)
        return;
    m_barsEdit->ChangeValue(wxString::Format("%d", m_nPBCount));
}

BOOL CKuHoopTempDlg::OnInitDialog()
{
    CKuIconDialog::OnInitDialog();
    TransferDataToWindow();
    m_layoutCmb->Disable();
    m_legsCmb->Clear();
    for (const CString& legs : KuHoopTemplate::LegChoices(m_strXmlPath, m_nPBCount))
        m_legsCmb->Append(wxString(legs.GetString()));
    if (m_legsCmb->GetCount() == 0)
        return TRUE;
    m_legsCmb->SetSelection(0);
    FillLayout();
    return TRUE;
}

void CKuHoopTempDlg::FillLayout()
{
    m_layoutCmb->Clear();
    m_layoutCmb->Enable();
    const int chosen = m_legsCmb->GetSelection();
    if (chosen < 0)
        return;
    const CString legs(m_legsCmb->GetString(static_cast<unsigned>(chosen)).wc_str());
    const KuHoopTemplate::Layout layout = KuHoopTemplate::ReadLayout(m_strXmlPath, m_nPBCount, legs);
    if (!layout.valid)
        return;
    std::copy(layout.starts, layout.starts + layout.count, m_nHoopStart);
    std::copy(layout.ends, layout.ends + layout.count, m_nHoopEnd);
    m_nHoopCount = layout.count;
    m_layoutCmb->Append(wxString(layout.description.GetString()));
    m_layoutCmb->SetSelection(0);
}

void CKuHoopTempDlg::OnLegsChange(wxCommandEvent&)
{
    FillLayout();
}

void CKuHoopTempDlg::OnOK(wxCommandEvent&)
{
    const int chosen = m_layoutCmb->GetSelection();
    if (chosen < 0)
        return; // nothing to take: the dialog stays open
    m_nChoose = chosen;
    EndModal(wxID_OK);
}
