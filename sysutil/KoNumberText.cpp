#include "KoNumberText.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace KoNumberText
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
    char buf[400];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 7);
    if (ec != std::errc())
        return std::string(); // cannot happen for finite doubles
    std::string text(buf, end);
    if (text.find('.') != std::string::npos)
    {
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        if (!text.empty() && text.back() == '.')
            text.pop_back();
    }
    return text;
}

bool ScanLongLong(std::string_view text, long long& value)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' ||
                               text[i] == '\r' || text[i] == '\v' || text[i] == '\f'))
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
        value = (overflow || magnitude > maxMagnitude + 1) ? std::numeric_limits<long long>::min()
                : magnitude == maxMagnitude + 1            ? std::numeric_limits<long long>::min()
                                                           : -static_cast<long long>(magnitude);
    else
        value = (overflow || magnitude > maxMagnitude) ? std::numeric_limits<long long>::max()
                                                       : static_cast<long long>(magnitude);
    return true;
}
}
