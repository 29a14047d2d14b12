#include "CKgAlignDimension.h"
#include "CKgContext.h"
#include "CKgDatabase.h"
#include "CKgEditValueDlg.h"
#include "CKgGlCanvas.h"
#include "CKgSketchWnd.h"
#include "CKgWxWindow.h"
#include "EventWait.h"
#include "ModalDriver.h"
#include "Screenshot.h"
#include "Simulate.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <cstring>
#include <functional>

namespace
{
const wchar_t* const kFont = L"../../../installation/Font/fsdb_e.shx";

// A page with a sketch window of a box section whose three dimensions are
// bound to values at scale 100.
class SketchWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, L"草图", wxPoint(40, 30), wxSize(560, 440));
        panel = new wxPanel(frame);
        page = std::make_unique<CKgWxWindow>(panel);
        panel->Bind(KG_EVT_NOTIFY, [this](CKgNotifyEvent& e) { codes.push_back(e.Code()); });
        frame->Show();
        Settle();
        sketch.LinkDatabase(&db, false);
        RECT rect;
        rect.left = 10;
        rect.top = 10;
        rect.right = 530;
        rect.bottom = 390;
        ASSERT_EQ(sketch.Create(0, rect, page.get(), 1001, nullptr), 1);
        sketch.SetSketchType(CKgEnum::SketchValue);
        for (int i = 0; i < db.DimStyleTable()->GetRecordCount(); ++i)
            db.DimStyleTable()->DimensionStyleRecordAt(i)->SetTextHeight(8.0);
        db.SetCurColorIndex(3);
        const CKmPoint3d outline[8] = {CKmPoint3d(-120, 0, 0),  CKmPoint3d(120, 0, 0),   CKmPoint3d(120, -12, 0),
                                       CKmPoint3d(60, -20, 0),  CKmPoint3d(50, -90, 0),  CKmPoint3d(-50, -90, 0),
                                       CKmPoint3d(-60, -20, 0), CKmPoint3d(-120, -12, 0)};
        db.AppendPolyline(outline, 8, true, false);
        sketch.AppendDimension(
            new CKgAlignDimension(CKmPoint3d(-120, 0, 0), CKmPoint3d(120, 0, 0), CKmPoint3d(0, 25, 0), L"W"), nullptr,
            nullptr);
        sketch.AppendDimension(
            new CKgAlignDimension(CKmPoint3d(130, 0, 0), CKmPoint3d(130, -90, 0), CKmPoint3d(150, -45, 0), L"H"),
            nullptr, nullptr);
        ASSERT_EQ(sketch.AttachValueToDimension(CKgEnum::ValueDouble, &width, 100.0, L"W", L"顶板宽"), 0);
        ASSERT_EQ(sketch.AttachValueToDimension(CKgEnum::ValueDouble, &depth, 100.0, L"H", L"梁高"), 0);
        sketch.ZoomAll();
        canvas = static_cast<CKgWxPeer*>(sketch.Peer())->Canvas();
        ASSERT_NE(canvas, nullptr);
        Settle();
    }
    void TearDown() override { frame->Destroy(); }

    // Screen point of a world point of the sketch.
    wxPoint Screen(double x, double y) const
    {
        const CPoint p = sketch.GetScreenPoint(CKmPoint3d(x, y, 0));
        return canvas->ClientToScreen(wxPoint(p.x, p.y));
    }

    wxFrame* frame = nullptr;
    wxPanel* panel = nullptr;
    std::unique_ptr<CKgWxWindow> page;
    CKgDatabase db{kFont};
    CKgSketchWnd sketch;
    wxGLCanvas* canvas = nullptr;
    double width = 2.4;
    double depth = 0.9;
    std::vector<int> codes;
};
} // namespace

TEST_F(SketchWindow, UserZoomsPansAndEditsABoundDimension)
{
    const wxImage before = SaveScreenshot(frame, "before");
    ASSERT_TRUE(before.IsOk());
    const CKgCamera start = sketch.Context()->Camera();
    wxUIActionSimulator sim;

    // The wheel over the window: one step in, one step out.
    sim.MouseMove(Screen(0, -45));
    Settle();
    canvas->SetFocus();
    Settle();
    for (const int rotation : {120, -120})
    {
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        wheel.SetPosition(canvas->ScreenToClient(Screen(0, -45)));
        wheel.m_wheelRotation = rotation;
        wheel.m_wheelDelta = 120;
        wheel.SetEventObject(canvas);
        canvas->ProcessWindowEvent(wheel);
        if (rotation > 0)
        {
            EXPECT_NEAR(sketch.Context()->Camera().m_viewHeight, start.m_viewHeight / 1.1, 1e-9);
        }
    }
    EXPECT_NEAR(sketch.Context()->Camera().m_viewHeight, start.m_viewHeight, 1e-9);

    // A middle-button drag 40 pixels to the right pans by as much.
    const wxPoint from = Screen(-100, -60);
    sim.MouseMove(from);
    Settle();
    sim.MouseDown(wxMOUSE_BTN_MIDDLE);
    Settle();
    sim.MouseMove(from + wxPoint(40, 0));
    Settle();
    sim.MouseUp(wxMOUSE_BTN_MIDDLE);
    Settle();
    const double perPixel = sketch.Context()->GetHeighFactor();
    EXPECT_NEAR(sketch.Context()->Camera().m_target.x, start.m_target.x - 40 * perPixel, 1e-6);
    EXPECT_EQ(sketch.Mode(), CKgEnum::ViewWait);
    const wxImage panned = SaveScreenshot(frame, "panned");
    EXPECT_NE(
        memcmp(panned.GetData(), before.GetData(), static_cast<size_t>(before.GetWidth()) * before.GetHeight() * 3), 0)
        << "the screen shows the panned drawing";

    // Double click on the width's dimension line, type 12.5, press OK.
    bool typed = false;
    ModalDriver answer(
        [&](wxDialog& shown)
        {
            auto* dialog = dynamic_cast<CKgEditValueDlg*>(&shown);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->GetTitle(), wxString(L"顶板宽"));
            EXPECT_EQ(dialog->Edit()->GetValue(), wxString(L"240"));
            wxUIActionSimulator user;
            const wxRect edit = dialog->Edit()->GetScreenRect();
            user.MouseMove(edit.GetLeftTop() + wxPoint(edit.width - 4, edit.height / 2));
            Settle();
            user.MouseDblClick();
            Settle();
            dialog->Edit()->SelectAll();
            user.Text("12.5");
            Settle();
            SaveScreenshot(dialog, "dialog");
            const wxRect ok = dialog->FindWindow(wxID_OK)->GetScreenRect();
            user.MouseMove(ok.GetLeftTop() + wxPoint(ok.width / 2, ok.height / 2));
            Settle();
            user.MouseClick();
            Settle();
            typed = true;
        });
    sim.MouseMove(Screen(0, 25));
    Settle();
    sim.MouseDblClick();
    WaitUntil([&] { return typed; });
    Settle();
    ASSERT_TRUE(typed) << "the value edit dialog did not show";
    EXPECT_DOUBLE_EQ(width, 0.125);
    CKgDimension* dimension = db.GetDimensionByText(L"12.5");
    ASSERT_NE(dimension, nullptr);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 1025), 1);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 1028), 1);
    EXPECT_FALSE(dimension->HighLight());
    const wxImage after = SaveScreenshot(frame, "after");
    ASSERT_TRUE(after.IsOk());
    // The canvas shows the drawing (green outline) before and after.
    const auto greens = [](const wxImage& image)
    {
        int n = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                n += image.GetGreen(x, y) > 200 && image.GetRed(x, y) < 60 && image.GetBlue(x, y) < 60;
        return n;
    };
    EXPECT_GT(greens(before), 200);
    EXPECT_GT(greens(after), 200);
}

// Point input runs the application's events in a nested loop: a click in the
// window gives the point, Escape pressed anywhere cancels with 9.
TEST_F(SketchWindow, PointInputEndsByClickOrEscape)
{
    sketch.SetOsnap(0);
    const wxPoint target = Screen(-60, -45);
    wxUIActionSimulator user;
    // The input, given from inside the point input's loop.
    frame->CallAfter(
        [&]
        {
            user.MouseMove(target);
            Settle();
            user.MouseClick();
        });
    CKmPoint3d p;
    ASSERT_EQ(sketch.GetPoint(p, nullptr, L"指定点："), CKgEnum::eOk);
    EXPECT_NEAR(p.x, -60, 2 * sketch.Context()->GetHeighFactor());
    EXPECT_NEAR(p.y, -45, 2 * sketch.Context()->GetHeighFactor());
    EXPECT_EQ(sketch.Mode(), CKgEnum::ViewWait);

    frame->CallAfter(
        [&]
        {
            user.MouseMove(target);
            Settle();
            user.Char(WXK_ESCAPE);
        });
    const CKmPoint3d kept = p;
    EXPECT_EQ(sketch.GetPoint(p, nullptr, CString()), CKgEnum::eUserCancel);
    EXPECT_EQ(p, kept);
}
