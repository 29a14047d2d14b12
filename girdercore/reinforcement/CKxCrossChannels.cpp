#include "CKxCrossChannels.h"

#include "CArchive.h"
#include "CTextArchive.h"

void CKxCrossChannels::ParamInit()
{
    *this = CKxCrossChannels();
}

void CKxCrossChannels::ParamClear()
{
    m_iVersion = 1;
    m_Bar = CKxSteelDiameter(CKrEnum::SteelHRB400, 12);
    m_dSpace = 0.0;
}

int CKxCrossChannels::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    if (m_dSpace <= 0.0)
        AddDataErrorInfo(L"E人洞钢筋间距小于等于0", messages, maxCount, count);
    return count - start;
}

void CKxCrossChannels::ParamScale(double factor)
{
    m_dSpace *= factor;
}

void CKxCrossChannels::StoringOnVer01(CTextArchive& ar) const
{
    StoringMember(ar, m_Bar);
    ar << m_dSpace;
}

void CKxCrossChannels::StoringOnVer01(CArchive& ar) const
{
    StoringMember(ar, m_Bar);
    ar << m_dSpace;
}

int CKxCrossChannels::LoadingOnVer01(CTextArchive& ar)
{
    LoadingMember(ar, m_Bar);
    ar >> m_dSpace;
    return 1;
}

int CKxCrossChannels::LoadingOnVer01(CArchive& ar)
{
    LoadingMember(ar, m_Bar);
    ar >> m_dSpace;
    return 1;
}
