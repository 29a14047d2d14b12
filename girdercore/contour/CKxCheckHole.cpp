#include "CKxCheckHole.h"

#include "CArchive.h"
#include "CTextArchive.h"

void CKxCheckHole::ParamInit()
{
    *this = CKxCheckHole();
}

void CKxCheckHole::ParamClear()
{
    m_iVersion = 1;
    m_dDiameter = 0.0;
    m_dDistance = 0.0;
}

int CKxCheckHole::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    if (m_dDiameter <= 0.0)
        AddDataErrorInfo(L"E检查孔直径小于等于0", messages, maxCount, count);
    if (m_dDistance <= 0.0)
        AddDataErrorInfo(L"E检查孔距离梁段值小于等于0", messages, maxCount, count);
    return count - start;
}

void CKxCheckHole::ParamScale(double factor)
{
    m_dDiameter *= factor;
    m_dDistance *= factor;
}

void CKxCheckHole::StoringOnVer01(CTextArchive& ar) const
{
    ar << m_dDiameter << m_dDistance;
}

void CKxCheckHole::StoringOnVer01(CArchive& ar) const
{
    ar << m_dDiameter << m_dDistance;
}

int CKxCheckHole::LoadingOnVer01(CTextArchive& ar)
{
    ar >> m_dDiameter >> m_dDistance;
    return 1;
}

int CKxCheckHole::LoadingOnVer01(CArchive& ar)
{
    ar >> m_dDiameter >> m_dDistance;
    return 1;
}
