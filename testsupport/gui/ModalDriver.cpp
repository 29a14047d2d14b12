#include "ModalDriver.h"

#include "EventWait.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dialog.h>

#include <algorithm>

namespace
{
bool StillOpen(const wxDialog* dialog)
{
    return std::find(wxTopLevelWindows.begin(), wxTopLevelWindows.end(), dialog) != wxTopLevelWindows.end() &&
           dialog->IsModal();
}
} // namespace

ModalDriver::ModalDriver(Script script, Match match) : m_script(std::move(script)), m_match(std::move(match))
{
    PaintCount(nullptr); // the paint counter sees the dialog's first paint
    wxEvtHandler::AddFilter(this);
    m_rescue.Bind(wxEVT_TIMER,
                  [this](wxTimerEvent&)
                  {
                      if (m_driven || !m_dialog || !StillOpen(m_dialog))
                          return;
                      ADD_FAILURE() << "the dialog was shown but never painted";
                      m_scheduled = true;
                      m_dialog->EndModal(wxID_CANCEL);
                  });
}

ModalDriver::~ModalDriver()
{
    wxEvtHandler::RemoveFilter(this);
}

int ModalDriver::FilterEvent(wxEvent& event)
{
    if (m_scheduled)
        return Event_Skip;
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_SHOW && !m_dialog)
    {
        auto* dialog = dynamic_cast<wxDialog*>(event.GetEventObject());
        if (dialog && static_cast<wxShowEvent&>(event).IsShown() && (!m_match || m_match(*dialog)))
        {
            m_dialog = dialog;
            m_rescue.StartOnce(60000);
        }
    }
    else if (type == wxEVT_PAINT && m_dialog)
    {
        auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
        if (window && wxGetTopLevelParent(window) == m_dialog)
        {
            m_scheduled = true;
            wxTheApp->CallAfter([this] { Drive(); });
        }
    }
    return Event_Skip;
}

void ModalDriver::Drive()
{
    WaitForIdle();
    m_driven = true;
    wxDialog* dialog = m_dialog;
    m_script(*dialog);
    if (StillOpen(dialog))
    {
        ADD_FAILURE() << "the script left the dialog open: " << dialog->GetTitle().utf8_string();
        dialog->EndModal(wxID_CANCEL);
    }
}

int ModalDriver::Run(const std::function<int()>& showModal, Script script)
{
    ModalDriver driver(std::move(script));
    const int code = showModal();
    EXPECT_TRUE(driver.Driven()) << "the dialog was not shown";
    return code;
}
