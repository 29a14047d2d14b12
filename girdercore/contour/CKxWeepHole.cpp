#include "CKxWeepHole.h"

#include "CArchive.h"
#include "CTextArchive.h"

void CKxWeepHole::ParamInit()
{
    *this = CKxWeepHole();
}

void CKxWeepHole::ParamClear()
{
    m_iVersion = 1;
    m_dDiameter = 0.0;
    m_dDistance = 0.0;
}

int CKxWeepHole::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    if (m_dDiameter <= 0.0)
        AddDataErrorInfo(L"E底板泄水孔直径小于等于0", messages, maxCount, count);
    if (m_dDistance <= 0.0)
        AddDataErrorInfo(L"E底板泄水孔距离中线小于等于0", messages, maxCount, count);
    return count - start;
}

void CKxWeepHole::ParamScale(double factor)
{
    m_dDiameter *= factor;
    m_dDistance *= factor;
}

void CKxWeepHole::StoringOnVer01(CTextArchive& ar) const
{
    ar << m_dDiameter << m_dDistance;
}

void CKxWeepHole::StoringOnVer01(CArchive& ar) const
{
    ar << m_dDiameter << m_dDistance;
}

int CKxWeepHole::LoadingOnVer01(CTextArchive& ar)
{
    ar >> m_dDiameter >> m_dDistance;
    return 1;
}

int CKxWeepHole::LoadingOnVer01(CArchive& ar)
{
    ar >> m_dDiameter >> m_dDistance;
    return 1;
}
