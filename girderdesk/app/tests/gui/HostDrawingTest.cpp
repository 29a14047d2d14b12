// GirderDesk driving the staged CAD host as a user does: the platform button
// starts the host registered as an installed AutoCAD (its version chosen from
// the menu), then the construction-section button, with the fixed scale and
// the section dimensions turned off, has the host draw "DM2 N "; the caption
// shows the end when the host reports it. The host then saves the drawing.
#include "CCadHostManager.h"
#include "CGirderDeskApp.h"
#include "CGirderDeskDoc.h"
#include "CKxProject.h"
#include "CKxProjectFile.h"
#include "CKxSystem.h"
#include "CMainFrame.h"
#include "CadHostClient.h"
#include "DeskTestEnv.h"
#include "GirderDeskIds.h"
#include "Process.h"
#include "Registry.h"
#include "RibbonClicks.h"
#include "ScopedRuntimeFolder.h"
#include "Screenshot.h"
#include "ShownDesk.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <wx/menu.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <csignal>
#include <cstdlib>
#include <sys/wait.h>

namespace
{
using deskgui::Settle;

class HostDrawing : public testing::Test
{
protected:
    void SetUp() override
    {
        program = env.folder / "program";
        std::filesystem::create_directory(program);
        std::filesystem::copy_file(std::filesystem::path(GIRDERDESK_STAGE) / "AppConfig.xml",
                                   program / "AppConfig.xml");
        ASSERT_EQ(CRegistry::SetValue(HKEY_LOCAL_MACHINE, L"Software\\Autodesk\\AutoCAD\\R23.0\\ACAD-7001:804",
                                      L"AcadLocation",
                                      CRegistryValue::String(CString::FromUtf8(GIRDERDESK_STAGE "/cadhost"))),
                  CRegistry::Ok);
        path = deskgui::WriteDefaultProject(env.folder / "default.bxp");
        ASSERT_FALSE(HasFailure());
        desk.programFolder = CString::FromUtf8(program.string());
        ASSERT_TRUE(desk.Open(wxString(path.str())));
        ASSERT_EQ(desk.hostManager->LoadAppConfig(), 1);
        frame = desk.frame;
        deskgui::ShowFrame(frame);
    }
    void TearDown() override
    {
        if (const int pid = desk.hostManager ? desk.hostManager->LastStarted() : -1; pid > 0)
        {
            CadHostClient client;
            if (client.Attach("AutoCAD.Application"))
                client.Quit();
            for (int i = 0; i < 100 && ::kill(pid, 0) == 0 && !reaped; ++i)
            {
                int status = 0;
                reaped = ::waitpid(pid, &status, WNOHANG) == pid;
                wxMilliSleep(50);
            }
            if (!reaped)
            {
                ::kill(pid, SIGKILL);
                CProcess::Wait(pid);
            }
        }
        if (desk.manager)
            desk.manager->Clear(true);
        if (frame)
            frame->Destroy();
        Settle();
    }
    void Click(int page, int id) { deskgui::Click(deskgui::RibbonButton(frame->Ribbon(), page, id)); }
    wxImage CaptionShot(const std::string& name)
    {
        wxWindow* bar = frame->CaptionBar();
        return SaveScreenRectangle(wxRect(bar->GetScreenPosition(), bar->GetSize()), name);
    }

    DeskTestEnv env;
    ScopedRuntimeFolder shortRun; // socket paths must be short
    std::filesystem::path program;
    CString path;
    CKxDeskWindows desk;
    CMainFrame* frame = nullptr;
    bool reaped = false;
};
} // namespace

TEST_F(HostDrawing, ThePlatformButtonStartsTheHostAndTheSectionButtonHasItDrawDm2N)
{
    // The platform menu: the test picks its first item from the keyboard
    // while the menu is up; Escape, should the keys not reach it.
    std::vector<CString> offered;
    frame->m_chooseHost = [&](const std::vector<CString>& captions)
    {
        offered = captions;
        wxTimer pick;
        pick.Bind(wxEVT_TIMER,
                  [](wxTimerEvent&)
                  {
                      wxUIActionSimulator sim;
                      sim.Char(WXK_DOWN);
                      wxMilliSleep(100);
                      sim.Char(WXK_RETURN);
                  });
        pick.StartOnce(800);
        wxTimer give_up;
        give_up.Bind(wxEVT_TIMER, [](wxTimerEvent&) { wxUIActionSimulator().Char(WXK_ESCAPE); });
        give_up.StartOnce(6000);
        wxMenu menu;
        for (std::size_t i = 0; i < captions.size(); ++i)
            menu.Append(static_cast<int>(i + 1), wxString(captions[i].str()));
        const int chosen = frame->GetPopupMenuSelectionFromUser(menu, wxPoint(300, 150));
        SaveScreenshot(frame, "platform_chosen");
        return chosen >= 1 && chosen <= static_cast<int>(captions.size()) ? chosen : 0;
    };
    Click(1, 32842); // "欧特克"
    EXPECT_EQ(offered, std::vector<CString>{L"AutoCAD 2019"});
    ASSERT_GT(desk.hostManager->LastStarted(), 0) << "no host started";
    EXPECT_EQ(desk.hostLink.m_strAcadProgIdSuffix, L".23");
    const std::string rx = ReadFileBytes(program / "acad.rx");
    EXPECT_EQ(rx, std::string(GIRDERDESK_STAGE) + "/Plugin/girderplot_64X.so\r\n");
    // The host comes up serving its release.
    CadHostClient probe;
    WaitUntil([&] { return probe.Attach("AutoCAD.Application.23"); }, std::chrono::seconds(60));
    ASSERT_TRUE(probe.IsAttached());

    // The selected platform shows pressed (the pointer moved off it).
    wxUIActionSimulator().MouseMove(frame->GetScreenPosition() + wxPoint(600, 400));
    Settle();
    SaveScreenshot(frame, "platform_pressed");

    // Both options off, and the window stays up while the host draws.
    Click(0, kIdFixedScale);
    Click(0, kIdDimensionSections);
    Click(1, kIdHideWhileDrawing);
    EXPECT_EQ(frame->m_bFixedScale, 0);
    EXPECT_EQ(frame->m_bDimensionSections, 0);
    EXPECT_EQ(frame->m_bHideWhileDrawing, 0);
    CaptionShot("caption_before");

    Click(0, 32849); // "施工断面"
    // The host may be done before the click's events are through.
    EXPECT_TRUE(frame->CaptionText() == L" 开始绘制施工断面" || frame->CaptionText() == L"施工断面 绘制完成")
        << frame->CaptionText();
    WaitUntil([&] { return frame->CaptionText() == L"施工断面 绘制完成"; }, std::chrono::seconds(120));
    EXPECT_EQ(frame->CaptionText(), L"施工断面 绘制完成");
    CaptionShot("caption_after");
    wxUIActionSimulator().MouseMove(frame->GetScreenPosition() + wxPoint(600, 400));
    Settle();
    SaveScreenshot(frame, "drawing_buttons"); // options off, the web pages disabled
    // The project was saved first (it has a path: without asking).
    EXPECT_EQ(CKxSystem::GetCurrentProjectFile(), path);

    // What the host drew, saved: the same drawing as "DM2 N" on its command line.
    const char* out = std::getenv("BOXGIRDER_TEST_OUT");
    const std::filesystem::path dxf = std::filesystem::path(out ? out : env.folder.path().string()) / "dxf";
    std::filesystem::create_directories(dxf);
    const std::string saved = (dxf / "girderdesk_dm2n.dxf").string();
    const int job = probe.Save(saved);
    ASSERT_GT(job, 0);
    CadHostChannel::JobState state;
    WaitUntil([&] { return !(probe.LastJob(state) && state.state == CadHostChannel::JobState::Running); },
              std::chrono::seconds(120));
    EXPECT_EQ(state.state, CadHostChannel::JobState::Ended) << state.text;
    EXPECT_EQ(state.number, job);
    const std::string reference = (env.folder / "reference.dxf").string();
    const CProcess::StartResult run =
        CProcess::Start(CString::FromUtf8(GIRDERDESK_STAGE "/cadhost"),
                        {L"-o", CString::FromUtf8(reference), L"DM2", L"N"}, CString::FromUtf8(program.string()));
    ASSERT_TRUE(run.ok());
    EXPECT_EQ(CProcess::Wait(run.pid), 0);
    const std::string drawn = ReadFileBytes(saved);
    EXPECT_GT(drawn.size(), 10000u);
    EXPECT_TRUE(drawn == ReadFileBytes(reference)) << saved << " differs from " << reference;

    // Asked to quit, the host ends and its sockets go.
    EXPECT_TRUE(probe.Quit());
    const int pid = desk.hostManager->LastStarted();
    int status = -1;
    WaitUntil([&] { return reaped = ::waitpid(pid, &status, WNOHANG) == pid; }, std::chrono::seconds(60));
    EXPECT_TRUE(reaped);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(std::filesystem::exists(CadHostChannel::SocketPath("AutoCAD.Application")));
}
