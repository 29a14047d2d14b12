#include "CKgDimension.h"

#include "CKgDimensionStyleRecord.h"

CKgDimension::CKgDimension(const CKgDimension& other) : CKgEntity()
{
    SetEntityClass(other.EntityClass());
    if (other.DimText())
        m_text.SetText(other.DimText());
}

CKgEnum::ErrorStatus CKgDimension::SetDimStyleRecord(CKgDimensionStyleRecord* style)
{
    if (!style)
        return CKgEnum::eNullArgument;
    m_style = style;
    if (style->Font())
        m_text.SetTextFont(style->Font());
    m_text.SetTextHeight(style->TextHeight());
    m_text.SetTextFactor(style->TextFactor());
    return CKgEnum::eOk;
}

CKgObjectId CKgDimension::DimStyleId() const
{
    return m_style ? m_style->ObjectId() : CKgObjectId();
}

int CKgDimension::SetDimText(const wchar_t* text)
{
    if (text)
        m_text.SetText(text);
    return 0;
}

double CKgDimension::MeasurementFactor() const
{
    return m_style ? m_style->Factor() : 0.0;
}

bool CKgDimension::IsDimension(const CKgEntity* entity)
{
    return entity && entity->EntityClass() >= 900 && entity->EntityClass() <= 998;
}

CKgDimension* CKgDimension::Catch(CKgEntity* entity)
{
    return IsDimension(entity) ? dynamic_cast<CKgDimension*>(entity) : nullptr;
}
