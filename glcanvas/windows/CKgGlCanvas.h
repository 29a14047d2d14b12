#pragma once
// The toolkit side of a view window: a wxGLCanvas that hands its paint, size,
// mouse, key, cursor, menu and timer events to a 2-D or 3-D view, and the
// peer through which the view reaches the canvas (GL context, focus, cursor,
// menus, the nested input loop, the value edit dialog). The canvas belongs
// to its wx parent, the peer to the view; each forgets the other when it goes.
#include "CKgContext.h"
#include "CKgWndPeer.h"

#include <wx/glcanvas.h>
#include <wx/timer.h>

#include <memory>

class CKgWnd2d;
class CKgWnd3d;
class CKgGlCanvas;

class CKgWxPeer : public CKgWndPeer, public CKgGlSurface
{
public:
    explicit CKgWxPeer(CKgGlCanvas* canvas) : m_canvas(canvas) {}
    ~CKgWxPeer() override;

    CKgGlCanvas* Canvas() const { return m_canvas; }
    void ForgetCanvas() { m_canvas = nullptr; }

    // CKgWndPeer
    CKgGlSurface* Surface() override { return this; }
    void GetClientSize(int& width, int& height) const override;
    bool HasFocus() const override;
    void SetFocus() override;
    bool Refresh() override;
    bool IsShiftDown() const override;
    bool IsMiddleButtonDown() const override;
    void SetCursor(CKgViewCursor cursor) override;
    CPoint ClientToScreen(CPoint pixel) const override;
    CPoint ScreenToClient(CPoint pixel) const override;
    CPoint CursorPos() const override;
    UINT TrackMenu(const std::vector<CKgMenuItem>& popup, CPoint screen) override;
    bool RunInputLoop(CKgInputTarget& target) override;
    int RunEditDialog(CKgEditValueRequest& request) override;
    void SetTimer(UINT id, UINT milliseconds) override;
    void KillTimer(UINT id) override;

    // CKgGlSurface: a compatibility-profile context of the canvas.
    bool CreateContext() override;
    bool MakeCurrent() override;
    void ReleaseCurrent() override {}
    void SwapBuffers() override;

private:
    CKgGlCanvas* m_canvas;
    std::unique_ptr<wxGLContext> m_context;
};

class CKgGlCanvas : public wxGLCanvas
{
public:
    // A canvas child of parent over area for one of the views.
    static std::unique_ptr<CKgWndPeer> Make(wxWindow* parent, const wxRect& area, int id, CKgWnd2d* view2d,
                                            CKgWnd3d* view3d);
    ~CKgGlCanvas() override;

    CKgWnd2d* View2d() const { return m_view2d; }
    CKgWnd3d* View3d() const { return m_view3d; }
    void ForgetPeer()
    {
        m_peer = nullptr;
        m_view2d = nullptr;
        m_view3d = nullptr;
    }
    wxTimer& Timer() { return m_timer; }

private:
    CKgGlCanvas(wxWindow* parent, const wxGLAttributes& attributes, const wxRect& area, int id);
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnSetCursor(wxSetCursorEvent& event);
    void OnTimer(wxTimerEvent& event);

    CKgWxPeer* m_peer = nullptr;
    CKgWnd2d* m_view2d = nullptr;
    CKgWnd3d* m_view3d = nullptr;
    wxTimer m_timer;
};

// Windows key codes of a wx key event (Enter 13, Escape 27, Space 32, arrows
// 37 to 40, F4 115); 0 for the others.
UINT KgWindowsKey(int wxKey);
