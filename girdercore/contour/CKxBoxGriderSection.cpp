#include "CKxBoxGriderSection.h"

#include "CArchive.h"
#include "CKmRealOperator.h"
#include "CKrBoxSectionData.h"
#include "CKxSectionRule.h"
#include "CTextArchive.h"

namespace
{
bool Zero(double v)
{
    return CKmRealOperator::RealEqual(v, 0.0, -1, -1);
}
} // namespace

void CKxBoxGriderSection::ParamInit()
{
    *this = CKxBoxGriderSection();
}

void CKxBoxGriderSection::ParamClear()
{
    CKxBoxGriderSection cleared;
    cleared.m_dTopWidth = 0.0;
    cleared.m_iBoxCount = 0;
    cleared.m_dArmEndHeigh = 0.0;
    cleared.m_dArmChop1Width = 0.0;
    cleared.m_dArmChop1Heigh = 0.0;
    cleared.m_dArmChop2Width = 0.0;
    cleared.m_dArmChop2Heigh = 0.0;
    cleared.m_dTopThick = 0.0;
    cleared.m_dRoomTopChopWidth = 0.0;
    cleared.m_dRoomTopChopHeigh = 0.0;
    cleared.m_dRoomBotChopWidth = 0.0;
    cleared.m_dRoomBotChopHeigh = 0.0;
    // The special chamfer keeps 0.5 x 0.5; the rest of the defaults are 0.
    ParamCopy(cleared);
}

int CKxBoxGriderSection::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    auto add = [&](const wchar_t* message) { AddDataErrorInfo(message, messages, maxCount, count); };
    if (m_dTopWidth <= 0.0)
        add(L"E顶板宽小于等于0");
    if (m_iBoxCount <= 0)
        add(L"E箱室个数小于等于0");
    if (m_dWebSlope < 0.0)
        add(L"E腹板斜率小于0");
    if (m_dArmEndHeigh <= 0.0)
        add(L"E悬臂端部高小于等于0");
    if (m_dArmChop1Width <= 0.0)
        add(L"E悬臂一次倒角宽小于等于0");
    if (m_dArmChop1Heigh <= 0.0)
        add(L"E悬臂一次倒角高小于等于0");
    if (m_dArmChop2Width < 0.0)
        add(L"E悬臂二次倒角宽小于0");
    if (m_dArmChop2Heigh < 0.0)
        add(L"E悬臂二次倒角高小于0");
    if (m_dTopThick <= 0.0)
        add(L"E顶板厚度小于等于0");
    if (m_dRoomTopChopWidth <= 0.0)
        add(L"E箱室顶板倒角宽小于等于0");
    if (m_dRoomTopChopHeigh <= 0.0)
        add(L"E箱室顶板倒角高小于等于0");
    if (m_dRoomBotChopWidth <= 0.0)
        add(L"E箱室底板倒角宽小于等于0");
    if (m_dRoomBotChopHeigh <= 0.0)
        add(L"E箱室底板倒角高小于等于0");
    const bool secondChamfer = !Zero(m_dArmChop2Width) || !Zero(m_dArmChop2Heigh);
    if (secondChamfer && m_dArmChop1Heigh > m_dArmChop2Heigh)
        add(L"E二次倒角高小于一次倒角高");
    if (m_dArmEndHeigh > m_dArmChop1Heigh)
        add(L"E一次倒角高小于悬臂端高");
    if (secondChamfer && 2.0 * (m_dArmChop2Width + m_dArmChop1Width) >= m_dTopWidth)
        add(L"E 2*（悬臂二次倒角宽+悬臂一次倒角宽）大于等于顶板宽");
    return count - start;
}

void CKxBoxGriderSection::ParamScale(double factor)
{
    for (double* v : {&m_dTopWidth, &m_dArmEndHeigh, &m_dArmChop1Width, &m_dArmChop1Heigh, &m_dArmChop2Width,
                      &m_dArmChop2Heigh, &m_dTopThick, &m_dRoomTopChopWidth, &m_dRoomTopChopHeigh,
                      &m_dRoomTopChop1Width, &m_dRoomTopChop2Width, &m_dRoomTopChop1Heigh, &m_dRoomTopChop2Heigh,
                      &m_dRoomBotChopWidth, &m_dRoomBotChopHeigh, &m_dSpecialChopWidth, &m_dSpecialChopHeigh,
                      &m_dSideBoxWidth})
        *v *= factor;
}

void CKxBoxGriderSection::FillBoxSectionData(CKrBoxSectionData& data) const
{
    data.dTopWid = m_dTopWidth;
    data.dArmEndHei = m_dArmEndHeigh;
    data.dTopThick = m_dTopThick;
    data.dArmChopWid1 = m_dArmChop1Width;
    data.dArmChopHei1 = m_dArmChop1Heigh;
    data.dArmChopWid2 = m_dArmChop2Width;
    data.dArmChopHei2 = m_dArmChop2Heigh;
    data.dWebSlope = m_dWebSlope;
    data.iRoomNum = m_iBoxCount;

    if (Zero(m_dRoomTopChopWidth) && Zero(m_dRoomTopChopHeigh))
    {
        data.dTopChopWid = m_dRoomTopChop1Width;
        data.dTopChopHei = m_dRoomTopChop1Heigh;
        data.dTopChopWid2 = m_dRoomTopChop2Width;
        data.dTopChopHei2 = m_dRoomTopChop2Heigh;
    }
    else
    {
        data.dTopChopWid = m_dRoomTopChopWidth;
        data.dTopChopHei = m_dRoomTopChopHeigh;
    }
    data.dBotChopWid = m_dRoomBotChopWidth;
    data.dBotChopHei = m_dRoomBotChopHeigh;

    const int n = m_iBoxCount;
    if (n > 1)
    {
        constexpr int capacity = CKrBoxSectionData::MAX_ROOM_NUM;
        const double side = GetSideBoxWidth();
        const double middle = GetMiddleBoxWidth();
        data.dRoomWid[0] = side;
        for (int i = 1; i <= n - 2 && i < capacity; ++i)
            data.dRoomWid[i] = middle;
        if (n - 1 < capacity)
            data.dRoomWid[n - 1] = side;
    }

    data.iMidChopMode = m_iTopChopMode;
    data.dSpecChopWid = m_dSpecialChopWidth;
    data.dSpecChopHei = m_dSpecialChopHeigh;
    data.iChopHeiMode = m_iTopChopHeighMode;
}

CKrEnum::ChopMode CKxBoxGriderSection::GetArmChopMode() const
{
    return Zero(m_dArmChop2Width) && Zero(m_dArmChop2Heigh) ? CKrEnum::ChopOneStep : CKrEnum::ChopTwoStep;
}

CKrEnum::ChopMode CKxBoxGriderSection::GetRoomChopMode() const
{
    return Zero(m_dRoomTopChopWidth) && Zero(m_dRoomTopChopHeigh) ? CKrEnum::ChopTwoStep : CKrEnum::ChopOneStep;
}

CKrEnum::WebDirect CKxBoxGriderSection::GetWebDirectMode() const
{
    return GetWebDirectMode(m_dWebSlope);
}

CKrEnum::WebDirect CKxBoxGriderSection::GetWebDirectMode(double slope)
{
    return Zero(slope) ? CKrEnum::WebVertical : CKrEnum::WebInclined;
}

double CKxBoxGriderSection::GetInnerWidth() const
{
    return m_dTopWidth - 2.0 * (m_dArmChop1Width + m_dArmChop2Width);
}

double CKxBoxGriderSection::GetSideBoxWidth() const
{
    const double W = GetInnerWidth();
    const int n = m_iBoxCount;
    if (n == 1)
        return W;
    if (n == 2)
        return W / 2.0;
    return Zero(m_dSideBoxWidth) ? W / n : m_dSideBoxWidth;
}

double CKxBoxGriderSection::GetMiddleBoxWidth() const
{
    const int n = m_iBoxCount;
    if (n <= 2)
        return 0.0;
    const double W = GetInnerWidth();
    return Zero(m_dSideBoxWidth) ? W / n : (W - 2.0 * m_dSideBoxWidth) / (n - 2);
}

double CKxBoxGriderSection::GetTopChamferWidth(int sideCell, int atMiddleWeb) const
{
    return CKxSectionRule::TopChamfer(m_iTopChopMode, sideCell, atMiddleWeb, m_dRoomTopChopWidth,
                                      m_dSpecialChopWidth);
}

double CKxBoxGriderSection::GetTopChamferHeigh(int sideCell, int atMiddleWeb) const
{
    return CKxSectionRule::TopChamfer(m_iTopChopMode, sideCell, atMiddleWeb, m_dRoomTopChopHeigh,
                                      m_dSpecialChopHeigh);
}

void CKxBoxGriderSection::StoringOnVer01(CTextArchive& ar) const
{
    ar << m_iVersion << m_dTopWidth << m_iBoxCount << m_dWebSlope << m_dArmEndHeigh << m_dArmChop1Width
       << m_dArmChop1Heigh << m_dArmChop2Width << m_dArmChop2Heigh << m_dTopThick << m_dRoomTopChopWidth
       << m_dRoomTopChopHeigh << m_dRoomTopChop1Width << m_dRoomTopChop2Width << m_dRoomTopChop1Heigh
       << m_dRoomTopChop2Heigh << m_dRoomBotChopWidth << m_dRoomBotChopHeigh << m_dSideBoxWidth;
}

int CKxBoxGriderSection::LoadingOnVer01(CTextArchive& ar)
{
    // The version item is read but the object keeps its class version, so a
    // later binary store still writes every field.
    int storedVersion = 0;
    ar >> storedVersion >> m_dTopWidth >> m_iBoxCount >> m_dWebSlope >> m_dArmEndHeigh >> m_dArmChop1Width >>
        m_dArmChop1Heigh >> m_dArmChop2Width >> m_dArmChop2Heigh >> m_dTopThick >> m_dRoomTopChopWidth >>
        m_dRoomTopChopHeigh >> m_dRoomTopChop1Width >> m_dRoomTopChop2Width >> m_dRoomTopChop1Heigh >>
        m_dRoomTopChop2Heigh >> m_dRoomBotChopWidth >> m_dRoomBotChopHeigh >> m_dSideBoxWidth;
    m_iTopChopHeighMode = 0;
    return 1;
}

void CKxBoxGriderSection::StorePayload(CArchive& ar, int version) const
{
    ar << m_dTopWidth << m_iBoxCount << m_dWebSlope << m_dArmEndHeigh << m_dArmChop1Width << m_dArmChop1Heigh
       << m_dArmChop2Width << m_dArmChop2Heigh << m_dTopThick << m_dRoomTopChopWidth << m_dRoomTopChopHeigh
       << m_dRoomTopChop1Width << m_dRoomTopChop2Width << m_dRoomTopChop1Heigh << m_dRoomTopChop2Heigh
       << m_dRoomBotChopWidth << m_dRoomBotChopHeigh << m_dSideBoxWidth;
    if (version >= 2)
        ar << m_iTopChopMode << m_dSpecialChopWidth << m_dSpecialChopHeigh;
    if (version >= 3)
        ar << m_iTopChopHeighMode;
}

void CKxBoxGriderSection::LoadPayload(CArchive& ar, int version)
{
    ar >> m_dTopWidth >> m_iBoxCount >> m_dWebSlope >> m_dArmEndHeigh >> m_dArmChop1Width >> m_dArmChop1Heigh >>
        m_dArmChop2Width >> m_dArmChop2Heigh >> m_dTopThick >> m_dRoomTopChopWidth >> m_dRoomTopChopHeigh >>
        m_dRoomTopChop1Width >> m_dRoomTopChop2Width >> m_dRoomTopChop1Heigh >> m_dRoomTopChop2Heigh >>
        m_dRoomBotChopWidth >> m_dRoomBotChopHeigh >> m_dSideBoxWidth;
    if (version >= 2)
        ar >> m_iTopChopMode >> m_dSpecialChopWidth >> m_dSpecialChopHeigh;
    m_iTopChopHeighMode = 0;
    if (version >= 3)
        ar >> m_iTopChopHeighMode;
}

void CKxBoxGriderSection::StoringOnVer01(CArchive& ar) const
{
    StorePayload(ar, 1);
}

int CKxBoxGriderSection::LoadingOnVer01(CArchive& ar)
{
    LoadPayload(ar, 1);
    return 1;
}

void CKxBoxGriderSection::StoringOnVer02(CArchive& ar) const
{
    StorePayload(ar, 2);
}

int CKxBoxGriderSection::LoadingOnVer02(CArchive& ar)
{
    LoadPayload(ar, 2);
    return 1;
}

void CKxBoxGriderSection::StoringOnVer03(CArchive& ar) const
{
    StorePayload(ar, 3);
}

int CKxBoxGriderSection::LoadingOnVer03(CArchive& ar)
{
    LoadPayload(ar, 3);
    return 1;
}
