// The main window as a user sees and drives it: ribbon categories, panes,
// tree and report of the default project; double clicks in the tree, pane
// toggles from the ribbon, the looks.
#include "EventWait.h"
#include "CGirderDeskApp.h"
#include "CGirderDeskDoc.h"
#include "CItemView.h"
#include "CKxDeskLanguage.h"
#include "CKxDeskProfile.h"
#include "CKxWxMessageSink.h"
#include "MessageSink.h"
#include "ModalDriver.h"
#include "CKxProject.h"
#include "CKxProjectFile.h"
#include "CKxSystem.h"
#include "CMainFrame.h"
#include "COutputWnd.h"
#include "DeskTestEnv.h"
#include "GirderDeskIds.h"
#include "RibbonClicks.h"
#include "Screenshot.h"
#include "Simulate.h"
#include "ShownDesk.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/ribbon/art.h>
#include <wx/ribbon/panel.h>
#include <wx/statusbr.h>
#include <wx/stockitem.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

namespace
{
using deskgui::Settle;

// Lets events run until the top-level window is gone (a frame closed is
// destroyed when the loop is idle); false when it stays.
bool WaitUntilDestroyed(const wxWindow* top)
{
    return WaitUntil(
        [top] { return std::find(wxTopLevelWindows.begin(), wxTopLevelWindows.end(), top) == wxTopLevelWindows.end(); });
}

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

// GTK's own dialogs are no wxWidgets windows: their texts are read through
// GTK itself, looked up in the running process.
class GtkDialogs
{
public:
    GtkDialogs()
    {
        m_toplevels = Find<void* (*)()>("gtk_window_list_toplevels");
        m_visible = Find<int (*)(void*)>("gtk_widget_get_visible");
        m_mapped = Find<int (*)(void*)>("gtk_widget_get_mapped");
        m_isA = Find<int (*)(void*, unsigned long)>("g_type_check_instance_is_a");
        m_dialogType = Find<unsigned long (*)()>("gtk_message_dialog_get_type");
        m_labelType = Find<unsigned long (*)()>("gtk_label_get_type");
        m_containerType = Find<unsigned long (*)()>("gtk_container_get_type");
        m_forall = Find<void (*)(void*, void (*)(void*, void*), void*)>("gtk_container_forall");
        m_text = Find<const char* (*)(void*)>("gtk_label_get_text");
        m_response = Find<void (*)(void*, int)>("gtk_dialog_response");
        m_freeList = Find<void (*)(void*)>("g_list_free");
    }
    bool Ok() const { return m_toplevels && m_visible && m_mapped && m_isA && m_dialogType && m_labelType && m_containerType &&
                             m_forall && m_text && m_response && m_freeList; }

    // The message dialog mapped on screen; null when none is.
    void* ShownMessageDialog() const
    {
        struct List
        {
            void* data;
            List* next;
            List* prev;
        };
        void* found = nullptr;
        auto* list = static_cast<List*>(m_toplevels());
        for (List* at = list; at; at = at->next)
            if (m_isA(at->data, m_dialogType()) && m_visible(at->data) && m_mapped(at->data))
                found = at->data;
        m_freeList(list);
        return found;
    }
    // Every label's text inside the widget, in widget order.
    std::vector<std::string> Texts(void* widget) const
    {
        std::vector<std::string> texts;
        Collect(widget, texts);
        return texts;
    }
    void Respond(void* dialog, int response) const { m_response(dialog, response); }
    static constexpr int kCancel = -6; // GTK_RESPONSE_CANCEL

private:
    template <class F>
    static F Find(const char* name)
    {
        return reinterpret_cast<F>(::dlsym(RTLD_DEFAULT, name));
    }
    void Collect(void* widget, std::vector<std::string>& texts) const
    {
        if (m_isA(widget, m_labelType()))
            texts.emplace_back(m_text(widget));
        if (!m_isA(widget, m_containerType()))
            return;
        struct Walk
        {
            const GtkDialogs* self;
            std::vector<std::string>* texts;
        } walk{this, &texts};
        m_forall(
            widget, [](void* child, void* data)
            {
                auto* w = static_cast<Walk*>(data);
                w->self->Collect(child, *w->texts);
            },
            &walk);
    }

    void* (*m_toplevels)() = nullptr;
    int (*m_visible)(void*) = nullptr;
    int (*m_mapped)(void*) = nullptr;
    int (*m_isA)(void*, unsigned long) = nullptr;
    unsigned long (*m_dialogType)() = nullptr;
    unsigned long (*m_labelType)() = nullptr;
    unsigned long (*m_containerType)() = nullptr;
    void (*m_forall)(void*, void (*)(void*, void*), void*) = nullptr;
    const char* (*m_text)(void*) = nullptr;
    void (*m_response)(void*, int) = nullptr;
    void (*m_freeList)(void*) = nullptr;
};

bool Holds(const std::vector<std::string>& texts, const std::string& part)
{
    for (const std::string& text : texts)
        if (text.find(part) != std::string::npos)
            return true;
    return false;
}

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
    // The default project's tendon layout findings: warnings only.
    const std::vector<std::wstring> check = Lines(frame->OutputPane()->CheckList());
    ASSERT_EQ(check.size(), 17u);
    EXPECT_EQ(check.front(), L"项目检查信息如下：");
    EXPECT_EQ(check.back(), L"=========错误0个；警告15个=========");
    const std::vector<std::wstring> summary = Lines(frame->OutputPane()->SummaryList());
    ASSERT_EQ(summary.size(), 11u);
    EXPECT_EQ(summary[2], L"桥梁跨径：66+120+66");
    EXPECT_EQ(CKxSystem::GetCurrentProjectFile(), path);
    EXPECT_EQ(frame->GetTitle(), L"default.bxp - GirderDesk");
    MovePointerOff(frame);
    EXPECT_TRUE(LooksLike("golden/main_window.png", SaveScreenshot(frame, "main")));
}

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
    std::vector<wxString> titles;
    const auto cancel = [&titles](wxDialog& dialog)
    {
        titles.push_back(dialog.GetTitle());
        dialog.EndModal(wxID_CANCEL);
    };
    {
        ModalDriver canceller(cancel);
        Click(tree->ClientToScreen(rect.GetPosition() + wxSize(rect.width / 2, rect.height / 2)), true);
        EXPECT_TRUE(WaitUntil([&] { return canceller.Driven(); })) << "the double click opened no sheet";
    }
    EXPECT_EQ(titles, std::vector<wxString>{L"跨中横隔板设置"});
    EXPECT_TRUE(commands.empty() || commands == std::vector<int>{32862});
    EXPECT_EQ(tree->GetSelection(), leaf);

    const wxTreeItemId group = frame->TreePane()->FindItem(L"预筋钢束");
    ASSERT_TRUE(tree->IsExpanded(group));
    ASSERT_TRUE(tree->GetBoundingRect(group, rect, true));
    const std::vector<int> before = commands;
    {
        ModalDriver canceller(cancel); // a dialog opened by mistake is recorded and closed
        Click(tree->ClientToScreen(rect.GetPosition() + wxSize(rect.width / 2, rect.height / 2)), true);
        // The tree's own double click collapses the group.
        EXPECT_TRUE(WaitUntil([&] { return !tree->IsExpanded(group); }, std::chrono::seconds(10)));
    }
    EXPECT_EQ(commands, before); // nothing sent
    EXPECT_EQ(titles.size(), 1u);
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

// The ducts' clear spacing is a system setting, edited from the ribbon's
// options: 10 cm stored names the web ducts 18 cm apart in the check
// report at once; a text that is no number changes nothing.
TEST_F(MainWindow, DuctClearSpacingIsEditedFromTheOptions)
{
    std::vector<CString> shown;
    CString typed = L"0.1";
    frame->m_promptDuctClearSpacing = [&](CString& text)
    {
        shown.push_back(text);
        text = typed;
        return true;
    };
    const auto mentions = [this](const wchar_t* part)
    {
        const std::vector<std::wstring> check = Lines(frame->OutputPane()->CheckList());
        return std::any_of(check.begin(), check.end(),
                           [part](const std::wstring& line) { return line.find(part) != std::wstring::npos; });
    };
    EXPECT_FALSE(mentions(L"钢束F4与F5"));
    Click(RibbonButton(1, kIdDuctClearSpacing));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], L"0.06");
    EXPECT_DOUBLE_EQ(CKxSystem::GetDuctClearSpacing(), 0.1);
    EXPECT_TRUE(mentions(L"钢束F4与F5"));

    typed = L"0,05";
    CRecordingMessageSink sink;
    {
        CScopedMessageSink scope(sink);
        frame->RunCommand(kIdDuctClearSpacing);
    }
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], L"0.1");
    EXPECT_EQ(sink.Messages().size(), 1u);
    EXPECT_DOUBLE_EQ(CKxSystem::GetDuctClearSpacing(), 0.1);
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
    EXPECT_EQ(frame->OutputPane()->CheckList()->GetCount(), 17u);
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

// The program's question when a changed project is closed ("文件" →
// "关闭"), shown by the program's own message sink: the toolkit's buttons
// read 是/否/取消, not Yes/No/Cancel.
TEST_F(MainWindow, ToolkitButtonsSpeakChinese)
{
    GtkDialogs gtk;
    ASSERT_TRUE(gtk.Ok());
    CKxWxMessageSink shown;
    CScopedMessageSink scoped(shown);
    wxDocument* doc = desk.manager->GetCurrentDocument();
    ASSERT_NE(doc, nullptr);
    doc->Modify(true);
    std::vector<std::string> texts;
    wxTimer poll;
    poll.Bind(wxEVT_TIMER,
              [&](wxTimerEvent&)
              {
                  void* dialog = gtk.ShownMessageDialog();
                  if (!dialog)
                      return;
                  poll.Stop();
                  WaitForIdle(); // its first draw
                  texts = gtk.Texts(dialog);
                  SaveScreenRectangle(wxRect(wxPoint(0, 0), wxGetDisplaySize()), "question");
                  gtk.Respond(dialog, GtkDialogs::kCancel);
              });
    poll.Start(50);
    frame->RunCommand(wxID_CLOSE);
    WaitUntil([&] { return !poll.IsRunning(); });
    poll.Stop();
    ASSERT_FALSE(texts.empty()) << "no question was shown";
    std::string all = CKxDeskLanguage::HasChineseMessages() ? "" : "(no zh_CN locale: scripts/setup.sh makes it) ";
    for (const std::string& text : texts)
        all += "[" + text + "]";
    EXPECT_TRUE(Holds(texts, "是否保存对")) << all;
    EXPECT_TRUE(Holds(texts, "是(")) << all;
    EXPECT_TRUE(Holds(texts, "否(")) << all;
    EXPECT_TRUE(Holds(texts, "取消")) << all;
    EXPECT_FALSE(Holds(texts, "Cancel")) << all;
    EXPECT_EQ(desk.manager->GetCurrentDocument(), doc) << "取消 keeps the project open";
    // The toolkit's own catalogue: its stock labels (menus, its generic dialogs).
    EXPECT_TRUE(wxGetStockLabel(wxID_OPEN, wxSTOCK_NOFLAGS).StartsWith(L"打开"))
        << wxGetStockLabel(wxID_OPEN, wxSTOCK_NOFLAGS).utf8_string() << " (scripts/setup.sh installs wx3.2-i18n)";
    doc->Modify(false);
}

// "打开" shows the project file dialog in the program's language: the
// toolkit's own check box and the buttons, not "Show hidden files"/"Open".
TEST_F(MainWindow, OpenDialogSpeaksChinese)
{
    std::vector<wxString> labels;
    ModalDriver driver(
        [&](wxDialog& dialog)
        {
            std::function<void(wxWindow*)> collect = [&](wxWindow* window)
            {
                if (dynamic_cast<wxCheckBox*>(window) || dynamic_cast<wxButton*>(window))
                    labels.push_back(window->GetLabel());
                for (wxWindow* child : window->GetChildren())
                    collect(child);
            };
            collect(&dialog);
            SaveScreenshot(&dialog, "open");
            dialog.EndModal(wxID_CANCEL);
        });
    frame->RunCommand(wxID_OPEN);
    ASSERT_TRUE(driver.Driven()) << "打开 showed no dialog";
    std::string all;
    for (const wxString& label : labels)
        all += "[" + label.utf8_string() + "]";
    auto shows = [&](const wchar_t* part)
    { return std::any_of(labels.begin(), labels.end(), [&](const wxString& l) { return l.Contains(part); }); };
    EXPECT_TRUE(shows(L"显示隐藏文件")) << all;
    EXPECT_TRUE(shows(L"打开")) << all;
    EXPECT_TRUE(shows(L"取消")) << all;
    EXPECT_FALSE(shows(L"hidden")) << all;
}

TEST_F(MainWindow, StatusBarSaysReady)
{
    ASSERT_NE(frame->GetStatusBar(), nullptr);
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), L"就绪");
    SaveScreenshot(frame->GetStatusBar(), "status");
}

// Every panel of both categories is at least as wide as its title, so the
// ribbon draws the title whole ("预应力导入" over its one button).
TEST_F(MainWindow, RibbonPanelTitlesShowWhole)
{
    wxRibbonBar* ribbon = frame->Ribbon();
    const wxFont font = ribbon->GetArtProvider()->GetFont(wxRIBBON_ART_PANEL_LABEL_FONT);
    int panels = 0;
    for (size_t page = 0; page < ribbon->GetPageCount(); ++page)
    {
        RibbonButton(static_cast<int>(page), page == 0 ? kIdImportTendons : kIdConfigEdit);
        for (wxWindow* child : ribbon->GetPage(page)->GetChildren())
        {
            auto* panel = dynamic_cast<wxRibbonPanel*>(child);
            if (!panel)
                continue;
            ++panels;
            int width = 0;
            int height = 0;
            panel->GetTextExtent(panel->GetLabel(), &width, &height, nullptr, nullptr, &font);
            // The title is drawn inside the panel less a pixel each side.
            EXPECT_LE(width, panel->GetSize().x - 2)
                << panel->GetLabel().utf8_string() << " in a panel " << panel->GetSize().x << " wide";
        }
        SaveScreenshot(ribbon, page == 0 ? "system" : "view");
    }
    EXPECT_EQ(panels, 12);
}

// The window's place and size, as the user left them, come back on the next
// start from the profile.
TEST_F(MainWindow, WindowPlacementIsRememberedAcrossStarts)
{
    frame->SetSize(60, 40, 1000, 720);
    Settle();
    const wxRect left = frame->GetRect();
    ASSERT_EQ(left.GetSize(), wxSize(1000, 720));
    frame->Close();
    EXPECT_TRUE(WaitUntilDestroyed(frame));
    frame = nullptr; // closed and destroyed by the document frame
    desk.manager.reset();

    CKxDeskWindows again;
    ASSERT_TRUE(again.Open(wxString(path.str())));
    again.frame->Show();
    Settle();
    EXPECT_EQ(again.frame->GetRect(), left);
    SaveScreenshot(again.frame, "reopened");
    again.manager->Clear(true);
    again.frame->Destroy();
    EXPECT_TRUE(WaitUntilDestroyed(again.frame));
}

// A changed project keeps the program's name in the title, with the mark
// of unsaved changes after the file's name; saved, the mark goes.
TEST_F(MainWindow, TitleKeepsTheProgramNameWhileModified)
{
    auto* doc = desk.manager->GetCurrentDocument();
    ASSERT_NE(doc, nullptr);
    doc->Modify(true);
    Settle();
    EXPECT_EQ(frame->GetTitle(), L"default.bxp* - GirderDesk");
    doc->Modify(false);
    Settle();
    EXPECT_EQ(frame->GetTitle(), L"default.bxp - GirderDesk");
}

// At first start the pane 输出 shows at least ten lines of its report; a
// height the user gives it is kept for the next start.
TEST_F(MainWindow, OutputPaneShowsTenLinesAndKeepsTheUsersHeight)
{
    frame->SetSize(60, 40, 1100, 800);
    Settle();
    wxListBox* check = frame->OutputPane()->CheckList();
    while (check->GetCount() < 30)
        check->Append(L"第 " + std::to_wstring(check->GetCount()) + L" 行");
    Settle();
    EXPECT_GE(check->GetCountPerPage(), 10) << "pane height " << frame->OutputPane()->GetSize().y;
    SaveScreenshot(frame, "first_start");

    // Closing keeps the height; a height the user set is given back at the
    // next start.
    frame->Close();
    EXPECT_TRUE(WaitUntilDestroyed(frame));
    frame = nullptr;
    desk.manager.reset();
    EXPECT_GE(CKxDeskProfile::GetOutputPaneHeight().value_or(0), 100);
    const int kept = 320;
    CKxDeskProfile::SetOutputPaneHeight(kept);

    CKxDeskWindows again;
    ASSERT_TRUE(again.Open(wxString(path.str())));
    again.frame->Show();
    Settle();
    EXPECT_NEAR(again.frame->OutputPane()->GetSize().y, kept, 4);
    again.manager->Clear(true);
    again.frame->Destroy();
    EXPECT_TRUE(WaitUntilDestroyed(again.frame));
}

// 错误检查 with the summary in front (or the pane hidden) brings the check
// report forward.
TEST_F(MainWindow, DataCheckBringsTheCheckTabForward)
{
    frame->OutputPane()->Tabs()->SetSelection(1);
    WaitForPaint(frame->OutputPane()->Tabs());
    Click(RibbonButton(0, kIdDataCheck));
    EXPECT_EQ(frame->OutputPane()->Tabs()->GetSelection(), 0);
    EXPECT_TRUE(frame->OutputPane()->IsShownOnScreen());
    Click(RibbonButton(1, kIdToggleOutput));
    ASSERT_FALSE(frame->IsPaneShown(kIdToggleOutput));
    Click(RibbonButton(0, kIdDataCheck));
    EXPECT_TRUE(frame->IsPaneShown(kIdToggleOutput));
    EXPECT_EQ(frame->OutputPane()->Tabs()->GetSelection(), 0);
    SaveScreenshot(frame, "checked");
}
