#include "CKgText.h"

#include "CKgBitmapFont.h"
#include "CKgGl.h"
#include "CKmMatrix3d.h"

CKgText::CKgText(const wchar_t* text, double height, const CKmPoint3d& position, const CKmVector3d& direction)
    : m_position(position), m_text(text ? text : L""), m_height(height), m_direction(direction)
{
    SetEntityClass(CKgEnum::kText);
}

int CKgText::SetText(const wchar_t* text)
{
    m_text = text ? text : L"";
    return 0;
}

CKgEnum::ErrorStatus CKgText::TransformBy(const CKmMatrix3d& matrix)
{
    m_position.Transform(matrix);
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgText::DrawGeometry()
{
    KgGlCurrent().RasterPos2d(m_position.x, m_position.y);
    CKgBitmapFont::DrawText(m_text.c_str(), static_cast<int>(m_height));
    return CKgEnum::eOk;
}
