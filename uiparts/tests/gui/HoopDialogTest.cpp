#include "CKuChoiceCmb.h"
#include "CKuHoopAddDlg.h"
#include "CKuHoopCmb.h"
#include "CKuHoopGeometry.h"
#include "CKuHoopTempDlg.h"
#include "CKuHoopView.h"
#include "CKuHoopWndDlg.h"
#include "EventWait.h"
#include "MenuDriver.h"
#include "MessageSink.h"
#include "ModalDriver.h"
#include "Screenshot.h"
#include "Simulate.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/uiaction.h>

#include <fstream>

namespace
{
wxString Utf8(const char* text)
{
    return wxString::FromUTF8(text);
}

// The first shown top-level window of class T.
template <class T>
T* ShownWindow()
{
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* t = dynamic_cast<T*>(w); t && t->IsShown())
            return t;
    return nullptr;
}

wxString ColumnTitle(wxListCtrl* list, int column)
{
    wxListItem item;
    item.SetMask(wxLIST_MASK_TEXT);
    list->GetColumn(column, item);
    return item.GetText();
}

// The colour a screenshot of the window shot shows at a client point of
// window.
wxColour PixelAt(const wxImage& image, wxWindow* shot, wxWindow* window, int x, int y)
{
    const wxPoint screen = window->ClientToScreen(wxPoint(x, y));
    const wxPoint origin = shot->GetScreenRect().GetTopLeft();
    const int px = screen.x - origin.x, py = screen.y - origin.y;
    if (!image.IsOk() || px < 0 || py < 0 || px >= image.GetWidth() || py >= image.GetHeight())
        return wxNullColour;
    return wxColour(image.GetRed(px, py), image.GetGreen(px, py), image.GetBlue(px, py));
}

class HoopDialogTest : public testing::Test
{
protected:
    HoopDialogTest() : m_sinkScope(m_sink) {}
    ~HoopDialogTest() override
    {
        if (m_dialog)
            m_dialog->Destroy();
        FlushWindow(nullptr);
    }

    void Open(int bars)
    {
        m_dialog = new CKuHoopWndDlg(nullptr);
        m_dialog->m_set.SetPBCount(bars);
        ASSERT_TRUE(m_dialog->CreateControls());
        m_dialog->Move(20, 20);
        m_dialog->InitDialog();
        m_dialog->Show();
        FlushWindow(m_dialog);
    }

    // Right click on the list, "增加箍筋(&A)" by its key once the menu is
    // up, the bars chosen in the add dialog, a click on its OK.
    void AddByMenu(int start, int end, bool added = true)
    {
        wxListCtrl* list = m_dialog->GetList();
        const int rowsBefore = list->GetItemCount();
        MenuDriver menu([] { PressKeyNow('a'); });
        ModalDriver addDialog(
            [&](wxDialog& shown)
            {
                auto* add = dynamic_cast<CKuHoopAddDlg*>(&shown);
                ASSERT_NE(add, nullptr);
                EXPECT_EQ(add->GetTitle(), Utf8("增加箍筋"));
                EXPECT_EQ(add->GetStartCombo()->GetCount(), static_cast<unsigned>(m_dialog->m_set.GetPBCount()));
                EXPECT_EQ(add->GetStartCombo()->GetSelection(), 0);
                EXPECT_EQ(add->GetEndCombo()->GetSelection(), m_dialog->m_set.GetPBCount() - 1);
                add->GetStartCombo()->SetSelection(start);
                add->GetEndCombo()->SetSelection(end);
                ClickOn(add->FindWindow(wxID_OK));
            });
        MovePointerOnto(list);
        m_sim.MouseClick(wxMOUSE_BTN_RIGHT);
        EXPECT_TRUE(WaitUntil([&] { return addDialog.Driven(); })) << "the menu's key opened no dialog";
        EXPECT_TRUE(menu.Driven()) << "no menu opened";
        Settle();
        EXPECT_EQ(list->GetItemCount(), rowsBefore + (added ? 1 : 0));
    }

    CRecordingMessageSink m_sink;
    CScopedMessageSink m_sinkScope;
    CKuHoopWndDlg* m_dialog = nullptr;
    wxUIActionSimulator m_sim;
};

TEST_F(HoopDialogTest, EightBarsHeadTheMiddleColumnsAndClicksAddAndSelectStirrups)
{
    Open(8);
    wxListCtrl* list = m_dialog->GetList();
    const char* const headers[] = {"箍筋编号", "列1", "列2", "列3", "●4", "●5", "列6", "列7", "列8"};
    ASSERT_EQ(list->GetColumnCount(), 9);
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(ColumnTitle(list, c), Utf8(headers[c])) << c;
    EXPECT_EQ(list->GetColumnWidth(0), 70);
    EXPECT_EQ(list->GetColumnWidth(5), 50);
    // The view fills the frame "箍筋示意：" and takes its spacing from its width.
    const wxRect view = m_dialog->GetView()->GetRect();
    const wxRect frame = m_dialog->FindWindow(1010)->GetRect();
    EXPECT_TRUE(frame.Contains(view));
    EXPECT_GT(view.width, frame.width * 9 / 10);
    EXPECT_EQ(m_dialog->GetView()->GetSpacing(), (m_dialog->GetView()->GetClientSize().x - 60) / 8);

    AddByMenu(1, 4);
    AddByMenu(4, 7);
    AddByMenu(0, 7);
    ASSERT_EQ(m_dialog->m_set.GetHoopCount(), 3);
    EXPECT_EQ(list->GetItemText(0, 0), Utf8("N1(02～05)"));
    EXPECT_EQ(list->GetItemText(0, 2), Utf8("┖"));
    EXPECT_EQ(list->GetItemText(0, 3), Utf8("─"));
    EXPECT_EQ(list->GetItemText(0, 5), Utf8("┚"));
    EXPECT_EQ(list->GetItemText(0, 6), wxString());
    EXPECT_EQ(list->GetItemText(2, 0), Utf8("N3(01～08)"));
    EXPECT_EQ(m_dialog->GetSelectedRow(), 2); // the new row
    EXPECT_TRUE(m_sink.Messages().empty());

    // The same stirrup again: refused, its row selected.
    AddByMenu(1, 4, false);
    EXPECT_EQ(list->GetItemCount(), 3);
    ASSERT_EQ(m_sink.Messages().size(), 1u);
    EXPECT_EQ(m_sink.Messages()[0].title, CString(L"箍筋已存在"));
    EXPECT_EQ(m_dialog->GetSelectedRow(), 0);
    SaveScreenshot(m_dialog);
}

TEST_F(HoopDialogTest, AClickBesideAStirrupsSideSelectsItGreen)
{
    Open(8);
    EXPECT_TRUE(m_dialog->AddHoop(0, 3));
    EXPECT_TRUE(m_dialog->AddHoop(4, 7));
    EXPECT_TRUE(m_dialog->AddHoop(1, 6));
    CKuHoopView* view = m_dialog->GetView();
    const wxSize client = view->GetClientSize();
    const CKuHoopGeometry g(RECT{0, 0, client.x, client.y}, 8);
    // Bar 2 lies only in the band of stirrup 3's left side.
    const int x = g.BarX(1);
    ClickAt(view->ClientToScreen(wxPoint(x, 64)));
    EXPECT_EQ(view->m_nSelHoop, 2) << "a click at y = 64 is ignored";
    m_dialog->GetList()->SetItemState(2, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    Settle();
    EXPECT_EQ(view->m_nSelHoop, -1);

    ClickAt(view->ClientToScreen(wxPoint(x, 150)));
    EXPECT_EQ(view->m_nSelHoop, 2);
    EXPECT_EQ(m_dialog->GetSelectedRow(), 2);
    const wxImage shot = SaveScreenshot(m_dialog);
    // The selected outline green, the others red, bars red.
    const RECT selected = g.HoopOutline(1, 6);
    EXPECT_EQ(PixelAt(shot, m_dialog, view, selected.left, 150), wxColour(0, 255, 0));
    EXPECT_EQ(PixelAt(shot, m_dialog, view, selected.right, 150), wxColour(0, 255, 0));
    EXPECT_EQ(PixelAt(shot, m_dialog, view, g.HoopOutline(0, 3).left, 150), wxColour(255, 0, 0));
    EXPECT_EQ(PixelAt(shot, m_dialog, view, g.BarX(0), g.TopBarY(1)), wxColour(255, 0, 0));
    EXPECT_EQ(PixelAt(shot, m_dialog, view, 5, 5), wxColour(0, 0, 0));
}

TEST_F(HoopDialogTest, HollowBarsAndDeletingTheLastRowSelectsTheOneBefore)
{
    m_dialog = new CKuHoopWndDlg(nullptr);
    m_dialog->m_set.SetPBCount(7);
    const int states[7] = {0, -2, 1, 1, 1, 1, 0};
    m_dialog->m_set.SetPBStatus(states);
    ASSERT_TRUE(m_dialog->CreateControls());
    m_dialog->Move(20, 20);
    m_dialog->InitDialog();
    m_dialog->Show();
    EXPECT_EQ(ColumnTitle(m_dialog->GetList(), 3), Utf8("●3"));
    EXPECT_EQ(ColumnTitle(m_dialog->GetList(), 4), Utf8("列4"));
    m_dialog->AddHoop(0, 3);
    m_dialog->AddHoop(3, 6);
    m_dialog->AddHoop(1, 2);
    m_dialog->DeleteHoop(2);
    EXPECT_EQ(m_dialog->GetSelectedRow(), 1);
    EXPECT_EQ(m_dialog->GetView()->m_nSelHoop, 1);
    m_dialog->DeleteHoop(0);
    EXPECT_EQ(m_dialog->GetList()->GetItemText(0, 0), Utf8("N1(04～07)")); // renumbered
    const wxImage shot = SaveScreenshot(m_dialog);
    CKuHoopView* view = m_dialog->GetView();
    const wxSize client = view->GetClientSize();
    const CKuHoopGeometry g(RECT{0, 0, client.x, client.y}, 7);
    // Bar 2 (state -2) hollow: its centre black, its rim red, 30 px inward.
    EXPECT_EQ(PixelAt(shot, m_dialog, view, g.BarX(1), g.TopBarY(-2)), wxColour(0, 0, 0));
    bool rimRed = false; // the rim is smoothed: one of the pixels about its top
    for (int dy = -6; dy <= -4; ++dy)
    {
        const wxColour c = PixelAt(shot, m_dialog, view, g.BarX(1), g.TopBarY(-2) + dy);
        rimRed = rimRed || (c.IsOk() && c.Red() > 120 && c.Green() < 60 && c.Blue() < 60);
    }
    EXPECT_TRUE(rimRed);
    EXPECT_EQ(PixelAt(shot, m_dialog, view, g.BarX(0), g.TopBarY(0)), wxColour(255, 0, 0));
    // Bar 1's number marker is yellow; bar 2 carries none.
    EXPECT_EQ(PixelAt(shot, m_dialog, view, g.BarX(0), 33), wxColour(255, 255, 0));
    EXPECT_EQ(PixelAt(shot, m_dialog, view, g.BarX(1), 33), wxColour(0, 0, 0));
    m_dialog->DeleteHoop(0);
    EXPECT_EQ(m_dialog->GetSelectedRow(), -1);
    EXPECT_EQ(m_dialog->m_set.GetHoopCount(), 0);
}

TEST_F(HoopDialogTest, TheTemplateReplacesTheStirrups)
{
    TestFolder folder;
    std::ofstream(folder / "hoops.xml")
        << "<t><PC008><HC002>1,8</HC002><HC004>1,4,5,8</HC004><HC006>1,3,3,6,6,8</HC006>"
           "</PC008></t>";
    m_dialog = new CKuHoopWndDlg(nullptr);
    m_dialog->m_set.SetPBCount(8);
    m_dialog->m_set.SetXmlPath(CString::FromUtf8((folder / "hoops.xml").string()));
    ASSERT_TRUE(m_dialog->CreateControls());
    m_dialog->Move(20, 20);
    m_dialog->InitDialog();
    m_dialog->Show();
    m_dialog->AddHoop(2, 3);

    ModalDriver driver(
        [&](wxDialog& shown)
        {
            auto* temp = dynamic_cast<CKuHoopTempDlg*>(&shown);
            ASSERT_NE(temp, nullptr);
            SaveScreenshot(temp);
            CKuChoiceCmb* legs = temp->GetLegsCombo();
            EXPECT_EQ(legs->GetCount(), 3u);
            EXPECT_EQ(legs->GetString(2), Utf8("06"));
            EXPECT_EQ(temp->GetLayoutCombo()->GetStringSelection(), Utf8("S1=1,E1=8"));
            legs->SetSelection(1);
            temp->FillLayout();
            EXPECT_EQ(temp->GetLayoutCombo()->GetStringSelection(), Utf8("S1=1,E1=4;S2=5,E2=8"));
            ClickOn(temp->FindWindow(wxID_OK));
        });
    m_dialog->OnTemplate();
    EXPECT_TRUE(driver.Driven()) << "the template dialog was not shown";
    ASSERT_EQ(m_dialog->m_set.GetHoopCount(), 2);
    EXPECT_EQ(m_dialog->m_set.GetEnd(0), 3);
    EXPECT_EQ(m_dialog->m_set.GetStart(1), 4);
    EXPECT_EQ(m_dialog->GetList()->GetItemCount(), 2);
    EXPECT_EQ(m_dialog->GetSelectedRow(), 1);
    EXPECT_EQ(m_dialog->GetView()->m_nSelHoop, 1);
}

TEST_F(HoopDialogTest, ModifySortAndAFullSet)
{
    Open(12);
    wxListCtrl* list = m_dialog->GetList();
    EXPECT_TRUE(m_dialog->AddHoop(4, 9));
    EXPECT_TRUE(m_dialog->AddHoop(0, 3));
    // Its own start and end again: accepted; another stirrup's: refused.
    EXPECT_TRUE(m_dialog->ModifyHoop(0, 4, 9));
    EXPECT_TRUE(m_sink.Messages().empty());
    EXPECT_FALSE(m_dialog->ModifyHoop(0, 0, 3));
    ASSERT_EQ(m_sink.Messages().size(), 1u);
    EXPECT_EQ(m_dialog->GetSelectedRow(), 1);
    // The end moved left: the cells right of it are emptied.
    EXPECT_TRUE(m_dialog->ModifyHoop(0, 4, 6));
    EXPECT_EQ(list->GetItemText(0, 7), Utf8("┚"));
    EXPECT_EQ(list->GetItemText(0, 8), wxString());
    EXPECT_EQ(list->GetItemText(0, 10), wxString());
    // Ordered by start: rows renumbered, the selected stirrup (01～04, row
    // 2 before) stays selected in its new row.
    ASSERT_EQ(m_dialog->GetSelectedRow(), 1);
    m_dialog->OnSortHoop();
    EXPECT_EQ(list->GetItemText(0, 0), Utf8("N1(01～04)"));
    EXPECT_EQ(list->GetItemText(1, 0), Utf8("N2(05～07)"));
    EXPECT_EQ(m_dialog->m_set.GetStart(0), 0);
    EXPECT_EQ(m_dialog->GetSelectedRow(), 0);
    EXPECT_EQ(m_dialog->GetView()->m_nSelHoop, 0);

    for (int k = 0; k < 8; ++k)
        EXPECT_TRUE(m_dialog->AddHoop(k + 1, k + 4)) << k;
    ASSERT_EQ(m_dialog->m_set.GetHoopCount(), 10);
    m_sink.Clear();
    m_dialog->OnAddHoop(); // full: says so and opens nothing
    ASSERT_EQ(m_sink.Messages().size(), 1u);
    EXPECT_EQ(m_sink.Messages()[0].title, CString(L"箍筋已满"));
    EXPECT_EQ(ShownWindow<CKuHoopAddDlg>(), nullptr);
    EXPECT_FALSE(m_dialog->AddHoop(10, 11));
    EXPECT_EQ(list->GetItemCount(), 10);
}

// Stands in for the user at the layout dialog: adds three stirrups and
// presses OK.
class ScriptedHoopCmb : public CKuHoopCmb
{
public:
    int opened = 0;

protected:
    int RunLayoutDialog(CKuHoopWndDlg& dialog) override
    {
        ++opened;
        dialog.CreateControls();
        dialog.InitDialog();
        dialog.AddHoop(0, 3);
        dialog.AddHoop(4, 7);
        dialog.AddHoop(0, 7);
        return wxID_OK;
    }
};

TEST(HoopCombo, OkWithThreeStirrupsNamesTheFirstItemUserDefinedSix)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "hoop", wxPoint(20, 20), wxSize(300, 120));
    int ownerEvents = 0;
    frame->Bind(wxEVT_COMBOBOX, [&](wxCommandEvent&) { ++ownerEvents; });
    auto* combo = new ScriptedHoopCmb;
    combo->Create(frame, 7001, wxPoint(10, 10), wxSize(200, -1));
    combo->Append(Utf8("用户定义"));
    combo->Append(Utf8("四肢箍"));
    frame->Show();
    FlushWindow(frame);
    const auto choose = [&](int index)
    {
        combo->SetSelection(index);
        wxCommandEvent event(wxEVT_COMBOBOX, combo->GetId());
        event.SetEventObject(combo);
        event.SetInt(index);
        combo->ProcessWindowEvent(event);
    };
    choose(0); // no bar count yet: nothing opens
    EXPECT_EQ(combo->opened, 0);
    EXPECT_FALSE(combo->SetPBCount(51));
    ASSERT_TRUE(combo->SetPBCount(8));
    choose(1);
    EXPECT_EQ(combo->opened, 0);
    choose(0);
    EXPECT_EQ(combo->opened, 1);
    EXPECT_EQ(combo->GetString(0), Utf8("用户定义(6)"));
    EXPECT_EQ(combo->GetSelection(), 0);
    int starts[10], ends[10], count = 0;
    combo->GetHoop(starts, ends, count);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(ends[2], 7);
    EXPECT_EQ(ownerEvents, 0);
    frame->Destroy();
}

TEST(HoopAddDialog, StartAfterEndIsRefusedAndTheDialogStays)
{
    CRecordingMessageSink sink;
    CScopedMessageSink scope(sink);
    auto* add = new CKuHoopAddDlg(nullptr);
    add->m_nPBCount = 8;
    add->m_nModify = 1;
    add->m_nStart = 4;
    add->m_nEnd = 2;
    ASSERT_TRUE(add->CreateControls());
    add->InitDialog();
    EXPECT_EQ(add->GetTitle(), Utf8("修改箍筋"));
    EXPECT_EQ(add->GetStartCombo()->GetStringSelection(), Utf8("05"));
    EXPECT_EQ(add->GetEndCombo()->GetStringSelection(), Utf8("03"));
    EXPECT_TRUE(add->HasCaptionIcon());
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    add->FindWindow(wxID_OK)->ProcessWindowEvent(ok);
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].title, CString(L"箍筋列数错误"));
    EXPECT_EQ(add->m_nStart, 4); // unchanged
    add->GetEndCombo()->SetSelection(4);
    add->FindWindow(wxID_OK)->ProcessWindowEvent(ok);
    EXPECT_EQ(sink.Messages().size(), 2u); // equal is refused too
    add->Destroy();
}
} // namespace
