#pragma once
// What a view window needs of the GUI toolkit: the drawing surface, the
// client size, focus, repainting, cursors, the context menu, the nested input
// loop, the value edit dialog and a timer. The window target implements it
// over its toolkit; CKgMemoryPeer keeps a window in memory (previews, tests).
#include "CWnd.h"

#include <CPoint.h>

#include <deque>
#include <functional>
#include <vector>

class CKgGlSurface;

enum class CKgViewCursor
{
    Arrow,
    Cross,
    Pan,
    Zoom,
    Rotate
};

// One entry of a popup menu: a command (id and text), a separator (id 0 and
// no text) or a submenu (text and entries).
struct CKgMenuItem
{
    UINT id = 0;
    CString text;
    std::vector<CKgMenuItem> submenu;
};

// The value edit dialog's data: caption, value text, icon (opaque) and the
// parent window (null for none).
struct CKgEditValueRequest
{
    CString caption;
    CString value;
    const void* icon = nullptr;
    CWnd* parent = nullptr;
};

// Mouse message flags (buttons and keys held).
inline constexpr UINT kMkLButton = 0x0001;
inline constexpr UINT kMkShift = 0x0004;
inline constexpr UINT kMkMButton = 0x0010;

inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

// The window a nested input loop waits for.
class CKgInputTarget
{
public:
    virtual ~CKgInputTarget();
    // True once the input has ended (click, cancel).
    virtual bool InputSignalled() const = 0;
    // Enter, Escape or Space pressed in any window while the loop runs.
    virtual void InputLoopKey(int key) = 0;
};

class CKgWndPeer
{
public:
    virtual ~CKgWndPeer();

    // The surface the window's GL context draws on; null for none.
    virtual CKgGlSurface* Surface() = 0;
    // Non-zero: the context renders into its memory bitmap.
    virtual int MemoryMode() const { return 0; }
    virtual void GetClientSize(int& width, int& height) const = 0;
    virtual bool HasFocus() const = 0;
    virtual void SetFocus() = 0;
    // Asks for a repaint; true when the caller is to paint at once.
    virtual bool Refresh() = 0;
    virtual bool IsShiftDown() const { return false; }
    virtual bool IsMiddleButtonDown() const { return false; }
    virtual void SetCursor(CKgViewCursor) {}
    virtual CPoint ClientToScreen(CPoint pixel) const { return pixel; }
    virtual CPoint ScreenToClient(CPoint pixel) const { return pixel; }
    // The cursor in client pixels.
    virtual CPoint CursorPos() const = 0;
    // Shows the popup at the screen point; the chosen id, 0 for none.
    virtual UINT TrackMenu(const std::vector<CKgMenuItem>& popup, CPoint screen) = 0;
    // Keeps the application's events going until the target's input ends;
    // false when waiting failed.
    virtual bool RunInputLoop(CKgInputTarget& target) = 0;
    // Runs the value edit dialog; kIdOk or kIdCancel.
    virtual int RunEditDialog(CKgEditValueRequest& request) = 0;
    virtual void SetTimer(UINT id, UINT milliseconds) = 0;
    virtual void KillTimer(UINT id) = 0;
};

// A window in memory: the size it was created with, a focus flag, an optional
// surface (a caller's off-screen one), and the user's actions queued in
// advance: input-loop steps, menu choices and dialog answers.
class CKgMemoryPeer : public CKgWndPeer
{
public:
    CKgMemoryPeer(int width, int height, CKgGlSurface* surface = nullptr, int memoryMode = 0)
        : m_width(width), m_height(height), m_surface(surface), m_memoryMode(memoryMode)
    {
    }

    CKgGlSurface* Surface() override { return m_surface; }
    int MemoryMode() const override { return m_memoryMode; }
    void GetClientSize(int& width, int& height) const override;
    bool HasFocus() const override { return m_focus; }
    void SetFocus() override { m_focus = true; }
    bool Refresh() override;
    bool IsShiftDown() const override { return m_shift; }
    bool IsMiddleButtonDown() const override { return m_middle; }
    void SetCursor(CKgViewCursor cursor) override { m_cursor = cursor; }
    CPoint ClientToScreen(CPoint pixel) const override;
    CPoint ScreenToClient(CPoint pixel) const override;
    CPoint CursorPos() const override { return m_cursorPos; }
    UINT TrackMenu(const std::vector<CKgMenuItem>& popup, CPoint screen) override;
    // Runs the queued steps one by one until the input ends; false when they
    // run out first.
    bool RunInputLoop(CKgInputTarget& target) override;
    int RunEditDialog(CKgEditValueRequest& request) override;
    void SetTimer(UINT id, UINT milliseconds) override;
    void KillTimer(UINT id) override;

    void Resize(int width, int height);
    void SetFocusFlag(bool on) { m_focus = on; }
    void SetShift(bool on) { m_shift = on; }
    void SetMiddleButton(bool on) { m_middle = on; }
    void SetCursorPos(CPoint pixel) { m_cursorPos = pixel; }
    // Origin of the client area on the screen.
    void SetScreenOrigin(CPoint origin) { m_origin = origin; }
    void QueueInput(std::function<void()> step) { m_steps.push_back(std::move(step)); }
    size_t QueuedInput() const { return m_steps.size(); }
    // The id TrackMenu answers (0 none); the last popup shown.
    void SetMenuChoice(UINT id) { m_menuChoice = id; }
    const std::vector<CKgMenuItem>& LastMenu() const { return m_lastMenu; }
    int MenuCount() const { return m_menus; }
    // The dialog's answer; without one the dialog is cancelled.
    void SetDialog(std::function<int(CKgEditValueRequest&)> answer) { m_dialog = std::move(answer); }
    int DialogCount() const { return m_dialogs; }
    int RefreshCount() const { return m_refreshes; }
    CKgViewCursor Cursor() const { return m_cursor; }
    // Interval of a running timer, 0 for none.
    UINT Timer(UINT id) const;

private:
    int m_width;
    int m_height;
    CKgGlSurface* m_surface;
    int m_memoryMode;
    bool m_focus = false;
    bool m_shift = false;
    bool m_middle = false;
    CPoint m_cursorPos;
    CPoint m_origin;
    CKgViewCursor m_cursor = CKgViewCursor::Arrow;
    std::deque<std::function<void()>> m_steps;
    UINT m_menuChoice = 0;
    std::vector<CKgMenuItem> m_lastMenu;
    int m_menus = 0;
    std::function<int(CKgEditValueRequest&)> m_dialog;
    int m_dialogs = 0;
    int m_refreshes = 0;
    std::vector<std::pair<UINT, UINT>> m_timers;
};
