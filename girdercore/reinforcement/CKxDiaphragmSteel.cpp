#include "CKxDiaphragmSteel.h"

#include "CArchive.h"
#include "CTextArchive.h"

void CKxDiaphragmSteel::ParamInit()
{
    *this = CKxDiaphragmSteel();
}

void CKxDiaphragmSteel::ParamClear()
{
    m_iVersion = 2;
    m_VertBar = CKxSteelDiameter(CKrEnum::SteelHRB400, 28);
    m_dVertTransSpace = 0.0;
    m_HorizBar = CKxSteelDiameter(CKrEnum::SteelHRB400, 28);
    m_dHorizVertSpace = 0.0;
    m_dWebEdgeDistance = 0.0;
    m_dTopDistance = 0.0;
    m_dBottomDistance = 0.0;
    m_dVertLongSpace = 0.0;
}

int CKxDiaphragmSteel::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    if (m_dVertTransSpace <= 0.0)
        AddDataErrorInfo(L"E竖向钢筋横向间距小于等于0", messages, maxCount, count);
    if (m_dHorizVertSpace <= 0.0)
        AddDataErrorInfo(L"E横向钢筋竖向间距小于等于0", messages, maxCount, count);
    if (m_dWebEdgeDistance <= 0.0)
        AddDataErrorInfo(L"E横向钢筋端部距外腹板边缘的距离小于等于0", messages, maxCount, count);
    if (m_dTopDistance <= 0.0)
        AddDataErrorInfo(L"E竖向钢筋端部距梁顶的距离小于等于0", messages, maxCount, count);
    if (m_dBottomDistance <= 0.0)
        AddDataErrorInfo(L"E竖向钢筋端部距离梁底的间距小于等于0", messages, maxCount, count);
    return count - start;
}

void CKxDiaphragmSteel::ParamScale(double factor)
{
    m_dVertTransSpace *= factor;
    m_dHorizVertSpace *= factor;
    m_dWebEdgeDistance *= factor;
    m_dTopDistance *= factor;
    m_dBottomDistance *= factor;
    m_dVertLongSpace *= factor;
}

void CKxDiaphragmSteel::StoringOnVer01(CTextArchive& ar) const
{
    StoringMember(ar, m_VertBar);
    ar << m_dVertTransSpace;
    StoringMember(ar, m_HorizBar);
    ar << m_dHorizVertSpace << m_dWebEdgeDistance << m_dTopDistance << m_dBottomDistance;
}

void CKxDiaphragmSteel::StoringOnVer01(CArchive& ar) const
{
    StoringMember(ar, m_VertBar);
    ar << m_dVertTransSpace;
    StoringMember(ar, m_HorizBar);
    ar << m_dHorizVertSpace << m_dWebEdgeDistance << m_dTopDistance << m_dBottomDistance;
}

int CKxDiaphragmSteel::LoadingOnVer01(CTextArchive& ar)
{
    LoadingMember(ar, m_VertBar);
    ar >> m_dVertTransSpace;
    LoadingMember(ar, m_HorizBar);
    ar >> m_dHorizVertSpace >> m_dWebEdgeDistance >> m_dTopDistance >> m_dBottomDistance;
    return 1;
}

int CKxDiaphragmSteel::LoadingOnVer01(CArchive& ar)
{
    LoadingMember(ar, m_VertBar);
    ar >> m_dVertTransSpace;
    LoadingMember(ar, m_HorizBar);
    ar >> m_dHorizVertSpace >> m_dWebEdgeDistance >> m_dTopDistance >> m_dBottomDistance;
    return 1;
}

void CKxDiaphragmSteel::StoringOnVer02(CArchive& ar) const
{
    CKxDiaphragmSteel::StoringOnVer01(ar);
    ar << m_dVertLongSpace;
}

int CKxDiaphragmSteel::LoadingOnVer02(CArchive& ar)
{
    CKxDiaphragmSteel::LoadingOnVer01(ar);
    ar >> m_dVertLongSpace;
    return 1;
}
