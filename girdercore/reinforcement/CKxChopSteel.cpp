#include "CKxChopSteel.h"

#include "CArchive.h"
#include "CTextArchive.h"

void CKxChopSteel::ParamInit()
{
    *this = CKxChopSteel();
}

void CKxChopSteel::ParamClear()
{
    m_iVersion = 1;
    m_ArmChopBar.ParamClear();
    m_TopChopBar.ParamClear();
    m_BottomChopBar.ParamClear();
    m_iAnchorMultiple = 0;
    m_iLapMode = 1;
}

int CKxChopSteel::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    if (m_iAnchorMultiple <= 0)
        AddDataErrorInfo(L"E倒角钢筋锚固长度小于等于0", messages, maxCount, count);
    return count - start;
}

void CKxChopSteel::StoringOnVer01(CTextArchive& ar) const
{
    StoringMember(ar, m_ArmChopBar);
    StoringMember(ar, m_TopChopBar);
    StoringMember(ar, m_BottomChopBar);
    ar << m_iAnchorMultiple << m_iLapMode;
}

void CKxChopSteel::StoringOnVer01(CArchive& ar) const
{
    StoringMember(ar, m_ArmChopBar);
    StoringMember(ar, m_TopChopBar);
    StoringMember(ar, m_BottomChopBar);
    ar << m_iAnchorMultiple << m_iLapMode;
}

int CKxChopSteel::LoadingOnVer01(CTextArchive& ar)
{
    LoadingMember(ar, m_ArmChopBar);
    LoadingMember(ar, m_TopChopBar);
    LoadingMember(ar, m_BottomChopBar);
    ar >> m_iAnchorMultiple >> m_iLapMode;
    return 1;
}

int CKxChopSteel::LoadingOnVer01(CArchive& ar)
{
    LoadingMember(ar, m_ArmChopBar);
    LoadingMember(ar, m_TopChopBar);
    LoadingMember(ar, m_BottomChopBar);
    ar >> m_iAnchorMultiple >> m_iLapMode;
    return 1;
}
