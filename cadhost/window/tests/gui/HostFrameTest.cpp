// The host's window driven as a user and GirderDesk drive it: File menu
// commands, their prompts and file dialogs answered by clicks, commands typed
// on the command line and sent over the automation channel. The plug-in is
// the host's test plug-in (DRAWLINE draws a line, REFUSE refuses).
#include "HostFrame.h"
#include "CadHostClient.h"
#include "CurveEntities.h"
#include "Database.h"
#include "EventWait.h"
#include "HostApplication.h"
#include "HostAutomation.h"
#include "HostFileDialog.h"
#include "HostScene.h"
#include "HostWindowEntry.h"
#include "ModalDriver.h"
#include "RowName.h"
#include "ScopedRuntimeFolder.h"
#include "Screenshot.h"
#include "Simulate.h"
#include "SymbolRecords.h"
#include "TestFiles.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/generic/filectrlg.h>
#include <wx/msgdlg.h>
// The generic box after the header it builds on.
#include <wx/generic/msgdlgg.h>
#include <wx/textctrl.h>

#include <regex>
#include <stdexcept>

using namespace cadhost;

namespace
{

// A drawing of one line written as the host writes it.
void WriteDrawing(const std::filesystem::path& path)
{
    Database db;
    db.appendEntity(db.modelSpaceId(), std::make_unique<LineEntity>(Point3{0, 0, 0}, Point3{50, 20, 0}));
    ASSERT_EQ(db.saveDrawing(path).status, DbStatus::Ok);
}

// The drawing's DXF bytes, to compare what it holds before and after.
std::string DrawingBytes(const Database& db, const std::filesystem::path& scratch)
{
    EXPECT_EQ(db.saveDrawing(scratch).status, DbStatus::Ok);
    return ReadFileBytes(scratch);
}

void ClickButton(wxDialog& dialog, int id)
{
    auto* button = dynamic_cast<wxButton*>(dialog.FindWindow(id));
    ASSERT_NE(button, nullptr) << "no button " << id << " in " << dialog.GetTitle().utf8_string();
    ClickOn(button);
}

bool IsFileDialog(const wxDialog& d)
{
    return dynamic_cast<const HostFileDialog*>(&d) != nullptr;
}

bool IsMessageBox(const wxDialog& d)
{
    return dynamic_cast<const wxGenericMessageDialog*>(&d) != nullptr;
}

class HostFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::setenv("BOXGIRDER_REGISTRY_USER", (m_folder / "user.reg").c_str(), 1);
        ::setenv("BOXGIRDER_REGISTRY_MACHINE", (m_folder / "machine.reg").c_str(), 1);
        std::filesystem::create_directories(m_project);
        if (host().loadedPlugins().empty()) {
            ASSERT_EQ(host().loadPlugin(CADHOST_TEST_PLUGIN), HostStatus::Ok);
        }
        host().newDrawing();
        m_automation = std::make_unique<HostAutomation>(host(), HostIdentity{"AutoCAD", "R23.0"});
        ASSERT_TRUE(m_automation->Start());
        m_projectText = m_project.string();
        HostWindowLaunch launch;
        launch.app = &host();
        launch.automation = m_automation.get();
        launch.program = "cadhost";
        launch.executable = CADHOST_PROGRAM;
        launch.projectFolder = m_projectText.c_str();
        m_frame = new HostFrame(launch);
        m_frame->Start();
        ASSERT_TRUE(WaitUntil([&] { return m_frame->IsShownOnScreen(); }));
        WaitForIdle();
        ASSERT_TRUE(m_client.Attach("AutoCAD.Application"));
    }

    void TearDown() override
    {
        m_client.Detach();
        if (m_frame)
            m_frame->Close(true);
        WaitForIdle();
        m_automation.reset();
        host().newDrawing();
    }

    Database& Drawing() { return host().workingDatabase(); }
    std::size_t Lines() { return Drawing().entityIds(Drawing().modelSpaceId()).size(); }

    std::string History()
    {
        auto* history = dynamic_cast<wxTextCtrl*>(m_frame->FindWindow(HostFrame::kIdHistory));
        return history ? history->GetValue().utf8_string() : std::string();
    }

    void Menu(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(m_frame);
        m_frame->ProcessWindowEvent(event);
        WaitForIdle();
    }

    // File > Open answered with that path: the dialog's starting folder is
    // kept for the test to check.
    void OpenThrough(const std::filesystem::path& path, std::string* startFolder = nullptr)
    {
        ModalDriver chooser(
            [&](wxDialog& d)
            {
                auto& dialog = static_cast<HostFileDialog&>(d);
                if (startFolder)
                {
                    *startFolder = dialog.Folder().string();
                    SaveScreenshot(&d, "open_dialog");
                }
                dialog.FileCtrl()->SetDirectory(wxString::FromUTF8(path.parent_path().string()));
                dialog.FileCtrl()->SetFilename(wxString::FromUTF8(path.filename().string()));
                ClickButton(d, wxID_OK);
            },
            IsFileDialog);
        Menu(wxID_OPEN);
        EXPECT_TRUE(chooser.Driven());
    }

    // The job's end as GirderDesk sees it.
    CadHostChannel::JobState LastJob()
    {
        CadHostChannel::JobState state;
        EXPECT_TRUE(m_client.LastJob(state));
        return state;
    }

    TestFolder m_folder;
    ScopedRuntimeFolder m_runtime;
    std::filesystem::path m_project = m_folder / "bridge";
    std::string m_projectText;
    std::unique_ptr<HostAutomation> m_automation;
    HostFrame* m_frame = nullptr;
    CadHostClient m_client;
};

// Ctrl+N on a changed drawing asks whether to save it; a drawing command
// GirderDesk sends meanwhile must not draw into the drawing about to go, nor
// be reported done: it runs once the prompt is answered, in the new drawing.
TEST_F(HostFrameTest, CommandSentWhileTheSavePromptIsOpenWaitsForTheAnswer)
{
    m_frame->RunCommandText("DRAWLINE");
    ASSERT_EQ(Lines(), 1u);
    ASSERT_TRUE(m_frame->DrawingModified());
    const Database* old = &Drawing();
    bool asked = false;
    ModalDriver prompt(
        [&](wxDialog& d)
        {
            asked = static_cast<wxGenericMessageDialog&>(d).GetMessage().utf8_string().find("是否将改动保存到") !=
                    std::string::npos;
            std::string why;
            const int number = m_client.SendCommand("DRAWLINE ", &why);
            ASSERT_GT(number, 0) << why;
            // Handed to the window (or, were it not waiting, already drawn).
            ASSERT_TRUE(WaitUntil([&] { return m_frame->QueuedJobs() > 0 || Lines() != 1u; }));
            WaitForIdle();
            EXPECT_EQ(&Drawing(), old);
            EXPECT_EQ(Lines(), 1u) << "the command drew into the drawing behind the prompt";
            const CadHostChannel::JobState state = LastJob();
            EXPECT_EQ(state.number, number);
            EXPECT_EQ(state.state, CadHostChannel::JobState::Running) << "reported before it ran";
            SaveScreenshot(&d, "prompt");
            ClickButton(d, wxID_NO);
        },
        IsMessageBox);
    Menu(wxID_NEW);
    ASSERT_TRUE(prompt.Driven());
    EXPECT_TRUE(asked);
    ASSERT_TRUE(WaitUntil([&] { return LastJob().state == CadHostChannel::JobState::Ended; }));
    WaitForIdle();
    EXPECT_NE(&Drawing(), old);
    EXPECT_EQ(Lines(), 1u);
    EXPECT_EQ(m_frame->DrawingName(), "DRAWLINE.dxf");
    EXPECT_TRUE(m_frame->DrawingModified());
    SaveScreenshot(m_frame, "after");
}

// Cancelling the prompt keeps the drawing; the command then draws into it.
TEST_F(HostFrameTest, CommandSentWhileThePromptIsCancelledDrawsIntoTheKeptDrawing)
{
    m_frame->RunCommandText("DRAWLINE");
    ModalDriver prompt(
        [&](wxDialog& d)
        {
            ASSERT_GT(m_client.SendCommand("DRAWLINE "), 0);
            ASSERT_TRUE(WaitUntil([&] { return m_frame->QueuedJobs() > 0 || Lines() != 1u; }));
            WaitForIdle();
            EXPECT_EQ(Lines(), 1u);
            ClickButton(d, wxID_CANCEL);
        },
        IsMessageBox);
    Menu(wxID_NEW);
    ASSERT_TRUE(prompt.Driven());
    ASSERT_TRUE(WaitUntil([&] { return LastJob().state == CadHostChannel::JobState::Ended; }));
    WaitForIdle();
    EXPECT_EQ(Lines(), 2u);
}

enum class Before
{
    Saved,
    Modified,
};

struct FailedOpenCase
{
    const char* name;
    const char* content; // null: the file is missing
    Before before;
};

class HostFrameFailedOpen : public HostFrameTest, public ::testing::WithParamInterface<FailedOpenCase>
{
};

// A file that cannot be read leaves the open drawing as it was: its name,
// what it holds and whether it has unsaved changes; the user is told why,
// in Chinese.
TEST_P(HostFrameFailedOpen, KeepsTheOpenDrawing)
{
    const FailedOpenCase& c = GetParam();
    const std::filesystem::path good = m_project / "PLM.dxf";
    WriteDrawing(good);
    OpenThrough(good);
    ASSERT_EQ(m_frame->DrawingName(), "PLM.dxf");
    if (c.before == Before::Modified)
        m_frame->RunCommandText("DRAWLINE");
    const bool modified = m_frame->DrawingModified();
    ASSERT_EQ(modified, c.before == Before::Modified);
    const std::string bytes = DrawingBytes(Drawing(), m_folder / "before.dxf");

    const std::filesystem::path bad = m_project / "bad.dxf";
    if (c.content) {
        ASSERT_TRUE(WriteFileBytes(bad, c.content));
    }
    std::string told;
    ModalDriver error(
        [&](wxDialog& d)
        {
            told = static_cast<wxGenericMessageDialog&>(d).GetMessage().utf8_string();
            SaveScreenshot(m_frame, "message");
            ClickButton(d, wxID_OK);
        },
        IsMessageBox);
    OpenThrough(bad);
    EXPECT_TRUE(error.Driven());
    EXPECT_EQ(told.rfind("无法读取 bad.dxf：", 0), 0u) << told;
    EXPECT_NE(told.find(m_project.string()), std::string::npos) << told;
    EXPECT_EQ(told.find("readable"), std::string::npos) << told;
    EXPECT_NE(History().find("无法读取 " + bad.string() + "："), std::string::npos) << History();
    EXPECT_EQ(m_frame->DrawingName(), "PLM.dxf");
    EXPECT_EQ(m_frame->DrawingModified(), modified);
    EXPECT_EQ(DrawingBytes(Drawing(), m_folder / "after.dxf"), bytes);
    EXPECT_EQ(m_frame->GetTitle().utf8_string(), std::string("cadhost - PLM.dxf") + (modified ? " *" : ""));
}

const char kRandomBytes[] = "\x9c\x01\xfe\x7f\x00\x13\x88\xa0\x42\xee\x01\xd7";

const FailedOpenCase kFailedOpens[] = {
    {"TruncatedSaved", "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n1.0\n", Before::Saved},
    {"TruncatedModified", "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n1.0\n", Before::Modified},
    {"RandomSaved", kRandomBytes, Before::Saved},
    {"RandomModified", kRandomBytes, Before::Modified},
    {"EmptySaved", "", Before::Saved},
    {"EmptyModified", "", Before::Modified},
    {"MissingSaved", nullptr, Before::Saved},
    {"MissingModified", nullptr, Before::Modified},
};
INSTANTIATE_TEST_SUITE_P(Files, HostFrameFailedOpen, ::testing::ValuesIn(kFailedOpens), RowName());

enum class Start
{
    New,
    Saved,
    Modified,
};

struct RefusedCase
{
    const char* name;
    Start start;
    bool throughChannel;
};

class HostFrameRefusedCommand : public HostFrameTest, public ::testing::WithParamInterface<RefusedCase>
{
};

// A command that refuses before it draws leaves the document as it was:
// not named after the command, not marked changed, holding what it held
// (the layer, block and group it made on the way are gone).
TEST_P(HostFrameRefusedCommand, LeavesTheDocumentAsItWas)
{
    const RefusedCase& c = GetParam();
    if (c.start != Start::New)
    {
        const std::filesystem::path good = m_project / "HLGJ.dxf";
        WriteDrawing(good);
        OpenThrough(good);
    }
    if (c.start == Start::Modified)
        m_frame->RunCommandText("DRAWLINE");
    const std::string name = m_frame->DrawingName();
    const bool modified = m_frame->DrawingModified();
    const std::string bytes = DrawingBytes(Drawing(), m_folder / "before.dxf");

    if (c.throughChannel)
    {
        ASSERT_GT(m_client.SendCommand("REFUSE "), 0);
        ASSERT_TRUE(WaitUntil([&] { return LastJob().state == CadHostChannel::JobState::Failed; }));
        WaitForIdle();
    }
    else
        m_frame->RunCommandText("REFUSE");
    EXPECT_NE(History().find("跨数必须大于0"), std::string::npos);
    EXPECT_EQ(m_frame->DrawingName(), name);
    EXPECT_EQ(m_frame->DrawingModified(), modified);
    EXPECT_FALSE(Drawing().layers().has(L"REFUSED_LAYER"));
    EXPECT_EQ(DrawingBytes(Drawing(), m_folder / "after.dxf"), bytes);
    SaveScreenshot(m_frame);

    // The next command draws and names the drawing as before.
    m_frame->RunCommandText("DRAWLINE");
    EXPECT_TRUE(m_frame->DrawingModified());
    EXPECT_EQ(m_frame->DrawingName(), c.start == Start::New ? "DRAWLINE.dxf" : name);
}

const RefusedCase kRefused[] = {
    {"NewTyped", Start::New, false},           {"NewSent", Start::New, true},
    {"SavedTyped", Start::Saved, false},       {"SavedSent", Start::Saved, true},
    {"ModifiedTyped", Start::Modified, false}, {"ModifiedSent", Start::Modified, true},
};
INSTANTIATE_TEST_SUITE_P(States, HostFrameRefusedCommand, ::testing::ValuesIn(kRefused), RowName());

// Open starts in the project's folder: the one given at start, then the one
// GirderDesk tells over the channel.
TEST_F(HostFrameTest, OpenStartsInTheProjectFolder)
{
    std::string start;
    const std::filesystem::path good = m_project / "YBGZ.dxf";
    WriteDrawing(good);
    OpenThrough(good, &start);
    EXPECT_EQ(std::filesystem::path(start), m_project);

    const std::filesystem::path other = m_folder / "other project";
    std::filesystem::create_directories(other);
    ASSERT_TRUE(m_client.SetProjectFolder(other.string()));
    WriteDrawing(other / "DYT.dxf");
    OpenThrough(other / "DYT.dxf", &start);
    EXPECT_EQ(std::filesystem::path(start), other);
    EXPECT_EQ(m_frame->DrawingName(), "DYT.dxf");
}

// Everything the host writes on its command line is Chinese: after taking out
// the commands' names and the paths the user gave, no Latin word is left.
TEST_F(HostFrameTest, CommandLineSpeaksChinese)
{
    m_frame->RunCommandText("DRAWLINE");
    m_frame->RunCommandText("NOSUCHCOMMAND");
    m_frame->RunCommandText("REFUSE");
    ASSERT_GT(m_client.SendCommand("DRAWLINE "), 0);
    ASSERT_TRUE(WaitUntil([&] { return LastJob().state == CadHostChannel::JobState::Ended; }));
    const std::filesystem::path bad = m_project / "bad.dxf";
    ASSERT_TRUE(WriteFileBytes(bad, "0\nSECTION\n2\nENTITIES\n"));
    ModalDriver error([&](wxDialog& d) { ClickButton(d, wxID_OK); }, IsMessageBox);
    OpenThrough(bad);
    EXPECT_TRUE(error.Driven());
    WaitForIdle();
    SaveScreenshot(m_frame);

    std::string text = History();
    ASSERT_NE(text.find("命令：DRAWLINE"), std::string::npos) << text;
    for (const std::string& given : {bad.string(), std::string("NOSUCHCOMMAND"), std::string("DRAWLINE"),
                                     std::string("REFUSE"), std::string("DXF")})
        for (std::size_t at; (at = text.find(given)) != std::string::npos;)
            text.erase(at, given.size());
    std::smatch word;
    EXPECT_FALSE(std::regex_search(text, word, std::regex("[A-Za-z]{2,}"))) << "\"" << word.str() << "\" in:\n" << text;
}

// A drawing whose picture cannot be made stays open; the command line says
// so and the window goes on (a later command draws and shows).
TEST_F(HostFrameTest, PictureThatCannotBeBuiltLeavesTheDrawingOpen)
{
    const std::filesystem::path good = m_project / "DMT.dxf";
    WriteDrawing(good);
    m_frame->SetSceneBuilder([](const Database&, CKgDatabase&) -> int { throw std::bad_alloc(); });
    OpenThrough(good);
    EXPECT_EQ(m_frame->DrawingName(), "DMT.dxf");
    EXPECT_EQ(Lines(), 1u);
    EXPECT_NE(History().find("无法显示图形 DMT.dxf（内存不足）"), std::string::npos) << History();
    EXPECT_TRUE(m_frame->IsShownOnScreen());
    SaveScreenshot(m_frame);

    m_frame->SetSceneBuilder([](const Database& drawing, CKgDatabase& scene) { return BuildScene(drawing, scene); });
    m_frame->RunCommandText("DRAWLINE");
    EXPECT_EQ(Lines(), 2u);
    EXPECT_EQ(m_frame->SceneEntityCount(), 2);
}

} // namespace
