#include "CKdParamHeight.h"

#include "KdParamFields.h"

void CKdParamHeight::ParamInit()
{
    KdParamFields::Reset(*this);
}

void CKdParamHeight::ParamScale(double factor)
{
    KdParamFields::Scale(*this, factor);
}

void CKdParamHeight::ParamFree()
{
}

CKoEnum::XmlError CKdParamHeight::Store_V01(CKoXmlArchive& ar) const
{
    KdParamFields::Store(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

CKoEnum::XmlError CKdParamHeight::Load_V01(CKoXmlArchive& ar)
{
    KdParamFields::Load(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

void CKdParamHeight::GetParamItem(CKdParamItem* parent) const
{
    KdParamFields::AddItems(*this, parent);
}
