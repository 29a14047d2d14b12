#pragma once
// Tendon tables read from an .xls workbook: one worksheet per family, named
// as the family's worksheet; rows 1 to 5 are headings, every further row is
// one tendon in list order. Columns by position: A code, B segment, C
// elevation code (style + 1), the elevation parameters, the plan code
// (style + 1) and the plan parameters, as the family's table shows them.
// A type the family knows passes its columns to its shape's setter; any
// other type number of 1 to 7 sets the style only. Wholly blank rows are
// skipped. A row must reach the family's last column; its code, segment,
// both type numbers and the parameters its shapes take must not be blank;
// every cell read must be a number within what the tendon tables accept
// (KxBundleLimits.h; another blank parameter reads 0).
#include "CString.h"
#include "KxBundleFamily.h"
#include "KxSheetMessage.h"

#include <array>
#include <memory>
#include <vector>

class CExcelSheet;
class CKxPretensionBundle;

// The tendons of one family from its worksheet. Tendon i starts as a copy of
// existing[i] where there is one (the values the workbook does not set stay)
// and as the family's new tendon otherwise; a tendon whose key is 0 gets
// nextKey, which then counts on. Segments run from 1 to segmentCount (0:
// not known, any from 1). False with a message naming the worksheet, the
// row and the column for a worksheet of fewer than five rows, a short row, a
// blank cell the row needs, a cell that is not a number or a value outside
// what the tables accept; bundles and nextKey are then unchanged.
bool ReadBundleRows(const CExcelSheet& sheet, const KxBundleFamily& family,
                    const std::vector<const CKxStrandBundle*>& existing, int segmentCount, int& nextKey,
                    std::vector<std::unique_ptr<CKxStrandBundle>>& bundles, KxSheetMessage& message);

// ReadBundleRows on the family's worksheet of the workbook at path; false
// with the message to show for a name not ending in ".xls", a file that is
// no readable workbook or a missing worksheet as well.
bool ReadBundleWorksheet(const CString& path, const KxBundleFamily& family,
                         const std::vector<const CKxStrandBundle*>& existing, int segmentCount, int& nextKey,
                         std::vector<std::unique_ptr<CKxStrandBundle>>& bundles, KxSheetMessage& message);

// The key after every key of the tendons, at least the family's first key.
int NextBundleKey(const KxBundleFamily& family, const std::vector<const CKxStrandBundle*>& bundles);

// Tendons read per family, in the import's family order (top, web, side
// top, side bottom, mid top, mid bottom).
using KxBundleImportCounts = std::array<int, 6>;

// The frame's import: the six worksheets of the workbook, in family order,
// replace the six tendon sheets. Every worksheet is read and checked first;
// the tendon part changes only when all six read. False with the message to
// show for a name not ending in ".xls", a file that is no readable workbook,
// a missing worksheet or any fault ReadBundleRows reports. counts, when
// given, receives the tendons of each family.
bool ImportBundleWorkbook(const CString& path, CKxPretensionBundle& pretension, int segmentCount,
                          KxSheetMessage& message, KxBundleImportCounts* counts = nullptr);

// "已导入6类钢束共60根：悬浇顶板束10根，…" for the message after an import.
CString BundleImportSummary(const KxBundleImportCounts& counts);
