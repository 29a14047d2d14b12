#include "CKxExpaJointRabet.h"

#include "CArchive.h"
#include "CTextArchive.h"

void CKxExpaJointRabet::ParamInit()
{
    *this = CKxExpaJointRabet();
}

void CKxExpaJointRabet::ParamClear()
{
    m_iVersion = 1;
    m_dStartWidth = 0.0;
    m_dStartDepth = 0.0;
    m_dEndWidth = 0.0;
    m_dEndDepth = 0.0;
}

int CKxExpaJointRabet::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    if (m_dStartWidth <= 0.0)
        AddDataErrorInfo(L"W槽口宽度(起始端)小于等于0", messages, maxCount, count);
    if (m_dStartDepth <= 0.0)
        AddDataErrorInfo(L"W槽口深度(起始端)小于等于0", messages, maxCount, count);
    if (m_dEndWidth <= 0.0)
        AddDataErrorInfo(L"W槽口宽度(终止端)小于等于0", messages, maxCount, count);
    if (m_dEndDepth <= 0.0)
        AddDataErrorInfo(L"W槽口深度(终止端)小于等于0", messages, maxCount, count);
    return count - start;
}

void CKxExpaJointRabet::ParamScale(double factor)
{
    m_dStartWidth *= factor;
    m_dStartDepth *= factor;
    m_dEndWidth *= factor;
    m_dEndDepth *= factor;
}

void CKxExpaJointRabet::StoringOnVer01(CTextArchive& ar) const
{
    ar << m_dStartWidth << m_dStartDepth << m_dEndWidth << m_dEndDepth;
}

void CKxExpaJointRabet::StoringOnVer01(CArchive& ar) const
{
    ar << m_dStartWidth << m_dStartDepth << m_dEndWidth << m_dEndDepth;
}

int CKxExpaJointRabet::LoadingOnVer01(CTextArchive& ar)
{
    ar >> m_dStartWidth >> m_dStartDepth >> m_dEndWidth >> m_dEndDepth;
    return 1;
}

int CKxExpaJointRabet::LoadingOnVer01(CArchive& ar)
{
    ar >> m_dStartWidth >> m_dStartDepth >> m_dEndWidth >> m_dEndDepth;
    return 1;
}
