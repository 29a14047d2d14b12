#include "CKxChopSteel.h"

#include "CArchive.h"
#include "CTextArchive.h"

CKxChopSteel::CKxChopSteel(const CKxChopSteel& src) : CKxDataOperator(src)
{
    ParamCopy(src);
}

CKxChopSteel& CKxChopSteel::operator=(const CKxChopSteel& src)
{
    ParamCopy(src);
    return *this;
}

void CKxChopSteel::ParamInit()
{
    ParamCopy(CKxChopSteel());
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

void CKxChopSteel::ParamCopy(const CKxChopSteel& src)
{
    m_iVersion = src.m_iVersion;
    m_ArmChopBar = src.m_ArmChopBar;
    m_TopChopBar = src.m_TopChopBar;
    m_BottomChopBar = src.m_BottomChopBar;
    m_iAnchorMultiple = src.m_iAnchorMultiple;
    m_iLapMode = src.m_iLapMode;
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
