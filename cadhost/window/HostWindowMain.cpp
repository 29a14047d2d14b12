// The window library's entry point: the toolkit's application around the
// host's main window, with message boxes shown as toolkit dialogs.
#include "CKxDeskLanguage.h"
#include "HostFrame.h"
#include "HostWindowEntry.h"

#include <MessageSink.h>

#include <wx/app.h>
#include <wx/msgdlg.h>

#include <optional>

namespace cadhost
{
namespace
{

class HostMessageBoxes : public CMessageSink
{
public:
    int Show(const CString& text, const CString& title, UINT type) override
    {
        long style = 0;
        switch (type & MB_TYPEMASK)
        {
        case MB_OKCANCEL: style = wxOK | wxCANCEL; break;
        case MB_YESNO: style = wxYES_NO; break;
        case MB_YESNOCANCEL: style = wxYES_NO | wxCANCEL; break;
        default: style = wxOK; break;
        }
        switch (type & MB_ICONMASK)
        {
        case MB_ICONERROR: style |= wxICON_ERROR; break;
        case MB_ICONQUESTION: style |= wxICON_QUESTION; break;
        case MB_ICONWARNING: style |= wxICON_WARNING; break;
        default: style |= wxICON_INFORMATION; break;
        }
        wxMessageDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, wxString(text.GetString()),
                               wxString(title.GetString()), style);
        switch (dialog.ShowModal())
        {
        case wxID_YES: return IDYES;
        case wxID_NO: return IDNO;
        case wxID_CANCEL: return IDCANCEL;
        default: return IDOK;
        }
    }
};

class HostWindowApp : public wxApp
{
public:
    explicit HostWindowApp(const HostWindowLaunch& launch) : m_launch(launch) {}

    bool OnInit() override
    {
        // The toolkit's buttons and dialogs in Chinese, as GirderDesk's.
        CKxDeskLanguage::Load();
        auto* frame = new HostFrame(m_launch);
        SetTopWindow(frame);
        frame->Start();
        return true;
    }

private:
    const HostWindowLaunch& m_launch;
};

} // namespace
} // namespace cadhost

extern "C" __attribute__((visibility("default"))) int cadhostRunWindow(const cadhost::HostWindowLaunch* launch)
{
    if (!launch || !launch->app)
        return 64;
    cadhost::HostMessageBoxes boxes;
    // A preset answer given on the command line keeps the terminal's boxes.
    std::optional<CScopedMessageSink> installed;
    if (!launch->keepConsoleMessages)
        installed.emplace(boxes);
    wxApp::SetInstance(new cadhost::HostWindowApp(*launch));
    int argc = 1;
    char* argv[] = {const_cast<char*>(launch->program), nullptr};
    return wxEntry(argc, argv);
}
