#include "CKxStrandShapeData.h"

#include "CArchive.h"

#include <algorithm>

namespace
{
constexpr int FirstAngle = 3;
constexpr int SecondAngle = 7;
} // namespace

CKxStrandShapeData::CKxStrandShapeData(const double (&values)[ValueCount])
{
    std::copy(std::begin(values), std::end(values), m_adValue);
}

void CKxStrandShapeData::ParamScale(double factor)
{
    for (int i = 0; i < ValueCount; ++i)
        if (i != FirstAngle && i != SecondAngle)
            m_adValue[i] *= factor;
}

int CKxStrandShapeData::SetStrandStyle(int style)
{
    m_iStyle = style;
    return 1;
}

void CKxStrandShapeData::ClearValues()
{
    m_iVersion = 1;
    std::fill(std::begin(m_adValue), std::end(m_adValue), 0.0);
}

void CKxStrandShapeData::SetValues(std::initializer_list<int> indices, std::initializer_list<double> values)
{
    auto value = values.begin();
    for (int index : indices)
        m_adValue[index] = *value++;
}

void CKxStrandShapeData::GetValues(std::initializer_list<int> indices, std::initializer_list<double*> values) const
{
    auto value = values.begin();
    for (int index : indices)
        **value++ = m_adValue[index];
}

void CKxStrandShapeData::StoringOnVer01(CArchive& ar) const
{
    ar << m_iStyle;
    for (double v : m_adValue)
        ar << v;
}

int CKxStrandShapeData::LoadingOnVer01(CArchive& ar)
{
    ar >> m_iStyle;
    for (double& v : m_adValue)
        ar >> v;
    return 1;
}
