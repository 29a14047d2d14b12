#include "KoNumberText.h"

#include <charconv>
#include <cmath>
#include <cwctype>
#include <string>

namespace
{
// Blanks of the plain ASCII set, whatever the locale says of other spaces.
bool IsAsciiBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r' || c == L'\v' || c == L'\f';
}

// The text without its blanks around, narrowed; empty when any character
// is outside the plain decimal alphabet.
std::string PlainDecimal(const CString& text)
{
    const std::wstring& s = text.str();
    size_t first = 0, last = s.size();
    while (first < last && IsAsciiBlank(s[first]))
        ++first;
    while (last > first && IsAsciiBlank(s[last - 1]))
        --last;
    std::string narrow;
    for (size_t i = first; i < last; ++i)
    {
        const wchar_t c = s[i];
        if (!(c >= L'0' && c <= L'9') && c != L'+' && c != L'-' && c != L'.' && c != L'e' && c != L'E')
            return {};
        narrow.push_back(static_cast<char>(c));
    }
    // from_chars takes no leading '+'.
    if (narrow.size() > 1 && narrow[0] == '+' && narrow[1] != '+' && narrow[1] != '-')
        narrow.erase(0, 1);
    return narrow;
}
} // namespace

bool ReadNumberText(const CString& text, double& value)
{
    const std::string s = PlainDecimal(text);
    if (s.empty())
        return false;
    double read = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), read, std::chars_format::general);
    if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(read))
        return false;
    // -0 is stored as 0, so that it never shows or draws as "-0".
    value = read == 0.0 ? 0.0 : read;
    return true;
}

bool ReadIntegerText(const CString& text, int& value)
{
    const std::string s = PlainDecimal(text);
    if (s.empty())
        return false;
    int read = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), read, 10);
    if (error != std::errc() || end != s.data() + s.size())
        return false;
    value = read;
    return true;
}

bool IsBlankText(const CString& text)
{
    for (wchar_t c : text.str())
        if (!std::iswspace(static_cast<wint_t>(c)))
            return false;
    return true;
}
