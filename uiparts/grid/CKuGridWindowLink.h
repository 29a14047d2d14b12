#pragma once
// What CKuGridCtrl needs of the window it lives in: client size, text
// measurement, scroll bars, invalidation, keyboard focus and the owner that
// hears its notifications. The window layer implements it over wxWidgets;
// tests implement it headless with a fixed text measure.
#include "CRect.h"
#include "CString.h"
#include "KuGridItem.h"
#include "LogFont.h"

#include <memory>

class CKuGridDC;

inline constexpr int SB_HORZ = 0;
inline constexpr int SB_VERT = 1;

// Text metrics of a font, as the grid sizes its defaults from them.
struct KuFontMetrics
{
    int height = 0;          // ascent + descent
    int externalLeading = 0; // space the font asks for between lines
    int aveCharWidth = 0;
};

class CKuGridWindowLink
{
public:
    virtual ~CKuGridWindowLink() = default;

    virtual CRect GetClientRect() const = 0;
    // Size of one line of text in the font.
    virtual CSize GetTextExtent(const CString& text, const LOGFONTW& font) const = 0;
    virtual KuFontMetrics GetFontMetrics(const LOGFONTW& font) const = 0;

    // Scroll bar of SB_HORZ or SB_VERT: positions 0 to max with a page of
    // page pixels; the position never passes max - page + 1.
    virtual void SetScrollRange(int bar, int max, int page) = 0;
    virtual int GetScrollPos(int bar) const = 0;
    // Sets the position, clamped to the range; returns the previous one.
    virtual int SetScrollPos(int bar, int pos) = 0;

    // Marks a client rectangle (null: the whole window) for repainting.
    virtual void Invalidate(const CRect* rect) = 0;
    // Moves the pixels of area by (dx, dy) (what leaves area is lost).
    virtual void ScrollArea(int dx, int dy, const CRect& area) = 0;
    // A context for painting at once outside a paint event; null when none.
    virtual std::unique_ptr<CKuGridDC> GetDC() = 0;

    virtual bool HasFocus() const = 0;
    virtual void SetFocus() = 0;

    // Hands a notification to the owner (else the parent) at once; its answer.
    virtual LRESULT SendNotify(const GV_NOTIFY& notify) = 0;
};
