#pragma once
// One cell of CKuGridCtrl: text, format, colours, font, caller's data and
// the fields of merged areas.
#include "CString.h"
#include "KuGridItem.h"
#include "LogFont.h"
#include "WinTypes.h"

// Cell state bits (m_state).
inline constexpr UINT GVIS_FOCUSED = 0x01;
inline constexpr UINT GVIS_SELECTED = 0x02;
inline constexpr UINT GVIS_DROPHILITED = 0x04;
inline constexpr UINT GVIS_READONLY = 0x08;
inline constexpr UINT GVIS_MODIFIED = 0x20;

// Colour value that stands for the grid's own default colour.
inline constexpr COLORREF CLR_KU_DEFAULT = 0xFF000000;

class CKuGridCell
{
public:
    virtual ~CKuGridCell() = default;

    int m_hideRightLine = 0;  // 1: the line at the right edge lies inside a merged area
    int m_hideBottomLine = 0; // 1: the line at the bottom edge lies inside a merged area
    int m_covered = 0;        // 1: inside a merged area and not its master
    int m_mergeNoEdit = 0;    // non-zero: part of a merged area that is not editable
    int m_extraRows = 0;      // master only: rows merged below it
    int m_extraCols = 0;      // master only: columns merged to its right
    int m_masterRow = 0;      // covered cell only
    int m_masterCol = 0;      // covered cell only
    UINT m_state = 0;
    UINT m_format = 0; // DT_* flags of the text
    CString m_text;
    int m_image = -1;
    COLORREF m_bkColour = CLR_KU_DEFAULT;
    COLORREF m_fgColour = CLR_KU_DEFAULT;
    LOGFONTW m_logFont;
    LPARAM m_data = 0;
};
