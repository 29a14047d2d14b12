#include "CKxStrandVertData.h"

#include "CArchive.h"

#include <algorithm>

void CKxStrandVertData::ParamInit()
{
    *this = CKxStrandVertData();
}

void CKxStrandVertData::ParamClear()
{
    m_iVersion = 1;
    std::fill(std::begin(m_adValue), std::end(m_adValue), 0.0);
}

void CKxStrandVertData::ParamScale(double factor)
{
    for (int i = 0; i < ValueCount; ++i)
        if (i != 3 && i != 7)
            m_adValue[i] *= factor;
}

int CKxStrandVertData::SetStrandStyle(int style)
{
    m_iStyle = style;
    return 1;
}

int CKxStrandVertData::SetVertLine(double e0)
{
    m_adValue[E0] = e0;
    m_iStyle = VertLine;
    return 1;
}

int CKxStrandVertData::SetVertAntiZ(double e0, double e1, double e2, double e3, double e4)
{
    m_adValue[E0] = e0;
    m_adValue[E1] = e1;
    m_adValue[E2] = e2;
    m_adValue[E3] = e3;
    m_adValue[E4] = e4;
    m_iStyle = VertAntiZ;
    return 1;
}

int CKxStrandVertData::SetVertDown1Bend(double e0, double e1, double e2, double e3)
{
    m_adValue[E0] = e0;
    m_adValue[E1] = e1;
    m_adValue[E2] = e2;
    m_adValue[E3] = e3;
    m_iStyle = VertDown1Bend;
    return 1;
}

int CKxStrandVertData::SetVertUpward1Bend(double e1, double e2, double e3)
{
    m_adValue[E1] = e1;
    m_adValue[E2] = e2;
    m_adValue[E3] = e3;
    m_iStyle = VertUpward1Bend;
    return 1;
}

int CKxStrandVertData::SetVertSideDown1Bend(double e0, double e2, double e3)
{
    m_adValue[E0] = e0;
    m_adValue[E2] = e2;
    m_adValue[E3] = e3;
    m_iStyle = VertSideDown1Bend;
    return 1;
}

int CKxStrandVertData::SetVertDown2Bend(double e1, double e2, double e3, double e5, double e6, double e7)
{
    m_adValue[E1] = e1;
    m_adValue[E2] = e2;
    m_adValue[E3] = e3;
    m_adValue[E5] = e5;
    m_adValue[E6] = e6;
    m_adValue[E7] = e7;
    m_iStyle = VertDown2Bend;
    return 1;
}

int CKxStrandVertData::SetVertUpward2Bend(double e8, double e1, double e2, double e3, double e5, double e6,
                                          double e7)
{
    m_adValue[E8] = e8;
    m_adValue[E1] = e1;
    m_adValue[E2] = e2;
    m_adValue[E3] = e3;
    m_adValue[E5] = e5;
    m_adValue[E6] = e6;
    m_adValue[E7] = e7;
    m_iStyle = VertUpward2Bend;
    return 1;
}

int CKxStrandVertData::GetVertLine(double& e0) const
{
    e0 = m_adValue[E0];
    return 1;
}

int CKxStrandVertData::GetVertAntiZ(double& e0, double& e1, double& e2, double& e3, double& e4) const
{
    e0 = m_adValue[E0];
    e1 = m_adValue[E1];
    e2 = m_adValue[E2];
    e3 = m_adValue[E3];
    e4 = m_adValue[E4];
    return 1;
}

int CKxStrandVertData::GetVertDown1Bend(double& e0, double& e1, double& e2, double& e3) const
{
    e0 = m_adValue[E0];
    e1 = m_adValue[E1];
    e2 = m_adValue[E2];
    e3 = m_adValue[E3];
    return 1;
}

int CKxStrandVertData::GetVertUpward1Bend(double& e1, double& e2, double& e3) const
{
    e1 = m_adValue[E1];
    e2 = m_adValue[E2];
    e3 = m_adValue[E3];
    return 1;
}

int CKxStrandVertData::GetVertSideDown1Bend(double& e0, double& e2, double& e3) const
{
    e0 = m_adValue[E0];
    e2 = m_adValue[E2];
    e3 = m_adValue[E3];
    return 1;
}

int CKxStrandVertData::GetVertDown2Bend(double& e1, double& e2, double& e3, double& e5, double& e6,
                                        double& e7) const
{
    e1 = m_adValue[E1];
    e2 = m_adValue[E2];
    e3 = m_adValue[E3];
    e5 = m_adValue[E5];
    e6 = m_adValue[E6];
    e7 = m_adValue[E7];
    return 1;
}

int CKxStrandVertData::GetVertUpward2Bend(double& e8, double& e1, double& e2, double& e3, double& e5,
                                          double& e6, double& e7) const
{
    e8 = m_adValue[E8];
    e1 = m_adValue[E1];
    e2 = m_adValue[E2];
    e3 = m_adValue[E3];
    e5 = m_adValue[E5];
    e6 = m_adValue[E6];
    e7 = m_adValue[E7];
    return 1;
}

void CKxStrandVertData::StoringOnVer01(CArchive& ar) const
{
    ar << m_iStyle;
    for (double v : m_adValue)
        ar << v;
}

int CKxStrandVertData::LoadingOnVer01(CArchive& ar)
{
    ar >> m_iStyle;
    for (double& v : m_adValue)
        ar >> v;
    return 1;
}
