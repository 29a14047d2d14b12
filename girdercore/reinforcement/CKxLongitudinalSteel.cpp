#include "CKxLongitudinalSteel.h"

#include "CArchive.h"
#include "CTextArchive.h"

void CKxLongitudinalSteel::ParamInit()
{
    *this = CKxLongitudinalSteel();
}

void CKxLongitudinalSteel::ParamClear()
{
    m_iVersion = 1;
    for (CKxSteelDiameter& bar : m_Bars)
        bar.ParamClear();
    m_dArmSpace = 0.0;
    m_dWebSpace = 0.0;
    m_dTopSpace = 0.0;
    m_dBottomSpace = 0.0;
    m_dSideSpace = 0.0;
    m_dArmDenseRange = 0.0;
    m_dTopDenseRange = 0.0;
    m_dBottomDenseRange = 0.0;
    m_dLapLength = 0.0;
}

int CKxLongitudinalSteel::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    if (m_dArmSpace <= 0.0)
        AddDataErrorInfo(L"E纵向钢筋中翼缘处钢筋间距小于等于0", messages, maxCount, count);
    if (m_dWebSpace <= 0.0)
        AddDataErrorInfo(L"E纵向钢筋中腹板处钢筋间距小于等于0", messages, maxCount, count);
    if (m_dTopSpace <= 0.0)
        AddDataErrorInfo(L"E纵向钢筋中箱室处钢筋间距小于等于0", messages, maxCount, count);
    if (m_dBottomSpace <= 0.0)
        AddDataErrorInfo(L"E纵向钢筋中底板处钢筋间距小于等于0", messages, maxCount, count);
    if (m_dSideSpace <= 0.0)
        AddDataErrorInfo(L"E纵向钢筋中侧面处钢筋间距小于等于0", messages, maxCount, count);
    return count - start;
}

void CKxLongitudinalSteel::ParamScale(double factor)
{
    m_dArmSpace *= factor;
    m_dWebSpace *= factor;
    m_dTopSpace *= factor;
    m_dBottomSpace *= factor;
    m_dSideSpace *= factor;
    m_dArmDenseRange *= factor;
    m_dTopDenseRange *= factor;
    m_dBottomDenseRange *= factor;
    m_dLapLength *= factor;
}

void CKxLongitudinalSteel::StoringOnVer01(CTextArchive& ar) const
{
    for (const CKxSteelDiameter& bar : m_Bars)
        StoringMember(ar, bar);
    ar << m_dArmSpace << m_dWebSpace << m_dTopSpace << m_dBottomSpace << m_dSideSpace
        << m_dArmDenseRange << m_dTopDenseRange << m_dBottomDenseRange << m_dLapLength;
}

void CKxLongitudinalSteel::StoringOnVer01(CArchive& ar) const
{
    for (const CKxSteelDiameter& bar : m_Bars)
        StoringMember(ar, bar);
    ar << m_dArmSpace << m_dWebSpace << m_dTopSpace << m_dBottomSpace << m_dSideSpace
        << m_dArmDenseRange << m_dTopDenseRange << m_dBottomDenseRange << m_dLapLength;
}

int CKxLongitudinalSteel::LoadingOnVer01(CTextArchive& ar)
{
    for (CKxSteelDiameter& bar : m_Bars)
        LoadingMember(ar, bar);
    ar >> m_dArmSpace >> m_dWebSpace >> m_dTopSpace >> m_dBottomSpace >> m_dSideSpace
        >> m_dArmDenseRange >> m_dTopDenseRange >> m_dBottomDenseRange >> m_dLapLength;
    return 1;
}

int CKxLongitudinalSteel::LoadingOnVer01(CArchive& ar)
{
    for (CKxSteelDiameter& bar : m_Bars)
        LoadingMember(ar, bar);
    ar >> m_dArmSpace >> m_dWebSpace >> m_dTopSpace >> m_dBottomSpace >> m_dSideSpace
        >> m_dArmDenseRange >> m_dTopDenseRange >> m_dBottomDenseRange >> m_dLapLength;
    return 1;
}
