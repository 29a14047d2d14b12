#include "CKxSpanLayout.h"

#include "CArchive.h"
#include "CTextArchive.h"

void CKxSpanLayout::ParamInit()
{
    *this = CKxSpanLayout();
}

void CKxSpanLayout::ParamClear()
{
    m_iVersion = 1;
    m_iStructureType = 0;
    m_dSideSpan = 0.0;
    m_dMidSpan = 0.0;
    m_iMidSpanCount = 0;
}

int CKxSpanLayout::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    if (m_dSideSpan <= 0.0)
        AddDataErrorInfo(L"E边跨跨径小于等于0", messages, maxCount, count);
    if (m_dMidSpan <= 0.0)
        AddDataErrorInfo(L"E中跨跨径小于等于0", messages, maxCount, count);
    return count - start;
}

void CKxSpanLayout::ParamScale(double factor)
{
    m_dSideSpan *= factor;
    m_dMidSpan *= factor;
}

void CKxSpanLayout::OutputInfo(CString& text) const
{
    text.AppendFormat(L"数据版本:%d\n", m_iVersion);
    text.AppendFormat(L"桥梁类别:%d\n", m_iStructureType);
    text.AppendFormat(L"边跨跨径:%f\n", m_dSideSpan);
    text.AppendFormat(L"中跨跨径:%f\n", m_dMidSpan);
    text.AppendFormat(L"中跨孔数:%d\n", m_iMidSpanCount);
}

void CKxSpanLayout::StoringOnVer01(CTextArchive& ar) const
{
    ar.WriteNote(L"桥梁类别");
    ar << m_iStructureType << m_dSideSpan << m_dMidSpan << m_iMidSpanCount;
}

void CKxSpanLayout::StoringOnVer01(CArchive& ar) const
{
    ar << m_iStructureType << m_dSideSpan << m_dMidSpan << m_iMidSpanCount;
}

int CKxSpanLayout::LoadingOnVer01(CTextArchive& ar)
{
    ar >> m_iStructureType >> m_dSideSpan >> m_dMidSpan >> m_iMidSpanCount;
    return 1;
}

int CKxSpanLayout::LoadingOnVer01(CArchive& ar)
{
    ar >> m_iStructureType >> m_dSideSpan >> m_dMidSpan >> m_iMidSpanCount;
    return 1;
}
