#pragma once
// Plan shape of one tendon: the style and its nine values P0..P8.
// P3 and P7 are angles in degrees, the other values lengths in metres.
#include "CKxStrandShapeData.h"

class CKxStrandParallelData : public CKxStrandShapeData
{
public:
    enum ParallelStyle
    {
        ParallelLine = 0,
        ParallelAntiZR = 1,
        ParallelTwoBend = 2,
        ParallelStepBend = 3,
        ParallelAntiZL = 4
    };
    // Index of each value in m_adValue, by the name the shape tables give it.
    enum Value
    {
        P0, P1, P2, P3, P4, P5, P6, P7, P8
    };

    // The default values.
    CKxStrandParallelData() : CKxStrandShapeData({2.5, 0.5, 8.0, 7.0, 3.0, 3.0, 8.0, 8.0, 3.0}) {}

    // Version 1, style ParallelLine and the default values.
    void ParamInit();
    // Version 1, style ParallelLine and nine zeros.
    void ParamClear();
    void ParamCopy(const CKxStrandParallelData& src) { *this = src; }

    // The setters write their values in argument order; unlike the elevation
    // setters they leave the style alone.
    int SetParallelLine(double p0);
    int SetParallelAntiZR(double p0, double p1, double p2, double p3, double p4);
    int SetParallelAntiZL(double p0, double p5, double p6, double p7, double p8);
    int SetParallelTwoBend(double p0, double p1, double p2, double p3, double p4, double p5, double p6,
                           double p7, double p8);
    int SetParallelStepBend(double p0, double p1, double p2, double p3, double p4, double p5, double p6,
                            double p7, double p8);

    int GetParallelLine(double& p0) const;
    int GetParallelAntiZR(double& p0, double& p1, double& p2, double& p3, double& p4) const;
    int GetParallelAntiZL(double& p0, double& p5, double& p6, double& p7, double& p8) const;
    int GetParallelTwoBend(double& p0, double& p1, double& p2, double& p3, double& p4, double& p5, double& p6,
                           double& p7, double& p8) const;
    int GetParallelStepBend(double& p0, double& p1, double& p2, double& p3, double& p4, double& p5,
                            double& p6, double& p7, double& p8) const;
};
