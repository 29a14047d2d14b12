#pragma once
// One worksheet of an Excel 97-2003 workbook (a name ending in ".xls", any
// letter case), or the lines of a delimited text file, read whole at
// construction and handed out row by row. Read-only: the file is never
// written. Row 1 is the first row of the worksheet (or the first line).
// A workbook is read by the program GirderDeskXlsReader beside ours, in a
// child process with limits on time and memory, so that a workbook that
// crashes the workbook library or asks it for gigabytes is a message here.
// Only the rows holding a value are kept: a workbook row is the list of its
// cells from column A to the last column holding a value in any row, each
// as text: numbers in their shortest exact form ("2", "0.1", "-3.25"),
// empty cells as empty texts; rows between them are empty, and rows after
// the last one holding a value are not counted. A text file's line is cut
// at every separator.
#include "CString.h"

struct RegularFileOpen;

#include <cstddef>
#include <vector>

class CExcelSheet
{
public:
    // How reading ended.
    enum Status
    {
        Read = 0,         // the worksheet or file was read (it may have no rows)
        FileMissing = 1,  // the file cannot be opened
        NotWorkbook = 2,  // the file is no readable .xls workbook
        SheetMissing = 3, // the workbook has no worksheet of that exact name
        ReadFailed = 4,   // a cell or line could not be read; no rows are kept
        ReaderFailed = 5  // the reader crashed, passed its time or memory limit or
                          // answered what it never writes; no rows are kept
    };

    // The reader's time limit (it limits its own memory).
    static constexpr int kReaderTimeoutMs = 10000;
    // The most the reader may write before it is stopped.
    static constexpr std::size_t kReaderMaxOutput = 64u << 20;
    static constexpr const wchar_t* kReaderName = L"GirderDeskXlsReader";

    // A workbook's worksheet by its exact name, or for any other file name
    // a text file whose lines are cut at worksheetOrSeparator (UTF-8, the
    // line ends "\n" or "\r\n").
    CExcelSheet(const CString& path, const CString& worksheetOrSeparator);

    // True when the name ends in ".xls" in any letter case.
    static bool IsWorkbookName(const CString& path);

    bool IsWorkbook() const { return m_bWorkbook; }
    Status GetStatus() const { return m_status; }
    // A message for the user when reading failed, naming the file (and the
    // worksheet); empty after reading.
    const CString& GetLastError() const { return m_strLastError; }

    // Number of the last row holding a value (0 when reading failed).
    int GetRowCount() const { return m_rowCount; }
    // The cells of a row into values (emptied first): row from 1, or 0 for
    // the current row; the current row becomes the row after it. False, with
    // values empty, for a row beyond the last or a negative one.
    bool FetchRow(std::vector<CString>& values, int row = 0);
    // The cells of row (from 1); an empty list for a row without values
    // and beyond the rows.
    const std::vector<CString>& GetRow(int row) const;
    // The rows holding a value, ascending (a text file: every line).
    const std::vector<int>& RowNumbers() const { return m_rowNumbers; }

    // The reader program: beside the running program.
    static CString ReaderPath();

    // A cell's number as text: the shortest text that reads back exactly,
    // "-0" as "0"; never an exponent for magnitudes from 1e-5 to 1e15.
    static CString NumberText(double value);

private:
    void LoadWorkbook(const CString& worksheet);
    void LoadText(const CString& separator);
    void Fail(Status status, const CString& message);
    // Fails with a message naming the file when it could not be opened or is
    // no regular file; false when it was opened.
    bool RefuseUnopenable(const RegularFileOpen& opened);

    CString m_strPath;
    bool m_bWorkbook = false;
    Status m_status = Read;
    CString m_strLastError;
    int m_iCurrentRow = 1;
    int m_rowCount = 0;
    std::vector<int> m_rowNumbers;            // ascending
    std::vector<std::vector<CString>> m_rows; // the cells of m_rowNumbers[i]
};
