#include "CKuIconDialog.h"
#include "Screenshot.h"
#include "SegmentTableFrame.h"

#include <gtest/gtest.h>

#include <wx/image.h>

namespace
{
// The colour the screenshot shows at a client point of window.
wxColour PixelAt(const wxImage& shot, wxWindow* window, int x, int y)
{
    const wxPoint screen = window->ClientToScreen(wxPoint(x, y));
    const wxPoint origin = window->GetScreenRect().GetTopLeft();
    const int px = screen.x - origin.x, py = screen.y - origin.y;
    if (!shot.IsOk() || px < 0 || py < 0 || px >= shot.GetWidth() || py >= shot.GetHeight())
        return wxNullColour;
    return wxColour(shot.GetRed(px, py), shot.GetGreen(px, py), shot.GetBlue(px, py));
}

TEST(SegmentDialog, CarriesTheProgramIcon)
{
    GalleryResources();
    auto* dialog = new SegmentInfoDialog(nullptr);
    dialog->Move(280, 20);
    dialog->InitDialog();
    dialog->Show();
    EXPECT_TRUE(dialog->HasCaptionIcon());
    EXPECT_TRUE(dialog->GetIcon().IsOk());
    EXPECT_EQ(dialog->GetIcon().GetWidth(), 32);
    EXPECT_EQ(dialog->GetTitle(), wxString::FromUTF8("分段信息"));
    // GTK takes a few seconds over the first dialog with an icon on a bare
    // X server: shoot until the dialog shows its own background.
    wxImage shot;
    for (int attempt = 0; attempt < 15; ++attempt)
    {
        shot = SaveScreenshot(dialog);
        if (PixelAt(shot, dialog, 2, 2) == dialog->GetBackgroundColour())
            break;
    }
    ASSERT_TRUE(shot.IsOk());
    EXPECT_EQ(PixelAt(shot, dialog, 2, 2), dialog->GetBackgroundColour());
    dialog->Destroy();
}

TEST(IconDialog, AnIdNoTableHoldsGivesNoIcon)
{
    CKuIconDialog none(0u);
    EXPECT_FALSE(none.HasCaptionIcon());
    CKuIconDialog unknown(4242u, 0u, nullptr);
    EXPECT_FALSE(unknown.HasCaptionIcon());
    CKuIconDialog byName(static_cast<const wchar_t*>(nullptr));
    EXPECT_FALSE(byName.HasCaptionIcon());
    EXPECT_TRUE(unknown.GetTitleSuffix().IsEmpty());
}

TEST(IconDialog, AMinimisedIconIsCentredRoundingUp)
{
    EXPECT_EQ(CKuIconDialog::MinimisedIconOrigin(CSize(37, 37), CSize(32, 32)), CPoint(3, 3));
    EXPECT_EQ(CKuIconDialog::MinimisedIconOrigin(CSize(36, 40), CSize(32, 32)), CPoint(2, 4));
}

} // namespace
