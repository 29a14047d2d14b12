#include "CKuHoopCmb.h"
#include "WxText.h"

#include "CKuHoopWndDlg.h"
#include "KuHoopTexts.h"

bool CKuHoopCmb::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
{
    if (!CKuChoiceCmb::Create(parent, id, pos, size))
        return false;
    ConsumeSelectionChanges();
    return true;
}

int CKuHoopCmb::RunLayoutDialog(CKuHoopWndDlg& dialog)
{
    return dialog.DoModal();
}

void CKuHoopCmb::OnCbnSelchange()
{
    if (m_set.GetPBCount() == 0 || GetSelection() != 0)
        return;
    auto* dialog = new CKuHoopWndDlg(nullptr);
    dialog->m_set = m_set;
    if (RunLayoutDialog(*dialog) == wxID_OK)
    {
        int starts[CKuHoopSet::kMaxHoops], ends[CKuHoopSet::kMaxHoops], count = 0;
        dialog->m_set.GetHoop(starts, ends, count);
        m_set.SetHoop(starts, ends, count);
        SetString(0, ToWx(KuHoop::UserDefinedItem(count)));
        SetSelection(0);
    }
    dialog->Destroy();
}
