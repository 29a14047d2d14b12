#pragma once
// GirderDesk on the default project with its frame shown, and a modal
// dialog opened from the project tree and driven from inside its own loop.
#include "CGirderDeskApp.h"
#include "CGirderDeskDoc.h"
#include "CItemView.h"
#include "CMainFrame.h"
#include "DefaultDesk.h"
#include "ModalDriver.h"
#include "Simulate.h"

#include <gtest/gtest.h>

#include "CKuGridCtrl.h"

#include <wx/dialog.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include <functional>
#include <memory>

// Clicks the middle of a grid's cell as a user does.
inline void ClickGridCell(CKuGridCtrl* grid, int row, int col)
{
    grid->EnsureVisible(row, col);
    deskgui::Settle();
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

class DeskDialogs : public deskgui::DefaultDesk
{
protected:
    // Double-clicks the tree's leaf; once a modal dialog of type T shows,
    // drive runs inside its loop. A dialog drive leaves open is cancelled
    // (and the test fails).
    template <class T>
    void OpenFromTree(const wchar_t* leaf, std::function<void(T&)> drive)
    {
        ModalDriver driver(
            [&](wxDialog& shown)
            {
                auto* dialog = dynamic_cast<T*>(&shown);
                ASSERT_NE(dialog, nullptr);
                dialog->Move(10, 10);
                deskgui::Settle();
                drive(*dialog);
            },
            [](const wxDialog& shown) { return dynamic_cast<const T*>(&shown) != nullptr; });
        DoubleClickLeaf(leaf);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(WaitUntil([&] { return driver.Driven(); })) << "no dialog opened from " << CString(leaf).ToUtf8();
        deskgui::Settle();
    }

    template <class T>
    static T* ShownDialog()
    {
        for (wxWindow* top : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<T*>(top); dialog && dialog->IsShown() && dialog->IsModal())
                return dialog;
        return nullptr;
    }
};
