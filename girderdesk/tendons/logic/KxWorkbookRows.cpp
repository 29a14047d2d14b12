#include "KxWorkbookRows.h"

#include <charconv>
#include <cmath>

namespace
{
constexpr std::string_view kHeader = "BOXGIRDER-XLS 1\n";

// Reads "<number>" up to stop from bytes at pos; plain decimals only.
bool ReadNumber(std::string_view bytes, std::size_t& pos, char stop, long long limit, long long& value)
{
    const std::size_t start = pos;
    while (pos < bytes.size() && bytes[pos] >= '0' && bytes[pos] <= '9' && pos - start < 12)
        ++pos;
    if (pos == start || pos >= bytes.size() || bytes[pos] != stop || (bytes[start] == '0' && pos - start > 1))
        return false;
    std::from_chars(bytes.data() + start, bytes.data() + pos, value);
    ++pos;
    return value <= limit;
}

bool IsUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size())
    {
        const auto b0 = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t c = 0;
        char32_t minimum = 0;
        if (b0 < 0x80)
        {
            ++i;
            continue;
        }
        if ((b0 & 0xE0) == 0xC0)
            extra = 1, c = b0 & 0x1F, minimum = 0x80;
        else if ((b0 & 0xF0) == 0xE0)
            extra = 2, c = b0 & 0x0F, minimum = 0x800;
        else if ((b0 & 0xF8) == 0xF0)
            extra = 3, c = b0 & 0x07, minimum = 0x10000;
        else
            return false;
        if (i + extra >= text.size())
            return false;
        for (int k = 1; k <= extra; ++k)
        {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (b & 0x3F);
        }
        if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}
} // namespace

void AppendWorkbookHeader(std::string& out)
{
    out += kHeader;
}

void AppendWorkbookRow(std::string& out, const KxWorkbookRow& row)
{
    out += "R " + std::to_string(row.row) + "\n";
    for (const KxWorkbookCell& cell : row.cells)
    {
        out += "C " + std::to_string(cell.column) + " " + std::to_string(cell.text.size()) + "\n";
        out += cell.text;
    }
}

void AppendWorkbookEnd(std::string& out, KxWorkbookStatus status)
{
    out += "E " + std::to_string(static_cast<int>(status)) + "\n";
}

bool ParseWorkbookRows(std::string_view bytes, std::vector<KxWorkbookRow>& rows, KxWorkbookStatus& status,
                       std::string& fault)
{
    rows.clear();
    auto fail = [&](const std::string& why, std::size_t at)
    {
        rows.clear();
        fault = why + " at byte " + std::to_string(at);
        return false;
    };
    if (bytes.substr(0, kHeader.size()) != kHeader)
        return fail("no header", 0);
    std::size_t pos = kHeader.size();
    while (pos + 2 <= bytes.size())
    {
        const char tag = bytes[pos];
        if (bytes[pos + 1] != ' ')
            return fail("unknown line", pos);
        const std::size_t lineStart = pos;
        pos += 2;
        long long number = 0;
        if (tag == 'E')
        {
            if (!ReadNumber(bytes, pos, '\n', 5, number) || number == 1)
                return fail("bad status", lineStart);
            if (pos != bytes.size())
                return fail("bytes after the end", pos);
            if (!rows.empty() && rows.back().cells.empty())
                return fail("empty row", lineStart);
            status = static_cast<KxWorkbookStatus>(number);
            // A failure after some rows: none of them count.
            if (status != KxWorkbookStatus::Read)
                rows.clear();
            return true;
        }
        if (tag == 'R')
        {
            if (!ReadNumber(bytes, pos, '\n', kWorkbookMaxRows, number) || number < 1)
                return fail("bad row number", lineStart);
            if (!rows.empty() && (rows.back().row >= number || rows.back().cells.empty()))
                return fail("row out of order or empty", lineStart);
            rows.push_back(KxWorkbookRow{static_cast<int>(number), {}});
            continue;
        }
        if (tag == 'C')
        {
            long long length = 0;
            if (rows.empty() || !ReadNumber(bytes, pos, ' ', kWorkbookMaxColumns - 1, number) ||
                !ReadNumber(bytes, pos, '\n', static_cast<long long>(kWorkbookMaxCellBytes), length) || length == 0)
                return fail("bad cell", lineStart);
            std::vector<KxWorkbookCell>& cells = rows.back().cells;
            if (!cells.empty() && cells.back().column >= number)
                return fail("column out of order", lineStart);
            if (bytes.size() - pos < static_cast<std::size_t>(length))
                return fail("cell text past the end", lineStart);
            const std::string_view text = bytes.substr(pos, static_cast<std::size_t>(length));
            if (!IsUtf8(text))
                return fail("cell text not UTF-8", pos);
            cells.push_back(KxWorkbookCell{static_cast<int>(number), std::string(text)});
            pos += static_cast<std::size_t>(length);
            continue;
        }
        return fail("unknown line", lineStart);
    }
    return fail("no end", pos);
}

std::string WorkbookNumberText(double value)
{
    if (value == 0)
        return "0";
    if (!std::isfinite(value))
        return std::string();
    char buffer[400];
    const double magnitude = std::fabs(value);
    const auto result = magnitude >= 1e-5 && magnitude < 1e15
                            ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                            : std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
