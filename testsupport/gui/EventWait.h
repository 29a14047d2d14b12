#pragma once
// Waits of GUI tests on events, never on fixed times: every wait lets the
// events run that the X server has sent by then (a round trip first), and
// ends as soon as what it waits for has happened; a generous ceiling only
// keeps a failing test from hanging.
#include <chrono>
#include <functional>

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
