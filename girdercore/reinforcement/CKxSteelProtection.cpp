#include "CKxSteelProtection.h"

#include "CArchive.h"
#include "CTextArchive.h"

void CKxSteelProtection::ParamInit()
{
    *this = CKxSteelProtection();
}

void CKxSteelProtection::ParamClear()
{
    m_iVersion = 1;
    m_dTopSlabTopCover = 0.0;
    m_dTopSlabBottomCover = 0.0;
    m_dArmBottomCover = 0.0;
    m_dBotSlabTopCover = 0.0;
    m_dBotSlabBottomCover = 0.0;
    m_dSideWebOuterCover = 0.0;
    m_dSideWebInnerCover = 0.0;
    m_dMidWebCover = 0.0;
    m_dArmEndCover = 0.0;
    m_dBeamEndMainCover = 0.0;
    m_dNonBeamEndMainCover = 0.0;
    m_iWebAutoAdjust = 0;
    m_iOtherAutoAdjust = 0;
    m_dDiaphragmCover = 0.0;
}

int CKxSteelProtection::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    if (m_dTopSlabTopCover <= 0.0)
        AddDataErrorInfo(L"E钢筋保护层中顶板顶层小于等于0", messages, maxCount, count);
    if (m_dTopSlabBottomCover <= 0.0)
        AddDataErrorInfo(L"E钢筋保护层中顶板底层小于等于0", messages, maxCount, count);
    if (m_dArmBottomCover <= 0.0)
        AddDataErrorInfo(L"E钢筋保护层中悬臂下缘小于等于0", messages, maxCount, count);
    if (m_dBotSlabTopCover <= 0.0)
        AddDataErrorInfo(L"E钢筋保护层中底板顶层小于等于0", messages, maxCount, count);
    if (m_dBotSlabBottomCover <= 0.0)
        AddDataErrorInfo(L"E钢筋保护层中底板底层小于等于0", messages, maxCount, count);
    if (m_dSideWebOuterCover <= 0.0)
        AddDataErrorInfo(L"E钢筋保护层中边腹板外侧小于等于0", messages, maxCount, count);
    if (m_dSideWebInnerCover <= 0.0)
        AddDataErrorInfo(L"E钢筋保护层中边腹板内侧小于等于0", messages, maxCount, count);
    if (m_dMidWebCover <= 0.0)
        AddDataErrorInfo(L"E钢筋保护层中中腹板两侧小于等于0", messages, maxCount, count);
    if (m_dArmEndCover <= 0.0)
        AddDataErrorInfo(L"E钢筋保护层中悬臂端部小于等于0", messages, maxCount, count);
    if (m_dBeamEndMainCover <= 0.0)
        AddDataErrorInfo(L"E钢筋保护层中梁端主筋小于等于0", messages, maxCount, count);
    if (m_dNonBeamEndMainCover <= 0.0)
        AddDataErrorInfo(L"E钢筋保护层中非梁端主筋小于等于0", messages, maxCount, count);
    if (m_dDiaphragmCover <= 0.0)
        AddDataErrorInfo(L"E钢筋保护层中横隔板钢筋保护层小于等于0", messages, maxCount, count);
    return count - start;
}

void CKxSteelProtection::ParamScale(double factor)
{
    m_dTopSlabTopCover *= factor;
    m_dTopSlabBottomCover *= factor;
    m_dArmBottomCover *= factor;
    m_dBotSlabTopCover *= factor;
    m_dBotSlabBottomCover *= factor;
    m_dSideWebOuterCover *= factor;
    m_dSideWebInnerCover *= factor;
    m_dMidWebCover *= factor;
    m_dArmEndCover *= factor;
    m_dBeamEndMainCover *= factor;
    m_dNonBeamEndMainCover *= factor;
    m_dDiaphragmCover *= factor;
}

void CKxSteelProtection::StoringOnVer01(CTextArchive& ar) const
{
    ar << m_dTopSlabTopCover << m_dTopSlabBottomCover << m_dArmBottomCover << m_dBotSlabTopCover
        << m_dBotSlabBottomCover << m_dSideWebOuterCover << m_dSideWebInnerCover << m_dMidWebCover
        << m_dArmEndCover << m_dBeamEndMainCover << m_dNonBeamEndMainCover << m_iWebAutoAdjust
        << m_iOtherAutoAdjust << m_dDiaphragmCover;
}

void CKxSteelProtection::StoringOnVer01(CArchive& ar) const
{
    ar << m_dTopSlabTopCover << m_dTopSlabBottomCover << m_dArmBottomCover << m_dBotSlabTopCover
        << m_dBotSlabBottomCover << m_dSideWebOuterCover << m_dSideWebInnerCover << m_dMidWebCover
        << m_dArmEndCover << m_dBeamEndMainCover << m_dNonBeamEndMainCover << m_iWebAutoAdjust
        << m_iOtherAutoAdjust << m_dDiaphragmCover;
}

int CKxSteelProtection::LoadingOnVer01(CTextArchive& ar)
{
    ar >> m_dTopSlabTopCover >> m_dTopSlabBottomCover >> m_dArmBottomCover >> m_dBotSlabTopCover
        >> m_dBotSlabBottomCover >> m_dSideWebOuterCover >> m_dSideWebInnerCover >> m_dMidWebCover
        >> m_dArmEndCover >> m_dBeamEndMainCover >> m_dNonBeamEndMainCover >> m_iWebAutoAdjust
        >> m_iOtherAutoAdjust >> m_dDiaphragmCover;
    return 1;
}

int CKxSteelProtection::LoadingOnVer01(CArchive& ar)
{
    ar >> m_dTopSlabTopCover >> m_dTopSlabBottomCover >> m_dArmBottomCover >> m_dBotSlabTopCover
        >> m_dBotSlabBottomCover >> m_dSideWebOuterCover >> m_dSideWebInnerCover >> m_dMidWebCover
        >> m_dArmEndCover >> m_dBeamEndMainCover >> m_dNonBeamEndMainCover >> m_iWebAutoAdjust
        >> m_iOtherAutoAdjust >> m_dDiaphragmCover;
    return 1;
}
