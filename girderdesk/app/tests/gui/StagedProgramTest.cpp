// The staged GirderDesk started as a user starts it, with the default
// project on its command line, private registry hives and runtime folder:
// it shows its window with the project, a second start is refused while it
// runs, and at exit it publishes "NULL" and removes acad.rx. Started with a
// bad project file it shows one message naming the file and runs on with a
// new project.
#include "CKxProject.h"
#include "CKxProjectFile.h"
#include "CKxSystem.h"
#include "DeskTestEnv.h"
#include "EventWait.h"
#include "RowName.h"
#include "NamedMutex.h"
#include "Process.h"
#include "Screenshot.h"
#include "Simulate.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <csignal>
#include <sys/wait.h>

namespace
{
// Waits up to the time for the child; its exit status, or -1 when it runs on.
int WaitFor(pid_t pid, int milliseconds)
{
    int status = 0;
    if (!WaitUntil([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, std::chrono::milliseconds(milliseconds)))
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The titles of the X server's windows, as xwininfo lists them.
std::string WindowList()
{
    return CProcess::RunCaptured(L"/usr/bin/xwininfo", {L"-root", L"-tree"}, 10000, 4u << 20).output;
}

int CountOf(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Waits up to the time for a window whose title holds title.
bool WaitForWindow(const std::string& title, int milliseconds)
{
    return WaitUntil([&] { return WindowList().find("\"" + title) != std::string::npos; },
                     std::chrono::milliseconds(milliseconds));
}

// The splash (the program's untitled 500 × 350 window) is on the server.
bool SplashShown()
{
    return WindowList().find("(has no name): (\"GirderDesk\" \"GirderDesk\")  500x350+") != std::string::npos;
}

// Waits until the splash's timer has closed it (2 s after the program's
// event loop starts).
bool WaitForSplashGone()
{
    return WaitUntil([] { return !SplashShown(); }, std::chrono::seconds(60));
}

// The staged program copied into the test's folder with what it reads there.
std::filesystem::path StageProgram(const DeskTestEnv& env)
{
    const std::filesystem::path program = env.folder / "GirderDesk";
    std::filesystem::copy_file(GIRDERDESK_STAGED, program);
    std::filesystem::create_directory_symlink(std::filesystem::path(GIRDERDESK_STAGED).parent_path() / "Res",
                                              env.folder / "Res");
    std::filesystem::copy_file(std::filesystem::path(GIRDERDESK_STAGED).parent_path() / "AppConfig.xml",
                               env.folder / "AppConfig.xml");
    return program;
}
} // namespace

TEST(StagedProgram, StartsWithTheDefaultProjectRefusesASecondStartAndCleansUpAtExit)
{
    DeskTestEnv env;
    // The program in a folder of its own, so that acad.rx is this test's.
    const std::filesystem::path program = env.folder / "GirderDesk";
    std::filesystem::copy_file(GIRDERDESK_STAGED, program);
    std::filesystem::create_directory_symlink(std::filesystem::path(GIRDERDESK_STAGED).parent_path() / "Res",
                                              env.folder / "Res");
    std::filesystem::copy_file(std::filesystem::path(GIRDERDESK_STAGED).parent_path() / "AppConfig.xml",
                               env.folder / "AppConfig.xml");
    WriteFileBytes(env.folder / "acad.rx", "/x/libgirderplot.so\r\n");
    const CString project = CString::FromUtf8((env.folder / "default.bxp").string());
    CKxProject defaults;
    defaults.ParamInit();
    ASSERT_EQ(CKxProjectFile::WriteFile(project, &defaults), CKxProjectFile::FileOk);

    // It closes itself after 30 s: time for the steps below on a loaded machine.
    const CProcess::StartResult first =
        CProcess::Start(CString::FromUtf8(program.string()), {L"--exit-after", L"30000", project});
    ASSERT_TRUE(first.ok()) << first.error;
    int width = 0;
    int height = 0;
    wxDisplaySize(&width, &height);
    // The splash: shot as soon as something shows in the middle of the screen.
    const bool splash = WaitUntil(
        [&]
        {
            const wxImage shot = SaveScreenRectangle(wxRect(width / 2 - 250, height / 2 - 175, 500, 350), "splash");
            return shot.IsOk() && shot.GetBlue(250, 20) > 60 && CKxSystem::GetCurrentProjectFile() != project;
        },
        std::chrono::seconds(30));
    EXPECT_TRUE(splash) << LastScreenshotPath();
    WaitUntil([&] { return CKxSystem::GetCurrentProjectFile() == project; });
    EXPECT_EQ(CKxSystem::GetCurrentProjectFile(), project);
    EXPECT_TRUE(CNamedMutex::IsHeld(L"{BOXPLOT_UI_MUTEX_EXE}"));
    EXPECT_TRUE(WaitForSplashGone()) << WindowList();
    EXPECT_TRUE(WaitForWindow("default.bxp - GirderDesk", 30000)) << WindowList();
    const wxImage screen = SaveScreenRectangle(wxRect(0, 0, width, height), "main");
    ASSERT_TRUE(screen.IsOk());

    // A second start: the message, then a non-zero exit; the first runs on.
    const CProcess::StartResult second = CProcess::Start(CString::FromUtf8(program.string()), {project});
    ASSERT_TRUE(second.ok());
    EXPECT_TRUE(WaitForWindow("Brenmor变截面箱梁绘图系统", 30000)) << WindowList();
    SaveScreenRectangle(wxRect(0, 0, width, height), "second_start");
    // On a bare X server the message box sits at the top left; the keyboard
    // follows the pointer.
    wxUIActionSimulator sim;
    sim.MouseMove(150, 40);
    Settle();
    sim.Char(WXK_RETURN);
    int status = WaitFor(second.pid, 30000);
    if (status < 0)
    {
        ::kill(second.pid, SIGKILL);
        WaitFor(second.pid, 2000);
        ADD_FAILURE() << "the second start did not end after its message";
    }
    else
        EXPECT_NE(status, 0);
    EXPECT_EQ(WaitFor(first.pid, 0), -1); // still running

    status = WaitFor(first.pid, 60000);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(CKxSystem::GetCurrentProjectFile(), L"NULL");
    EXPECT_FALSE(std::filesystem::exists(env.folder / "acad.rx"));
}

namespace
{
struct BadStartCase
{
    const char* name;
    std::string bytes; // the project file's bytes; empty: write a good one and change it
    int formatNumber;  // the good file's format number changed to this (0: kept)
    bool truncate;     // the good file cut in half
    const char* title; // of the message
};

std::string GoodProjectBytes(const DeskTestEnv& env)
{
    const CString path = CString::FromUtf8((env.folder / "good.bxp").string());
    CKxProject defaults;
    defaults.ParamInit();
    EXPECT_EQ(CKxProjectFile::WriteFile(path, &defaults), CKxProjectFile::FileOk);
    return ReadFileBytes(path.ToUtf8());
}

class BadProjectStart : public testing::TestWithParam<BadStartCase>
{
};
} // namespace

// The message of a bad project file shows while the splash's timer closes
// the splash; OK pressed after that leaves GirderDesk running with a new
// project ("NULL" published), and it exits normally.
TEST_P(BadProjectStart, ShowsOneMessageNamingTheFileThenANewProject)
{
    const BadStartCase& c = GetParam();
    DeskTestEnv env;
    const std::filesystem::path program = StageProgram(env);
    std::string bytes = c.bytes;
    if (bytes.empty() && (c.formatNumber || c.truncate))
    {
        bytes = GoodProjectBytes(env);
        if (c.formatNumber)
            bytes[0] = static_cast<char>(c.formatNumber);
        if (c.truncate)
            bytes.resize(bytes.size() / 2);
    }
    const std::filesystem::path file = env.folder / "bad.bxp";
    WriteFileBytes(file, bytes);
    CKxSystem::SetCurrentProjectFile(L"before");

    const CProcess::StartResult started =
        CProcess::Start(CString::FromUtf8(program.string()), {L"--exit-after", L"6000", CString::FromUtf8(file.string())});
    ASSERT_TRUE(started.ok()) << started.error;
    const bool shown = WaitForWindow(c.title, 20000);
    int width = 0;
    int height = 0;
    wxDisplaySize(&width, &height);
    SaveScreenRectangle(wxRect(0, 0, width, height), std::string("bad_start_message_") + c.name);
    EXPECT_TRUE(shown) << WindowList();
    EXPECT_EQ(CountOf(WindowList(), "\"" + std::string(c.title)), 1) << "one message";
    // The splash's timer fires 2 s after the event loop starts, inside the
    // message's modal loop; OK is pressed after it.
    EXPECT_TRUE(WaitForSplashGone()) << WindowList();
    wxUIActionSimulator sim;
    sim.MouseMove(150, 40);
    Settle();
    sim.Char(WXK_RETURN);
    WaitUntil([] { return CKxSystem::GetCurrentProjectFile() == L"NULL"; });
    EXPECT_EQ(CKxSystem::GetCurrentProjectFile(), L"NULL") << "the new project published";
    // The main window painted: the screen is no longer the bare server's black.
    const bool painted = WaitUntil(
        [&]
        {
            const wxImage shot =
                SaveScreenRectangle(wxRect(0, 0, width, height), std::string("bad_start_main_") + c.name);
            int lit = 0;
            for (int y = 0; shot.IsOk() && y < shot.GetHeight(); y += 16)
                for (int x = 0; x < shot.GetWidth(); x += 16)
                    lit += shot.GetRed(x, y) + shot.GetGreen(x, y) + shot.GetBlue(x, y) > 60;
            return lit > 1000;
        },
        std::chrono::seconds(30));
    EXPECT_TRUE(painted) << LastScreenshotPath();
    int status = WaitFor(started.pid, 60000);
    if (status < 0)
    {
        ::kill(started.pid, SIGKILL);
        WaitFor(started.pid, 2000);
    }
    EXPECT_EQ(status, 0) << "128 + signal or 255 is the fault";
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadProjectStart,
    testing::Values(BadStartCase{"Truncated", "", 0, true, "无法打开"},
                    BadStartCase{"Empty", "", 0, false, "无法打开"},
                    BadStartCase{"Newer", "", 7, false, "版本不兼容"},
                    BadStartCase{"RandomBytes", std::string("\x8e\x1f\xa4\x70\x02\x9c\xd1\x33garbage", 15), 0,
                                 false, "无法打开"},
                    // Format 6, then other bytes where the project's version stands.
                    BadStartCase{"DamagedVersion", std::string("\x06\x00\x00\x00\x8e\x1f\xa4\x70garbage", 15), 0,
                                 false, "无法打开"}),
    RowName());
