#include "CKxAirVent.h"

#include "CArchive.h"
#include "CTextArchive.h"

void CKxAirVent::ParamInit()
{
    *this = CKxAirVent();
}

void CKxAirVent::ParamClear()
{
    m_iVersion = 1;
    m_dDiameter = 0.0;
    m_dDistance = 0.0;
}

int CKxAirVent::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    if (m_dDiameter <= 0.0)
        AddDataErrorInfo(L"E腹板通气孔直径小于等于0", messages, maxCount, count);
    if (m_dDistance <= 0.0)
        AddDataErrorInfo(L"E腹板通气孔距离顶板距离小于等于0", messages, maxCount, count);
    return count - start;
}

void CKxAirVent::ParamScale(double factor)
{
    m_dDiameter *= factor;
    m_dDistance *= factor;
}

void CKxAirVent::StoringOnVer01(CTextArchive& ar) const
{
    ar << m_dDiameter << m_dDistance;
}

void CKxAirVent::StoringOnVer01(CArchive& ar) const
{
    ar << m_dDiameter << m_dDistance;
}

int CKxAirVent::LoadingOnVer01(CTextArchive& ar)
{
    ar >> m_dDiameter >> m_dDistance;
    return 1;
}

int CKxAirVent::LoadingOnVer01(CArchive& ar)
{
    ar >> m_dDiameter >> m_dDistance;
    return 1;
}
