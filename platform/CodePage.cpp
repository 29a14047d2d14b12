#include "CodePage.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>

namespace
{
constexpr wchar_t kReplacement = 0xFFFD;

// One iconv conversion between a byte encoding and UTF-32LE (wchar_t).
class IconvConverter
{
public:
    IconvConverter(const char* to, const char* from) : m_cd(iconv_open(to, from))
    {
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~IconvConverter() { iconv_close(m_cd); }
    IconvConverter(const IconvConverter&) = delete;
    IconvConverter& operator=(const IconvConverter&) = delete;

    iconv_t get() const { return m_cd; }

private:
    iconv_t m_cd;
};
}

namespace CodePage
{
std::string WideToUtf8(std::wstring_view text)
{
    std::string out;
    out.reserve(text.size());
    for (wchar_t wc : text)
    {
        auto c = static_cast<char32_t>(wc);
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = kReplacement;
        if (c < 0x80)
            out += static_cast<char>(c);
        else if (c < 0x800)
        {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
        else if (c < 0x10000)
        {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
        else
        {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::wstring Utf8ToWide(std::string_view text)
{
    std::wstring out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size())
    {
        const auto b0 = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t c = 0;
        char32_t minimum = 0;
        if (b0 < 0x80) { c = b0; }
        else if ((b0 & 0xE0) == 0xC0) { c = b0 & 0x1F; extra = 1; minimum = 0x80; }
        else if ((b0 & 0xF0) == 0xE0) { c = b0 & 0x0F; extra = 2; minimum = 0x800; }
        else if ((b0 & 0xF8) == 0xF0) { c = b0 & 0x07; extra = 3; minimum = 0x10000; }
        else { out += kReplacement; ++i; continue; }

        bool valid = true;
        for (int k = 1; k <= extra; ++k)
        {
            if (i + k >= text.size()) { valid = false; break; }
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80) { valid = false; break; }
            c = (c << 6) | (b & 0x3F);
        }
        if (!valid || (extra > 0 && c < minimum) || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        {
            out += kReplacement;
            ++i;
            continue;
        }
        out += static_cast<wchar_t>(c);
        i += extra + 1;
    }
    return out;
}

std::u16string WideToUtf16(std::wstring_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (wchar_t wc : text)
    {
        auto c = static_cast<char32_t>(wc);
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = kReplacement;
        if (c >= 0x10000)
        {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        }
        else
            out += static_cast<char16_t>(c);
    }
    return out;
}

std::wstring Utf16ToWide(std::u16string_view text)
{
    std::wstring out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char16_t u = text[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
        {
            out += static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        }
        else if (u >= 0xD800 && u <= 0xDFFF)
            out += kReplacement;
        else
            out += static_cast<wchar_t>(u);
    }
    return out;
}

std::string WideToGbk(std::wstring_view text)
{
    // Each character converts on its own, so one met before is looked up:
    // ASCII is itself in GBK, any other is kept in the slot of its low bits
    // (the last one met there), per thread.
    struct Slot
    {
        wchar_t wc = 0; // 0: empty, as ASCII is never kept
        unsigned char count = 0;
        char bytes[8];
    };
    struct Converted
    {
        IconvConverter converter{"GBK", "WCHAR_T"};
        Slot slots[1024];
    };
    static thread_local Converted converted;
    std::string out;
    out.reserve(2 * text.size());
    for (wchar_t wc : text)
    {
        if (wc >= 0 && wc < 0x80)
        {
            out += static_cast<char>(wc);
            continue;
        }
        Slot& b = converted.slots[static_cast<std::uint32_t>(wc) % std::size(converted.slots)];
        if (b.wc != wc)
        {
            char* in = reinterpret_cast<char*>(&wc);
            size_t inLeft = sizeof(wchar_t);
            char* dst = b.bytes;
            size_t outLeft = sizeof(b.bytes);
            iconv(converted.converter.get(), nullptr, nullptr, nullptr, nullptr);
            if (iconv(converted.converter.get(), &in, &inLeft, &dst, &outLeft) == static_cast<size_t>(-1))
            {
                b.bytes[0] = '?';
                dst = b.bytes + 1;
            }
            b.count = static_cast<unsigned char>(dst - b.bytes);
            b.wc = wc;
        }
        out.append(b.bytes, b.count);
    }
    return out;
}

std::wstring GbkToWide(std::string_view text)
{
    static thread_local IconvConverter converter("WCHAR_T", "GBK");
    std::wstring out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size())
    {
        const auto b0 = static_cast<unsigned char>(text[i]);
        if (b0 < 0x80)
        {
            out += static_cast<wchar_t>(b0);
            ++i;
            continue;
        }
        // A lead byte takes one trail byte; convert the pair on its own.
        if (i + 1 >= text.size() || b0 == 0x80 || b0 == 0xFF)
        {
            out += kReplacement;
            ++i;
            continue;
        }
        char pair[2] = {text[i], text[i + 1]};
        char* in = pair;
        size_t inLeft = 2;
        wchar_t wc = 0;
        char* dst = reinterpret_cast<char*>(&wc);
        size_t outLeft = sizeof(wc);
        iconv(converter.get(), nullptr, nullptr, nullptr, nullptr);
        if (iconv(converter.get(), &in, &inLeft, &dst, &outLeft) == static_cast<size_t>(-1))
        {
            out += kReplacement;
            ++i;
            continue;
        }
        out += wc;
        i += 2;
    }
    return out;
}
}
