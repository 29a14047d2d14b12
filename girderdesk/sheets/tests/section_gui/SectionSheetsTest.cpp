// The standard section sheet (标准断面) as a user drives it from the main
// window: the depth law given as an equation (a bad one refused by name),
// two cells on the section page bring the middle-web column to the web page,
// two width cells typed; OK hands everything to the project and marks the
// document modified, Cancel leaves both as they were.
#include "CGirderDeskApp.h"
#include "CGirderDeskDoc.h"
#include "CItemView.h"
#include "CKuGridCtrl.h"
#include "CKxGridTabGrid.h"
#include "CKxProject.h"
#include "CKxDepthPlatePage.h"
#include "CKxStandardSectPage.h"
#include "CKxStandardSectionSheet.h"
#include "CKxWebThickPage.h"
#include "CMainFrame.h"
#include "DeskTestEnv.h"
#include "GirderDeskIds.h"
#include "MessageSink.h"
#include "Screenshot.h"
#include "ShownDesk.h"
#include "Simulate.h"

#include <gtest/gtest.h>

#include <wx/combo.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <functional>

namespace
{
// The sheet on screen; null when none.
template <class T>
T* ShownDialog()
{
    for (wxWindow* top : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<T*>(top); dialog && dialog->IsShownOnScreen())
            return dialog;
    return nullptr;
}

template <class T>
T* WaitForDialog()
{
    for (int i = 0; i < 200; ++i)
    {
        if (T* dialog = ShownDialog<T>())
            return dialog;
        Settle(1);
    }
    return nullptr;
}

void TypeInto(wxTextCtrl* edit, const char* text)
{
    MovePointerOnto(edit);
    edit->SetFocus();
    edit->SelectAll();
    Settle(5);
    wxUIActionSimulator sim;
    sim.Text(text);
    Settle();
}

// Clicks a cell of the grid and types text into it, ended by Enter.
void TypeIntoCell(CKuGridCtrl* grid, int row, int col, const char* text)
{
    RECT rect;
    ASSERT_TRUE(grid->GetCellRect(row, col, &rect));
    wxWindow* window = grid->GetWxWindow();
    ClickAt(window->ClientToScreen(wxPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2)));
    Settle(5);
    wxUIActionSimulator sim;
    sim.Text(text);
    Settle(5);
    sim.Char(WXK_RETURN);
    Settle();
}

void ChooseTab(wxNotebook* tab, int page)
{
    tab->SetSelection(static_cast<size_t>(page));
    Settle();
}

class SectionSheets : public testing::Test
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
        scoped = std::make_unique<CScopedMessageSink>(sink);
    }
    void TearDown() override
    {
        scoped.reset();
        if (desk.manager)
            desk.manager->Clear(true);
        if (frame)
            frame->Destroy();
        Settle(5);
    }

    // Sends the command as the tree's leaf does; drive runs inside the
    // modal loop of the sheet it opens.
    void RunCommand(int id, std::function<void()> drive)
    {
        frame->CallAfter(
            [drive]
            {
                drive();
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

    CKxProject& Project() { return doc->Project(); }

    DeskTestEnv env;
    CString path;
    CKxDeskWindows desk;
    CMainFrame* frame = nullptr;
    CGirderDeskDoc* doc = nullptr;
    CRecordingMessageSink sink;
    std::unique_ptr<CScopedMessageSink> scoped;
};

// Two cells chosen on the section page, the middle-web column, two widths
// and the depth equation.
void EditSection(CKxStandardSectionSheet* sheet, CRecordingMessageSink& sink)
{
    wxNotebook* tab = sheet->Tab();
    SaveScreenshot(sheet, "section_opened");
    // Page 1: the depth law becomes an equation; a bad one is refused by name.
    auto* equationLaw = dynamic_cast<wxRadioButton*>(wxWindow::FindWindowById(1033, sheet->DepthPlatePage()));
    ASSERT_NE(equationLaw, nullptr);
    ClickOn(equationLaw);
    Settle();
    auto* equation = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowById(1053, sheet->DepthPlatePage()));
    ASSERT_NE(equation, nullptr);
    EXPECT_TRUE(equation->IsEnabled());
    EXPECT_FALSE(wxWindow::FindWindowById(1048, sheet->DepthPlatePage())->IsEnabled());
    TypeInto(equation, "y=0.0029482*x^abc+3");
    EXPECT_EQ(equation->GetValue(), L"y=0.0029482*x^abc+3");
    SaveScreenshot(sheet, "section_depth_page");
    sink.Clear();
    ClickOn(sheet->FindWindow(wxID_OK));
    Settle();
    ASSERT_TRUE(sheet->IsModal()) << "a bad equation closes nothing";
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_NE(sink.Messages()[0].text.str().find(L"梁高方程"), std::wstring::npos) << sink.Messages()[0].text.str();
    TypeInto(equation, "y=0.0029482*x^1.8+3");

    // Page 2: two cells.
    ChooseTab(tab, 1);
    CKxGridTabGrid* grid = sheet->SectionPage()->Grid();
    wxPGProperty* cells = nullptr;
    for (wxPropertyGridIterator it = grid->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it)
        if ((*it)->GetLabel() == L"箱室个数")
            cells = *it;
    ASSERT_NE(cells, nullptr);
    grid->SelectProperty(cells, true);
    Settle();
    // The listed value's editor: a combo box with its own edit.
    auto* combo = dynamic_cast<wxComboCtrl*>(grid->GetEditorControl());
    ASSERT_NE(combo, nullptr);
    wxTextCtrl* editor = combo->GetTextCtrl();
    ASSERT_NE(editor, nullptr);
    TypeInto(editor, "2");
    wxUIActionSimulator().Char(WXK_RETURN);
    Settle();
    EXPECT_EQ(sheet->Data().m_Section.m_iBoxCount, 2);
    SaveScreenshot(sheet, "section_section_page");

    // Page 3: the middle-web column, two widths typed.
    ChooseTab(tab, 2);
    CKuGridCtrl* webs = sheet->WebPage()->Grid();
    ASSERT_NE(webs, nullptr);
    ASSERT_EQ(webs->GetColumnCount(), 4);
    EXPECT_EQ(webs->GetItemText(0, 3), CString(L"中腹板宽"));
    EXPECT_EQ(webs->GetRowCount(), 1 + 15) << "the header and 15 sections of 14 segments";
    EXPECT_EQ(webs->GetItemText(1, 1), CString(L"------"));
    TypeIntoCell(webs, 2, 2, "0.75");
    TypeIntoCell(webs, 3, 3, "0.55");
    EXPECT_EQ(webs->GetItemText(2, 2), CString(L"0.75"));
    EXPECT_EQ(webs->GetItemText(3, 3), CString(L"0.55"));
    SaveScreenshot(sheet, "section_web_page");
}
} // namespace

TEST_F(SectionSheets, StandardSectionTreeLeafSendsItsCommand)
{
    CViewTree* tree = frame->TreePane()->Tree();
    const wxTreeItemId leaf = frame->TreePane()->FindItem(L"箱梁断面");
    ASSERT_TRUE(leaf.IsOk());
    EXPECT_EQ(CItemView::CommandOf(tree, leaf), unsigned(kIdStandardSection));
}

TEST_F(SectionSheets, StandardSectionOkHandsTheEditsToTheProject)
{
    ASSERT_FALSE(doc->IsModified());
    const CKxWebWidth before = Project().m_Contour.m_WebWidth;
    RunCommand(kIdStandardSection,
               [&]
               {
                   auto* sheet = WaitForDialog<CKxStandardSectionSheet>();
                   ASSERT_NE(sheet, nullptr) << "the sheet did not open";
                   sheet->Move(20, 20);
                   Settle();
                   EXPECT_EQ(sheet->GetTitle(), L"箱梁断面");
                   EditSection(sheet, sink);
                   ClickOn(sheet->FindWindow(wxID_OK));
               });
    EXPECT_TRUE(doc->IsModified());
    const CKxProject& project = Project();
    EXPECT_EQ(project.m_Contour.m_BeamDepth.m_iEquationMode, 0);
    EXPECT_DOUBLE_EQ(project.m_Contour.m_BeamDepth.m_dCoef, 0.0029482);
    EXPECT_DOUBLE_EQ(project.m_Contour.m_BeamDepth.m_dPower, 1.8);
    EXPECT_DOUBLE_EQ(project.m_Contour.m_BeamDepth.m_dConst, 3.0);
    EXPECT_EQ(project.m_Contour.m_BoxGriderSection.m_iBoxCount, 2);
    EXPECT_DOUBLE_EQ(project.m_Contour.m_WebWidth.SideThick(1, -1), 0.75);
    EXPECT_DOUBLE_EQ(project.m_Contour.m_WebWidth.m_adMidThick[2], 0.55);
    EXPECT_DOUBLE_EQ(project.m_Contour.m_WebWidth.SideThick(0, -1), before.SideThick(0, -1));
}

TEST_F(SectionSheets, StandardSectionCancelLeavesTheProject)
{
    const CKxProject before = Project();
    RunCommand(kIdStandardSection,
               [&]
               {
                   auto* sheet = WaitForDialog<CKxStandardSectionSheet>();
                   ASSERT_NE(sheet, nullptr) << "the sheet did not open";
                   sheet->Move(20, 20);
                   Settle();
                   EditSection(sheet, sink);
                   ClickOn(sheet->FindWindow(wxID_CANCEL));
               });
    EXPECT_FALSE(doc->IsModified());
    const CKxProject& project = Project();
    EXPECT_EQ(project.m_Contour.m_BeamDepth.m_iEquationMode, before.m_Contour.m_BeamDepth.m_iEquationMode);
    EXPECT_EQ(project.m_Contour.m_BoxGriderSection.m_iBoxCount, before.m_Contour.m_BoxGriderSection.m_iBoxCount);
    EXPECT_DOUBLE_EQ(project.m_Contour.m_WebWidth.SideThick(1, -1), before.m_Contour.m_WebWidth.SideThick(1, -1));
    EXPECT_DOUBLE_EQ(project.m_Contour.m_WebWidth.m_adMidThick[2], before.m_Contour.m_WebWidth.m_adMidThick[2]);
}
