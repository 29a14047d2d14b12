#include "DxfOutput.h"

#include <CString.h>
#include <NumberText.h>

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

void DxfOutput::real(int c, double value)
{
    code(c);
    if (!std::isfinite(value)) {
        m_nonFinite = true;
        value = 0.0;  // no "nan", no "inf"
    } else if (value == 0.0) {
        value = 0.0;  // no "-0"
    }
    // Readers expect a decimal point in real values ("20.0"; "1e+20" and "2.5" already qualify).
    char* p = reserve(NumberText::kRealCharsMax + 1);
    char* end = NumberText::RealToChars(p, value);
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
