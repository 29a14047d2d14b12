#include "CKxAuxiliarySteel.h"

#include "CArchive.h"
#include "CTextArchive.h"

CKxAuxiliarySteel::CKxAuxiliarySteel(const CKxAuxiliarySteel& src) : CKxDataOperator(src)
{
    ParamCopy(src);
}

CKxAuxiliarySteel& CKxAuxiliarySteel::operator=(const CKxAuxiliarySteel& src)
{
    ParamCopy(src);
    return *this;
}

void CKxAuxiliarySteel::ParamInit()
{
    ParamCopy(CKxAuxiliarySteel());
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

void CKxAuxiliarySteel::ParamCopy(const CKxAuxiliarySteel& src)
{
    m_iVersion = src.m_iVersion;
    m_Bar = src.m_Bar;
    m_dTransSpace = src.m_dTransSpace;
    m_dLongSpace = src.m_dLongSpace;
    m_dVertSpace = src.m_dVertSpace;
    m_iQuincunx = src.m_iQuincunx;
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
