// The modal driver and the event waits: a script runs inside the modal loop
// of the dialog shown, after its first paint, and may click its buttons; a
// script that leaves the dialog open fails and the dialog is cancelled; a
// wait ends as soon as its condition holds; a steady read waits for a layout
// still due.
#include "EventWait.h"
#include "MenuDriver.h"
#include "ModalDriver.h"
#include "Screenshot.h"
#include "Simulate.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/timer.h>

#include <chrono>

namespace
{
class TwoButtonDialog : public wxDialog
{
public:
    TwoButtonDialog() : wxDialog(nullptr, wxID_ANY, "driven", wxPoint(30, 30), wxSize(260, 120))
    {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALL, 8);
        row->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALL, 8);
        SetSizer(row);
    }
};

TEST(ModalDriver, RunsTheScriptInsideTheLoopOfTheShownDialog)
{
    TwoButtonDialog dialog;
    bool shownOnScreen = false;
    const int code = ModalDriver::Run([&] { return dialog.ShowModal(); },
                                      [&](wxDialog& shown)
                                      {
                                          EXPECT_EQ(&shown, &dialog);
                                          EXPECT_TRUE(shown.IsModal());
                                          shownOnScreen = PaintCount(&shown) > 0;
                                          ClickOn(shown.FindWindow(wxID_OK));
                                      });
    EXPECT_EQ(code, wxID_OK) << "the click reached the dialog's OK";
    EXPECT_TRUE(shownOnScreen) << "the script ran before the dialog painted";
}

TEST(ModalDriver, ADialogLeftOpenIsAFailureAndIsCancelled)
{
    TwoButtonDialog dialog;
    int code = 0;
    EXPECT_NONFATAL_FAILURE(code = ModalDriver::Run([&] { return dialog.ShowModal(); }, [](wxDialog&) {}),
                            "left the dialog open");
    EXPECT_EQ(code, wxID_CANCEL);
}

TEST(ModalDriver, OnlyTheDialogTheMatchAcceptsIsDriven)
{
    TwoButtonDialog other;
    other.SetName("other");
    TwoButtonDialog wanted;
    wanted.SetName("wanted");
    std::vector<wxString> driven;
    ModalDriver driver([&](wxDialog& shown) { driven.push_back(shown.GetName()), shown.EndModal(wxID_OK); },
                       [](const wxDialog& shown) { return shown.GetName() == "wanted"; });
    ModalDriver closeOther([](wxDialog& shown) { shown.EndModal(wxID_CANCEL); },
                           [](const wxDialog& shown) { return shown.GetName() == "other"; });
    EXPECT_EQ(other.ShowModal(), wxID_CANCEL);
    EXPECT_EQ(wanted.ShowModal(), wxID_OK);
    EXPECT_EQ(driven, std::vector<wxString>{"wanted"});
}

TEST(MenuDriver, ItsKeysReachTheOpenPopupMenu)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "menu", wxPoint(30, 30), wxSize(300, 200));
    frame->Show();
    FlushWindow(frame);
    MovePointerOnto(frame);
    wxMenu menu;
    menu.Append(11, "first");
    menu.Append(12, "second");
    MenuDriver driver(
        []
        {
            PressKeyNow(0xff54); // Down: the first item
            PressKeyNow(0xff54);
            PressKeyNow(0xff0d); // Return
        });
    EXPECT_EQ(frame->GetPopupMenuSelectionFromUser(menu, wxPoint(20, 20)), 12);
    EXPECT_TRUE(driver.Driven());
    frame->Destroy();
    WaitForIdle();
}

TEST(EventWait, EndsWhenTheConditionHoldsNotAtTheCeiling)
{
    wxTimer timer;
    bool fired = false;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { fired = true; });
    timer.StartOnce(100);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(WaitUntil([&] { return fired; }, std::chrono::seconds(30)));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_FALSE(WaitUntil([] { return false; }, std::chrono::milliseconds(200)));
}

// A window laid out again once it has painted (as a toolkit lays out on its
// next frame): read at once it still has its old size, read steadily the new.
TEST(EventWait, ASteadyReadWaitsForALayoutDueAfterThePaint)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "steady", wxPoint(40, 40), wxSize(300, 200));
    auto* panel = new wxPanel(new wxPanel(frame), wxID_ANY, wxPoint(0, 0), wxSize(100, 50));
    frame->Show();
    ASSERT_TRUE(WaitForPaint(frame));
    bool moved = false;
    panel->Bind(wxEVT_PAINT,
                [&](wxPaintEvent&)
                {
                    wxPaintDC dc(panel);
                    if (!moved)
                        panel->CallAfter([panel] { panel->SetSize(140, 70); });
                    moved = true;
                });
    EXPECT_EQ(panel->GetSize(), wxSize(100, 50));
    EXPECT_EQ(ReadWhenSteady(panel, [&] { return panel->GetSize(); }), wxSize(140, 70));
    frame->Destroy();
    WaitForIdle();
}
} // namespace
