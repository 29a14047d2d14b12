// The standard cross-section page's sketch as a user sees it: the preview
// draws "标准横断面" with its symbols into a real sketch window; the page
// binds the top width to its value, the user turns the wheel over the
// sketch, and the field that takes the focus highlights its dimension.
#include "CKxContourSheet.h"

#include "CKgContext.h"
#include "CKgDatabase.h"
#include "CKgDimension.h"
#include "CKgGlCanvas.h"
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

class StandardSectionSketchWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, L"标准横断面", wxPoint(40, 30), wxSize(720, 520));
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
        sketch.SetSketchType(CKgEnum::SketchValue);
        // The page: attach the window, set up its drawing and draw the section at 1:50.
        ASSERT_EQ(sheet.AttachSketchWnd(&sketch, true), CKgEnum::eOk);
        ASSERT_EQ(sheet.InitDocumentCondition(), 1);
        sheet.m_dViewScale[2] = 50.0;
        sheet.DrawSection(CKmPoint3d(0, 0, 0), L"标准横断面", 0);
        sketch.ZoomAll();
        canvas = static_cast<CKgWxPeer*>(sketch.Peer())->Canvas();
        ASSERT_NE(canvas, nullptr);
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
    // The installation's two fonts, as the program loads them: Latin, then the Chinese big font.
    std::wstring font = std::wstring(BOXGIRDER_INSTALLATION_DIR_W) + L"/Font/fsdb_e.shx";
    CKgDatabase db{font.c_str(), BOXGIRDER_CJK_BIGFONT};
    CKgSketchWnd sketch;
    CKxContourSheet sheet;
    wxGLCanvas* canvas = nullptr;
    double topWidth = 11.75;
};

TEST_F(StandardSectionSketchWindow, PageBindsHighlightsAndTheUserZooms)
{
    ASSERT_EQ(sketch.GetSketchItemCount(), 12);
    // The page binds the top width: the dimension "W" shows the value in centimetres.
    ASSERT_EQ(sketch.AttachValueToDimension(CKgEnum::ValueDouble, &topWidth, 100.0, L"W", L"顶板宽"), CKgEnum::eOk);
    EXPECT_EQ(std::wstring(sketch.GetSketchItem(0)->m_dimension->DimText()), L"1175");
    sketch.Redraw();
    Settle();
    const wxImage shown = SaveScreenshot(frame, "drawn");
    ASSERT_TRUE(shown.IsOk());

    // The field of "c2" takes the focus: its dimension turns to the highlight colour.
    CKgDimension* c2 = sketch.GetSketchItem(2)->m_dimension;
    ASSERT_TRUE(sketch.ActiveSketchItem(L"c2"));
    EXPECT_EQ(c2->ColorIndex(), sketch.GetAcitveSketchItemColor());
    sketch.Redraw();
    Settle();
    const wxImage highlighted = SaveScreenshot(frame, "c2_highlighted");
    EXPECT_TRUE(Differ(shown, highlighted)) << "the highlight shows on screen";
    ASSERT_TRUE(sketch.RestoreSketchItem(L"c2"));
    EXPECT_EQ(c2->ColorIndex(), sketch.GetRestoreSketchItemColor());

    // A wheel notch over the sketch zooms in.
    const double height = sketch.Context()->Camera().m_viewHeight;
    if (TurnWheel(canvas, 1)) {
        Settle();
        EXPECT_LT(sketch.Context()->Camera().m_viewHeight, height);
        const wxImage zoomed = SaveScreenshot(frame, "zoomed");
        EXPECT_TRUE(Differ(highlighted, zoomed));
    }
}

} // namespace
