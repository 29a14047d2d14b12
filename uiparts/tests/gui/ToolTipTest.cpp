#include "CKuToolTip.h"
#include "EventWait.h"
#include "ResourceTable.h"
#include "Screenshot.h"
#include "SegmentTableFrame.h"
#include "Simulate.h"
#include "ToolTipFrame.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/image.h>
#include <wx/popupwin.h>
#include <wx/uiaction.h>

namespace
{
// The tip window of a tooltip: the panel's popup child named "CQVTooltip"
// that is shown.
wxWindow* ShownTip(wxWindow* panel)
{
    for (wxWindow* child : panel->GetChildren())
        if (child->GetName() == "CQVTooltip" && child->IsShown())
            return child;
    return nullptr;
}

wxColour At(const wxImage& shot, int x, int y)
{
    return wxColour(shot.GetRed(x, y), shot.GetGreen(x, y), shot.GetBlue(x, y));
}

// Lets the events run for ms milliseconds: the time in which a tip must
// not show.
void Wait(int ms)
{
    WaitUntil([] { return false; }, std::chrono::milliseconds(ms));
}

class ToolTipGalleryTest : public testing::Test
{
protected:
    ToolTipGalleryTest()
    {
        GalleryResources();
        m_frame = new ToolTipFrame(wxPoint(20, 20));
        m_frame->Show();
        FlushWindow(m_frame);
    }
    ~ToolTipGalleryTest() override
    {
        m_frame->Destroy();
        FlushWindow(nullptr);
    }
    wxWindow* Panel() const { return m_frame->BalloonButton()->GetParent(); }
    // Moves the pointer onto a point of the button in two steps, as a user's
    // hand arrives, and waits for the tip (after its initial delay).
    void Hover(wxWindow* button, wxPoint inside)
    {
        wxUIActionSimulator sim;
        const wxPoint origin = button->GetScreenPosition();
        sim.MouseMove(origin + inside - wxPoint(4, 2));
        Settle();
        sim.MouseMove(origin + inside);
        WaitUntil([this] { return ShownTip(Panel()) != nullptr; }, std::chrono::seconds(10));
    }

    ToolTipFrame* m_frame = nullptr;
};
} // namespace

TEST_F(ToolTipGalleryTest, ABalloonTipShowsBesideTheToolAndAClickHidesIt)
{
    wxWindow* button = m_frame->BalloonButton();
    Hover(button, wxPoint(40, 16));
    wxWindow* tip = ShownTip(Panel());
    ASSERT_NE(tip, nullptr) << "no tip after the delay";
    const wxPoint pointer = wxGetMousePosition();
    const wxRect tipRect = tip->GetScreenRect();
    // Direction right-bottom: the anchor's tip is the pointer, the box opens
    // 16 pixels to its left.
    EXPECT_EQ(tipRect.GetLeft(), pointer.x - 16);
    EXPECT_EQ(tipRect.GetTop(), pointer.y);
    EXPECT_EQ(m_frame->Balloon().GetUsedDirection(), KTD_RIGHT_BOTTOM);
    EXPECT_EQ(m_frame->Balloon().GetShadeBitmap().GetWidth() + 2, static_cast<DWORD>(tipRect.width));

    // The screenshot: the button and the tip with its anchor and shadow.
    const wxRect area = tipRect.Union(button->GetScreenRect()).Inflate(6);
    const wxImage shot = SaveScreenRectangle(area, "balloon");
    ASSERT_TRUE(shot.IsOk());
    auto local = [&](int x, int y) { return wxPoint(tipRect.x - area.x + x, tipRect.y - area.y + y); };
    const KuTipRegion& box = m_frame->Balloon().GetTipRegion();
    // The border (palette entry 25, black) on the box's left edge, in the
    // middle of its height.
    const int midY = (box.box.top + box.box.bottom) / 2;
    wxPoint p = local(box.box.left, midY);
    EXPECT_EQ(At(shot, p.x, p.y), *wxBLACK);
    // The shadow (palette entry 24) right of the box.
    p = local(box.box.right + 3, midY);
    EXPECT_EQ(At(shot, p.x, p.y), wxColour(160, 160, 160));
    // The texture: light near the top left, darker towards the bottom right.
    const wxPoint light = local(box.box.left + 20, box.box.top + 6);
    const wxPoint dark = local(box.box.right - 6, box.box.bottom - 6);
    const wxColour a = At(shot, light.x, light.y), b = At(shot, dark.x, dark.y);
    EXPECT_GT(a.Blue(), b.Blue() + 30) << "no shade from light to dark";
    // Inside the anchor, just below the pointer.
    p = local(box.anchor[0].x + 2, box.anchor[0].y + 6);
    EXPECT_NE(At(shot, p.x, p.y), *wxBLACK);
    EXPECT_NE(At(shot, p.x, p.y), wxColour(160, 160, 160));

    ClickAt(wxGetMousePosition());
    EXPECT_EQ(ShownTip(Panel()), nullptr) << "a click should hide the tip";
}

TEST_F(ToolTipGalleryTest, APlainTipIsASquareBoxWithoutAnchor)
{
    wxWindow* button = m_frame->PlainButton();
    Hover(button, wxPoint(30, 12));
    wxWindow* tip = ShownTip(Panel());
    ASSERT_NE(tip, nullptr) << "no tip after the delay";
    const wxRect tipRect = tip->GetScreenRect();
    const wxPoint pointer = wxGetMousePosition();
    EXPECT_EQ(tipRect.GetTopLeft(), pointer); // no anchor offset
    const wxRect area = tipRect.Union(button->GetScreenRect()).Inflate(6);
    const wxImage shot = SaveScreenRectangle(area, "plain");
    ASSERT_TRUE(shot.IsOk());
    const int x0 = tipRect.x - area.x, y0 = tipRect.y - area.y;
    EXPECT_EQ(At(shot, x0, y0), *wxBLACK);                                             // a square corner of the frame
    EXPECT_EQ(At(shot, x0 + 2, y0 + tipRect.height / 2 + 3), wxColour(255, 255, 225)); // the info background
    // Moving on the tool hides the tip until the pointer leaves.
    wxUIActionSimulator sim;
    sim.MouseMove(pointer - wxPoint(3, 0));
    Wait(700);
    EXPECT_EQ(ShownTip(Panel()), nullptr);
    // Further moves on the tool keep it hidden.
    sim.MouseMove(pointer + wxPoint(3, 3));
    Wait(700);
    EXPECT_EQ(ShownTip(Panel()), nullptr);
}
