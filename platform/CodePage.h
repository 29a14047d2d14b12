#pragma once
// Conversions between the wide strings of the system and the encodings of
// its files: UTF-8 (names, terminal, DXF), UTF-16LE (project archive,
// registry) and GBK (configuration XML, legacy 8-bit text).
#include <string>
#include <string_view>

namespace CodePage
{
std::string WideToUtf8(std::wstring_view text);
// Invalid UTF-8 bytes become U+FFFD.
std::wstring Utf8ToWide(std::string_view text);

std::u16string WideToUtf16(std::wstring_view text);
// Unpaired surrogates become U+FFFD.
std::wstring Utf16ToWide(std::u16string_view text);

// Characters GBK cannot hold become '?'.
std::string WideToGbk(std::wstring_view text);
// Invalid GBK sequences become U+FFFD.
std::wstring GbkToWide(std::string_view text);
}
