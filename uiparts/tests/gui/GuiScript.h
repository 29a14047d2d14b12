#pragma once
// Steps of a GUI test that must run while a modal dialog or a popup menu
// holds the event loop: a timer tries the current step every 100 ms; a
// step answers true when done, false to be tried again. Steps never run
// inside one another (a screenshot lets events run).
#include <wx/app.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

class GuiScript : public wxTimer
{
public:
    using Step = std::function<bool()>;

    void Then(Step step) { m_steps.push_back(std::move(step)); }
    // rescue runs once when the test has not stopped the script within
    // seconds (it closes what holds the loop, so a failing test does not
    // hang).
    void Begin(int seconds, std::function<void()> rescue)
    {
        m_deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        m_rescue = std::move(rescue);
        Start(100);
    }
    bool Done() const { return m_next >= m_steps.size(); }
    size_t StepReached() const { return m_next; }

    void Notify() override
    {
        if (m_busy)
            return;
        if (std::chrono::steady_clock::now() > m_deadline)
        {
            Stop();
            if (m_rescue)
                m_rescue();
            return;
        }
        if (Done())
            return;
        m_busy = true;
        if (std::getenv("GUI_SCRIPT_TRACE"))
            std::fprintf(stderr, "script: step %zu\n", m_next);
        if (m_steps[m_next]())
            ++m_next;
        m_busy = false;
    }

private:
    std::vector<Step> m_steps;
    size_t m_next = 0;
    bool m_busy = false;
    std::chrono::steady_clock::time_point m_deadline;
    std::function<void()> m_rescue;
};

// Lets the events of about ms milliseconds run.
inline void PumpFor(int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end)
    {
        wxTheApp->Yield(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// The first shown top-level window of class T.
template <class T>
T* ShownWindow()
{
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* t = dynamic_cast<T*>(w); t && t->IsShown())
            return t;
    return nullptr;
}

// The screen point at the middle of a window.
inline wxPoint ScreenCentre(const wxWindow* window)
{
    const wxSize size = window->GetSize();
    return window->GetParent() && !window->IsTopLevel()
               ? window->GetParent()->ClientToScreen(window->GetPosition() + wxPoint(size.x / 2, size.y / 2))
               : window->GetScreenPosition() + wxPoint(size.x / 2, size.y / 2);
}
