#pragma once
// The Win32-style drawing context the grid and the rich tooltip paint and
// measure on: a window's paint context, a memory bitmap, a printer's page
// or a recording fake in tests. Rectangles exclude their right and bottom
// edges; a line leaves out its end point. A surface implements what its
// painter calls: the operations with a body do nothing (or report nothing)
// until a surface overrides them.
#include "CPoint.h"
#include "CRect.h"
#include "CString.h"
#include "LogFont.h"
#include "WinTypes.h"

class CKuCeXDib;
struct KuTipRegion;
class wxIcon;
class wxBitmap;

// Icon and bitmap handles: toolkit pointers that this header only names;
// the window layer that loads them owns them.
using HICON = const wxIcon*;
using HBITMAP = const wxBitmap*;

// DrawText format flags (a grid cell's format too).
inline constexpr UINT DT_LEFT = 0x0000;
inline constexpr UINT DT_CENTER = 0x0001;
inline constexpr UINT DT_RIGHT = 0x0002;
inline constexpr UINT DT_VCENTER = 0x0004;
inline constexpr UINT DT_BOTTOM = 0x0008;
inline constexpr UINT DT_WORDBREAK = 0x0010;
inline constexpr UINT DT_SINGLELINE = 0x0020;
inline constexpr UINT DT_NOPREFIX = 0x0800;
inline constexpr UINT DT_END_ELLIPSIS = 0x8000;

struct KuTextMetrics
{
    int height = 0;       // tmHeight
    int aveCharWidth = 0; // tmAveCharWidth
};

class CKuDC
{
public:
    virtual ~CKuDC() = default;

    // The area that needs painting; false when it cannot be had.
    virtual bool GetClipBox(CRect& clip) const
    {
        (void)clip;
        return false;
    }

    // Text: the font, colours and background mode of the following text
    // calls (the background is transparent until SetBkOpaque(true)).
    virtual void SelectFont(const LOGFONTW& font) = 0;
    virtual LOGFONTW GetFont() const { return LOGFONTW(); }
    virtual KuTextMetrics GetTextMetrics() const { return KuTextMetrics(); }
    // The size of one line of text in the selected font (logical units).
    virtual CSize GetTextExtent(const CString&) const { return CSize(0, 0); }
    virtual void SetTextColor(COLORREF colour) = 0;
    virtual COLORREF GetTextColor() const { return 0; }
    virtual void SetBkOpaque(bool opaque) { (void)opaque; }
    virtual void SetBkColor(COLORREF colour) { (void)colour; }
    // One line of text with its top-left corner at (x, y).
    virtual void TextOut(int x, int y, const CString& text) { (void)x, (void)y, (void)text; }
    // Text in rect with DT_* format flags (alignment, single line, end
    // ellipsis), clipped to rect.
    virtual void DrawText(const CString& text, const CRect& rect, UINT format) { (void)text, (void)rect, (void)format; }

    // Shapes.
    virtual void FillSolidRect(const CRect& rect, COLORREF colour) = 0;
    // A one-pixel line in copy mode.
    virtual void Line(CPoint from, CPoint to, COLORREF colour) = 0;
    // Fills every pixel of the region.
    virtual void FillRegion(const KuTipRegion& region, COLORREF colour) { (void)region, (void)colour; }
    // Paints the pixels of the region that lie within (cx, cy) of its edge.
    virtual void FrameRegion(const KuTipRegion& region, COLORREF colour, int cx, int cy)
    {
        (void)region, (void)colour, (void)cx, (void)cy;
    }

    // Pictures: the 8-bit bitmap at (x, y) in its palette colours and own
    // size; an icon scaled to size; the src part of a bitmap stretched into
    // dest, with useMask the pixels of the mask colour left transparent.
    virtual void DrawDib(const CKuCeXDib& dib, int x, int y) { (void)dib, (void)x, (void)y; }
    virtual void DrawIcon(HICON icon, CPoint pt, CSize size) { (void)icon, (void)pt, (void)size; }
    virtual void DrawBitmap(HBITMAP bitmap, const CRect& src, const CRect& dest, bool useMask, COLORREF mask)
    {
        (void)bitmap, (void)src, (void)dest, (void)useMask, (void)mask;
    }

    // Clipping of what follows: a rectangle in logical units or a region in
    // device pixels (null: none); the one set last holds.
    virtual void SetClipRect(const CRect* rect) { (void)rect; }
    virtual void SetClipRegion(const KuTipRegion* region) { (void)region; }

    // Printing: whether this is a printer's page, the printable page in
    // device pixels, and the mapping of logical units (window extent and
    // origin) onto the page (viewport extent).
    virtual bool IsPrinting() const { return false; }
    virtual CSize GetPageSizePixels() const { return CSize(0, 0); }
    virtual void SetMapping(CSize windowExt, CSize viewportExt, CPoint windowOrigin)
    {
        (void)windowExt, (void)viewportExt, (void)windowOrigin;
    }
};
