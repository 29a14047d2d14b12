#include "CKdParamArrow.h"

#include "KdParamFields.h"

void CKdParamArrow::ParamInit()
{
    KdParamFields::Reset(*this);
}

void CKdParamArrow::ParamScale(double factor)
{
    KdParamFields::Scale(*this, factor);
}

void CKdParamArrow::ParamFree()
{
}

CKoEnum::XmlError CKdParamArrow::Store_V01(CKoXmlArchive& ar) const
{
    KdParamFields::Store(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

CKoEnum::XmlError CKdParamArrow::Load_V01(CKoXmlArchive& ar)
{
    KdParamFields::Load(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

void CKdParamArrow::GetParamItem(CKdParamItem* parent) const
{
    KdParamFields::AddItems(*this, parent);
}
