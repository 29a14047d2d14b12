#pragma once
// The item record through which cells are read and written as a whole, and
// the notification record the grid sends to its owner.
#include "CKuDC.h"
#include "CString.h"
#include "LogFont.h"
#include "WinTypes.h"

#include <cstdint>

// Message parameters and results are pointer-sized, as on 64-bit Windows.
using WPARAM = std::uint64_t;
using LPARAM = std::int64_t;
using LRESULT = std::int64_t;

// Mask bits of _GV_ITEM: which fields take part.
inline constexpr UINT GVIF_TEXT = 0x01;
inline constexpr UINT GVIF_IMAGE = 0x02;
inline constexpr UINT GVIF_PARAM = 0x04;
inline constexpr UINT GVIF_STATE = 0x08;
inline constexpr UINT GVIF_BKCLR = 0x10;
inline constexpr UINT GVIF_FGCLR = 0x20;
inline constexpr UINT GVIF_FORMAT = 0x40;
inline constexpr UINT GVIF_FONT = 0x80;

struct _GV_ITEM
{
    int row = 0;
    int col = 0;
    UINT mask = 0;
    UINT state = 0;
    UINT format = 0;
    CString text;
    int image = -1;
    COLORREF bkColour = 0;
    COLORREF fgColour = 0;
    LPARAM param = 0;
    LOGFONTW font;
};
using GV_ITEM = _GV_ITEM;

// Header of every notification: the sending grid, its control id and the code.
struct KU_NMHDR
{
    const void* hwndFrom = nullptr;
    UINT_PTR idFrom = 0;
    int code = 0;
};

struct _GV_NOTIFY
{
    KU_NMHDR hdr;
    int row = -1;
    int column = -1;
};
using GV_NOTIFY = _GV_NOTIFY;

// The end of an in-place edit: the cell, mask 0x05, the text, and in param
// the key that ended the edit.
struct _GV_ENDNOTIFY
{
    KU_NMHDR hdr;
    _GV_ITEM item;
};
using GV_ENDNOTIFY = _GV_ENDNOTIFY;

// A choice in a drop-down cell: from the list to the grid the item's index,
// from the grid to its owner a pointer to the item's text (const CString*).
struct _GV_COMBONOTIFY
{
    KU_NMHDR hdr;
    int row = -1;
    int column = -1;
    std::int64_t data = 0;
};
using GV_COMBONOTIFY = _GV_COMBONOTIFY;
