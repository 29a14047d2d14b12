#include "CKgGlCanvas.h"

#include "CKgEditValueDlg.h"
#include "CKgSketchWnd.h"
#include "CKgViewCursors.h"
#include "CKgWnd2d.h"
#include "CKgWnd3d.h"
#include "CKgWxWindow.h"

#include <wx/dcclient.h>
#include <wx/evtloop.h>
#include <wx/menu.h>
#include <wx/utils.h>

UINT KgWindowsKey(int wxKey)
{
    switch (wxKey)
    {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        return 13;
    case WXK_ESCAPE:
        return 27;
    case WXK_SPACE:
        return 32;
    case WXK_LEFT:
        return 37;
    case WXK_UP:
        return 38;
    case WXK_RIGHT:
        return 39;
    case WXK_DOWN:
        return 40;
    case WXK_F4:
        return 115;
    default:
        return 0;
    }
}

namespace
{
CPoint ToPoint(const wxPoint& p)
{
    return CPoint(p.x, p.y);
}

UINT MouseFlags(const wxMouseState& state)
{
    UINT flags = 0;
    if (state.LeftIsDown())
        flags |= kMkLButton;
    if (state.MiddleIsDown())
        flags |= kMkMButton;
    if (state.ShiftDown())
        flags |= kMkShift;
    return flags;
}

void FillMenu(wxMenu& menu, const std::vector<CKgMenuItem>& items)
{
    for (const CKgMenuItem& item : items)
    {
        if (!item.submenu.empty())
        {
            auto* sub = new wxMenu;
            FillMenu(*sub, item.submenu);
            menu.AppendSubMenu(sub, wxString(item.text.GetString()));
        }
        else if (item.id == 0)
            menu.AppendSeparator();
        else
            menu.Append(static_cast<int>(item.id), wxString(item.text.GetString()));
    }
}

// Enter, Escape and Space pressed in any window while an input runs.
class InputKeyFilter : public wxEventFilter
{
public:
    explicit InputKeyFilter(CKgInputTarget& target) : m_target(target) { wxEvtHandler::AddFilter(this); }
    ~InputKeyFilter() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_KEY_DOWN)
        {
            const UINT key = KgWindowsKey(static_cast<wxKeyEvent&>(event).GetKeyCode());
            if (key == 13 || key == 27 || key == 32)
                m_target.InputLoopKey(static_cast<int>(key));
        }
        return Event_Skip;
    }

private:
    CKgInputTarget& m_target;
};
} // namespace

// --- peer ---

CKgWxPeer::~CKgWxPeer()
{
    if (m_canvas)
    {
        m_canvas->ForgetPeer();
        m_canvas->Destroy();
    }
}

void CKgWxPeer::GetClientSize(int& width, int& height) const
{
    width = 0;
    height = 0;
    if (m_canvas)
        m_canvas->GetClientSize(&width, &height);
}

bool CKgWxPeer::HasFocus() const
{
    return m_canvas && m_canvas->HasFocus();
}

void CKgWxPeer::SetFocus()
{
    if (m_canvas)
        m_canvas->SetFocus();
}

bool CKgWxPeer::Refresh()
{
    if (m_canvas)
        m_canvas->Refresh(false);
    return false;
}

bool CKgWxPeer::IsShiftDown() const
{
    return wxGetKeyState(WXK_SHIFT);
}

bool CKgWxPeer::IsMiddleButtonDown() const
{
    return wxGetMouseState().MiddleIsDown();
}

void CKgWxPeer::SetCursor(CKgViewCursor cursor)
{
    if (m_canvas)
        m_canvas->SetCursor(KgViewCursor(cursor));
}

CPoint CKgWxPeer::ClientToScreen(CPoint pixel) const
{
    return m_canvas ? ToPoint(m_canvas->ClientToScreen(wxPoint(pixel.x, pixel.y))) : pixel;
}

CPoint CKgWxPeer::ScreenToClient(CPoint pixel) const
{
    return m_canvas ? ToPoint(m_canvas->ScreenToClient(wxPoint(pixel.x, pixel.y))) : pixel;
}

CPoint CKgWxPeer::CursorPos() const
{
    return ScreenToClient(ToPoint(wxGetMousePosition()));
}

UINT CKgWxPeer::TrackMenu(const std::vector<CKgMenuItem>& popup, CPoint screen)
{
    if (!m_canvas)
        return 0;
    wxMenu menu;
    FillMenu(menu, popup);
    const int chosen =
        m_canvas->GetPopupMenuSelectionFromUser(menu, m_canvas->ScreenToClient(wxPoint(screen.x, screen.y)));
    return chosen == wxID_NONE ? 0 : static_cast<UINT>(chosen);
}

bool CKgWxPeer::RunInputLoop(CKgInputTarget& target)
{
    InputKeyFilter filter(target);
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    // Until the click, the key or the window's end signals the input.
    while (!target.InputSignalled())
    {
        if (loop.DispatchTimeout(50) < 0 && !loop.Pending())
            loop.ProcessIdle();
    }
    return true;
}

int CKgWxPeer::RunEditDialog(CKgEditValueRequest& request)
{
    const CKgWxWindow* parent = dynamic_cast<const CKgWxWindow*>(request.parent);
    CKgEditValueDlg dialog(parent ? parent->Window() : nullptr);
    dialog.m_hIcon = static_cast<const wxIcon*>(request.icon);
    dialog.m_strValue = request.value;
    dialog.m_strCaption = request.caption;
    if (dialog.DoModal() != wxID_OK)
        return kIdCancel;
    request.value = dialog.m_strValue;
    return kIdOk;
}

void CKgWxPeer::SetTimer(UINT, UINT milliseconds)
{
    if (m_canvas)
        m_canvas->Timer().Start(static_cast<int>(milliseconds));
}

void CKgWxPeer::KillTimer(UINT)
{
    if (m_canvas)
        m_canvas->Timer().Stop();
}

bool CKgWxPeer::CreateContext()
{
    if (!m_canvas)
        return false;
    wxGLContextAttrs attributes;
    attributes.PlatformDefaults().CompatibilityProfile().EndList();
    m_context = std::make_unique<wxGLContext>(m_canvas, nullptr, &attributes);
    if (!m_context->IsOK())
    {
        m_context.reset();
        return false;
    }
    return true;
}

bool CKgWxPeer::MakeCurrent()
{
    // A canvas not on the screen yet has no drawable.
    if (!m_canvas || !m_context || !m_canvas->IsShownOnScreen())
        return false;
    return m_canvas->SetCurrent(*m_context);
}

void CKgWxPeer::SwapBuffers()
{
    if (m_canvas && m_canvas->IsShownOnScreen())
        m_canvas->SwapBuffers();
}

// --- canvas ---

std::unique_ptr<CKgWndPeer> CKgGlCanvas::Make(wxWindow* parent, const wxRect& area, int id, CKgWnd2d* view2d,
                                              CKgWnd3d* view3d)
{
    wxGLAttributes attributes;
    attributes.PlatformDefaults().RGBA().DoubleBuffer().Depth(24).EndList();
    auto* canvas = new CKgGlCanvas(parent, attributes, area, id);
    auto peer = std::make_unique<CKgWxPeer>(canvas);
    canvas->m_peer = peer.get();
    canvas->m_view2d = view2d;
    canvas->m_view3d = view3d;
    return peer;
}

CKgGlCanvas::CKgGlCanvas(wxWindow* parent, const wxGLAttributes& attributes, const wxRect& area, int id)
    : wxGLCanvas(parent, attributes, id, area.GetPosition(), area.GetSize(), wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE),
      m_timer(this)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CKgGlCanvas::OnPaint, this);
    Bind(wxEVT_SIZE, &CKgGlCanvas::OnSize, this);
    for (const auto& type :
         {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_MIDDLE_DCLICK})
        Bind(type, &CKgGlCanvas::OnMouse, this);
    Bind(wxEVT_MOUSEWHEEL, &CKgGlCanvas::OnWheel, this);
    Bind(wxEVT_KEY_DOWN, &CKgGlCanvas::OnKeyDown, this);
    Bind(wxEVT_CONTEXT_MENU, &CKgGlCanvas::OnContextMenu, this);
    Bind(wxEVT_SET_CURSOR, &CKgGlCanvas::OnSetCursor, this);
    Bind(wxEVT_TIMER, &CKgGlCanvas::OnTimer, this);
}

CKgGlCanvas::~CKgGlCanvas()
{
    m_timer.Stop();
    if (m_view2d)
        m_view2d->OnDestroy();
    if (m_view3d)
        m_view3d->OnDestroy();
    if (m_peer)
        m_peer->ForgetCanvas();
}

void CKgGlCanvas::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    if (m_view2d)
        m_view2d->OnPaint();
    if (m_view3d)
        m_view3d->OnPaint();
}

void CKgGlCanvas::OnSize(wxSizeEvent& event)
{
    const wxSize size = event.GetSize();
    if (m_view2d)
        m_view2d->OnSize(0, size.x, size.y);
    if (m_view3d)
        m_view3d->OnSize(0, size.x, size.y);
    Refresh(false);
    event.Skip();
}

void CKgGlCanvas::OnMouse(wxMouseEvent& event)
{
    const CPoint p = ToPoint(event.GetPosition());
    const UINT flags = MouseFlags(event);
    const wxEventType type = event.GetEventType();
    if (m_view2d)
    {
        if (type == wxEVT_MOTION)
            m_view2d->OnMouseMove(flags, p);
        else if (type == wxEVT_LEFT_DOWN)
            m_view2d->OnLButtonDown(flags, p);
        else if (type == wxEVT_LEFT_DCLICK)
        {
            if (auto* sketch = dynamic_cast<CKgSketchWnd*>(m_view2d))
                sketch->OnLButtonDblClk(flags, p);
        }
        else if (type == wxEVT_MIDDLE_DOWN)
            m_view2d->OnMButtonDown(flags, p);
        else if (type == wxEVT_MIDDLE_UP)
            m_view2d->OnMButtonUp(flags, p);
        else if (type == wxEVT_MIDDLE_DCLICK)
            m_view2d->OnMButtonDblClk(flags, p);
    }
    else if (m_view3d)
    {
        if (type == wxEVT_MOTION)
            m_view3d->OnMouseMove(flags, p);
        else if (type == wxEVT_LEFT_DOWN)
            m_view3d->OnLButtonDown(flags, p);
        else if (type == wxEVT_MIDDLE_DOWN)
            m_view3d->OnMButtonDown(flags, p);
        else if (type == wxEVT_MIDDLE_UP)
            m_view3d->OnMButtonUp(flags, p);
    }
    event.Skip();
}

void CKgGlCanvas::OnWheel(wxMouseEvent& event)
{
    const wxPoint screen = ClientToScreen(event.GetPosition());
    const short delta = static_cast<short>(event.GetWheelRotation());
    if (m_view2d)
        m_view2d->OnMouseWheel(MouseFlags(event), delta, CPoint(screen.x, screen.y));
    else if (m_view3d)
        m_view3d->OnMouseWheel(MouseFlags(event), delta, CPoint(screen.x, screen.y));
}

void CKgGlCanvas::OnKeyDown(wxKeyEvent& event)
{
    const UINT key = KgWindowsKey(event.GetKeyCode());
    if (key && m_view2d && m_view2d->PreTranslateKeyDown(key))
        return;
    if (key && m_view3d && m_view3d->PreTranslateKeyDown(key))
        return;
    if (m_view2d)
        m_view2d->OnKeyDown(key, 1, 0);
    event.Skip();
}

void CKgGlCanvas::OnContextMenu(wxContextMenuEvent& event)
{
    wxPoint screen = event.GetPosition();
    if (screen == wxDefaultPosition)
        screen = wxGetMousePosition();
    if (m_view2d)
        m_view2d->OnContextMenu(m_view2d, CPoint(screen.x, screen.y));
    else if (m_view3d)
        m_view3d->OnContextMenu(m_view3d, CPoint(screen.x, screen.y));
}

void CKgGlCanvas::OnSetCursor(wxSetCursorEvent& event)
{
    if (m_view2d)
        m_view2d->OnSetCursor();
    else if (m_view3d)
        m_view3d->OnSetCursor();
    event.Skip();
}

void CKgGlCanvas::OnTimer(wxTimerEvent&)
{
    if (m_view3d)
        m_view3d->OnTimer(CKgWnd3d::kPlayTimer);
}
