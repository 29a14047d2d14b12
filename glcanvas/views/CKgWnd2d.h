#pragma once
// The 2-D view window: shows one drawing database through a rendering
// context, pans and zooms with mouse, keys and context menu, positions the
// status text, selects entities, takes points and drags with object snap and
// orthogonal mode, measures and draws lines, circles, rectangles and polygons,
// and notifies its parent. The toolkit's events reach it through the On...
// handlers; what it needs of the toolkit goes through its peer.
#include "CKgEnum.h"
#include "CKgWndPeer.h"
#include "CKmPoint3d.h"
#include "CKmVector3d.h"
#include "CWnd.h"

#include <CPoint.h>

#include <memory>

class CKgContext;
class CKgDatabase;
class CKgDrag;
class CKgLine;
class CKgCircle;
class CKgPolyline;
class CKgPolygon;
class CKgArc;
class CKgShape;
class CKgMutual;
class CKgRegulate;

// Notification codes to the parent.
inline constexpr int kKgNotifyDimensionEdited = 1025;
inline constexpr int kKgNotifySelectionChanged = 1026;
inline constexpr int kKgNotifyContextMenu = 1027;
inline constexpr int kKgNotifyDoubleClick = 1028;

class CKgWnd2d : public CWnd, public CKgInputTarget
{
public:
    // Commands of the window's context menu.
    enum MenuCommand : UINT
    {
        kMenuPan = 32772,
        kMenuZoom = 32774,
        kMenuZoomAll = 32776,
        kMenuZoomWindow = 32778,
        kMenuWait = 32780
    };
    // Last-command values repeated by Enter and Space.
    enum LastCommand
    {
        kCmdWait = 1,
        kCmdPan = 2,
        kCmdZoom = 3,
        kCmdZoomWindow = 4,
        kCmdZoomAll = 5,
        kCmdDistance = 10,
        kCmdCoordinate = 11,
        kCmdLine = 20,
        kCmdCircle = 21,
        kCmdRectangle = 24,
        kCmdPolygon = 25
    };

    CKgWnd2d();
    ~CKgWnd2d() override;

    // 1 when the window was made, 0 when the toolkit gave none.
    virtual int Create(const wchar_t* className, const wchar_t* windowName, DWORD style, const RECT& rect, CWnd* parent,
                       UINT id, CCreateContext* context);
    int Create(DWORD style, const RECT& rect, CWnd* parent, UINT id, CCreateContext* context);
    // The toolkit's window is gone: the context goes with it, and a running
    // input ends as cancelled.
    void OnDestroy();

    CKgEnum::ErrorStatus CreateDatabase(bool release);
    CKgEnum::ErrorStatus LinkDatabase(CKgDatabase* database, bool release);
    CKgDatabase* Database() const { return m_database; }
    bool IsReleaseDatabase() const { return m_releaseDatabase; }
    CKgContext* Context() const { return m_context.get(); }
    CKgWndPeer* Peer() const { return m_peer.get(); }

    // View.
    void ZoomAll();
    void Pan();
    void Zoom();
    void ZoomWindow();
    void Wait();
    CKgEnum::ErrorStatus SetZoomAllFactor(double factor);
    CKgEnum::ErrorStatus GetBackgroundColor(int& colorIndex) const;
    CKgEnum::ErrorStatus SetBackgroundColor(int colorIndex);
    CKmPoint3d GetViewPoint(CPoint pixel) const;
    CPoint GetScreenPoint(CKmPoint3d world) const;
    void SetViewCoordOffset(const CKmVector3d& offset) { m_viewOffset = offset; }
    CKmVector3d GetViewCoordOffset() const { return m_viewOffset; }
    CKgEnum::ViewStatus GetViewStatus() const { return static_cast<CKgEnum::ViewStatus>(m_savedMode); }
    // The current interaction mode.
    int Mode() const { return m_mode; }
    void SetShowContextMenu(int on) { m_showContextMenu = on; }
    int ShowContextMenu() const { return m_showContextMenu; }
    int LastCommandRun() const { return m_lastCommand; }

    // Status overlay.
    void SetStatus(int state);
    int HasStatus() const;
    void SetStatusText(const CString& text);
    CString GetStatusText() const;
    CKgEnum::ErrorStatus SetStatusTextHeight(int pixels);
    int StatusTextHeight() const;
    // Alignments outside 0 to 8 count as 6 (top right).
    void SetStatusAlign(CKgEnum::AlignType align);
    CKgEnum::AlignType GetStatusAlign() const { return m_statusAlign; }
    void SetStatusOffset(CPoint offset);
    CPoint GetStatusOffset() const { return m_statusOffset; }
    CPoint GetStatusPixel() const { return m_statusPixel; }

    // Selection.
    void SetSelectAddMode(int mode) { m_selectAddMode = mode; }
    int GetSelectAddMode() const { return m_selectAddMode; }
    void SetAllowSingleSelect(int on);
    int GetAllowSingleSelect() const { return (m_allowSelect & 1) ? 1 : 0; }
    void SetAllowMultSelect(int on);
    int GetAllowMultSelect() const { return (m_allowSelect & 2) ? 2 : 0; }
    int SelectEntity(CPoint corner1, CPoint corner2, CKgEnum::SelectMode mode, CKmPoint3d* world1, CKmPoint3d* world2);
    void CancelSelect();

    // Object snap and orthogonal mode.
    void SetOsnap(int on);
    int GetOsnap() const;
    void SetOrth(int on);
    int GetOrth() const;
    // point kept on the horizontal or vertical through base, whichever is
    // nearer to its direction (a tie is horizontal).
    static CKmPoint3d GetOrthPt(CKmPoint3d point, CKmPoint3d base);

    // Input and commands: 0, or 9 when the user cancelled.
    CKgEnum::ErrorStatus GetPoint(CKmPoint3d& result, const CKmPoint3d* base, const CString& prompt);
    CKgEnum::ErrorStatus Drag(const CString& prompt);
    int AddDrag(CKgDrag* drag, int* index);
    CKgDrag* GetDrag(int index) const;
    // The distance (times the measurement scale) is written too.
    CKgEnum::ErrorStatus KgGetDistantce(double* distance, CKmPoint3d* first, CKmPoint3d* second);
    CKgEnum::ErrorStatus KgGetCoordinate(CKmPoint3d* point);
    // The pointer arguments are not written.
    CKgEnum::ErrorStatus KgDrawLine(CKgLine*& line);
    CKgEnum::ErrorStatus KgDrawCircle(CKgCircle*& circle);
    CKgEnum::ErrorStatus KgDrawRectangle(CKgPolyline*& rectangle);
    CKgEnum::ErrorStatus KgDrawPolygon(CKgPolygon*& polygon);
    CKgEnum::ErrorStatus KgDrawArc(CKgArc*&) { return CKgEnum::eOk; }
    CKgEnum::ErrorStatus KgDrawPolyline(CKgPolyline*&) { return CKgEnum::eOk; }
    CKgEnum::ErrorStatus KgDrawShape(const CString&, CKgShape*&) { return CKgEnum::eOk; }
    CKgEnum::ErrorStatus CancelAllCommand();
    void DoLastCommand();
    bool HasCommandRun() const;
    void SetMeasurementScale(double scale) { m_measurementScale = scale; }
    double GetMeasurementScale() const { return m_measurementScale; }
    void SetMutual(CKgMutual* mutual);
    CKgMutual* GetMutual() const { return m_mutual; }

    // Toolkit events (client pixels, kMk... flags).
    void OnPaint();
    void OnSize(UINT type, int cx, int cy);
    void OnMouseMove(UINT flags, CPoint pixel);
    void OnLButtonDown(UINT flags, CPoint pixel);
    void OnMButtonDown(UINT flags, CPoint pixel);
    void OnMButtonUp(UINT flags, CPoint pixel);
    void OnMButtonDblClk(UINT flags, CPoint pixel);
    // delta > 0 zooms in about the cursor; always handled.
    bool OnMouseWheel(UINT flags, short delta, CPoint screen);
    void OnContextMenu(CWnd* window, CPoint screen);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    bool OnSetCursor();
    // A key pressed while the window has the focus, before it is dispatched:
    // true when the window consumed it.
    virtual bool PreTranslateKeyDown(UINT key);
    // Repaints through the toolkit (at once in memory).
    void Redraw();

    // The nested input loop's questions: has the input ended, and a key
    // (Enter, Escape, Space cancel it).
    bool InputSignalled() const override { return m_inputEvent; }
    void InputLoopKey(int key) override;

    // The popup of the context menu.
    static std::vector<CKgMenuItem> ContextMenu();

protected:
    virtual double GetDistScale() const { return m_measurementScale; }
    void GetWndSize(int& width, int& height) const;
    void CalStatusPos();
    INT_PTR SendMessageToParent(int code, void* data) const;
    void UpdateViewCursor();
    void UpdateOsnapSize();
    void StartOsnap();
    void EndOsnap();
    int DoSelectEntity(CPoint corner1, CPoint corner2, CKmPoint3d* world1, CKmPoint3d* world2);
    int DoSelectEntity(CPoint pixel);
    CKgEnum::SelectMode SelectModeNow() const;
    int CanOpertator(int report) const;
    void DoDirect(UINT key);
    // The message cut to 255 characters, "[视图]" in front, to the mutual.
    void KgPrintf(const CString& message) const;
    bool HasWindow() const { return m_peer != nullptr; }
    bool HasFocus() const { return m_peer && m_peer->HasFocus(); }
    void TakeFocus();

private:
    int DoEscape();
    void SignalCancel();
    // Runs the nested loop; a failed wait counts as the click.
    void WaitInput();
    CKgEnum::ErrorStatus RunDragCommand(const CString& prompt, int command,
                                        const std::function<CKgDrag*(const CKmPoint3d&)>& make, bool repeat);
    void ReleaseDatabase();
    void OnWindowZoomClick(CPoint pixel);
    void OnSelectClick(CPoint pixel);

    std::unique_ptr<CKgWndPeer> m_peer;
    std::unique_ptr<CKgContext> m_context;
    CKgDatabase* m_database = nullptr;
    CKgRegulate* m_regulate = nullptr;
    bool m_releaseDatabase = false;
    CPoint m_lastMouse;
    CPoint m_zoomFirst{-1, -1};
    CPoint m_selectStartPixel;
    CKmPoint3d m_selectStart;
    int m_mode = 0;
    int m_savedMode = 0;
    CKgMutual* m_mutual = nullptr;
    int m_selectAddMode = 0;
    int m_allowSelect = 0;
    int m_showContextMenu = 1;
    bool m_inputEvent = false;
    int m_inputCancelled = 0;
    bool m_contextReady = false;
    double m_measurementScale = 1.0;
    CKgEnum::AlignType m_statusAlign = CKgEnum::AlignTypeRightTop;
    CPoint m_statusOffset{-100, 20};
    CPoint m_statusPixel;
    int m_lastCommand = 0;
    CKmVector3d m_viewOffset;
};

// A 2-D view window of drawings; adds nothing.
class CKgDrawingWnd : public CKgWnd2d
{
public:
    CKgDrawingWnd() = default;
    ~CKgDrawingWnd() override = default;
};
