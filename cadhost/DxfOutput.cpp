#include "DxfOutput.h"

#include "DxfFileSink.h"

#include <CString.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace cadhost {

DxfOutput::DxfOutput() : m_chunk(new char[kChunk]) {}

DxfOutput::DxfOutput(int fd) : m_chunk(new char[kChunk]), m_file(std::make_unique<DxfFileSink>(fd, kChunk)) {}

DxfOutput::DxfOutput(ValuesOnly) : m_valuesOnly(true) {}

DxfOutput::~DxfOutput() = default;

void DxfOutput::handOver()
{
    if (m_used == 0)
        return;
    if (m_file)
        m_chunk = m_file->write(std::move(m_chunk), m_used);
    else
        m_memory.append(m_chunk.get(), m_used);
    m_used = 0;
}

void DxfOutput::flush()
{
    handOver();
    if (m_file)
        m_file->wait();
}

int DxfOutput::error() const
{
    return m_file ? m_file->error() : 0;
}

void DxfOutput::clear()
{
    m_used = 0;
    m_memory.clear();
    m_nonFinite = false;
}

std::string& DxfOutput::buffer()
{
    flush();
    return m_memory;
}

inline char* DxfOutput::reserve(size_t n)
{
    if (m_used + n > kChunk)
        handOver();
    return m_chunk.get() + m_used;
}

void DxfOutput::append(const char* data, size_t size)
{
    while (size > 0) {
        if (m_used == kChunk)
            handOver();
        const size_t n = std::min(size, kChunk - m_used);
        std::memcpy(m_chunk.get() + m_used, data, n);
        m_used += n;
        data += n;
        size -= n;
    }
}

namespace {

constexpr size_t kCodeLineMax = 16;
constexpr size_t kRealCharsMax = 32;

// The code line of every group code: right-aligned in three columns, as
// AutoCAD writes them, with its line end ("  0\n", " 10\n", "1071\n").
struct CodeLine
{
    char text[8];
    std::uint8_t size;
};
constexpr int kCodeCount = 1072;

constexpr std::array<CodeLine, kCodeCount> makeCodeLines()
{
    std::array<CodeLine, kCodeCount> table{};
    for (int c = 0; c < kCodeCount; ++c) {
        CodeLine& line = table[c];
        for (char& ch : line.text)
            ch = ' ';
        char digits[4];
        int len = 0;
        for (int v = c; len == 0 || v > 0; v /= 10)
            digits[len++] = static_cast<char>('0' + v % 10);
        const int pad = len < 3 ? 3 - len : 0;
        for (int i = 0; i < len; ++i)
            line.text[pad + i] = digits[len - 1 - i];
        line.text[pad + len] = '\n';
        line.size = static_cast<std::uint8_t>(pad + len + 1);
    }
    return table;
}
constexpr std::array<CodeLine, kCodeCount> kCodeLines = makeCodeLines();

// Writes the code line at p and returns the end.
char* putCode(char* p, int c)
{
    if (c >= 0 && c < kCodeCount) {
        const CodeLine& line = kCodeLines[static_cast<size_t>(c)];
        std::memcpy(p, line.text, sizeof line.text);
        return p + line.size;
    }
    char digits[12];
    const auto r = std::to_chars(digits, digits + sizeof digits, c);
    const size_t len = static_cast<size_t>(r.ptr - digits);
    for (size_t k = len; k < 3; ++k)
        *p++ = ' ';
    std::memcpy(p, digits, len);
    p[len] = '\n';
    return p + len + 1;
}

// The integer nearest to x (ties to even) for 0 <= x < 2^52, without a call
// into the maths library: adding 2^52 leaves no fraction bits.
double nearestInteger(double x)
{
    constexpr double kShift = 4503599627370496.0;  // 2^52
    return (x + kShift) - kShift;
}

// A real of at most four decimals between 0.001 and 1e5 is written from its
// scaled integer; this gives the same text as the shortest round-trip form.
char* putShortDecimal(char* p, double value, double magnitude)
{
    static constexpr double kScale[] = {1.0, 10.0, 100.0, 1000.0, 10000.0};
    static constexpr std::uint32_t kPow[] = {1, 10, 100, 1000, 10000};
    for (int k = 0; k < 5; ++k) {
        const double scaled = nearestInteger(magnitude * kScale[k]);
        if (scaled / kScale[k] != magnitude)
            continue;
        // magnitude < 1e5 and k <= 4, so scaled < 1e9 fits 32 bits.
        const auto digits = static_cast<std::uint32_t>(scaled);
        if (value < 0)
            *p++ = '-';
        p = std::to_chars(p, p + 12, digits / kPow[k]).ptr;
        *p++ = '.';
        if (k == 0) {
            *p++ = '0';
            return p;
        }
        std::uint32_t fraction = digits % kPow[k];
        for (int i = k - 1; i >= 0; --i) {
            p[i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        return p + k;
    }
    return nullptr;
}

// The shortest round-trip form of a finite value, with a decimal point where
// it has neither point nor exponent ("20.0"; "1e+20" and "2.5" already qualify).
char* putReal(char* p, double value)
{
    if (value == 0.0) {  // -0 too
        std::memcpy(p, "0.0", 3);
        return p + 3;
    }
    const double magnitude = std::fabs(value);
    if (magnitude >= 0.001 && magnitude < 1e5)
        if (char* end = putShortDecimal(p, value, magnitude))
            return end;
    char* end = std::to_chars(p, p + kRealCharsMax - 2, value).ptr;
    for (const char* q = p; q != end; ++q)
        if (*q == '.' || *q == 'e')
            return end;
    *end++ = '.';
    *end++ = '0';
    return end;
}

// Upper-case hexadecimal, as handles are written.
char* putHex(char* p, std::uint64_t h)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    char digits[16];
    int len = 0;
    do {
        digits[len++] = kDigits[h & 0xF];
        h >>= 4;
    } while (h != 0);
    while (len > 0)
        *p++ = digits[--len];
    return p;
}

} // namespace

inline char* DxfOutput::line(int c, size_t valueMax)
{
    char* p = reserve(kCodeLineMax + valueMax + 1);
    return putCode(p, c);
}

inline void DxfOutput::commit(char* end)
{
    *end++ = '\n';
    m_used = static_cast<size_t>(end - m_chunk.get());
}

void DxfOutput::text(int c, std::string_view value)
{
    if (m_valuesOnly)
        return;
    if (value.size() + kCodeLineMax + 1 > kChunk) {
        m_used = static_cast<size_t>(line(c, 0) - m_chunk.get());
        append(value.data(), value.size());
        commit(reserve(1));
        return;
    }
    char* p = line(c, value.size());
    std::memcpy(p, value.data(), value.size());
    commit(p + value.size());
}

void DxfOutput::integer(int c, long long value)
{
    if (m_valuesOnly)
        return;
    char* p = line(c, 24);
    commit(std::to_chars(p, p + 24, value).ptr);
}

void DxfOutput::writeReal(int c, double value)
{
    if (!std::isfinite(value)) {
        m_nonFinite = true;
        value = 0.0;  // no "nan", no "inf"
    }
    commit(putReal(line(c, kRealCharsMax), value));
}

void DxfOutput::handle(int c, std::uint64_t h)
{
    if (m_valuesOnly)
        return;
    commit(putHex(line(c, 16), h));
}

std::string dxfString(const CString& value)
{
    // A caret starts a control-character escape in DXF: a literal one is
    // written "^ ", a control character "^" and its letter ("^I" for a tab);
    // line ends cannot stand in a value and are left out.
    std::string s = value.ToUtf8();
    const auto escaped = [](unsigned char ch) { return ch < 32 || ch == '^'; };
    if (std::none_of(s.begin(), s.end(), escaped))
        return s;
    std::string clean;
    clean.reserve(s.size() + 8);
    for (const char ch : s) {
        const auto u = static_cast<unsigned char>(ch);
        if (ch == '\r' || ch == '\n')
            continue;
        if (!escaped(u)) {
            clean.push_back(ch);
        } else if (ch == '^') {
            clean.append("^ ");
        } else {
            clean.push_back('^');
            clean.push_back(static_cast<char>(u + 64));
        }
    }
    return clean;
}

std::string plainDxfString(std::string_view value)
{
    std::string plain;
    plain.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        const char next = i + 1 < value.size() ? value[i + 1] : '\0';
        if (value[i] == '^' && next == ' ') {
            plain.push_back('^');
            ++i;
        } else if (value[i] == '^' && next >= '@' && next <= '_') {
            plain.push_back(static_cast<char>(next - 64));
            ++i;
        } else {
            plain.push_back(value[i]);
        }
    }
    return plain;
}

} // namespace cadhost
