#pragma once
// The drawing surface the grid paints on: the window's paint context, an
// off-screen bitmap or a recording fake. Rectangles exclude their right and
// bottom edges; a line leaves out its end point.
#include "CPoint.h"
#include "CRect.h"
#include "CString.h"
#include "LogFont.h"
#include "WinTypes.h"

class CKuGridDC
{
public:
    virtual ~CKuGridDC() = default;

    // The area that needs painting; false when it cannot be had.
    virtual bool GetClipBox(CRect& clip) const = 0;
    virtual bool IsPrinting() const { return false; }

    virtual void FillSolidRect(const CRect& rect, COLORREF colour) = 0;
    // A one-pixel line in copy mode.
    virtual void Line(CPoint from, CPoint to, COLORREF colour) = 0;
    // The font and colour of the following DrawText calls.
    virtual void SelectFont(const LOGFONTW& font) = 0;
    virtual void SetTextColour(COLORREF colour) = 0;
    // Draws text into rect with DT_* format flags (alignment, single line,
    // end ellipsis); text is clipped to rect.
    virtual void DrawText(const CString& text, const CRect& rect, UINT format) = 0;

    // Printing: the size of a text in the selected font (logical units),
    // the printable page in device pixels, the mapping of logical units
    // (window extent and origin) onto the page (viewport extent), and a
    // clip rectangle in logical units (null: none).
    virtual CSize GetTextExtent(const CString&) const { return CSize(0, 0); }
    virtual CSize GetPageSizePixels() const { return CSize(0, 0); }
    virtual void SetMapping(CSize windowExt, CSize viewportExt, CPoint windowOrigin)
    {
        (void)windowExt, (void)viewportExt, (void)windowOrigin;
    }
    virtual void SetClipRect(const CRect*) {}
};
