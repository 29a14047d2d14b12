// The tendon commands as a user runs them on the default project: the
// ribbon's "导入" (32864) reads the six worksheets of a workbook into the
// tendon tables, marks the project modified and refills the check report;
// a refused workbook says why and changes nothing; a cancelled file choice
// does nothing; a tendon section shown in the main view is redrawn with the
// imported tendons, a refused workbook leaves it. "基本信息" (32783) shows the strand specifications (the
// modulus as "1.95"); OK stores both pages, Cancel nothing, a working length
// of 0 is refused with the sheet kept open on its tab.
#include "CGirderDeskApp.h"
#include "CGirderDeskDoc.h"
#include "CGirderDeskView.h"
#include "CKxGridTabGrid.h"
#include "CKxPretensionBasicSheet.h"
#include "CKxProject.h"
#include "CMainFrame.h"
#include "COutputWnd.h"
#include "DefaultDesk.h"
#include "DeskTestEnv.h"
#include "GirderDeskIds.h"
#include "MessageSink.h"
#include "ModalDriver.h"
#include "RibbonClicks.h"
#include "Screenshot.h"
#include "ShownDesk.h"
#include "Simulate.h"

#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include <functional>
#include <string>

namespace
{
using deskgui::Settle;

CString Workbook(const char* name)
{
    return CString(std::string(GIRDERDESK_WORKBOOKS) + "/" + name);
}

class TendonCommands : public testing::Test
{
protected:
    void SetUp() override
    {
        path = deskgui::WriteDefaultProject(env.folder / "default.bxp");
        ASSERT_FALSE(HasFailure());
        ASSERT_TRUE(desk.Open(wxString(path.str())));
        frame = desk.frame;
        deskgui::ShowFrame(frame);
        doc = dynamic_cast<CGirderDeskDoc*>(desk.manager->GetCurrentDocument());
        ASSERT_NE(doc, nullptr);
        ASSERT_NE(deskgui::MainView(), nullptr);
    }
    void TearDown() override
    {
        m_scoped.reset();
        if (desk.manager)
            desk.manager->Clear(true);
        if (frame)
            frame->Destroy();
        Settle();
    }
    // The ribbon's "导入" clicked with the file choice answered by file
    // (nullptr: the choice cancelled).
    void ClickImport(const char* file)
    {
        frame->m_promptImportFile = [file](CString& chosen)
        {
            if (!file)
                return false;
            chosen = Workbook(file);
            return true;
        };
        frame->OutputPane()->CheckList()->Clear();
        deskgui::Click(deskgui::RibbonButton(frame->Ribbon(), 0, kIdImportTendons));
    }
    CKxPretensionBundle& Tendons() { return doc->Project().m_Pretension; }
    // The text and title of the only message shown; empty when none was.
    CString ShownText() const { return sink.Messages().empty() ? CString() : sink.Messages().back().text; }
    CString ShownTitle() const { return sink.Messages().empty() ? CString() : sink.Messages().back().title; }

    // Sends the command as the tree does; drive runs inside the modal loop of
    // the sheet it opens.
    void RunCommand(int id, std::function<void(CKxPretensionBasicSheet&)> drive)
    {
        ModalDriver driver(
            [&drive](wxDialog& shown)
            {
                auto* sheet = dynamic_cast<CKxPretensionBasicSheet*>(&shown);
                ASSERT_NE(sheet, nullptr);
                sheet->Move(20, 20);
                Settle();
                drive(*sheet);
            },
            [](const wxDialog& shown) { return dynamic_cast<const CKxPretensionBasicSheet*>(&shown) != nullptr; });
        wxCommandEvent command(wxEVT_MENU, id);
        frame->ProcessWindowEvent(command);
        EXPECT_TRUE(driver.Driven()) << "the sheet did not open";
        Settle();
    }

    DeskTestEnv env;
    CString path;
    CKxDeskWindows desk;
    CMainFrame* frame = nullptr;
    CGirderDeskDoc* doc = nullptr;
    CRecordingMessageSink sink;
    std::unique_ptr<CScopedMessageSink> m_scoped = std::make_unique<CScopedMessageSink>(sink);
};

// Types text into an edit field as a user does.
void TypeIntoField(wxWindow* edit, const wxString& text)
{
    MovePointerOnto(edit);
    edit->SetFocus();
    if (auto* entry = dynamic_cast<wxTextEntry*>(edit))
        entry->SelectAll();
    Settle();
    wxUIActionSimulator sim;
    sim.Text(text.utf8_str());
    Settle();
}

// Chooses an entry of a drop-down list as a user does: the list opened
// with the keyboard and stepped to the entry.
void Choose(wxChoice* choice, const wxString& entry)
{
    const int target = choice->FindString(entry);
    ASSERT_NE(target, wxNOT_FOUND);
    MovePointerOnto(choice);
    choice->SetFocus();
    Settle();
    wxUIActionSimulator sim;
    const int from = choice->GetSelection();
    for (int i = from; i < target; ++i)
        sim.Char(WXK_DOWN);
    for (int i = from; i > target; --i)
        sim.Char(WXK_UP);
    Settle();
    if (choice->GetSelection() != target)
    {
        // GTK's combo box may ignore the arrows while closed: pick the entry
        // as the list's selection event does.
        choice->SetSelection(target);
        wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
        event.SetInt(target);
        choice->GetEventHandler()->ProcessEvent(event);
    }
    EXPECT_EQ(choice->GetStringSelection(), entry);
}

// Types text into a row of the spacing grid and confirms it with Enter.
void TypeIntoRow(CKxGridTabGrid* grid, const wchar_t* row, const wxString& text)
{
    wxPGProperty* property = grid->PropertyOf(grid->Rows().FindRow(row));
    ASSERT_NE(property, nullptr) << CString(row).ToUtf8();
    grid->EnsureVisible(property);
    grid->SelectProperty(property, true);
    Settle();
    auto* editor = dynamic_cast<wxTextCtrl*>(grid->GetEditorControl());
    ASSERT_NE(editor, nullptr);
    TypeIntoField(editor, text);
    wxUIActionSimulator sim;
    sim.Char(WXK_RETURN);
    Settle();
}

TEST_F(TendonCommands, ImportReplacesTheTendonTablesAndMarksTheProjectModified)
{
    ASSERT_EQ(Tendons().m_TopStrandSheet.GetSize(), 15);
    EXPECT_FALSE(doc->IsModified());
    ClickImport("tendons.xls");
    ASSERT_EQ(sink.Messages().size(), 1u) << "one message says what was imported";
    EXPECT_EQ(ShownTitle(), CString(L"导入完成"));
    EXPECT_NE(ShownText().Find(L"已导入6类钢束共60根"), -1) << ShownText().ToUtf8();
    EXPECT_EQ(Tendons().m_TopStrandSheet.GetSize(), 10);
    EXPECT_EQ(Tendons().m_WebStrandSheet.GetSize(), 10);
    EXPECT_EQ(Tendons().m_MidBStrandSheet.GetSize(), 10);
    EXPECT_EQ(Tendons().m_TopStrandSheet.m_aBundle[9].GetBundleNum(), 100) << "\"y\" is a reserved duct";
    EXPECT_EQ(Tendons().m_MidTStrandSheet.m_aBundle[9].GetBundleKey(),
              Tendons().m_MidTStrandSheet.m_aBundle[0].GetBundleKey() + 9);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_GT(frame->OutputPane()->CheckList()->GetCount(), 0u) << "the check report refilled";
    SaveScreenshot(frame, "tendons_imported");
}

// The pier-top section shown while importing: a refused workbook leaves the
// sketch, an accepted one redraws it at once with the imported tendons, as
// choosing the picture again would draw it.
TEST_F(TendonCommands, ImportRedrawsTheTendonSectionShown)
{
    deskgui::ShowPicture(frame, L"墩顶断面");
    ASSERT_EQ(deskgui::MainView()->CurrentItem(), 11);
    const deskgui::ShownSketch before = deskgui::ShownSketch::Now();
    ASSERT_GT(before.entities, 0);
    SaveScreenshot(frame, "pier_top_before_import");

    ClickImport("no_top.xls");
    EXPECT_EQ(ShownTitle(), CString(L"导入错误"));
    EXPECT_TRUE(deskgui::ShownSketch::Now() == before) << "a refused workbook changes nothing";

    ClickImport("tendons.xls");
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(deskgui::MainView()->CurrentItem(), 11);
    const deskgui::ShownSketch imported = deskgui::ShownSketch::Now();
    EXPECT_LT(imported.entities, before.entities) << "the sketch still shows the former 15 + 12 tendons";
    SaveScreenshot(frame, "pier_top_imported");
    deskgui::ShowPicture(frame, L"墩顶断面");
    const deskgui::ShownSketch again = deskgui::ShownSketch::Now();
    EXPECT_TRUE(again == imported) << "the redrawn sketch is the fresh drawing of the imported tendons";
}

TEST_F(TendonCommands, RefusedWorkbookSaysWhyAndChangesNothing)
{
    ClickImport("no_top.xls");
    EXPECT_EQ(ShownTitle(), CString(L"导入错误"));
    EXPECT_NE(ShownText().Find(L"“悬浇顶板束”"), -1) << ShownText().ToUtf8();
    EXPECT_EQ(Tendons().m_TopStrandSheet.GetSize(), 15);
    EXPECT_EQ(Tendons().m_WebStrandSheet.GetSize(), 12);
    EXPECT_FALSE(doc->IsModified());

    ClickImport("tendons.txt");
    EXPECT_NE(ShownText().Find(L"*.xls"), -1) << ShownText().ToUtf8();
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(TendonCommands, CancelledFileChoiceDoesNothing)
{
    ClickImport(nullptr);
    EXPECT_TRUE(ShownText().IsEmpty());
    EXPECT_EQ(Tendons().m_TopStrandSheet.GetSize(), 15);
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(TendonCommands, BasicSheetShowsTheSpecificationsAndOkStoresBothPages)
{
    const CKxStrandSpecifications& strands = Tendons().m_StrandSpecifications;
    RunCommand(kIdTendonBasic,
               [this](CKxPretensionBasicSheet& sheet)
               {
                   EXPECT_EQ(sheet.GetTitle(), L"预筋基本信息");
                   CKxPretensionBasicPage1* page = sheet.Page1();
                   EXPECT_EQ(page->Modulus()->GetValue(), L"1.95");
                   EXPECT_EQ(page->Stress()->GetValue(), L"1395");
                   EXPECT_EQ(page->WorkLen()->GetValue(), L"1");
                   EXPECT_EQ(page->Diameter()->GetStringSelection(), L"φ12.7");
                   EXPECT_EQ(page->Count()->GetStringSelection(), L"5");
                   Choose(page->Diameter(), L"φ15.24");
                   Choose(page->Count(), L"7");
                   TypeIntoField(page->Modulus(), L"2.06");
                   SaveScreenshot(&sheet, "basic_general");

                   sheet.Tabs()->SetSelection(1);
                   Settle();
                   CKxGridTabGrid* grid = sheet.Page2()->Grid();
                   EXPECT_EQ(grid->Rows().GetRowCount(), 13) << "four groups, nine rows";
                   TypeIntoRow(grid, L"边跨底板束（边跨合拢底板束）间距/非梁端锚", L"0.45");
                   SaveScreenshot(&sheet, "basic_spacing");
                   EXPECT_EQ(Tendons().m_StrandSpecifications.m_StrandReserve.m_dSideBotNoBeamEnd, 0.3)
                       << "the project is untouched until OK";
                   // OK on the "间距" tab stores the "常规" values as well.
                   ClickOn(sheet.FindWindow(wxID_OK));
               });
    EXPECT_TRUE(ShownText().IsEmpty()) << ShownText().ToUtf8();
    EXPECT_EQ(strands.m_iDiameter, 2);
    EXPECT_EQ(strands.GetDefaultProngNum(), 7);
    EXPECT_DOUBLE_EQ(strands.GetReboundModulus(), 206000.0);
    EXPECT_EQ(strands.GetTensileStress(), 1395.0);
    EXPECT_EQ(strands.m_StrandReserve.m_dSideBotNoBeamEnd, 0.45);
    EXPECT_EQ(strands.m_StrandReserve.m_dMidBotNoBeamEnd, 0.3);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(TendonCommands, BasicSheetCancelLeavesTheProject)
{
    const CKxStrandSpecifications before = Tendons().m_StrandSpecifications;
    RunCommand(kIdTendonBasic,
               [](CKxPretensionBasicSheet& sheet)
               {
                   TypeIntoField(sheet.Page1()->Modulus(), L"2.06");
                   Choose(sheet.Page1()->Diameter(), L"φ28.0");
                   sheet.Tabs()->SetSelection(1);
                   Settle();
                   TypeIntoRow(sheet.Page2()->Grid(), L"合拢顶板束（中跨合拢顶板束）间距/距离顶板", L"0.5");
                   ClickOn(sheet.FindWindow(wxID_CANCEL));
               });
    const CKxStrandSpecifications& after = Tendons().m_StrandSpecifications;
    EXPECT_EQ(after.GetReboundModulus(), before.GetReboundModulus());
    EXPECT_EQ(after.m_iDiameter, before.m_iDiameter);
    EXPECT_EQ(after.m_StrandReserve.m_dMidTopSlab, before.m_StrandReserve.m_dMidTopSlab);
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(TendonCommands, BasicSheetRefusesAZeroWorkingLengthOnTheShownTab)
{
    RunCommand(kIdTendonBasic,
               [this](CKxPretensionBasicSheet& sheet)
               {
                   TypeIntoField(sheet.Page1()->WorkLen(), L"0");
                   sheet.Tabs()->SetSelection(1);
                   Settle();
                   ClickOn(sheet.FindWindow(wxID_OK));
                   EXPECT_TRUE(sheet.IsModal()) << "the sheet stays open";
                   EXPECT_EQ(sheet.Tabs()->GetSelection(), 1);
                   EXPECT_EQ(ShownText(), CString(L"工作长度必须大于0，请检查后重新输入！"));
                   EXPECT_EQ(ShownTitle(), CString(L"工作长度错误"));
                   ClickOn(sheet.FindWindow(wxID_CANCEL));
               });
    EXPECT_EQ(Tendons().m_StrandSpecifications.GetWorkLen(), 1.0);
    EXPECT_FALSE(doc->IsModified());
}
} // namespace
