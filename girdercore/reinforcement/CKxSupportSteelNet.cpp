#include "CKxSupportSteelNet.h"

#include "CArchive.h"
#include "CTextArchive.h"

void CKxSupportSteelNet::ParamInit()
{
    *this = CKxSupportSteelNet();
}

void CKxSupportSteelNet::ParamClear()
{
    m_iVersion = 1;
    m_Bar = CKxSteelDiameter(CKrEnum::SteelHRB400, 12);
    m_dSpace = 0.0;
    m_iLayerCount = 0;
    m_dLayerSpace = 0.0;
    m_dWidth = 0.0;
}

int CKxSupportSteelNet::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    if (m_dSpace <= 0.0)
        AddDataErrorInfo(L"E支座钢筋网钢筋间距小于等于0", messages, maxCount, count);
    if (m_iLayerCount < 1)
        AddDataErrorInfo(L"E支座钢筋网层数小于等于0", messages, maxCount, count);
    if (m_dLayerSpace <= 0.0)
        AddDataErrorInfo(L"E支座钢筋网层间距小于等于0", messages, maxCount, count);
    if (m_dWidth <= 0.0)
        AddDataErrorInfo(L"E支座钢筋网宽度小于等于0", messages, maxCount, count);
    return count - start;
}

void CKxSupportSteelNet::ParamScale(double factor)
{
    m_dSpace *= factor;
    m_dLayerSpace *= factor;
    m_dWidth *= factor;
}

void CKxSupportSteelNet::StoringOnVer01(CTextArchive& ar) const
{
    StoringMember(ar, m_Bar);
    ar << m_dSpace << m_iLayerCount << m_dLayerSpace << m_dWidth;
}

void CKxSupportSteelNet::StoringOnVer01(CArchive& ar) const
{
    StoringMember(ar, m_Bar);
    ar << m_dSpace << m_iLayerCount << m_dLayerSpace << m_dWidth;
}

int CKxSupportSteelNet::LoadingOnVer01(CTextArchive& ar)
{
    LoadingMember(ar, m_Bar);
    ar >> m_dSpace >> m_iLayerCount >> m_dLayerSpace >> m_dWidth;
    return 1;
}

int CKxSupportSteelNet::LoadingOnVer01(CArchive& ar)
{
    LoadingMember(ar, m_Bar);
    ar >> m_dSpace >> m_iLayerCount >> m_dLayerSpace >> m_dWidth;
    return 1;
}
