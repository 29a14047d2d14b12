#pragma once
// GirderDesk on the default project for a GUI test: the frame shown, the
// document taken, messages recorded; modal dialogs driven from inside their
// own loops.
#include "CGirderDeskApp.h"
#include "CGirderDeskDoc.h"
#include "CGirderDeskView.h"
#include "CItemView.h"
#include "CKgBlockRecord.h"
#include "CKgDatabase.h"
#include "CKgDimension.h"
#include "CKgSketchWnd.h"
#include "CKgText.h"
#include "CKmExtents3d.h"
#include "CMainFrame.h"
#include "CPictView.h"
#include "DeskTestEnv.h"
#include "EventWait.h"
#include "MessageSink.h"
#include "ModalDriver.h"
#include "ShownDesk.h"

#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/event.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace deskgui
{
// The window of that id and type in a dialog on screen; null when none.
// Looked for inside the dialogs: the main view has ids of its own.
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

// The window of that id once it is on screen (null when it does not come).
template <class T>
T* WaitForWindow(int id)
{
    T* window = nullptr;
    WaitUntil([&] { return (window = FindShownWindow<T>(id)) != nullptr; });
    return window;
}

// A driver that could not close its dialog fails instead of hanging: every
// modal dialog still open is a failure and is cancelled.
inline void CloseLeftDialogs()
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

// Sends the command to the frame as a ribbon button or a tree leaf does;
// drive runs inside the modal loop of the dialog it opens and must close it.
inline void RunCommand(wxFrame* frame, int id, std::function<void()> drive)
{
    ModalDriver driver([&drive](wxDialog&) { drive(); });
    wxCommandEvent command(wxEVT_MENU, id);
    frame->ProcessWindowEvent(command);
    EXPECT_TRUE(driver.Driven()) << "the command opened no dialog";
    Settle();
    CloseLeftDialogs();
}

// Double-clicks a tree's item as a user does and waits until the tree has
// handled the activation (a loaded X server can deliver the clicks after the
// events first ran dry).
inline void ActivateItem(wxTreeCtrl* tree, const wxTreeItemId& item)
{
    struct Seen
    {
        std::shared_ptr<bool> activated = std::make_shared<bool>(false);
        wxTreeCtrl* tree = nullptr;
        void On(wxTreeEvent& event)
        {
            event.Skip();
            tree->CallAfter([activated = activated] { *activated = true; }); // after every handler
        }
    } seen{.tree = tree};
    wxRect rect;
    ASSERT_TRUE(tree->GetBoundingRect(item, rect, true));
    tree->Bind(wxEVT_TREE_ITEM_ACTIVATED, &Seen::On, &seen);
    Click(
        tree,
        [&]
        {
            tree->GetBoundingRect(item, rect, true);
            return tree->ClientToScreen(rect.GetPosition() + wxSize(rect.width / 2, rect.height / 2));
        },
        true);
    const bool handled = WaitUntil([&seen] { return *seen.activated; }, std::chrono::seconds(10));
    tree->Unbind(wxEVT_TREE_ITEM_ACTIVATED, &Seen::On, &seen);
    ASSERT_TRUE(handled) << "the double click did not open " << tree->GetItemText(item).utf8_string();
}

// Double-clicks a picture's text in the picture pane as a user does.
inline void ShowPicture(CMainFrame* frame, const wchar_t* text)
{
    CPictView* pictures = frame->PicturePane();
    const wxTreeItemId item = pictures->FindItem(text);
    ASSERT_TRUE(item.IsOk()) << CString(text).ToUtf8();
    wxTreeCtrl* tree = pictures->Tree();
    tree->EnsureVisible(item);
    Settle();
    ActivateItem(tree, item);
}

// What the main view's sketch shows: its entity count, its texts and
// dimension texts, and the extents (to 1e-4) of its other entities, sorted.
struct ShownSketch
{
    int entities = 0;
    std::vector<std::wstring> texts;
    std::vector<std::array<long long, 4>> boxes;
    bool operator==(const ShownSketch&) const = default;

    static ShownSketch Now() { return Of(deskgui::MainView()->SketchWnd()->Database()); }

    static ShownSketch Of(CKgDatabase* db)
    {
        ShownSketch shown;
        shown.entities = db->GetEntityCount();
        const CKgBlockRecord* model = db->ModelSpace();
        const auto round = [](double v) { return std::llround(v * 1e4); };
        for (int i = 0; model && i < model->GetEntityCount(); ++i)
        {
            const CKgEntity* entity = model->EntityAt(i);
            if (auto* text = dynamic_cast<const CKgText*>(entity))
            {
                shown.texts.emplace_back(text->Text());
                continue;
            }
            // A dimension's extents hold its text's, measured by the font.
            if (auto* dimension = dynamic_cast<const CKgDimension*>(entity))
            {
                shown.texts.emplace_back(dimension->DimText() ? dimension->DimText() : L"");
                continue;
            }
            CKmExtents3d box;
            if (entity->GetGeomExtents(box) == CKgEnum::eOk)
                shown.boxes.push_back({round(box.MinPoint().x), round(box.MinPoint().y), round(box.MaxPoint().x),
                                       round(box.MaxPoint().y)});
        }
        std::sort(shown.texts.begin(), shown.texts.end());
        std::sort(shown.boxes.begin(), shown.boxes.end());
        return shown;
    }
};

// The picture chosen in the picture pane and the sketch it shows.
inline ShownSketch ShowPictureNow(CMainFrame* frame, const wchar_t* text)
{
    ShowPicture(frame, text);
    return ShownSketch::Now();
}

// After an input sheet closed over a shown picture (before: its sketch then,
// a fresh draw). changed: the sketch on screen differs from before and is the
// one a fresh draw of the picture gives (chosen again in the pane); else it
// is still the one before.
inline void ExpectSketchOfProject(CMainFrame* frame, const wchar_t* picture, const ShownSketch& before, bool changed)
{
    const ShownSketch shown = ShownSketch::Now();
    if (!changed)
    {
        EXPECT_TRUE(shown == before) << before.entities << " entities before, " << shown.entities << " now";
        return;
    }
    EXPECT_FALSE(shown == before) << "the sketch still shows the project before the sheet (" << before.entities
                                  << " entities)";
    const ShownSketch fresh = ShowPictureNow(frame, picture);
    EXPECT_TRUE(shown == fresh) << "the sketch on screen is not the picture of the project: " << shown.entities
                                << " entities shown, " << fresh.entities << " drawn afresh";
}

// The default project opened in GirderDesk, its frame shown, its document
// taken and a message sink installed; all closed again after the test.
class DefaultDesk : public testing::Test
{
protected:
    void SetUp() override
    {
        path = WriteDefaultProject(env.folder / "default.bxp");
        ASSERT_FALSE(HasFailure());
        ASSERT_TRUE(desk.Open(wxString(path.str())));
        frame = desk.frame;
        ShowFrame(frame);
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
        Settle();
    }

    // Double-clicks the project tree's leaf as a user does.
    void DoubleClickLeaf(const wchar_t* leaf)
    {
        CViewTree* tree = frame->TreePane()->Tree();
        const wxTreeItemId item = frame->TreePane()->FindItem(leaf);
        ASSERT_TRUE(item.IsOk()) << CString(leaf).ToUtf8();
        tree->EnsureVisible(item);
        Settle();
        deskgui::ActivateItem(tree, item);
    }

    void RunCommand(int id, std::function<void()> drive) { deskgui::RunCommand(frame, id, std::move(drive)); }

    CKxProject& Project() { return doc->Project(); }

    DeskTestEnv env;
    CString path;
    CKxDeskWindows desk;
    CMainFrame* frame = nullptr;
    CGirderDeskDoc* doc = nullptr;
    CRecordingMessageSink sink;

private:
    std::unique_ptr<CScopedMessageSink> m_scoped;
};
} // namespace deskgui
