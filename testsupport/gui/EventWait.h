#pragma once
// Waits of GUI tests on events, never on fixed times: every wait lets the
// events run that the X server has sent by then (a round trip first), and
// ends as soon as what it waits for has happened; a generous ceiling only
// keeps a failing test from hanging.
#include <chrono>
#include <functional>
#include <utility>

class wxWindow;

// Lets events run until condition holds (true) or the ceiling passes
// (false). Between checks it sleeps until the next event arrives (at most
// 50 ms, so a condition changed by another process is seen).
bool WaitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds ceiling = std::chrono::seconds(30));

// Lets every pending event run, those still with the X server included, and
// the idle handlers, until none is left (at most the ceiling).
void WaitForIdle(std::chrono::milliseconds ceiling = std::chrono::seconds(10));

// Paint events handled so far by the window and the windows inside it.
unsigned long PaintCount(const wxWindow* window);

// Repaints the window with its top-level window and waits until that has
// painted and the events are run; false when no paint came within the
// ceiling (a window not on screen).
bool WaitForPaint(wxWindow* window, std::chrono::milliseconds ceiling = std::chrono::seconds(10));

// What read gives (a place on screen, a pixel of a drawing: anything the
// window's layout moves) once it holds across a paint of the window: a
// resize or zoom the toolkit still had to lay out on its next frame has
// happened then. The last value read when it still changes at the ceiling.
template <class Read>
auto ReadWhenSteady(wxWindow* window, Read read, std::chrono::milliseconds ceiling = std::chrono::seconds(10))
{
    auto value = read();
    const auto end = std::chrono::steady_clock::now() + ceiling;
    while (std::chrono::steady_clock::now() < end)
    {
        WaitForPaint(window, ceiling);
        auto again = read();
        if (again == value)
            break;
        value = std::move(again);
    }
    return value;
}
