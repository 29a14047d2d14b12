#pragma once
// The tool record of the rich tooltip, its flag values and the display
// notification. Window handles are toolkit pointers that this
// header only names; coordinates are pixels (x right, y down).
#include "CKuDC.h"
#include "CPoint.h"
#include "CRect.h"
#include "CString.h"
#include "WinTypes.h"

#include <cstdint>

class wxWindow;
using HWND = wxWindow*;
using LRESULT = std::int64_t;

// Which fields of a tool record override the tooltip-wide settings.
inline constexpr UINT KTM_STYLES = 0x01;
inline constexpr UINT KTM_EFFECT = 0x02; // effect and granularity
inline constexpr UINT KTM_COLORS = 0x04;
inline constexpr UINT KTM_DIRECTION = 0x08;
inline constexpr UINT KTM_BEHAVIOUR = 0x10;
inline constexpr UINT KTM_ALL = 0xFFFFFFFF;

// Styles.
inline constexpr DWORD KTS_ANCHOR = 0x01;
inline constexpr DWORD KTS_SHADOW = 0x02;
inline constexpr DWORD KTS_ROUNDED = 0x04;
inline constexpr DWORD KTS_VCENTER_TEXT = 0x08;
inline constexpr DWORD KTS_BOTTOM_TEXT = 0x10;
inline constexpr DWORD KTS_VCENTER_ICON = 0x20;
inline constexpr DWORD KTS_BOTTOM_ICON = 0x40;
inline constexpr DWORD KTS_SHOW_INACTIVE = 0x100; // tooltip-wide only
inline constexpr DWORD KTS_SHOW_DISABLED = 0x200; // tooltip-wide only
inline constexpr DWORD KTS_DEFAULT = 0x27;

// Behaviour.
inline constexpr UINT KTB_MULTIPLE_SHOW = 0x01;
inline constexpr UINT KTB_KEEP_OVER_TIP = 0x04;
inline constexpr UINT KTB_NO_HIDE_OVER_TIP = 0x08;
inline constexpr UINT KTB_NO_AUTOPOP = 0x10;

// Where the box lies relative to the cursor.
inline constexpr UINT KTD_LEFT_TOP = 0;
inline constexpr UINT KTD_RIGHT_TOP = 1;
inline constexpr UINT KTD_LEFT_BOTTOM = 2;
inline constexpr UINT KTD_RIGHT_BOTTOM = 3;

// Indexes of the geometry sizes.
inline constexpr int KTSZ_ROUNDED_CX = 0;
inline constexpr int KTSZ_ROUNDED_CY = 1;
inline constexpr int KTSZ_MARGIN_CX = 2;
inline constexpr int KTSZ_MARGIN_CY = 3;
inline constexpr int KTSZ_SHADOW_CX = 4;
inline constexpr int KTSZ_SHADOW_CY = 5;
inline constexpr int KTSZ_ANCHOR_WIDTH = 6;
inline constexpr int KTSZ_ANCHOR_HEIGHT = 7;
inline constexpr int KTSZ_ANCHOR_OFFSET = 8;
inline constexpr int KTSZ_BORDER_CX = 9;
inline constexpr int KTSZ_BORDER_CY = 10;
inline constexpr int KTSZ_COUNT = 11;

// Palette entries with a role (0..15 and 21..23 are free colours).
inline constexpr int KTC_FOREGROUND = 17;
inline constexpr int KTC_BK_BEGIN = 18;
inline constexpr int KTC_BK_MID = 19;
inline constexpr int KTC_BK_END = 20;
inline constexpr int KTC_SHADOW = 24;
inline constexpr int KTC_BORDER = 25;
inline constexpr int KTC_COUNT = 26;

// Background effects; every value above 15 paints the solid background.
enum : UINT
{
    KTE_SOLID = 0,
    KTE_HGRADIENT,
    KTE_VGRADIENT,
    KTE_HCGRADIENT,
    KTE_VCGRADIENT,
    KTE_3HGRADIENT,
    KTE_3VGRADIENT,
    KTE_NOISE,
    KTE_DIAGSHADE,
    KTE_HSHADE,
    KTE_VSHADE,
    KTE_HBUMP,
    KTE_VBUMP,
    KTE_SOFTBUMP,
    KTE_HARDBUMP,
    KTE_STROKES
};

inline constexpr int KT_HELP_TIP = -2;
inline constexpr UINT KT_TIMER_SHOW = 0x100;
inline constexpr UINT KT_TIMER_HIDE = 0x101;
inline constexpr UINT KTN_DISPLAY = 0x400 + 100;

// Which delay SetDelayTime and GetDelayTime address.
inline constexpr DWORD TTDT_AUTOPOP = 2;
inline constexpr DWORD TTDT_INITIAL = 3;

struct tagQVTOOLTIP_INFO
{
    HWND toolWindow = nullptr;
    UINT toolId = 0;
    CRect bounds; // client coordinates of toolWindow; empty: the whole window
    HICON icon = nullptr;
    CString text; // mark-up
    UINT overrideMask = 0;
    DWORD styles = 0;
    UINT direction = 0;
    UINT effect = 0;
    UINT behaviour = 0;
    BYTE granularity = 0;
    COLORREF colorBegin = 0;
    COLORREF colorMid = 0;
    COLORREF colorEnd = 0;
};

// Sent to the notify window before a tip shows; the receiver may change the
// record (all but its bounds are kept for this appearance).
struct KTNM_DISPLAY
{
    HWND sender = nullptr;
    UINT_PTR idFrom = 0;
    UINT code = KTN_DISPLAY;
    CPoint* pt = nullptr; // cursor, screen coordinates
    tagQVTOOLTIP_INFO* ti = nullptr;
};

// The window messages the relay looks at, with the cursor in screen
// coordinates.
enum : UINT
{
    WM_KEYDOWN = 0x0100,
    WM_SYSKEYDOWN = 0x0104,
    WM_MOUSEMOVE = 0x0200,
    WM_LBUTTONDOWN = 0x0201,
    WM_LBUTTONUP = 0x0202,
    WM_LBUTTONDBLCLK = 0x0203,
    WM_RBUTTONDOWN = 0x0204,
    WM_RBUTTONUP = 0x0205,
    WM_RBUTTONDBLCLK = 0x0206,
    WM_MBUTTONDOWN = 0x0207,
    WM_MBUTTONUP = 0x0208,
    WM_MBUTTONDBLCLK = 0x0209,
    WM_NCLBUTTONDOWN = 0x00A1,
    WM_NCLBUTTONDBLCLK = 0x00A3,
    WM_NCRBUTTONDOWN = 0x00A4,
    WM_NCRBUTTONDBLCLK = 0x00A6,
    WM_NCMBUTTONDOWN = 0x00A7,
    WM_NCMBUTTONDBLCLK = 0x00A9
};

struct KuTipMessage
{
    UINT message = 0;
    CPoint pt; // screen coordinates
};

// The tooltip's image list: one bitmap holding the images side by side.
struct KuTipImageList
{
    HBITMAP bitmap = nullptr;
    CSize imageSize;
    int count = 0;
    COLORREF mask = 0;
};

// An entry of the names that the "img" tag looks up.
struct KuTipResourceName
{
    CString name;
    UINT id = 0;
    BYTE kind = 0; // 0 icon, 1 bitmap, 2 bitmap with a transparent colour
    COLORREF mask = 0;
};
