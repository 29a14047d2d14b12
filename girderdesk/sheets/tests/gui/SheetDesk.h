#pragma once
// GirderDesk on the default project for the sheets' GUI tests: the frame
// shown, messages recorded, and a sheet opened from the project tree with a
// driver that runs inside the sheet's modal loop.
#include "CGirderDeskApp.h"
#include "CGirderDeskDoc.h"
#include "CGirderDeskView.h"
#include "CItemView.h"
#include "CMainFrame.h"
#include "DeskTestEnv.h"
#include "MessageSink.h"
#include "ShownDesk.h"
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
// The window of that id and type in a dialog on screen; null when none.
template <class T>
T* FindShownWindow(int id)
{
    for (wxWindow* top : wxTopLevelWindows)
    {
        if (!dynamic_cast<wxDialog*>(top))
            continue;
        if (auto* window = dynamic_cast<T*>(wxWindow::FindWindowById(id, top)); window && window->IsShownOnScreen())
            return window;
    }
    return nullptr;
}

// The window of that id once it is on screen (null after about 4 s).
template <class T>
T* WaitForWindow(int id)
{
    for (int i = 0; i < 200; ++i)
    {
        if (T* window = FindShownWindow<T>(id))
            return window;
        ::Settle(1);
    }
    return nullptr;
}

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

class SheetDesk : public testing::Test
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
        m_scoped = std::make_unique<CScopedMessageSink>(sink);
    }
    void TearDown() override
    {
        m_scoped.reset();
        if (doc)
            doc->Modify(false); // closed without the question to save
        if (desk.manager)
            desk.manager->Clear(true);
        if (frame)
            frame->Destroy();
        ::Settle(5);
    }

    // Double-clicks the tree's leaf. Once a window of id readyId is on
    // screen, drive runs inside the modal loop of the sheet and must close it
    // (a timer looks for it: the sheet's loop starts inside the click).
    void OpenFromTree(const wchar_t* leaf, int readyId, std::function<void()> drive)
    {
        CViewTree* tree = frame->TreePane()->Tree();
        const wxTreeItemId item = frame->TreePane()->FindItem(leaf);
        ASSERT_TRUE(item.IsOk());
        tree->EnsureVisible(item);
        ::Settle(3);
        wxRect rect;
        ASSERT_TRUE(tree->GetBoundingRect(item, rect, true));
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
        deskgui::Click(tree->ClientToScreen(rect.GetPosition() + wxSize(rect.width / 2, rect.height / 2)), true);
        for (int i = 0; i < 250 && poll.IsRunning(); ++i)
            ::Settle(1);
        poll.Stop();
        ::Settle();
        EXPECT_TRUE(driven) << "the sheet did not open";
        CloseLeftDialogs();
    }

    // A driver that could not close its dialog fails instead of hanging.
    static void CloseLeftDialogs()
    {
        for (wxWindow* window : wxTopLevelWindows)
        {
            if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal())
            {
                ADD_FAILURE() << "a dialog is still open: " << dialog->GetTitle().utf8_string();
                dialog->EndModal(wxID_CANCEL);
            }
        }
    }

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

    CKxProject& Project() { return doc->Project(); }

    DeskTestEnv env;
    CString path;
    CKxDeskWindows desk;
    CMainFrame* frame = nullptr;
    CGirderDeskDoc* doc = nullptr;
    CRecordingMessageSink sink;
    std::unique_ptr<CScopedMessageSink> m_scoped;
};
} // namespace sheetgui
