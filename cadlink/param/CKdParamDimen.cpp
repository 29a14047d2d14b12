#include "CKdParamDimen.h"

#include "KdParamFields.h"

void CKdParamDimen::ParamInit()
{
    KdParamFields::Reset(*this);
}

void CKdParamDimen::ParamScale(double factor)
{
    KdParamFields::Scale(*this, factor);
}

void CKdParamDimen::ParamFree()
{
}

CKoEnum::XmlError CKdParamDimen::Store_V01(CKoXmlArchive& ar) const
{
    KdParamFields::Store(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

CKoEnum::XmlError CKdParamDimen::Load_V01(CKoXmlArchive& ar)
{
    KdParamFields::Load(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

CKoEnum::XmlError CKdParamDimen::Store_V02(CKoXmlArchive& ar) const
{
    KdParamFields::Store(*this, ar, 2);
    return CKoEnum::XmlNoError;
}

CKoEnum::XmlError CKdParamDimen::Load_V02(CKoXmlArchive& ar)
{
    KdParamFields::Load(*this, ar, 2);
    return CKoEnum::XmlNoError;
}

void CKdParamDimen::GetParamItem(CKdParamItem* parent) const
{
    KdParamFields::AddItems(*this, parent);
}
