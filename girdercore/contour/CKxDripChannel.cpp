#include "CKxDripChannel.h"

#include "CArchive.h"
#include "CTextArchive.h"

void CKxDripChannel::ParamInit()
{
    *this = CKxDripChannel();
}

void CKxDripChannel::ParamClear()
{
    m_iVersion = 1;
    m_dDistance = 0.0;
    m_dRadius = 0.0;
    m_dChopRadius = 0.0;
}

int CKxDripChannel::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    if (m_dDistance <= 0.0)
        AddDataErrorInfo(L"E滴水槽距离悬臂端部小于等于0", messages, maxCount, count);
    if (m_dRadius <= 0.0)
        AddDataErrorInfo(L"E滴水槽半径小于等于0", messages, maxCount, count);
    if (m_dChopRadius <= 0.0)
        AddDataErrorInfo(L"E滴水槽悬臂倒角半径小于等于0", messages, maxCount, count);
    return count - start;
}

void CKxDripChannel::ParamScale(double factor)
{
    m_dDistance *= factor;
    m_dRadius *= factor;
    m_dChopRadius *= factor;
}

void CKxDripChannel::StoringOnVer01(CTextArchive& ar) const
{
    ar << m_dDistance << m_dRadius << m_dChopRadius;
}

void CKxDripChannel::StoringOnVer01(CArchive& ar) const
{
    ar << m_dDistance << m_dRadius << m_dChopRadius;
}

int CKxDripChannel::LoadingOnVer01(CTextArchive& ar)
{
    ar >> m_dDistance >> m_dRadius >> m_dChopRadius;
    return 1;
}

int CKxDripChannel::LoadingOnVer01(CArchive& ar)
{
    ar >> m_dDistance >> m_dRadius >> m_dChopRadius;
    return 1;
}
