#include "CKdParamRebar.h"

#include "KdParamFields.h"

void CKdParamRebar::ParamInit()
{
    KdParamFields::Reset(*this);
}

void CKdParamRebar::ParamScale(double factor)
{
    KdParamFields::Scale(*this, factor);
}

void CKdParamRebar::ParamFree()
{
}

CKoEnum::XmlError CKdParamRebar::Store_V01(CKoXmlArchive& ar) const
{
    KdParamFields::Store(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

CKoEnum::XmlError CKdParamRebar::Load_V01(CKoXmlArchive& ar)
{
    KdParamFields::Load(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

void CKdParamRebar::GetParamItem(CKdParamItem* parent) const
{
    KdParamFields::AddItems(*this, parent);
}
