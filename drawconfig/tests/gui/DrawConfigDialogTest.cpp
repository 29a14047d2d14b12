// The editor's dialog driven as a user drives it: a group picked in the
// tree, a value typed into the grid, a refused text, save-as, OK.
#include "CDrawConfig9Dlg.h"
#include "CDrawConfigSaveAs.h"
#include "EventWait.h"
#include "CKdParamGridCtrl.h"
#include "CKoRegedit.h"
#include "MessageSink.h"
#include "ModalDriver.h"
#include "Screenshot.h"
#include "Simulate.h"
#include "TestFiles.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <cstdlib>
#include <functional>

namespace
{
CString Text(const std::filesystem::path& path)
{
    return CString::FromUtf8(path.string());
}

// Clicks a node of the tree by its text.
void ClickNode(CDrawConfig9Dlg& dialog, const wchar_t* text)
{
    const wxTreeItemId node = dialog.FindNode(text);
    ASSERT_TRUE(node.IsOk()) << CString(text).ToUtf8();
    wxRect rect;
    ASSERT_TRUE(dialog.GroupTree()->GetBoundingRect(node, rect, true));
    ClickAt(dialog.GroupTree()->ClientToScreen(rect.GetPosition() + wxSize(rect.width / 2, rect.height / 2)));
}

// Opens the property's editor and types the text followed by Enter.
void TypeInto(CDrawConfig9Dlg& dialog, const wchar_t* label, const wxString& text)
{
    wxPGProperty* property = dialog.ParamGrid()->FindByLabel(label);
    ASSERT_NE(property, nullptr) << CString(label).ToUtf8();
    wxPropertyGrid* grid = dialog.ParamGrid()->GetGrid();
    grid->SelectProperty(property, true);
    Settle();
    auto* editor = dynamic_cast<wxTextCtrl*>(grid->GetEditorControl());
    ASSERT_NE(editor, nullptr);
    MovePointerOnto(editor);
    editor->SetFocus();
    editor->SelectAll();
    Settle();
    wxUIActionSimulator sim;
    sim.Text(text.utf8_str());
    sim.Char(WXK_RETURN);
    Settle();
}

// Runs the dialog modally; the driver runs inside its modal loop.
int RunDriven(CDrawConfig9Dlg& dialog, std::function<void()> drive)
{
    return ModalDriver::Run([&dialog] { return dialog.DoModal(); },
                            [&dialog, drive](wxDialog&)
                            {
                                dialog.Move(0, 0);
                                Settle();
                                drive();
                            });
}

class DrawConfigDialog : public testing::Test
{
protected:
    void SetUp() override
    {
        ::setenv("BOXGIRDER_REGISTRY_USER", (m_folder / "user.reg").string().c_str(), 1);
        std::filesystem::create_directory(m_dir);
        CKdParamDocument preset;
        preset.InitParamOnKDRF();
        ASSERT_EQ(preset.SaveFile(Text(m_dir / "缺省.xml")), CKoEnum::XmlNoError);
        CKdParamDocument other;
        other.m_Dimen.m_dTextHeight = 4.0;
        ASSERT_EQ(other.SaveFile(Text(m_dir / "b.xml")), CKoEnum::XmlNoError);
        m_preset = ReadFileBytes(m_dir / "缺省.xml");
    }
    void TearDown() override { ::unsetenv("BOXGIRDER_REGISTRY_USER"); }

    TestFolder m_folder;
    const std::filesystem::path m_dir = m_folder / "Config";
    std::string m_preset;
    CRecordingMessageSink m_sink;
    CScopedMessageSink m_scoped{m_sink};
};

TEST_F(DrawConfigDialog, UserChangesTheDimensionTextHeightRefusesAWordAndSavesAsAnotherStyle)
{
    CDrawConfig9Dlg dialog(nullptr, Text(m_dir / "缺省.xml"), nullptr, 128);
    const int result = RunDriven(
        dialog,
        [&]
        {
            EXPECT_EQ(dialog.GetTitle(), L"绘图参数配置 [缺省.xml]");
            EXPECT_EQ(dialog.StyleList()->GetCount(), 2u);
            EXPECT_EQ(dialog.StyleList()->GetStringSelection(), L"缺省.xml");
            SaveScreenshot(&dialog, "opened");

            ClickNode(dialog, L"标注样式");
            EXPECT_EQ(dialog.Editor().GetLastGroup(), L"标注样式");
            ASSERT_NE(dialog.ParamGrid()->FindByLabel(L"文本高度"), nullptr);
            EXPECT_EQ(dialog.ParamGrid()->FindByLabel(L"文本高度")->GetValueAsString(), L"2.5");

            TypeInto(dialog, L"文本高度", "abc");
            ASSERT_EQ(m_sink.Messages().size(), 1u);
            EXPECT_EQ(m_sink.Messages()[0].text, L"“文本高度”需要输入数值。");
            dialog.ParamGrid()->GetGrid()->GetEditorControl()->SetFocus();
            TypeInto(dialog, L"文本高度", "3.5");
            EXPECT_EQ(dialog.ParamGrid()->FindByLabel(L"文本高度")->GetValueAsString(), L"3.5");
            SaveScreenshot(&dialog, "edited");

            // Save-as, driven inside its own modal loop.
            ModalDriver saveAsDriver(
                [&](wxDialog& saveAs)
                {
                    saveAs.Move(40, 40);
                    Settle();
                    ClickOn(saveAs.FindWindow(CDrawConfigSaveAs::kIdName));
                    wxUIActionSimulator sim;
                    sim.Text("abc");
                    Settle();
                    SaveScreenshot(&saveAs, "saveas");
                    ClickOn(saveAs.FindWindow(wxID_OK));
                },
                [](const wxDialog& shown) { return shown.FindWindow(CDrawConfigSaveAs::kIdName) != nullptr; });
            ClickOn(dialog.FindWindow(CDrawConfig9Dlg::kIdSaveAs));
            ASSERT_TRUE(WaitUntil([&] { return saveAsDriver.Driven(); })) << "save-as did not open";
            Settle();
            EXPECT_EQ(dialog.StyleList()->GetStringSelection(), L"abc.xml");
            EXPECT_EQ(dialog.StyleList()->GetCount(), 3u);
            ClickOn(dialog.FindWindow(wxID_OK));
        });
    EXPECT_EQ(result, wxID_OK);

    CKdParamDocument saved;
    ASSERT_EQ(saved.ReadFile(Text(m_dir / "abc.xml")), CKoEnum::XmlNoError);
    EXPECT_EQ(saved.m_Dimen.m_dTextHeight, 3.5);
    EXPECT_EQ(ReadFileBytes(m_dir / "缺省.xml"), m_preset) << "save-as leaves the file it came from";
    wchar_t name[128] = L"缺省.xml";
    EXPECT_TRUE(dialog.Editor().HandBack(name, 128));
    EXPECT_EQ(CString(name), L"abc.xml");
    CString last;
    ASSERT_TRUE(CKoRegedit::ReadVal(HKEY_CURRENT_USER, CDrawConfigEditor::kProfileKey, L"ParaLast", last));
    EXPECT_EQ(last, L"标注样式");
    ASSERT_FALSE(m_sink.Messages().empty());
    EXPECT_EQ(m_sink.Messages().back().title, L"提示");
}
// A refused text left in the editor as the user cancels: the dialog says
// nothing more while it is destroyed (its grid ends the edit after the
// dialog's own part is gone).
TEST_F(DrawConfigDialog, RefusedTextLeftInTheEditorIsNotCheckedAgainAsTheDialogCloses)
{
    size_t saidBeforeClosing = 0;
    {
        CDrawConfig9Dlg dialog(nullptr, Text(m_dir / "缺省.xml"), nullptr, 128);
        const int result = RunDriven(dialog,
                                     [&]
                                     {
                                         ClickNode(dialog, L"标注样式");
                                         TypeInto(dialog, L"文本高度", "abc");
                                         ASSERT_EQ(m_sink.Messages().size(), 1u);
                                         ClickOn(dialog.FindWindow(wxID_CANCEL));
                                     });
        EXPECT_EQ(result, wxID_CANCEL);
        saidBeforeClosing = m_sink.Messages().size();
    }
    EXPECT_EQ(m_sink.Messages().size(), saidBeforeClosing) << "the closing dialog checked the text again";
    EXPECT_EQ(ReadFileBytes(m_dir / "缺省.xml"), m_preset);
}
}
