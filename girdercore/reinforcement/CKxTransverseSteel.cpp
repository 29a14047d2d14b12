#include "CKxTransverseSteel.h"

#include "CArchive.h"
#include "CTextArchive.h"

void CKxTransverseSteel::ParamInit()
{
    *this = CKxTransverseSteel();
}

void CKxTransverseSteel::ParamClear()
{
    m_iVersion = 1;
    for (CKxSteelDiameter& bar : m_Bars)
        bar.ParamClear();
    m_dSpace = 0.0;
    m_dSlabBarExtend = 0.0;
    m_iBottomClosed = 0;
    m_iLapMode = 0;
}

int CKxTransverseSteel::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    if (m_dSpace <= 0.0)
        AddDataErrorInfo(L"E横向钢筋间距小于等于0", messages, maxCount, count);
    return count - start;
}

void CKxTransverseSteel::ParamScale(double factor)
{
    m_dSpace *= factor;
    m_dSlabBarExtend *= factor;
}

void CKxTransverseSteel::StoringOnVer01(CTextArchive& ar) const
{
    for (const CKxSteelDiameter& bar : m_Bars)
        StoringMember(ar, bar);
    ar << m_dSpace << m_dSlabBarExtend << m_iBottomClosed << m_iLapMode;
}

void CKxTransverseSteel::StoringOnVer01(CArchive& ar) const
{
    for (const CKxSteelDiameter& bar : m_Bars)
        StoringMember(ar, bar);
    ar << m_dSpace << m_dSlabBarExtend << m_iBottomClosed << m_iLapMode;
}

int CKxTransverseSteel::LoadingOnVer01(CTextArchive& ar)
{
    for (CKxSteelDiameter& bar : m_Bars)
        LoadingMember(ar, bar);
    ar >> m_dSpace >> m_dSlabBarExtend >> m_iBottomClosed >> m_iLapMode;
    return 1;
}

int CKxTransverseSteel::LoadingOnVer01(CArchive& ar)
{
    for (CKxSteelDiameter& bar : m_Bars)
        LoadingMember(ar, bar);
    ar >> m_dSpace >> m_dSlabBarExtend >> m_iBottomClosed >> m_iLapMode;
    return 1;
}
