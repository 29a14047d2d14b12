// GirderDesk's configuration commands as a user runs them: 32799 opens the
// editor library on the default project's configuration "缺省", where the
// dimension text height is changed and confirmed, and the staged CAD host
// draws DM2 with it as the project's own configuration; 32804 shows the
// manager, where a configuration is copied under a typed name and deleted.
#include "EventWait.h"
#include "CGirderDeskApp.h"
#include "CGirderDeskDoc.h"
#include "CKxCfgManageDlg.h"
#include "CKxInputNameDlg.h"
#include "CKxProject.h"
#include "CKxProjectFile.h"
#include "CKxSystem.h"
#include "CMainFrame.h"
#include "CodePage.h"
#include "DefaultDesk.h"
#include "DeskTestEnv.h"
#include "GirderDeskIds.h"
#include "MessageSink.h"
#include "ModalDriver.h"
#include "Process.h"
#include "ScopedRuntimeFolder.h"
#include "Screenshot.h"
#include "Simulate.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/propgrid/manager.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace
{
using deskgui::FindShownWindow;
using deskgui::WaitForWindow;

wxTreeItemId FindNode(wxTreeCtrl* tree, const wxString& text)
{
    const wxTreeItemId root = tree->GetRootItem();
    wxTreeItemIdValue cookie;
    for (wxTreeItemId node = tree->GetFirstChild(root, cookie); node.IsOk(); node = tree->GetNextChild(root, cookie))
    {
        if (tree->GetItemText(node) == text)
            return node;
    }
    return wxTreeItemId();
}

wxPGProperty* FindProperty(wxPropertyGridManager* grid, const wxString& label)
{
    for (wxPropertyGridIterator it = grid->GetGrid()->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it)
    {
        if ((*it)->GetLabel() == label)
            return *it;
    }
    return nullptr;
}

// Clicks the manager's "新建" and drives the name dialog it opens from
// inside that dialog's modal loop; false when no name dialog came.
bool RunNameDialog(wxDialog* manager, const std::function<void(wxDialog&, wxTextCtrl*)>& script)
{
    ModalDriver driver(
        [&](wxDialog& nameDialog)
        {
            auto* edit = dynamic_cast<wxTextCtrl*>(nameDialog.FindWindow(CKxInputNameDlg::kIdName));
            ASSERT_NE(edit, nullptr);
            nameDialog.Move(320, 40);
            Settle();
            script(nameDialog, edit);
        },
        [](const wxDialog& shown) { return shown.FindWindow(CKxInputNameDlg::kIdName) != nullptr; });
    ClickOn(manager->FindWindow(CKxCfgManageDlg::kIdNew));
    return WaitUntil([&] { return driver.Driven(); });
}

// The dimension text heights (DIMTXT, group 140) of the drawing's dimension
// styles, in file order.
std::vector<double> DimensionTextHeights(const std::string& dxf)
{
    std::vector<double> heights;
    std::istringstream in(dxf);
    std::string code, value;
    bool inDimstyle = false;
    while (std::getline(in, code) && std::getline(in, value))
    {
        code.erase(0, code.find_first_not_of(' '));
        if (!value.empty() && value.back() == '\r')
            value.pop_back();
        if (code == "0")
            inDimstyle = value == "DIMSTYLE";
        else if (inDimstyle && code == "140")
            heights.push_back(std::stod(value));
    }
    return heights;
}

class ConfigCommands : public testing::Test
{
protected:
    void SetUp() override
    {
        m_previousLocation = CKxSystem::GetDefaultLocation();
        std::filesystem::create_directories(env.folder / "install" / "Config");
        CKxSystem::SetDefaultLocation(CString::FromUtf8((env.folder / "install").string()));
        // The preset as the drawing side writes it, as the configuration the
        // default project names.
        m_config = env.folder / "install" / "Config" / "缺省.xml";
        std::filesystem::copy_file(PARAM_PRESET, m_config);
        path = CString::FromUtf8((env.folder / "default.bxp").string());
        CKxProject project;
        project.ParamInit();
        ASSERT_EQ(CKxProjectFile::WriteFile(path, &project), CKxProjectFile::FileOk);
        ASSERT_TRUE(desk.Open(wxString(path.str())));
        frame = desk.frame;
        wxTheApp->SetTopWindow(frame);
        frame->SetPosition(wxPoint(0, 0));
        frame->SetSize(1100, 800);
        frame->Show();
        Settle();
        m_scoped = std::make_unique<CScopedMessageSink>(m_sink);
    }
    void TearDown() override
    {
        m_scoped.reset();
        if (desk.manager)
            desk.manager->Clear(true);
        if (frame)
            frame->Destroy();
        Settle();
        CKxSystem::SetDefaultLocation(m_previousLocation);
    }

    // Sends the command as the ribbon does; drive runs inside the modal loop
    // of the dialog it opens.
    void RunCommand(int id, std::function<void()> drive) { deskgui::RunCommand(frame, id, std::move(drive)); }

    // 32799 with the text height typed (nothing typed: an unchanged OK).
    void EditTextHeight(const wxString& text, const std::string& shot)
    {
        RunCommand(kIdConfigEdit,
                   [&]
                   {
                       auto* tree = WaitForWindow<wxTreeCtrl>(11004);
                       ASSERT_NE(tree, nullptr) << "the editor did not open";
                       auto* dialog = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(tree));
                       ASSERT_NE(dialog, nullptr);
                       dialog->Move(20, 20);
                       Settle();
                       EXPECT_EQ(dialog->GetTitle(), L"绘图参数配置 [缺省.xml]");
                       const wxTreeItemId node = FindNode(tree, L"标注样式");
                       ASSERT_TRUE(node.IsOk());
                       wxRect rect;
                       ASSERT_TRUE(tree->GetBoundingRect(node, rect, true));
                       ClickAt(tree->ClientToScreen(rect.GetPosition() + wxSize(rect.width / 2, rect.height / 2)));
                       auto* grid = dynamic_cast<wxPropertyGridManager*>(wxWindow::FindWindowById(1025, dialog));
                       ASSERT_NE(grid, nullptr);
                       wxPGProperty* height = FindProperty(grid, L"文本高度");
                       ASSERT_NE(height, nullptr);
                       EXPECT_EQ(height->GetValueAsString(), L"2.5");
                       if (!text.empty())
                       {
                           grid->GetGrid()->SelectProperty(height, true);
                           Settle();
                           auto* editor = dynamic_cast<wxTextCtrl*>(grid->GetGrid()->GetEditorControl());
                           ASSERT_NE(editor, nullptr);
                           MovePointerOnto(editor);
                           editor->SetFocus();
                           editor->SelectAll();
                           Settle();
                           wxUIActionSimulator sim;
                           sim.Text(text.utf8_str());
                           sim.Char(WXK_RETURN);
                           Settle();
                           EXPECT_EQ(height->GetValueAsString(), text);
                       }
                       SaveScreenshot(dialog, shot);
                       ClickOn(dialog->FindWindow(wxID_OK));
                   });
    }

    // The staged host draws DM2 with sections dimensioned, the configuration
    // given as the default project's own (<project>.xml beside it); the
    // drawing is saved to out.
    std::string DrawDm2(const std::string& config, const std::filesystem::path& out)
    {
        WriteFileBytes(env.folder / "default.xml", config);
        CKxSystem::SetCurrentProjectFile(path);
        const std::filesystem::path host = env.folder / "host";
        std::filesystem::create_directories(host);
        std::ofstream(host / "acad.rx") << GIRDERDESK_STAGE "/Plugin/girderplot_64X.so\r\n";
        const CProcess::StartResult run =
            CProcess::Start(CString::FromUtf8(GIRDERDESK_STAGE "/cadhost"),
                            {L"-o", CString::FromUtf8(out.string()), L"DM2", L"Y"}, CString::FromUtf8(host.string()));
        EXPECT_TRUE(run.ok());
        if (run.ok())
        {
            EXPECT_EQ(CProcess::Wait(run.pid), 0);
        }
        return ReadFileBytes(out);
    }

    // The configuration folder as a fresh installation has it: the staged
    // installation's Config/ and nothing else.
    void UseStagedConfigFolder()
    {
        const std::filesystem::path folder = env.folder / "install" / "Config";
        std::filesystem::remove_all(folder);
        std::filesystem::copy(GIRDERDESK_STAGE "/Config", folder, std::filesystem::copy_options::recursive);
    }

    // The manager opened by 32804, moved where screenshots compare; drive
    // gets its list and must close it.
    void RunManager(const std::function<void(wxDialog*, wxListBox*)>& drive)
    {
        RunCommand(kIdConfigManage,
                   [&]
                   {
                       auto* list = WaitForWindow<wxListBox>(CKxCfgManageDlg::kIdList);
                       ASSERT_NE(list, nullptr) << "the manager did not open";
                       auto* dialog = dynamic_cast<wxDialog*>(wxGetTopLevelParent(list));
                       ASSERT_NE(dialog, nullptr);
                       dialog->Move(20, 20);
                       Settle();
                       drive(dialog, list);
                   });
    }

    DeskTestEnv env;
    ScopedRuntimeFolder shortRun; // socket paths must be short
    CString path;
    CKxDeskWindows desk;
    CMainFrame* frame = nullptr;
    std::filesystem::path m_config;
    CString m_previousLocation;
    CRecordingMessageSink m_sink;
    std::unique_ptr<CScopedMessageSink> m_scoped;
};
} // namespace

// OK after changing "文本高度" of "标注样式" writes a file that differs from
// an unchanged OK's only in that value.
TEST_F(ConfigCommands, EditorChangesOnlyTheTextHeightOfTheProjectsConfiguration)
{
    EditTextHeight(wxString(), "unchanged");
    const std::string unchanged = ReadFileBytes(m_config);
    ASSERT_FALSE(unchanged.empty());
    ASSERT_NE(unchanged, ReadFileBytes(PARAM_PRESET)) << "the editor adds its plate tables";

    EditTextHeight("3.5", "changed");
    const std::string edited = ReadFileBytes(m_config);
    std::string changed = edited;
    ASSERT_NE(changed, unchanged);
    const std::string gbkBlock = CodePage::WideToGbk(L"<标注样式 ");
    const std::string gbkEdited = CodePage::WideToGbk(L"<文本高度>3.5</文本高度>");
    const size_t at = changed.find(gbkEdited, changed.find(gbkBlock));
    ASSERT_NE(at, std::string::npos);
    changed.replace(at, gbkEdited.size(), CodePage::WideToGbk(L"<文本高度>2.5</文本高度>"));
    EXPECT_EQ(changed, unchanged);
    // Kept for the drawing check (the project's local configuration).
    std::filesystem::create_directories(std::filesystem::path(BOXGIRDER_TEST_OUT_DIR) / "config");
    std::filesystem::copy_file(m_config, std::filesystem::path(BOXGIRDER_TEST_OUT_DIR) / "config" / "缺省.xml",
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_FALSE(m_sink.Messages().empty());
    EXPECT_EQ(m_sink.Messages().back().title, L"提示");

    // The host draws with it: DM2's dimension text grows from 2.5 to 3.5 and
    // nothing else of the drawing changes but what the text height moves.
    const std::filesystem::path dxf = std::filesystem::path(BOXGIRDER_TEST_OUT_DIR) / "dxf";
    std::filesystem::create_directories(dxf);
    const std::string before = DrawDm2(unchanged, dxf / "config_dm2_unchanged.dxf");
    const std::string after = DrawDm2(edited, dxf / "config_dm2_edited.dxf");
    ASSERT_GT(before.size(), 10000u);
    ASSERT_GT(after.size(), 10000u);
    const std::vector<double> heightsBefore = DimensionTextHeights(before);
    const std::vector<double> heightsAfter = DimensionTextHeights(after);
    ASSERT_FALSE(heightsBefore.empty());
    ASSERT_EQ(heightsAfter.size(), heightsBefore.size());
    // "Standard" keeps the host's default; the views' styles follow the
    // configuration.
    EXPECT_DOUBLE_EQ(heightsAfter.front(), 2.5);
    ASSERT_GE(heightsAfter.size(), 2u);
    for (size_t i = 0; i < heightsBefore.size(); ++i)
    {
        EXPECT_DOUBLE_EQ(heightsBefore[i], 2.5) << i;
        if (i > 0)
        {
            EXPECT_DOUBLE_EQ(heightsAfter[i], 3.5) << i;
        }
    }
}

TEST_F(ConfigCommands, ManagerListsTheConfigurations)
{
    WriteFileBytes(env.folder / "install" / "Config" / "桥梁.xml", ReadFileBytes(m_config));
    RunCommand(kIdConfigManage,
               [&]
               {
                   auto* list = WaitForWindow<wxListBox>(1000);
                   ASSERT_NE(list, nullptr) << "the manager did not open";
                   auto* dialog = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(list));
                   ASSERT_NE(dialog, nullptr);
                   dialog->Move(20, 20);
                   Settle();
                   EXPECT_EQ(dialog->GetTitle(), L"配置管理");
                   ASSERT_EQ(list->GetCount(), 2u);
                   EXPECT_EQ(list->GetString(0), L"桥梁");
                   EXPECT_EQ(list->GetString(1), L"缺省");
                   EXPECT_EQ(list->GetSelection(), 0);
                   SaveScreenshot(dialog, "manager");
                   // No window manager gives it a close box; the test closes it.
                   if (auto* modal = dynamic_cast<wxDialog*>(dialog))
                       modal->EndModal(wxID_CANCEL);
               });
}

// "新建" asks for a name in CKxInputNameDlg: a name in use is refused there
// and the dialog stays; a new one copies the selected configuration. "删除"
// asks and deletes the selected one.
TEST_F(ConfigCommands, ManagerCopiesUnderATypedNameAndDeletes)
{
    const std::filesystem::path folder = env.folder / "install" / "Config";
    WriteFileBytes(folder / "abc.xml", ReadFileBytes(m_config));
    RunCommand(kIdConfigManage,
               [&]
               {
                   auto* list = WaitForWindow<wxListBox>(CKxCfgManageDlg::kIdList);
                   ASSERT_NE(list, nullptr) << "the manager did not open";
                   auto* dialog = dynamic_cast<wxDialog*>(wxGetTopLevelParent(list));
                   ASSERT_NE(dialog, nullptr);
                   dialog->Move(20, 20);
                   Settle();
                   ASSERT_EQ(list->GetCount(), 2u);
                   EXPECT_EQ(list->GetSelection(), 0); // "abc"

                   // The name dialog runs a modal loop of its own.
                   bool named = false;
                   ASSERT_TRUE(RunNameDialog(dialog,
                                             [&](wxDialog& nameDialog, wxTextCtrl* edit)
                                             {
                                                 EXPECT_EQ(nameDialog.GetTitle(), L"名称：");
                                                 TypeInto(edit, "abc");
                                                 ClickOn(nameDialog.FindWindow(wxID_OK));
                                                 EXPECT_TRUE(nameDialog.IsModal())
                                                     << "a name in use must keep the dialog";
                                                 ASSERT_FALSE(m_sink.Messages().empty());
                                                 EXPECT_EQ(m_sink.Messages().back().text,
                                                           CString(CKxInputNameDlg::kDuplicate));
                                                 EXPECT_EQ(m_sink.Messages().back().title,
                                                           CString(CKxInputNameDlg::kDuplicateTitle));
                                                 TypeInto(edit, "bridge");
                                                 EXPECT_EQ(edit->GetValue(), "bridge");
                                                 SaveScreenshot(&nameDialog, "name");
                                                 ClickOn(nameDialog.FindWindow(wxID_OK));
                                                 named = !nameDialog.IsModal();
                                             }))
                       << "新建 asked for no name";
                   Settle();
                   ASSERT_TRUE(named) << "the name dialog was not driven to its end";
                   ASSERT_EQ(list->GetCount(), 3u);
                   EXPECT_EQ(list->GetString(1), L"bridge");
                   EXPECT_EQ(ReadFileBytes(folder / "bridge.xml"), ReadFileBytes(folder / "abc.xml"));
                   SaveScreenshot(dialog, "new");

                   // "bridge" chosen from the keyboard, then deleted.
                   MovePointerOnto(list);
                   list->SetFocus();
                   Settle();
                   wxUIActionSimulator sim;
                   sim.Char(WXK_DOWN);
                   Settle();
                   ASSERT_EQ(list->GetSelection(), 1);
                   m_sink.QueueAnswer(IDYES);
                   ClickOn(dialog->FindWindow(CKxCfgManageDlg::kIdDelete));
                   EXPECT_EQ(m_sink.Messages().back().text, CString(CKxCfgList::kDeleteQuestion));
                   EXPECT_FALSE(std::filesystem::exists(folder / "bridge.xml"));
                   ASSERT_EQ(list->GetCount(), 2u);
                   EXPECT_EQ(list->GetString(0), L"abc");
                   EXPECT_EQ(list->GetString(1), L"缺省");
                   EXPECT_EQ(list->GetSelection(), 0); // the entry before
                   SaveScreenshot(dialog, "deleted");
                   dialog->EndModal(wxID_CANCEL);
               });
    EXPECT_TRUE(std::filesystem::exists(m_config));
}

// A fresh installation ships the preset "缺省" that the default project
// names: 编辑 opens it, and 确定 after a change writes the change into it.
TEST_F(ConfigCommands, FreshInstallationEditsAndSavesThePreset)
{
    UseStagedConfigFolder();
    ASSERT_TRUE(std::filesystem::exists(m_config)) << "the installation ships no Config/缺省.xml";
    EXPECT_EQ(ReadFileBytes(m_config), ReadFileBytes(PARAM_PRESET));
    EditTextHeight("3.5", "fresh_changed");
    const std::string saved = ReadFileBytes(m_config);
    const size_t block = saved.find(CodePage::WideToGbk(L"<标注样式 "));
    ASSERT_NE(block, std::string::npos);
    EXPECT_NE(saved.find(CodePage::WideToGbk(L"<文本高度>3.5</文本高度>"), block), std::string::npos)
        << "确定 did not save the change";
}

// A project whose configuration file is missing: 编辑 opens that
// configuration by name with the built-in values, and 确定 makes the file.
TEST_F(ConfigCommands, EditorMakesTheProjectsMissingConfiguration)
{
    std::filesystem::remove(m_config);
    EditTextHeight("3.5", "missing_changed");
    const std::string saved = ReadFileBytes(m_config);
    ASSERT_FALSE(saved.empty()) << "确定 wrote no 缺省.xml";
    EXPECT_NE(saved.find(CodePage::WideToGbk(L"<文本高度>3.5</文本高度>")), std::string::npos);
}

// An empty configuration folder: 新建 starts the named configuration from
// the preset; 关闭 closes the manager, and so does Esc.
TEST_F(ConfigCommands, ManagerNewStartsFromThePresetAndCloses)
{
    const std::filesystem::path folder = env.folder / "install" / "Config";
    std::filesystem::remove(m_config);
    RunManager(
        [&](wxDialog* dialog, wxListBox* list)
        {
            ASSERT_EQ(list->GetCount(), 0u);
            bool named = false;
            ASSERT_TRUE(RunNameDialog(dialog,
                                      [&](wxDialog& nameDialog, wxTextCtrl* edit)
                                      {
                                          TypeInto(edit, "bridge");
                                          ClickOn(nameDialog.FindWindow(wxID_OK));
                                          named = !nameDialog.IsModal();
                                      }))
                << "新建 asked for no name";
            Settle();
            ASSERT_TRUE(named) << "新建 asked for no name";
            ASSERT_EQ(list->GetCount(), 1u);
            EXPECT_EQ(list->GetString(0), L"bridge");
            EXPECT_EQ(ReadFileBytes(folder / "bridge.xml"), ReadFileBytes(PARAM_PRESET));
            wxWindow* close = dialog->FindWindow(wxID_CANCEL);
            ASSERT_NE(close, nullptr) << "the manager has no close button";
            EXPECT_EQ(close->GetLabel(), L"关闭");
            SaveScreenshot(dialog, "manager_new_from_preset");
            ClickOn(close);
            EXPECT_FALSE(dialog->IsModal()) << "关闭 left the manager open";
        });
    RunManager(
        [&](wxDialog* dialog, wxListBox* list)
        {
            MovePointerOnto(list);
            list->SetFocus();
            ASSERT_TRUE(WaitUntil([&] { return wxWindow::FindFocus() == list; })) << "the list took no focus";
            wxUIActionSimulator sim;
            sim.Char(WXK_ESCAPE);
            Settle();
            EXPECT_FALSE(dialog->IsModal()) << "Esc left the manager open";
        });
}
