#include "CKxMidSpanDiaphragm.h"

#include "CArchive.h"
#include "CTextArchive.h"

#include <algorithm>

namespace
{
const wchar_t* const TopMessages[3] = {L"E跨中横隔板顶板倒角水平值小于等于0", L"E跨中横隔板顶板倒角竖直值小于等于0",
                                       L"E跨中横隔板顶板倒角轴向值小于等于0"};
const wchar_t* const BotMessages[3] = {L"E跨中横隔板底板倒角水平值小于等于0", L"E跨中横隔板底板倒角竖直值小于等于0",
                                       L"E跨中横隔板底板倒角轴向值小于等于0"};
} // namespace

void CKxMidSpanDiaphragm::ParamInit()
{
    *this = CKxMidSpanDiaphragm();
}

void CKxMidSpanDiaphragm::ParamClear()
{
    m_iVersion = 1;
    m_dWidth = 0.0;
    std::fill(std::begin(m_adTopChop), std::end(m_adTopChop), 0.0);
    std::fill(std::begin(m_adBotChop), std::end(m_adBotChop), 0.0);
    m_iExist = 0;
}

int CKxMidSpanDiaphragm::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    if (m_dWidth <= 0.0)
        AddDataErrorInfo(L"E跨中横隔板宽小于等于0", messages, maxCount, count);
    for (int k = 0; k < 3; ++k)
        if (m_adTopChop[k] <= 0.0)
            AddDataErrorInfo(TopMessages[k], messages, maxCount, count);
    for (int k = 0; k < 3; ++k)
        if (m_adBotChop[k] <= 0.0)
            AddDataErrorInfo(BotMessages[k], messages, maxCount, count);
    return count - start;
}

void CKxMidSpanDiaphragm::ParamScale(double factor)
{
    m_dWidth *= factor;
    for (int k = 0; k < 3; ++k)
    {
        m_adTopChop[k] *= factor;
        m_adBotChop[k] *= factor;
    }
}

void CKxMidSpanDiaphragm::StoringOnVer01(CTextArchive& ar) const
{
    ar << m_dWidth << m_adTopChop[0] << m_adTopChop[1] << m_adTopChop[2] << m_adBotChop[0] << m_adBotChop[1]
       << m_adBotChop[2] << m_iExist;
}

void CKxMidSpanDiaphragm::StoringOnVer01(CArchive& ar) const
{
    ar << m_dWidth << m_adTopChop[0] << m_adTopChop[1] << m_adTopChop[2] << m_adBotChop[0] << m_adBotChop[1]
       << m_adBotChop[2] << m_iExist;
}

int CKxMidSpanDiaphragm::LoadingOnVer01(CTextArchive& ar)
{
    ar >> m_dWidth >> m_adTopChop[0] >> m_adTopChop[1] >> m_adTopChop[2] >> m_adBotChop[0] >> m_adBotChop[1] >>
        m_adBotChop[2] >> m_iExist;
    return 1;
}

int CKxMidSpanDiaphragm::LoadingOnVer01(CArchive& ar)
{
    ar >> m_dWidth >> m_adTopChop[0] >> m_adTopChop[1] >> m_adTopChop[2] >> m_adBotChop[0] >> m_adBotChop[1] >>
        m_adBotChop[2] >> m_iExist;
    return 1;
}
