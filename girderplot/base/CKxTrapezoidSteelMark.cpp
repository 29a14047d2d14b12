#include "CKxTrapezoidSteelMark.h"

#include "CKmRealOperator.h"
#include "CKmStringOperator.h"

GIRDERPLOT_BEGIN_NAMESPACE

void CKxTrapezoidSteelMark::InitTrapezoid()
{
    Init();
    for (int i = 0; i < kSideCount; ++i) {
        m_dSide[i][0] = m_dSide[i][1] = 0.0;
        m_dSideAngle[i] = 0.0;
        m_strSide[i].Empty();
    }
    m_dHookFactor = 10.0;
    m_iAddLap = 1;
}

int CKxTrapezoidSteelMark::SetSideParams(const double* sides, double a, double b, double c)
{
    if (!sides)
        return 0;
    for (int i = 0; i < kSideCount; ++i) {
        m_dSide[i][0] = sides[2 * i];
        m_dSide[i][1] = sides[2 * i + 1];
    }
    m_dSideAngle[0] = a;
    m_dSideAngle[1] = c;
    m_dSideAngle[2] = b;
    m_dSideAngle[3] = c;
    return 1;
}

int CKxTrapezoidSteelMark::GetSideParams(double* sides, double* a, double* b, double* c) const
{
    if (sides) {
        for (int i = 0; i < kSideCount; ++i) {
            sides[2 * i] = m_dSide[i][0];
            sides[2 * i + 1] = m_dSide[i][1];
        }
    }
    if (a)
        *a = m_dSideAngle[0];
    if (b)
        *b = m_dSideAngle[2];
    if (c)
        *c = m_dSideAngle[1];
    return 1;
}

double CKxTrapezoidSteelMark::GradeAllowance(int grade)
{
    switch (grade) {
    case 0: return 13.74;
    case 1: return 15.78;
    case 2: return 17.14;
    default: return 0.0;
    }
}

void CKxTrapezoidSteelMark::CalcLength()
{
    const int d = GetSteelDiam();
    double length = m_dHookFactor * d / 1000.0 + GradeAllowance(GetSteelGrade()) * d / 1000.0;
    bool varies = false;
    for (const auto& side : m_dSide) {
        length += (side[0] + side[1]) / 2.0;
        varies = varies || !CKmRealOperator::RealEqual(side[0], side[1], -1, -1);
    }
    if (m_iAddLap)
        length += (10 * d) / 1000.0;
    m_dLength = varies ? -length : length;
}

CString CKxTrapezoidSteelMark::GetSideText(CKdEnum::Unit unit, int decimals, int side) const
{
    if (side < 0 || side >= kSideCount)
        return CString();
    if (!m_strSide[side].IsEmpty())
        return m_strSide[side];
    const CString first = CKmStringOperator::GetRealString(GetValueByUnit(m_dSide[side][0], unit, kUnitMetre), decimals);
    if (CKmRealOperator::RealEqual(m_dSide[side][0], m_dSide[side][1], -1, -1))
        return first;
    CString text;
    text.Format(L"%s~%s", first,
                CKmStringOperator::GetRealString(GetValueByUnit(m_dSide[side][1], unit, kUnitMetre), decimals));
    return text;
}

GIRDERPLOT_END_NAMESPACE
