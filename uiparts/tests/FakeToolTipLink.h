#pragma once
// Headless stand-ins for the rich tooltip's windows and drawing surface: a
// parent window at (100, 100) on a 1024 x 768 screen with two children,
// timers that tests fire by hand, and a fixed text measure (7 pixels a
// character, 9 in bold; lines 16 high; average width 6).
#include "CKuDC.h"
#include "CKuToolTip.h"
#include "CKuToolTipLink.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

struct FakeTipWindow
{
    CRect screen; // position on the screen
    HWND parent = nullptr;
    bool enabled = true;
};

// Recorded calls of the surface.
struct FakeTipCall
{
    std::string what; // "text", "fill", "line", "region", "frame", "dib", "icon", "bitmap"
    CRect rect;       // text: (x, y) and extent; line: from x to right at top
    COLORREF colour = 0;
    std::wstring text;
    LONG weight = 0;
    bool opaque = false;
};

class FakeTipDC : public CKuDC
{
public:
    static constexpr int kHeight = 16;
    static constexpr int kAveWidth = 6;

    void SelectFont(const LOGFONTW& font) override { m_font = font, ++fontSelections; }
    LOGFONTW GetFont() const override { return m_font; }
    KuTextMetrics GetTextMetrics() const override { return KuTextMetrics{kHeight, kAveWidth}; }
    CSize GetTextExtent(const CString& text) const override
    {
        return CSize(text.GetLength() * (m_font.lfWeight > FW_NORMAL ? 9 : 7), kHeight);
    }
    void TextOut(int x, int y, const CString& text) override;
    void SetTextColor(COLORREF colour) override { m_text = colour; }
    COLORREF GetTextColor() const override { return m_text; }
    void SetBkOpaque(bool opaque) override { m_opaque = opaque; }
    void SetBkColor(COLORREF colour) override { m_bk = colour; }
    void FillSolidRect(const CRect& rect, COLORREF colour) override;
    void Line(CPoint from, CPoint to, COLORREF colour) override;
    void FillRegion(const KuTipRegion& region, COLORREF colour) override;
    void FrameRegion(const KuTipRegion& region, COLORREF colour, int cx, int cy) override;
    void SetClipRegion(const KuTipRegion* region) override { clipped = region != nullptr; }
    void DrawDib(const CKuCeXDib& dib, int x, int y) override;
    void DrawIcon(HICON icon, CPoint pt, CSize size) override;
    void DrawBitmap(HBITMAP bitmap, const CRect& src, const CRect& dest, bool useMask, COLORREF mask) override;

    // The calls of one kind, in order.
    std::vector<FakeTipCall> Calls(const std::string& what) const;

    std::vector<FakeTipCall> calls;
    int fontSelections = 0;
    bool clipped = false;

private:
    LOGFONTW m_font;
    COLORREF m_text = 0;
    COLORREF m_bk = 0xFFFFFF;
    bool m_opaque = false;
};

class FakeToolTipLink : public CKuToolTipLink
{
public:
    FakeToolTipLink();

    // The windows: parent (100, 100, 500, 400); child A at its client
    // (10, 10)-(110, 60), child B (disabled) at (200, 10)-(300, 60).
    static HWND Parent();
    static HWND ChildA();
    static HWND ChildB();
    // A screen point from a client point of wnd.
    static CPoint Screen(HWND wnd, CPoint client);

    bool TipExists() const override { return true; }
    bool IsTipVisible() const override { return visible; }
    void ShowTip(const CRect& screenRect, const KuTipRegion& tip, const KuTipRegion* shadow) override;
    void HideTip() override { visible = false; }
    void SetTimer(UINT id, UINT ms) override { timers[id] = ms; }
    void KillTimer(UINT id) override { timers.erase(id); }
    CPoint GetCursorPos() const override { return cursor; }
    bool IsCursorOnTip() const override { return cursorOnTip; }
    bool HasActiveWindow() const override { return active; }
    CSize GetScreenSize() const override { return CSize(1024, 768); }
    CPoint ClientToScreen(HWND wnd, CPoint pt) const override;
    CPoint ScreenToClient(HWND wnd, CPoint pt) const override;
    HWND WindowFromPoint(CPoint screen) const override;
    HWND ChildWindowFromPoint(HWND parent, CPoint client, bool withDisabled) const override;
    HWND GetDlgItem(HWND, UINT id) const override { return id == 1 ? ChildA() : nullptr; }
    void SendNotify(HWND target, KTNM_DISPLAY& notify) override
    {
        if (onNotify)
            onNotify(target, notify);
    }
    // Icon 5 is 32 x 32 (or the size asked); bitmap 7 is 20 x 10; others
    // are missing.
    HICON LoadIcon(UINT id, CSize size) override;
    HBITMAP LoadBitmap(UINT id) override;
    CString LoadString(UINT id) const override { return id == 9 ? CString(L"text 9") : CString(); }
    CSize GetIconSize(HICON icon) const override;
    CSize GetBitmapSize(HBITMAP bitmap) const override;
    bool GetSystemFont(LOGFONTW& font) const override;
    std::unique_ptr<CKuDC> GetMeasureDC() override { return std::make_unique<FakeTipDC>(); }

    bool visible = false;
    int showCount = 0;
    CRect shownRect;
    KuTipRegion shownTip;
    bool shownShadow = false;
    std::map<UINT, UINT> timers;
    CPoint cursor{-5, -5};
    bool cursorOnTip = false;
    bool active = true;
    std::function<void(HWND, KTNM_DISPLAY&)> onNotify;
    std::vector<CSize> iconSizes; // of the icons handed out, in order
};

// A tooltip over a FakeToolTipLink (balloon sizes unless told).
struct FakeTip
{
    explicit FakeTip(BOOL balloon = TRUE);
    CKuToolTip tip;
    FakeToolTipLink* link = nullptr;

    // The pointer moves to a screen point (the relay hears it; the cursor is
    // there); Fire runs a pending timer.
    void MoveTo(CPoint screen);
    void Click();
    bool Fire(UINT id);
};
