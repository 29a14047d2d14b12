// GirderDeskXlsReader WORKBOOK WORKSHEET: writes the cells of one worksheet
// that hold a value to its standard output (KxWorkbookRows.h). GirderDesk
// runs it as a short-lived child so that a workbook which crashes the
// workbook library or asks it for gigabytes ends this process, not
// GirderDesk. It limits itself before it opens anything.
#include "KxWorkbookRows.h"

#include <freexl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/resource.h>

namespace
{
// Enough for every tendon workbook; a worksheet declaring more cells than
// fit fails in the library with FREEXL_INSUFFICIENT_MEMORY.
constexpr rlim_t kMemoryBytes = 192u << 20;
constexpr rlim_t kCpuSeconds = 5;

void Limit(int resource, rlim_t value)
{
    const rlimit limit{value, value};
    setrlimit(resource, &limit);
}

void Write(const std::string& bytes)
{
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

int End(KxWorkbookStatus status)
{
    std::string out;
    AppendWorkbookEnd(out, status);
    Write(out);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

struct Book
{
    const void* handle = nullptr;
    ~Book()
    {
        if (handle)
            freexl_close(handle);
    }
};

KxWorkbookStatus OpenFailure(int rc)
{
    return rc == FREEXL_INSUFFICIENT_MEMORY ? KxWorkbookStatus::TooLarge : KxWorkbookStatus::NotWorkbook;
}
} // namespace

int main(int argc, char** argv)
{
    Limit(RLIMIT_AS, kMemoryBytes);
    Limit(RLIMIT_CPU, kCpuSeconds);
    Limit(RLIMIT_CORE, 0);
    Limit(RLIMIT_FSIZE, 0);
    if (argc != 3)
    {
        std::fputs("usage: GirderDeskXlsReader WORKBOOK WORKSHEET\n", stderr);
        return 64;
    }
    {
        std::string header;
        AppendWorkbookHeader(header);
        Write(header);
    }
    Book book;
    errno = 0;
    const int opened = freexl_open(argv[1], &book.handle);
    if (opened != FREEXL_OK)
        return End(OpenFailure(opened));
    // The library answers OK without a workbook when an allocation failed
    // while it read the first worksheet.
    if (!book.handle)
        return End(errno == ENOMEM ? KxWorkbookStatus::TooLarge : KxWorkbookStatus::NotWorkbook);
    unsigned int info = 0;
    if (freexl_get_info(book.handle, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED)
        return End(KxWorkbookStatus::NotWorkbook);
    unsigned int sheetCount = 0;
    if (freexl_get_info(book.handle, FREEXL_BIFF_SHEET_COUNT, &sheetCount) != FREEXL_OK)
        sheetCount = 0;
    int found = -1;
    for (unsigned int i = 0; i < sheetCount && i < 65536 && found < 0; ++i)
    {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(book.handle, static_cast<unsigned short>(i), &name) == FREEXL_OK && name &&
            std::strcmp(name, argv[2]) == 0)
            found = static_cast<int>(i);
    }
    if (found < 0)
        return End(KxWorkbookStatus::SheetMissing);
    const int selected = freexl_select_active_worksheet(book.handle, static_cast<unsigned short>(found));
    if (selected != FREEXL_OK)
        return End(selected == FREEXL_INSUFFICIENT_MEMORY ? KxWorkbookStatus::TooLarge : KxWorkbookStatus::ReadFailed);
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(book.handle, &rows, &columns) != FREEXL_OK)
        return End(KxWorkbookStatus::ReadFailed);
    if (rows > static_cast<unsigned int>(kWorkbookMaxRows) || columns > kWorkbookMaxColumns)
        return End(KxWorkbookStatus::TooLarge);
    std::string out;
    for (unsigned int r = 0; r < rows; ++r)
    {
        KxWorkbookRow row{static_cast<int>(r + 1), {}};
        for (unsigned short c = 0; c < columns; ++c)
        {
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(book.handle, r, c, &cell) != FREEXL_OK)
                return End(KxWorkbookStatus::ReadFailed);
            std::string text;
            switch (cell.type)
            {
            case FREEXL_CELL_INT:
                text = std::to_string(cell.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                text = WorkbookNumberText(cell.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                if (cell.value.text_value)
                    text.assign(cell.value.text_value, strnlen(cell.value.text_value, kWorkbookMaxCellBytes));
                break;
            default:
                break;
            }
            if (!text.empty())
                row.cells.push_back(KxWorkbookCell{c, std::move(text)});
        }
        if (row.cells.empty())
            continue;
        out.clear();
        AppendWorkbookRow(out, row);
        Write(out);
    }
    return End(KxWorkbookStatus::Read);
}
