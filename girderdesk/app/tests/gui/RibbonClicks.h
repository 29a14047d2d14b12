#pragma once
// Clicking the main window's ribbon buttons as a user does, for the GUI tests.
#include "EventWait.h"
#include "Simulate.h"

#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/settings.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace deskgui
{
using ::Settle;

// A point inside a ribbon button on screen, its page made active.
inline wxPoint RibbonButton(wxRibbonBar* ribbon, int page, int id)
{
    ribbon->SetActivePage(static_cast<size_t>(page));
    Settle();
    std::vector<wxWindow*> pending{ribbon->GetPage(page)};
    while (!pending.empty())
    {
        wxWindow* w = pending.back();
        pending.pop_back();
        if (auto* bar = dynamic_cast<wxRibbonButtonBar*>(w); bar && bar->GetItemById(id))
            return bar->ClientToScreen(bar->GetItemRect(id).GetPosition() + wxSize(8, 8));
        for (wxWindow* child : w->GetChildren())
            pending.push_back(child);
    }
    ADD_FAILURE() << "no ribbon button " << id;
    return wxPoint();
}

inline void Click(const wxPoint& screen, bool twice = false)
{
    // A click within the toolkit's double-click time of the one before
    // would join it (a double click then reads as a triple click): the
    // events run until that time has passed.
    static auto last = std::chrono::steady_clock::time_point();
    const int doubleClickMs = std::max(wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC), 500);
    const auto free = last + std::chrono::milliseconds(doubleClickMs + 100);
    WaitUntil([&] { return std::chrono::steady_clock::now() >= free; }, std::chrono::milliseconds(doubleClickMs + 200));
    wxUIActionSimulator sim;
    sim.MouseMove(screen);
    Settle();
    if (twice)
        sim.MouseDblClick();
    else
        sim.MouseClick();
    Settle();
    last = std::chrono::steady_clock::now();
}
} // namespace deskgui
