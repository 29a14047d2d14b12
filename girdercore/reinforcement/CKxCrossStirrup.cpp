#include "CKxCrossStirrup.h"

#include "CArchive.h"
#include "CTextArchive.h"

void CKxCrossStirrup::ParamInit()
{
    *this = CKxCrossStirrup();
}

void CKxCrossStirrup::ParamClear()
{
    m_iVersion = 1;
    m_Bar.ParamClear();
    m_dSpace = 0.0;
    m_iDensify = 0;
    m_dDenseSpace = 0.0;
    m_dDenseRange = 0.0;
    m_iRabbetLegs = 0;
    m_iOtherLegs = 0;
}

int CKxCrossStirrup::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    if (m_dSpace <= 0.0)
        AddDataErrorInfo(L"E箍筋间距小于等于0", messages, maxCount, count);
    // The densified values matter only when the stirrups are densified.
    if (m_iDensify != 0)
    {
        if (m_dDenseSpace <= 0.0)
            AddDataErrorInfo(L"E箍筋加密间距小于等于0", messages, maxCount, count);
        if (m_dDenseRange <= 0.0)
            AddDataErrorInfo(L"E箍筋加密范围小于等于0", messages, maxCount, count);
    }
    if (m_iRabbetLegs < 0)
        AddDataErrorInfo(L"E槽口处箍筋肢数小于0", messages, maxCount, count);
    if (m_iOtherLegs < 0)
        AddDataErrorInfo(L"E非槽口箍筋肢数小于0", messages, maxCount, count);
    return count - start;
}

void CKxCrossStirrup::ParamScale(double factor)
{
    m_dSpace *= factor;
    m_dDenseSpace *= factor;
    m_dDenseRange *= factor;
}

void CKxCrossStirrup::StoringOnVer01(CTextArchive& ar) const
{
    StoringMember(ar, m_Bar);
    ar << m_dSpace << m_iDensify << m_dDenseSpace << m_dDenseRange << m_iRabbetLegs << m_iOtherLegs;
}

void CKxCrossStirrup::StoringOnVer01(CArchive& ar) const
{
    StoringMember(ar, m_Bar);
    ar << m_dSpace << m_iDensify << m_dDenseSpace << m_dDenseRange << m_iRabbetLegs << m_iOtherLegs;
}

int CKxCrossStirrup::LoadingOnVer01(CTextArchive& ar)
{
    LoadingMember(ar, m_Bar);
    ar >> m_dSpace >> m_iDensify >> m_dDenseSpace >> m_dDenseRange >> m_iRabbetLegs >> m_iOtherLegs;
    return 1;
}

int CKxCrossStirrup::LoadingOnVer01(CArchive& ar)
{
    LoadingMember(ar, m_Bar);
    ar >> m_dSpace >> m_iDensify >> m_dDenseSpace >> m_dDenseRange >> m_iRabbetLegs >> m_iOtherLegs;
    return 1;
}
