#include "CKxStrandReserve.h"

#include "CArchive.h"

CKxStrandReserve::CKxStrandReserve(const CKxStrandReserve& src) : CKxDataOperator(src)
{
    ParamCopy(src);
}

CKxStrandReserve& CKxStrandReserve::operator=(const CKxStrandReserve& src)
{
    ParamCopy(src);
    return *this;
}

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

void CKxStrandReserve::ParamCopy(const CKxStrandReserve& src)
{
    m_iVersion = src.m_iVersion;
    m_dSideTopSlab = src.m_dSideTopSlab;
    m_dSideTopBeamEnd = src.m_dSideTopBeamEnd;
    m_dSideTopNoBeamEnd = src.m_dSideTopNoBeamEnd;
    m_dMidTopSlab = src.m_dMidTopSlab;
    m_dMidTopNoBeamEnd = src.m_dMidTopNoBeamEnd;
    m_dSideBotSlab = src.m_dSideBotSlab;
    m_dSideBotNoBeamEnd = src.m_dSideBotNoBeamEnd;
    m_dMidBotSlab = src.m_dMidBotSlab;
    m_dMidBotNoBeamEnd = src.m_dMidBotNoBeamEnd;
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
