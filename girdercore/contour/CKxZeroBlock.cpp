#include "CKxZeroBlock.h"

#include "CArchive.h"
#include "CKxSectionRule.h"
#include "CTextArchive.h"

#include <array>

template <typename Self>
auto CKxZeroBlock::Version1Doubles(Self& z)
{
    using Pointer = decltype(&z.m_dTopThick);
    return std::array<Pointer, 29>{
        &z.m_dCrossBeamWidth,    &z.m_dMidDiaphragmLength, &z.m_dMidDiaphragmWidth, &z.m_dMidDiaphragmHeigh,
        &z.m_dSideDiaphragmWidth, &z.m_dTopThick,           &z.m_dBotThick,          &z.m_dSideWebWidth,
        &z.m_dMidWebWidth,        &z.m_adOneTopChop[0],     &z.m_adOneTopChop[1],    &z.m_adOneTopChop[2],
        &z.m_adOneBotChop[0],     &z.m_adOneBotChop[1],     &z.m_adOneBotChop[2],    &z.m_adZeroTopChop[0],
        &z.m_adZeroTopChop[1],    &z.m_adZeroTopChop[2],    &z.m_adZeroBotChop[0],   &z.m_adZeroBotChop[1],
        &z.m_adZeroBotChop[2],    &z.m_dRoomTopChopWidth,   &z.m_dRoomTopChopHeigh,  &z.m_dRoomTopChop1Width,
        &z.m_dRoomTopChop2Width,  &z.m_dRoomTopChop1Heigh,  &z.m_dRoomTopChop2Heigh, &z.m_dRoomBotChopWidth,
        &z.m_dRoomBotChopHeigh};
}

void CKxZeroBlock::ParamInit()
{
    *this = CKxZeroBlock();
}

void CKxZeroBlock::ParamClear()
{
    for (double* v : Version1Doubles(*this))
        *v = 0.0;
    m_iVersion = 2;
    m_iZeroBlockType = 0;
    m_iTopChopMode = 0;
    m_dSpecialChopWidth = 0.5;
    m_dSpecialChopHeigh = 0.5;
    m_iWebWidthMode = 0;
    m_dWebSlope = 0.0;
}

int CKxZeroBlock::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    auto add = [&](const wchar_t* message) { AddDataErrorInfo(message, messages, maxCount, count); };
    if (m_dCrossBeamWidth <= 0.0)
        add(L"E横梁宽度小于等于0");
    if (m_dSideDiaphragmWidth <= 0.0)
        add(L"E边横隔板顺桥向宽度小于等于0");
    if (m_dTopThick <= 0.0)
        add(L"E零号块顶板厚度小于等于0");
    if (m_dBotThick <= 0.0)
        add(L"E零号块底板厚度小于等于0");
    if (m_dSideWebWidth <= 0.0)
        add(L"E零号块腹板宽度小于等于0");
    static const wchar_t* const chopMessages[4][3] = {
        {L"E壹号块侧顶板倒角水平值小于0", L"E壹号块侧顶板倒角竖直值小于0", L"E壹号块侧顶板倒角轴向值小于0"},
        {L"E壹号块侧底板倒角水平值小于0", L"E壹号块侧底板倒角竖直值小于0", L"E壹号块侧底板倒角轴向值小于0"},
        {L"E零号块侧顶板倒角水平值小于0", L"E零号块侧顶板倒角竖直值小于0", L"E零号块侧顶板倒角轴向值小于0"},
        {L"E零号块侧底板倒角水平值小于0", L"E零号块侧底板倒角竖直值小于0", L"E零号块侧底板倒角轴向值小于0"}};
    const double* chops[4] = {m_adOneTopChop, m_adOneBotChop, m_adZeroTopChop, m_adZeroBotChop};
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k < 3; ++k)
            if (chops[c][k] < 0.0)
                add(chopMessages[c][k]);
    if (m_dRoomTopChopWidth <= 0.0)
        add(L"E箱室顶板倒角宽小于等于0");
    if (m_dRoomTopChopHeigh <= 0.0)
        add(L"E箱室顶板倒角高小于等于0");
    if (m_dRoomBotChopWidth <= 0.0)
        add(L"E箱室底板倒角宽小于等于0");
    if (m_dRoomBotChopHeigh <= 0.0)
        add(L"E箱室底板倒角高小于等于0");
    return count - start;
}

void CKxZeroBlock::ParamScale(double factor)
{
    for (double* v : Version1Doubles(*this))
        *v *= factor;
    m_dSpecialChopWidth *= factor;
    m_dSpecialChopHeigh *= factor;
}

double CKxZeroBlock::SideThick(int form) const
{
    return CKxSectionRule::SideWebValue(m_dSideWebWidth, m_iWebWidthMode, m_dWebSlope, form);
}

void CKxZeroBlock::SetSideThick(double width)
{
    m_dSideWebWidth = width;
}

int CKxZeroBlock::ObliqueVerWid() const
{
    return CKxSectionRule::ObliqueVerWid(m_iWebWidthMode, m_dWebSlope);
}

double CKxZeroBlock::GetTopChamferWidth(int sideCell, int atMiddleWeb) const
{
    return CKxSectionRule::TopChamfer(m_iTopChopMode, sideCell, atMiddleWeb, m_dRoomTopChopWidth,
                                      m_dSpecialChopWidth);
}

double CKxZeroBlock::GetTopChamferHeigh(int sideCell, int atMiddleWeb) const
{
    return CKxSectionRule::TopChamfer(m_iTopChopMode, sideCell, atMiddleWeb, m_dRoomTopChopHeigh,
                                      m_dSpecialChopHeigh);
}

void CKxZeroBlock::StoringOnVer01(CTextArchive& ar) const
{
    ar.WriteNote(L"零号块类型");
    ar << m_iZeroBlockType;
    for (const double* v : Version1Doubles(*this))
        ar << *v;
}

int CKxZeroBlock::LoadingOnVer01(CTextArchive& ar)
{
    ar >> m_iZeroBlockType;
    for (double* v : Version1Doubles(*this))
        ar >> *v;
    return 1;
}

void CKxZeroBlock::StoringOnVer01(CArchive& ar) const
{
    ar << m_iZeroBlockType;
    for (const double* v : Version1Doubles(*this))
        ar << *v;
}

int CKxZeroBlock::LoadingOnVer01(CArchive& ar)
{
    ar >> m_iZeroBlockType;
    for (double* v : Version1Doubles(*this))
        ar >> *v;
    return 1;
}

void CKxZeroBlock::StoringOnVer02(CArchive& ar) const
{
    StoringOnVer01(ar);
    ar << m_iTopChopMode << m_dSpecialChopWidth << m_dSpecialChopHeigh;
}

int CKxZeroBlock::LoadingOnVer02(CArchive& ar)
{
    LoadingOnVer01(ar);
    ar >> m_iTopChopMode >> m_dSpecialChopWidth >> m_dSpecialChopHeigh;
    return 1;
}
