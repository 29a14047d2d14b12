// GirderDesk driving the staged CAD host as a user does: the platform button
// starts the host registered as an installed AutoCAD (its version chosen from
// the menu), then the construction-section button, with the fixed scale and
// the section dimensions turned off, has the host draw "DM2 N "; the caption
// shows the end when the host reports it. The host then saves the drawing.
#include "EventWait.h"
#include "CCadHostManager.h"
#include "CGirderDeskApp.h"
#include "CGirderDeskDoc.h"
#include "CKxProject.h"
#include "CKxProjectFile.h"
#include "CKxSystem.h"
#include "CMainFrame.h"
#include "COutputWnd.h"
#include "CadHostClient.h"
#include "DeskTestEnv.h"
#include "GirderDeskIds.h"
#include "MenuDriver.h"
#include "MessageSink.h"
#include "Process.h"
#include "Registry.h"
#include "RibbonClicks.h"
#include "ScopedRuntimeFolder.h"
#include "Screenshot.h"
#include "ShownDesk.h"
#include "Simulate.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>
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
            int status = 0;
            WaitUntil([&] { return reaped || (reaped = ::waitpid(pid, &status, WNOHANG) == pid) || ::kill(pid, 0) != 0; },
                      std::chrono::seconds(30));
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
    // The platform menu's first item, picked from the keyboard once the menu
    // has opened; the captions offered kept in offered, the screen after the
    // choice saved as shot.
    void PickFirstHost(std::vector<CString>* offered = nullptr, const char* shot = nullptr)
    {
        frame->m_chooseHost = [this, offered, shot](const std::vector<CString>& captions)
        {
            if (offered)
                *offered = captions;
            MenuDriver driver(
                []
                {
                    PressKeyNow(0xff54); // Down: the first item
                    PressKeyNow(0xff0d); // Return
                });
            wxMenu menu;
            for (std::size_t i = 0; i < captions.size(); ++i)
                menu.Append(static_cast<int>(i + 1), wxString(captions[i].str()));
            const int chosen = frame->GetPopupMenuSelectionFromUser(menu, wxPoint(300, 150));
            EXPECT_TRUE(driver.Driven()) << "the platform menu did not open";
            if (shot)
                SaveScreenshot(frame, shot);
            return chosen >= 1 && chosen <= static_cast<int>(captions.size()) ? chosen : 0;
        };
    }
    // Waits (a generous ceiling) until the caption reads text.
    bool WaitForCaption(const wchar_t* text)
    {
        return WaitUntil([&] { return frame->CaptionText() == text; }, std::chrono::seconds(120));
    }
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
    std::vector<CString> offered;
    PickFirstHost(&offered, "platform_chosen");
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

namespace
{
bool SamePicture(const wxImage& a, const wxImage& b)
{
    return a.IsOk() && b.IsOk() && a.GetWidth() == b.GetWidth() && a.GetHeight() == b.GetHeight() &&
           std::equal(a.GetData(), a.GetData() + 3 * a.GetWidth() * a.GetHeight(), b.GetData());
}

// The host's drawing area once it has stopped changing (two grabs in a row
// agree); given the picture before a command, first waits until the area
// differs from it (a busy host redraws late). Saved as "host_drawing".
wxImage SettledScreen(const wxRect& area, const wxImage& before = wxImage())
{
    wxImage last = ScreenRectangle(area);
    if (before.IsOk())
    {
        EXPECT_TRUE(WaitUntil([&] { return !SamePicture(last = ScreenRectangle(area), before); }))
            << "the host's drawing area did not change";
    }
    EXPECT_TRUE(WaitUntil(
        [&]
        {
            const wxImage now = ScreenRectangle(area);
            const bool same = SamePicture(now, last);
            last = now;
            return same;
        }))
        << "the host's drawing area kept changing";
    SaveScreenRectangle(area, "host_drawing");
    return last;
}

// Non-black pixels of a picture: the drawing's strokes on the black ground.
long Strokes(const wxImage& picture)
{
    long strokes = 0;
    const unsigned char* p = picture.GetData();
    for (long i = 0; i < static_cast<long>(picture.GetWidth()) * picture.GetHeight(); ++i)
        strokes += p[3 * i] > 40 || p[3 * i + 1] > 40 || p[3 * i + 2] > 40;
    return strokes;
}
} // namespace

// The whole path as a user takes it: the platform button starts the host,
// whose window comes up; 一般构造 and 预应力大样图 draw into its one active
// drawing, which the window shows; File > Save As (keys and a typed name)
// writes the drawing, equal to what the host writes with -o for the same
// commands; a command that cannot draw reports the host's text in 输出.
TEST_F(HostDrawing, TheHostsWindowShowsSavesAndReportsAsAUserSeesIt)
{
    PickFirstHost();
    Click(1, 32842); // "欧特克"
    ASSERT_GT(desk.hostManager->LastStarted(), 0) << "no host started";
    CadHostClient probe;
    WaitUntil([&] { return probe.Attach("AutoCAD.Application.23"); }, std::chrono::seconds(60));
    ASSERT_TRUE(probe.IsAttached());
    bool shown = false;
    int area[4] = {0, 0, 0, 0};
    WaitUntil([&] { return probe.WindowShown(shown, area) && shown; }, std::chrono::seconds(60));
    ASSERT_TRUE(shown) << "the host shows no window";
    const wxRect drawingArea(area[0], area[1], area[2], area[3]);
    EXPECT_GT(drawingArea.width, 400);
    EXPECT_GT(drawingArea.height, 300);
    // The empty drawing: black.
    // Until the host's window has painted, the area shows what lay under it,
    // as still as a drawing that has settled.
    EXPECT_TRUE(WaitUntil([&] { return Strokes(ScreenRectangle(drawingArea)) < 50; }))
        << "the host's empty drawing is not shown";
    const wxImage empty = SettledScreen(drawingArea);
    EXPECT_LT(Strokes(empty), 50);

    Click(0, 32806); // "一般构造"
    ASSERT_TRUE(WaitForCaption(L"箱梁一般构造 绘制完成")) << frame->CaptionText();
    // Minimised while the host drew (出图时隐藏界面), GirderDesk is back.
    EXPECT_TRUE(WaitUntil([&] { return !frame->IsIconized() && frame->IsShownOnScreen(); }))
        << "GirderDesk stays minimised after the drawing";
    SaveScreenshot(frame, "back_after_drawing");
    const wxImage generalPicture = SettledScreen(drawingArea, empty);
    const long general = Strokes(generalPicture);
    EXPECT_GT(general, 2000) << "the general drawing is not shown";
    Click(0, 32835); // "大样图"
    ASSERT_TRUE(WaitForCaption(L"预应力大样图 绘制完成")) << frame->CaptionText();
    EXPECT_TRUE(WaitUntil([&] { return !frame->IsIconized(); }));
    const wxImage both = SettledScreen(drawingArea, generalPicture);
    EXPECT_TRUE(LooksLike("golden/host_window_ybgz_dyt.png", both));
    EXPECT_NE(Strokes(both), general) << "the tendon details are not shown beside the general drawing";
    std::string name;
    bool hasDocument = false;
    ASSERT_TRUE(probe.ActiveDocument(hasDocument, name));
    EXPECT_EQ(name, "YBGZ.dxf"); // named by the first command, not saved yet

    // File > Save As from the keyboard over the drawing; the dialog offers the
    // project's folder and the command's name; the name typed over it.
    const char* out = std::getenv("BOXGIRDER_TEST_OUT");
    const std::filesystem::path dxf = std::filesystem::path(out ? out : env.folder.path().string()) / "dxf";
    std::filesystem::create_directories(dxf);
    const std::filesystem::path saved = dxf / "girderdesk_window_ybgz_dyt.dxf";
    std::filesystem::remove(saved);
    wxUIActionSimulator sim;
    const wxPoint centre = drawingArea.GetPosition() + wxPoint(drawingArea.width / 2, drawingArea.height / 2);
    sim.MouseMove(centre);
    Settle();
    const unsigned long hostWindow = TopWindowUnderPointer();
    sim.Char('s', wxMOD_CONTROL | wxMOD_SHIFT);
    // The dialog maps over the window's centre, under the pointer (with no
    // window manager the keys go where the pointer is).
    ASSERT_TRUE(WaitUntil([&] { return TopWindowUnderPointer() != hostWindow; }, std::chrono::seconds(60)))
        << "the host showed no Save As dialog";
    sim.MouseMove(centre);
    Settle();
    sim.Char('a', wxMOD_CONTROL);
    sim.Text(saved.string().c_str());
    sim.Char(WXK_RETURN);
    WaitUntil(
        [&]
        {
            return std::filesystem::exists(saved) && probe.ActiveDocument(hasDocument, name) &&
                   name == saved.filename().string();
        },
        std::chrono::seconds(60));
    ASSERT_TRUE(std::filesystem::exists(saved)) << "Save As wrote nothing";
    EXPECT_EQ(name, saved.filename().string());
    const std::string reference = (env.folder / "reference.dxf").string();
    const CProcess::StartResult run =
        CProcess::Start(CString::FromUtf8(GIRDERDESK_STAGE "/cadhost"),
                        {L"-o", CString::FromUtf8(reference), L"YBGZ", L"DYT"}, CString::FromUtf8(program.string()));
    ASSERT_TRUE(run.ok());
    EXPECT_EQ(CProcess::Wait(run.pid), 0);
    EXPECT_TRUE(ReadFileBytes(saved) == ReadFileBytes(reference)) << saved << " differs from " << reference;

    // A project the mid-span diaphragm cannot be drawn for (eleven cells): the
    // caption says it failed, and 输出 shows the host's text.
    auto* doc = dynamic_cast<CGirderDeskDoc*>(desk.manager->GetCurrentDocument());
    ASSERT_NE(doc, nullptr);
    doc->Project().m_Contour.m_BoxGriderSection.m_iBoxCount = 11;
    doc->Modify(true);
    if (frame->IsIconized())
        frame->Iconize(false);
    Click(0, 32826); // "横隔板"
    WaitUntil([&] { return frame->CaptionText().StartsWith(L"横隔板钢筋 绘制失败："); }, std::chrono::seconds(120));
    EXPECT_EQ(frame->CaptionText(), L"横隔板钢筋 绘制失败：跨中横隔板钢筋：箱室数11超出1～10，未绘制！");
    wxListBox* messages = frame->OutputPane()->HostList();
    ASSERT_GE(messages->GetCount(), 2u);
    EXPECT_EQ(messages->GetString(0), L"横隔板钢筋：");
    EXPECT_EQ(messages->GetString(1), L"  跨中横隔板钢筋：箱室数11超出1～10，未绘制！");
    EXPECT_EQ(frame->OutputPane()->Tabs()->GetPageText(frame->OutputPane()->Tabs()->GetSelection()), L"绘图");
    SaveScreenshot(frame, "output_pane");
    doc->Modify(false);

    // Asked to quit, the host's window closes and the host ends.
    EXPECT_TRUE(probe.Quit());
    const int pid = desk.hostManager->LastStarted();
    int status = -1;
    WaitUntil([&] { return reaped = ::waitpid(pid, &status, WNOHANG) == pid; }, std::chrono::seconds(60));
    EXPECT_TRUE(reaped);
}

// A fresh build's staged GirderDesk reads the machine hive beside its
// installation (<build>/etc/boxgirder/machine.reg), where the build has
// registered the staged host: 平台 offers it with no registry edit.
TEST(StagedHost, TheStagedGirderDeskFindsTheStagedHostWithoutARegistryEdit)
{
    const std::filesystem::path stage(GIRDERDESK_STAGE);
    const std::filesystem::path hive = stage.parent_path() / "etc" / "boxgirder" / "machine.reg";
    ASSERT_TRUE(std::filesystem::exists(hive)) << hive;
    const char* before = std::getenv("BOXGIRDER_REGISTRY_MACHINE");
    const std::string saved = before ? before : "";
    ::setenv("BOXGIRDER_REGISTRY_MACHINE", hive.c_str(), 1);
    CCadHostManager manager(CString::FromUtf8(stage.string()));
    CRecordingMessageSink sink;
    CScopedMessageSink installed(sink);
    EXPECT_EQ(manager.LoadAppConfig(), 1);
    EXPECT_GE(manager.m_nInstalledCount, 1);
    CString exe;
    EXPECT_EQ(manager.GetHostExePath(L"R23.0", exe, 0), 1);
    EXPECT_EQ(std::filesystem::weakly_canonical(exe.ToUtf8()), std::filesystem::weakly_canonical(stage / "cadhost"));
    EXPECT_TRUE(sink.Messages().empty());
    if (before)
        ::setenv("BOXGIRDER_REGISTRY_MACHINE", saved.c_str(), 1);
    else
        ::unsetenv("BOXGIRDER_REGISTRY_MACHINE");
}
