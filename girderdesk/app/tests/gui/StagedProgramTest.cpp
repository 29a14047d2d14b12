// The staged GirderDesk started as a user starts it, with the default
// project on its command line, private registry hives and runtime folder:
// it shows its window with the project, a second start is refused while it
// runs, and at exit it publishes "NULL" and removes acad.rx.
#include "CKxProject.h"
#include "CKxProjectFile.h"
#include "CKxSystem.h"
#include "DeskTestEnv.h"
#include "NamedMutex.h"
#include "Process.h"
#include "Screenshot.h"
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
void Settle(int milliseconds)
{
    for (int i = 0; i < milliseconds / 20; ++i)
    {
        wxYield();
        wxMilliSleep(20);
    }
}

// Waits up to the time for the child; its exit status, or -1 when it runs on.
int WaitFor(pid_t pid, int milliseconds)
{
    for (int waited = 0; waited <= milliseconds; waited += 50)
    {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        wxMilliSleep(50);
    }
    return -1;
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

    const CProcess::StartResult first =
        CProcess::Start(CString::FromUtf8(program.string()), {L"--exit-after", L"20000", project});
    ASSERT_TRUE(first.ok()) << first.error;
    int width = 0;
    int height = 0;
    wxDisplaySize(&width, &height);
    // The splash: shot as soon as something shows in the middle of the screen.
    bool splash = false;
    for (int i = 0; i < 60 && !splash; ++i)
    {
        Settle(50);
        const wxImage shot = SaveScreenRectangle(wxRect(width / 2 - 250, height / 2 - 175, 500, 350), "splash");
        splash = shot.IsOk() && shot.GetBlue(250, 20) > 60 && CKxSystem::GetCurrentProjectFile() != project;
    }
    EXPECT_TRUE(splash) << LastScreenshotPath();
    for (int i = 0; i < 200 && CKxSystem::GetCurrentProjectFile() != project; ++i)
        Settle(50);
    EXPECT_EQ(CKxSystem::GetCurrentProjectFile(), project);
    EXPECT_TRUE(CNamedMutex::IsHeld(L"{BOXPLOT_UI_MUTEX_EXE}"));
    Settle(2500); // the splash goes 2 s after start-up
    const wxImage screen = SaveScreenRectangle(wxRect(0, 0, width, height), "main");
    ASSERT_TRUE(screen.IsOk());

    // A second start: the message, then a non-zero exit; the first runs on.
    const CProcess::StartResult second = CProcess::Start(CString::FromUtf8(program.string()), {project});
    ASSERT_TRUE(second.ok());
    Settle(2500);
    SaveScreenRectangle(wxRect(0, 0, width, height), "second_start");
    // On a bare X server the message box sits at the top left; the keyboard
    // follows the pointer.
    wxUIActionSimulator sim;
    sim.MouseMove(150, 40);
    Settle(200);
    sim.Char(WXK_RETURN);
    int status = WaitFor(second.pid, 5000);
    if (status < 0)
    {
        ::kill(second.pid, SIGKILL);
        WaitFor(second.pid, 2000);
        ADD_FAILURE() << "the second start did not end after its message";
    }
    else
        EXPECT_NE(status, 0);
    EXPECT_EQ(WaitFor(first.pid, 0), -1); // still running

    status = WaitFor(first.pid, 15000);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(CKxSystem::GetCurrentProjectFile(), L"NULL");
    EXPECT_FALSE(std::filesystem::exists(env.folder / "acad.rx"));
}
