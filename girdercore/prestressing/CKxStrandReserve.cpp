#include "CKxStrandReserve.h"

#include "CArchive.h"

void CKxStrandReserve::ParamInit()
{
    *this = CKxStrandReserve();
}

void CKxStrandReserve::ParamClear()
{
    m_iVersion = 1;
    m_dSideTopSlab = m_dSideTopBeamEnd = m_dSideTopNoBeamEnd = 0.0;
    m_dMidTopSlab = m_dMidTopNoBeamEnd = 0.0;
    m_dSideBotSlab = m_dSideBotNoBeamEnd = 0.0;
    m_dMidBotSlab = m_dMidBotNoBeamEnd = 0.0;
}

void CKxStrandReserve::ParamScale(double factor)
{
    for (double* v : {&m_dSideTopSlab, &m_dSideTopBeamEnd, &m_dSideTopNoBeamEnd, &m_dMidTopSlab, &m_dMidTopNoBeamEnd,
                      &m_dSideBotSlab, &m_dSideBotNoBeamEnd, &m_dMidBotSlab, &m_dMidBotNoBeamEnd})
        *v *= factor;
}

void CKxStrandReserve::StoringOnVer01(CArchive& ar) const
{
    ar << m_dSideTopSlab << m_dSideTopBeamEnd << m_dSideTopNoBeamEnd << m_dMidTopSlab << m_dMidTopNoBeamEnd
       << m_dSideBotSlab << m_dSideBotNoBeamEnd << m_dMidBotSlab << m_dMidBotNoBeamEnd;
}

int CKxStrandReserve::LoadingOnVer01(CArchive& ar)
{
    ar >> m_dSideTopSlab >> m_dSideTopBeamEnd >> m_dSideTopNoBeamEnd >> m_dMidTopSlab >> m_dMidTopNoBeamEnd >>
        m_dSideBotSlab >> m_dSideBotNoBeamEnd >> m_dMidBotSlab >> m_dMidBotNoBeamEnd;
    return 1;
}
