#include "CKdParamTitle.h"

#include "KdParamFields.h"

void CKdParamTitle::ParamInit()
{
    KdParamFields::Reset(*this);
}

void CKdParamTitle::ParamScale(double factor)
{
    KdParamFields::Scale(*this, factor);
}

void CKdParamTitle::ParamFree()
{
}

CKoEnum::XmlError CKdParamTitle::Store_V01(CKoXmlArchive& ar) const
{
    KdParamFields::Store(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

CKoEnum::XmlError CKdParamTitle::Load_V01(CKoXmlArchive& ar)
{
    KdParamFields::Load(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

void CKdParamTitle::GetParamItem(CKdParamItem* parent) const
{
    KdParamFields::AddItems(*this, parent);
}
