#pragma once
// The one driver of modal dialogs in GUI tests: the script runs inside the
// modal loop of the next dialog shown (and accepted by match), as soon as
// the dialog has had its show event and its first paint. The script must
// close the dialog; one left open is a test failure and is cancelled, so a
// failing test never hangs.
#include <wx/eventfilter.h>
#include <wx/timer.h>

#include <functional>

class wxDialog;
class wxEvent;

class ModalDriver : public wxEventFilter
{
public:
    using Script = std::function<void(wxDialog&)>;
    using Match = std::function<bool(const wxDialog&)>;

    explicit ModalDriver(Script script, Match match = {});
    ~ModalDriver() override;
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    // The script has run.
    bool Driven() const { return m_driven; }

    int FilterEvent(wxEvent& event) override;

    // Runs the dialog's modal call with the script inside it; the end code.
    static int Run(const std::function<int()>& showModal, Script script);

private:
    void Drive();

    Script m_script;
    Match m_match;
    wxDialog* m_dialog = nullptr;
    bool m_scheduled = false;
    bool m_driven = false;
    wxTimer m_rescue; // a dialog never painted is cancelled after 60 s
};
