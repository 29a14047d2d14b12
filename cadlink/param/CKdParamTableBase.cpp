#include "CKdParamTableBase.h"

#include "KdParamFields.h"

void CKdParamTableBase::ParamInit()
{
    KdParamFields::Reset(*this);
}

void CKdParamTableBase::ParamScale(double factor)
{
    KdParamFields::Scale(*this, factor);
}

void CKdParamTableBase::ParamFree()
{
}

CKoEnum::XmlError CKdParamTableBase::Store_V01(CKoXmlArchive& ar) const
{
    KdParamFields::Store(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

CKoEnum::XmlError CKdParamTableBase::Load_V01(CKoXmlArchive& ar)
{
    KdParamFields::Load(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

void CKdParamTableBase::GetParamItem(CKdParamItem* parent) const
{
    KdParamFields::AddItems(*this, parent);
}
