#pragma once
// Locale-independent number texts shared by the XML archive and the
// registry helpers: reals always use "." whatever the user's locale.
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

// Leading decimal integer of a text, as "%lld" scans it: leading blanks
// skipped, optional sign, saturated to 64 bits; false when there is none.
bool ScanLongLong(std::string_view text, long long& value);
}
