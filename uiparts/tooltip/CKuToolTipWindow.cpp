// The rich tooltip over wxWidgets: a shaped wxPopupWindow painted from a
// memory bitmap, two wxTimers, the windows under the pointer and resources
// from the module chain. The screen beneath the popup cannot be read (it
// can on X11 only), so the shadow is painted in the shadow colour.
#include "CKuToolTip.h"
#include "KuToolTipNotifyEvent.h"
#include "KuWxDC.h"
#include "ResourceTable.h"
#include "WxText.h"

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/display.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/popupwin.h>
#include <wx/region.h>
#include <wx/settings.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <tuple>

wxDEFINE_EVENT(EVT_KU_TOOLTIP_DISPLAY, CKuToolTipNotifyEvent);

namespace
{
// The popup: paints the pending tip into a memory bitmap and keeps it for
// later exposures.
class WxTipPopup : public wxPopupWindow
{
public:
    WxTipPopup(wxWindow* parent, CKuToolTip* tip) : wxPopupWindow(parent, wxBORDER_NONE | wxFRAME_SHAPED), m_tip(tip)
    {
        SetName("CQVTooltip");
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, &WxTipPopup::OnPaint, this);
        // The tip's own mouse messages go through the relay too, as the
        // owner's do.
        auto relay = [this](wxMouseEvent& event)
        {
            if (m_tip)
                m_tip->RelayEvent(event);
        };
        Bind(wxEVT_MOTION, relay);
        Bind(wxEVT_LEFT_DOWN, relay);
        Bind(wxEVT_RIGHT_DOWN, relay);
        Bind(wxEVT_MIDDLE_DOWN, relay);
        Bind(wxEVT_KILL_FOCUS,
             [this](wxFocusEvent& event)
             {
                 if (m_tip)
                     m_tip->OnKillFocus();
                 event.Skip();
             });
    }

    // The tooltip is going away; the popup's own destruction is deferred,
    // so events already queued for it must not reach the tooltip.
    void Detach() { m_tip = nullptr; }

    KuTipRegion m_shape;
    std::optional<KuTipRegion> m_shadow;

private:
    void OnPaint(wxPaintEvent&)
    {
        wxPaintDC paint(this);
        const wxSize size = GetClientSize();
        if (size.x > 1 && size.y > 1)
        {
            wxBitmap bitmap(size.x, size.y);
            {
                wxMemoryDC memory(bitmap);
                memory.SetBackground(*wxWHITE_BRUSH);
                memory.Clear();
                CKuWxDC dc(memory);
                if (m_tip && m_tip->OnPaint(dc, CRect(0, 0, size.x, size.y)))
                    m_last = bitmap;
            }
        }
        if (m_last.IsOk())
            paint.DrawBitmap(m_last, 0, 0);
    }

    CKuToolTip* m_tip;
    wxBitmap m_last;
};

class WxTipLink : public CKuToolTipLink
{
public:
    WxTipLink(wxWindow* parent, CKuToolTip* tip) : m_parent(parent)
    {
        m_popup = new WxTipPopup(parent, tip);
        m_show.Bind(wxEVT_TIMER, [tip](wxTimerEvent&) { tip->OnTimer(KT_TIMER_SHOW); });
        m_hide.Bind(wxEVT_TIMER, [tip](wxTimerEvent&) { tip->OnTimer(KT_TIMER_HIDE); });
    }
    ~WxTipLink() override
    {
        m_show.Stop();
        m_hide.Stop();
        if (m_popup)
        {
            m_popup->Detach();
            m_popup->Destroy();
        }
    }

    bool TipExists() const override { return m_popup != nullptr; }
    bool IsTipVisible() const override { return m_popup && m_popup->IsShown(); }
    void ShowTip(const CRect& rect, const KuTipRegion& tip, const KuTipRegion* shadow) override
    {
        if (!m_popup)
            return;
        m_popup->m_shape = tip;
        m_popup->m_shadow = shadow ? std::optional<KuTipRegion>(*shadow) : std::nullopt;
        m_popup->SetSize(rect.left, rect.top, rect.Width(), rect.Height());
        m_popup->SetShape(KuWxRegion(tip, shadow));
        m_popup->Show();
        m_popup->Refresh();
    }
    void HideTip() override
    {
        if (m_popup && m_popup->IsShown())
            m_popup->Hide();
    }
    UINT GetTipId() const override { return m_popup ? static_cast<UINT>(m_popup->GetId()) : 0; }

    void SetTimer(UINT id, UINT ms) override { (id == KT_TIMER_SHOW ? m_show : m_hide).Start(static_cast<int>(ms)); }
    void KillTimer(UINT id) override { (id == KT_TIMER_SHOW ? m_show : m_hide).Stop(); }

    CPoint GetCursorPos() const override
    {
        const wxPoint p = wxGetMousePosition();
        return CPoint(p.x, p.y);
    }
    bool IsCursorOnTip() const override
    {
        if (!IsTipVisible())
            return false;
        const wxPoint local = m_popup->ScreenToClient(wxGetMousePosition());
        return m_popup->m_shape.Contains(local.x, local.y) ||
               (m_popup->m_shadow && m_popup->m_shadow->Contains(local.x, local.y));
    }
    bool HasActiveWindow() const override { return !wxTheApp || wxTheApp->IsActive(); }
    CSize GetScreenSize() const override
    {
        const wxSize size = wxGetDisplaySize();
        return CSize(size.x, size.y);
    }

    CPoint ClientToScreen(HWND wnd, CPoint pt) const override
    {
        if (!wnd)
            return pt;
        const wxPoint p = wnd->ClientToScreen(wxPoint(pt.x, pt.y));
        return CPoint(p.x, p.y);
    }
    CPoint ScreenToClient(HWND wnd, CPoint pt) const override
    {
        if (!wnd)
            return pt;
        const wxPoint p = wnd->ScreenToClient(wxPoint(pt.x, pt.y));
        return CPoint(p.x, p.y);
    }
    HWND WindowFromPoint(CPoint screen) const override
    {
        const wxPoint p(screen.x, screen.y);
        if (IsCursorOnTipAt(p))
            return m_popup;
        for (wxWindow* top : wxTopLevelWindows)
            if (top->IsShown() && top->GetScreenRect().Contains(p))
                return Deepest(top, p);
        return nullptr;
    }
    HWND ChildWindowFromPoint(HWND parent, CPoint client, bool withDisabled) const override
    {
        if (!parent)
            return nullptr;
        const wxPoint p(client.x, client.y);
        for (wxWindow* child : parent->GetChildren())
            if (child->IsShown() && !child->IsTopLevel() && (withDisabled || child->IsEnabled()) &&
                child->GetRect().Contains(p))
                return child;
        const wxSize size = parent->GetClientSize();
        return wxRect(0, 0, size.x, size.y).Contains(p) ? parent : nullptr;
    }
    HWND GetDlgItem(HWND parent, UINT id) const override
    {
        return parent ? parent->FindWindow(static_cast<long>(id)) : nullptr;
    }

    void SendNotify(HWND target, KTNM_DISPLAY& notify) override
    {
        if (!target)
            return;
        notify.sender = m_popup;
        CKuToolTipNotifyEvent event(EVT_KU_TOOLTIP_DISPLAY, &notify);
        event.SetEventObject(m_popup);
        target->GetEventHandler()->ProcessEvent(event);
    }

    HICON LoadIcon(UINT id, CSize size) override
    {
        const auto key = std::make_tuple(id, size.cx, size.cy);
        if (auto found = m_icons.find(key); found != m_icons.end())
            return found->second;
        const wxImage image = LoadImage(id);
        HICON icon = nullptr;
        if (image.IsOk())
        {
            wxIcon loaded;
            loaded.CopyFromBitmap(
                wxBitmap(size.cx > 0 && size.cy > 0 ? image.Scale(size.cx, size.cy, wxIMAGE_QUALITY_HIGH) : image));
            m_iconStore.push_back(loaded);
            icon = &m_iconStore.back();
        }
        m_icons[key] = icon;
        return icon;
    }
    HBITMAP LoadBitmap(UINT id) override
    {
        if (auto found = m_bitmaps.find(id); found != m_bitmaps.end())
            return found->second;
        const wxImage image = LoadImage(id);
        HBITMAP bitmap = nullptr;
        if (image.IsOk())
        {
            m_bitmapStore.emplace_back(image);
            bitmap = &m_bitmapStore.back();
        }
        m_bitmaps[id] = bitmap;
        return bitmap;
    }
    CString LoadString(UINT id) const override
    {
        const CResourceTable* module = CResourceTable::Find(id, CResourceTable::Kind::Text);
        return module ? module->Text(id) : CString();
    }
    CSize GetIconSize(HICON icon) const override
    {
        return icon && icon->IsOk() ? CSize(icon->GetWidth(), icon->GetHeight()) : CSize(0, 0);
    }
    CSize GetBitmapSize(HBITMAP bitmap) const override
    {
        return bitmap && bitmap->IsOk() ? CSize(bitmap->GetWidth(), bitmap->GetHeight()) : CSize(0, 0);
    }

    bool GetSystemFont(LOGFONTW& font) const override
    {
        const wxFont system = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
        if (!system.IsOk())
            return false;
        font = LOGFONTW();
        font.lfHeight = -std::max(1, system.GetPixelSize().y);
        font.lfWeight = system.GetNumericWeight();
        font.lfItalic = system.GetStyle() == wxFONTSTYLE_ITALIC ? 1 : 0;
        const wxString face = system.GetFaceName();
        const std::wstring wide = face.ToStdWstring();
        std::u16string name;
        for (wchar_t c : wide)
            name.push_back(static_cast<char16_t>(c));
        SetLogFontFaceName(font, name);
        return true;
    }
    int GetLogPixelsY() const override
    {
        const wxSize ppi = wxScreenDC().GetPPI();
        return ppi.y > 0 ? ppi.y : 96;
    }
    std::unique_ptr<CKuDC> GetMeasureDC() override { return std::make_unique<CKuWxDC>(); }

private:
    bool IsCursorOnTipAt(const wxPoint& p) const
    {
        if (!IsTipVisible() || !m_popup->GetScreenRect().Contains(p))
            return false;
        const wxPoint local = m_popup->ScreenToClient(p);
        return m_popup->m_shape.Contains(local.x, local.y);
    }
    static wxWindow* Deepest(wxWindow* window, const wxPoint& screen)
    {
        for (wxWindow* child : window->GetChildren())
            if (child->IsShown() && child->IsEnabled() && !child->IsTopLevel() &&
                child->GetScreenRect().Contains(screen))
                return Deepest(child, screen);
        return window;
    }
    static wxImage LoadImage(UINT id)
    {
        const CResourceTable* module = CResourceTable::Find(id, CResourceTable::Kind::Image);
        const std::string path = module ? module->ImagePath(id) : std::string();
        wxImage image;
        if (path.empty())
            return image;
        wxLogNull quiet; // a damaged file counts as a missing resource
        image.LoadFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG);
        return image;
    }

    wxWindow* m_parent;
    wxWeakRef<WxTipPopup> m_popup;
    wxTimer m_show, m_hide;
    std::map<std::tuple<UINT, LONG, LONG>, HICON> m_icons;
    std::map<UINT, HBITMAP> m_bitmaps;
    std::deque<wxIcon> m_iconStore;
    std::deque<wxBitmap> m_bitmapStore;
};
} // namespace

BOOL CKuToolTip::Create(HWND parent, BOOL balloonSizes)
{
    m_parentWnd = parent;
    if (!parent)
        return FALSE;
    return AttachWindowLink(std::make_unique<WxTipLink>(parent, this), parent, balloonSizes);
}

void CKuToolTip::RelayEvent(const wxMouseEvent& event)
{
    UINT message = 0;
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_MOTION)
        message = WM_MOUSEMOVE;
    else if (type == wxEVT_LEFT_DOWN)
        message = WM_LBUTTONDOWN;
    else if (type == wxEVT_LEFT_DCLICK)
        message = WM_LBUTTONDBLCLK;
    else if (type == wxEVT_RIGHT_DOWN)
        message = WM_RBUTTONDOWN;
    else if (type == wxEVT_RIGHT_DCLICK)
        message = WM_RBUTTONDBLCLK;
    else if (type == wxEVT_MIDDLE_DOWN)
        message = WM_MBUTTONDOWN;
    else if (type == wxEVT_MIDDLE_DCLICK)
        message = WM_MBUTTONDBLCLK;
    else
        return;
    wxPoint screen = event.GetPosition();
    if (auto* window = wxDynamicCast(event.GetEventObject(), wxWindow))
        screen = window->ClientToScreen(screen);
    RelayEvent(KuTipMessage{message, CPoint(screen.x, screen.y)});
}

void CKuToolTip::RelayEvent(const wxKeyEvent& event)
{
    if (event.GetEventType() != wxEVT_KEY_DOWN)
        return;
    RelayEvent(KuTipMessage{event.AltDown() ? WM_SYSKEYDOWN : WM_KEYDOWN, CPoint()});
}
