#include "CKxSteelFabric.h"

#include "CArchive.h"
#include "CTextArchive.h"

void CKxSteelFabric::ParamInit()
{
    *this = CKxSteelFabric();
}

void CKxSteelFabric::ParamClear()
{
    m_iVersion = 1;
    m_iDiameter = 16;
    m_dSpace = 0.0;
}

int CKxSteelFabric::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    if (m_dSpace <= 0.0)
        AddDataErrorInfo(L"E钢筋网间距小于等于0", messages, maxCount, count);
    return count - start;
}

void CKxSteelFabric::ParamScale(double factor)
{
    m_dSpace *= factor;
}

void CKxSteelFabric::StoringOnVer01(CTextArchive& ar) const
{
    ar << m_iDiameter << m_dSpace;
}

void CKxSteelFabric::StoringOnVer01(CArchive& ar) const
{
    ar << m_iDiameter << m_dSpace;
}

int CKxSteelFabric::LoadingOnVer01(CTextArchive& ar)
{
    ar >> m_iDiameter >> m_dSpace;
    return 1;
}

int CKxSteelFabric::LoadingOnVer01(CArchive& ar)
{
    ar >> m_iDiameter >> m_dSpace;
    return 1;
}
