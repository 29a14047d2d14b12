#include "CKdSteelCode.h"

#include "KdParamFields.h"

void CKdSteelCode::ParamInit()
{
    KdParamFields::Reset(*this);
}

void CKdSteelCode::ParamScale(double factor)
{
    KdParamFields::Scale(*this, factor);
}

void CKdSteelCode::ParamFree()
{
    m_strR235.Empty();
    m_strHRB335.Empty();
    m_strHRB400.Empty();
    m_strKL400.Empty();
}

CKoEnum::XmlError CKdSteelCode::Store_V01(CKoXmlArchive& ar) const
{
    KdParamFields::Store(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

CKoEnum::XmlError CKdSteelCode::Load_V01(CKoXmlArchive& ar)
{
    KdParamFields::Load(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

void CKdSteelCode::GetParamItem(CKdParamItem* parent) const
{
    KdParamFields::AddItems(*this, parent);
}
