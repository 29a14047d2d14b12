#include "CKdParamTextstyle.h"

#include "KdParamFields.h"

void CKdParamTextstyle::ParamInit()
{
    KdParamFields::Reset(*this);
}

void CKdParamTextstyle::ParamScale(double factor)
{
    KdParamFields::Scale(*this, factor);
}

void CKdParamTextstyle::ParamFree()
{
    m_strName.Empty();
    m_strFont.Empty();
    m_strBigFont.Empty();
    m_dHeight = 3.5;
    m_dWidthFactor = 0.75;
}

CKoEnum::XmlError CKdParamTextstyle::Store_V01(CKoXmlArchive& ar) const
{
    KdParamFields::Store(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

CKoEnum::XmlError CKdParamTextstyle::Load_V01(CKoXmlArchive& ar)
{
    KdParamFields::Load(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

void CKdParamTextstyle::GetParamItem(CKdParamItem* parent) const
{
    KdParamFields::AddItems(*this, parent);
}

int CKdParamTextstyle::TextstyleExit() const
{
    return m_strName.GetLength() > 1 ? 1 : 0;
}

int CKdParamTextstyle::TrueTypeFont() const
{
    CString font = m_strFont;
    font.MakeUpper();
    return font.Right(4) == L".SHX" ? 0 : 1;
}
