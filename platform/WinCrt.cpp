#include "WinCrt.h"

#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <cstdint>
#include <limits>
#include <string>

namespace
{
bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r' || c == L'\v' || c == L'\f';
}

// Leading decimal integer, saturated to [lo, hi].
long long LeadingInteger(const wchar_t* text, long long lo, long long hi)
{
    if (!text)
        return 0;
    while (IsBlank(*text))
        ++text;
    bool negative = false;
    if (*text == L'+' || *text == L'-')
        negative = *text++ == L'-';
    long long value = 0;
    bool saturated = false;
    for (; *text >= L'0' && *text <= L'9'; ++text)
    {
        if (saturated)
            continue;
        value = value * 10 + (*text - L'0');
        if (value > hi + 1)
            saturated = true;
    }
    if (negative)
        value = -value;
    if (saturated || value > hi)
        return negative ? lo : hi;
    return value < lo ? lo : value;
}
}

int _wtoi(const wchar_t* text)
{
    return static_cast<int>(LeadingInteger(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

LONG _wtol(const wchar_t* text)
{
    return static_cast<LONG>(
        LeadingInteger(text, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max()));
}

double _wtof(const wchar_t* text)
{
    if (!text)
        return 0.0;
    // Only ASCII can belong to the number; copy the candidate characters
    // and read them in the C locale, whatever the process's locale is.
    std::string ascii;
    for (const wchar_t* p = text; *p && *p < 0x80 && ascii.size() < 1024; ++p)
        ascii.push_back(static_cast<char>(*p));
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (!cLocale)
        return 0.0;
    char* end = nullptr;
    const double value = strtod_l(ascii.c_str(), &end, cLocale);
    return end == ascii.c_str() ? 0.0 : value;
}
