#include "CKoRegedit.h"

#include <CString.h>
#include <NumberText.h>
#include <WinCrt.h>

#include <optional>

namespace
{
// Longest real text the Windows system could read back (260 with its NUL).
constexpr std::size_t kMaxRealText = 259;

CString Text(const wchar_t* text)
{
    return CString(text ? text : L"");
}

// A text up to its first NUL.
CString UpToNul(const CString& text)
{
    const std::wstring& s = text.str();
    const std::size_t nul = s.find(L'\0');
    return nul == std::wstring::npos ? text : CString(s.substr(0, nul));
}

std::optional<CString> QueryText(HKEY root, const wchar_t* subKey, const wchar_t* valueName)
{
    CRegistryValue value;
    if (CRegistry::QueryValue(root, Text(subKey), Text(valueName), value) != CRegistry::Ok ||
        value.type != REG_SZ)
        return std::nullopt;
    return UpToNul(value.text);
}

std::optional<DWORD> QueryDword(HKEY root, const wchar_t* subKey, const wchar_t* valueName)
{
    CRegistryValue value;
    if (CRegistry::QueryValue(root, Text(subKey), Text(valueName), value) != CRegistry::Ok ||
        value.type != REG_DWORD)
        return std::nullopt;
    return value.number;
}

bool Write(HKEY root, const wchar_t* subKey, const wchar_t* valueName,
           const CRegistryValue& value, bool create)
{
    return CRegistry::SetValue(root, Text(subKey), Text(valueName), value, create) == CRegistry::Ok;
}

bool WriteReal(HKEY root, const wchar_t* subKey, const wchar_t* valueName, double value, bool create)
{
    const std::string text = NumberText::RealToTrimmedText(value);
    if (text.empty() || text.size() > kMaxRealText)
        return false;
    return Write(root, subKey, valueName, CRegistryValue::String(CString::FromUtf8(text)), create);
}
}

bool CKoRegedit::KeyExist(HKEY root, const wchar_t* subKey)
{
    return CRegistry::KeyExists(root, Text(subKey));
}

bool CKoRegedit::ValueExist(HKEY root, const wchar_t* subKey, const wchar_t* valueName)
{
    CRegistryValue value;
    return CRegistry::QueryValue(root, Text(subKey), Text(valueName), value) == CRegistry::Ok;
}

bool CKoRegedit::CreateKey(HKEY root, const wchar_t* subKey)
{
    return CRegistry::CreateKey(root, Text(subKey)) == CRegistry::Ok;
}

bool CKoRegedit::DeleteKey(HKEY root, const wchar_t* subKey)
{
    return CRegistry::DeleteKey(root, Text(subKey)) == CRegistry::Ok;
}

bool CKoRegedit::DeleteValue(HKEY root, const wchar_t* subKey, const wchar_t* valueName)
{
    const CRegistry::Status status = CRegistry::DeleteValue(root, Text(subKey), Text(valueName));
    return status == CRegistry::Ok || status == CRegistry::KeyNotFound;
}

bool CKoRegedit::WriteVal(HKEY root, const wchar_t* subKey, const wchar_t* valueName,
                          const wchar_t* text, bool create)
{
    return Write(root, subKey, valueName, CRegistryValue::String(Text(text)), create);
}

bool CKoRegedit::WriteVal(HKEY root, const wchar_t* subKey, const wchar_t* valueName,
                          DWORD value, bool create)
{
    return Write(root, subKey, valueName, CRegistryValue::Dword(value), create);
}

bool CKoRegedit::WriteVal(HKEY root, const wchar_t* subKey, const wchar_t* valueName,
                          int value, bool create)
{
    return Write(root, subKey, valueName, CRegistryValue::Dword(static_cast<DWORD>(value)), create);
}

bool CKoRegedit::WriteVal(HKEY root, const wchar_t* subKey, const wchar_t* valueName,
                          double value, bool create)
{
    return WriteReal(root, subKey, valueName, value, create);
}

bool CKoRegedit::WriteVal(HKEY root, const wchar_t* subKey, const wchar_t* valueName,
                          float value, bool create)
{
    return WriteReal(root, subKey, valueName, static_cast<double>(value), create);
}

bool CKoRegedit::ReadVal(HKEY root, const wchar_t* subKey, const wchar_t* valueName,
                         wchar_t* buffer, int sizeInBytes)
{
    if (!buffer || sizeInBytes <= 0)
        return false;
    const std::optional<CString> text = QueryText(root, subKey, valueName);
    const std::size_t capacity = static_cast<std::size_t>(sizeInBytes) / sizeof(wchar_t);
    if (!text || static_cast<std::size_t>(text->GetLength()) + 1 > capacity)
        return false;
    const std::wstring& s = text->str();
    s.copy(buffer, s.size());
    buffer[s.size()] = L'\0';
    return true;
}

bool CKoRegedit::ReadVal(HKEY root, const wchar_t* subKey, const wchar_t* valueName, CString& text)
{
    const std::optional<CString> value = QueryText(root, subKey, valueName);
    if (!value)
        return false;
    text = *value;
    return true;
}

bool CKoRegedit::ReadVal(HKEY root, const wchar_t* subKey, const wchar_t* valueName, double& value)
{
    const std::optional<CString> text = QueryText(root, subKey, valueName);
    if (!text)
        return false;
    value = _wtof(*text);
    return true;
}

bool CKoRegedit::ReadVal(HKEY root, const wchar_t* subKey, const wchar_t* valueName, float& value)
{
    double real = 0.0;
    if (!ReadVal(root, subKey, valueName, real))
        return false;
    value = static_cast<float>(real);
    return true;
}

bool CKoRegedit::ReadVal(HKEY root, const wchar_t* subKey, const wchar_t* valueName, DWORD& value)
{
    const std::optional<DWORD> number = QueryDword(root, subKey, valueName);
    if (!number)
        return false;
    value = *number;
    return true;
}

bool CKoRegedit::ReadVal(HKEY root, const wchar_t* subKey, const wchar_t* valueName, int& value)
{
    const std::optional<DWORD> number = QueryDword(root, subKey, valueName);
    if (!number)
        return false;
    value = static_cast<int>(*number);
    return true;
}
