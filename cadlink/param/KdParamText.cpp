#include "KdParamText.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cwctype>
#include <string>

namespace
{
// Sign and ASCII characters after leading blanks; a number holds no others.
std::string AsciiHead(const CString& text, bool& negative)
{
    const std::wstring& s = text.str();
    size_t i = 0;
    while (i < s.size() && std::iswspace(static_cast<wint_t>(s[i])))
        ++i;
    negative = false;
    if (i < s.size() && (s[i] == L'+' || s[i] == L'-'))
        negative = s[i++] == L'-';
    std::string head;
    for (; i < s.size() && s[i] > 0 && s[i] < 0x80; ++i)
        head += static_cast<char>(s[i]);
    return head;
}
}

namespace KdParamText
{
double LeadingReal(const CString& text)
{
    bool negative = false;
    const std::string head = AsciiHead(text, negative);
    if (head.empty() || head[0] == '+' || head[0] == '-')
        return 0.0;
    double value = 0.0;
    const char* first = head.data();
    auto [ptr, ec] = std::from_chars(first, first + head.size(), value, std::chars_format::general);
    if (ptr == first || ec != std::errc())
        return 0.0;
    return negative ? -value : value;
}

int LeadingInt(const CString& text)
{
    bool negative = false;
    const std::string head = AsciiHead(text, negative);
    long long value = 0;
    for (size_t i = 0; i < head.size() && head[i] >= '0' && head[i] <= '9'; ++i)
        value = std::min(value * 10 + (head[i] - '0'), static_cast<long long>(INT_MAX) + 1);
    if (negative)
        value = -value;
    return static_cast<int>(std::min<long long>(value, INT_MAX));
}
}
