#pragma once
// Group-code/value writer of an ASCII DXF file. Tags are formatted straight
// into a fixed buffer that is handed to a sink (a file or a string) whenever
// it fills, so a large drawing never sits in memory twice; a file is written
// on a thread of its own while the next buffer fills. Numbers are written
// in their shortest round-trip form, independent of the locale.
#include "Geometry.h"
#include "ObjectId.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class CString;

namespace cadhost {

// A text as a DXF value: UTF-8, carets and control characters escaped ("^ ",
// "^I"), line ends left out; plainDxfString undoes the escapes of a value read.
std::string dxfString(const CString& value);
std::string plainDxfString(std::string_view value);

class DxfFileSink;

class DxfOutput
{
public:
    // Collects the text in memory (buffer()).
    DxfOutput();
    // Writes to an open file descriptor; failed() tells whether every write succeeded.
    explicit DxfOutput(int fd);
    // Keeps nothing and formats nothing: only hadNonFinite() tells what was
    // given, to check an entity's values without writing them.
    struct ValuesOnly
    {
    };
    explicit DxfOutput(ValuesOnly);
    ~DxfOutput();
    DxfOutput(const DxfOutput&) = delete;
    DxfOutput& operator=(const DxfOutput&) = delete;

    void text(int code, std::string_view value);
    // Wide text, written as UTF-8 (a template so that narrow strings never convert).
    template <class T>
        requires std::same_as<T, CString>
    void text(int code, const T& value)
    {
        if (!m_valuesOnly)
            text(code, std::string_view(dxfString(value)));
    }
    void integer(int code, long long value);
    // A value that is not finite is written as 0 and marked (hadNonFinite).
    void real(int code, double value)
    {
        // An entity's check gives every value: looked at here, no call.
        if (m_valuesOnly) {
            if (!std::isfinite(value))
                m_nonFinite = true;
            return;
        }
        writeReal(code, value);
    }
    // Writes code, code + 10 and code + 20 (x, y, z).
    void point(int code, Point3 p)
    {
        real(code, p.x);
        real(code + 10, p.y);
        real(code + 20, p.z);
    }
    void point2d(int code, Point3 p)
    {
        real(code, p.x);
        real(code + 10, p.y);
    }
    void handle(int code, ObjectId id) { handle(code, id.handle()); }
    void handle(int code, std::uint64_t h);

    // Hands the buffered text to the sink and waits until it is written.
    void flush();
    // After flush(): whether a write failed, and its errno (EIO for a write
    // that wrote nothing); 0 while none failed.
    bool failed() const { return error() != 0; }
    int error() const;
    // Whether a real value given since the start (or the last clear()) was NaN or infinite.
    bool hadNonFinite() const { return m_nonFinite; }
    // Whether this output only looks at the values (no text is kept).
    bool valuesOnly() const { return m_valuesOnly; }
    // Drops what was written so far and the non-finite mark (in-memory output only).
    void clear();
    // Everything written so far, when collecting in memory.
    std::string& buffer();

private:
    static constexpr size_t kChunk = 1 << 18;
    void writeReal(int code, double value);
    char* reserve(size_t n);
    // Writes the code line with room for a value of up to valueMax
    // characters and its line end; returns where the value goes.
    char* line(int code, size_t valueMax);
    // Ends the value at `end` with its line end.
    void commit(char* end);
    void append(const char* data, size_t size);
    // Hands the buffer to the sink without waiting for a file write.
    void handOver();

    std::unique_ptr<char[]> m_chunk;
    size_t m_used = 0;
    std::unique_ptr<DxfFileSink> m_file;
    std::string m_memory;
    bool m_nonFinite = false;
    bool m_valuesOnly = false;
};

} // namespace cadhost
