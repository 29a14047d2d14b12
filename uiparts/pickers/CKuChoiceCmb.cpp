#include "CKuChoiceCmb.h"
#include "WxText.h"

bool CKuChoiceCmb::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
{
    return wxComboBox::Create(parent, id, wxString(), pos, size, 0, nullptr, wxCB_READONLY | wxCB_DROPDOWN);
}

void CKuChoiceCmb::ConsumeSelectionChanges()
{
    Bind(wxEVT_COMBOBOX, &CKuChoiceCmb::OnSelectionEvent, this);
}

void CKuChoiceCmb::OnSelectionEvent(wxCommandEvent&)
{
    OnCbnSelchange(); // not skipped: the owner does not see the change
}

void CKuChoiceCmb::Items::ResetContent()
{
    m_box.Clear();
}

int CKuChoiceCmb::Items::AddString(const CString& text)
{
    return m_box.Append(ToWx(text));
}

int CKuChoiceCmb::Items::GetCount() const
{
    return static_cast<int>(m_box.GetCount());
}

CString CKuChoiceCmb::Items::GetLBText(int index) const
{
    if (index < 0 || index >= GetCount())
        return CString();
    return FromWx(m_box.GetString(static_cast<unsigned>(index)));
}

int CKuChoiceCmb::Items::SetCurSel(int index)
{
    if (index < 0 || index >= GetCount())
    {
        m_box.SetSelection(wxNOT_FOUND);
        return -1;
    }
    m_box.SetSelection(index);
    return index;
}

int CKuChoiceCmb::Items::GetCurSel() const
{
    return m_box.GetSelection();
}
