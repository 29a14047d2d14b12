#pragma once
// What CKuGridCtrl needs of the window it lives in: client size, text
// measurement, scroll bars, invalidation, keyboard focus and the owner that
// hears its notifications. The window layer implements it over wxWidgets;
// tests implement it headless with a fixed text measure.
#include "CPoint.h"
#include "CRect.h"
#include "CString.h"
#include "KuGridItem.h"
#include "LogFont.h"

#include <functional>
#include <memory>
#include <string>

class CKuDC;
class CKuInPlaceWindow;
class CKuTitleTipWindow;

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
    virtual std::unique_ptr<CKuDC> GetDC() = 0;

    virtual bool HasFocus() const = 0;
    virtual void SetFocus() = 0;

    // Hands a notification to the owner (else the parent) at once; its answer.
    virtual LRESULT SendNotify(const GV_NOTIFY& notify) = 0;
    virtual LRESULT SendComboNotify(const GV_COMBONOTIFY&) { return 0; }
    // The context-menu notification with the point in screen coordinates.
    virtual LRESULT SendContextMenuNotify(const GV_NOTIFY&, CPoint) { return 0; }
    // Queues the click command (notification code 0) to the owner.
    virtual void PostClickCommand() {}

    // Mouse: cursor shape, capture, the pointer in client coordinates, the
    // auto-scroll timer (OnTimer(id) every ms milliseconds).
    enum class Cursor
    {
        Arrow,
        SizeNS,
        SizeWE,
        Wait
    };
    virtual void SetCursor(Cursor) {}
    virtual void SetCapture() {}
    virtual void ReleaseCapture() {}
    virtual bool HasCapture() const { return false; }
    virtual CPoint GetCursorPos() const { return CPoint(-1, -1); }
    // MK_SHIFT and MK_CONTROL as they are held now.
    virtual UINT GetKeyModifiers() const { return 0; }
    virtual void SetTimer(UINT_PTR, UINT) {}
    virtual void KillTimer(UINT_PTR) {}
    // Runs task after the events in hand (never within the call).
    virtual void PostTask(std::function<void()>) {}
    // Converts client coordinates of the grid to the screen's.
    virtual CPoint ClientToScreen(CPoint point) const { return point; }
    // Whether a window of this program is active (title tips need one).
    virtual bool IsApplicationActive() const { return true; }
    // The caption of the nearest ancestor window that has one.
    virtual CString GetAncestorCaption() const { return CString(); }

    // The windows of an in-place editor (a text box or a drop-down list of
    // items) and of the title tip; null when they cannot be made.
    virtual std::unique_ptr<CKuInPlaceWindow> CreateInPlaceWindow(bool list)
    {
        (void)list;
        return nullptr;
    }
    virtual std::unique_ptr<CKuTitleTipWindow> CreateTitleTipWindow() { return nullptr; }

    // Clipboard and drag and drop of 8-bit text (the bytes end in a 0).
    virtual bool SetClipboardText(const std::string&) { return false; }
    virtual bool GetClipboardText(std::string&) const { return false; }
    virtual bool ClipboardHasText() const { return false; }
    // Runs a drag of the text; the effect it ended with (DROPEFFECT_*).
    virtual int DoDragDrop(const std::string&, int allowed)
    {
        (void)allowed;
        return 0;
    }
};
