#include "CKdParamLayer.h"

#include "KdParamFields.h"

void CKdParamLayer::ParamInit()
{
    KdParamFields::Reset(*this);
}

void CKdParamLayer::ParamScale(double factor)
{
    KdParamFields::Scale(*this, factor);
}

void CKdParamLayer::ParamFree()
{
    m_strName.Empty();
    m_strLineType.Empty();
    m_strLineFile.Empty();
    m_nColor = 1;
}

CKoEnum::XmlError CKdParamLayer::Store_V01(CKoXmlArchive& ar) const
{
    KdParamFields::Store(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

CKoEnum::XmlError CKdParamLayer::Load_V01(CKoXmlArchive& ar)
{
    KdParamFields::Load(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

void CKdParamLayer::GetParamItem(CKdParamItem* parent) const
{
    KdParamFields::AddItems(*this, parent);
}

int CKdParamLayer::LayerExit() const
{
    return m_strName.GetLength() > 1 ? 1 : 0;
}
