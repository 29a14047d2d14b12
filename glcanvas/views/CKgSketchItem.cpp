#include "CKgSketchItem.h"

#include "CKgDimension.h"
#include "CKmStringOperator.h"
#include "NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <cwctype>
#include <limits>

namespace
{
std::wstring Trimmed(const CString& text)
{
    std::wstring s = text.GetString();
    const auto blank = [](wchar_t c) { return std::iswspace(static_cast<wint_t>(c)) != 0; };
    while (!s.empty() && blank(s.back()))
        s.pop_back();
    size_t start = 0;
    while (start < s.size() && blank(s[start]))
        ++start;
    return s.substr(start);
}

// A whole decimal integer within [low, high].
bool ParseInteger(const CString& text, long long low, long long high, long long& value)
{
    const std::wstring s = Trimmed(text);
    if (s.empty())
        return false;
    wchar_t* end = nullptr;
    errno = 0;
    const long long v = std::wcstoll(s.c_str(), &end, 10);
    if (errno == ERANGE || end != s.c_str() + s.size() || v < low || v > high)
        return false;
    value = v;
    return true;
}

// A whole finite real number.
bool ParseReal(const CString& text, double& value)
{
    const std::wstring s = Trimmed(text);
    if (s.empty())
        return false;
    NumberText::CLocaleScope c;
    wchar_t* end = nullptr;
    const double v = std::wcstod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(v))
        return false;
    value = v;
    return true;
}
} // namespace

CKgSketchItem::CKgSketchItem(CKgDimension* dimension, CWnd* linkedWindow)
    : m_dimension(dimension), m_linkedWindow(linkedWindow)
{
    if (dimension && dimension->DimText())
        m_key = dimension->DimText();
}

CString CKgSketchItem::ValueText() const
{
    if (!m_value)
        return CString();
    CString text;
    switch (m_valueType)
    {
    case CKgEnum::ValueInt:
        text.Format(L"%d", *static_cast<const std::int32_t*>(m_value));
        break;
    case CKgEnum::ValueChar:
        text = CString(std::wstring(1, *static_cast<const wchar_t*>(m_value)));
        break;
    case CKgEnum::ValueLong:
        text.Format(L"%ld", *static_cast<const std::int32_t*>(m_value));
        break;
    case CKgEnum::ValueShort:
        text.Format(L"%d", static_cast<int>(*static_cast<const std::int16_t*>(m_value)));
        break;
    case CKgEnum::ValueDouble:
        text = CKmStringOperator::GetRealString(*static_cast<const double*>(m_value) * m_scale, -7);
        break;
    case CKgEnum::ValueFloat:
        text = CKmStringOperator::GetRealString(*static_cast<const float*>(m_value) * m_scale, -7);
        break;
    case CKgEnum::ValueCString:
        text = *static_cast<const CString*>(m_value);
        break;
    case CKgEnum::ValueString:
        text = CString(static_cast<const wchar_t*>(m_value));
        break;
    default:
        break;
    }
    return text;
}

bool CKgSketchItem::ParseValue(const CString& text)
{
    if (!m_value)
        return false;
    long long whole = 0;
    double real = 0.0;
    switch (m_valueType)
    {
    case CKgEnum::ValueInt:
    case CKgEnum::ValueLong:
        if (!ParseInteger(text, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
                          whole))
            return false;
        *static_cast<std::int32_t*>(m_value) = static_cast<std::int32_t>(whole);
        return true;
    case CKgEnum::ValueShort:
        if (!ParseInteger(text, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max(),
                          whole))
            return false;
        *static_cast<std::int16_t*>(m_value) = static_cast<std::int16_t>(whole);
        return true;
    case CKgEnum::ValueChar:
        if (!text.IsEmpty())
            *static_cast<wchar_t*>(m_value) = text[0];
        return true;
    case CKgEnum::ValueDouble:
        if (!ParseReal(text, real) || !std::isfinite(real / m_scale))
            return false;
        *static_cast<double*>(m_value) = real / m_scale;
        return true;
    case CKgEnum::ValueFloat:
        if (!ParseReal(text, real) || std::fabs(real / m_scale) > std::numeric_limits<float>::max())
            return false;
        *static_cast<float*>(m_value) = static_cast<float>(real / m_scale);
        return true;
    case CKgEnum::ValueCString:
        *static_cast<CString*>(m_value) = text;
        return true;
    case CKgEnum::ValueString:
        m_ownText = text.GetString();
        m_value = m_ownText.data();
        return true;
    default:
        return false;
    }
}
