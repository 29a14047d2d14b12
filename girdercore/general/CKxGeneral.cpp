#include "CKxGeneral.h"

void CKxGeneral::ParamInit()
{
    m_iVersion = 1;
    m_ProjectInfo.ParamInit();
    m_SpanLayout.ParamInit();
    m_SupportSet.ParamInit();
    m_TransSlope.ParamInit();
    m_DrawControl.ParamInit();
    m_DrawScale.ParamInit();
}

void CKxGeneral::ParamClear()
{
    m_iVersion = 1;
    m_ProjectInfo.ParamClear();
    m_SpanLayout.ParamClear();
    m_SupportSet.ParamClear();
    m_TransSlope.ParamClear();
    m_DrawControl.ParamClear();
    m_DrawScale.ParamClear();
}

int CKxGeneral::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    m_ProjectInfo.GetDataErrorInfo(messages, maxCount, count);
    m_SpanLayout.GetDataErrorInfo(messages, maxCount, count);
    m_SupportSet.GetDataErrorInfo(messages, maxCount, count);
    m_TransSlope.GetDataErrorInfo(messages, maxCount, count);
    m_DrawControl.GetDataErrorInfo(messages, maxCount, count);
    m_DrawScale.GetDataErrorInfo(messages, maxCount, count);
    return count - start;
}

void CKxGeneral::ParamScale(double factor)
{
    m_ProjectInfo.ParamScale(factor);
    m_SpanLayout.ParamScale(factor);
    m_SupportSet.ParamScale(factor);
    m_TransSlope.ParamScale(factor);
    m_DrawControl.ParamScale(factor);
    m_DrawScale.ParamScale(factor);
}

void CKxGeneral::StoringOnVer01(CTextArchive& ar) const
{
    StoringMember(ar, m_ProjectInfo);
    StoringMember(ar, m_SpanLayout);
    StoringMember(ar, m_SupportSet);
    StoringMember(ar, m_TransSlope);
    StoringMember(ar, m_DrawControl);
    StoringMember(ar, m_DrawScale);
}

void CKxGeneral::StoringOnVer01(CArchive& ar) const
{
    StoringMember(ar, m_ProjectInfo);
    StoringMember(ar, m_SpanLayout);
    StoringMember(ar, m_SupportSet);
    StoringMember(ar, m_TransSlope);
    StoringMember(ar, m_DrawControl);
    StoringMember(ar, m_DrawScale);
}

int CKxGeneral::LoadingOnVer01(CTextArchive& ar)
{
    LoadingMember(ar, m_ProjectInfo);
    LoadingMember(ar, m_SpanLayout);
    LoadingMember(ar, m_SupportSet);
    LoadingMember(ar, m_TransSlope);
    LoadingMember(ar, m_DrawControl);
    LoadingMember(ar, m_DrawScale);
    return 1;
}

int CKxGeneral::LoadingOnVer01(CArchive& ar)
{
    LoadingMember(ar, m_ProjectInfo);
    LoadingMember(ar, m_SpanLayout);
    LoadingMember(ar, m_SupportSet);
    LoadingMember(ar, m_TransSlope);
    LoadingMember(ar, m_DrawControl);
    LoadingMember(ar, m_DrawScale);
    return 1;
}
