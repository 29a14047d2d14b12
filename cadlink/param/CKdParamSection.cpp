#include "CKdParamSection.h"

#include "KdParamFields.h"

void CKdParamSection::ParamInit()
{
    KdParamFields::Reset(*this);
}

void CKdParamSection::ParamScale(double factor)
{
    KdParamFields::Scale(*this, factor);
}

void CKdParamSection::ParamFree()
{
}

CKoEnum::XmlError CKdParamSection::Store_V01(CKoXmlArchive& ar) const
{
    KdParamFields::Store(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

CKoEnum::XmlError CKdParamSection::Load_V01(CKoXmlArchive& ar)
{
    KdParamFields::Load(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

void CKdParamSection::GetParamItem(CKdParamItem* parent) const
{
    KdParamFields::AddItems(*this, parent);
}
