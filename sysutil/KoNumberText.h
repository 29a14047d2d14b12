#pragma once
// Locale-independent number texts shared by the XML archive and the
// registry helpers: reals always use "." whatever the user's locale.
#include <cstdint>
#include <string>
#include <string_view>

namespace KoNumberText
{
// Shortest text that reads back as the same double: fixed notation for
// decimal exponents -5 to 14, else "1.5E+20". Never starts with ".".
std::string RealToText(double value);
// "%.7f" without trailing zeros and without a trailing point: 2.0 -> "2",
// -1e-8 -> "-0" (the sign stays).
std::string RealToTrimmedText(double value);

// Leading number of a text, as the C runtime's _wtol/_wtof read it in the
// C locale: leading blanks skipped, optional sign, 0 when the text does not
// begin with a number. Integers beyond 32 bits saturate.
std::int32_t TextToLong(std::wstring_view text);
double TextToReal(std::wstring_view text);
// As TextToLong but 64 bits; false when the text holds no number.
bool ScanLongLong(std::string_view text, long long& value);
}
