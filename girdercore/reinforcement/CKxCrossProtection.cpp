#include "CKxCrossProtection.h"

#include "CArchive.h"
#include "CTextArchive.h"

void CKxCrossProtection::ParamInit()
{
    *this = CKxCrossProtection();
}

void CKxCrossProtection::ParamClear()
{
    m_iVersion = 1;
    m_dTopCover = 0.0;
    m_dBottomCover = 0.0;
    m_dSideWebCover = 0.0;
    m_dArmEndCover = 0.0;
    m_dBeamEndCover = 0.0;
    m_dChannelCover = 0.0;
}

int CKxCrossProtection::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    if (m_dTopCover <= 0.0)
        AddDataErrorInfo(L"E端横梁顶板保护层小于等于0", messages, maxCount, count);
    if (m_dBottomCover <= 0.0)
        AddDataErrorInfo(L"E端横梁底板保护层小于等于0", messages, maxCount, count);
    if (m_dSideWebCover <= 0.0)
        AddDataErrorInfo(L"E端横梁边腹板保护层小于等于0", messages, maxCount, count);
    if (m_dArmEndCover <= 0.0)
        AddDataErrorInfo(L"E端横梁悬臂端部小于等于0", messages, maxCount, count);
    if (m_dBeamEndCover <= 0.0)
        AddDataErrorInfo(L"E端横梁梁端保护层小于等于0", messages, maxCount, count);
    if (m_dChannelCover <= 0.0)
        AddDataErrorInfo(L"E端横梁人洞保护层小于等于0", messages, maxCount, count);
    return count - start;
}

void CKxCrossProtection::ParamScale(double factor)
{
    m_dTopCover *= factor;
    m_dBottomCover *= factor;
    m_dSideWebCover *= factor;
    m_dArmEndCover *= factor;
    m_dBeamEndCover *= factor;
    m_dChannelCover *= factor;
}

void CKxCrossProtection::StoringOnVer01(CTextArchive& ar) const
{
    ar << m_dTopCover << m_dBottomCover << m_dSideWebCover << m_dArmEndCover << m_dBeamEndCover
        << m_dChannelCover;
}

void CKxCrossProtection::StoringOnVer01(CArchive& ar) const
{
    ar << m_dTopCover << m_dBottomCover << m_dSideWebCover << m_dArmEndCover << m_dBeamEndCover
        << m_dChannelCover;
}

int CKxCrossProtection::LoadingOnVer01(CTextArchive& ar)
{
    ar >> m_dTopCover >> m_dBottomCover >> m_dSideWebCover >> m_dArmEndCover >> m_dBeamEndCover
        >> m_dChannelCover;
    return 1;
}

int CKxCrossProtection::LoadingOnVer01(CArchive& ar)
{
    ar >> m_dTopCover >> m_dBottomCover >> m_dSideWebCover >> m_dArmEndCover >> m_dBeamEndCover
        >> m_dChannelCover;
    return 1;
}
