#include "CKdParamSteel.h"

#include "KdParamFields.h"

void CKdParamSteel::ParamInit()
{
    KdParamFields::Reset(*this);
}

void CKdParamSteel::ParamScale(double factor)
{
    KdParamFields::Scale(*this, factor);
}

void CKdParamSteel::ParamFree()
{
}

CKoEnum::XmlError CKdParamSteel::Store_V01(CKoXmlArchive& ar) const
{
    KdParamFields::Store(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

CKoEnum::XmlError CKdParamSteel::Load_V01(CKoXmlArchive& ar)
{
    KdParamFields::Load(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

void CKdParamSteel::GetParamItem(CKdParamItem* parent) const
{
    KdParamFields::AddItems(*this, parent);
}

namespace
{
int DetailPrecision(int unit, int precision)
{
    if (unit != 0)
        return precision;
    if (precision > 0)
        return precision - 1;
    if (precision < 0)
        return precision + 1;
    return 0;
}
}

int CKdParamSteel::GetParamPrec() const
{
    return DetailPrecision(m_nLengthUnit, m_nParamPrec);
}

int CKdParamSteel::GetTotalPrec() const
{
    return DetailPrecision(m_nLengthUnit, m_nTotalPrec);
}
