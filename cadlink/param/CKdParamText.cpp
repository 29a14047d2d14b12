#include "CKdParamText.h"

#include "KdParamFields.h"

void CKdParamText::ParamInit()
{
    KdParamFields::Reset(*this);
}

void CKdParamText::ParamScale(double factor)
{
    KdParamFields::Scale(*this, factor);
}

void CKdParamText::ParamFree()
{
}

CKoEnum::XmlError CKdParamText::Store_V01(CKoXmlArchive& ar) const
{
    KdParamFields::Store(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

CKoEnum::XmlError CKdParamText::Load_V01(CKoXmlArchive& ar)
{
    KdParamFields::Load(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

void CKdParamText::GetParamItem(CKdParamItem* parent) const
{
    KdParamFields::AddItems(*this, parent);
}
