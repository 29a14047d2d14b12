// The host's automation mode: command texts run in order on the command
// thread, saving on request, and the sockets gone at the end; in-process and
// as the host program started bare from a registered installation.
#include "HostAutomation.h"
#include "CadHostClient.h"
#include "HostApplication.h"

#include <Process.h>
#include <Registry.h>
#include <ScopedRuntimeFolder.h>
#include <TestFiles.h>
#include <TestFolder.h>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

using namespace cadhost;

namespace
{
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old, m_had = true;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        if (m_had)
            ::setenv(m_name, m_old.c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    const char* m_name;
    std::string m_old;
    bool m_had = false;
};

// Asks condition again (every few milliseconds) until it holds (true) or a
// generous ceiling passes (false): a busy machine only makes it later.
template <class Condition>
bool Eventually(Condition condition, std::chrono::seconds ceiling = std::chrono::seconds(60))
{
    const auto end = std::chrono::steady_clock::now() + ceiling;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

class Automation : public testing::Test
{
protected:
    // Waits until job number is no longer running.
    CadHostChannel::JobState WaitForJob(CadHostClient& client, int number)
    {
        CadHostChannel::JobState state;
        bool answered = true;
        const bool ended = Eventually(
            [&]
            {
                answered = client.LastJob(state);
                return !answered ||
                       (state.number == number && state.state != CadHostChannel::JobState::Running);
            });
        if (!ended || !answered)
            ADD_FAILURE() << "job " << number << " did not end";
        return state;
    }

    TestFolder folder;
    ScopedRuntimeFolder run;
    ScopedEnv machine{"BOXGIRDER_REGISTRY_MACHINE", (folder / "machine.reg").string()};
};

std::vector<std::string> g_ran;

// A flag one thread sets and another waits for (a generous ceiling).
class Flag
{
public:
    void Reset()
    {
        std::lock_guard lock(m_mutex);
        m_set = false;
    }
    void Set()
    {
        {
            std::lock_guard lock(m_mutex);
            m_set = true;
        }
        m_signal.notify_all();
    }
    bool Wait()
    {
        std::unique_lock lock(m_mutex);
        return m_signal.wait_for(lock, std::chrono::seconds(60), [this] { return m_set; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_signal;
    bool m_set = false;
};
Flag g_queued;

void recordCommand(const char* name)
{
    CString answer;
    host().editor().initGet(0, L"No Yes");
    const int rc = host().editor().getKword(L"\n?[否(N)/是(Y)]<Y>:", answer);
    g_ran.push_back(std::string(name) + ":" + (rc == kRtNorm ? answer.ToUtf8() : std::string("-")));
}
} // namespace

TEST(HostAutomationText, EveryBlankEndsAWord)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(HostAutomation::SplitCommandText("DM2 N "), (V{"DM2", "N"}));
    EXPECT_EQ(HostAutomation::SplitCommandText("DM1 Y"), (V{"DM1", "Y"}));
    EXPECT_EQ(HostAutomation::SplitCommandText("YBGZ "), (V{"YBGZ"}));
    EXPECT_EQ(HostAutomation::SplitCommandText("DM1  "), (V{"DM1", ""}));
}

TEST(HostIdentity, AutoCadServesThePlainAndTheSuffixedName)
{
    EXPECT_EQ((HostIdentity{"AutoCAD", "R23.0"}.programIds()),
              (std::vector<std::string>{"AutoCAD.Application", "AutoCAD.Application.23"}));
    EXPECT_EQ((HostIdentity{"ZWCAD", "2024"}.programIds()), (std::vector<std::string>{"ZWCAD.Application"}));
    EXPECT_FALSE((HostIdentity{"autocad", "R23.0"}.valid()));
}

TEST_F(Automation, TextsRunInOrderOnTheCommandThreadAndTheSocketsGoAtTheEnd)
{
    g_ran.clear();
    host().commands().addCommand(L"AUTOTEST", L"AUTO_FIRST", L"FIRSTCMD", 0, [] { recordCommand("FIRST"); });
    g_queued.Reset();
    host().commands().addCommand(L"AUTOTEST", L"AUTO_SECOND", L"SECONDCMD", 0,
                                 []
                                 {
                                     // The first one runs until the texts behind it are queued.
                                     EXPECT_TRUE(g_queued.Wait());
                                     recordCommand("SECOND");
                                 });
    HostAutomation automation(host(), {"AutoCAD", "R23.1"});
    ASSERT_TRUE(automation.Start());
    const std::thread::id commandThread = std::this_thread::get_id();
    std::thread clientThread(
        [&]
        {
            CadHostClient client;
            ASSERT_TRUE(client.Attach("AutoCAD.Application.23.1"));
            std::string version;
            ASSERT_TRUE(client.Version(version));
            EXPECT_EQ(version, "23.1");
            bool has = false;
            std::string name;
            ASSERT_TRUE(client.ActiveDocument(has, name));
            EXPECT_TRUE(has);
            EXPECT_EQ(client.SendCommand("SECONDCMD N "), 1);
            EXPECT_EQ(client.SendCommand("FIRSTCMD Y "), 2);
            EXPECT_EQ(client.SendCommand("FIRSTCMD  SECONDCMD Y "), 3);
            g_queued.Set();
            CadHostChannel::JobState state = WaitForJob(client, 3);
            EXPECT_EQ(state.state, CadHostChannel::JobState::Ended);
            EXPECT_EQ(client.SendCommand("NOSUCH "), 4);
            state = WaitForJob(client, 4);
            EXPECT_EQ(state.state, CadHostChannel::JobState::Failed);
            EXPECT_NE(state.text.find("NOSUCH"), std::string::npos) << state.text;
            const std::string drawing = (folder / "saved.dxf").string();
            EXPECT_EQ(client.Save(drawing), 5);
            EXPECT_EQ(WaitForJob(client, 5).state, CadHostChannel::JobState::Ended);
            ASSERT_TRUE(client.ActiveDocument(has, name));
            EXPECT_EQ(name, "saved.dxf");
            EXPECT_EQ(client.Save("relative.dxf"), 0);
            EXPECT_TRUE(client.Quit());
        });
    automation.Run();
    clientThread.join();
    EXPECT_EQ(std::this_thread::get_id(), commandThread);
    EXPECT_EQ(g_ran, (std::vector<std::string>{"SECOND:No", "FIRST:Yes", "FIRST:-", "SECOND:Yes"}));
    EXPECT_NE(ReadFileBytes(folder / "saved.dxf").find("EOF"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(CadHostChannel::SocketPath("AutoCAD.Application")));
    EXPECT_FALSE(std::filesystem::exists(CadHostChannel::SocketPath("AutoCAD.Application.23.1")));
    CadHostClient late;
    EXPECT_FALSE(late.Attach("AutoCAD.Application"));
    host().commands().removeGroup(L"AUTOTEST");
}

// A command text longer than the channel takes, and requests cut by a NUL,
// are refused; the host answers STATE and DOCUMENT on as before.
TEST_F(Automation, ALongCommandTextOrANulIsRefusedAndStateStillAnswers)
{
    using namespace std::string_literals;
    HostAutomation automation(host(), {"ZWCAD", "2024"});
    ASSERT_TRUE(automation.Start());
    const std::filesystem::path drawing = folder / "a.dxf";
    std::thread clientThread(
        [&]
        {
            CadHostClient client;
            ASSERT_TRUE(client.Attach("ZWCAD.Application"));
            std::string why;
            EXPECT_EQ(client.SendCommand(std::string(212950, 'X'), &why), 0);
            EXPECT_EQ(why, "the command text is longer than 4096 bytes");
            CadHostChannel::Message reply;
            ASSERT_TRUE(client.Request("SEND DM1\0 N"s, reply));
            EXPECT_EQ(reply.verb, "REFUSED");
            ASSERT_TRUE(client.Request("SAVE " + drawing.string() + "\0/etc/passwd"s, reply));
            EXPECT_EQ(reply.verb, "REFUSED");
            CadHostChannel::JobState state;
            ASSERT_TRUE(client.LastJob(state));
            EXPECT_EQ(state.state, CadHostChannel::JobState::None);
            // The longest text taken fails as an unknown command; its message still comes back.
            EXPECT_EQ(client.SendCommand(std::string(CadHostChannel::kMaxTextBytes, 'X')), 1);
            state = WaitForJob(client, 1);
            EXPECT_EQ(state.state, CadHostChannel::JobState::Failed);
            bool has = false;
            std::string name;
            ASSERT_TRUE(client.ActiveDocument(has, name));
            EXPECT_EQ(name, "Drawing1.dwg");
            EXPECT_TRUE(client.Quit());
        });
    automation.Run();
    clientThread.join();
    EXPECT_FALSE(std::filesystem::exists(drawing));
}

// The program as GirderDesk starts it: bare, in the folder of its acad.rx,
// registered as an installed AutoCAD R23.0 in the machine registry.
TEST_F(Automation, TheRegisteredProgramStartedBareServesItsReleaseUntilAskedToQuit)
{
    const std::filesystem::path work = folder / "work";
    std::filesystem::create_directory(work);
    ASSERT_TRUE(WriteFileBytes(work / "acad.rx", std::string(CADHOST_TEST_PLUGIN) + "\r\n"));
    ASSERT_EQ(CRegistry::SetValue(HKEY_LOCAL_MACHINE, L"Software\\Autodesk\\AutoCAD\\R23.0\\ACAD-7001:804",
                                  L"AcadLocation", CRegistryValue::String(CString::FromUtf8(CADHOST_PROGRAM))),
              CRegistry::Ok);
    const CProcess::StartResult started =
        CProcess::Start(CString::FromUtf8(CADHOST_PROGRAM), {}, CString::FromUtf8(work.string()));
    ASSERT_TRUE(started.ok()) << started.error;
    CadHostClient client;
    ASSERT_TRUE(Eventually([&] { return client.Attach("AutoCAD.Application.23"); })) << "the program serves no channel";
    CadHostClient plain;
    ASSERT_TRUE(plain.Attach("AutoCAD.Application"));
    std::string version;
    ASSERT_TRUE(plain.Version(version));
    EXPECT_EQ(version, "23.0");
    EXPECT_EQ(client.SendCommand("ASKLINE Y "), 1);
    EXPECT_EQ(client.SendCommand("DRAWLINE "), 2);
    EXPECT_EQ(client.Save((folder / "program.dxf").string()), 3);
    EXPECT_EQ(WaitForJob(client, 3).state, CadHostChannel::JobState::Ended);
    const std::string dxf = ReadFileBytes(folder / "program.dxf");
    EXPECT_NE(dxf.find("DIMENSION"), std::string::npos); // ASKLINE answered Y draws its dimension
    EXPECT_NE(dxf.find("LINE"), std::string::npos);
    EXPECT_TRUE(client.Quit());
    EXPECT_EQ(CProcess::Wait(started.pid), 0);
    EXPECT_FALSE(std::filesystem::exists(CadHostChannel::SocketPath("AutoCAD.Application")));
    EXPECT_FALSE(std::filesystem::exists(CadHostChannel::SocketPath("AutoCAD.Application.23")));
}

TEST_F(Automation, TheProgramEndsOnTermWithItsSocketsRemoved)
{
    const CProcess::StartResult started =
        CProcess::Start(CString::FromUtf8(CADHOST_PROGRAM), {L"-a", L"--kind", L"ZWCAD", L"--release", L"2024"},
                        CString::FromUtf8(folder.path().string()));
    ASSERT_TRUE(started.ok()) << started.error;
    CadHostClient client;
    ASSERT_TRUE(Eventually([&] { return client.Attach("ZWCAD.Application"); })) << "the program serves no channel";
    std::string version;
    ASSERT_TRUE(client.Version(version));
    EXPECT_EQ(version, "2024.0");
    ::kill(started.pid, SIGTERM);
    EXPECT_EQ(CProcess::Wait(started.pid), 0);
    EXPECT_FALSE(std::filesystem::exists(CadHostChannel::SocketPath("ZWCAD.Application")));
    EXPECT_FALSE(client.Ping());
}

TEST_F(Automation, AnUnregisteredProgramAskedForTheModeSaysWhy)
{
    const CProcess::StartResult started =
        CProcess::Start(CString::FromUtf8(CADHOST_PROGRAM), {L"-a"}, CString::FromUtf8(folder.path().string()));
    ASSERT_TRUE(started.ok());
    EXPECT_EQ(CProcess::Wait(started.pid), 64);
}

// A command that reports what it could not draw ends its job as failed with
// the plug-in's own lines; the texts after it in that job still run. The
// headless host tells it has no window; a window's state is passed on.
TEST_F(Automation, AJobWhoseCommandReportedErrorsFailsWithTheirText)
{
    g_ran.clear();
    host().commands().addCommand(L"AUTOTEST", L"AUTO_REFUSE", L"REFUSECMD", 0,
                                 []
                                 {
                                     host().editor().print(L"正在绘图......\n");
                                     host().editor().printError(L"钢束ZH1的竖弯段超过钢束半长，未绘制！\n");
                                     host().editor().printError(L"钢束ZH2的竖弯段超过钢束半长，未绘制！\n");
                                 });
    host().commands().addCommand(L"AUTOTEST", L"AUTO_FIRST", L"FIRSTCMD", 0, [] { recordCommand("FIRST"); });
    HostAutomation automation(host(), {"AutoCAD", "R23.1"});
    ASSERT_TRUE(automation.Start());
    std::thread clientThread(
        [&]
        {
            CadHostClient client;
            ASSERT_TRUE(client.Attach("AutoCAD.Application"));
            bool shown = true;
            ASSERT_TRUE(client.WindowShown(shown));
            EXPECT_FALSE(shown);
            automation.SetWindowState(true, 10, 20, 640, 480);
            int area[4] = {};
            ASSERT_TRUE(client.WindowShown(shown, area));
            EXPECT_TRUE(shown);
            EXPECT_EQ((std::vector<int>(area, area + 4)), (std::vector<int>{10, 20, 640, 480}));
            EXPECT_EQ(client.SendCommand("REFUSECMD FIRSTCMD Y "), 1);
            const CadHostChannel::JobState state = WaitForJob(client, 1);
            EXPECT_EQ(state.state, CadHostChannel::JobState::Failed);
            EXPECT_EQ(state.text, "钢束ZH1的竖弯段超过钢束半长，未绘制！\n钢束ZH2的竖弯段超过钢束半长，未绘制！");
            EXPECT_EQ(client.SendCommand("FIRSTCMD N "), 2);
            EXPECT_EQ(WaitForJob(client, 2).state, CadHostChannel::JobState::Ended);
            EXPECT_TRUE(client.Quit());
        });
    automation.Run();
    clientThread.join();
    EXPECT_EQ(g_ran, (std::vector<std::string>{"FIRST:Yes", "FIRST:No"}));
    host().commands().removeGroup(L"AUTOTEST");
}
