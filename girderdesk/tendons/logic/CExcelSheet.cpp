#include "CExcelSheet.h"

#include <freexl.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

namespace
{
// Closes the workbook on every way out.
struct WorkbookHandle
{
    const void* handle = nullptr;
    ~WorkbookHandle()
    {
        if (handle)
            freexl_close(handle);
    }
};
} // namespace

CExcelSheet::CExcelSheet(const CString& path, const CString& worksheetOrSeparator)
    : m_strPath(path), m_bWorkbook(IsWorkbookName(path))
{
    if (m_bWorkbook)
        LoadWorkbook(worksheetOrSeparator);
    else
        LoadText(worksheetOrSeparator);
}

bool CExcelSheet::IsWorkbookName(const CString& path)
{
    CString tail = path.Right(4);
    tail.MakeLower();
    return tail == CString(L".xls");
}

bool CExcelSheet::FetchRow(std::vector<CString>& values, int row)
{
    values.clear();
    if (row < 0 || row > GetRowCount())
        return false;
    if (row != 0)
        m_iCurrentRow = row;
    else if (m_iCurrentRow > GetRowCount())
        return false;
    values = m_rows[m_iCurrentRow - 1];
    ++m_iCurrentRow;
    return true;
}

const std::vector<CString>& CExcelSheet::GetRow(int row) const
{
    static const std::vector<CString> none;
    return row >= 1 && row <= GetRowCount() ? m_rows[row - 1] : none;
}

CString CExcelSheet::NumberText(double value)
{
    if (value == 0 || !std::isfinite(value))
        return value == 0 ? CString(L"0") : CString();
    char buffer[400];
    const double magnitude = std::fabs(value);
    const auto result = magnitude >= 1e-5 && magnitude < 1e15
                            ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                            : std::to_chars(buffer, buffer + sizeof buffer, value);
    return CString::FromUtf8(std::string_view(buffer, result.ptr - buffer));
}

void CExcelSheet::Fail(Status status, const CString& message)
{
    m_status = status;
    m_strLastError = message;
    m_rows.clear();
}

void CExcelSheet::LoadWorkbook(const CString& worksheet)
{
    CString message;
    if (!std::ifstream(m_strPath.ToUtf8(), std::ios::binary))
    {
        message.Format(L"无法打开文件“%s”。", m_strPath.GetString());
        Fail(FileMissing, message);
        return;
    }
    WorkbookHandle book;
    unsigned int info = 0;
    if (freexl_open(m_strPath.ToUtf8().c_str(), &book.handle) != FREEXL_OK ||
        (freexl_get_info(book.handle, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED))
    {
        message.Format(L"文件“%s”不是可读的Excel 97-2003工作簿（*.xls）。", m_strPath.GetString());
        Fail(NotWorkbook, message);
        return;
    }
    unsigned int sheetCount = 0;
    if (freexl_get_info(book.handle, FREEXL_BIFF_SHEET_COUNT, &sheetCount) != FREEXL_OK)
        sheetCount = 0;
    int found = -1;
    for (unsigned int i = 0; i < sheetCount && found < 0; ++i)
    {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(book.handle, static_cast<unsigned short>(i), &name) == FREEXL_OK && name &&
            CString::FromUtf8(name) == worksheet)
            found = static_cast<int>(i);
    }
    if (found < 0)
    {
        message.Format(L"工作簿“%s”中没有工作表“%s”。", m_strPath.GetString(), worksheet.GetString());
        Fail(SheetMissing, message);
        return;
    }
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(book.handle, static_cast<unsigned short>(found)) != FREEXL_OK ||
        freexl_worksheet_dimensions(book.handle, &rows, &columns) != FREEXL_OK)
    {
        message.Format(L"无法读取工作簿“%s”的工作表“%s”。", m_strPath.GetString(), worksheet.GetString());
        Fail(ReadFailed, message);
        return;
    }
    // Rows keep the cells up to their last value while reading, so that a
    // range that formatting stretched over empty cells costs nothing; then
    // every row is padded to the widest.
    std::size_t width = 0;
    for (unsigned int r = 0; r < rows; ++r)
    {
        std::vector<CString> cells;
        for (unsigned short c = 0; c < columns; ++c)
        {
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(book.handle, r, c, &cell) != FREEXL_OK)
            {
                message.Format(L"读取工作簿“%s”的工作表“%s”第%d行出错。", m_strPath.GetString(), worksheet.GetString(),
                               static_cast<int>(r + 1));
                Fail(ReadFailed, message);
                return;
            }
            CString text;
            switch (cell.type)
            {
            case FREEXL_CELL_INT:
                text.Format(L"%d", cell.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                text = NumberText(cell.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                if (cell.value.text_value)
                    text = CString::FromUtf8(cell.value.text_value);
                break;
            default:
                break;
            }
            if (text.IsEmpty())
                continue;
            cells.resize(c + 1u);
            cells[c] = std::move(text);
        }
        width = std::max(width, cells.size());
        m_rows.push_back(std::move(cells));
    }
    while (!m_rows.empty() && m_rows.back().empty())
        m_rows.pop_back();
    for (std::vector<CString>& cells : m_rows)
        cells.resize(width);
}

void CExcelSheet::LoadText(const CString& separator)
{
    std::ifstream file(m_strPath.ToUtf8(), std::ios::binary);
    if (!file)
    {
        CString message;
        message.Format(L"无法打开文件“%s”。", m_strPath.GetString());
        Fail(FileMissing, message);
        return;
    }
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        bytes.erase(0, 3);
    const std::wstring text = CString::FromUtf8(bytes).str();
    const std::wstring& cut = separator.str();
    std::size_t start = 0;
    while (start < text.size())
    {
        std::size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos)
            end = text.size();
        std::wstring line = text.substr(start, end - start);
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        std::vector<CString> cells;
        std::size_t from = 0;
        for (std::size_t at; !cut.empty() && (at = line.find(cut, from)) != std::wstring::npos; from = at + cut.size())
            cells.emplace_back(line.substr(from, at - from));
        cells.emplace_back(line.substr(from));
        m_rows.push_back(std::move(cells));
        start = end + 1;
    }
}
