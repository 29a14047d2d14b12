#pragma once
// Tendon tables read from an .xls workbook: one worksheet per family, named
// as the family's worksheet; rows 1 to 5 are headings, every further row is
// one tendon in list order. Columns by position: A code, B segment, C
// elevation code (style + 1), the elevation parameters, the plan code
// (style + 1) and the plan parameters, as the family's table shows them.
// A code the family knows passes its columns to its shape's setter; any
// other code sets the style only. Cells must be numbers where numbers are
// read (an empty cell reads 0); a row must reach the family's last column.
#include "CString.h"
#include "KxBundleFamily.h"
#include "KxSheetMessage.h"

#include <memory>
#include <vector>

class CExcelSheet;
class CKxPretensionBundle;

// The tendons of one family from its worksheet. Tendon i starts as a copy of
// existing[i] where there is one (the values the workbook does not set stay)
// and as the family's new tendon otherwise; a tendon whose key is 0 gets
// nextKey, which then counts on. False with a message naming the worksheet,
// the row and the cell for a worksheet of fewer than five rows, a row short
// of the family's columns, or a cell that is not a number; bundles and
// nextKey are then unchanged.
bool ReadBundleRows(const CExcelSheet& sheet, const KxBundleFamily& family,
                    const std::vector<const CKxStrandBundle*>& existing, int& nextKey,
                    std::vector<std::unique_ptr<CKxStrandBundle>>& bundles, KxSheetMessage& message);

// ReadBundleRows on the family's worksheet of the workbook at path; false
// with the message to show for a name not ending in ".xls", a file that is
// no readable workbook or a missing worksheet as well.
bool ReadBundleWorksheet(const CString& path, const KxBundleFamily& family,
                         const std::vector<const CKxStrandBundle*>& existing, int& nextKey,
                         std::vector<std::unique_ptr<CKxStrandBundle>>& bundles, KxSheetMessage& message);

// The key after every key of the tendons, at least the family's first key.
int NextBundleKey(const KxBundleFamily& family, const std::vector<const CKxStrandBundle*>& bundles);

// The frame's import: the six worksheets of the workbook, in family order,
// replace the six tendon sheets. Every worksheet is read and checked first;
// the tendon part changes only when all six read. False with the message to
// show for a name not ending in ".xls", a file that is no readable workbook,
// a missing worksheet or any fault ReadBundleRows reports.
bool ImportBundleWorkbook(const CString& path, CKxPretensionBundle& pretension, KxSheetMessage& message);
