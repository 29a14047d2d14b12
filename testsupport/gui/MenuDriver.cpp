#include "MenuDriver.h"

#include "EventWait.h"
#include "Simulate.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/event.h>

MenuDriver::MenuDriver(Script script, int ceilingMs) : m_script(std::move(script))
{
    wxEvtHandler::AddFilter(this);
    m_rescue.Bind(wxEVT_TIMER,
                  [this](wxTimerEvent&)
                  {
                      if (!m_opened || m_closed)
                          return;
                      ADD_FAILURE() << "the popup menu was left open";
                      PressKeyNow(0xff1b); // Escape: the menu's grab takes it
                  });
    m_rescue.StartOnce(ceilingMs);
}

MenuDriver::~MenuDriver()
{
    wxEvtHandler::RemoveFilter(this);
}

int MenuDriver::FilterEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_MENU_OPEN && !m_opened)
    {
        m_opened = true;
        wxTheApp->CallAfter(
            [this]
            {
                WaitForIdle();
                m_driven = true;
                m_script();
            });
    }
    else if (type == wxEVT_MENU_CLOSE && m_opened)
        m_closed = true;
    return Event_Skip;
}
