#include "CKxDrawScale.h"

#include "CArchive.h"
#include "CTextArchive.h"

double CKxDrawScale::* const CKxDrawScale::Scales[ScaleCount] = {
    &CKxDrawScale::m_dGeneralFacade, &CKxDrawScale::m_dGeneralSection, &CKxDrawScale::m_dGeneralZeroBlock,
    &CKxDrawScale::m_dGeneralCast,   &CKxDrawScale::m_dStrandFacade,   &CKxDrawScale::m_dStrandSection,
    &CKxDrawScale::m_dSteelSection,  &CKxDrawScale::m_dSteelSegment,   &CKxDrawScale::m_dSteelCast,
    &CKxDrawScale::m_dSteelClosure,  &CKxDrawScale::m_dSteelDiaphragm};

namespace
{
// Names of the views in the messages, in member order.
const wchar_t* const ScaleNames[CKxDrawScale::ScaleCount] = {
    L"一般构造立面图", L"一般构造断面图", L"一般构造零号块", L"一般构造悬浇段",
    L"钢束构造立面图", L"钢束构造断面图", L"钢筋构造断面图", L"钢筋构造梁段图",
    L"钢筋构造现浇段", L"钢筋构造合拢段", L"钢筋构造横隔板"};
}

void CKxDrawScale::ParamInit()
{
    *this = CKxDrawScale();
}

void CKxDrawScale::ParamClear()
{
    m_iVersion = 1;
    for (auto scale : Scales)
        this->*scale = 0.0;
}

int CKxDrawScale::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    for (int i = 0; i < ScaleCount; ++i)
    {
        const double scale = this->*Scales[i];
        if (scale < 0.0)
            AddDataErrorInfo(CString(L"E") + ScaleNames[i] + L"绘图比例小于0", messages, maxCount, count);
        else if (!(scale > 0.0)) // 0 or NaN
            AddDataErrorInfo(CString(L"E") + ScaleNames[i] + L"绘图比例必须大于0", messages, maxCount, count);
    }
    return count - start;
}

void CKxDrawScale::StoringOnVer01(CTextArchive& ar) const
{
    for (auto scale : Scales)
        ar << this->*scale;
}

void CKxDrawScale::StoringOnVer01(CArchive& ar) const
{
    for (auto scale : Scales)
        ar << this->*scale;
}

int CKxDrawScale::LoadingOnVer01(CTextArchive& ar)
{
    for (auto scale : Scales)
        ar >> this->*scale;
    return 1;
}

int CKxDrawScale::LoadingOnVer01(CArchive& ar)
{
    for (auto scale : Scales)
        ar >> this->*scale;
    return 1;
}
