#pragma once
// The surface the rich tooltip measures and paints on: a memory bitmap of
// the tip window, a screen-compatible context for measuring, or a recording
// fake in tests. Rectangles exclude their right and bottom edges.
#include "CPoint.h"
#include "CRect.h"
#include "CString.h"
#include "KuToolTipInfo.h"
#include "LogFont.h"
#include "WinTypes.h"

class CKuCeXDib;
struct KuTipRegion;

struct KuTipTextMetrics
{
    int height = 0;       // tmHeight
    int aveCharWidth = 0; // tmAveCharWidth
};

class CKuToolTipDC
{
public:
    virtual ~CKuToolTipDC() = default;

    virtual void SelectFont(const LOGFONTW& font) = 0;
    virtual LOGFONTW GetFont() const = 0;
    virtual KuTipTextMetrics GetTextMetrics() const = 0;
    virtual CSize GetTextExtent(const CString& text) const = 0;
    // Draws one line of text with its top-left corner at (x, y).
    virtual void TextOut(int x, int y, const CString& text) = 0;
    virtual void SetTextColor(COLORREF colour) = 0;
    virtual COLORREF GetTextColor() const = 0;
    // Opaque text backgrounds in the background colour, or transparent.
    virtual void SetBkOpaque(bool opaque) = 0;
    virtual void SetBkColor(COLORREF colour) = 0;

    virtual void FillSolidRect(const CRect& rect, COLORREF colour) = 0;
    // A one-pixel horizontal line from xFrom to xTo (excluded).
    virtual void HorzLine(int xFrom, int xTo, int y, COLORREF colour) = 0;
    // Fills every pixel of the region.
    virtual void FillRegion(const KuTipRegion& region, COLORREF colour) = 0;
    // Paints the pixels of the region that lie within (cx, cy) of its edge.
    virtual void FrameRegion(const KuTipRegion& region, COLORREF colour, int cx, int cy) = 0;
    // Drawing after this is cut to the region (null: no clipping).
    virtual void SetClipRegion(const KuTipRegion* region) = 0;

    // The 8-bit bitmap at (x, y), palette colours, its own size.
    virtual void DrawDib(const CKuCeXDib& dib, int x, int y) = 0;
    virtual void DrawIcon(HICON icon, CPoint pt, CSize size) = 0;
    // Copies (stretches) the src part of bitmap into dest; with useMask the
    // pixels of the mask colour stay transparent.
    virtual void DrawBitmap(HBITMAP bitmap, const CRect& src, const CRect& dest, bool useMask, COLORREF mask) = 0;
};
