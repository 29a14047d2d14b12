#include "CKxAuxiliarySteel.h"

#include "CArchive.h"
#include "CTextArchive.h"

void CKxAuxiliarySteel::ParamInit()
{
    *this = CKxAuxiliarySteel();
}

void CKxAuxiliarySteel::ParamClear()
{
    m_iVersion = 1;
    m_Bar.ParamClear();
    m_dTransSpace = 0.0;
    m_dLongSpace = 0.0;
    m_dVertSpace = 0.0;
    m_iQuincunx = 0;
}

int CKxAuxiliarySteel::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    if (m_dTransSpace <= 0.0)
        AddDataErrorInfo(L"E架立钢筋横向间距小于等于0", messages, maxCount, count);
    if (m_dLongSpace <= 0.0)
        AddDataErrorInfo(L"E架立钢筋纵向间距小于等于0", messages, maxCount, count);
    if (m_dVertSpace <= 0.0)
        AddDataErrorInfo(L"E架立钢筋竖向间距小于等于0", messages, maxCount, count);
    return count - start;
}

void CKxAuxiliarySteel::ParamScale(double factor)
{
    m_dTransSpace *= factor;
    m_dLongSpace *= factor;
    m_dVertSpace *= factor;
}

void CKxAuxiliarySteel::StoringOnVer01(CTextArchive& ar) const
{
    StoringMember(ar, m_Bar);
    ar << m_dTransSpace << m_dLongSpace << m_dVertSpace << m_iQuincunx;
}

void CKxAuxiliarySteel::StoringOnVer01(CArchive& ar) const
{
    StoringMember(ar, m_Bar);
    ar << m_dTransSpace << m_dLongSpace << m_dVertSpace << m_iQuincunx;
}

int CKxAuxiliarySteel::LoadingOnVer01(CTextArchive& ar)
{
    LoadingMember(ar, m_Bar);
    ar >> m_dTransSpace >> m_dLongSpace >> m_dVertSpace >> m_iQuincunx;
    return 1;
}

int CKxAuxiliarySteel::LoadingOnVer01(CArchive& ar)
{
    LoadingMember(ar, m_Bar);
    ar >> m_dTransSpace >> m_dLongSpace >> m_dVertSpace >> m_iQuincunx;
    return 1;
}
