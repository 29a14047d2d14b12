#include "CString.h"

#include "CodePage.h"
#include "NumberText.h"
#include "PlatformException.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <ostream>
#include <vector>

namespace
{
constexpr const wchar_t* kBlanks = L" \t\r\n\v\f";

void CheckIndex(int index, int size, const char* what)
{
    if (index < 0 || index >= size)
        throw CInvalidArgException(std::string("CString::") + what + ": index " + std::to_string(index) +
                                   " outside 0.." + std::to_string(size));
}

int Clamp(int value, int low, int high)
{
    return std::max(low, std::min(value, high));
}

bool InSet(wchar_t ch, const wchar_t* set)
{
    return set && std::wcschr(set, ch) != nullptr && ch != L'\0';
}

// The plain conversions that make up most texts, written without swprintf:
// %d and %i, %s, %c of a character, %g, and %f with at most a precision, of
// a finite value. False for anything else, which RenderOne writes.
// std::to_chars rounds exactly as printf does.
bool RenderPlain(const std::wstring& directive, wchar_t conversion, const CFormatArg& arg, std::wstring& out)
{
    switch (conversion)
    {
    case L'd':
    case L'i':
    {
        if (!directive.empty())
            return false;
        char digits[24];
        const long long value = arg.kind == CFormatArg::Real ? static_cast<long long>(arg.d) : arg.i;
        const std::to_chars_result result = std::to_chars(digits, digits + sizeof digits, value);
        out.append(digits, result.ptr);
        return true;
    }
    case L'c':
    case L'C':
    {
        // A character of the wide text itself; others (none, a surrogate,
        // beyond Unicode) as swprintf writes them.
        if (!directive.empty() || arg.kind != CFormatArg::Int || arg.i <= 0 || arg.i > 0x10FFFF ||
            (arg.i >= 0xD800 && arg.i <= 0xDFFF))
            return false;
        out += static_cast<wchar_t>(arg.i);
        return true;
    }
    case L'g':
    {
        if (!directive.empty())
            return false;
        const double value = arg.kind == CFormatArg::Real ? arg.d : static_cast<double>(arg.i);
        if (!std::isfinite(value))
            return false;
        char digits[32];
        const std::to_chars_result result =
            std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 6);
        if (result.ec != std::errc())
            return false;
        out.append(digits, result.ptr);
        return true;
    }
    case L's':
    case L'S':
        if (!directive.empty())
            return false;
        if (arg.kind == CFormatArg::Wide)
            out += arg.w ? arg.w : L"(null)";
        else if (arg.kind == CFormatArg::Narrow)
            out += arg.n ? CodePage::Utf8ToWide(arg.n) : std::wstring(L"(null)");
        else
            return false;
        return true;
    case L'f':
    {
        int precision = 6;
        if (!directive.empty())
        {
            if (directive[0] != L'.' || directive.size() > 3)
                return false;
            precision = 0;
            for (size_t k = 1; k < directive.size(); ++k)
            {
                if (directive[k] < L'0' || directive[k] > L'9')
                    return false;
                precision = precision * 10 + (directive[k] - L'0');
            }
        }
        const double value = arg.kind == CFormatArg::Real ? arg.d : static_cast<double>(arg.i);
        if (!std::isfinite(value))
            return false;
        char digits[512];
        const std::to_chars_result result =
            std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, precision);
        if (result.ec != std::errc())
            return false;
        out.append(digits, result.ptr);
        return true;
    }
    default:
        return false;
    }
}

// Renders one conversion with swprintf; `directive` holds flags, width and
// precision already expanded, without length modifiers.
std::wstring RenderOne(const std::wstring& directive, wchar_t conversion, const CFormatArg& arg)
{
    std::vector<wchar_t> buffer(256);
    for (;;)
    {
        int written = -1;
        std::wstring fmt = L"%" + directive;
        switch (conversion)
        {
        case L'd':
        case L'i':
        {
            long long v = arg.kind == CFormatArg::Real ? static_cast<long long>(arg.d) : arg.i;
            fmt += L"lld";
            written = std::swprintf(buffer.data(), buffer.size(), fmt.c_str(), v);
            break;
        }
        case L'u':
        case L'x':
        case L'X':
        case L'o':
        {
            unsigned long long v = arg.kind == CFormatArg::Real ? static_cast<unsigned long long>(arg.d)
                                                                : static_cast<unsigned long long>(arg.i);
            // A 32-bit signed argument prints as its 32-bit pattern, as on Windows.
            if (arg.kind == CFormatArg::Int && arg.i < 0 && arg.i >= INT32_MIN)
                v = static_cast<std::uint32_t>(arg.i);
            fmt += L"ll";
            fmt += conversion;
            written = std::swprintf(buffer.data(), buffer.size(), fmt.c_str(), v);
            break;
        }
        case L'f':
        case L'F':
        case L'e':
        case L'E':
        case L'g':
        case L'G':
        case L'a':
        case L'A':
        {
            double v = arg.kind == CFormatArg::Real ? arg.d : static_cast<double>(arg.i);
            fmt += conversion;
            written = std::swprintf(buffer.data(), buffer.size(), fmt.c_str(), v);
            break;
        }
        case L'c':
        case L'C':
        {
            wint_t v = arg.kind == CFormatArg::Narrow || arg.kind == CFormatArg::Wide ? L'?' : static_cast<wint_t>(arg.i);
            fmt += L"lc";
            written = std::swprintf(buffer.data(), buffer.size(), fmt.c_str(), v);
            break;
        }
        case L's':
        case L'S':
        {
            std::wstring text;
            if (arg.kind == CFormatArg::Wide)
                text = arg.w ? arg.w : L"(null)";
            else if (arg.kind == CFormatArg::Narrow)
                text = arg.n ? CodePage::Utf8ToWide(arg.n) : L"(null)";
            else if (arg.kind == CFormatArg::Real)
                text = std::to_wstring(arg.d);
            else
                text = std::to_wstring(arg.i);
            fmt += L"ls";
            written = std::swprintf(buffer.data(), buffer.size(), fmt.c_str(), text.c_str());
            break;
        }
        case L'p':
        {
            fmt += L"p";
            written = std::swprintf(buffer.data(), buffer.size(), fmt.c_str(), arg.p);
            break;
        }
        default:
            return L"";
        }
        if (written >= 0 && static_cast<size_t>(written) < buffer.size())
            return std::wstring(buffer.data(), static_cast<size_t>(written));
        if (buffer.size() > (1u << 24))
            return L"";
        buffer.resize(buffer.size() * 4);
    }
}
}

CString::CString(const wchar_t* text, int length)
{
    if (text && length > 0)
        m_str.assign(text, static_cast<size_t>(length));
}

CString::CString(wchar_t ch, int repeat)
{
    if (repeat > 0)
        m_str.assign(static_cast<size_t>(repeat), ch);
}

CString::CString(const char* utf8) : m_str(utf8 ? CodePage::Utf8ToWide(utf8) : std::wstring()) {}

CString::CString(const std::string& utf8) : m_str(CodePage::Utf8ToWide(utf8)) {}

CString CString::FromUtf8(std::string_view utf8) { return CString(CodePage::Utf8ToWide(utf8)); }
CString CString::FromGbk(std::string_view gbk) { return CString(CodePage::GbkToWide(gbk)); }
CString CString::FromUtf16(std::u16string_view utf16) { return CString(CodePage::Utf16ToWide(utf16)); }

std::string CString::ToUtf8() const { return CodePage::WideToUtf8(m_str); }
std::string CString::ToGbk() const { return CodePage::WideToGbk(m_str); }
std::u16string CString::ToUtf16() const { return CodePage::WideToUtf16(m_str); }

wchar_t CString::GetAt(int index) const
{
    CheckIndex(index, GetLength(), "GetAt");
    return m_str[static_cast<size_t>(index)];
}

void CString::SetAt(int index, wchar_t ch)
{
    CheckIndex(index, GetLength(), "SetAt");
    m_str[static_cast<size_t>(index)] = ch;
}

CString CString::Left(int count) const
{
    return CString(m_str.substr(0, static_cast<size_t>(Clamp(count, 0, GetLength()))));
}

CString CString::Right(int count) const
{
    const int n = Clamp(count, 0, GetLength());
    return CString(m_str.substr(m_str.size() - static_cast<size_t>(n)));
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    const int start = Clamp(first, 0, GetLength());
    const int n = Clamp(count, 0, GetLength() - start);
    return CString(m_str.substr(static_cast<size_t>(start), static_cast<size_t>(n)));
}

CString CString::SpanIncluding(const wchar_t* charSet) const
{
    size_t n = 0;
    while (n < m_str.size() && InSet(m_str[n], charSet))
        ++n;
    return CString(m_str.substr(0, n));
}

CString CString::SpanExcluding(const wchar_t* charSet) const
{
    size_t n = 0;
    while (n < m_str.size() && !InSet(m_str[n], charSet))
        ++n;
    return CString(m_str.substr(0, n));
}

int CString::Find(wchar_t ch, int start) const
{
    if (start < 0 || start >= GetLength())
        return -1;
    const size_t pos = m_str.find(ch, static_cast<size_t>(start));
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const wchar_t* sub, int start) const
{
    if (!sub || start < 0 || start > GetLength())
        return -1;
    const size_t pos = m_str.find(sub, static_cast<size_t>(start));
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(wchar_t ch) const
{
    const size_t pos = m_str.rfind(ch);
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::FindOneOf(const wchar_t* charSet) const
{
    if (!charSet || !*charSet)
        return -1;
    const size_t pos = m_str.find_first_of(charSet);
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::Replace(wchar_t oldCh, wchar_t newCh)
{
    int count = 0;
    for (auto& c : m_str)
        if (c == oldCh)
        {
            c = newCh;
            ++count;
        }
    return count;
}

int CString::Replace(const wchar_t* oldText, const wchar_t* newText)
{
    if (!oldText || !*oldText)
        return 0;
    const std::wstring from(oldText);
    const std::wstring to(newText ? newText : L"");
    int count = 0;
    std::wstring out;
    size_t pos = 0;
    for (;;)
    {
        const size_t hit = m_str.find(from, pos);
        if (hit == std::wstring::npos)
            break;
        out.append(m_str, pos, hit - pos);
        out += to;
        pos = hit + from.size();
        ++count;
    }
    if (count)
    {
        out.append(m_str, pos, std::wstring::npos);
        m_str = std::move(out);
    }
    return count;
}

int CString::Remove(wchar_t ch)
{
    const auto before = m_str.size();
    m_str.erase(std::remove(m_str.begin(), m_str.end(), ch), m_str.end());
    return static_cast<int>(before - m_str.size());
}

int CString::Insert(int index, wchar_t ch)
{
    m_str.insert(static_cast<size_t>(Clamp(index, 0, GetLength())), 1, ch);
    return GetLength();
}

int CString::Insert(int index, const wchar_t* text)
{
    if (text)
        m_str.insert(static_cast<size_t>(Clamp(index, 0, GetLength())), text);
    return GetLength();
}

int CString::Delete(int index, int count)
{
    const int start = Clamp(index, 0, GetLength());
    const int n = Clamp(count, 0, GetLength() - start);
    m_str.erase(static_cast<size_t>(start), static_cast<size_t>(n));
    return GetLength();
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(wchar_t ch) { return TrimRight(ch).TrimLeft(ch); }
CString& CString::Trim(const wchar_t* charSet) { return TrimRight(charSet).TrimLeft(charSet); }
CString& CString::TrimLeft() { return TrimLeft(kBlanks); }
CString& CString::TrimRight() { return TrimRight(kBlanks); }

CString& CString::TrimLeft(wchar_t ch)
{
    const wchar_t set[2] = {ch, 0};
    return TrimLeft(set);
}

CString& CString::TrimRight(wchar_t ch)
{
    const wchar_t set[2] = {ch, 0};
    return TrimRight(set);
}

CString& CString::TrimLeft(const wchar_t* charSet)
{
    size_t n = 0;
    while (n < m_str.size() && InSet(m_str[n], charSet))
        ++n;
    m_str.erase(0, n);
    return *this;
}

CString& CString::TrimRight(const wchar_t* charSet)
{
    size_t n = m_str.size();
    while (n > 0 && InSet(m_str[n - 1], charSet))
        --n;
    m_str.erase(n);
    return *this;
}

CString& CString::MakeUpper()
{
    for (auto& c : m_str)
        c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    return *this;
}

CString& CString::MakeLower()
{
    for (auto& c : m_str)
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(m_str.begin(), m_str.end());
    return *this;
}

int CString::Compare(const wchar_t* other) const
{
    const int r = m_str.compare(other ? other : L"");
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(const wchar_t* other) const
{
    CString a(*this);
    CString b(other);
    return a.MakeLower().Compare(b.MakeLower());
}

CString CString::Tokenize(const wchar_t* tokens, int& start) const
{
    if (start < 0)
        return CString();
    size_t pos = static_cast<size_t>(start);
    const wchar_t* set = tokens ? tokens : L"";
    while (pos < m_str.size() && InSet(m_str[pos], set))
        ++pos;
    if (pos >= m_str.size())
    {
        start = -1;
        return CString();
    }
    size_t end = pos;
    while (end < m_str.size() && !InSet(m_str[end], set))
        ++end;
    start = static_cast<int>(end < m_str.size() ? end + 1 : end);
    return CString(m_str.substr(pos, end - pos));
}

wchar_t* CString::GetBuffer(int minLength)
{
    if (minLength > GetLength())
        m_str.resize(static_cast<size_t>(minLength), L'\0');
    return m_str.data();
}

wchar_t* CString::GetBufferSetLength(int length)
{
    m_str.resize(static_cast<size_t>(std::max(0, length)), L'\0');
    return m_str.data();
}

void CString::ReleaseBuffer(int newLength)
{
    if (newLength < 0)
    {
        const size_t nul = m_str.find(L'\0');
        if (nul != std::wstring::npos)
            m_str.erase(nul);
    }
    else if (newLength < GetLength())
        m_str.erase(static_cast<size_t>(newLength));
}

std::wstring CString::FormatList(const wchar_t* format, const CFormatArg* args, int count)
{
    std::wstring out;
    if (!format)
        return out;
    // Reals are written with "." whatever the user's locale: these texts go
    // into files and drawings.
    const NumberText::CLocaleScope cLocale;
    int next = 0;
    auto take = [&]() -> const CFormatArg* { return next < count ? &args[next++] : nullptr; };

    for (const wchar_t* p = format; *p; ++p)
    {
        if (*p != L'%')
        {
            out += *p;
            continue;
        }
        const wchar_t* specStart = p;
        ++p;
        if (*p == L'%')
        {
            out += L'%';
            continue;
        }
        std::wstring directive;
        while (*p && std::wcschr(L"-+ #0", *p))
            directive += *p++;
        if (*p == L'*')
        {
            const CFormatArg* a = take();
            directive += std::to_wstring(a ? a->i : 0);
            ++p;
        }
        while (*p >= L'0' && *p <= L'9')
            directive += *p++;
        if (*p == L'.')
        {
            directive += *p++;
            if (*p == L'*')
            {
                const CFormatArg* a = take();
                directive += std::to_wstring(a ? a->i : 0);
                ++p;
            }
            while (*p >= L'0' && *p <= L'9')
                directive += *p++;
        }
        // Length modifiers carry no information here: the argument knows its type.
        for (;;)
        {
            if (*p == L'h' || *p == L'l' || *p == L'L' || *p == L'q' || *p == L'j' || *p == L'z' || *p == L't' || *p == L'w')
                ++p;
            else if (p[0] == L'I' && p[1] == L'6' && p[2] == L'4')
                p += 3;
            else if (p[0] == L'I' && p[1] == L'3' && p[2] == L'2')
                p += 3;
            else
                break;
        }
        if (!*p)
        {
            out.append(specStart);
            break;
        }
        const CFormatArg* arg = take();
        if (!arg)
        {
            out.append(specStart, static_cast<size_t>(p - specStart + 1));
            continue;
        }
        if (!RenderPlain(directive, *p, *arg, out))
            out += RenderOne(directive, *p, *arg);
    }
    return out;
}

void PrintTo(const CString& text, std::ostream* os)
{
    *os << '"' << text.ToUtf8() << '"';
}
