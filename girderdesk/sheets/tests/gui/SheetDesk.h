#pragma once
// GirderDesk on the default project for the sheets' GUI tests: the frame
// shown, messages recorded, and a sheet opened from the project tree with a
// driver that runs inside the sheet's modal loop.
#include "CGirderDeskApp.h"
#include "CGirderDeskDoc.h"
#include "CGirderDeskView.h"
#include "CItemView.h"
#include "CMainFrame.h"
#include "DefaultDesk.h"
#include "Simulate.h"

#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <functional>
#include <memory>

namespace sheetgui
{
using deskgui::FindShownWindow;
using deskgui::WaitForWindow;

// Types text into an edit as a user does: pointer onto it, all selected,
// the keys, the events let run.
inline void TypeInto(wxTextCtrl* edit, const wxString& text)
{
    MovePointerOnto(edit);
    edit->SetFocus();
    edit->SelectAll();
    ::Settle(5);
    wxUIActionSimulator sim;
    sim.Text(text.utf8_str());
    ::Settle();
}

// A click on the tab of that page.
inline void ClickTab(wxNotebook* tabs, size_t page)
{
    const wxSize size = tabs->GetSize();
    for (int y = 4; y < 60 && y < size.y; y += 4)
        for (int x = 4; x < size.x; x += 8)
        {
            long flags = 0;
            if (tabs->HitTest(wxPoint(x, y), &flags) == static_cast<int>(page))
            {
                ClickAt(tabs->ClientToScreen(wxPoint(x + 8, y + 4)));
                return;
            }
        }
    ADD_FAILURE() << "no tab " << page;
}

class SheetDesk : public deskgui::DefaultDesk
{
protected:
    // Double-clicks the tree's leaf. Once a window of id readyId is on
    // screen, drive runs inside the modal loop of the sheet and must close it
    // (a timer looks for it: the sheet's loop starts inside the click).
    void OpenFromTree(const wchar_t* leaf, int readyId, std::function<void()> drive)
    {
        bool driven = false;
        int ticks = 0;
        wxTimer poll;
        poll.Bind(wxEVT_TIMER,
                  [&](wxTimerEvent&)
                  {
                      ++ticks;
                      if (!FindShownWindow<wxWindow>(readyId))
                      {
                          if (ticks > 200)
                              poll.Stop();
                          return;
                      }
                      poll.Stop();
                      driven = true;
                      drive();
                      CloseLeftDialogs();
                  });
        poll.Start(50);
        DoubleClickLeaf(leaf);
        if (HasFatalFailure())
            return;
        for (int i = 0; i < 250 && poll.IsRunning(); ++i)
            ::Settle(1);
        poll.Stop();
        ::Settle();
        EXPECT_TRUE(driven) << "the sheet did not open";
        CloseLeftDialogs();
    }

    static void CloseLeftDialogs() { deskgui::CloseLeftDialogs(); }

    // The sheet that holds the window, moved to a fixed place.
    static wxDialog* SheetOf(wxWindow* window)
    {
        auto* dialog = dynamic_cast<wxDialog*>(wxGetTopLevelParent(window));
        if (dialog)
        {
            dialog->Move(20, 20);
            ::Settle();
        }
        return dialog;
    }
};
} // namespace sheetgui
