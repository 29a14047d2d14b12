#include "CKxSupportSet.h"

#include "CArchive.h"
#include "CTextArchive.h"

void CKxSupportSet::ParamInit()
{
    *this = CKxSupportSet();
}

void CKxSupportSet::ParamClear()
{
    m_iVersion = 1;
    m_dEndDistance = 0.0;
    m_iSupportCount = 0;
    m_iPierSupportCount = 0;
    m_dSupportEdge = 0.0;
    m_dPierSupportEdge = 0.0;
}

int CKxSupportSet::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    if (m_dEndDistance < 0.0)
        AddDataErrorInfo(L"E支座距离梁端小于0", messages, maxCount, count);
    if (m_dSupportEdge < 0.0)
        AddDataErrorInfo(L"E台顶支座边距0", messages, maxCount, count);
    if (m_dPierSupportEdge < 0.0)
        AddDataErrorInfo(L"E墩顶支座边距0", messages, maxCount, count);
    return count - start;
}

void CKxSupportSet::ParamScale(double factor)
{
    m_dEndDistance *= factor;
    m_dSupportEdge *= factor;
    m_dPierSupportEdge *= factor;
}

void CKxSupportSet::StoringOnVer01(CTextArchive& ar) const
{
    ar << m_dEndDistance << m_iSupportCount << m_iPierSupportCount << m_dSupportEdge << m_dPierSupportEdge;
}

void CKxSupportSet::StoringOnVer01(CArchive& ar) const
{
    ar << m_dEndDistance << m_iSupportCount << m_iPierSupportCount << m_dSupportEdge << m_dPierSupportEdge;
}

int CKxSupportSet::LoadingOnVer01(CTextArchive& ar)
{
    ar >> m_dEndDistance >> m_iSupportCount >> m_iPierSupportCount >> m_dSupportEdge >> m_dPierSupportEdge;
    return 1;
}

int CKxSupportSet::LoadingOnVer01(CArchive& ar)
{
    ar >> m_dEndDistance >> m_iSupportCount >> m_iPierSupportCount >> m_dSupportEdge >> m_dPierSupportEdge;
    return 1;
}
