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
#include "EventWait.h"
#include "ModalDriver.h"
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
    ::Settle();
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
    // Double-clicks the tree's leaf; drive runs inside the modal loop of the
    // sheet that holds a window of id readyId, once it is shown and painted,
    // and must close it.
    void OpenFromTree(const wchar_t* leaf, int readyId, std::function<void()> drive)
    {
        ModalDriver driver([&](wxDialog&) { drive(); },
                           [readyId](const wxDialog& dialog) { return dialog.FindWindow(readyId) != nullptr; });
        DoubleClickLeaf(leaf);
        if (HasFatalFailure())
            return;
        WaitUntil([&] { return driver.Driven(); });
        ::Settle();
        EXPECT_TRUE(driver.Driven()) << "the sheet did not open";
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
