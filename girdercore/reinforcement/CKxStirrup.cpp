#include "CKxStirrup.h"

#include "CArchive.h"
#include "CTextArchive.h"

void CKxStirrup::ParamInit()
{
    *this = CKxStirrup();
}

void CKxStirrup::ParamClear()
{
    m_iVersion = 1;
    m_Bar.ParamClear();
    m_dSpace = 0.0;
}

int CKxStirrup::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    if (m_dSpace <= 0.0)
        AddDataErrorInfo(L"E箍筋纵向间距小于等于0", messages, maxCount, count);
    return count - start;
}

void CKxStirrup::ParamScale(double factor)
{
    m_dSpace *= factor;
}

void CKxStirrup::StoringOnVer01(CTextArchive& ar) const
{
    StoringMember(ar, m_Bar);
    ar << m_dSpace;
}

void CKxStirrup::StoringOnVer01(CArchive& ar) const
{
    StoringMember(ar, m_Bar);
    ar << m_dSpace;
}

int CKxStirrup::LoadingOnVer01(CTextArchive& ar)
{
    LoadingMember(ar, m_Bar);
    ar >> m_dSpace;
    return 1;
}

int CKxStirrup::LoadingOnVer01(CArchive& ar)
{
    LoadingMember(ar, m_Bar);
    ar >> m_dSpace;
    return 1;
}
