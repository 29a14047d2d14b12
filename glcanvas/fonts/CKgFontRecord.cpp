#include "CKgFontRecord.h"

#include "CKmPoint3d.h"

CKgFontCode* CKgFontRecord::GetIndexCode(int i)
{
    if (i < 0 || i >= GetSize())
        platform_detail::ThrowBadIndex("CKgFontRecord::GetIndexCode", i, GetSize());
    return &m_codes[static_cast<size_t>(i)];
}

CKgFontCode* CKgFontRecord::GetCodeCode(int c)
{
    return const_cast<CKgFontCode*>(static_cast<const CKgFontRecord*>(this)->GetCodeCode(c));
}

const CKgFontCode* CKgFontRecord::GetCodeCode(int c) const
{
    for (const CKgFontCode& code : m_codes)
        if (static_cast<int>(code.m_code) == c)
            return &code;
    return nullptr;
}

CKgEnum::ErrorStatus CKgFontRecord::GeometryCmd(CPtrArray& curves, const CString& text) const
{
    CKmPoint3d pen;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        const int c = static_cast<int>(static_cast<std::uint32_t>(text[i]) & 0xFFFF);
        const CKgFontCode* code = GetCodeCode(c);
        if (!code)
            code = GetCodeCode('?');
        if (code)
            code->GeometryCmd(curves, pen);
    }
    return CKgEnum::eOk;
}

CKgFontRecord* CKgFontTable::FontRecordAt(int index) const
{
    return dynamic_cast<CKgFontRecord*>(RecordAt(index));
}
