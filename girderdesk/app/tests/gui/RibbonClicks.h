#pragma once
// Clicking the main window's ribbon buttons as a user does, for the GUI tests.
#include "EventWait.h"
#include "Simulate.h"

#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>

#include <gtest/gtest.h>

#include <functional>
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

// A click (or double click) apart from the one before (ClickAt).
inline void Click(const wxPoint& screen, bool twice = false)
{
    ClickAt(screen, twice);
}
// As Click, the point asked for right before the click, once it holds
// across a paint of the window it lies in.
inline void Click(wxWindow* window, const std::function<wxPoint()>& where, bool twice = false)
{
    ClickAt([&] { return ReadWhenSteady(window, where); }, twice);
}
} // namespace deskgui
