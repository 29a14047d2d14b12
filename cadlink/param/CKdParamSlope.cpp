#include "CKdParamSlope.h"

#include "KdParamFields.h"

void CKdParamSlope::ParamInit()
{
    KdParamFields::Reset(*this);
}

void CKdParamSlope::ParamScale(double factor)
{
    KdParamFields::Scale(*this, factor);
}

void CKdParamSlope::ParamFree()
{
}

CKoEnum::XmlError CKdParamSlope::Store_V01(CKoXmlArchive& ar) const
{
    KdParamFields::Store(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

CKoEnum::XmlError CKdParamSlope::Load_V01(CKoXmlArchive& ar)
{
    KdParamFields::Load(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

void CKdParamSlope::GetParamItem(CKdParamItem* parent) const
{
    KdParamFields::AddItems(*this, parent);
}
