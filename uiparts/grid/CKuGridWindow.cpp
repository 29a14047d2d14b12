// The grid's window over wxWidgets: painting through a CKuDC on the
// window, scroll bars, wheel and size events, text measurement and the
// notification event to the owner.
#include "CKuGridCtrl.h"
#include "KuGridNotifyEvent.h"
#include "KuGridWxKeys.h"
#include "KuGridWxWindows.h"
#include "KuWxDC.h"
#include "WxText.h"

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/control.h>
#include <wx/dataobj.h>
#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/dnd.h>
#include <wx/settings.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <algorithm>

wxDEFINE_EVENT(EVT_KU_GRID_NOTIFY, CKuGridNotifyEvent);

namespace
{
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_TABSTOP = 0x00010000;

// The text of the clipboard and of drops: the grid's 8-bit text is UTF-8
// ending in a 0 byte.
wxString BytesToWx(const std::string& bytes)
{
    return wxString::FromUTF8(bytes.c_str());
}

std::string WxToBytes(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return std::string(utf8.data(), utf8.length()) + '\0';
}

class GridWindow;

class WxGridLink : public CKuGridWindowLink
{
public:
    explicit WxGridLink(wxWindow* window) : m_window(window) {}

    CRect GetClientRect() const override
    {
        const wxSize size = m_window->GetClientSize();
        return CRect(0, 0, size.x, size.y);
    }

    CSize GetTextExtent(const CString& text, const LOGFONTW& font) const override
    {
        wxClientDC dc(m_window);
        dc.SetFont(KuMakeWxFont(font));
        wxCoord w = 0, h = 0;
        dc.GetMultiLineTextExtent(ToWx(text), &w, &h);
        if (text.IsEmpty())
            h = dc.GetCharHeight();
        return CSize(w, h);
    }

    KuFontMetrics GetFontMetrics(const LOGFONTW& font) const override
    {
        wxClientDC dc(m_window);
        dc.SetFont(KuMakeWxFont(font));
        const wxFontMetrics m = dc.GetFontMetrics();
        return KuFontMetrics{m.height, m.externalLeading, m.averageWidth};
    }

    void SetScrollRange(int bar, int max, int page) override
    {
        const int orient = bar == SB_VERT ? wxVERTICAL : wxHORIZONTAL;
        if (!m_window->HasScrollbar(orient) && !(m_window->GetWindowStyle() & (bar == SB_VERT ? wxVSCROLL : wxHSCROLL)))
            return;
        // Windows keeps positions 0 to max - page + 1; wx 0 to range - thumb.
        const int range = max > 0 ? max + 1 : 0;
        const int thumb = max > 0 ? std::max(1, std::min(page, range)) : 0;
        const int pos = std::clamp(m_window->GetScrollPos(orient), 0, std::max(0, range - thumb));
        m_window->SetScrollbar(orient, pos, thumb, range, true);
    }

    int GetScrollPos(int bar) const override
    {
        return m_window->GetScrollPos(bar == SB_VERT ? wxVERTICAL : wxHORIZONTAL);
    }

    int SetScrollPos(int bar, int pos) override
    {
        const int orient = bar == SB_VERT ? wxVERTICAL : wxHORIZONTAL;
        const int previous = m_window->GetScrollPos(orient);
        const int last = std::max(0, m_window->GetScrollRange(orient) - m_window->GetScrollThumb(orient));
        m_window->SetScrollPos(orient, std::clamp(pos, 0, last), true);
        return previous;
    }

    void Invalidate(const CRect* rect) override
    {
        if (!rect)
            m_window->Refresh(false);
        else if (!rect->IsRectEmpty())
        {
            const wxRect r(rect->left, rect->top, rect->Width(), rect->Height());
            m_window->Refresh(false, &r);
        }
    }

    void ScrollArea(int, int, const CRect& area) override
    {
        // The toolkit repaints scrolled areas anyway; repaint the area whole.
        Invalidate(&area);
    }

    // Single cells repaint through the next paint event.
    std::unique_ptr<CKuDC> GetDC() override { return nullptr; }

    bool HasFocus() const override { return m_window->HasFocus(); }
    // GTK cannot focus a window whose frame is still being mapped (as
    // while the first size event runs): the focus moves once the events
    // in hand are done.
    void SetFocus() override
    {
        wxWindow* window = m_window;
        window->CallAfter(
            [window]
            {
                // An in-place editor that took the focus meanwhile keeps it.
                for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
                    if (w->GetParent() == window)
                        return;
                if (window->IsShownOnScreen())
                    window->SetFocus();
            });
    }

    LRESULT SendNotify(const GV_NOTIFY& notify) override;
    LRESULT SendComboNotify(const GV_COMBONOTIFY& notify) override;
    LRESULT SendContextMenuNotify(const GV_NOTIFY& notify, CPoint point) override;
    void PostClickCommand() override;

    void SetCursor(Cursor cursor) override
    {
        static const wxStockCursor stock[] = {wxCURSOR_ARROW, wxCURSOR_SIZENS, wxCURSOR_SIZEWE, wxCURSOR_WAIT};
        m_window->SetCursor(wxCursor(stock[static_cast<int>(cursor)]));
    }
    void SetCapture() override
    {
        if (!m_window->HasCapture())
            m_window->CaptureMouse();
    }
    void ReleaseCapture() override
    {
        if (m_window->HasCapture())
            m_window->ReleaseMouse();
    }
    bool HasCapture() const override { return m_window->HasCapture(); }
    CPoint GetCursorPos() const override
    {
        const wxPoint p = m_window->ScreenToClient(wxGetMousePosition());
        return CPoint(p.x, p.y);
    }
    UINT GetKeyModifiers() const override
    {
        UINT flags = 0;
        if (wxGetKeyState(WXK_SHIFT))
            flags |= MK_SHIFT;
        if (wxGetKeyState(WXK_CONTROL))
            flags |= MK_CONTROL;
        return flags;
    }
    void SetTimer(UINT_PTR, UINT ms) override;
    void KillTimer(UINT_PTR) override;
    void PostTask(std::function<void()> task) override { m_window->CallAfter(std::move(task)); }
    CPoint ClientToScreen(CPoint point) const override
    {
        const wxPoint p = m_window->ClientToScreen(wxPoint(point.x, point.y));
        return CPoint(p.x, p.y);
    }
    bool IsApplicationActive() const override { return !wxTheApp || wxTheApp->IsActive(); }
    CString GetAncestorCaption() const override
    {
        for (wxWindow* w = m_window->GetParent(); w; w = w->GetParent())
            if (!w->GetLabel().empty())
                return CString::FromUtf8(w->GetLabel().utf8_string());
        return CString();
    }
    std::unique_ptr<CKuInPlaceWindow> CreateInPlaceWindow(bool list) override
    {
        return KuMakeInPlaceWindow(m_window, list);
    }
    std::unique_ptr<CKuTitleTipWindow> CreateTitleTipWindow() override
    {
        return KuMakeTitleTipWindow(m_window, m_grid);
    }
    bool SetClipboardText(const std::string& bytes) override
    {
        wxClipboardLocker lock;
        return !!lock && wxTheClipboard->SetData(new wxTextDataObject(BytesToWx(bytes)));
    }
    bool GetClipboardText(std::string& bytes) const override
    {
        wxClipboardLocker lock;
        if (!lock || !wxTheClipboard->IsSupported(wxDF_UNICODETEXT))
            return false;
        wxTextDataObject data;
        if (!wxTheClipboard->GetData(data))
            return false;
        bytes = WxToBytes(data.GetText());
        return true;
    }
    bool ClipboardHasText() const override
    {
        wxClipboardLocker lock;
        return !!lock && wxTheClipboard->IsSupported(wxDF_UNICODETEXT);
    }
    int DoDragDrop(const std::string& bytes, int allowed) override
    {
        wxTextDataObject data(BytesToWx(bytes));
        wxDropSource source(data, m_window);
        const wxDragResult result = source.DoDragDrop((allowed & DROPEFFECT_MOVE) ? wxDrag_AllowMove : wxDrag_CopyOnly);
        return result == wxDragMove ? DROPEFFECT_MOVE : result == wxDragCopy ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    }

    CKuGridCtrl* m_grid = nullptr;
    wxWindow* m_owner = nullptr;

private:
    wxWindow* m_window;
};

// Drops of text onto the grid, passed on to the grid's drop handlers.
class CKuGridDropTarget : public wxDropTarget
{
public:
    explicit CKuGridDropTarget(CKuGridCtrl* grid) : wxDropTarget(new wxTextDataObject), m_gridCtrl(grid) {}

    wxDragResult OnEnter(wxCoord x, wxCoord y, wxDragResult def) override
    {
        const std::string text = OfferedText();
        return Effect(m_gridCtrl->OnDragEnter(&text, KeyState(def), CPoint(x, y)));
    }
    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult def) override
    {
        const std::string text = OfferedText();
        return Effect(m_gridCtrl->OnDragOver(&text, KeyState(def), CPoint(x, y)));
    }
    void OnLeave() override { m_gridCtrl->OnDragLeave(); }
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult def) override
    {
        if (!GetData())
            return wxDragNone;
        const std::string text = WxToBytes(static_cast<wxTextDataObject*>(GetDataObject())->GetText());
        return m_gridCtrl->OnDrop(&text, def == wxDragCopy ? DROPEFFECT_COPY : DROPEFFECT_MOVE, CPoint(x, y))
                   ? def
                   : wxDragNone;
    }

private:
    // The text itself comes only with the drop; while dragging, the grid
    // only needs to know that text is offered.
    std::string OfferedText() const { return std::string(1, '\0'); }
    static UINT KeyState(wxDragResult def) { return def == wxDragCopy ? MK_CONTROL : 0; }
    static wxDragResult Effect(int effect)
    {
        return effect == DROPEFFECT_COPY ? wxDragCopy : effect == DROPEFFECT_MOVE ? wxDragMove : wxDragNone;
    }

    CKuGridCtrl* m_gridCtrl;
};

class GridWindow : public wxWindow
{
public:
    GridWindow(CKuGridCtrl* grid, wxWindow* parent, UINT id, const RECT& rect, long style) : m_grid(grid)
    {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Create(parent, static_cast<wxWindowID>(id), wxPoint(rect.left, rect.top),
               wxSize(rect.right - rect.left, rect.bottom - rect.top), style, "MFCKuGridCtrl");
        Bind(wxEVT_PAINT, &GridWindow::OnPaint, this);
        Bind(wxEVT_SIZE, &GridWindow::OnSizeEvent, this);
        Bind(wxEVT_MOUSEWHEEL, &GridWindow::OnWheel, this);
        Bind(wxEVT_SCROLLWIN_TOP, &GridWindow::OnScroll, this);
        Bind(wxEVT_SCROLLWIN_BOTTOM, &GridWindow::OnScroll, this);
        Bind(wxEVT_SCROLLWIN_LINEUP, &GridWindow::OnScroll, this);
        Bind(wxEVT_SCROLLWIN_LINEDOWN, &GridWindow::OnScroll, this);
        Bind(wxEVT_SCROLLWIN_PAGEUP, &GridWindow::OnScroll, this);
        Bind(wxEVT_SCROLLWIN_PAGEDOWN, &GridWindow::OnScroll, this);
        Bind(wxEVT_SCROLLWIN_THUMBTRACK, &GridWindow::OnScroll, this);
        Bind(wxEVT_SCROLLWIN_THUMBRELEASE, &GridWindow::OnScroll, this);
        Bind(wxEVT_LEFT_DOWN, &GridWindow::OnMouse, this);
        Bind(wxEVT_LEFT_UP, &GridWindow::OnMouse, this);
        Bind(wxEVT_LEFT_DCLICK, &GridWindow::OnMouse, this);
        Bind(wxEVT_MOTION, &GridWindow::OnMouse, this);
        Bind(wxEVT_CONTEXT_MENU, &GridWindow::OnMenu, this);
        Bind(wxEVT_MOUSE_CAPTURE_LOST,
             [this](wxMouseCaptureLostEvent&)
             {
                 if (m_grid)
                     m_grid->OnCaptureChanged();
             });
        Bind(wxEVT_KEY_DOWN, &GridWindow::OnKey, this);
        Bind(wxEVT_CHAR, &GridWindow::OnCharEvent, this);
        m_timer.Bind(wxEVT_TIMER,
                     [this](wxTimerEvent&)
                     {
                         if (m_grid)
                             m_grid->OnTimer(KU_GRID_TIMER_ID);
                     });
        SetDropTarget(new CKuGridDropTarget(grid));
    }

    wxTimer& Timer() { return m_timer; }

    ~GridWindow() override
    {
        if (m_grid)
            m_grid->OnWindowDestroyed();
    }

    void Detach()
    {
        m_grid = nullptr;
        m_timer.Stop();
        SetDropTarget(nullptr);
    }
    bool AcceptsFocus() const override { return true; }

private:
    void OnPaint(wxPaintEvent&)
    {
        const wxRect box = GetUpdateRegion().GetBox();
        const CRect clip(box.x, box.y, box.x + box.width, box.y + box.height);
        if (m_grid && m_grid->GetDoubleBuffering())
        {
            wxBufferedPaintDC dc(this);
            CKuWxDC surface(dc, clip);
            m_grid->OnDraw(&surface);
        }
        else
        {
            wxPaintDC dc(this);
            CKuWxDC surface(dc, clip);
            if (m_grid)
                m_grid->OnDraw(&surface);
        }
    }

    void OnSizeEvent(wxSizeEvent& event)
    {
        if (m_grid)
            m_grid->OnSize();
        Refresh(false);
        event.Skip();
    }

    void OnWheel(wxMouseEvent& event)
    {
        if (m_grid && event.GetWheelAxis() == wxMOUSE_WHEEL_VERTICAL)
            m_grid->OnMouseWheel(event.GetWheelRotation() * 120 / std::max(1, event.GetWheelDelta()));
        else
            event.Skip();
    }

    void OnScroll(wxScrollWinEvent& event)
    {
        if (!m_grid)
            return;
        const wxEventType type = event.GetEventType();
        UINT code = 8; // SB_ENDSCROLL: nothing
        if (type == wxEVT_SCROLLWIN_TOP)
            code = SB_TOP;
        else if (type == wxEVT_SCROLLWIN_BOTTOM)
            code = SB_BOTTOM;
        else if (type == wxEVT_SCROLLWIN_LINEUP)
            code = SB_LINEUP;
        else if (type == wxEVT_SCROLLWIN_LINEDOWN)
            code = SB_LINEDOWN;
        else if (type == wxEVT_SCROLLWIN_PAGEUP)
            code = SB_PAGEUP;
        else if (type == wxEVT_SCROLLWIN_PAGEDOWN)
            code = SB_PAGEDOWN;
        else if (type == wxEVT_SCROLLWIN_THUMBTRACK)
            code = SB_THUMBTRACK;
        else if (type == wxEVT_SCROLLWIN_THUMBRELEASE)
            code = SB_THUMBPOSITION;
        if (event.GetOrientation() == wxVERTICAL)
            m_grid->OnVScroll(code, static_cast<UINT>(event.GetPosition()));
        else
            m_grid->OnHScroll(code, static_cast<UINT>(event.GetPosition()));
    }

    void OnMouse(wxMouseEvent& event)
    {
        event.Skip();
        if (!m_grid)
            return;
        UINT flags = KuModifiers(event);
        if (event.LeftIsDown())
            flags |= MK_LBUTTON;
        const CPoint point(event.GetX(), event.GetY());
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_LEFT_DOWN)
            m_grid->OnLButtonDown(flags, point);
        else if (type == wxEVT_LEFT_UP)
            m_grid->OnLButtonUp(flags, point);
        else if (type == wxEVT_LEFT_DCLICK)
            m_grid->OnLButtonDblClk(flags, point);
        else
            m_grid->OnMouseMove(flags, point);
    }

    void OnMenu(wxContextMenuEvent& event)
    {
        if (!m_grid)
            return;
        wxPoint p = event.GetPosition();
        if (p == wxDefaultPosition)
            p = ClientToScreen(wxPoint(0, 0));
        m_grid->OnContextMenu(CPoint(p.x, p.y));
    }

    void OnKey(wxKeyEvent& event)
    {
        event.Skip();
        if (m_grid)
            if (const UINT key = KuVirtualKey(event.GetKeyCode()))
                m_grid->OnKeyDown(key, KuModifiers(event));
    }

    void OnCharEvent(wxKeyEvent& event)
    {
        if (!m_grid)
            return;
        const wxChar ch = event.GetUnicodeKey();
        const UINT modifiers = KuModifiers(event);
        // Tab moves between a dialog's controls when the grid leaves it.
        if (ch == WXK_TAB && (!m_grid->GetHandleTabKey() || (modifiers & MK_CONTROL)))
        {
            event.Skip();
            return;
        }
        // Escape, Delete (handled as a key) and other control characters
        // start no edit.
        if (ch == WXK_NONE || ch == WXK_DELETE || (ch < 32 && ch != WXK_TAB && ch != WXK_RETURN && ch != WXK_BACK))
        {
            event.Skip();
            return;
        }
        m_grid->OnChar(static_cast<UINT>(ch), modifiers);
    }

    CKuGridCtrl* m_grid;
    wxTimer m_timer;
};

void WxGridLink::SetTimer(UINT_PTR, UINT ms)
{
    static_cast<GridWindow*>(m_window)->Timer().Start(static_cast<int>(ms));
}

void WxGridLink::KillTimer(UINT_PTR)
{
    static_cast<GridWindow*>(m_window)->Timer().Stop();
}

LRESULT WxGridLink::SendComboNotify(const GV_COMBONOTIFY& notify)
{
    wxWindow* target = m_grid && m_grid->GetOwner() ? m_grid->GetOwner() : m_window->GetParent();
    if (!target)
        return 0;
    CKuGridNotifyEvent event(EVT_KU_GRID_NOTIFY, m_window->GetId());
    event.SetEventObject(m_window);
    GV_NOTIFY header;
    header.hdr = notify.hdr;
    header.row = notify.row;
    header.column = notify.column;
    event.SetNotify(header);
    event.SetComboNotify(notify);
    target->GetEventHandler()->ProcessEvent(event);
    return event.GetResult();
}

LRESULT WxGridLink::SendContextMenuNotify(const GV_NOTIFY& notify, CPoint point)
{
    wxWindow* target = m_grid && m_grid->GetOwner() ? m_grid->GetOwner() : m_window->GetParent();
    if (!target)
        return 0;
    CKuGridNotifyEvent event(EVT_KU_GRID_NOTIFY, m_window->GetId());
    event.SetEventObject(m_window);
    event.SetNotify(notify);
    event.SetMenuPoint(wxPoint(point.x, point.y));
    target->GetEventHandler()->ProcessEvent(event);
    return event.GetResult();
}

void WxGridLink::PostClickCommand()
{
    wxWindow* target = m_grid && m_grid->GetOwner() ? m_grid->GetOwner() : m_window->GetParent();
    if (!target)
        return;
    auto* event = new CKuGridNotifyEvent(EVT_KU_GRID_NOTIFY, m_window->GetId());
    event->SetEventObject(m_window);
    GV_NOTIFY notify;
    notify.hdr.hwndFrom = m_grid;
    notify.hdr.idFrom = static_cast<UINT_PTR>(m_window->GetId());
    notify.hdr.code = 0;
    event->SetNotify(notify);
    target->GetEventHandler()->QueueEvent(event);
}

LRESULT WxGridLink::SendNotify(const GV_NOTIFY& notify)
{
    wxWindow* target = m_grid && m_grid->GetOwner() ? m_grid->GetOwner() : m_window->GetParent();
    if (!target)
        return 0;
    CKuGridNotifyEvent event(EVT_KU_GRID_NOTIFY, m_window->GetId());
    event.SetEventObject(m_window);
    event.SetNotify(notify);
    target->GetEventHandler()->ProcessEvent(event);
    return event.GetResult();
}
} // namespace

BOOL CKuGridCtrl::Create(const RECT& rect, wxWindow* parent, UINT id, DWORD style)
{
    if (!parent || m_wxWindow)
        return FALSE;
    long wxStyle = wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE;
    wxStyle |= (style & WS_BORDER) ? wxBORDER_SIMPLE : wxBORDER_NONE;
    if (style & WS_VSCROLL)
        wxStyle |= wxVSCROLL;
    if (style & WS_HSCROLL)
        wxStyle |= wxHSCROLL;
    auto* window = new GridWindow(this, parent, id, rect, wxStyle);
    auto link = std::make_unique<WxGridLink>(window);
    link->m_grid = this;
    m_wxWindow = window;
    AttachWindowLink(std::move(link), id, true);
    if (!(style & WS_VISIBLE) && style != 0)
        window->Hide();
    return TRUE;
}

void CKuGridCtrl::DestroyWindow()
{
    if (auto* window = dynamic_cast<GridWindow*>(m_wxWindow))
    {
        window->Detach();
        window->Destroy();
    }
    m_window.reset();
    m_wxWindow = nullptr;
}
