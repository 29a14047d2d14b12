#pragma once
// The 3-D view window: shows a drawing database turned about the centre of
// its extents, with depth test and optional lighting; pans, zooms and rotates
// with the mouse, offers standard and isometric views, filled or wire-frame
// polygons and an automatic turn from its context menu.
#include "CKgEnum.h"
#include "CKgWndPeer.h"
#include "CKmPoint3d.h"
#include "CWnd.h"

#include <CPoint.h>

#include <memory>

class CKgContext3d;
class CKgDatabase;

class CKgWnd3d : public CWnd
{
public:
    enum MenuCommand : UINT
    {
        kMenuRotate = 32782,
        kMenuLeft = 32806,
        kMenuRight = 32807,
        kMenuTop = 32808,
        kMenuBottom = 32809,
        kMenuFront = 32810,
        kMenuBack = 32811,
        kMenuChangeMode = 32812,
        kMenuSouthWest = 32813,
        kMenuSouthEast = 32814,
        kMenuPlay = 32822,
        kMenuStop = 32823,
        kMenuPan = 32789,
        kMenuZoom = 32790
    };
    static constexpr UINT kPlayTimer = 1;

    CKgWnd3d();
    ~CKgWnd3d() override;

    virtual int Create(const wchar_t* className, const wchar_t* windowName, DWORD style, const RECT& rect, CWnd* parent,
                       UINT id, CCreateContext* context);
    virtual int Create(DWORD style, const RECT& rect, CWnd* parent, UINT id, CCreateContext* context);
    void OnDestroy();

    CKgEnum::ErrorStatus CreateDatabase(bool release);
    CKgEnum::ErrorStatus LinkDatabase(CKgDatabase* database, bool release);
    CKgDatabase* Database() const { return m_database; }
    bool IsReleaseDatabase() const { return m_releaseDatabase; }
    CKgContext3d* Context() const { return m_context.get(); }
    CKgWndPeer* Peer() const { return m_peer.get(); }
    bool Filled() const { return m_filled; }
    int Mode() const { return m_mode; }

    CKgEnum::ErrorStatus SetZoomAllFactor(double factor);
    CKgEnum::ErrorStatus GetBackgroundColor(int& colorIndex) const;
    CKgEnum::ErrorStatus SetBackgroundColor(int colorIndex);
    void ChangeMode();
    void Pan() { m_mode = CKgEnum::ViewPan; }
    void Zoom() { m_mode = CKgEnum::ViewZoom; }
    void Rotate(CPoint) { m_mode = CKgEnum::ViewRotate; }
    void ViewType(CKgEnum::ViewStatus view);
    CKgEnum::ViewStatus GetViewStatus() const { return static_cast<CKgEnum::ViewStatus>(m_savedMode); }
    CKgEnum::ErrorStatus EnableLight(bool on);
    CKgEnum::ErrorStatus SetPtLight(CKmPoint3d point);

    void OnPaint();
    void OnSize(UINT type, int cx, int cy);
    void OnMouseMove(UINT flags, CPoint pixel);
    bool OnMouseWheel(UINT flags, short delta, CPoint screen);
    void OnMButtonDown(UINT flags, CPoint pixel);
    void OnMButtonUp(UINT flags, CPoint pixel);
    void OnLButtonDown(UINT flags, CPoint pixel);
    void OnContextMenu(CWnd* window, CPoint screen);
    void OnTimer(UINT_PTR id);
    bool OnSetCursor();
    // Enter is consumed, arrows pan 10 pixels; true when consumed.
    virtual bool PreTranslateKeyDown(UINT key);
    void Redraw();

    static std::vector<CKgMenuItem> ContextMenu();

protected:
    void GetWndSize(int& width, int& height) const;
    void UpdateViewCursor();
    void MouseMove_Rotate(UINT flags, CPoint pixel);

private:
    void ReleaseDatabase();
    void SetRotation(double x, double y, double z);

    std::unique_ptr<CKgWndPeer> m_peer;
    std::unique_ptr<CKgContext3d> m_context;
    bool m_contextReady = false;
    bool m_filled = true;
    CKgDatabase* m_database = nullptr;
    bool m_releaseDatabase = false;
    CPoint m_lastMouse;
    int m_mode = 0;
    int m_savedMode = 0;
};
