#include "CKxCheckHoleSteel.h"

#include "CArchive.h"
#include "CTextArchive.h"

void CKxCheckHoleSteel::ParamInit()
{
    *this = CKxCheckHoleSteel();
}

void CKxCheckHoleSteel::ParamClear()
{
    m_iVersion = 1;
    m_RingBar.ParamClear();
    m_VertBar.ParamClear();
    m_RadialBar.ParamClear();
    m_dRadialLength = 0.0;
    m_iPlanRingCount = 0;
    m_iVertRingCount = 0;
    m_dPlanCover = 0.0;
    m_dVertCover = 0.0;
    m_dRingSpace = 0.0;
    m_iVertBarCount = 0;
}

int CKxCheckHoleSteel::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    if (m_dRadialLength <= 0.0)
        AddDataErrorInfo(L"E检查孔中径向钢筋长度小于等于0", messages, maxCount, count);
    if (m_iPlanRingCount <= 0)
        AddDataErrorInfo(L"E检查孔中环向钢筋的平面环数小于等于0", messages, maxCount, count);
    if (m_iVertRingCount <= 0)
        AddDataErrorInfo(L"E检查孔中环向钢筋的竖向环数小于等于0", messages, maxCount, count);
    if (m_dPlanCover <= 0.0)
        AddDataErrorInfo(L"E检查孔中环向钢筋平面保护层小于等于0", messages, maxCount, count);
    if (m_dVertCover <= 0.0)
        AddDataErrorInfo(L"E检查孔中环向钢筋竖向保护层小于等于0", messages, maxCount, count);
    if (m_dRingSpace <= 0.0)
        AddDataErrorInfo(L"E检查孔中环向钢筋间距小于等于0", messages, maxCount, count);
    if (m_iVertBarCount <= 0)
        AddDataErrorInfo(L"E检查孔中竖向钢筋根数小于等于0", messages, maxCount, count);
    return count - start;
}

void CKxCheckHoleSteel::ParamScale(double factor)
{
    m_dRadialLength *= factor;
    m_dPlanCover *= factor;
    m_dVertCover *= factor;
    m_dRingSpace *= factor;
}

void CKxCheckHoleSteel::StoringOnVer01(CTextArchive& ar) const
{
    StoringMember(ar, m_RingBar);
    StoringMember(ar, m_VertBar);
    StoringMember(ar, m_RadialBar);
    ar << m_dRadialLength << m_iPlanRingCount << m_iVertRingCount << m_dPlanCover << m_dVertCover
        << m_dRingSpace << m_iVertBarCount;
}

void CKxCheckHoleSteel::StoringOnVer01(CArchive& ar) const
{
    StoringMember(ar, m_RingBar);
    StoringMember(ar, m_VertBar);
    StoringMember(ar, m_RadialBar);
    ar << m_dRadialLength << m_iPlanRingCount << m_iVertRingCount << m_dPlanCover << m_dVertCover
        << m_dRingSpace << m_iVertBarCount;
}

int CKxCheckHoleSteel::LoadingOnVer01(CTextArchive& ar)
{
    LoadingMember(ar, m_RingBar);
    LoadingMember(ar, m_VertBar);
    LoadingMember(ar, m_RadialBar);
    ar >> m_dRadialLength >> m_iPlanRingCount >> m_iVertRingCount >> m_dPlanCover >> m_dVertCover
        >> m_dRingSpace >> m_iVertBarCount;
    return 1;
}

int CKxCheckHoleSteel::LoadingOnVer01(CArchive& ar)
{
    LoadingMember(ar, m_RingBar);
    LoadingMember(ar, m_VertBar);
    LoadingMember(ar, m_RadialBar);
    ar >> m_dRadialLength >> m_iPlanRingCount >> m_iVertRingCount >> m_dPlanCover >> m_dVertCover
        >> m_dRingSpace >> m_iVertBarCount;
    return 1;
}
