#include "CKdParamTableTotal.h"

#include "KdParamFields.h"

#include <algorithm>
#include <iterator>

void CKdParamTableTotal::ParamInit()
{
    const int version = m_nVersion;
    double values[kAddRowCount];
    std::copy(std::begin(m_dAddValue), std::end(m_dAddValue), values);
    *this = CKdParamTableTotal();
    m_nVersion = version;
    std::copy(std::begin(values), std::end(values), m_dAddValue);
}

void CKdParamTableTotal::ParamScale(double factor)
{
    KdParamFields::Scale(*this, factor);
}

void CKdParamTableTotal::ParamFree()
{
}

CKoEnum::XmlError CKdParamTableTotal::Store_V01(CKoXmlArchive& ar) const
{
    KdParamFields::Store(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

CKoEnum::XmlError CKdParamTableTotal::Load_V01(CKoXmlArchive& ar)
{
    KdParamFields::Load(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

void CKdParamTableTotal::GetParamItem(CKdParamItem* parent) const
{
    KdParamFields::AddItems(*this, parent);
}
