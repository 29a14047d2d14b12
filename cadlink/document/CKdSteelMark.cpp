#include "CKdSteelMark.h"

#include "CKdDocument.h"
#include "CKdSteelTable.h"

#include "CKmRealOperator.h"
#include "CKmStringOperator.h"

#include <algorithm>
#include <cmath>

KDDOCUMENT_BEGIN_NAMESPACE

void CKdSteelMark::Init()
{
    CKdSteelMark fresh;
    std::copy(std::begin(m_dParam), std::end(m_dParam), std::begin(fresh.m_dParam));
    fresh.m_dOutDiam = m_dOutDiam;
    CKdSteelMark::operator=(fresh);
}

void CKdSteelMark::SetSteelCode(int number, char letter)
{
    m_iCode = number;
    m_cCode = letter;
}

void CKdSteelMark::SetSteelDiam(int grade, int diameter)
{
    m_iGrade = grade;
    m_iDiameter = diameter;
    m_dOutDiam = CKdSteelTable().GetOutDiam(diameter, static_cast<CKdEnum::SteelGrade>(grade));
}

void CKdSteelMark::SetSteelLength(double length, bool varies)
{
    m_dLength = varies ? -length : length;
}

CString CKdSteelMark::GetSteelCode() const
{
    CString code;
    code.Format(L"%d%c", m_iCode, m_cCode);
    code.TrimRight();
    return code;
}

CString CKdSteelMark::GetSteelDescrip(const CString& gradeText) const
{
    CString text;
    if (m_iShowCount != 0)
        text.Format(L"%d%s%d", m_iCount1, gradeText, m_iDiameter);
    else
        text.Format(L"%s%d", gradeText, m_iDiameter);
    return text;
}

CString CKdSteelMark::GetSteelDescrip(CKdDocument* document) const
{
    return GetSteelDescrip(document ? document->GetSteelGradeString(m_iGrade) : CString());
}

CString CKdSteelMark::GetSteelLenStr(int decimals, double factor) const
{
    if (!m_strLength.IsEmpty())
        return m_strLength;
    CString text = CKmStringOperator::GetRealString(std::fabs(m_dLength) * factor, -decimals);
    if (m_dLength < 0)
        text.Insert(0, L"平均");
    return text;
}

double CKdSteelMark::GetFactorByUnit(CKdEnum::Unit a, CKdEnum::Unit b)
{
    const int n = static_cast<int>(b) - static_cast<int>(a);
    // Repeated squaring keeps small powers of ten exact.
    double power = 1.0;
    double base = 10.0;
    for (int e = n < 0 ? -n : n; e > 0; e >>= 1)
    {
        if (e & 1)
            power *= base;
        base *= base;
    }
    return n < 0 ? 1.0 / power : power;
}

double CKdSteelMark::GetValueByUnit(double x, CKdEnum::Unit a, CKdEnum::Unit b)
{
    return x * GetFactorByUnit(a, b);
}

CString SteelLengthText(double length, CKdEnum::Unit unit, int decimals)
{
    return CKmStringOperator::GetRealString(CKdSteelMark::GetValueByUnit(length, unit, CKdSteelMark::kUnitMetre), decimals);
}

CString SteelRangeText(double first, double second, const CString& replacement, CKdEnum::Unit unit, int decimals)
{
    if (!replacement.IsEmpty())
        return replacement;
    if (CKmRealOperator::RealEqual(first, second, -1, -1))
        return SteelLengthText(first, unit, decimals);
    CString text;
    text.Format(L"%s~%s", SteelLengthText(first, unit, decimals), SteelLengthText(second, unit, decimals));
    return text;
}

KDDOCUMENT_END_NAMESPACE
