#pragma once
// The rows a workbook reader program hands back over its pipe, and the
// checks the reading side makes before it believes them. Only rows and
// cells holding a value travel. The bytes:
//   "BOXGIRDER-XLS 1\n"
//   per row, rows ascending:           "R <row>\n"            row from 1
//   per cell of it, columns ascending: "C <column> <length>\n" column from 0,
//                                      then length bytes of UTF-8 text
//   last:                              "E <status>\n"
// Numbers are plain decimals (no sign, no leading zero); nothing follows.
// Standard library only: the reader program links nothing else of ours.
#include <string>
#include <string_view>
#include <vector>

enum class KxWorkbookStatus
{
    Read = 0,         // the worksheet was read
    NotWorkbook = 2,  // the file is no readable .xls workbook
    SheetMissing = 3, // the workbook has no worksheet of that name
    ReadFailed = 4,   // a cell or the worksheet's size could not be read
    TooLarge = 5      // the workbook's declared size passes the reader's memory
};

struct KxWorkbookCell
{
    int column = 0; // from 0 (A)
    std::string text;
};

struct KxWorkbookRow
{
    int row = 0; // from 1
    std::vector<KxWorkbookCell> cells;
};

// Limits of an .xls worksheet (and of what the reading side accepts).
inline constexpr int kWorkbookMaxRows = 65536;
inline constexpr int kWorkbookMaxColumns = 256;
inline constexpr std::size_t kWorkbookMaxCellBytes = 32767 * 4;

void AppendWorkbookHeader(std::string& out);
void AppendWorkbookRow(std::string& out, const KxWorkbookRow& row);
void AppendWorkbookEnd(std::string& out, KxWorkbookStatus status);

// Reads the bytes back. False with fault (English, for a log or a message's
// detail) for anything the writer above does not produce: a missing header
// or end, rows or columns out of range or out of order, an empty row or
// cell, a length past the bytes, text that is not UTF-8, bytes after the end.
// A status other than Read comes with no rows (rows sent before it are dropped).
bool ParseWorkbookRows(std::string_view bytes, std::vector<KxWorkbookRow>& rows, KxWorkbookStatus& status,
                       std::string& fault);

// A cell's number as text: the shortest text that reads back exactly, "-0"
// as "0"; never an exponent for magnitudes from 1e-5 to 1e15; empty for a
// value that is not finite.
std::string WorkbookNumberText(double value);
