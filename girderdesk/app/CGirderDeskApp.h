#pragma once
// GirderDesk's start-up and exit: one instance (the mutex the plug-in
// tests), the splash picture, the profile, the document template, the
// command line (a project path opens that project, none makes a new one)
// and the main window; at exit acad.rx leaves the program folder.
#include "CKxDeskInstance.h"
#include "CKxHostLink.h"
#include "CKxWxMessageSink.h"

#include <wx/app.h>
#include <wx/timer.h>

#include <memory>

class CCadHostManager;
class CKxDocManager;
class CMainFrame;

// The windows of one GirderDesk: document manager, template, frame, view
// and the document (opened from path, or new when path is empty). Null
// frame when the document could not be made or the project not opened.
struct CKxDeskWindows
{
    std::unique_ptr<CKxDocManager> manager;
    CMainFrame* frame = nullptr;
    // Where AppConfig.xml and acad.rx are; the host entries (the registry
    // scanned when Open makes them; AppConfig.xml read by start-up) and the
    // connections to running hosts.
    CString programFolder;
    std::unique_ptr<CCadHostManager> hostManager;
    CKxHostLink hostLink;

    CKxDeskWindows();
    ~CKxDeskWindows();
    bool Open(const wxString& path);
};

class CGirderDeskApp : public wxApp
{
public:
    CGirderDeskApp();
    ~CGirderDeskApp() override;
    bool OnInit() override;
    int OnExit() override;
    void OnInitCmdLine(wxCmdLineParser& parser) override;
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;

    CString GetAppFolder() const { return m_strAppFolder; }

private:
    CKxDeskInstance m_instance;
    CKxWxMessageSink m_sink;
    CKxDeskWindows m_windows;
    CString m_strAppFolder;
    wxString m_path;
    long m_exitAfter = -1;
    wxTimer m_exitTimer;
};

wxDECLARE_APP(CGirderDeskApp);
