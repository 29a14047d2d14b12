#include "CKxDrawCommands.h"
#include "CKxHostLink.h"
#include "CKxProjectDocument.h"
#include "CKxSystem.h"
#include "CadHostServer.h"
#include "HostTestEnv.h"
#include "MessageSink.h"
#include "RowName.h"

#include <filesystem>
#include <gtest/gtest.h>

#include <memory>
#include <mutex>

namespace
{
// A running host as the channel shows it: its version, whether it has a
// drawing open, the texts it queued, and the state of the last one.
class FakeHost : public CadHostHandler
{
public:
    std::string version = "23.0";
    bool hasDocument = true;
    bool windowShown = true;
    CadHostChannel::JobState last;

    std::vector<std::string> Sent()
    {
        std::lock_guard lock(m_mutex);
        return m_sent;
    }
    void Finish(CadHostChannel::JobState::State state, const std::string& text = std::string())
    {
        std::lock_guard lock(m_mutex);
        last.state = state;
        last.text = text;
    }

    std::string Version() override { return version; }
    bool ActiveDocument(std::string& name) override
    {
        name = "Drawing1.dwg";
        return hasDocument;
    }
    int QueueCommand(const std::string& text, std::string&) override
    {
        std::lock_guard lock(m_mutex);
        m_sent.push_back(text);
        last = {CadHostChannel::JobState::Running, static_cast<int>(m_sent.size()), std::string()};
        return last.number;
    }
    int QueueSave(const std::string&, std::string& why) override
    {
        why = "no";
        return 0;
    }
    CadHostChannel::JobState LastJob() override
    {
        std::lock_guard lock(m_mutex);
        return last;
    }
    void Quit() override {}
    std::string WindowState() override { return windowShown ? "1 10 20 300 200" : "0"; }
    bool SetProjectFolder(const std::string& f) override
    {
        std::lock_guard lock(m_mutex);
        folder = f;
        return true;
    }
    std::string Folder()
    {
        std::lock_guard lock(m_mutex);
        return folder;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_sent;
    std::string folder;
};

// The main window and its document, with the save dialog's answer.
class Windows : public CKxDrawWindows, public CKxDocumentWindows
{
public:
    CKxProjectDocument doc{this};
    bool hasDocument = true;
    CString savePath; // empty: the dialog is cancelled
    int dialogs = 0;
    std::vector<CString> captions;
    int minimised = 0;
    int unminimised = 0;
    std::vector<CString> hostMessages;

    bool HasDocument() override { return hasDocument; }
    bool HasPath() override { return !doc.GetPathName().IsEmpty(); }
    bool DoFileSave() override { return doc.OnFileSave(); }
    void SetCaption(const CString& text) override { captions.push_back(text); }
    void Minimise() override { ++minimised; }
    void Unminimise() override { ++unminimised; }
    CString ProjectFolder() override
    {
        return CString::FromUtf8(std::filesystem::path(doc.GetPathName().ToUtf8()).parent_path().string());
    }
    void ShowHostMessage(const CString& label, const CString& text) override
    {
        hostMessages.push_back(label + L"|" + text);
    }
    bool AskSavePath(CString& path) override
    {
        ++dialogs;
        path = savePath;
        return !path.IsEmpty();
    }
};

class DrawCommands : public testing::Test
{
protected:
    void SetUp() override
    {
        g_nCadPlatform = 0;
        windows.doc.OnNewDocument();
        path = CString::FromUtf8((env.folder / "bridge.bxp").string());
    }
    void TearDown() override { g_nCadPlatform = 0; }
    // A host of the platform answering under its plain identifier.
    void Serve(const char* programId)
    {
        server = std::make_unique<CadHostServer>(host);
        ASSERT_TRUE(server->Serve({programId}));
    }
    void SaveOnce()
    {
        windows.savePath = path;
        ASSERT_TRUE(windows.doc.OnFileSave());
        windows.dialogs = 0;
    }

    HostTestEnv env;
    CRecordingMessageSink sink;
    CScopedMessageSink installed{sink};
    FakeHost host;
    std::unique_ptr<CadHostServer> server;
    Windows windows;
    CKxHostLink link;
    CKxDrawCommands commands{link, windows};
    CString path;
};
} // namespace

struct VersionRow
{
    const char* name;
    int platform;
    const char* version;
    bool accepted;
};

class HostVersion : public DrawCommands, public testing::WithParamInterface<VersionRow>
{
};

TEST_P(HostVersion, TheKindsRuleDecides)
{
    const VersionRow& row = GetParam();
    host.version = row.version;
    static const char* ids[] = {"AutoCAD.Application", "ZWCAD.Application", "Gcad.Application"};
    Serve(ids[row.platform]);
    EXPECT_EQ(link.Check(row.platform, true), row.accepted ? 1 : 0);
    EXPECT_EQ(link.Connection(row.platform).IsAttached(), row.accepted); // a rejected one is dropped
    if (row.accepted)
        EXPECT_TRUE(sink.Messages().empty());
    else
    {
        ASSERT_EQ(sink.Messages().size(), 1u);
        EXPECT_EQ(sink.Messages()[0].text, row.platform == 0 ? CKxHostLink::kAutoCadVersion : CKxHostLink::kNoHost);
        EXPECT_EQ(sink.Messages()[0].title, L"Brenmor变截面箱梁绘图系统");
    }
}

const VersionRow kVersionRows[] = {
    {"AutoCad16Point2", 0, "16.2s (LMS Tech)", false},
    {"AutoCad17", 0, "17.0", true},
    {"AutoCad25", 0, "25.0", true},
    {"AutoCad26", 0, "26.0", false},
    {"ZwCad2020", 1, "2020", false},
    {"ZwCad2021", 1, "2021.", true},
    {"GstarCad20", 2, "20.0", true},
    {"GstarCad19Point9", 2, "19.9", false},
};
INSTANTIATE_TEST_SUITE_P(Cases, HostVersion, testing::ValuesIn(kVersionRows), RowName());

TEST_F(DrawCommands, ARejectedAutoCadSendsNothing)
{
    host.version = "16.2";
    Serve("AutoCAD.Application");
    SaveOnce();
    EXPECT_EQ(commands.RunDrawCommand(L"YBGZ", L"箱梁一般构造"), 0);
    EXPECT_TRUE(host.Sent().empty());
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text, L"Brenmor变截面箱梁设计绘图系统支持AutoCAD版本为2007~2024！");
}

TEST_F(DrawCommands, NoHostRunning)
{
    SaveOnce();
    EXPECT_EQ(commands.RunDrawCommand(L"YBGZ", L"箱梁一般构造"), 0);
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text, CKxHostLink::kNoHost);
    EXPECT_TRUE(windows.captions.empty());
}

TEST_F(DrawCommands, ASuffixWithoutItsHostFindsNoneEvenWithAnotherAutoCadRunning)
{
    Serve("AutoCAD.Application");
    link.m_strAcadProgIdSuffix = L".24";
    EXPECT_EQ(link.Check(0, true), 0);
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text, CKxHostLink::kNoHost);
}

TEST_F(DrawCommands, AHostWithoutADrawing)
{
    host.hasDocument = false;
    Serve("AutoCAD.Application");
    SaveOnce();
    EXPECT_EQ(commands.RunDrawCommand(L"YBGZ", L"箱梁一般构造"), 0);
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text, L"AutoCAD中必须有一个工作文档，请在CAD中新建或打开一个文档！");
    EXPECT_TRUE(host.Sent().empty());
    EXPECT_EQ(windows.minimised, 0);
}

TEST_F(DrawCommands, AHostClosedAfterAttachIsAttachedAnewOrReportedGone)
{
    Serve("Gcad.Application");
    ASSERT_EQ(link.CheckGstarCAD(true), 1);
    server.reset(); // the host closes
    EXPECT_EQ(link.CheckGstarCAD(true), 0);
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text, CKxHostLink::kNoHost);
    EXPECT_FALSE(link.m_gcadApp.IsAttached());
    // Another host of the kind starts: the next check attaches to it.
    FakeHost second;
    second.version = "21.0";
    CadHostServer again(second);
    ASSERT_TRUE(again.Serve({"Gcad.Application"}));
    EXPECT_EQ(link.CheckGstarCAD(false), 1);
    std::string version;
    ASSERT_TRUE(link.m_gcadApp.Version(version));
    EXPECT_EQ(version, "21.0");
}

TEST_F(DrawCommands, ANeverSavedProjectAsksFirstNoSendsNothing)
{
    Serve("AutoCAD.Application");
    sink.QueueAnswer(IDNO);
    EXPECT_EQ(commands.RunDrawCommand(L"YBGZ", L"箱梁一般构造"), 0);
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text, L"绘制变截面箱梁图纸前必须先保存当前文件，是否现在保存？");
    EXPECT_EQ(sink.Messages()[0].title, L"确认保存");
    EXPECT_EQ(sink.Messages()[0].type, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(windows.dialogs, 0);
    EXPECT_TRUE(host.Sent().empty());
    EXPECT_EQ(CKxSystem::GetCurrentProjectFile(), L"NULL");
}

TEST_F(DrawCommands, YesSavesThroughTheDialogPublishesThePathThenSends)
{
    Serve("AutoCAD.Application");
    sink.QueueAnswer(IDYES);
    windows.savePath = path;
    EXPECT_EQ(commands.RunDrawCommand(L"YBGZ", L"箱梁一般构造"), 1);
    EXPECT_EQ(windows.dialogs, 1);
    EXPECT_EQ(CKxSystem::GetCurrentProjectFile(), path);
    EXPECT_TRUE(std::filesystem::exists(env.folder / "bridge.bxp"));
    EXPECT_EQ(host.Sent(), std::vector<std::string>{"YBGZ "});
}

TEST_F(DrawCommands, YesButTheDialogCancelledSendsNothing)
{
    Serve("AutoCAD.Application");
    sink.QueueAnswer(IDYES);
    EXPECT_EQ(commands.RunDrawCommand(L"YBGZ", L"箱梁一般构造"), 0);
    EXPECT_EQ(windows.dialogs, 1);
    EXPECT_TRUE(host.Sent().empty());
}

TEST_F(DrawCommands, ASavedProjectIsSavedAgainWithoutAsking)
{
    Serve("AutoCAD.Application");
    SaveOnce();
    std::filesystem::remove(env.folder / "bridge.bxp");
    EXPECT_EQ(commands.RunDrawCommand(L"YBGZ", L"箱梁一般构造"), 1);
    EXPECT_TRUE(sink.Messages().empty());
    EXPECT_EQ(windows.dialogs, 0);
    EXPECT_TRUE(std::filesystem::exists(env.folder / "bridge.bxp"));
}

TEST_F(DrawCommands, NoDocumentDoesNothing)
{
    Serve("AutoCAD.Application");
    windows.hasDocument = false;
    EXPECT_EQ(commands.RunDrawCommand(L"YBGZ", L"箱梁一般构造"), 0);
    EXPECT_TRUE(sink.Messages().empty());
    EXPECT_TRUE(host.Sent().empty());
}

TEST_F(DrawCommands, TheTextsSentWithTheirBlank)
{
    Serve("ZWCAD.Application");
    host.version = "2024.0";
    g_nCadPlatform = 1;
    SaveOnce();
    const CKxDrawCommands::Command* ybgz = nullptr;
    for (const auto& c : CKxDrawCommands::Commands())
        if (c.id == 32806)
            ybgz = &c;
    ASSERT_NE(ybgz, nullptr);
    EXPECT_EQ(commands.RunDrawCommand(ybgz->text, ybgz->label), 1);
    EXPECT_EQ(commands.RunDrawCommand(CKxDrawCommands::SectionsText(true, true), L"施工断面"), 1);
    EXPECT_EQ(commands.RunDrawCommand(CKxDrawCommands::SectionsText(false, false), L"施工断面"), 1);
    EXPECT_EQ(host.Sent(), (std::vector<std::string>{"YBGZ ", "DM1 Y ", "DM2 N "}));
    EXPECT_EQ(CKxDrawCommands::SectionsText(true, false), L"DM1 N");
    EXPECT_EQ(windows.minimised, 3);
    EXPECT_EQ(CKxDrawCommands::Commands().size(), 12u);
}

TEST_F(DrawCommands, TheCaptionShowsTheEndOnlyWhenTheHostReportsIt)
{
    Serve("AutoCAD.Application");
    SaveOnce();
    commands.m_bHideWhileDrawing = false;
    ASSERT_EQ(commands.RunDrawCommand(L"DM2 N", L"施工断面"), 1);
    EXPECT_EQ(windows.minimised, 0);
    EXPECT_EQ(windows.captions, std::vector<CString>{L" 开始绘制施工断面"});
    EXPECT_TRUE(commands.PollSentCommand()); // still drawing
    EXPECT_EQ(windows.captions.size(), 1u);
    host.Finish(CadHostChannel::JobState::Ended);
    EXPECT_FALSE(commands.PollSentCommand());
    EXPECT_EQ(windows.captions.back(), L"施工断面 绘制完成");
    EXPECT_FALSE(commands.IsWaiting());

    ASSERT_EQ(commands.RunDrawCommand(L"YBGZ", L"箱梁一般构造"), 1);
    host.Finish(CadHostChannel::JobState::Failed, "Command YBGZ failed: 数据文件已损坏");
    EXPECT_FALSE(commands.PollSentCommand());
    EXPECT_EQ(windows.captions.back(), L"箱梁一般构造 绘制失败：Command YBGZ failed: 数据文件已损坏");

    ASSERT_EQ(commands.RunDrawCommand(L"YBGZ", L"箱梁一般构造"), 1);
    server.reset(); // the host ends while drawing
    EXPECT_FALSE(commands.PollSentCommand());
    EXPECT_EQ(windows.captions.back(), L"箱梁一般构造 绘制失败：CAD程序已退出");
}

// A host without a window on screen (the headless one) has nothing to show:
// the main window stays up.
TEST_F(DrawCommands, OnlyAHostWindowOnScreenMinimisesTheMainWindow)
{
    Serve("AutoCAD.Application");
    SaveOnce();
    host.windowShown = false;
    ASSERT_EQ(commands.RunDrawCommand(L"YBGZ", L"箱梁一般构造"), 1);
    EXPECT_EQ(windows.minimised, 0);
    host.windowShown = true;
    ASSERT_EQ(commands.RunDrawCommand(L"YBGZ", L"箱梁一般构造"), 1);
    EXPECT_EQ(windows.minimised, 1);
    commands.m_bHideWhileDrawing = false;
    ASSERT_EQ(commands.RunDrawCommand(L"YBGZ", L"箱梁一般构造"), 1);
    EXPECT_EQ(windows.minimised, 1);
}

// Minimised for a drawing, the main window comes back when the host reports
// the end, however it ends; one that was never minimised is left alone.
TEST_F(DrawCommands, TheMainWindowComesBackWhenTheCommandEnds)
{
    Serve("AutoCAD.Application");
    SaveOnce();
    ASSERT_EQ(commands.RunDrawCommand(L"YBGZ", L"箱梁一般构造"), 1);
    EXPECT_EQ(windows.minimised, 1);
    EXPECT_TRUE(commands.PollSentCommand());
    EXPECT_EQ(windows.unminimised, 0);
    host.Finish(CadHostChannel::JobState::Ended);
    EXPECT_FALSE(commands.PollSentCommand());
    EXPECT_EQ(windows.unminimised, 1);

    ASSERT_EQ(commands.RunDrawCommand(L"YBGZ", L"箱梁一般构造"), 1);
    host.Finish(CadHostChannel::JobState::Failed, "命令 YBGZ 失败");
    EXPECT_FALSE(commands.PollSentCommand());
    EXPECT_EQ(windows.unminimised, 2);

    ASSERT_EQ(commands.RunDrawCommand(L"YBGZ", L"箱梁一般构造"), 1);
    server.reset();
    EXPECT_FALSE(commands.PollSentCommand());
    EXPECT_EQ(windows.unminimised, 3);

    Serve("AutoCAD.Application");
    host.windowShown = false;
    ASSERT_EQ(commands.RunDrawCommand(L"YBGZ", L"箱梁一般构造"), 1);
    host.Finish(CadHostChannel::JobState::Ended);
    EXPECT_FALSE(commands.PollSentCommand());
    EXPECT_EQ(windows.unminimised, 3);
}

// The host hears the project's folder before the command, so that its Open
// and Save As start there.
TEST_F(DrawCommands, TheHostIsToldTheProjectFolder)
{
    Serve("AutoCAD.Application");
    SaveOnce();
    ASSERT_EQ(commands.RunDrawCommand(L"YBGZ", L"箱梁一般构造"), 1);
    EXPECT_EQ(host.Folder(), env.folder.path().string());
}

// A command that drew with errors ends as failed with the plug-in's lines:
// the caption takes the first, the output pane all of them; an ended one
// shows nothing there.
TEST_F(DrawCommands, TheHostsTextOfAFailedCommandGoesToTheOutputPane)
{
    Serve("AutoCAD.Application");
    SaveOnce();
    ASSERT_EQ(commands.RunDrawCommand(L"DYT", L"预应力大样图"), 1);
    host.Finish(CadHostChannel::JobState::Failed,
                "预应力大样图：钢束ZH1的竖弯段超过钢束半长，未绘制！\n预应力大样图：钢束ZH2的竖弯段超过钢束半长，未绘制！\n");
    EXPECT_FALSE(commands.PollSentCommand());
    EXPECT_EQ(windows.captions.back(), L"预应力大样图 绘制失败：预应力大样图：钢束ZH1的竖弯段超过钢束半长，未绘制！");
    ASSERT_EQ(windows.hostMessages.size(), 1u);
    EXPECT_EQ(windows.hostMessages[0], L"预应力大样图|预应力大样图：钢束ZH1的竖弯段超过钢束半长，未绘制！\n"
                                       L"预应力大样图：钢束ZH2的竖弯段超过钢束半长，未绘制！");
    ASSERT_EQ(commands.RunDrawCommand(L"YBGZ", L"箱梁一般构造"), 1);
    host.Finish(CadHostChannel::JobState::Ended);
    EXPECT_FALSE(commands.PollSentCommand());
    EXPECT_EQ(windows.captions.back(), L"箱梁一般构造 绘制完成");
    EXPECT_EQ(windows.hostMessages.size(), 1u);
}
