#pragma once
// The values of the segmentation sheet (纵向分段) while it runs: the lengths
// of its first page, the segment table of its second page and the
// expression that fills it. The project changes only in GetSheetData.
#include "CKxExpaJointRabet.h"
#include "CKxLongitudinalStag.h"
#include "CString.h"
#include "KxSheetMessage.h"

#include <array>
#include <vector>

class CKxProject;

class CKxLongStagData
{
public:
    // An expression may give at most this many segments.
    static constexpr int MaxExpressionSegments = CKxLongitudinalStag::MaxSegmentCount - 1;

    int SetSheetData(const CKxProject& project);
    int GetSheetData(CKxProject& project) const;

    // True when the end of the unit shows the start's notch (check box 1079
    // at start): equal widths and equal depths.
    bool EndSameAsStart() const;
    // The check box set: the end notch takes the start's values.
    void ApplySameEnd();

    // Button "应用分段": expands m_strExpression into the segment table.
    // False, with the message to show, when the text is empty or gives too
    // many segments; the table is then unchanged.
    bool ApplySegments(KxSheetMessage& message);

    // The grid: header row "分段号" / "分段长度", then one row per segment.
    std::vector<std::vector<CString>> GridCells() const;
    // Reads the grid back: one length per data row (column 1). Returns 0, or
    // the first data row (from 1) whose length does not read or lies outside
    // SegmentLengthRange; the table is then unchanged. Rows beyond the table
    // are ignored.
    int ReadGrid(const std::vector<std::vector<CString>>& cells);
    // A segment has a length: the range text.
    static const wchar_t* SegmentLengthRange();

    // The project's records the sheet edits, copied whole: page 1's five
    // lengths and the rabbets, page 2's segment table.
    CKxLongitudinalStag m_Stag;
    CKxExpaJointRabet m_Rabet;
    int m_iSameEnd = 0;
    CString m_strExpression;

    // Page 1's nine lengths in the order of the page.
    std::array<double*, 9> PageLengths();
};
