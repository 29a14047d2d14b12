#pragma once
// Elevation shape of one tendon: the style and its nine values E0..E8.
// E3 and E7 are angles in degrees, the other values lengths in metres.
#include "CKxStrandShapeData.h"

class CKxStrandVertData : public CKxStrandShapeData
{
public:
    enum VerticalStyle
    {
        VertLine = 0,
        VertAntiZ = 1,
        VertDown1Bend = 2,
        VertUpward1Bend = 3,
        VertSideDown1Bend = 4,
        VertDown2Bend = 5,
        VertUpward2Bend = 6
    };
    // Index of each value in m_adValue, by the name the shape tables give it.
    enum Value
    {
        E0, E1, E2, E3, E4, E5, E6, E7, E8
    };

    // The default values.
    CKxStrandVertData() : CKxStrandShapeData({0.34, 3.4, 8.0, 7.0, 1.5, 0.54, 8.0, 7.0, 0.15}) {}

    // Version 1, style VertLine and the default values.
    void ParamInit();
    // Version 1 and nine zeros; the style stays.
    void ParamClear();
    void ParamCopy(const CKxStrandVertData& src) { *this = src; }

    // Each setter writes its values in argument order and sets its own style.
    int SetVertLine(double e0);
    int SetVertAntiZ(double e0, double e1, double e2, double e3, double e4);
    int SetVertDown1Bend(double e0, double e1, double e2, double e3);
    int SetVertUpward1Bend(double e1, double e2, double e3);
    int SetVertSideDown1Bend(double e0, double e2, double e3);
    int SetVertDown2Bend(double e1, double e2, double e3, double e5, double e6, double e7);
    int SetVertUpward2Bend(double e8, double e1, double e2, double e3, double e5, double e6, double e7);

    int GetVertLine(double& e0) const;
    int GetVertAntiZ(double& e0, double& e1, double& e2, double& e3, double& e4) const;
    int GetVertDown1Bend(double& e0, double& e1, double& e2, double& e3) const;
    int GetVertUpward1Bend(double& e1, double& e2, double& e3) const;
    int GetVertSideDown1Bend(double& e0, double& e2, double& e3) const;
    int GetVertDown2Bend(double& e1, double& e2, double& e3, double& e5, double& e6, double& e7) const;
    int GetVertUpward2Bend(double& e8, double& e1, double& e2, double& e3, double& e5, double& e6,
                           double& e7) const;
};
