#include "EventWait.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/eventfilter.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <X11/Xlib.h>

#include <map>
#include <memory>

namespace
{
// Counts the paint events of every window (installed once, for the life of
// the program).
class PaintCounter : public wxEventFilter
{
public:
    PaintCounter() { wxEvtHandler::AddFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_PAINT)
            if (auto* window = dynamic_cast<wxWindow*>(event.GetEventObject()))
                for (wxWindow* w = window; w; w = w->IsTopLevel() ? nullptr : w->GetParent())
                    ++m_counts[w];
        return Event_Skip;
    }
    unsigned long Count(const wxWindow* window) const
    {
        const auto found = m_counts.find(window);
        return found == m_counts.end() ? 0 : found->second;
    }

private:
    std::map<const wxWindow*, unsigned long> m_counts;
};

PaintCounter& Counter()
{
    static PaintCounter* counter = new PaintCounter; // lives as long as the filters
    return *counter;
}

// The X server has handled every request of the toolkit's connection and
// the events it sent back are queued for the toolkit.
void RoundTrip()
{
    if (auto* display = static_cast<Display*>(wxGetDisplay()))
        XSync(display, False);
}

// The events pending now, then the idle handlers (a few rounds while they
// ask for more).
void RunPending()
{
    RoundTrip();
    wxTheApp->Yield(true);
    wxTheApp->ProcessPendingEvents();
    for (int i = 0; i < 20 && wxTheApp->ProcessIdle(); ++i)
        wxTheApp->Yield(true);
}

template <class Body>
bool WithActiveLoop(Body body)
{
    if (wxEventLoopBase::GetActive())
        return body(*wxEventLoopBase::GetActive());
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    return body(loop);
}
} // namespace

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds ceiling)
{
    Counter();
    const auto end = std::chrono::steady_clock::now() + ceiling;
    return WithActiveLoop(
        [&](wxEventLoopBase& loop)
        {
            for (;;)
            {
                RunPending();
                if (condition())
                    return true;
                if (std::chrono::steady_clock::now() > end)
                    return false;
                loop.DispatchTimeout(50);
            }
        });
}

void WaitForIdle(std::chrono::milliseconds ceiling)
{
    Counter();
    const auto end = std::chrono::steady_clock::now() + ceiling;
    WithActiveLoop(
        [&](wxEventLoopBase&)
        {
            do
                RunPending();
            while (wxTheApp->Pending() && std::chrono::steady_clock::now() < end);
            return true;
        });
}

unsigned long PaintCount(const wxWindow* window)
{
    return Counter().Count(window);
}

bool WaitForPaint(wxWindow* window, std::chrono::milliseconds ceiling)
{
    if (!window)
        return false;
    // Native controls paint without paint events: the window's top-level
    // window, repainted with it, has them.
    wxWindow* top = wxGetTopLevelParent(window);
    if (!top)
        top = window;
    const unsigned long before = PaintCount(top);
    window->Refresh(false);
    top->Refresh(false);
    const bool painted = WaitUntil([&] { return PaintCount(top) > before; }, ceiling);
    WaitForIdle();
    return painted;
}
