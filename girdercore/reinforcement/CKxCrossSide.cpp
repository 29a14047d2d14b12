#include "CKxCrossSide.h"

#include "CArchive.h"
#include "CTextArchive.h"

void CKxCrossSide::ParamInit()
{
    *this = CKxCrossSide();
}

void CKxCrossSide::ParamClear()
{
    m_iVersion = 1;
    m_Bar = CKxSteelDiameter(CKrEnum::SteelHRB400, 12);
    m_dSpace = 0.0;
}

int CKxCrossSide::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    if (m_dSpace <= 0.0)
        AddDataErrorInfo(L"E侧面钢筋间距小于等于0", messages, maxCount, count);
    return count - start;
}

void CKxCrossSide::ParamScale(double factor)
{
    m_dSpace *= factor;
}

void CKxCrossSide::StoringOnVer01(CTextArchive& ar) const
{
    StoringMember(ar, m_Bar);
    ar << m_dSpace;
}

void CKxCrossSide::StoringOnVer01(CArchive& ar) const
{
    StoringMember(ar, m_Bar);
    ar << m_dSpace;
}

int CKxCrossSide::LoadingOnVer01(CTextArchive& ar)
{
    LoadingMember(ar, m_Bar);
    ar >> m_dSpace;
    return 1;
}

int CKxCrossSide::LoadingOnVer01(CArchive& ar)
{
    LoadingMember(ar, m_Bar);
    ar >> m_dSpace;
    return 1;
}
