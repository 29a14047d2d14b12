// The side-span cast segment page's detail "F-F" as a user sees it: the
// preview draws the detail with its symbols into a real sketch window, and
// the field of "W2" taking the focus highlights its dimension on screen.
#include "CKxDrawCantaThick.h"

#include "CKxProject.h"

#include "CKgDatabase.h"
#include "CKgDimension.h"
#include "CKgSketchItem.h"
#include "CKgSketchWnd.h"
#include "CKgWxWindow.h"
#include "Screenshot.h"
#include "Simulate.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/panel.h>

#include <cstring>
#include <memory>
#include <string>

namespace
{

class FlangeThickeningSketchWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, L"F-F", wxPoint(40, 30), wxSize(720, 520));
        panel = new wxPanel(frame);
        page = std::make_unique<CKgWxWindow>(panel);
        frame->Show();
        Settle();
        sketch.LinkDatabase(&db, false);
        RECT rect;
        rect.left = 10;
        rect.top = 10;
        rect.right = 690;
        rect.bottom = 470;
        ASSERT_EQ(sketch.Create(0, rect, page.get(), 1001, nullptr), 1);
        sketch.SetSketchType(CKgEnum::SketchKey);
        // The page: attach the window, set up its drawing and draw the detail at 1:50.
        CKxProject project;
        view.m_objContour.GetDataFromProject(&project);
        ASSERT_EQ(view.AttachSketchWnd(&sketch, true), CKgEnum::eOk);
        ASSERT_EQ(view.InitDocumentCondition(), 1);
        ASSERT_EQ(view.DrawCantaThick(CKmPoint3d(0, 0, 0), 50.0), 1);
        sketch.ZoomAll();
        sketch.Redraw();
        Settle();
    }
    void TearDown() override { frame->Destroy(); }

    static bool Differ(const wxImage& a, const wxImage& b)
    {
        return a.GetWidth() == b.GetWidth() && a.GetHeight() == b.GetHeight() &&
               std::memcmp(a.GetData(), b.GetData(), static_cast<size_t>(a.GetWidth()) * a.GetHeight() * 3) != 0;
    }

    wxFrame* frame = nullptr;
    wxPanel* panel = nullptr;
    std::unique_ptr<CKgWxWindow> page;
    std::wstring font = std::wstring(BOXGIRDER_INSTALLATION_DIR_W) + L"/Font/fsdb_e.shx";
    CKgDatabase db{font.c_str()};
    CKgSketchWnd sketch;
    CKxDrawCantaThick view;
};

TEST_F(FlangeThickeningSketchWindow, FocusOnW2HighlightsItsDimension)
{
    ASSERT_EQ(sketch.GetSketchItemCount(), 3);
    CKgDimension* w2 = sketch.GetSketchItem(0)->m_dimension;
    ASSERT_EQ(sketch.GetSketchItem(0)->m_key, L"W2");
    EXPECT_EQ(std::wstring(w2->DimText()), L"W2");
    const wxImage shown = SaveScreenshot(frame, "drawn");
    ASSERT_TRUE(shown.IsOk());

    ASSERT_TRUE(sketch.ActiveDimension(L"W2"));
    EXPECT_EQ(w2->ColorIndex(), sketch.GetAcitveSketchItemColor());
    EXPECT_NE(sketch.GetSketchItem(1)->m_dimension->ColorIndex(), sketch.GetAcitveSketchItemColor());
    sketch.Redraw();
    Settle();
    const wxImage active = SaveScreenshot(frame, "w2_active");
    EXPECT_TRUE(Differ(shown, active)) << "the highlight shows on screen";

    ASSERT_TRUE(sketch.RestoreDimension(L"W2"));
    EXPECT_EQ(w2->ColorIndex(), sketch.GetRestoreSketchItemColor());
    // A symbol the detail does not have highlights nothing.
    EXPECT_FALSE(sketch.ActiveDimension(L"W1"));
}

} // namespace
