#include "CKxBasePlateThick.h"

#include "CArchive.h"
#include "CKxLawEquation.h"
#include "CTextArchive.h"

#include <cmath>

void CKxBasePlateThick::ParamInit()
{
    *this = CKxBasePlateThick();
}

void CKxBasePlateThick::ParamClear()
{
    m_iVersion = 2;
    m_iOwnVaryLength = 0;
    m_iEquationMode = 1;
    m_dVaryLength = 0.0;
    m_dPierThick = 0.0;
    m_dMidThick = 0.0;
    m_dPower = 0.0;
    m_dRadius = 0.0;
    m_dCoef = 0.0;
    m_dConst = 0.0;
}

int CKxBasePlateThick::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    if (m_iEquationMode != CKxLawEquation::ModePower)
        return 0;
    if (m_dPierThick <= 0.0)
        AddDataErrorInfo(L"E支点底板厚小于等于0", messages, maxCount, count);
    if (m_dMidThick <= 0.0)
        AddDataErrorInfo(L"E跨中底板厚小于等于0", messages, maxCount, count);
    if (m_dMidThick >= m_dPierThick)
        AddDataErrorInfo(L"E支点底板厚小于等于跨中底板厚", messages, maxCount, count);
    if (m_dPower <= 0.0)
        AddDataErrorInfo(L"E指数小于等于0", messages, maxCount, count);
    if (m_iOwnVaryLength == 1 && m_dVaryLength <= 0.0)
        AddDataErrorInfo(L"E变化段长度小于等于0", messages, maxCount, count);
    return count - start;
}

void CKxBasePlateThick::ParamScale(double factor)
{
    m_dVaryLength *= factor;
    m_dPierThick *= factor;
    m_dMidThick *= factor;
    m_dRadius *= factor;
}

int CKxBasePlateThick::InitModulus(double L)
{
    switch (m_iEquationMode)
    {
    case CKxLawEquation::ModePower:
        m_dConst = m_dMidThick;
        m_dCoef = (m_dPierThick - m_dMidThick) / std::pow(L, m_dPower);
        break;
    case CKxLawEquation::ModeArc:
        CKxLawEquation::ArcCentre(L, m_dMidThick, m_dPierThick, m_dRadius, m_dCoef, m_dConst);
        break;
    default: break;
    }
    return 1;
}

int CKxBasePlateThick::InitModulusExtend(double L)
{
    if (m_iEquationMode == CKxLawEquation::ModeEquation)
    {
        m_dMidThick = m_dConst;
        m_dPierThick = std::pow(L, m_dPower) * m_dCoef + m_dConst;
        m_iEquationMode = CKxLawEquation::ModePower;
        return 1;
    }
    return InitModulus(L);
}

double CKxBasePlateThick::GetThick(double x) const
{
    return CKxLawEquation::Value(m_iEquationMode, x, m_dPower, m_dRadius, m_dCoef, m_dConst);
}

int CKxBasePlateThick::SetEquation(const CString& text)
{
    if (!CKxLawEquation::Parse(text, m_dCoef, m_dPower, m_dConst))
        return 0;
    m_iEquationMode = CKxLawEquation::ModeEquation;
    return 1;
}

void CKxBasePlateThick::EquationEnds(double L)
{
    if (m_iEquationMode != CKxLawEquation::ModeEquation || !(L > 0.0))
        return;
    m_dMidThick = m_dConst;
    m_dPierThick = std::pow(L, m_dPower) * m_dCoef + m_dConst;
}

void CKxBasePlateThick::DeriveEquation(double L)
{
    if (m_iEquationMode != CKxLawEquation::ModeEquation || !(L > 0.0))
        return;
    const double scale = std::pow(L, m_dPower);
    if (!std::isfinite(scale) || scale == 0.0)
        return;
    m_dConst = m_dMidThick;
    m_dCoef = (m_dPierThick - m_dMidThick) / scale;
}

void CKxBasePlateThick::StoringOnVer01(CTextArchive& ar) const
{
    ar << m_iOwnVaryLength << m_dVaryLength << m_dPierThick << m_dMidThick << m_dPower;
}

int CKxBasePlateThick::LoadingOnVer01(CTextArchive& ar)
{
    ar >> m_iOwnVaryLength >> m_dVaryLength >> m_dPierThick >> m_dMidThick >> m_dPower;
    return 1;
}

int CKxBasePlateThick::LoadingOnVer01(CArchive& ar)
{
    ar >> m_iEquationMode >> m_iOwnVaryLength >> m_dVaryLength >> m_dPierThick >> m_dMidThick >> m_dPower;
    m_dRadius = 0.0;
    return 1;
}

void CKxBasePlateThick::StoringOnVer02(CArchive& ar) const
{
    ar << m_iEquationMode << m_iOwnVaryLength << m_dVaryLength << m_dPierThick << m_dMidThick << m_dPower
       << m_dRadius;
}

int CKxBasePlateThick::LoadingOnVer02(CArchive& ar)
{
    ar >> m_iEquationMode >> m_iOwnVaryLength >> m_dVaryLength >> m_dPierThick >> m_dMidThick >> m_dPower >>
        m_dRadius;
    return 1;
}
