#include "CKuComboItems.h"

void CKuComboItemList::ResetContent()
{
    m_items.clear();
    m_selected = -1;
}

int CKuComboItemList::AddString(const CString& text)
{
    m_items.push_back(text);
    return GetCount() - 1;
}

CString CKuComboItemList::GetLBText(int index) const
{
    return (index >= 0 && index < GetCount()) ? m_items[static_cast<size_t>(index)] : CString();
}

int CKuComboItemList::SetCurSel(int index)
{
    m_selected = (index >= 0 && index < GetCount()) ? index : -1;
    return m_selected;
}
