#include "CKuGridCtrl.h"
#include "CKuIconDialog.h"
#include "ResourceTable.h"
#include "Screenshot.h"
#include "SegmentTableFrame.h"
#include "Simulate.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <wx/image.h>

#include <cstdlib>
#include <vector>

namespace
{
const wxColour kRed(255, 0, 0);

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

// Keeps the user hive in a fresh folder (the wheel then scrolls 3 rows a
// notch) and the gallery's resources registered; opens the gallery frame.
class GalleryTest : public testing::Test
{
protected:
    GalleryTest()
    {
        if (const char* old = std::getenv("BOXGIRDER_REGISTRY_USER"))
            m_saved = old, m_hadSaved = true;
        setenv("BOXGIRDER_REGISTRY_USER", (m_folder / "user.reg").c_str(), 1);
        GalleryResources();
        m_frame = new SegmentTableFrame(wxPoint(20, 20), wxSize(220, 250));
        m_frame->Show();
        FlushWindow(m_frame);
    }
    ~GalleryTest() override
    {
        m_frame->Destroy();
        FlushWindow(nullptr);
        if (m_hadSaved)
            setenv("BOXGIRDER_REGISTRY_USER", m_saved.c_str(), 1);
        else
            unsetenv("BOXGIRDER_REGISTRY_USER");
    }

    CKuGridCtrl& Grid() { return m_frame->Grid(); }
    wxWindow* GridWindow() { return m_frame->Grid().GetWxWindow(); }

    TestFolder m_folder;
    SegmentTableFrame* m_frame = nullptr;
    std::string m_saved;
    bool m_hadSaved = false;
};

TEST_F(GalleryTest, SegmentTableShowsTheDefaultProjectsSegments)
{
    CKuGridCtrl& grid = Grid();
    ASSERT_NE(GridWindow(), nullptr);
    EXPECT_EQ(GridWindow()->GetName(), "MFCKuGridCtrl");
    EXPECT_EQ(grid.GetRowCount(), 15);
    EXPECT_EQ(grid.GetColumnCount(), 2);
    EXPECT_EQ(grid.GetItemText(0, 0), CString(L"分段号"));
    EXPECT_EQ(grid.GetItemText(0, 1), CString(L"分段长度"));
    std::vector<std::wstring> lengths;
    for (int row = 1; row < 15; ++row)
    {
        EXPECT_EQ(grid.GetRowHeight(row), 24);
        EXPECT_EQ(grid.GetItemText(row, 0), CString(std::to_wstring(row)));
        EXPECT_FALSE(grid.IsCellEditable(row, 0)) << row;
        EXPECT_TRUE(grid.IsCellEditable(row, 1)) << row;
        EXPECT_EQ(grid.GetItemFormat(row, 1), 0x8025u);
        lengths.push_back(grid.GetItemText(row, 1).str());
    }
    const std::vector<std::wstring> expected = {L"3.5", L"3.5", L"3.5", L"3.5", L"4",   L"4",   L"4",
                                                L"4",   L"4",   L"4.5", L"4.5", L"4.5", L"4.5", L"4.5"};
    EXPECT_EQ(lengths, expected);

    const wxImage shot = SaveScreenshot(GridWindow());
    ASSERT_TRUE(shot.IsOk());
    EXPECT_EQ(grid.GetScrollPos32(SB_VERT), 0);
    EXPECT_EQ(grid.GetTopleftNonFixedCell(), CKuCellID(1, 0));
    EXPECT_EQ(PixelAt(shot, GridWindow(), 69, 34), kRed) << "line right of column 0";
    EXPECT_EQ(PixelAt(shot, GridWindow(), 30, 47), kRed) << "line below row 1";
    EXPECT_EQ(PixelAt(shot, GridWindow(), 69, 47), kRed) << "crossing";
    EXPECT_EQ(PixelAt(shot, GridWindow(), 3, 30), *wxWHITE) << "cell background";
    EXPECT_EQ(PixelAt(shot, GridWindow(), 3, 12), wxColour(240, 240, 240)) << "header background";
}

TEST_F(GalleryTest, TheWheelScrollsTheTableToItsEnd)
{
    CKuGridCtrl& grid = Grid();
    const int clientHeight = GridWindow()->GetClientSize().y;
    const int virtualHeight = grid.GetVirtualHeight();
    ASSERT_GT(virtualHeight, clientHeight);
    // The end: the last row's bottom on the client's bottom; the top-left
    // row is the first whose top is at or past that scroll position.
    const int endPos = virtualHeight - clientHeight;
    const int endTopRow = 1 + (endPos + 23) / 24;

    ASSERT_TRUE(TurnWheel(GridWindow(), -1));
    EXPECT_EQ(grid.GetTopleftNonFixedCell(), CKuCellID(4, 0)) << "three rows a notch";
    ASSERT_TRUE(TurnWheel(GridWindow(), -10));
    EXPECT_EQ(grid.GetScrollPos32(SB_VERT), endPos);
    EXPECT_EQ(grid.GetTopleftNonFixedCell(), CKuCellID(endTopRow, 0));
    EXPECT_EQ(grid.GetVisibleNonFixedCellRange().GetMaxRow(), 14);

    const wxImage shot = SaveScreenshot(GridWindow());
    ASSERT_TRUE(shot.IsOk());
    EXPECT_EQ(PixelAt(shot, GridWindow(), 69, 34), kRed);
    EXPECT_EQ(PixelAt(shot, GridWindow(), 30, 47), kRed) << "line below the top-left row";
    const int lastBottom = 24 + (15 - endTopRow) * 24 - 1;
    EXPECT_EQ(PixelAt(shot, GridWindow(), 30, lastBottom), kRed) << "line below the last row";
    EXPECT_EQ(PixelAt(shot, GridWindow(), 3, 12), wxColour(240, 240, 240)) << "the header stays";

    ASSERT_TRUE(TurnWheel(GridWindow(), 10));
    EXPECT_EQ(grid.GetScrollPos32(SB_VERT), 0);
    EXPECT_EQ(grid.GetTopleftNonFixedCell(), CKuCellID(1, 0));
}

} // namespace
