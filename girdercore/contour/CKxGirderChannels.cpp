#include "CKxGirderChannels.h"

#include "CArchive.h"
#include "CTextArchive.h"

void CKxGirderChannels::ParamInit()
{
    *this = CKxGirderChannels();
}

void CKxGirderChannels::ParamClear()
{
    m_iVersion = 1;
    m_iTopStyle = 0;
    m_iBotStyle = 0;
    m_dWidth = 0.0;
    m_dHeigh = 0.0;
    m_dChopWidth = 0.0;
    m_dChopHeigh = 0.0;
    m_dStyle2Rise = 0.0;
    m_dStyle4Rise = 0.0;
    m_iExist = 0;
}

int CKxGirderChannels::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    if (m_dWidth <= 0.0)
        AddDataErrorInfo(L"E人洞宽度小于等于0", messages, maxCount, count);
    if (m_dHeigh <= 0.0)
        AddDataErrorInfo(L"E人洞高度小于等于0", messages, maxCount, count);
    if (m_dChopWidth <= 0.0)
        AddDataErrorInfo(L"E人洞倒角水平值小于等于0", messages, maxCount, count);
    if (m_dChopHeigh <= 0.0)
        AddDataErrorInfo(L"E人洞倒角竖直值小于等于0", messages, maxCount, count);
    return count - start;
}

void CKxGirderChannels::ParamScale(double factor)
{
    m_dWidth *= factor;
    m_dHeigh *= factor;
    m_dChopWidth *= factor;
    m_dChopHeigh *= factor;
    m_dStyle2Rise *= factor;
    m_dStyle4Rise *= factor;
}

void CKxGirderChannels::StoringOnVer01(CTextArchive& ar) const
{
    ar.WriteNote(L"人洞顶部形式");
    ar << m_iTopStyle << m_iBotStyle << m_dWidth << m_dHeigh << m_dChopWidth << m_dChopHeigh << m_dStyle2Rise
       << m_dStyle4Rise << m_iExist;
}

void CKxGirderChannels::StoringOnVer01(CArchive& ar) const
{
    ar << m_iTopStyle << m_iBotStyle << m_dWidth << m_dHeigh << m_dChopWidth << m_dChopHeigh << m_dStyle2Rise
       << m_dStyle4Rise << m_iExist;
}

int CKxGirderChannels::LoadingOnVer01(CTextArchive& ar)
{
    ar >> m_iTopStyle >> m_iBotStyle >> m_dWidth >> m_dHeigh >> m_dChopWidth >> m_dChopHeigh >> m_dStyle2Rise >>
        m_dStyle4Rise >> m_iExist;
    return 1;
}

int CKxGirderChannels::LoadingOnVer01(CArchive& ar)
{
    ar >> m_iTopStyle >> m_iBotStyle >> m_dWidth >> m_dHeigh >> m_dChopWidth >> m_dChopHeigh >> m_dStyle2Rise >>
        m_dStyle4Rise >> m_iExist;
    return 1;
}
