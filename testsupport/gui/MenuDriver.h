#pragma once
// Drives the next popup menu in a GUI test: the script runs inside the
// menu's own loop once the menu has opened (its open event; GTK holds the
// pointer and keyboard for the menu by then), typically a key of an item.
// A menu still open after the ceiling is closed with Escape and counted a
// failure, so a failing test never hangs.
#include <wx/eventfilter.h>
#include <wx/timer.h>

#include <functional>

class MenuDriver : public wxEventFilter
{
public:
    using Script = std::function<void()>;

    explicit MenuDriver(Script script, int ceilingMs = 60000);
    ~MenuDriver() override;
    MenuDriver(const MenuDriver&) = delete;
    MenuDriver& operator=(const MenuDriver&) = delete;

    // The script has run.
    bool Driven() const { return m_driven; }

    int FilterEvent(wxEvent& event) override;

private:
    Script m_script;
    bool m_opened = false;
    bool m_driven = false;
    bool m_closed = false;
    wxTimer m_rescue;
};
