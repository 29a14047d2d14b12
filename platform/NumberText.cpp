#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <type_traits>

namespace
{
// The "C" locale, created once; null only when the C library cannot create it.
locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r' || c == L'\v' || c == L'\f';
}

// Most coordinates of a drawing have a few decimals: write those without the
// general shortest-form search. Gives exactly what std::to_chars(value) gives
// (shortest round trip; fixed notation, which wins over "1e+05" only below
// 1e5 and over "5e-04" only from 0.001 on), whole numbers with ".0"; nullptr
// when the value has more than four decimals or lies outside [0.001, 1e5).
char* ShortDecimal(char* p, double value)
{
    static constexpr double kScale[] = {1.0, 10.0, 100.0, 1000.0, 10000.0};
    static constexpr std::uint32_t kPow[] = {1, 10, 100, 1000, 10000};
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 0.001 && magnitude < 1e5))
        return nullptr;
    for (int k = 0; k < 5; ++k)
    {
        const double scaled = std::nearbyint(magnitude * kScale[k]);
        if (scaled / kScale[k] != magnitude)
            continue;
        // magnitude < 1e5 and k <= 4, so scaled < 1e9 fits 32 bits.
        const auto digits = static_cast<std::uint32_t>(scaled);
        if (value < 0)
            *p++ = '-';
        p = std::to_chars(p, p + 12, digits / kPow[k]).ptr;
        *p++ = '.';
        if (k == 0)
        {
            *p++ = '0';
            return p;
        }
        std::uint32_t fraction = digits % kPow[k];
        for (int i = k - 1; i >= 0; --i)
        {
            p[i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        return p + k;
    }
    return nullptr;
}
}

namespace NumberText
{
std::string RealToText(double value)
{
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string sci(buf, end);
    if (ec != std::errc() || sci.find('e') == std::string::npos)
        return sci; // inf, nan

    // sci is "[-]d[.ddd]e±XX": split into sign, digits and exponent.
    std::size_t ePos = sci.find('e');
    int exponent = std::atoi(sci.c_str() + ePos + 1);
    std::string mantissa = sci.substr(0, ePos);
    std::string sign;
    if (!mantissa.empty() && mantissa[0] == '-')
    {
        sign = "-";
        mantissa.erase(0, 1);
    }
    std::string digits;
    for (char c : mantissa)
        if (c != '.')
            digits += c;

    if (exponent < -5 || exponent > 14)
    {
        std::string out = sign + digits.substr(0, 1);
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        out += exponent < 0 ? "E-" : "E+";
        out += std::to_string(exponent < 0 ? -exponent : exponent);
        return out;
    }
    if (exponent < 0)
        return sign + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    const auto intDigits = static_cast<std::size_t>(exponent + 1);
    if (digits.size() <= intDigits)
        return sign + digits + std::string(intDigits - digits.size(), '0');
    return sign + digits.substr(0, intDigits) + "." + digits.substr(intDigits);
}

std::string RealToTrimmedText(double value)
{
    std::string text = RealToFixed(value, 7);
    if (text.find('.') != std::string::npos)
    {
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        if (!text.empty() && text.back() == '.')
            text.pop_back();
    }
    return text;
}

std::string RealToFixed(double value, int decimals)
{
    char buf[400];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (ec != std::errc())
        return std::string();
    return std::string(buf, end);
}

char* RealToChars(char* out, double value)
{
    if (char* end = ShortDecimal(out, value))
        return end;
    char* end = std::to_chars(out, out + kRealCharsMax - 2, value).ptr;
    for (const char* q = out; q != end; ++q)
        if (*q == '.' || *q == 'e')
            return end;
    *end++ = '.';
    *end++ = '0';
    return end;
}

bool ScanLongLong(std::string_view text, long long& value)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= text.size() || text[i] < '0' || text[i] > '9')
        return false;
    unsigned long long magnitude = 0;
    bool overflow = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    {
        const unsigned digit = static_cast<unsigned>(text[i] - '0');
        if (magnitude > (std::numeric_limits<unsigned long long>::max() - digit) / 10)
            overflow = true;
        else
            magnitude = magnitude * 10 + digit;
    }
    constexpr auto maxMagnitude = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    if (negative)
        value = (overflow || magnitude > maxMagnitude) ? std::numeric_limits<long long>::min()
                                                       : -static_cast<long long>(magnitude);
    else
        value = (overflow || magnitude > maxMagnitude) ? std::numeric_limits<long long>::max()
                                                       : static_cast<long long>(magnitude);
    return true;
}

namespace
{
// Only ASCII can belong to a number: in an 8-bit text a byte from 0x80 up
// ends it as a non-ASCII character ends it in a wide text.
template <typename Char>
bool IsAsciiChar(Char c)
{
    return static_cast<std::make_unsigned_t<Char>>(c) < 0x80;
}

template <typename Char>
long long LeadingIntegerOf(const Char* text, long long low, long long high)
{
    if (!text)
        return 0;
    while (IsAsciiChar(*text) && IsBlank(static_cast<wchar_t>(*text)))
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-')
        negative = *text++ == '-';
    long long value = 0;
    bool saturated = false;
    for (; *text >= '0' && *text <= '9'; ++text)
    {
        if (saturated)
            continue;
        value = value * 10 + (*text - '0');
        if (value > high + 1)
            saturated = true;
    }
    if (negative)
        value = -value;
    if (saturated || value > high)
        return negative ? low : high;
    return value < low ? low : value;
}

template <typename Char>
double LeadingRealOf(const Char* text)
{
    if (!text)
        return 0.0;
    // Copy the candidate characters and read them in the C locale.
    std::string ascii;
    for (const Char* p = text; *p && IsAsciiChar(*p) && ascii.size() < 1024; ++p)
        ascii.push_back(static_cast<char>(*p));
    const locale_t c = CLocale();
    if (!c)
        return 0.0;
    char* end = nullptr;
    const double value = strtod_l(ascii.c_str(), &end, c);
    return end == ascii.c_str() ? 0.0 : value;
}
} // namespace

long long LeadingInteger(const wchar_t* text, long long low, long long high)
{
    return LeadingIntegerOf(text, low, high);
}

long long LeadingInteger(const char* text, long long low, long long high)
{
    return LeadingIntegerOf(text, low, high);
}

double LeadingReal(const wchar_t* text)
{
    return LeadingRealOf(text);
}

double LeadingReal(const char* text)
{
    return LeadingRealOf(text);
}

CLocaleScope::CLocaleScope()
{
    if (const locale_t c = CLocale())
        m_previous = uselocale(c);
}

CLocaleScope::~CLocaleScope()
{
    if (m_previous)
        uselocale(m_previous);
}
}
