#include "CExcelSheet.h"

#include "KxWorkbookRows.h"
#include "Process.h"
#include "RegularFile.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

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
    values = GetRow(m_iCurrentRow);
    ++m_iCurrentRow;
    return true;
}

const std::vector<CString>& CExcelSheet::GetRow(int row) const
{
    static const std::vector<CString> none;
    const auto at = std::lower_bound(m_rowNumbers.begin(), m_rowNumbers.end(), row);
    return at != m_rowNumbers.end() && *at == row ? m_rows[static_cast<std::size_t>(at - m_rowNumbers.begin())] : none;
}

CString CExcelSheet::NumberText(double value)
{
    return CString::FromUtf8(WorkbookNumberText(value));
}

void CExcelSheet::Fail(Status status, const CString& message)
{
    m_status = status;
    m_strLastError = message;
    m_rows.clear();
    m_rowNumbers.clear();
    m_rowCount = 0;
}

CString CExcelSheet::ReaderPath()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return CString::FromUtf8((self.parent_path() / CString(kReaderName).ToUtf8()).string());
}

bool CExcelSheet::RefuseUnopenable(const RegularFileOpen& opened)
{
    if (opened.ok())
        return false;
    CString message;
    if (opened.notRegular)
        message.Format(L"无法打开文件“%s”：%s。", m_strPath.GetString(), opened.folder ? L"它是文件夹" : L"它不是普通文件");
    else
        message.Format(L"无法打开文件“%s”。", m_strPath.GetString());
    Fail(FileMissing, message);
    return true;
}

void CExcelSheet::LoadWorkbook(const CString& worksheet)
{
    CString message;
    // The reader opens the workbook by its name: only a regular file gets there.
    const RegularFileOpen opened = OpenRegularFile(m_strPath.ToUtf8());
    if (opened.fd >= 0)
        ::close(opened.fd);
    if (RefuseUnopenable(opened))
        return;
    const CString reader = ReaderPath();
    const CProcess::CaptureResult run =
        CProcess::RunCaptured(reader, {m_strPath, worksheet}, kReaderTimeoutMs, kReaderMaxOutput);
    if (!run.ran())
    {
        message.Format(L"无法读取工作簿“%s”：读取程序无法启动（%s）。", m_strPath.GetString(),
                       CString::FromUtf8(run.error).GetString());
        Fail(ReaderFailed, message);
        return;
    }
    if (run.timedOut)
    {
        message.Format(L"无法读取工作簿“%s”：读取超过%d秒，已停止。文件可能已损坏。", m_strPath.GetString(),
                       kReaderTimeoutMs / 1000);
        Fail(ReaderFailed, message);
        return;
    }
    if (run.tooLong)
    {
        message.Format(L"无法读取工作簿“%s”：工作表“%s”的内容超出了读取限度。", m_strPath.GetString(),
                       worksheet.GetString());
        Fail(ReaderFailed, message);
        return;
    }
    std::vector<KxWorkbookRow> rows;
    KxWorkbookStatus status = KxWorkbookStatus::ReadFailed;
    std::string fault;
    const bool parsed = ParseWorkbookRows(run.output, rows, status, fault);
    if (run.status != 0 || !parsed)
    {
        // RLIMIT_CPU ends the reader with SIGXCPU, a crash with SIGSEGV or
        // SIGABRT, a memory limit outside the library's checks with SIGKILL
        // or SIGSEGV.
        if (run.status > 128)
            message.Format(L"无法读取工作簿“%s”：读取程序异常结束（信号%d），文件可能已损坏。", m_strPath.GetString(),
                           run.status - 128);
        else
            message.Format(L"无法读取工作簿“%s”：读取程序的回答不完整（%s）。", m_strPath.GetString(),
                           CString::FromUtf8(fault.empty() ? "exit " + std::to_string(run.status) : fault).GetString());
        Fail(ReaderFailed, message);
        return;
    }
    switch (status)
    {
    case KxWorkbookStatus::Read:
        break;
    case KxWorkbookStatus::NotWorkbook:
        message.Format(L"文件“%s”不是可读的Excel 97-2003工作簿（*.xls）。", m_strPath.GetString());
        Fail(NotWorkbook, message);
        return;
    case KxWorkbookStatus::SheetMissing:
        message.Format(L"工作簿“%s”中没有工作表“%s”。", m_strPath.GetString(), worksheet.GetString());
        Fail(SheetMissing, message);
        return;
    case KxWorkbookStatus::TooLarge:
        message.Format(L"无法读取工作簿“%s”：工作表“%s”声明的大小超出了读取限度，文件可能已损坏。",
                       m_strPath.GetString(), worksheet.GetString());
        Fail(ReaderFailed, message);
        return;
    default:
        message.Format(L"无法读取工作簿“%s”的工作表“%s”。", m_strPath.GetString(), worksheet.GetString());
        Fail(ReadFailed, message);
        return;
    }
    // Every kept row is padded to the widest.
    int width = 0;
    for (const KxWorkbookRow& row : rows)
        width = std::max(width, row.cells.back().column + 1);
    for (const KxWorkbookRow& row : rows)
    {
        std::vector<CString> cells(static_cast<std::size_t>(width));
        for (const KxWorkbookCell& cell : row.cells)
            cells[static_cast<std::size_t>(cell.column)] = CString::FromUtf8(cell.text);
        m_rowNumbers.push_back(row.row);
        m_rows.push_back(std::move(cells));
    }
    m_rowCount = m_rowNumbers.empty() ? 0 : m_rowNumbers.back();
}

void CExcelSheet::LoadText(const CString& separator)
{
    std::string bytes;
    if (RefuseUnopenable(ReadRegularFile(m_strPath.ToUtf8(), bytes)))
        return;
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
        m_rowNumbers.push_back(static_cast<int>(m_rows.size()));
        start = end + 1;
    }
    m_rowCount = static_cast<int>(m_rows.size());
}
