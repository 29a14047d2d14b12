#include "CGirderDeskApp.h"

#include "CAboutDlg.h"
#include "CCadHostManager.h"
#include "CGirderDeskDoc.h"
#include "CGirderDeskView.h"
#include "CKxDeskLanguage.h"
#include "CKxSplashWnd.h"
#include "CMainFrame.h"
#include "GirderDeskIds.h"
#include "GirderDeskResources.h"

#include <wx/cmdline.h>
#include <wx/image.h>
#include <wx/utils.h>

CKxDeskWindows::CKxDeskWindows() = default;

bool CKxDeskWindows::Open(const wxString& path)
{
    GirderDeskResources();
    CKxDeskLanguage::Load();
    if (programFolder.IsEmpty())
        programFolder = CKxDeskInstance::ProgramFolder();
    hostManager = std::make_unique<CCadHostManager>(programFolder);
    manager = std::make_unique<CKxDocManager>();
    new wxDocTemplate(manager.get(), L"GirderDesk", L"*.bxp", wxEmptyString, L"bxp", L"GirderDesk.Document",
                      L"GirderDesk.View", CLASSINFO(CGirderDeskDoc), CLASSINFO(CGirderDeskView), wxTEMPLATE_VISIBLE);
    frame = new CMainFrame(manager.get(), L"GirderDesk");
    manager->SetMainFrame(frame);
    frame->SetHosts(hostManager.get(), &hostLink);
    frame->Bind(
        wxEVT_MENU, [f = frame](wxCommandEvent&) { CAboutDlg(f).ShowModal(); }, kIdAbout);
    wxDocument* doc = path.empty() ? nullptr : manager->CreateDocument(path, wxDOC_SILENT);
    // A project that cannot be opened has been named in a message: start
    // with a new project instead.
    if (!doc)
        doc = manager->CreateDocument(wxEmptyString, wxDOC_NEW);
    if (!doc)
    {
        frame->Destroy();
        frame = nullptr;
        return false;
    }
    frame->UpdateTitle();
    return true;
}

CKxDeskWindows::~CKxDeskWindows()
{
    if (manager)
        manager->Clear(true);
}

CGirderDeskApp::CGirderDeskApp() = default;
CGirderDeskApp::~CGirderDeskApp() = default;

void CGirderDeskApp::OnInitCmdLine(wxCmdLineParser& parser)
{
    parser.AddOption(wxEmptyString, "exit-after", "close the main window after this many milliseconds",
                     wxCMD_LINE_VAL_NUMBER);
    parser.AddParam("project", wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL);
}

bool CGirderDeskApp::OnCmdLineParsed(wxCmdLineParser& parser)
{
    if (parser.GetParamCount() > 0)
        m_path = parser.GetParam(0);
    parser.Found("exit-after", &m_exitAfter);
    return true;
}

bool CGirderDeskApp::OnInit()
{
    SetAppName(L"GirderDesk");
    SetAppDisplayName(L"GirderDesk");
    SetMessageSink(&m_sink);
    SetMessageBoxTitle(L"GirderDesk");
    CKxDeskLanguage::Load();
    wxInitAllImageHandlers();
    GirderDeskResources();
    if (!wxApp::OnInit())
        return false;
    // 1. One GirderDesk at a time.
    if (!m_instance.Claim())
        return false;
    // 2. The splash.
    CKxSplashWnd::EnableSplash(true);
    CKxSplashWnd::ShowSplash(nullptr);
    wxMilliSleep(1000);
    m_strAppFolder = CKxDeskInstance::ProgramFolder();
    m_windows.programFolder = m_strAppFolder;
    // Document template, main window and the command line's project.
    if (!m_windows.Open(m_path))
        return false;
    m_windows.hostManager->LoadAppConfig();
    // A running AutoCAD is attached silently.
    m_windows.hostLink.AttachAutoCAD(&m_windows.hostLink.m_acadApp);
    SetTopWindow(m_windows.frame);
    m_windows.frame->Show();
    m_windows.frame->Update();
    if (CKxSplashWnd::Instance())
        CKxSplashWnd::Instance()->Raise();
    if (m_exitAfter >= 0)
    {
        m_exitTimer.Bind(wxEVT_TIMER,
                         [this](wxTimerEvent&)
                         {
                             if (m_windows.frame)
                                 m_windows.frame->Close(true);
                         });
        m_exitTimer.StartOnce(static_cast<int>(m_exitAfter));
    }
    return true;
}

int CGirderDeskApp::OnExit()
{
    m_windows.manager.reset();
    CKxDeskInstance::RemoveHostList(m_strAppFolder.IsEmpty() ? CKxDeskInstance::ProgramFolder() : m_strAppFolder);
    SetMessageSink(nullptr);
    return wxApp::OnExit();
}
