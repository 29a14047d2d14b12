#include "CKuHoopAddDlg.h"
#include "WxText.h"

#include "CKuChoiceCmb.h"
#include "CKuLibraryResources.h"
#include "KuHoopTexts.h"
#include "MessageSink.h"

#include <wx/button.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

CKuHoopAddDlg::CKuHoopAddDlg(wxWindow* parent)
    : CKuCodeDialog(KuLibraryIcon(IDI_KU_HOOP), 130u, parent, "增加箍筋", wxSize(208, 70))
{
}

void CKuHoopAddDlg::BuildControls()
{
    new wxStaticBox(this, wxID_ANY, wxString::FromUTF8("箍筋参数："), At(7, 7), Size(136, 56));
    new wxStaticText(this, wxID_ANY, wxString::FromUTF8("箍筋起始："), At(16, 19));
    new wxStaticText(this, wxID_ANY, wxString::FromUTF8("箍筋终止："), At(16, 40));
    m_startCmb = new CKuChoiceCmb;
    m_startCmb->Create(this, IDC_START, At(56, 17), Width(80));
    m_endCmb = new CKuChoiceCmb;
    m_endCmb->Create(this, IDC_END, At(56, 38), Width(80));
    auto* ok = new wxButton(this, wxID_OK, wxString::FromUTF8("确定"), At(148, 11), Size(54, 15));
    new wxButton(this, wxID_CANCEL, wxString::FromUTF8("取消"), At(148, 33), Size(54, 15));
    ok->SetDefault();
    Bind(wxEVT_BUTTON, &CKuHoopAddDlg::OnOK, this, wxID_OK);
}

BOOL CKuHoopAddDlg::OnInitDialog()
{
    CKuCodeDialog::OnInitDialog();
    SetTitle(wxString::FromUTF8(m_nModify ? "修改箍筋" : "增加箍筋"));
    for (CKuChoiceCmb* combo : {m_startCmb, m_endCmb})
    {
        combo->Clear();
        for (int bar = 1; bar <= m_nPBCount; ++bar)
            combo->Append(ToWx(KuHoop::BarItem(bar)));
    }
    m_startCmb->SetSelection(m_nStart >= 0 && m_nStart < m_nPBCount ? m_nStart : wxNOT_FOUND);
    m_endCmb->SetSelection(m_nEnd >= 0 && m_nEnd < m_nPBCount ? m_nEnd : wxNOT_FOUND);
    return TRUE;
}

void CKuHoopAddDlg::OnOK(wxCommandEvent&)
{
    const int start = m_startCmb->GetSelection();
    const int end = m_endCmb->GetSelection();
    if (start < 0 || end < 0 || start >= end)
    {
        ShowMessageBox(KuHoop::kOrderText, KuHoop::kOrderCaption, MB_OK | MB_ICONINFORMATION);
        return;
    }
    m_nStart = start;
    m_nEnd = end;
    EndModal(wxID_OK);
}
