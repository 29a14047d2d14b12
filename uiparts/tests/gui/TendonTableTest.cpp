#include "CKuGridCtrl.h"
#include "CKuInPlaceEditor.h"
#include "KuWxDC.h"
#include "EventWait.h"
#include "Screenshot.h"
#include "Simulate.h"
#include "TendonTableFrame.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/dataobj.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdlib>

namespace
{
wxColour PixelAt(const wxImage& shot, wxWindow* window, int x, int y)
{
    const wxPoint screen = window->ClientToScreen(wxPoint(x, y));
    const wxPoint origin = window->GetScreenRect().GetTopLeft();
    const int px = screen.x - origin.x, py = screen.y - origin.y;
    if (!shot.IsOk() || px < 0 || py < 0 || px >= shot.GetWidth() || py >= shot.GetHeight())
        return wxNullColour;
    return wxColour(shot.GetRed(px, py), shot.GetGreen(px, py), shot.GetBlue(px, py));
}

// The focused window's control when it is one of class T.
template <class T>
T* Focused()
{
    for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
        if (auto* t = dynamic_cast<T*>(w))
            return t;
    return nullptr;
}

class TendonTableTest : public testing::Test
{
protected:
    TendonTableTest()
    {
        setenv("BOXGIRDER_REGISTRY_USER", (m_folder / "user.reg").c_str(), 1);
        m_frame = new TendonTableFrame(wxPoint(30, 30), wxSize(560, 180));
        m_frame->Show();
        m_frame->Raise();
        FlushWindow(m_frame);
    }
    ~TendonTableTest() override
    {
        m_frame->Destroy();
        FlushWindow(nullptr);
        unsetenv("BOXGIRDER_REGISTRY_USER");
    }

    CKuGridCtrl& Grid() { return m_frame->Grid(); }
    wxWindow* GridWindow() { return Grid().GetWxWindow(); }

    // The middle of a cell on the screen.
    wxPoint CellOnScreen(int row, int col)
    {
        RECT r;
        Grid().GetCellRect(row, col, &r);
        return GridWindow()->ClientToScreen(wxPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    }
    void ClickCell(int row, int col, int modifiers = wxMOD_NONE)
    {
        if (modifiers & wxMOD_SHIFT)
            m_sim.KeyDown(WXK_SHIFT);
        ClickAt(CellOnScreen(row, col));
        if (modifiers & wxMOD_SHIFT)
            m_sim.KeyUp(WXK_SHIFT);
        Settle();
    }

    TestFolder m_folder;
    TendonTableFrame* m_frame = nullptr;
    wxUIActionSimulator m_sim;
};

TEST_F(TendonTableTest, ShowsTheMergedHeaderAndTheReadOnlyCells)
{
    CKuGridCtrl& grid = Grid();
    EXPECT_EQ(grid.GetMergedRange(1, 4), CKuCellRange(1, 4, 1, 4));
    EXPECT_EQ(grid.GetMergedRange(0, 5), CKuCellRange(0, 3, 0, 5));
    EXPECT_EQ(grid.GetMergedRange(1, 0), CKuCellRange(0, 0, 1, 0));
    EXPECT_FALSE(grid.IsCellEditable(2, 5));
    EXPECT_TRUE(grid.IsComboBox(2, TendonTableFrame::SegmentColumn));
    const wxImage shot = SaveScreenshot(GridWindow());
    ASSERT_TRUE(shot.IsOk());
    RECT readOnly;
    grid.GetCellRect(2, 5, &readOnly);
    EXPECT_EQ(PixelAt(shot, GridWindow(), readOnly.left + 5, readOnly.top + 5), wxColour(172, 168, 153));
    RECT editable;
    grid.GetCellRect(2, 4, &editable);
    EXPECT_EQ(PixelAt(shot, GridWindow(), editable.right - 3, editable.bottom - 3), wxColour(255, 255, 224));
}

TEST_F(TendonTableTest, AUserPicksASegmentTypesAParameterTabsAndCopies)
{
    CKuGridCtrl& grid = Grid();
    const int seg = TendonTableFrame::SegmentColumn;
    ASSERT_EQ(grid.GetItemText(2, seg), CString(L"1"));

    // A click gives the cell the focus; a second click opens its list.
    ClickCell(2, seg);
    EXPECT_EQ(grid.GetFocusCell(), CKuCellID(2, seg));
    ClickCell(2, seg);
    auto* combo = Focused<wxComboBox>();
    ASSERT_NE(combo, nullptr) << "the drop-down editor has the focus";
    EXPECT_EQ(combo->GetCount(), 14u);
    EXPECT_EQ(combo->GetStringSelection(), "1");
    // Open the list with the pointer on its button and pick "3".
    bool dropped = false;
    combo->Bind(wxEVT_COMBOBOX_DROPDOWN, [&dropped](wxCommandEvent& event) { dropped = true, event.Skip(); });
    const wxRect box = combo->GetScreenRect();
    ClickAt(wxPoint(box.GetRight() - 8, box.y + box.height / 2));
    ASSERT_TRUE(WaitUntil([&] { return dropped; })) << "the list did not open";
    SaveScreenshot(m_frame, "open");
    m_sim.Char(WXK_DOWN);
    m_sim.Char(WXK_DOWN);
    m_sim.Char(WXK_RETURN);
    WaitUntil([&] { return m_frame->ChoiceCount() > 0; });
    EXPECT_EQ(m_frame->ChoiceCount(), 1);
    EXPECT_EQ(m_frame->ChoiceRow(), 2);
    EXPECT_EQ(m_frame->ChoiceColumn(), seg);
    EXPECT_EQ(m_frame->ChoiceText(), CString(L"3"));
    // Enter ends the edit with the chosen item.
    m_sim.MouseMove(CellOnScreen(2, seg));
    Settle();
    m_sim.Char(WXK_RETURN);
    WaitUntil([&] { return grid.GetInPlaceEditor() == nullptr; });
    EXPECT_EQ(grid.GetItemText(2, seg), CString(L"3"));
    EXPECT_EQ(grid.GetInPlaceEditor(), nullptr);

    // Typing into the h1 cell replaces its text; Tab stores it and moves on.
    ClickCell(2, 4);
    m_sim.Text("1.5");
    Settle();
    auto* edit = Focused<wxTextCtrl>();
    ASSERT_NE(edit, nullptr) << "the text editor has the focus";
    EXPECT_EQ(edit->GetValue(), "1.5");
    m_sim.Char(WXK_TAB);
    Settle();
    EXPECT_EQ(grid.GetItemText(2, 4), CString(L"1.5"));
    EXPECT_TRUE(grid.GetModified(2, 4));
    EXPECT_EQ(grid.GetFocusCell(), CKuCellID(2, 5));
    EXPECT_EQ(grid.GetInPlaceEditor(), nullptr) << "the next cell is read-only";

    // Shift+click spans a range; Ctrl+C copies it.
    ClickCell(3, 4, wxMOD_SHIFT);
    EXPECT_EQ(grid.GetSelectedCellRange(), CKuCellRange(2, 4, 3, 5));
    SaveScreenshot(GridWindow(), "selected");
    m_sim.Char('c', wxMOD_CONTROL);
    Settle();
    wxString copied;
    {
        wxClipboardLocker lock;
        ASSERT_TRUE(!!lock);
        wxTextDataObject data;
        ASSERT_TRUE(wxTheClipboard->GetData(data));
        copied = data.GetText();
    }
    EXPECT_EQ(copied, "1.5\t20\n0.35\t20");
}

TEST_F(TendonTableTest, PageTwoOfAPrintoutRendersIntoABitmap)
{
    CKuGridCtrl& grid = Grid();
    for (int t = 7; t <= 60; ++t)
    {
        const int row = grid.InsertRow(CString(std::to_wstring(t)));
        grid.SetRowHeight(row, TendonTableFrame::RowHeight);
        grid.SetItemText(row, 1, CString(L"T") + CString(std::to_wstring(t)));
        grid.SetItemText(row, 4, L"0.35");
    }
    const wxSize page(850, 1100);
    wxBitmap bitmap(page);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        auto printDC = CKuWxDC::ForPrinting(dc, page);
        CKuPrintInfo info;
        grid.OnBeginPrinting(printDC.get(), &info);
        ASSERT_GE(info.maxPage, 2);
        info.currentPage = 2;
        grid.OnPrint(printDC.get(), &info);
        const auto rows = grid.GetPrintPages()[1];
        EXPECT_GT(rows.first, 2);
        grid.OnEndPrinting(printDC.get(), &info);
    }
    const wxImage image = bitmap.ConvertToImage();
    const char* out = std::getenv("BOXGIRDER_TEST_OUT");
    const wxString folder = wxString(out ? out : ".") + "/screens";
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    ASSERT_TRUE(image.SaveFile(folder + "/TendonTableTest.PrintoutPage2.png", wxBITMAP_TYPE_PNG));
    // Ink in the header line, the heading rows and the footer; white margins.
    auto inkInRow = [&](int y)
    {
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) < 128)
                return true;
        return false;
    };
    int inkRows = 0;
    for (int y = 0; y < 80; ++y)
        inkRows += inkInRow(y);
    EXPECT_GT(inkRows, 0) << "header and headings at the top";
    int footerInk = 0;
    for (int y = 1000; y < 1100; ++y)
        footerInk += inkInRow(y);
    EXPECT_GT(footerInk, 0) << "footer at the bottom";
    for (int y = 0; y < 1100; y += 50)
        EXPECT_EQ(image.GetRed(2, y), 255) << "left margin at " << y;
}
} // namespace
