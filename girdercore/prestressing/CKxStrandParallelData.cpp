#include "CKxStrandParallelData.h"

void CKxStrandParallelData::ParamInit()
{
    *this = CKxStrandParallelData();
}

void CKxStrandParallelData::ParamClear()
{
    ClearValues();
    m_iStyle = ParallelLine;
}

int CKxStrandParallelData::SetParallelLine(double p0)
{
    SetValues({P0}, {p0});
    return 1;
}

int CKxStrandParallelData::SetParallelAntiZR(double p0, double p1, double p2, double p3, double p4)
{
    SetValues({P0, P1, P2, P3, P4}, {p0, p1, p2, p3, p4});
    return 1;
}

int CKxStrandParallelData::SetParallelAntiZL(double p0, double p5, double p6, double p7, double p8)
{
    SetValues({P0, P5, P6, P7, P8}, {p0, p5, p6, p7, p8});
    return 1;
}

int CKxStrandParallelData::SetParallelTwoBend(double p0, double p1, double p2, double p3, double p4, double p5,
                                              double p6, double p7, double p8)
{
    SetValues({P0, P1, P2, P3, P4, P5, P6, P7, P8}, {p0, p1, p2, p3, p4, p5, p6, p7, p8});
    return 1;
}

int CKxStrandParallelData::SetParallelStepBend(double p0, double p1, double p2, double p3, double p4, double p5,
                                               double p6, double p7, double p8)
{
    return SetParallelTwoBend(p0, p1, p2, p3, p4, p5, p6, p7, p8);
}

int CKxStrandParallelData::GetParallelLine(double& p0) const
{
    GetValues({P0}, {&p0});
    return 1;
}

int CKxStrandParallelData::GetParallelAntiZR(double& p0, double& p1, double& p2, double& p3, double& p4) const
{
    GetValues({P0, P1, P2, P3, P4}, {&p0, &p1, &p2, &p3, &p4});
    return 1;
}

int CKxStrandParallelData::GetParallelAntiZL(double& p0, double& p5, double& p6, double& p7, double& p8) const
{
    GetValues({P0, P5, P6, P7, P8}, {&p0, &p5, &p6, &p7, &p8});
    return 1;
}

int CKxStrandParallelData::GetParallelTwoBend(double& p0, double& p1, double& p2, double& p3, double& p4,
                                              double& p5, double& p6, double& p7, double& p8) const
{
    GetValues({P0, P1, P2, P3, P4, P5, P6, P7, P8}, {&p0, &p1, &p2, &p3, &p4, &p5, &p6, &p7, &p8});
    return 1;
}

int CKxStrandParallelData::GetParallelStepBend(double& p0, double& p1, double& p2, double& p3, double& p4,
                                               double& p5, double& p6, double& p7, double& p8) const
{
    return GetParallelTwoBend(p0, p1, p2, p3, p4, p5, p6, p7, p8);
}
