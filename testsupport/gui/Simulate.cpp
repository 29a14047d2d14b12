#include "Simulate.h"

#include "EventWait.h"
#include "Screenshot.h"

#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdlib>

void Settle()
{
    WaitForIdle();
}

void ClickAt(const wxPoint& screen)
{
    wxUIActionSimulator sim;
    sim.MouseMove(screen);
    Settle();
    sim.MouseClick();
    Settle();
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
