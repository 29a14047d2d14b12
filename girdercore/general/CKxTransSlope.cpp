#include "CKxTransSlope.h"

#include "CArchive.h"
#include "CKmRealOperator.h"
#include "CTextArchive.h"

void CKxTransSlope::ParamInit()
{
    *this = CKxTransSlope();
}

void CKxTransSlope::ParamClear()
{
    m_iVersion = 1;
    m_dCrownDist = 0.0;
    m_dLeftSlope = 0.0;
    m_dRightSlope = 0.0;
}

int CKxTransSlope::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    if (m_dLeftSlope < 0.0 && m_dRightSlope < 0.0)
        AddDataErrorInfo(L"E检查横坡数据", messages, maxCount, count);
    return count - start;
}

void CKxTransSlope::ParamScale(double factor)
{
    m_dCrownDist *= factor;
}

CKrEnum::TransverseSlope CKxTransSlope::GetTransverseSlopeMode() const
{
    if (CKmRealOperator::IsZero(m_dLeftSlope, -1, -1) && CKmRealOperator::IsZero(m_dRightSlope, -1, -1))
        return CKrEnum::SlopeFlat;
    if (CKmRealOperator::RealEqual(-m_dLeftSlope, m_dRightSlope, -1, -1))
        return CKrEnum::SlopeSingle;
    return CKrEnum::SlopeCrown;
}

void CKxTransSlope::StoringOnVer01(CTextArchive& ar) const
{
    ar << m_dCrownDist << m_dLeftSlope << m_dRightSlope;
}

void CKxTransSlope::StoringOnVer01(CArchive& ar) const
{
    ar << m_dCrownDist << m_dLeftSlope << m_dRightSlope;
}

int CKxTransSlope::LoadingOnVer01(CTextArchive& ar)
{
    ar >> m_dCrownDist >> m_dLeftSlope >> m_dRightSlope;
    return 1;
}

int CKxTransSlope::LoadingOnVer01(CArchive& ar)
{
    ar >> m_dCrownDist >> m_dLeftSlope >> m_dRightSlope;
    return 1;
}
