#pragma once
// Group-code/value writer of an ASCII DXF file into one memory buffer. Numbers
// are written in their shortest round-trip form, independent of the locale.
#include "Geometry.h"
#include "ObjectId.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

class CString;

namespace cadhost {

std::string dxfString(const CString& value);

class DxfOutput
{
public:
    void text(int code, std::string_view value);
    // Wide text, written as UTF-8 (a template so that narrow strings never convert).
    template <class T>
        requires std::same_as<T, CString>
    void text(int code, const T& value)
    {
        text(code, std::string_view(dxfString(value)));
    }
    void integer(int code, long long value);
    void real(int code, double value);
    // Writes code, code + 10 and code + 20 (x, y, z).
    void point(int code, Point3 p);
    void point2d(int code, Point3 p);
    void handle(int code, ObjectId id) { handle(code, id.handle()); }
    void handle(int code, std::uint64_t h);

    std::string& buffer() { return m_buf; }
    const std::string& buffer() const { return m_buf; }

private:
    void code(int code);
    std::string m_buf;
};

// UTF-8 form of a text value: line ends, which a tag value cannot hold, are dropped.
std::string dxfString(const CString& value);

} // namespace cadhost
