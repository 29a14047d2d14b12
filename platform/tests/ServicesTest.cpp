#include "MessageSink.h"
#include "NamedMutex.h"
#include "Process.h"
#include "RowName.h"
#include "TestFolder.h"
#include "WinCrt.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
TEST(MessageSink, RecordingSinkKeepsMessagesAndAnswersFromItsQueue)
{
    CRecordingMessageSink sink;
    CScopedMessageSink scope(sink);
    SetMessageBoxTitle(L"箱梁");
    sink.QueueAnswer(IDNO);
    EXPECT_EQ(AfxMessageBox(L"保存吗？", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(ShowMessageBox(L"因系统安装的程序版本太低而无法读取，请联系开发商升级！", L"版本过低",
                             MB_OK | MB_ICONINFORMATION), IDOK);
    EXPECT_EQ(ShowMessageBox(L"?", L"t", MB_YESNOCANCEL | MB_DEFBUTTON3), IDCANCEL);
    ASSERT_EQ(sink.Messages().size(), 3u);
    EXPECT_EQ(sink.Messages()[0].title, L"箱梁");
    EXPECT_EQ(sink.Messages()[0].type & MB_ICONMASK, MB_ICONQUESTION);
    EXPECT_EQ(sink.Messages()[1].title, L"版本过低");
    EXPECT_EQ(sink.Messages()[1].type & MB_ICONMASK, MB_ICONINFORMATION);
}

TEST(MessageSink, ScopeRestoresThePreviousSink)
{
    CRecordingMessageSink outer, inner;
    CScopedMessageSink a(outer);
    {
        CScopedMessageSink b(inner);
        ShowMessageBox(L"inner", L"t");
    }
    ShowMessageBox(L"outer", L"t");
    EXPECT_EQ(inner.Messages().size(), 1u);
    ASSERT_EQ(outer.Messages().size(), 1u);
    EXPECT_EQ(outer.Messages()[0].text, L"outer");
}

TEST(MessageSink, ConsoleSinkAnswersThePresetWhenItIsAButton)
{
    CConsoleMessageSink sink(IDNO);
    EXPECT_EQ(sink.Show(L"q", L"t", MB_YESNO), IDNO);
    EXPECT_EQ(sink.Show(L"q", L"t", MB_OKCANCEL), IDOK);
    EXPECT_EQ(sink.Show(L"q", L"t", MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);
}

CString UniqueMutexName(const char* what)
{
    CString name;
    name.Format(L"{BOXGIRDER_TEST_%S_%d}", what, static_cast<int>(::getpid()));
    return name;
}

TEST(NamedMutex, SecondInstanceFindsItHeld)
{
    const CString name = UniqueMutexName("second");
    EXPECT_FALSE(CNamedMutex::IsHeld(name));
    {
        CNamedMutex first(name);
        ASSERT_TRUE(first.IsOwner());
        EXPECT_FALSE(first.AlreadyExists());
        EXPECT_TRUE(CNamedMutex::IsHeld(name));
        CNamedMutex second(name);
        EXPECT_FALSE(second.IsOwner());
        EXPECT_TRUE(second.AlreadyExists());
    }
    EXPECT_FALSE(CNamedMutex::IsHeld(name));
    CNamedMutex again(name);
    EXPECT_TRUE(again.IsOwner());
}

TEST(NamedMutex, HeldByAnotherProcess)
{
    const CString name = UniqueMutexName("process");
    int toParent[2], toChild[2];
    ASSERT_EQ(::pipe(toParent), 0);
    ASSERT_EQ(::pipe(toChild), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0)
    {
        CNamedMutex mutex(name);
        char c = mutex.IsOwner() ? 'y' : 'n';
        (void)!::write(toParent[1], &c, 1);
        (void)!::read(toChild[0], &c, 1); // hold until the parent has looked
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(toParent[0], &c, 1), 1);
    EXPECT_EQ(c, 'y');
    EXPECT_TRUE(CNamedMutex::IsHeld(name));
    EXPECT_TRUE(CNamedMutex(name).AlreadyExists());
    (void)!::write(toChild[1], &c, 1);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_FALSE(CNamedMutex::IsHeld(name));
    for (int fd : {toParent[0], toParent[1], toChild[0], toChild[1]})
        ::close(fd);
}

TEST(NamedMutex, NameNeverLeavesTheLockFolder)
{
    const std::string plain = CNamedMutex::LockPath(L"{BOXPLOT_UI_MUTEX_EXE}");
    const std::string hostile = CNamedMutex::LockPath(L"../../etc/passwd");
    ASSERT_FALSE(plain.empty());
    const std::string folder = plain.substr(0, plain.rfind('/'));
    EXPECT_EQ(plain, folder + "/{BOXPLOT_UI_MUTEX_EXE}.lock");
    EXPECT_EQ(hostile.substr(0, folder.size() + 1), folder + "/");
    EXPECT_EQ(hostile.find('/', folder.size() + 1), std::string::npos);
}

TEST(Process, ArgumentsReachTheProgramUnchangedInItsFolder)
{
    TestFolder folder;
    std::ofstream((folder / "marker").string()) << "x";
    // No shell: the metacharacters are plain text to `test`.
    auto started = CProcess::Start(L"test", {L"a b;$(rm -rf x)", L"=", L"a b;$(rm -rf x)"});
    ASSERT_TRUE(started.ok()) << started.error;
    EXPECT_EQ(CProcess::Wait(started.pid), 0);

    started = CProcess::Start(L"test", {L"-f", L"marker"}, CString(folder.path().string()));
    ASSERT_TRUE(started.ok()) << started.error;
    EXPECT_EQ(CProcess::Wait(started.pid), 0);

    started = CProcess::Start(L"test", {L"-f", L"marker"});
    ASSERT_TRUE(started.ok()) << started.error;
    EXPECT_EQ(CProcess::Wait(started.pid), 1);
}

TEST(Process, FailuresAreReported)
{
    TestFolder folder;
    auto started = CProcess::Start(CString((folder / "no-such-program").string()), {});
    EXPECT_FALSE(started.ok());
    EXPECT_FALSE(started.error.empty());
    started = CProcess::Start(L"true", {}, CString((folder / "no-such-folder").string()));
    EXPECT_FALSE(started.ok());
    EXPECT_FALSE(started.error.empty());
}

struct NumberRow
{
    const char* name;
    const wchar_t* text;
    int asInt;
    double asReal;
};

class WinCrtNumbers : public testing::TestWithParam<NumberRow>
{
};

TEST_P(WinCrtNumbers, ReadTheLeadingNumber)
{
    const NumberRow& row = GetParam();
    EXPECT_EQ(_wtoi(row.text), row.asInt);
    EXPECT_EQ(_wtol(row.text), row.asInt);
    EXPECT_DOUBLE_EQ(_wtof(row.text), row.asReal);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WinCrtNumbers,
    testing::Values(NumberRow{"Plain", L"42", 42, 42.0}, NumberRow{"LeadingBlanksAndSign", L" \t-17abc", -17, -17.0},
                    NumberRow{"Real", L"2.5", 2, 2.5}, NumberRow{"Exponent", L"1.5e3mm", 1, 1500.0},
                    NumberRow{"PlusSign", L"+8", 8, 8.0}, NumberRow{"NoNumber", L"abc", 0, 0.0},
                    NumberRow{"Empty", L"", 0, 0.0}, NumberRow{"ChineseAfterNumber", L"12米", 12, 12.0},
                    NumberRow{"PointFirst", L".5", 0, 0.5}, NumberRow{"CommaIsNotAPoint", L"3,75", 3, 3.0},
                    NumberRow{"IntOverflowSaturates", L"99999999999", 2147483647, 99999999999.0},
                    NumberRow{"NegativeOverflowSaturates", L"-99999999999", -2147483647 - 1, -99999999999.0}),
    RowName());

TEST(WinCrt, NullTextIsZero)
{
    EXPECT_EQ(_wtoi(nullptr), 0);
    EXPECT_EQ(_wtof(nullptr), 0.0);
}
}

TEST(ProcessCapture, OutputComesBackAndTheStatusWithIt)
{
    const CProcess::CaptureResult run = CProcess::RunCaptured(L"/bin/sh", {L"-c", L"printf 'a\\0b'; exit 3"}, 10000, 100);
    ASSERT_TRUE(run.ran()) << run.error;
    EXPECT_EQ(run.output, std::string("a\0b", 3));
    EXPECT_EQ(run.status, 3);
    EXPECT_FALSE(run.timedOut);
    EXPECT_FALSE(run.tooLong);
}

TEST(ProcessCapture, ASignalIsReportedAs128PlusIt)
{
    const CProcess::CaptureResult run = CProcess::RunCaptured(L"/bin/sh", {L"-c", L"kill -SEGV $$"}, 10000, 100);
    ASSERT_TRUE(run.ran());
    EXPECT_EQ(run.status, 128 + SIGSEGV);
}

TEST(ProcessCapture, ATimeLimitKillsTheChild)
{
    const auto start = std::chrono::steady_clock::now();
    const CProcess::CaptureResult run = CProcess::RunCaptured(L"/bin/sleep", {L"30"}, 200, 100);
    EXPECT_TRUE(run.timedOut);
    EXPECT_EQ(run.status, 128 + SIGKILL);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST(ProcessCapture, AnOutputLimitKillsTheChild)
{
    const CProcess::CaptureResult run = CProcess::RunCaptured(L"/bin/sh", {L"-c", L"yes"}, 10000, 4096);
    EXPECT_TRUE(run.tooLong);
    EXPECT_LE(run.output.size(), 4096u);
    EXPECT_EQ(run.status, 128 + SIGKILL);
}

TEST(ProcessCapture, TheChildInheritsNoOtherDescriptor)
{
    // A descriptor of ours without close-on-exec stays ours.
    const int fd = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(fd, 0);
    const CString probe = CString::FromUtf8("/proc/self/fd/" + std::to_string(fd));
    const CProcess::CaptureResult run = CProcess::RunCaptured(L"/usr/bin/test", {L"-e", probe}, 10000, 100);
    ::close(fd);
    EXPECT_EQ(run.status, 1);
}

TEST(ProcessCapture, ARelativeProgramIsNotSearched)
{
    const CProcess::CaptureResult run = CProcess::RunCaptured(L"sh", {L"-c", L"true"}, 10000, 100);
    EXPECT_FALSE(run.ran());
}
