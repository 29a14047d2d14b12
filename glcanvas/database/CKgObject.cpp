#include "CKgObject.h"

#include <cwchar>

CKgObject::~CKgObject()
{
    m_id.SetNull();
    m_database = nullptr;
}

int CKgObject::CopyText(const wchar_t*& source, wchar_t*& target)
{
    FreeText(target);
    if (!source)
        return 0;
    const size_t n = std::wcslen(source);
    target = new wchar_t[n + 1];
    std::wmemcpy(target, source, n + 1);
    return 0;
}

void CKgObject::FreeText(wchar_t*& text)
{
    delete[] text;
    text = nullptr;
}
