#include "CKxStrandKeySheet.h"

#include "CArchive.h"

namespace
{
void AddRange(CArray<int, int>& list, int first, int last)
{
    for (int key = first; key <= last; ++key)
        list.Add(key);
}

void AddKeys(CArray<int, int>& list, std::initializer_list<int> keys)
{
    for (int key : keys)
        list.Add(key);
}

void StoreList(CArchive& ar, const CArray<int, int>& list)
{
    ar << list.GetSize();
    for (int i = 0; i < list.GetSize(); ++i)
        ar << list[i];
}

void LoadList(CArchive& ar, CArray<int, int>& list)
{
    list.RemoveAll();
    int count = 0;
    ar >> count;
    for (int i = 0; i < count; ++i)
    {
        int key = 0;
        ar >> key;
        list.Add(key);
    }
}
} // namespace

CKxStrandKeySheet::CKxStrandKeySheet()
{
    InitData();
}

void CKxStrandKeySheet::ParamInit()
{
    m_iVersion = 1;
    InitData();
}

void CKxStrandKeySheet::ParamClear()
{
    m_iVersion = 1;
    m_aSideWebOut.RemoveAll();
    m_aSideWebInner.RemoveAll();
    m_aMidWeb.RemoveAll();
    m_aBoxCenter.RemoveAll();
}

void CKxStrandKeySheet::InitData()
{
    m_aSideWebOut.RemoveAll();
    m_aSideWebInner.RemoveAll();
    m_aMidWeb.RemoveAll();
    m_aBoxCenter.RemoveAll();
    FillSideWebOut();
    FillMidWeb();
    FillSideWebInner();
    FillBoxCenter();
}

void CKxStrandKeySheet::FillSideWebOut()
{
    AddKeys(m_aSideWebOut, {1001, 1002, 1004, 1005, 1007, 1008, 1009, 1010, 1012, 1014});
    AddRange(m_aSideWebOut, 2001, 2012);
    AddRange(m_aSideWebOut, 5001, 5007);
    AddRange(m_aSideWebOut, 6001, 6010);
}

void CKxStrandKeySheet::FillMidWeb()
{
    AddKeys(m_aMidWeb, {1001, 1003, 1004, 1006, 1007, 1008, 1009, 1011, 1013, 1015});
    AddRange(m_aMidWeb, 2001, 2012);
    AddRange(m_aMidWeb, 5001, 5007);
    AddKeys(m_aMidWeb, {6011, 6019});
}

void CKxStrandKeySheet::FillSideWebInner()
{
    AddKeys(m_aSideWebInner, {1001, 1003, 1004, 1006, 1007, 1008, 1009, 1011, 1013, 1015});
}

void CKxStrandKeySheet::FillBoxCenter()
{
    AddKeys(m_aBoxCenter, {3001, 3002, 3003, 4001});
}

int CKxStrandKeySheet::FindKey(int key, const CArray<int, int>* list)
{
    if (list == nullptr)
        return -1;
    for (int i = list->GetSize() - 1; i >= 0; --i)
        if ((*list)[i] == key)
            return i;
    return -1;
}

bool CKxStrandKeySheet::HasKey(int key, bool midWeb, int* location, int* index) const
{
    auto answer = [&](int where, int at) {
        if (location)
            *location = where;
        if (index)
            *index = at;
        return true;
    };
    if (const int i = FindSideWebOutKey(key); i != -1)
        return answer(SideWebOut, i);
    if (const int m = FindMidWeb(key); midWeb && m != -1)
        return answer(MidWeb, m);
    if (const int i = FindSideWebInnerKey(key); i != -1)
        return answer(SideWebInner, i);
    if (const int i = FindBoxCenter(key); i != -1)
        return answer(BoxCenter, i);
    return false;
}

void CKxStrandKeySheet::StoringOnVer01(CArchive& ar) const
{
    // The middle-web list is stored before the inner one.
    StoreList(ar, m_aSideWebOut);
    StoreList(ar, m_aMidWeb);
    StoreList(ar, m_aSideWebInner);
    StoreList(ar, m_aBoxCenter);
}

int CKxStrandKeySheet::LoadingOnVer01(CArchive& ar)
{
    LoadList(ar, m_aSideWebOut);
    LoadList(ar, m_aMidWeb);
    LoadList(ar, m_aSideWebInner);
    LoadList(ar, m_aBoxCenter);
    return 1;
}
