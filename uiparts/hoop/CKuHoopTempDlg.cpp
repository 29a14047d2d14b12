#include "CKuHoopTempDlg.h"
#include "WxText.h"

#include "CKuChoiceCmb.h"
#include "CKuLibraryResources.h"
#include "KuHoopTemplate.h"

#include <wx/button.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

CKuHoopTempDlg::CKuHoopTempDlg(wxWindow* parent)
    : CKuCodeDialog(KuLibraryIcon(IDI_KU_HOOP), 134u, parent, "箍筋模板", wxSize(302, 82))
{
}

void CKuHoopTempDlg::BuildControls()
{
    new wxStaticBox(this, wxID_ANY, wxString::FromUTF8("箍筋参数："), At(7, 5), Size(288, 52));
    new wxStaticText(this, wxID_ANY, wxString::FromUTF8("点筋个数："), At(15, 19));
    m_barsEdit = new wxTextCtrl(this, IDC_BARS, wxString(), At(59, 17), Width(90), wxTE_READONLY);
    new wxStaticText(this, wxID_ANY, wxString::FromUTF8("箍筋肢数："), At(156, 19));
    m_legsCmb = new CKuChoiceCmb;
    m_legsCmb->Create(this, IDC_LEGS, At(197, 17), Width(90));
    new wxStaticText(this, wxID_ANY, wxString::FromUTF8("箍筋样式："), At(15, 38));
    m_layoutCmb = new CKuChoiceCmb;
    m_layoutCmb->Create(this, IDC_LAYOUT, At(58, 36), Width(229));
    auto* ok = new wxButton(this, wxID_OK, wxString::FromUTF8("确定"), At(171, 63), Size(54, 15));
    new wxButton(this, wxID_CANCEL, wxString::FromUTF8("取消"), At(241, 63), Size(54, 15));
    ok->SetDefault();
    Bind(wxEVT_BUTTON, &CKuHoopTempDlg::OnOK, this, wxID_OK);
    m_legsCmb->Bind(wxEVT_COMBOBOX, &CKuHoopTempDlg::OnLegsChange, this);
}

void CKuHoopTempDlg::DoDataExchange(bool saveAndValidate)
{
    if (!m_barsEdit || saveAndValidate)
        return;
    m_barsEdit->ChangeValue(wxString::Format("%d", m_nPBCount));
}

BOOL CKuHoopTempDlg::OnInitDialog()
{
    CKuCodeDialog::OnInitDialog();
    TransferDataToWindow();
    m_layoutCmb->Disable();
    m_legsCmb->Clear();
    for (const CString& legs : KuHoopTemplate::LegChoices(m_strXmlPath, m_nPBCount))
        m_legsCmb->Append(ToWx(legs));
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
    const CString legs = FromWx(m_legsCmb->GetString(static_cast<unsigned>(chosen)));
    const KuHoopTemplate::Layout layout = KuHoopTemplate::ReadLayout(m_strXmlPath, m_nPBCount, legs);
    if (!layout.valid)
        return;
    std::copy(layout.starts, layout.starts + layout.count, m_nHoopStart);
    std::copy(layout.ends, layout.ends + layout.count, m_nHoopEnd);
    m_nHoopCount = layout.count;
    m_layoutCmb->Append(ToWx(layout.description));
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
