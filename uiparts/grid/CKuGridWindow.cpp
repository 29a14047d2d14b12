// The grid's window over wxWidgets: painting through a CKuGridDC on the
// window, scroll bars, wheel and size events, text measurement and the
// notification event to the owner.
#include "CKuGridCtrl.h"
#include "KuGridNotifyEvent.h"
#include "KuGridWxDC.h"

#include <wx/control.h>
#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/settings.h>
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

wxString ToWx(const CString& text)
{
    return wxString::FromUTF8(text.ToUtf8());
}

class WxGridDC : public CKuGridDC
{
public:
    WxGridDC(wxDC& dc, const CRect& clip) : m_dc(dc), m_clip(clip) {}

    bool GetClipBox(CRect& clip) const override
    {
        clip = m_clip;
        return !m_clip.IsRectEmpty();
    }

    void FillSolidRect(const CRect& r, COLORREF colour) override
    {
        if (r.IsRectEmpty())
            return;
        m_dc.SetPen(*wxTRANSPARENT_PEN);
        m_dc.SetBrush(wxBrush(KuWxColour(colour)));
        m_dc.DrawRectangle(r.left, r.top, r.Width(), r.Height());
    }

    void Line(CPoint from, CPoint to, COLORREF colour) override
    {
        // Axis-parallel lines as one-pixel rectangles, so that every
        // back-end sets exactly the pixels up to, not including, the end.
        if (from.y == to.y)
            FillSolidRect(from.x <= to.x ? CRect(from.x, from.y, to.x, from.y + 1)
                                         : CRect(to.x + 1, from.y, from.x + 1, from.y + 1),
                          colour);
        else if (from.x == to.x)
            FillSolidRect(from.y <= to.y ? CRect(from.x, from.y, from.x + 1, to.y)
                                         : CRect(from.x, to.y + 1, from.x + 1, from.y + 1),
                          colour);
        else
        {
            m_dc.SetPen(wxPen(KuWxColour(colour), 1));
            m_dc.DrawLine(from.x, from.y, to.x, to.y);
        }
    }

    void SelectFont(const LOGFONTW& font) override { m_dc.SetFont(KuMakeWxFont(font)); }
    void SetTextColour(COLORREF colour) override { m_dc.SetTextForeground(KuWxColour(colour)); }

    void DrawText(const CString& text, const CRect& rect, UINT format) override
    {
        if (rect.IsRectEmpty() || text.IsEmpty())
            return;
        wxDCClipper clipper(m_dc, wxRect(rect.left, rect.top, rect.Width(), rect.Height()));
        m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        wxString label = ToWx(text);
        int align = 0;
        if (format & DT_CENTER)
            align |= wxALIGN_CENTER_HORIZONTAL;
        else if (format & DT_RIGHT)
            align |= wxALIGN_RIGHT;
        if (format & DT_SINGLELINE)
        {
            label.Replace("\n", " ");
            if (format & DT_VCENTER)
                align |= wxALIGN_CENTER_VERTICAL;
            else if (format & DT_BOTTOM)
                align |= wxALIGN_BOTTOM;
            if (format & DT_END_ELLIPSIS)
                label = wxControl::Ellipsize(label, m_dc, wxELLIPSIZE_END, rect.Width());
        }
        m_dc.DrawLabel(label, wxRect(rect.left, rect.top, rect.Width(), rect.Height()), align);
    }

private:
    wxDC& m_dc;
    CRect m_clip;
};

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
    std::unique_ptr<CKuGridDC> GetDC() override { return nullptr; }

    bool HasFocus() const override { return m_window->HasFocus(); }
    // GTK cannot focus a window whose frame is still being mapped (as
    // while the first size event runs): the focus moves once the events
    // in hand are done.
    void SetFocus() override
    {
        wxWindow* window = m_window;
        window->CallAfter([window] {
            if (window->IsShownOnScreen())
                window->SetFocus();
        });
    }

    LRESULT SendNotify(const GV_NOTIFY& notify) override;

    CKuGridCtrl* m_grid = nullptr;
    wxWindow* m_owner = nullptr;

private:
    wxWindow* m_window;
};

class GridWindow : public wxWindow
{
public:
    GridWindow(CKuGridCtrl* grid, wxWindow* parent, UINT id, const RECT& rect, long style)
        : m_grid(grid)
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
    }

    ~GridWindow() override
    {
        if (m_grid)
            m_grid->OnWindowDestroyed();
    }

    void Detach() { m_grid = nullptr; }
    bool AcceptsFocus() const override { return true; }

private:
    void OnPaint(wxPaintEvent&)
    {
        const wxRect box = GetUpdateRegion().GetBox();
        const CRect clip(box.x, box.y, box.x + box.width, box.y + box.height);
        if (m_grid && m_grid->GetDoubleBuffering())
        {
            wxBufferedPaintDC dc(this);
            m_grid->OnDraw(KuMakeGridDC(dc, clip).get());
        }
        else
        {
            wxPaintDC dc(this);
            if (m_grid)
                m_grid->OnDraw(KuMakeGridDC(dc, clip).get());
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

    CKuGridCtrl* m_grid;
};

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

wxColour KuWxColour(COLORREF colour)
{
    return wxColour(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

wxFont KuMakeWxFont(const LOGFONTW& font)
{
    wxFont result = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    const std::string face = LogFontFaceName(font);
    if (!face.empty() && face != "System")
        result.SetFaceName(wxString::FromUTF8(face));
    if (font.lfHeight > 0)
        result.SetPixelSize(wxSize(0, std::max(1, font.lfHeight * 3 / 4)));
    else if (font.lfHeight < 0)
        result.SetPixelSize(wxSize(0, -font.lfHeight));
    if (font.lfWeight > 0)
        result.SetNumericWeight(std::clamp<int>(font.lfWeight, 1, 1000));
    result.SetStyle(font.lfItalic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
    result.SetUnderlined(font.lfUnderline != 0);
    result.SetStrikethrough(font.lfStrikeOut != 0);
    return result;
}

std::unique_ptr<CKuGridDC> KuMakeGridDC(wxDC& dc, const CRect& clip)
{
    return std::make_unique<WxGridDC>(dc, clip);
}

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
