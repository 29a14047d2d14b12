#include "CKgStatus.h"

#include "CKgBitmapFont.h"
#include "CKgGl.h"
#include "CKmMatrix3d.h"

void CKgStatus::SetText(const wchar_t* text)
{
    m_text = std::wstring(text ? text : L"");
}

CKgEnum::ErrorStatus CKgStatus::TransformBy(const CKmMatrix3d& matrix)
{
    m_position.Transform(matrix);
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgStatus::DrawGeometry()
{
    if (!m_text || m_text->empty())
        return CKgEnum::eOk;
    CKgGlBackend& gl = KgGlCurrent();
    gl.RasterPos2d(m_position.x, m_position.y);
    int line = 0;
    size_t start = 0;
    while (true)
    {
        const size_t end = m_text->find(L'\n', start);
        const std::wstring row = m_text->substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
        CKgBitmapFont::DrawText(row.c_str(), m_height);
        if (end == std::wstring::npos)
            break;
        ++line;
        gl.RasterPos2d(m_position.x, m_position.y - line * m_rowHeight);
        start = end + 1;
    }
    return CKgEnum::eOk;
}
