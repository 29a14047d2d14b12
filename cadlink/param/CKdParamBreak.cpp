#include "CKdParamBreak.h"

#include "KdParamFields.h"

void CKdParamBreak::ParamInit()
{
    KdParamFields::Reset(*this);
}

void CKdParamBreak::ParamScale(double factor)
{
    KdParamFields::Scale(*this, factor);
}

void CKdParamBreak::ParamFree()
{
}

CKoEnum::XmlError CKdParamBreak::Store_V01(CKoXmlArchive& ar) const
{
    KdParamFields::Store(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

CKoEnum::XmlError CKdParamBreak::Load_V01(CKoXmlArchive& ar)
{
    KdParamFields::Load(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

void CKdParamBreak::GetParamItem(CKdParamItem* parent) const
{
    KdParamFields::AddItems(*this, parent);
}
