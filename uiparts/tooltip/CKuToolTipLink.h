#pragma once
// What CKuToolTip needs of the windowing system: its popup, two timers, the
// cursor and the windows under it, the screen, resources and the display
// notification. The window layer implements it over wxWidgets; tests
// implement it headless.
#include "CKuDC.h"
#include "KuToolTipInfo.h"

#include <memory>

struct KuTipRegion;

class CKuToolTipLink
{
public:
    virtual ~CKuToolTipLink() = default;

    // The popup: whether it exists and is shown; shows it without
    // activation at the screen rectangle, cut to shape (client pixels);
    // hides it. The shape is the tip region joined with the shadow region
    // (null: no shadow).
    virtual bool TipExists() const = 0;
    virtual bool IsTipVisible() const = 0;
    virtual void ShowTip(const CRect& screenRect, const KuTipRegion& tip, const KuTipRegion* shadow) = 0;
    virtual void HideTip() = 0;
    virtual UINT GetTipId() const { return 0; }

    // CKuToolTip::OnTimer(id) every ms milliseconds until killed.
    virtual void SetTimer(UINT id, UINT ms) = 0;
    virtual void KillTimer(UINT id) = 0;

    virtual CPoint GetCursorPos() const = 0;
    // Whether the window under the cursor is the tip.
    virtual bool IsCursorOnTip() const = 0;
    // Whether this program has an active window.
    virtual bool HasActiveWindow() const = 0;
    virtual CSize GetScreenSize() const = 0;

    virtual CPoint ClientToScreen(HWND wnd, CPoint pt) const = 0;
    virtual CPoint ScreenToClient(HWND wnd, CPoint pt) const = 0;
    // The top window under a screen point (null: none of this program).
    virtual HWND WindowFromPoint(CPoint screen) const = 0;
    // The direct child of parent under a point of parent's client area
    // (disabled children only when asked); null when none.
    virtual HWND ChildWindowFromPoint(HWND parent, CPoint client, bool withDisabled) const = 0;
    virtual HWND GetDlgItem(HWND parent, UINT id) const = 0;

    virtual void SendNotify(HWND target, KTNM_DISPLAY& notify) = 0;

    // Resources of the module chain: a group icon at a size ((0, 0): its
    // own), a bitmap, a string; null or empty when missing. The link owns
    // what it loads.
    virtual HICON LoadIcon(UINT id, CSize size) = 0;
    virtual HBITMAP LoadBitmap(UINT id) = 0;
    virtual CString LoadString(UINT id) const = 0;
    // Twice the icon's hot spot (the icon's size); (0, 0) for none.
    virtual CSize GetIconSize(HICON icon) const = 0;
    virtual CSize GetBitmapSize(HBITMAP bitmap) const = 0;

    // The system status font; false when it cannot be read.
    virtual bool GetSystemFont(LOGFONTW& font) const = 0;
    virtual int GetLogPixelsY() const { return 96; }
    // A surface compatible with the screen for measuring text.
    virtual std::unique_ptr<CKuDC> GetMeasureDC() = 0;
};
