// GirderDesk's configuration commands as a user runs them: 32799 opens the
// editor library on the default project's configuration "缺省", where the
// dimension text height is changed and confirmed; 32804 shows the manager.
#include "CGirderDeskApp.h"
#include "CGirderDeskDoc.h"
#include "CKxProject.h"
#include "CKxProjectFile.h"
#include "CKxSystem.h"
#include "CMainFrame.h"
#include "CodePage.h"
#include "DeskTestEnv.h"
#include "GirderDeskIds.h"
#include "MessageSink.h"
#include "Screenshot.h"
#include "Simulate.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/toplevel.h>
#include <wx/propgrid/manager.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <functional>

namespace
{
// The window of that id once it is on screen (null after about 4 s).
template <class T>
T* WaitForWindow(int id)
{
    for (int i = 0; i < 200; ++i)
    {
        // Looked for inside the dialogs: the main view has ids of its own.
        for (wxWindow* top : wxTopLevelWindows)
        {
            if (!dynamic_cast<wxDialog*>(top))
                continue;
            if (auto* window = dynamic_cast<T*>(wxWindow::FindWindowById(id, top)); window && window->IsShownOnScreen())
                return window;
        }
        Settle(1);
    }
    return nullptr;
}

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
        Settle(5);
        CKxSystem::SetDefaultLocation(m_previousLocation);
    }

    // Sends the command as the ribbon does; drive runs inside the modal loop
    // of the dialog it opens.
    void RunCommand(int id, std::function<void()> drive)
    {
        frame->CallAfter(
            [drive]
            {
                drive();
                // A driver that could not close its dialog fails instead of hanging.
                for (wxWindow* window : wxTopLevelWindows)
                {
                    if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal())
                    {
                        ADD_FAILURE() << "a dialog is still open: " << dialog->GetTitle().utf8_string();
                        dialog->EndModal(wxID_CANCEL);
                    }
                }
            });
        wxCommandEvent command(wxEVT_MENU, id);
        frame->ProcessWindowEvent(command);
        Settle();
    }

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
                           Settle(5);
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

    DeskTestEnv env;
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
    std::string changed = ReadFileBytes(m_config);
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
