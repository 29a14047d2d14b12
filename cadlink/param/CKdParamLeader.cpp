#include "CKdParamLeader.h"

#include "KdParamFields.h"

void CKdParamLeader::ParamInit()
{
    KdParamFields::Reset(*this);
}

void CKdParamLeader::ParamScale(double factor)
{
    KdParamFields::Scale(*this, factor);
}

void CKdParamLeader::ParamFree()
{
}

CKoEnum::XmlError CKdParamLeader::Store_V01(CKoXmlArchive& ar) const
{
    KdParamFields::Store(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

CKoEnum::XmlError CKdParamLeader::Load_V01(CKoXmlArchive& ar)
{
    KdParamFields::Load(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

void CKdParamLeader::GetParamItem(CKdParamItem* parent) const
{
    KdParamFields::AddItems(*this, parent);
}
