#pragma once
// Wide string with the members of the Windows framework string, over
// std::wstring (UTF-32 in memory). Indices and lengths are in characters.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

class CString;

// One argument of CString::Format, captured with its type so that the
// conversion in the format text cannot read the wrong width.
struct CFormatArg
{
    enum Kind { Int, UInt, Real, Wide, Narrow, Pointer };

    CFormatArg(int v) : kind(Int), i(v) {}
    CFormatArg(long v) : kind(Int), i(v) {}
    CFormatArg(long long v) : kind(Int), i(v) {}
    CFormatArg(unsigned v) : kind(UInt), i(static_cast<long long>(v)) {}
    CFormatArg(unsigned long v) : kind(UInt), i(static_cast<long long>(v)) {}
    CFormatArg(unsigned long long v) : kind(UInt), i(static_cast<long long>(v)) {}
    CFormatArg(short v) : kind(Int), i(v) {}
    CFormatArg(unsigned short v) : kind(UInt), i(v) {}
    CFormatArg(char v) : kind(Int), i(static_cast<unsigned char>(v)) {}
    CFormatArg(wchar_t v) : kind(Int), i(v) {}
    CFormatArg(bool v) : kind(Int), i(v ? 1 : 0) {}
    CFormatArg(double v) : kind(Real), d(v) {}
    CFormatArg(float v) : kind(Real), d(v) {}
    CFormatArg(long double v) : kind(Real), d(static_cast<double>(v)) {}
    CFormatArg(const wchar_t* v) : kind(Wide), w(v) {}
    CFormatArg(wchar_t* v) : kind(Wide), w(v) {}
    CFormatArg(const std::wstring& v) : kind(Wide), w(v.c_str()) {}
    CFormatArg(const CString& v);
    CFormatArg(const char* v) : kind(Narrow), n(v) {}
    CFormatArg(char* v) : kind(Narrow), n(v) {}
    CFormatArg(const void* v) : kind(Pointer), p(v) {}

    Kind kind;
    long long i = 0;
    double d = 0.0;
    const wchar_t* w = nullptr;
    const char* n = nullptr;
    const void* p = nullptr;
};

class CString
{
public:
    CString() = default;
    CString(const wchar_t* text) : m_str(text ? text : L"") {}
    CString(const wchar_t* text, int length);
    CString(wchar_t ch, int repeat = 1);
    CString(const std::wstring& text) : m_str(text) {}
    CString(std::wstring&& text) : m_str(std::move(text)) {}
    CString(std::wstring_view text) : m_str(text) {}
    // Narrow text is UTF-8.
    CString(const char* utf8);
    CString(const std::string& utf8);

    static CString FromUtf8(std::string_view utf8);
    static CString FromGbk(std::string_view gbk);
    static CString FromUtf16(std::u16string_view utf16);

    std::string ToUtf8() const;
    std::string ToGbk() const;
    std::u16string ToUtf16() const;
    const std::wstring& str() const { return m_str; }

    int GetLength() const { return static_cast<int>(m_str.size()); }
    bool IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }
    const wchar_t* GetString() const { return m_str.c_str(); }
    operator const wchar_t*() const { return m_str.c_str(); }

    // Throws CInvalidArgException for an index outside [0, GetLength()).
    wchar_t GetAt(int index) const;
    void SetAt(int index, wchar_t ch);
    wchar_t operator[](int index) const { return GetAt(index); }

    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString SpanIncluding(const wchar_t* charSet) const;
    CString SpanExcluding(const wchar_t* charSet) const;

    // Searches return the index of the first match, or -1.
    int Find(wchar_t ch, int start = 0) const;
    int Find(const wchar_t* sub, int start = 0) const;
    int ReverseFind(wchar_t ch) const;
    int FindOneOf(const wchar_t* charSet) const;

    // Editing members return the number of replaced/removed characters or
    // the new length, as the framework does.
    int Replace(wchar_t oldCh, wchar_t newCh);
    int Replace(const wchar_t* oldText, const wchar_t* newText);
    int Remove(wchar_t ch);
    int Insert(int index, wchar_t ch);
    int Insert(int index, const wchar_t* text);
    int Delete(int index, int count = 1);

    CString& Trim();
    CString& Trim(wchar_t ch);
    CString& Trim(const wchar_t* charSet);
    CString& TrimLeft();
    CString& TrimLeft(wchar_t ch);
    CString& TrimLeft(const wchar_t* charSet);
    CString& TrimRight();
    CString& TrimRight(wchar_t ch);
    CString& TrimRight(const wchar_t* charSet);

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    int Compare(const wchar_t* other) const;
    int CompareNoCase(const wchar_t* other) const;

    // Next token after `start` delimited by any of `tokens`; empty with
    // start = -1 when none is left.
    CString Tokenize(const wchar_t* tokens, int& start) const;

    // Writable buffer of at least minLength characters; ReleaseBuffer sets
    // the length (-1: up to the first NUL).
    wchar_t* GetBuffer(int minLength = 0);
    wchar_t* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

    // printf-style formatting with the Windows meanings: %s and %c take wide
    // text, %S and %C narrow (UTF-8) text; l/h/ll/I64 length modifiers are
    // accepted and the argument's own type decides the width.
    template <typename... Args>
    void Format(const wchar_t* format, const Args&... args)
    {
        const CFormatArg list[] = {CFormatArg(args)..., CFormatArg(0)};
        m_str = FormatList(format, list, sizeof...(Args));
    }
    template <typename... Args>
    void AppendFormat(const wchar_t* format, const Args&... args)
    {
        const CFormatArg list[] = {CFormatArg(args)..., CFormatArg(0)};
        m_str += FormatList(format, list, sizeof...(Args));
    }
    static std::wstring FormatList(const wchar_t* format, const CFormatArg* args, int count);

    CString& operator=(const wchar_t* text) { m_str = text ? text : L""; return *this; }
    CString& operator=(wchar_t ch) { m_str.assign(1, ch); return *this; }
    CString& operator+=(const CString& text) { m_str += text.m_str; return *this; }
    CString& operator+=(const wchar_t* text) { if (text) m_str += text; return *this; }
    CString& operator+=(wchar_t ch) { m_str += ch; return *this; }

    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_str + b.m_str); }
    friend CString operator+(const CString& a, const wchar_t* b) { return CString(a.m_str + (b ? b : L"")); }
    friend CString operator+(const wchar_t* a, const CString& b) { return CString((a ? a : L"") + b.m_str); }
    friend CString operator+(const CString& a, wchar_t b) { return CString(a.m_str + b); }
    friend CString operator+(wchar_t a, const CString& b) { return CString(a + b.m_str); }

    friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
    friend bool operator==(const CString& a, const wchar_t* b) { return a.m_str == (b ? b : L""); }
    friend bool operator==(const wchar_t* a, const CString& b) { return b == a; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, const wchar_t* b) { return !(a == b); }
    friend bool operator!=(const wchar_t* a, const CString& b) { return !(b == a); }
    friend bool operator<(const CString& a, const CString& b) { return a.m_str < b.m_str; }
    friend bool operator<(const CString& a, const wchar_t* b) { return a.Compare(b) < 0; }
    friend bool operator>(const CString& a, const CString& b) { return b < a; }
    friend bool operator>(const CString& a, const wchar_t* b) { return a.Compare(b) > 0; }
    friend bool operator<=(const CString& a, const CString& b) { return !(b < a); }
    friend bool operator>=(const CString& a, const CString& b) { return !(a < b); }

private:
    std::wstring m_str;
};

inline CFormatArg::CFormatArg(const CString& v) : kind(Wide), w(v.GetString()) {}

// For GoogleTest and diagnostics: prints the text as UTF-8.
void PrintTo(const CString& text, std::ostream* os);
