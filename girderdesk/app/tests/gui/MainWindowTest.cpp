// The main window as a user sees and drives it: ribbon categories, panes,
// tree and report of the default project; double clicks in the tree, pane
// toggles from the ribbon, the looks.
#include "CGirderDeskApp.h"
#include "CGirderDeskDoc.h"
#include "CItemView.h"
#include "CKxDeskProfile.h"
#include "CKxProject.h"
#include "CKxProjectFile.h"
#include "CKxSystem.h"
#include "CMainFrame.h"
#include "COutputWnd.h"
#include "DeskTestEnv.h"
#include "GirderDeskIds.h"
#include "RibbonClicks.h"
#include "Screenshot.h"
#include "ShownDesk.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

namespace
{
using deskgui::Settle;

class MainWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        path = deskgui::WriteDefaultProject(env.folder / "default.bxp");
        ASSERT_FALSE(HasFailure());
        ASSERT_TRUE(desk.Open(wxString(path.str())));
        frame = desk.frame;
        deskgui::ShowFrame(frame);
    }
    void TearDown() override
    {
        if (desk.manager)
            desk.manager->Clear(true);
        if (frame)
            frame->Destroy();
        Settle();
    }
    // A point inside a ribbon button on screen (its page made active).
    wxPoint RibbonButton(int page, int id) { return deskgui::RibbonButton(frame->Ribbon(), page, id); }
    void Click(const wxPoint& screen, bool twice = false) { deskgui::Click(screen, twice); }

    DeskTestEnv env;
    CString path;
    CKxDeskWindows desk;
    CMainFrame* frame = nullptr;
};

std::vector<std::wstring> Lines(wxListBox* list)
{
    std::vector<std::wstring> lines;
    for (unsigned i = 0; i < list->GetCount(); ++i)
        lines.push_back(list->GetString(i).ToStdWstring());
    return lines;
}
} // namespace

TEST_F(MainWindow, ShowsBothCategoriesFourPanesTreeAndReport)
{
    wxRibbonBar* ribbon = frame->Ribbon();
    ASSERT_EQ(ribbon->GetPageCount(), 2u);
    EXPECT_EQ(ribbon->GetPage(0)->GetLabel(), L"系统");
    EXPECT_EQ(ribbon->GetPage(1)->GetLabel(), L"视图");
    for (int pane : {kIdToggleOutput, kIdToggleProperties, kIdToggleTree, kIdTogglePicture})
    {
        EXPECT_TRUE(frame->IsPaneShown(pane)) << pane;
        EXPECT_TRUE(frame->PaneOf(pane)->IsShownOnScreen()) << pane;
    }
    EXPECT_EQ(frame->Panes().GetPane(frame->TreePane()).caption, L"参数");
    EXPECT_EQ(frame->Panes().GetPane(frame->OutputPane()).caption, L"输出");
    EXPECT_EQ(frame->TreePane()->Tree()->GetCount(), 25u);
    EXPECT_EQ(Lines(frame->OutputPane()->CheckList()),
              (std::vector<std::wstring>{L"项目检查信息如下：", L"=========错误0个；警告0个========="}));
    const std::vector<std::wstring> summary = Lines(frame->OutputPane()->SummaryList());
    ASSERT_EQ(summary.size(), 11u);
    EXPECT_EQ(summary[2], L"桥梁跨径：66+120+66");
    EXPECT_EQ(CKxSystem::GetCurrentProjectFile(), path);
    EXPECT_EQ(frame->GetTitle(), L"default.bxp - GirderDesk");
    SaveScreenshot(frame, "main");
}

// Ends each modal dialog that opens with Cancel and keeps its title.
class ModalCanceller : public wxTimer
{
public:
    void Notify() override
    {
        for (wxWindow* top : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<wxDialog*>(top); dialog && dialog->IsModal())
            {
                titles.push_back(dialog->GetTitle());
                dialog->EndModal(wxID_CANCEL);
            }
    }
    std::vector<wxString> titles;
};

TEST_F(MainWindow, DoubleClickOnALeafSendsItsCommandAGroupNone)
{
    std::vector<int> commands;
    for (unsigned id : {32862u, 32778u, 0u})
        frame->Bind(
            wxEVT_MENU, [&commands](wxCommandEvent& e) { commands.push_back(e.GetId()); }, int(id));
    CViewTree* tree = frame->TreePane()->Tree();
    const wxTreeItemId leaf = frame->TreePane()->FindItem(L"跨中横隔板");
    ASSERT_TRUE(leaf.IsOk());
    EXPECT_EQ(CItemView::CommandOf(tree, leaf), 32862u);
    wxRect rect;
    ASSERT_TRUE(tree->GetBoundingRect(leaf, rect, true));
    // The view takes the command before the frame and runs its sheet.
    ModalCanceller canceller;
    canceller.Start(20);
    Click(tree->ClientToScreen(rect.GetPosition() + wxSize(rect.width / 2, rect.height / 2)), true);
    EXPECT_EQ(canceller.titles, std::vector<wxString>{L"跨中横隔板设置"});
    EXPECT_TRUE(commands.empty() || commands == std::vector<int>{32862});
    EXPECT_EQ(tree->GetSelection(), leaf);

    const wxTreeItemId group = frame->TreePane()->FindItem(L"预筋钢束");
    ASSERT_TRUE(tree->IsExpanded(group));
    ASSERT_TRUE(tree->GetBoundingRect(group, rect, true));
    const std::vector<int> before = commands;
    Click(tree->ClientToScreen(rect.GetPosition() + wxSize(rect.width / 2, rect.height / 2)), true);
    canceller.Stop();
    EXPECT_EQ(commands, before); // nothing sent
    EXPECT_EQ(canceller.titles.size(), 1u);
    EXPECT_FALSE(tree->IsExpanded(group)); // the tree's own double click
    SaveScreenshot(frame->TreePane(), "tree");
}

TEST_F(MainWindow, RibbonTogglesPanesAndOptions)
{
    const wxPoint output = RibbonButton(1, kIdToggleOutput);
    Click(output);
    EXPECT_FALSE(frame->IsPaneShown(kIdToggleOutput));
    EXPECT_FALSE(frame->OutputPane()->IsShownOnScreen());
    const wxPoint tree = RibbonButton(1, kIdToggleTree);
    Click(tree);
    EXPECT_FALSE(frame->IsPaneShown(kIdToggleTree));
    SaveScreenshot(frame, "panes_hidden");
    Click(output);
    Click(tree);
    EXPECT_TRUE(frame->IsPaneShown(kIdToggleOutput));
    EXPECT_TRUE(frame->IsPaneShown(kIdToggleTree));
    EXPECT_TRUE(frame->OutputPane()->IsShownOnScreen());

    EXPECT_EQ(frame->m_bFixedScale, 1);
    Click(RibbonButton(0, kIdFixedScale));
    EXPECT_EQ(frame->m_bFixedScale, 0);
    EXPECT_EQ(frame->m_bDimensionSections, 1);
    EXPECT_EQ(frame->m_bHideWhileDrawing, 1);
}

TEST_F(MainWindow, LooksChangeTheRibbonAndAreKept)
{
    EXPECT_EQ(frame->ApplicationLook(), 215); // fresh profile
    const wxImage blue = SaveScreenshot(frame->Ribbon(), "blue");
    frame->RunCommand(kIdLookBlack);
    EXPECT_EQ(CKxDeskProfile::GetApplicationLook(), 216);
    const wxImage black = SaveScreenshot(frame->Ribbon(), "black");
    ASSERT_TRUE(blue.IsOk() && black.IsOk());
    // The ribbon's background below the tabs: light blue, then dark.
    const int x = blue.GetWidth() - 20;
    const int y = blue.GetHeight() - 10;
    EXPECT_GT(blue.GetBlue(x, y), 150) << LastScreenshotPath();
    EXPECT_LT(black.GetRed(x, y) + black.GetGreen(x, y) + black.GetBlue(x, y),
              blue.GetRed(x, y) + blue.GetGreen(x, y) + blue.GetBlue(x, y));
    frame->RunCommand(kIdLookAqua);
    EXPECT_EQ(CKxDeskProfile::GetApplicationLook(), 218);
}

TEST_F(MainWindow, DataCheckRefillsTheReportAndClosingPublishesNull)
{
    frame->OutputPane()->CheckList()->Clear();
    frame->RunCommand(kIdDataCheck);
    EXPECT_EQ(frame->OutputPane()->CheckList()->GetCount(), 2u);
    desk.manager->Clear(true);
    frame->Destroy();
    frame = nullptr;
    Settle();
    EXPECT_EQ(CKxSystem::GetCurrentProjectFile(), L"NULL");
}

TEST_F(MainWindow, SaveCommandWritesTheOpenedProjectToItsPath)
{
    const std::string before = ReadFileBytes(path.ToUtf8());
    auto* doc = dynamic_cast<CGirderDeskDoc*>(desk.manager->GetCurrentDocument());
    ASSERT_NE(doc, nullptr);
    std::filesystem::remove(path.ToUtf8());
    doc->Modify(true);
    frame->RunCommand(wxID_SAVE);
    EXPECT_FALSE(doc->IsModified());
    // The default project, as the project file writes it.
    EXPECT_EQ(ReadFileBytes(path.ToUtf8()), before);
    EXPECT_EQ(CKxSystem::GetCurrentProjectFile(), path);
    // Kept for drawing it in the CAD host.
    const std::filesystem::path kept = std::filesystem::path(std::getenv("BOXGIRDER_TEST_OUT")) / "saved";
    std::filesystem::create_directories(kept);
    std::filesystem::copy_file(path.ToUtf8(), kept / "desk.bxp", std::filesystem::copy_options::overwrite_existing);
}
