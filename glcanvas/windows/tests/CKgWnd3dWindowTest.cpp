#include "EventWait.h"
#include "Simulate.h"
#include "CKgContext3d.h"
#include "CKgDatabase.h"
#include "CKgGlCanvas.h"
#include "CKgWnd3d.h"
#include "CKgWxWindow.h"
#include "Screenshot.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

namespace
{
// Pixels of the image brighter than dark grey.
int Lit(const wxImage& image)
{
    int n = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            n += image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) > 90;
    return n;
}
} // namespace

// A lit prism in a 3-D window: the user turns it with a left drag in rotation
// mode and pans it with the middle button.
TEST(Wnd3dWindow, UserTurnsAndPansALitSolid)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, L"三维", wxPoint(60, 40), wxSize(440, 440));
    auto* panel = new wxPanel(frame);
    CKgWxWindow page(panel);
    frame->Show();
    Settle();
    {
        CKgWnd3d view;
        RECT rect;
        rect.left = 10;
        rect.top = 10;
        rect.right = 410;
        rect.bottom = 410;
        ASSERT_EQ(view.Create(0, rect, &page, 2001, nullptr), 1);
        view.Database()->SetCurColorIndex(3);
        view.Database()->AppendPrism3d(6, CKmPoint3d(0, 0, 0), 120, 200, CKmVector3d(0, 1, 0), CKmVector3d(1, 0, 0));
        ASSERT_EQ(view.EnableLight(true), CKgEnum::eOk);
        auto* canvas = static_cast<CKgWxPeer*>(view.Peer())->Canvas();
        ASSERT_NE(canvas, nullptr);
        view.Redraw();
        const wxImage first = SaveScreenshot(canvas, "created");
        EXPECT_GT(Lit(first), 3000) << "the solid shows, turned 30 degrees about y";

        wxUIActionSimulator user;
        const wxPoint centre = canvas->ClientToScreen(wxPoint(200, 200));
        user.MouseMove(centre);
        Settle();
        user.MouseClick();
        Settle();
        view.Rotate(CPoint());
        user.MouseDown();
        Settle();
        user.MouseMove(centre + wxPoint(100, 0));
        Settle();
        user.MouseUp();
        Settle();
        // 100 pixels of a 500-unit wide view turn 36 degrees.
        EXPECT_NEAR(view.Context()->Camera().m_rotateY, 30.0 + 36.0, 1e-6);

        user.MouseDown(wxMOUSE_BTN_MIDDLE);
        Settle();
        user.MouseMove(centre + wxPoint(60, 0));
        Settle();
        user.MouseUp(wxMOUSE_BTN_MIDDLE);
        Settle();
        EXPECT_NEAR(view.Context()->Camera().m_panX, -40 * 500.0 / 400.0, 1e-6);
        EXPECT_EQ(view.Mode(), CKgEnum::ViewRotate);
        const wxImage turned = SaveScreenshot(canvas, "turned");
        EXPECT_GT(Lit(turned), 3000);
    }
    frame->Destroy();
    Settle();
}
