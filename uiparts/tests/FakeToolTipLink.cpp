#include "FakeToolTipLink.h"

#include "KuTipRegion.h"

namespace
{
// Stand-ins for toolkit objects: only their addresses are used.
char g_windows[3];
char g_icons[8];
char g_bitmap;

const std::map<HWND, FakeTipWindow>& Windows()
{
    static const std::map<HWND, FakeTipWindow> windows = {
        {reinterpret_cast<HWND>(&g_windows[0]), FakeTipWindow{CRect(100, 100, 500, 400), nullptr, true}},
        {reinterpret_cast<HWND>(&g_windows[1]),
         FakeTipWindow{CRect(110, 110, 210, 160), reinterpret_cast<HWND>(&g_windows[0]), true}},
        {reinterpret_cast<HWND>(&g_windows[2]),
         FakeTipWindow{CRect(300, 110, 400, 160), reinterpret_cast<HWND>(&g_windows[0]), false}},
    };
    return windows;
}
} // namespace

void FakeTipDC::TextOut(int x, int y, const CString& text)
{
    const CSize extent = GetTextExtent(text);
    FakeTipCall call{"text", CRect(x, y, x + extent.cx, y + extent.cy), m_text, text.str(), m_font.lfWeight, m_opaque};
    calls.push_back(call);
}

void FakeTipDC::FillSolidRect(const CRect& rect, COLORREF colour)
{
    calls.push_back(FakeTipCall{"fill", rect, colour, {}, 0, false});
}

void FakeTipDC::Line(CPoint from, CPoint to, COLORREF colour)
{
    calls.push_back(FakeTipCall{"line", CRect(from.x, from.y, to.x, to.y + 1), colour, {}, 0, false});
}

void FakeTipDC::FillRegion(const KuTipRegion& region, COLORREF colour)
{
    calls.push_back(FakeTipCall{"region", region.Bounds(), colour, {}, 0, false});
}

void FakeTipDC::FrameRegion(const KuTipRegion& region, COLORREF colour, int cx, int cy)
{
    calls.push_back(FakeTipCall{"frame", region.Bounds(), colour, {}, cx * 100 + cy, false});
}

void FakeTipDC::DrawDib(const CKuCeXDib& dib, int x, int y)
{
    calls.push_back(
        FakeTipCall{"dib",
                    CRect(x, y, x + static_cast<int>(dib.GetWidth()), y + static_cast<int>(dib.GetHeight())),
                    0,
                    {},
                    0,
                    false});
}

void FakeTipDC::DrawIcon(HICON, CPoint pt, CSize size)
{
    calls.push_back(FakeTipCall{"icon", CRect(pt.x, pt.y, pt.x + size.cx, pt.y + size.cy), 0, {}, 0, false});
}

void FakeTipDC::DrawBitmap(HBITMAP, const CRect& src, const CRect& dest, bool useMask, COLORREF mask)
{
    calls.push_back(FakeTipCall{"bitmap", dest, useMask ? mask : 0xFFFFFFFF, std::to_wstring(src.left), 0, useMask});
}

std::vector<FakeTipCall> FakeTipDC::Calls(const std::string& what) const
{
    std::vector<FakeTipCall> found;
    for (const FakeTipCall& call : calls)
        if (call.what == what)
            found.push_back(call);
    return found;
}

FakeToolTipLink::FakeToolTipLink() = default;

HWND FakeToolTipLink::Parent()
{
    return reinterpret_cast<HWND>(&g_windows[0]);
}
HWND FakeToolTipLink::ChildA()
{
    return reinterpret_cast<HWND>(&g_windows[1]);
}
HWND FakeToolTipLink::ChildB()
{
    return reinterpret_cast<HWND>(&g_windows[2]);
}

CPoint FakeToolTipLink::Screen(HWND wnd, CPoint client)
{
    const CRect r = Windows().at(wnd).screen;
    return CPoint(r.left + client.x, r.top + client.y);
}

void FakeToolTipLink::ShowTip(const CRect& screenRect, const KuTipRegion& tip, const KuTipRegion* shadow)
{
    visible = true;
    ++showCount;
    shownRect = screenRect;
    shownTip = tip;
    shownShadow = shadow != nullptr;
}

CPoint FakeToolTipLink::ClientToScreen(HWND wnd, CPoint pt) const
{
    return wnd ? Screen(wnd, pt) : pt;
}

CPoint FakeToolTipLink::ScreenToClient(HWND wnd, CPoint pt) const
{
    if (!wnd)
        return pt;
    const CRect r = Windows().at(wnd).screen;
    return CPoint(pt.x - r.left, pt.y - r.top);
}

HWND FakeToolTipLink::WindowFromPoint(CPoint screen) const
{
    // As on the original platform: enabled children, else the parent.
    HWND found = nullptr;
    for (const auto& [wnd, window] : Windows())
        if (window.screen.PtInRect(screen) && window.enabled && (!found || window.parent == found))
            found = wnd;
    return found;
}

HWND FakeToolTipLink::ChildWindowFromPoint(HWND parent, CPoint client, bool withDisabled) const
{
    const CPoint screen = ClientToScreen(parent, client);
    for (const auto& [wnd, window] : Windows())
        if (window.parent == parent && window.screen.PtInRect(screen) && (withDisabled || window.enabled))
            return wnd;
    return Windows().at(parent).screen.PtInRect(screen) ? parent : nullptr;
}

HICON FakeToolTipLink::LoadIcon(UINT id, CSize size)
{
    if (id != 5)
        return nullptr;
    const CSize shown = size.cx && size.cy ? size : CSize(32, 32);
    for (std::size_t i = 0; i < iconSizes.size(); ++i)
        if (iconSizes[i] == shown)
            return reinterpret_cast<HICON>(&g_icons[i]);
    if (iconSizes.size() == 8)
        return nullptr;
    iconSizes.push_back(shown);
    return reinterpret_cast<HICON>(&g_icons[iconSizes.size() - 1]);
}

HBITMAP FakeToolTipLink::LoadBitmap(UINT id)
{
    return id == 7 ? reinterpret_cast<HBITMAP>(&g_bitmap) : nullptr;
}

CSize FakeToolTipLink::GetIconSize(HICON icon) const
{
    for (std::size_t i = 0; i < iconSizes.size(); ++i)
        if (icon == reinterpret_cast<HICON>(&g_icons[i]))
            return iconSizes[i];
    return CSize(0, 0);
}

CSize FakeToolTipLink::GetBitmapSize(HBITMAP bitmap) const
{
    return bitmap ? CSize(20, 10) : CSize(0, 0);
}

bool FakeToolTipLink::GetSystemFont(LOGFONTW& font) const
{
    font = LOGFONTW();
    font.lfHeight = -12;
    font.lfWeight = FW_NORMAL;
    return true;
}

FakeTip::FakeTip(BOOL balloon)
{
    auto owned = std::make_unique<FakeToolTipLink>();
    link = owned.get();
    tip.AttachWindowLink(std::move(owned), FakeToolTipLink::Parent(), balloon);
}

void FakeTip::MoveTo(CPoint screen)
{
    link->cursor = screen;
    tip.RelayEvent(KuTipMessage{WM_MOUSEMOVE, screen});
}

void FakeTip::Click()
{
    tip.RelayEvent(KuTipMessage{WM_LBUTTONDOWN, link->cursor});
}

bool FakeTip::Fire(UINT id)
{
    if (!link->timers.count(id))
        return false;
    tip.OnTimer(id);
    return true;
}
