#include "DxfOutput.h"

#include <CString.h>

#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstring>

#include <unistd.h>

namespace cadhost {

DxfOutput::DxfOutput() : m_chunk(new char[kChunk]) {}

DxfOutput::DxfOutput(int fd) : m_chunk(new char[kChunk]), m_fd(fd) {}

DxfOutput::~DxfOutput() = default;

void DxfOutput::sink(const char* data, size_t size)
{
    if (m_fd < 0) {
        m_memory.append(data, size);
        return;
    }
    while (size > 0 && m_error == 0) {
        const ssize_t n = ::write(m_fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_error = n < 0 && errno != 0 ? errno : EIO;
            return;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
}

void DxfOutput::flush()
{
    if (m_used == 0)
        return;
    sink(m_chunk.get(), m_used);
    m_used = 0;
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

char* DxfOutput::reserve(size_t n)
{
    if (m_used + n > kChunk)
        flush();
    return m_chunk.get() + m_used;
}

namespace {

// The code line of every group code: right-aligned in three columns, as
// AutoCAD writes them, with its line end ("  0\n", " 10\n", "1071\n").
struct CodeLine
{
    char text[8];
    std::uint8_t size;
};
constexpr int kCodeCount = 1072;

const CodeLine* codeLines()
{
    static const std::unique_ptr<CodeLine[]> lines = [] {
        std::unique_ptr<CodeLine[]> table(new CodeLine[kCodeCount]);
        for (int c = 0; c < kCodeCount; ++c) {
            CodeLine& line = table[c];
            std::memset(line.text, ' ', sizeof line.text);
            char digits[8];
            const auto r = std::to_chars(digits, digits + sizeof digits, c);
            const size_t len = static_cast<size_t>(r.ptr - digits);
            const size_t pad = len < 3 ? 3 - len : 0;
            std::memcpy(line.text + pad, digits, len);
            line.text[pad + len] = '\n';
            line.size = static_cast<std::uint8_t>(pad + len + 1);
        }
        return table;
    }();
    return lines.get();
}

} // namespace

void DxfOutput::code(int c)
{
    if (c >= 0 && c < kCodeCount) {
        char* p = reserve(sizeof(CodeLine::text));
        const CodeLine& line = codeLines()[c];
        std::memcpy(p, line.text, sizeof line.text);
        m_used += line.size;
        return;
    }
    char* p = reserve(16);
    char digits[12];
    const auto r = std::to_chars(digits, digits + sizeof digits, c);
    const size_t len = static_cast<size_t>(r.ptr - digits);
    size_t k = 0;
    for (; k + len < 3; ++k)
        p[k] = ' ';
    std::memcpy(p + k, digits, len);
    p[k + len] = '\n';
    m_used += k + len + 1;
}

void DxfOutput::text(int c, std::string_view value)
{
    code(c);
    if (value.size() + 1 > kChunk) {
        flush();
        sink(value.data(), value.size());
        char* p = reserve(1);
        *p = '\n';
        ++m_used;
        return;
    }
    char* p = reserve(value.size() + 1);
    std::memcpy(p, value.data(), value.size());
    p[value.size()] = '\n';
    m_used += value.size() + 1;
}

void DxfOutput::integer(int c, long long value)
{
    code(c);
    char* p = reserve(24);
    auto r = std::to_chars(p, p + 23, value);
    *r.ptr = '\n';
    m_used += static_cast<size_t>(r.ptr - p) + 1;
}

namespace {

// Most coordinates of a drawing have a few decimals: write those without the
// general shortest-form search. Gives exactly what std::to_chars(value) gives
// (shortest round trip; fixed notation, which wins over "1e+05" only below
// 1e5 and over "5e-04" only from 0.001 on), whole numbers with ".0"; nullptr
// when the value has more than four decimals or lies outside [0.001, 1e5).
char* shortDecimal(char* p, double value)
{
    static constexpr double kScale[] = {1.0, 10.0, 100.0, 1000.0, 10000.0};
    static constexpr std::uint32_t kPow[] = {1, 10, 100, 1000, 10000};
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 0.001 && magnitude < 1e5))
        return nullptr;
    for (int k = 0; k < 5; ++k) {
        const double scaled = std::nearbyint(magnitude * kScale[k]);
        if (scaled / kScale[k] != magnitude)
            continue;
        // magnitude < 1e5 and k <= 4, so scaled < 1e9 fits 32 bits.
        const auto digits = static_cast<std::uint32_t>(scaled);
        if (value < 0)
            *p++ = '-';
        p = std::to_chars(p, p + 12, digits / kPow[k]).ptr;
        if (k > 0) {
            *p++ = '.';
            std::uint32_t fraction = digits % kPow[k];
            for (int i = k - 1; i >= 0; --i) {
                p[i] = static_cast<char>('0' + fraction % 10);
                fraction /= 10;
            }
            p += k;
        } else {
            *p++ = '.';
            *p++ = '0';
        }
        return p;
    }
    return nullptr;
}

} // namespace

void DxfOutput::real(int c, double value)
{
    code(c);
    if (!std::isfinite(value)) {
        m_nonFinite = true;
        value = 0.0;  // no "nan", no "inf"
    } else if (value == 0.0) {
        value = 0.0;  // no "-0"
    }
    char* p = reserve(40);
    char* end = shortDecimal(p, value);
    if (!end) {
        end = std::to_chars(p, p + 36, value).ptr;
        // Readers expect a decimal point in real values; "1e+20" and "2.5" already qualify.
        bool mark = false;
        for (const char* q = p; q != end; ++q)
            if (*q == '.' || *q == 'e')
                mark = true;
        if (!mark) {
            *end++ = '.';
            *end++ = '0';
        }
    }
    *end++ = '\n';
    m_used += static_cast<size_t>(end - p);
}

void DxfOutput::point(int c, Point3 p)
{
    real(c, p.x);
    real(c + 10, p.y);
    real(c + 20, p.z);
}

void DxfOutput::point2d(int c, Point3 p)
{
    real(c, p.x);
    real(c + 10, p.y);
}

void DxfOutput::handle(int c, std::uint64_t h)
{
    code(c);
    char* p = reserve(24);
    auto r = std::to_chars(p, p + 23, h, 16);
    for (char* q = p; q != r.ptr; ++q)
        if (*q >= 'a' && *q <= 'f')
            *q = static_cast<char>(*q - 'a' + 'A');
    *r.ptr = '\n';
    m_used += static_cast<size_t>(r.ptr - p) + 1;
}

std::string dxfString(const CString& value)
{
    std::string s = value.ToUtf8();
    if (s.find_first_of("\r\n") != std::string::npos) {
        std::string clean;
        clean.reserve(s.size());
        for (char ch : s)
            if (ch != '\r' && ch != '\n')
                clean.push_back(ch);
        return clean;
    }
    return s;
}

} // namespace cadhost
