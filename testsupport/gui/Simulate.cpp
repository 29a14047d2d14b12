#include "Simulate.h"

#include "EventWait.h"
#include "Screenshot.h"

#include <wx/settings.h>
#include <wx/gdicmn.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

void Settle()
{
    WaitForIdle();
}

void ClickAt(const wxPoint& screen, bool twice)
{
    ClickAt([&screen] { return screen; }, twice);
}

void ClickAt(const std::function<wxPoint()>& where, bool twice)
{
    static auto last = std::chrono::steady_clock::time_point();
    const int doubleClickMs = std::max(wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC), 500);
    const auto free = last + std::chrono::milliseconds(doubleClickMs + 100);
    WaitUntil([&] { return std::chrono::steady_clock::now() >= free; }, std::chrono::milliseconds(doubleClickMs + 200));
    wxUIActionSimulator sim;
    sim.MouseMove(where());
    Settle();
    if (twice)
        sim.MouseDblClick();
    else
        sim.MouseClick();
    Settle();
    last = std::chrono::steady_clock::now();
}

void ClickOn(wxWindow* window)
{
    ASSERT_NE(window, nullptr);
    ClickAt(window->GetScreenRect().GetPosition() + window->GetSize() / 2);
}

void MovePointerOnto(wxWindow* window)
{
    if (!window)
        return;
    FlushWindow(window);
    const wxRect rect = window->GetScreenRect();
    wxUIActionSimulator sim;
    sim.MouseMove(rect.x + rect.width / 2, rect.y + rect.height / 2);
    FlushWindow(window);
}

void MovePointerOff(wxWindow* window)
{
    if (!window)
        return;
    const wxRect covered = wxGetTopLevelParent(window)->GetScreenRect();
    const wxSize screen = wxGetDisplaySize();
    const wxPoint corners[] = {{screen.x - 1, screen.y - 1}, {0, screen.y - 1}, {screen.x - 1, 0}, {0, 0}};
    wxPoint away = corners[0];
    for (const wxPoint& corner : corners)
        if (!covered.Contains(corner))
        {
            away = corner;
            break;
        }
    wxUIActionSimulator sim;
    sim.MouseMove(away.x, away.y);
    FlushWindow(window);
}

void TypeInto(wxTextCtrl* edit, const char* text)
{
    ASSERT_NE(edit, nullptr);
    MovePointerOnto(edit);
    edit->SetFocus();
    edit->SelectAll();
    Settle();
    wxUIActionSimulator sim;
    sim.Text(text);
    Settle();
}

bool TurnWheel(wxWindow* window, int notches)
{
    MovePointerOnto(window);
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    // X reports the wheel as buttons 4 (up) and 5 (down).
    const unsigned int button = notches > 0 ? 4 : 5;
    for (int i = 0; i < std::abs(notches); ++i)
    {
        XTestFakeButtonEvent(display, button, True, CurrentTime);
        XTestFakeButtonEvent(display, button, False, CurrentTime);
        XFlush(display);
        FlushWindow(window);
    }
    XCloseDisplay(display);
    FlushWindow(window);
    return true;
}

bool PressKeyNow(unsigned long keysym)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const KeyCode code = XKeysymToKeycode(display, keysym);
    const bool ok = code != 0;
    if (ok)
    {
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
        XFlush(display);
    }
    XCloseDisplay(display);
    return ok;
}

unsigned long TopWindowUnderPointer()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 0;
    Window root = 0;
    Window child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int mask = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y, &mask);
    XCloseDisplay(display);
    return child;
}
