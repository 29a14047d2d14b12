#include "Screenshot.h"

#include <gtest/gtest.h>

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>

#include <filesystem>

namespace
{
// A panel that paints a red left half and a blue right half.
class TwoColourPanel : public wxPanel
{
public:
    explicit TwoColourPanel(wxWindow* parent) : wxPanel(parent)
    {
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            const wxSize size = GetClientSize();
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(wxBrush(wxColour(255, 0, 0)));
            dc.DrawRectangle(0, 0, size.x / 2, size.y);
            dc.SetBrush(wxBrush(wxColour(0, 0, 255)));
            dc.DrawRectangle(size.x / 2, 0, size.x - size.x / 2, size.y);
        });
    }
};

TEST(Screenshot, ShowsWhatAFramePainted)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "screenshot", wxPoint(40, 30), wxSize(200, 120));
    new TwoColourPanel(frame);
    frame->Show();
    const wxImage shot = SaveScreenshot(frame);
    ASSERT_TRUE(shot.IsOk());
    EXPECT_TRUE(std::filesystem::exists(LastScreenshotPath())) << LastScreenshotPath();
    EXPECT_NE(LastScreenshotPath().find("screens/Screenshot.ShowsWhatAFramePainted.png"), std::string::npos);
    ASSERT_EQ(shot.GetWidth(), frame->GetSize().x);
    const int w = shot.GetWidth(), h = shot.GetHeight();
    EXPECT_EQ(wxColour(shot.GetRed(w / 4, h / 2), shot.GetGreen(w / 4, h / 2), shot.GetBlue(w / 4, h / 2)),
              wxColour(255, 0, 0));
    EXPECT_EQ(wxColour(shot.GetRed(3 * w / 4, h / 2), shot.GetGreen(3 * w / 4, h / 2), shot.GetBlue(3 * w / 4, h / 2)),
              wxColour(0, 0, 255));
    frame->Destroy();
}
} // namespace
