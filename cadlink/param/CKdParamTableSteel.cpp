#include "CKdParamTableSteel.h"

#include "KdParamFields.h"

void CKdParamTableSteel::ParamInit()
{
    KdParamFields::Reset(*this);
}

void CKdParamTableSteel::ParamScale(double factor)
{
    KdParamFields::Scale(*this, factor);
}

void CKdParamTableSteel::ParamFree()
{
}

CKoEnum::XmlError CKdParamTableSteel::Store_V01(CKoXmlArchive& ar) const
{
    KdParamFields::Store(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

CKoEnum::XmlError CKdParamTableSteel::Load_V01(CKoXmlArchive& ar)
{
    KdParamFields::Load(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

void CKdParamTableSteel::GetParamItem(CKdParamItem* parent) const
{
    KdParamFields::AddItems(*this, parent);
}
