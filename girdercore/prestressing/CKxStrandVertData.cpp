#include "CKxStrandVertData.h"

void CKxStrandVertData::ParamInit()
{
    *this = CKxStrandVertData();
}

void CKxStrandVertData::ParamClear()
{
    ClearValues();
}

int CKxStrandVertData::SetVertLine(double e0)
{
    SetValues({E0}, {e0});
    m_iStyle = VertLine;
    return 1;
}

int CKxStrandVertData::SetVertAntiZ(double e0, double e1, double e2, double e3, double e4)
{
    SetValues({E0, E1, E2, E3, E4}, {e0, e1, e2, e3, e4});
    m_iStyle = VertAntiZ;
    return 1;
}

int CKxStrandVertData::SetVertDown1Bend(double e0, double e1, double e2, double e3)
{
    SetValues({E0, E1, E2, E3}, {e0, e1, e2, e3});
    m_iStyle = VertDown1Bend;
    return 1;
}

int CKxStrandVertData::SetVertUpward1Bend(double e1, double e2, double e3)
{
    SetValues({E1, E2, E3}, {e1, e2, e3});
    m_iStyle = VertUpward1Bend;
    return 1;
}

int CKxStrandVertData::SetVertSideDown1Bend(double e0, double e2, double e3)
{
    SetValues({E0, E2, E3}, {e0, e2, e3});
    m_iStyle = VertSideDown1Bend;
    return 1;
}

int CKxStrandVertData::SetVertDown2Bend(double e1, double e2, double e3, double e5, double e6, double e7)
{
    SetValues({E1, E2, E3, E5, E6, E7}, {e1, e2, e3, e5, e6, e7});
    m_iStyle = VertDown2Bend;
    return 1;
}

int CKxStrandVertData::SetVertUpward2Bend(double e8, double e1, double e2, double e3, double e5, double e6,
                                          double e7)
{
    SetValues({E8, E1, E2, E3, E5, E6, E7}, {e8, e1, e2, e3, e5, e6, e7});
    m_iStyle = VertUpward2Bend;
    return 1;
}

int CKxStrandVertData::GetVertLine(double& e0) const
{
    GetValues({E0}, {&e0});
    return 1;
}

int CKxStrandVertData::GetVertAntiZ(double& e0, double& e1, double& e2, double& e3, double& e4) const
{
    GetValues({E0, E1, E2, E3, E4}, {&e0, &e1, &e2, &e3, &e4});
    return 1;
}

int CKxStrandVertData::GetVertDown1Bend(double& e0, double& e1, double& e2, double& e3) const
{
    GetValues({E0, E1, E2, E3}, {&e0, &e1, &e2, &e3});
    return 1;
}

int CKxStrandVertData::GetVertUpward1Bend(double& e1, double& e2, double& e3) const
{
    GetValues({E1, E2, E3}, {&e1, &e2, &e3});
    return 1;
}

int CKxStrandVertData::GetVertSideDown1Bend(double& e0, double& e2, double& e3) const
{
    GetValues({E0, E2, E3}, {&e0, &e2, &e3});
    return 1;
}

int CKxStrandVertData::GetVertDown2Bend(double& e1, double& e2, double& e3, double& e5, double& e6,
                                        double& e7) const
{
    GetValues({E1, E2, E3, E5, E6, E7}, {&e1, &e2, &e3, &e5, &e6, &e7});
    return 1;
}

int CKxStrandVertData::GetVertUpward2Bend(double& e8, double& e1, double& e2, double& e3, double& e5,
                                          double& e6, double& e7) const
{
    GetValues({E8, E1, E2, E3, E5, E6, E7}, {&e8, &e1, &e2, &e3, &e5, &e6, &e7});
    return 1;
}
