#include "CKxBeamDepth.h"

#include "CArchive.h"
#include "CKxLawEquation.h"
#include "CTextArchive.h"

#include <cmath>

void CKxBeamDepth::ParamInit()
{
    *this = CKxBeamDepth();
}

void CKxBeamDepth::ParamClear()
{
    m_iVersion = 2;
    m_iEquationMode = 1;
    m_iVaryStart = 0;
    m_dPierHeigh = 0.0;
    m_dMidHeigh = 0.0;
    m_dPower = 0.0;
    m_dRadius = 0.0;
    m_dCoef = 1.0;
    m_dConst = 1.0;
}

int CKxBeamDepth::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    if (m_iEquationMode != CKxLawEquation::ModePower)
        return 0;
    if (m_dPierHeigh <= 0.0 || m_dMidHeigh <= 0.0)
        AddDataErrorInfo(L"E支点梁高或跨中梁高小于等于0", messages, maxCount, count);
    if (m_dMidHeigh >= m_dPierHeigh)
        AddDataErrorInfo(L"E支点梁高小于等于跨中梁高", messages, maxCount, count);
    if (m_dMidHeigh > m_dPierHeigh)
        AddDataErrorInfo(L"E支点梁高小于跨中梁高", messages, maxCount, count);
    if (m_dPower <= 0.0)
        AddDataErrorInfo(L"E指数小于等于0", messages, maxCount, count);
    return count - start;
}

void CKxBeamDepth::ParamScale(double factor)
{
    if (m_iEquationMode != CKxLawEquation::ModePower && m_iEquationMode != CKxLawEquation::ModeArc)
        return;
    m_dPierHeigh *= factor;
    m_dMidHeigh *= factor;
    m_dRadius *= factor;
}

void CKxBeamDepth::ParamScaleExtend(double factor, double L)
{
    if (m_iEquationMode != CKxLawEquation::ModeEquation)
    {
        ParamScale(factor);
        return;
    }
    const double oldCoef = m_dCoef;
    m_dConst *= factor;
    m_dCoef = (factor * (oldCoef * std::pow(L, m_dPower) + m_dMidHeigh) - m_dConst) / std::pow(factor * L, m_dPower);
}

int CKxBeamDepth::InitModulus(double L)
{
    switch (m_iEquationMode)
    {
    case CKxLawEquation::ModeEquation:
        m_dMidHeigh = m_dConst;
        m_dPierHeigh = std::pow(L, m_dPower) * m_dCoef + m_dConst;
        break;
    case CKxLawEquation::ModePower:
        m_dConst = m_dMidHeigh;
        m_dCoef = (m_dPierHeigh - m_dMidHeigh) / std::pow(L, m_dPower);
        break;
    case CKxLawEquation::ModeArc:
        CKxLawEquation::ArcCentre(L, m_dMidHeigh, m_dPierHeigh, m_dRadius, m_dCoef, m_dConst);
        break;
    default: break;
    }
    return 1;
}

int CKxBeamDepth::InitModulusExtend(double L)
{
    InitModulus(L);
    if (m_iEquationMode == CKxLawEquation::ModeEquation)
        m_iEquationMode = CKxLawEquation::ModePower;
    return 1;
}

double CKxBeamDepth::GetHeigh(double x) const
{
    return CKxLawEquation::Value(m_iEquationMode, x, m_dPower, m_dRadius, m_dCoef, m_dConst);
}

int CKxBeamDepth::SetEquation(const CString& text)
{
    if (!CKxLawEquation::Parse(text, m_dCoef, m_dPower, m_dConst))
        return 0;
    m_iEquationMode = CKxLawEquation::ModeEquation;
    return 1;
}

void CKxBeamDepth::OutputInfo(CString& text) const
{
    text += L"*****************梁高数据结构******************\n";
    text.AppendFormat(L"梁高数据结构数据版本:%d\n", m_iVersion);
    text.AppendFormat(L"方程方式:%d\n", m_iEquationMode);
    text.AppendFormat(L"梁高变化起始位置:%d\n", m_iVaryStart);
    text.AppendFormat(L"支点梁高:%f\n", m_dPierHeigh);
    text.AppendFormat(L"跨中梁高:%f\n", m_dMidHeigh);
    text.AppendFormat(L"指数:%f\n", m_dPower);
    text.AppendFormat(L"半径:%f\n", m_dRadius);
}

void CKxBeamDepth::StoringOnVer01(CTextArchive& ar) const
{
    ar << m_dPierHeigh << m_dMidHeigh << m_dPower << m_dCoef << m_dConst << m_iVaryStart;
}

int CKxBeamDepth::LoadingOnVer01(CTextArchive& ar)
{
    ar >> m_dPierHeigh >> m_dMidHeigh >> m_dPower >> m_dCoef >> m_dConst >> m_iVaryStart;
    return 1;
}

int CKxBeamDepth::LoadingOnVer01(CArchive& ar)
{
    ar >> m_iEquationMode >> m_dPierHeigh >> m_dMidHeigh >> m_dPower >> m_dCoef >> m_dConst >> m_iVaryStart;
    m_dRadius = 0.0;
    return 1;
}

void CKxBeamDepth::StoringOnVer02(CArchive& ar) const
{
    ar << m_iEquationMode << m_dPierHeigh << m_dMidHeigh << m_dPower << m_dRadius << m_dCoef << m_dConst
       << m_iVaryStart;
}

int CKxBeamDepth::LoadingOnVer02(CArchive& ar)
{
    ar >> m_iEquationMode >> m_dPierHeigh >> m_dMidHeigh >> m_dPower >> m_dRadius >> m_dCoef >> m_dConst >>
        m_iVaryStart;
    return 1;
}
