#include "CadHostChannel.h"
#include "CadHostClient.h"
#include "CadHostKinds.h"
#include "CadHostServer.h"
#include "RowName.h"
#include "ScopedRuntimeFolder.h"
#include "TestFiles.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace
{
// A host that answers from its members.
class FakeHost : public CadHostHandler
{
public:
    std::string version = "23.1";
    bool hasDocument = true;
    std::vector<std::string> sent;
    std::atomic<int> silentMs{0};
    bool quit = false;
    std::string failure = "Unknown command \"X\".";

    std::string Version() override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(silentMs.load()));
        return version;
    }
    bool ActiveDocument(std::string& name) override
    {
        name = "Drawing1.dwg";
        return hasDocument;
    }
    int QueueCommand(const std::string& text, std::string& why) override
    {
        if (text.empty())
        {
            why = "empty command text";
            return 0;
        }
        sent.push_back(text);
        return static_cast<int>(sent.size());
    }
    int QueueSave(const std::string& path, std::string& why) override
    {
        why = "cannot save here";
        return 0;
    }
    CadHostChannel::JobState LastJob() override
    {
        if (sent.empty())
            return {};
        return {CadHostChannel::JobState::Failed, static_cast<int>(sent.size()), failure};
    }
    void Quit() override { quit = true; }
};
} // namespace

TEST(CadHostKinds, BothNumberingsNameTheSameKinds)
{
    EXPECT_STREQ(CadHostKinds::ByEntryKind(0)->name, "AutoCAD");
    EXPECT_STREQ(CadHostKinds::ByEntryKind(1)->name, "GstarCAD");
    EXPECT_STREQ(CadHostKinds::ByEntryKind(2)->name, "ZWCAD");
    EXPECT_STREQ(CadHostKinds::ByPlatform(0)->name, "AutoCAD");
    EXPECT_STREQ(CadHostKinds::ByPlatform(1)->name, "ZWCAD");
    EXPECT_STREQ(CadHostKinds::ByPlatform(2)->name, "GstarCAD");
    EXPECT_EQ(CadHostKinds::ByPlatform(3), nullptr);
    EXPECT_EQ(CadHostKinds::ByEntryKind(-1), nullptr);
    EXPECT_EQ(CadHostKinds::ByName("autocad"), nullptr);
}

struct SuffixRow
{
    const char* name;
    const char* release;
    const char* suffix;
};

class ReleaseSuffix : public testing::TestWithParam<SuffixRow>
{
};

TEST_P(ReleaseSuffix, FollowsTheLastCharacter)
{
    EXPECT_EQ(CadHostKinds::ReleaseSuffix(GetParam().release), GetParam().suffix);
}

const SuffixRow kSuffixRows[] = {
    {"PointZero", "R23.0", ".23"},        {"PointOne", "R23.1", ".23.1"}, {"R18PointZero", "R18.0", ".18"},
    {"LastPointCounts", "R24.10", ".24"}, {"TooShort", "R", ""},
};
INSTANTIATE_TEST_SUITE_P(Cases, ReleaseSuffix, testing::ValuesIn(kSuffixRows), RowName());

struct VersionRow
{
    const char* name;
    int platform;
    const char* text;
    int number;
    bool accepted;
};

class VersionRule : public testing::TestWithParam<VersionRow>
{
};

TEST_P(VersionRule, NumberAndAcceptance)
{
    const VersionRow& row = GetParam();
    EXPECT_EQ(CadHostKinds::VersionNumber(row.text), row.number);
    EXPECT_EQ(CadHostKinds::Accepts(*CadHostKinds::ByPlatform(row.platform), row.number), row.accepted);
}

const VersionRow kVersionRows[] = {
    {"AutoCad16Point2", 0, "16.2s (LMS Tech)", 160, false},
    {"AutoCad17", 0, "17.0", 170, true},
    {"AutoCad25", 0, "  25.0s ", 250, true},
    {"AutoCad26", 0, "26.0", 260, false},
    {"AutoCadNoDigits", 0, "abc", 0, false},
    {"ZwCad2020", 1, "2020.01", 20200, false},
    {"ZwCad2021Point", 1, "2021.", 20210, true},
    {"GstarCad20", 2, "20.0", 200, true},
    {"GstarCad19Point9", 2, "19.9", 190, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, VersionRule, testing::ValuesIn(kVersionRows), RowName());

TEST(CadHostKinds, AHostOfAReleaseReportsAVersionItsKindAccepts)
{
    EXPECT_EQ(CadHostKinds::VersionTextOf("R23.1"), "23.1");
    EXPECT_EQ(CadHostKinds::VersionTextOf("2024"), "2024.0");
    EXPECT_EQ(CadHostKinds::VersionTextOf("R20"), "20.0");
    EXPECT_TRUE(CadHostKinds::Accepts(*CadHostKinds::ByName("AutoCAD"),
                                      CadHostKinds::VersionNumber(CadHostKinds::VersionTextOf("R23.0"))));
    EXPECT_TRUE(CadHostKinds::Accepts(*CadHostKinds::ByName("ZWCAD"),
                                      CadHostKinds::VersionNumber(CadHostKinds::VersionTextOf("2024"))));
    EXPECT_TRUE(CadHostKinds::Accepts(*CadHostKinds::ByName("GstarCAD"),
                                      CadHostKinds::VersionNumber(CadHostKinds::VersionTextOf("R20"))));
}

TEST(CadHostKinds, ExecutableOfALocation)
{
    TestFolder folder;
    const CadHostKinds::Kind& acad = *CadHostKinds::ByName("AutoCAD");
    const CadHostKinds::Kind& zw = *CadHostKinds::ByName("ZWCAD");
    // A named executable, in any case, is kept.
    EXPECT_EQ(CadHostKinds::ExecutableOf(acad, "/opt/acad/ACAD.EXE"), "/opt/acad/ACAD.EXE");
    EXPECT_EQ(CadHostKinds::ExecutableOf(acad, "/opt/acad/Acad.Exe"), "/opt/acad/Acad.Exe");
    // So is a file of any name.
    const std::string file = (folder / "cadhost").string();
    ASSERT_TRUE(WriteFileBytes(file, "#!/bin/sh\n"));
    EXPECT_EQ(CadHostKinds::ExecutableOf(acad, file), file);
    // A folder gets the kind's program name, with one separator.
    EXPECT_EQ(CadHostKinds::ExecutableOf(zw, folder.path().string()), folder.path().string() + "/zwcad");
    EXPECT_EQ(CadHostKinds::ExecutableOf(acad, "/opt/acad/"), "/opt/acad/acad");
    EXPECT_EQ(CadHostKinds::ExecutableOf(acad, ""), "");
}

TEST(CadHostChannel, MessagesAndJobStatesReadBack)
{
    const CadHostChannel::Message m = CadHostChannel::Parse("SEND DM1 Y ");
    EXPECT_EQ(m.verb, "SEND");
    EXPECT_EQ(m.argument, "DM1 Y ");
    EXPECT_EQ(CadHostChannel::Format("SEND", "DM2 N "), "SEND DM2 N ");
    for (const CadHostChannel::JobState& s :
         {CadHostChannel::JobState{}, CadHostChannel::JobState{CadHostChannel::JobState::Running, 3, ""},
          CadHostChannel::JobState{CadHostChannel::JobState::Ended, 12, ""},
          CadHostChannel::JobState{CadHostChannel::JobState::Failed, 2, "Command DM1 failed: 无法读取"}})
    {
        CadHostChannel::JobState back;
        ASSERT_TRUE(CadHostChannel::JobState::Parse(s.Format(), back)) << s.Format();
        EXPECT_EQ(back.state, s.state);
        EXPECT_EQ(back.number, s.number);
        EXPECT_EQ(back.text, s.text);
    }
    CadHostChannel::JobState out;
    EXPECT_FALSE(CadHostChannel::JobState::Parse("ENDED", out));
    EXPECT_FALSE(CadHostChannel::JobState::Parse("ENDED x", out));
    EXPECT_FALSE(CadHostChannel::JobState::Parse("DONE 1", out));
    // Numbers past int are malformed, not wrapped.
    EXPECT_FALSE(CadHostChannel::JobState::Parse("ENDED 4294967297", out));
    EXPECT_FALSE(CadHostChannel::JobState::Parse("ENDED 2147483648", out));
    EXPECT_FALSE(CadHostChannel::JobState::Parse("FAILED -1 x", out));
    EXPECT_FALSE(CadHostChannel::JobState::Parse("RUNNING 0", out));
    ASSERT_TRUE(CadHostChannel::JobState::Parse("ENDED 2147483647", out));
    EXPECT_EQ(out.number, 2147483647);
}

TEST(CadHostChannel, ClipNeverCutsACharacter)
{
    EXPECT_EQ(CadHostChannel::Clip("abc", 2), "ab");
    EXPECT_EQ(CadHostChannel::Clip("abc", 5), "abc");
    EXPECT_EQ(CadHostChannel::Clip("中文", 5), "中");
    EXPECT_EQ(CadHostChannel::Clip("中文", 2), "");
}

TEST(CadHostChannel, ClientAsksAServedHost)
{
    ScopedRuntimeFolder runtime;
    FakeHost host;
    CadHostClient client;
    EXPECT_FALSE(client.Attach("AutoCAD.Application")); // none runs
    {
        CadHostServer server(host);
        ASSERT_TRUE(server.Serve({"AutoCAD.Application", "AutoCAD.Application.23.1"}));
        ASSERT_TRUE(client.Attach("AutoCAD.Application.23.1"));
        std::string text;
        ASSERT_TRUE(client.Version(text));
        EXPECT_EQ(text, "23.1");
        bool has = false;
        ASSERT_TRUE(client.ActiveDocument(has, text));
        EXPECT_TRUE(has);
        EXPECT_EQ(text, "Drawing1.dwg");
        host.hasDocument = false;
        ASSERT_TRUE(client.ActiveDocument(has, text));
        EXPECT_FALSE(has);
        EXPECT_EQ(client.SendCommand("DM2 N "), 1);
        std::string why;
        EXPECT_EQ(client.SendCommand("", &why), 0);
        EXPECT_EQ(why, "empty command text");
        EXPECT_EQ(client.Save("/x.dxf", &why), 0);
        EXPECT_EQ(why, "cannot save here");
        EXPECT_TRUE(client.IsAttached()); // a refusal is an answer
        CadHostChannel::JobState state;
        ASSERT_TRUE(client.LastJob(state));
        EXPECT_EQ(state.state, CadHostChannel::JobState::Failed);
        EXPECT_EQ(state.text, "Unknown command \"X\".");
        CadHostChannel::Message reply;
        ASSERT_TRUE(client.Request("FROB", reply));
        EXPECT_EQ(reply.verb, "ERROR");
        // A host that keeps no project folder answers so, and answers on.
        EXPECT_FALSE(client.SetProjectFolder("/home/u/bridge"));
        ASSERT_TRUE(client.Request("FOLDER " + std::string(CadHostChannel::kMaxTextBytes + 1, 'a'), reply));
        EXPECT_EQ(reply.verb, "ERROR");
        EXPECT_TRUE(client.IsAttached());
        EXPECT_TRUE(client.Quit());
        EXPECT_TRUE(host.quit);
        EXPECT_EQ(host.sent, std::vector<std::string>{"DM2 N "});
        EXPECT_TRUE(std::filesystem::exists(CadHostChannel::SocketPath("AutoCAD.Application")));
    }
    // The server's end: its sockets are gone, the connection answers no more.
    EXPECT_FALSE(std::filesystem::exists(CadHostChannel::SocketPath("AutoCAD.Application")));
    EXPECT_FALSE(std::filesystem::exists(CadHostChannel::SocketPath("AutoCAD.Application.23.1")));
    EXPECT_FALSE(client.Ping());
    EXPECT_FALSE(client.IsAttached());
    EXPECT_FALSE(client.Attach("AutoCAD.Application"));
}

// Requests the host cannot take whole are refused and the connection answers
// on; a reply never outgrows one message.
TEST(CadHostChannel, LongAndNulRequestsAreRefusedAndTheConnectionAnswersOn)
{
    using namespace std::string_literals;
    ScopedRuntimeFolder runtime;
    FakeHost host;
    CadHostServer server(host);
    ASSERT_TRUE(server.Serve({"AutoCAD.Application"}));
    CadHostClient client;
    ASSERT_TRUE(client.Attach("AutoCAD.Application"));
    struct Row
    {
        std::string request;
        const char* verb;
        const char* why;
    };
    const Row rows[] = {
        {"SEND " + std::string(212950 - 5, 'X'), "REFUSED", "the command text is longer than 4096 bytes"},
        {"SAVE /" + std::string(5000, 'a'), "REFUSED", "the drawing path is longer than 4096 bytes"},
        {"SEND DM1\0 N"s, "REFUSED", "the request holds a NUL byte"},
        {"SAVE /a.dxf\0/etc/passwd"s, "REFUSED", "the request holds a NUL byte"},
        {"PING\0"s, "ERROR", "the request holds a NUL byte"},
        {std::string(200000, 'Q'), "ERROR", nullptr},
    };
    for (const Row& row : rows)
    {
        CadHostChannel::Message reply;
        ASSERT_TRUE(client.Request(row.request, reply)) << row.request.substr(0, 20);
        EXPECT_EQ(reply.verb, row.verb);
        if (row.why)
        {
            EXPECT_EQ(reply.argument, row.why);
        }
        EXPECT_LE(reply.argument.size(), CadHostChannel::kMaxReplyBytes);
    }
    EXPECT_TRUE(host.sent.empty());
    // A host text longer than a reply is cut.
    EXPECT_EQ(client.SendCommand(std::string(CadHostChannel::kMaxTextBytes, 'Y')), 1);
    host.failure = "Unknown command: " + std::string(300000, 'Y');
    CadHostChannel::JobState state;
    ASSERT_TRUE(client.LastJob(state));
    EXPECT_EQ(state.state, CadHostChannel::JobState::Failed);
    EXPECT_EQ(state.text.substr(0, 17), "Unknown command: ");
    EXPECT_LE(state.text.size(), CadHostChannel::kMaxReplyBytes);
    EXPECT_TRUE(client.Ping());
}

// The runtime folder that the sockets need cannot be had: Serve says why.
struct UnsafeFolderRow
{
    const char* name;
    bool asRoot; // only root can give a folder to another user
    void (*plant)(const std::string& folder);
    const char* why;
};

const UnsafeFolderRow kUnsafeFolders[] = {
    {"AFileInItsPlace", false, [](const std::string& f) { WriteFileBytes(f, "x"); }, "is not a folder"},
    {"AnotherUsersFolder", true,
     [](const std::string& f)
     {
         ::mkdir(f.c_str(), 0777);
         [[maybe_unused]] const int rc = ::chown(f.c_str(), 65534, 65534);
     },
     "belongs to another user (uid 65534)"},
};

class UnsafeRuntimeFolder : public testing::TestWithParam<UnsafeFolderRow>
{
};

TEST_P(UnsafeRuntimeFolder, ServeSaysWhyItServesNothing)
{
    const UnsafeFolderRow& row = GetParam();
    if (row.asRoot && ::geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    ScopedRuntimeFolder runtime;
    const std::string folder = runtime.path() + "/boxgirder";
    row.plant(folder);
    FakeHost host;
    CadHostServer server(host);
    EXPECT_FALSE(server.Serve({"ZWCAD.Application"}));
    EXPECT_EQ(server.Failure(), "the runtime folder " + folder + " " + row.why);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnsafeRuntimeFolder, testing::ValuesIn(kUnsafeFolders), RowName());

TEST(CadHostChannel, APeerOfAnotherUserIsRefused)
{
    ScopedRuntimeFolder runtime;
    FakeHost host;
    // The server answers only the user it is told, here not ours.
    CadHostServer server(host, ::geteuid() + 1);
    ASSERT_TRUE(server.Serve({"ZWCAD.Application"}));
    CadHostClient client;
    EXPECT_FALSE(client.Attach("ZWCAD.Application"));
    EXPECT_TRUE(host.sent.empty());
    CadHostServer ours(host);
    ASSERT_TRUE(ours.Serve({"Gcad.Application"}));
    EXPECT_TRUE(client.Attach("Gcad.Application"));
}

TEST(CadHostChannel, ASilentHostIsNotRunning)
{
    ScopedRuntimeFolder runtime;
    FakeHost host;
    CadHostServer server(host);
    ASSERT_TRUE(server.Serve({"Gcad.Application"}));
    CadHostClient client;
    ASSERT_TRUE(client.Attach("Gcad.Application", 300));
    host.silentMs = 1000;
    std::string text;
    EXPECT_FALSE(client.Version(text));
    EXPECT_FALSE(client.IsAttached());
    host.silentMs = 0;
}
