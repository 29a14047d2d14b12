#pragma once
// Number texts independent of the process's locale: files and drawings always
// get "." as the decimal point and no digit grouping, whatever locale the user
// runs under. Every number written into or read from a file goes through here,
// directly or through CString::Format and the C runtime readers of WinCrt.h.
#include <locale.h>

#include <string>
#include <string_view>

namespace NumberText
{
// Shortest text that reads back as the same double: fixed notation for
// decimal exponents -5 to 14, else "1.5E+20". Never starts with ".".
std::string RealToText(double value);
// "%.7f" without trailing zeros and without a trailing point: 2.0 -> "2",
// -1e-8 -> "-0" (the sign stays).
std::string RealToTrimmedText(double value);
// value with exactly `decimals` (0 or more) decimals, rounded on the exact
// binary value; empty when the text would exceed 400 characters.
std::string RealToFixed(double value, int decimals);
// Shortest round-trip text of a finite value as std::to_chars writes it, with
// ".0" added where it has neither point nor exponent: "20.0", "0.25",
// "1e+20", "-1.5e-07"; the form drawing files want. Writes at most
// kRealCharsMax characters at `out` and returns the end.
inline constexpr int kRealCharsMax = 32;
char* RealToChars(char* out, double value);

// Leading decimal integer of a text, as "%lld" scans it: leading blanks
// skipped, optional sign, saturated to 64 bits; false when there is none.
bool ScanLongLong(std::string_view text, long long& value);
// Leading decimal integer of a wide text, saturated to [low, high] (high below
// the long long maximum): leading blanks skipped, optional sign; 0 when there
// is none or text is null.
long long LeadingInteger(const wchar_t* text, long long low, long long high);
// Leading real of a wide text as strtod reads it in the "C" locale (sign,
// point, exponent, inf, nan, hexadecimal); 0.0 when there is none.
double LeadingReal(const wchar_t* text);
// The same of an 8-bit text (GBK, UTF-8), whose bytes from 0x80 up belong to
// no number: what the wide forms give for the text converted to wide.
long long LeadingInteger(const char* text, long long low, long long high);
double LeadingReal(const char* text);

// While alive, the calling thread formats and scans in the "C" locale
// (swprintf, wcstod, std::to_wstring), whatever the process's locale is.
class CLocaleScope
{
public:
    CLocaleScope();
    ~CLocaleScope();
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t m_previous = nullptr;
};
}
