#pragma once
// GirderDesk on the default project with its frame shown, and a modal
// dialog opened from the project tree and driven from inside its own loop.
#include "CGirderDeskApp.h"
#include "CGirderDeskDoc.h"
#include "CItemView.h"
#include "CMainFrame.h"
#include "DeskTestEnv.h"
#include "MessageSink.h"
#include "ShownDesk.h"
#include "Simulate.h"

#include <gtest/gtest.h>

#include "CKuGridCtrl.h"

#include <wx/dialog.h>
#include <wx/uiaction.h>
#include <wx/timer.h>
#include <wx/treectrl.h>

#include <functional>
#include <memory>

// Clicks the middle of a grid's cell as a user does.
inline void ClickGridCell(CKuGridCtrl* grid, int row, int col)
{
    grid->EnsureVisible(row, col);
    deskgui::Settle(3);
    RECT rect;
    ASSERT_TRUE(grid->GetCellRect(row, col, &rect));
    const wxPoint centre((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    deskgui::Click(grid->GetWxWindow()->ClientToScreen(centre));
}

// Clicks the cell, types text and Enter.
inline void TypeInGridCell(CKuGridCtrl* grid, int row, int col, const char* text)
{
    ClickGridCell(grid, row, col);
    wxUIActionSimulator sim;
    sim.Text(text);
    sim.Char(WXK_RETURN);
    deskgui::Settle();
}

class DeskDialogs : public testing::Test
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
        if (desk.manager)
            desk.manager->Clear(true);
        if (frame)
            frame->Destroy();
        deskgui::Settle(5);
    }

    // Double-clicks the tree's leaf; once a modal dialog of type T shows,
    // drive runs inside its loop. A dialog drive leaves open is cancelled
    // (and the test fails).
    template <class T>
    void OpenFromTree(const wchar_t* leaf, std::function<void(T&)> drive)
    {
        bool driven = false;
        wxTimer poll;
        poll.Bind(wxEVT_TIMER,
                  [&](wxTimerEvent&)
                  {
                      T* dialog = ShownDialog<T>();
                      if (!dialog)
                          return;
                      poll.Stop();
                      dialog->Move(10, 10);
                      deskgui::Settle();
                      drive(*dialog);
                      driven = true;
                      if (dialog->IsModal())
                      {
                          ADD_FAILURE() << "the dialog is still open: " << dialog->GetTitle().utf8_string();
                          dialog->EndModal(wxID_CANCEL);
                      }
                  });
        poll.Start(50);
        CViewTree* tree = frame->TreePane()->Tree();
        const wxTreeItemId item = frame->TreePane()->FindItem(leaf);
        ASSERT_TRUE(item.IsOk()) << CString(leaf).ToUtf8();
        tree->EnsureVisible(item);
        deskgui::Settle(3);
        wxRect rect;
        ASSERT_TRUE(tree->GetBoundingRect(item, rect, true));
        deskgui::Click(tree->ClientToScreen(rect.GetPosition() + wxSize(rect.width / 2, rect.height / 2)), true);
        for (int i = 0; i < 200 && !driven; ++i)
            deskgui::Settle(1);
        poll.Stop();
        deskgui::Settle();
        ASSERT_TRUE(driven) << "no dialog opened from " << CString(leaf).ToUtf8();
    }

    template <class T>
    static T* ShownDialog()
    {
        for (wxWindow* top : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<T*>(top); dialog && dialog->IsShown() && dialog->IsModal())
                return dialog;
        return nullptr;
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
