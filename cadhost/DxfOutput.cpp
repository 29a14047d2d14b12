#include "DxfOutput.h"

#include <CString.h>

#include <charconv>
#include <cmath>

namespace cadhost {

void DxfOutput::code(int c)
{
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, c);
    const size_t len = static_cast<size_t>(r.ptr - buf);
    // Codes are right-aligned in three columns, as AutoCAD writes them.
    if (len < 3)
        m_buf.append(3 - len, ' ');
    m_buf.append(buf, len);
    m_buf.push_back('\n');
}

void DxfOutput::text(int c, std::string_view value)
{
    code(c);
    m_buf.append(value);
    m_buf.push_back('\n');
}


void DxfOutput::integer(int c, long long value)
{
    code(c);
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    m_buf.append(buf, r.ptr);
    m_buf.push_back('\n');
}

void DxfOutput::real(int c, double value)
{
    code(c);
    if (!std::isfinite(value))
        value = 0.0;
    if (value == 0.0)
        value = 0.0;  // no "-0"
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    m_buf.append(buf, r.ptr);
    // Readers expect a decimal point in real values; "1e+20" and "2.5" already qualify.
    bool hasMark = false;
    for (const char* p = buf; p != r.ptr; ++p)
        if (*p == '.' || *p == 'e')
            hasMark = true;
    if (!hasMark)
        m_buf.append(".0");
    m_buf.push_back('\n');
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
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, h, 16);
    for (char* p = buf; p != r.ptr; ++p)
        if (*p >= 'a' && *p <= 'f')
            *p = static_cast<char>(*p - 'a' + 'A');
    m_buf.append(buf, r.ptr);
    m_buf.push_back('\n');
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
