#include "CKxSideSpanCast.h"

#include "CArchive.h"
#include "CKxSectionRule.h"
#include "CTextArchive.h"

#include <array>
#include <utility>

template <typename Self>
auto CKxSideSpanCast::StoredDoubles(Self& s)
{
    using Pointer = decltype(&s.m_dTopThick);
    return std::array<Pointer, 10>{&s.m_dCrossBeamWidth,  &s.m_dTopThick,         &s.m_dBotThick,
                                   &s.m_dSideWebWidth,    &s.m_dMidWebWidth,      &s.m_dTopTransLength,
                                   &s.m_dWebTransLength,  &s.m_dArmThickenHeigh,  &s.m_dArmThickenLength,
                                   &s.m_dArmThickenTransLength};
}

void CKxSideSpanCast::ParamInit()
{
    *this = CKxSideSpanCast();
}

void CKxSideSpanCast::ParamClear()
{
    m_iVersion = 1;
    for (double* v : StoredDoubles(*this))
        *v = 0.0;
    m_iWebWidthMode = 0;
    m_dWebSlope = 0.0;
}

int CKxSideSpanCast::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    const std::pair<double, const wchar_t*> checks[] = {
        {m_dCrossBeamWidth, L"E端横梁宽度小于等于0"},
        {m_dTopThick, L"E端横梁侧顶板厚度小于等于0"},
        {m_dBotThick, L"E端横梁侧底板厚度小于等于0"},
        {m_dSideWebWidth, L"E端横梁侧边腹板宽度小于等于0"},
        {m_dTopTransLength, L"E端横梁侧顶板厚度过渡段长度小于等于0"},
        {m_dArmThickenHeigh, L"E悬臂加厚高度小于等于0"},
        {m_dArmThickenLength, L"E悬臂加厚等厚段长度小于等于0"},
        {m_dArmThickenTransLength, L"E悬臂加厚过渡段长度小于等于0"}};
    for (const auto& [value, message] : checks)
        if (value <= 0.0)
            AddDataErrorInfo(message, messages, maxCount, count);
    return count - start;
}

void CKxSideSpanCast::ParamScale(double factor)
{
    for (double* v : StoredDoubles(*this))
        *v *= factor;
}

double CKxSideSpanCast::SideThick(int form) const
{
    return CKxSectionRule::SideWebValue(m_dSideWebWidth, m_iWebWidthMode, m_dWebSlope, form);
}

void CKxSideSpanCast::SetSideThick(double width)
{
    m_dSideWebWidth = width;
}

int CKxSideSpanCast::ObliqueVerWid() const
{
    return CKxSectionRule::ObliqueVerWid(m_iWebWidthMode, m_dWebSlope);
}

void CKxSideSpanCast::StoringOnVer01(CTextArchive& ar) const
{
    for (const double* v : StoredDoubles(*this))
        ar << *v;
}

int CKxSideSpanCast::LoadingOnVer01(CTextArchive& ar)
{
    for (double* v : StoredDoubles(*this))
        ar >> *v;
    return 1;
}

void CKxSideSpanCast::StoringOnVer01(CArchive& ar) const
{
    for (const double* v : StoredDoubles(*this))
        ar << *v;
}

int CKxSideSpanCast::LoadingOnVer01(CArchive& ar)
{
    for (double* v : StoredDoubles(*this))
        ar >> *v;
    return 1;
}
