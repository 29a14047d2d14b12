#include "CKxStrandParallelData.h"

#include "CArchive.h"

#include <algorithm>

void CKxStrandParallelData::ParamInit()
{
    *this = CKxStrandParallelData();
}

void CKxStrandParallelData::ParamClear()
{
    m_iVersion = 1;
    m_iStyle = ParallelLine;
    std::fill(std::begin(m_adValue), std::end(m_adValue), 0.0);
}

void CKxStrandParallelData::ParamScale(double factor)
{
    for (int i = 0; i < ValueCount; ++i)
        if (i != 3 && i != 7)
            m_adValue[i] *= factor;
}

int CKxStrandParallelData::SetStrandStyle(int style)
{
    m_iStyle = style;
    return 1;
}

int CKxStrandParallelData::SetParallelLine(double p0)
{
    m_adValue[P0] = p0;
    return 1;
}

int CKxStrandParallelData::SetParallelAntiZR(double p0, double p1, double p2, double p3, double p4)
{
    m_adValue[P0] = p0;
    m_adValue[P1] = p1;
    m_adValue[P2] = p2;
    m_adValue[P3] = p3;
    m_adValue[P4] = p4;
    return 1;
}

int CKxStrandParallelData::SetParallelAntiZL(double p0, double p5, double p6, double p7, double p8)
{
    m_adValue[P0] = p0;
    m_adValue[P5] = p5;
    m_adValue[P6] = p6;
    m_adValue[P7] = p7;
    m_adValue[P8] = p8;
    return 1;
}

int CKxStrandParallelData::SetParallelTwoBend(double p0, double p1, double p2, double p3, double p4, double p5,
                                              double p6, double p7, double p8)
{
    const double v[ValueCount] = {p0, p1, p2, p3, p4, p5, p6, p7, p8};
    std::copy(std::begin(v), std::end(v), m_adValue);
    return 1;
}

int CKxStrandParallelData::SetParallelStepBend(double p0, double p1, double p2, double p3, double p4, double p5,
                                               double p6, double p7, double p8)
{
    return SetParallelTwoBend(p0, p1, p2, p3, p4, p5, p6, p7, p8);
}

int CKxStrandParallelData::GetParallelLine(double& p0) const
{
    p0 = m_adValue[P0];
    return 1;
}

int CKxStrandParallelData::GetParallelAntiZR(double& p0, double& p1, double& p2, double& p3, double& p4) const
{
    p0 = m_adValue[P0];
    p1 = m_adValue[P1];
    p2 = m_adValue[P2];
    p3 = m_adValue[P3];
    p4 = m_adValue[P4];
    return 1;
}

int CKxStrandParallelData::GetParallelAntiZL(double& p0, double& p5, double& p6, double& p7, double& p8) const
{
    p0 = m_adValue[P0];
    p5 = m_adValue[P5];
    p6 = m_adValue[P6];
    p7 = m_adValue[P7];
    p8 = m_adValue[P8];
    return 1;
}

int CKxStrandParallelData::GetParallelTwoBend(double& p0, double& p1, double& p2, double& p3, double& p4,
                                              double& p5, double& p6, double& p7, double& p8) const
{
    p0 = m_adValue[P0];
    p1 = m_adValue[P1];
    p2 = m_adValue[P2];
    p3 = m_adValue[P3];
    p4 = m_adValue[P4];
    p5 = m_adValue[P5];
    p6 = m_adValue[P6];
    p7 = m_adValue[P7];
    p8 = m_adValue[P8];
    return 1;
}

int CKxStrandParallelData::GetParallelStepBend(double& p0, double& p1, double& p2, double& p3, double& p4,
                                               double& p5, double& p6, double& p7, double& p8) const
{
    return GetParallelTwoBend(p0, p1, p2, p3, p4, p5, p6, p7, p8);
}

void CKxStrandParallelData::StoringOnVer01(CArchive& ar) const
{
    ar << m_iStyle;
    for (double v : m_adValue)
        ar << v;
}

int CKxStrandParallelData::LoadingOnVer01(CArchive& ar)
{
    ar >> m_iStyle;
    for (double& v : m_adValue)
        ar >> v;
    return 1;
}
