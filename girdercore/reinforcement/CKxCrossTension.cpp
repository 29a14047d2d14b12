#include "CKxCrossTension.h"

#include "CArchive.h"
#include "CTextArchive.h"

void CKxCrossTension::ParamInit()
{
    *this = CKxCrossTension();
}

void CKxCrossTension::ParamClear()
{
    m_iVersion = 1;
    m_Bar = CKxSteelDiameter(CKrEnum::SteelHRB400, 12);
    m_dTransSpace = 0.0;
    m_dVertSpace = 0.0;
    m_iExist = 0;
}

int CKxCrossTension::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    if (m_dTransSpace <= 0.0)
        AddDataErrorInfo(L"E拉力钢筋横向间距小于等于0", messages, maxCount, count);
    if (m_dVertSpace <= 0.0)
        AddDataErrorInfo(L"E拉力钢筋竖向间距小于等于0", messages, maxCount, count);
    return count - start;
}

void CKxCrossTension::ParamScale(double factor)
{
    m_dTransSpace *= factor;
    m_dVertSpace *= factor;
}

void CKxCrossTension::StoringOnVer01(CTextArchive& ar) const
{
    StoringMember(ar, m_Bar);
    ar << m_dTransSpace << m_dVertSpace << m_iExist;
}

void CKxCrossTension::StoringOnVer01(CArchive& ar) const
{
    StoringMember(ar, m_Bar);
    ar << m_dTransSpace << m_dVertSpace << m_iExist;
}

int CKxCrossTension::LoadingOnVer01(CTextArchive& ar)
{
    LoadingMember(ar, m_Bar);
    ar >> m_dTransSpace >> m_dVertSpace >> m_iExist;
    return 1;
}

int CKxCrossTension::LoadingOnVer01(CArchive& ar)
{
    LoadingMember(ar, m_Bar);
    ar >> m_dTransSpace >> m_dVertSpace >> m_iExist;
    return 1;
}
