#include "CKdParamItem.h"

#include "CArray.h"
#include "WinCrt.h"

CKdParamItem::CKdParamItem(const CString& name, const CString& description, Type type, void* value,
                           const CString& range, int flag)
    : m_strName(name), m_strDescription(description), m_Type(type), m_pValue(value),
      m_strRange(range), m_nFlag(flag)
{
}

CKdParamItem::CKdParamItem(const CString& name, const CString& description)
    : m_strName(name), m_strDescription(description), m_Type(TypeGroup)
{
}

CKdParamItem::~CKdParamItem()
{
    Free();
}

CKdParamItem* CKdParamItem::AddGroup(const CString& name, const CString& description, int showMode)
{
    m_Items.push_back(std::make_unique<CKdParamItem>(name, description));
    m_Items.back()->m_nShowMode = showMode;
    return m_Items.back().get();
}

CKdParamItem* CKdParamItem::AddItem(const CString& name, const CString& description, Type type,
                                    void* value, const CString& range, int flag)
{
    m_Items.push_back(std::make_unique<CKdParamItem>(name, description, type, value, range, flag));
    return m_Items.back().get();
}

CKdParamItem* CKdParamItem::ItemIndex(int index) const
{
    if (index < 0 || index >= GetItemCount())
        return nullptr;
    return m_Items[static_cast<size_t>(index)].get();
}

void CKdParamItem::Free()
{
    while (!m_Items.empty())
        m_Items.pop_back();
}

int CKdParamItem::GetListString(CStringArray& out, const CString& list)
{
    out.RemoveAll();
    if (list.IsEmpty())
        return 0;
    int start = 0;
    for (int bar = list.Find(L'|'); bar >= 0; bar = list.Find(L'|', start))
    {
        out.Add(list.Mid(start, bar - start));
        start = bar + 1;
    }
    out.Add(list.Mid(start));
    return out.GetSize();
}

int CKdParamItem::GetIndexFromList(const CString& value, const CString& list)
{
    CStringArray pieces;
    const int count = GetListString(pieces, list);
    for (int i = 0; i < count; ++i)
    {
        if (pieces[i] == value)
            return i;
    }
    return -1;
}

int CKdParamItem::SaveValue(const CString& text)
{
    if (m_pValue == nullptr)
        return 1;
    switch (m_Type)
    {
    case TypeReal:
        *static_cast<double*>(m_pValue) = _wtof(text);
        break;
    case TypeText:
        *static_cast<CString*>(m_pValue) = text;
        break;
    case TypeList:
    {
        // An index of -1 would make the stored choice meaningless; keep the value.
        const int index = GetIndexFromList(text, m_strRange);
        if (index < 0)
            return 0;
        *static_cast<int*>(m_pValue) = index;
        break;
    }
    case TypeInteger:
        *static_cast<int*>(m_pValue) = _wtoi(text);
        break;
    default:
        break;
    }
    return 1;
}
