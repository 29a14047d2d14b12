// The picture shown in GirderDesk's main view across a hand-made sheet: the
// sheet opened from the project tree and one value the picture draws changed.
// Cancel leaves the sketch as it was; OK redraws it at once, so it is the
// sketch a fresh draw of the picture gives, no longer the one before, and the
// properties pane shows the new value.
#include "CKuGridCtrl.h"
#include "CKxGridTabGrid.h"
#include "CKxLongStagSheet.h"
#include "CKxPertainSheet.h"
#include "CKxProjectInfoSheet.h"
#include "CKxStandardSectionSheet.h"
#include "CKxWebThickPage.h"
#include "CPropertiesWnd.h"
#include "GirderDeskIds.h"
#include "Screenshot.h"
#include "SheetDesk.h"

#include <wx/button.h>

#include <algorithm>
#include <string>

namespace
{
using sheetgui::ClickTab;
using sheetgui::TypeInto;

template <class T>
T* In(wxWindow* parent, int id)
{
    auto* window = dynamic_cast<T*>(parent->FindWindow(id));
    EXPECT_NE(window, nullptr) << id;
    return window;
}

// Clicks a cell of the grid and types text into it, ended by Enter.
void TypeIntoCell(CKuGridCtrl* grid, int row, int col, const char* text)
{
    RECT rect;
    ASSERT_TRUE(grid->GetCellRect(row, col, &rect));
    ClickAt(grid->GetWxWindow()->ClientToScreen(wxPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2)));
    ::Settle();
    wxUIActionSimulator sim;
    sim.Text(text);
    ::Settle();
    sim.Char(WXK_RETURN);
    ::Settle();
    EXPECT_EQ(grid->GetItemText(row, col), CString::FromUtf8(text));
}

void EditDeckWidth(wxDialog* sheet)
{
    auto* deck = In<wxTextCtrl>(sheet, CKxProjectInfoSheet::kIdDeckWidth);
    ASSERT_NE(deck, nullptr);
    ASSERT_EQ(deck->GetValue(), "11.75");
    TypeInto(deck, "12.5");
}

// Three cantilever segments of 4 m where the default has fourteen.
void EditSegments(wxDialog* sheet)
{
    ClickTab(In<wxNotebook>(sheet, CKxLongStagSheet::kIdTabs), 1);
    auto* expression = sheetgui::WaitForWindow<wxTextCtrl>(CKxLongStagSheet::kIdExpression);
    ASSERT_NE(expression, nullptr);
    TypeInto(expression, "3*4");
    ClickOn(sheet->FindWindow(CKxLongStagSheet::kIdApplySegments));
    EXPECT_EQ(dynamic_cast<CKxLongStagSheet*>(sheet)->Grid()->GetRowCount(), 4);
}

// The side web of the first section (the one the standard section draws).
void EditWebThickness(wxDialog* sheet)
{
    auto* section = dynamic_cast<CKxStandardSectionSheet*>(sheet);
    ASSERT_NE(section, nullptr);
    section->Tab()->SetSelection(2);
    ::Settle();
    CKuGridCtrl* webs = section->WebPage()->Grid();
    ASSERT_NE(webs, nullptr);
    ASSERT_NE(webs->GetItemText(1, 2), CString(L"0.9"));
    TypeIntoCell(webs, 1, 2, "0.9");
}

// The girder-end manhole's width.
void EditManholeWidth(wxDialog* sheet)
{
    auto* pertain = dynamic_cast<CKxPertainSheet*>(sheet);
    ASSERT_NE(pertain, nullptr);
    pertain->Tab()->SetSelection(1);
    ::Settle();
    auto* width = In<wxTextCtrl>(pertain->Tab()->GetPage(1), 1053);
    ASSERT_NE(width, nullptr);
    ASSERT_NE(width->GetValue(), "1.1");
    TypeInto(width, "1.1");
}

struct RedrawCase
{
    const char* name;
    const wchar_t* leaf;           // the project tree's leaf that opens the sheet
    int readyId;                   // a window of the sheet, on screen once it runs
    const wchar_t* picture;        // shown in the main view
    void (*edit)(wxDialog* sheet); // changes one value
    const wchar_t* paneRow;        // a row of the properties pane that shows it; null: none
    const wchar_t* paneText;
};

class SheetRedraw : public sheetgui::SheetDesk, public testing::WithParamInterface<RedrawCase>
{
protected:
    // Opens the sheet, changes its value and presses the button of id close.
    void EditAndClose(int close)
    {
        const RedrawCase& c = GetParam();
        OpenFromTree(c.leaf, c.readyId,
                     [&]
                     {
                         wxDialog* sheet = SheetOf(sheetgui::FindShownWindow<wxWindow>(c.readyId));
                         ASSERT_NE(sheet, nullptr);
                         c.edit(sheet);
                         ClickOn(sheet->FindWindow(close));
                     });
    }

    std::wstring PaneText() const
    {
        CKxGridTabGrid* grid = frame->PropertiesPane()->Grid();
        wxPGProperty* property = grid->PropertyOf(grid->Rows().FindRow(GetParam().paneRow));
        return property ? property->GetValueAsString().ToStdWstring() : L"(none)";
    }
};

TEST_P(SheetRedraw, CancelKeepsTheSketchOkRedrawsIt)
{
    const RedrawCase& c = GetParam();
    deskgui::ShownSketch before;
    ASSERT_NO_FATAL_FAILURE(before = deskgui::ShowPictureNow(frame, c.picture));
    const std::string shot = std::string(c.name) + "_";
    SaveScreenshot(frame, shot + "before");
    wxWindow* canvas = frame->ViewHost()->FindWindow(kIdSketchWnd);
    ASSERT_NE(canvas, nullptr);
    const wxImage shown = SaveScreenshot(canvas, shot + "sketch_before");

    EditAndClose(wxID_CANCEL);
    EXPECT_FALSE(doc->IsModified());
    deskgui::ExpectSketchOfProject(frame, c.picture, before, false);
    // Drawn as before on screen too, whatever windows the sheet had.
    const wxImage after = SaveScreenshot(canvas, shot + "sketch_after_cancel");
    EXPECT_TRUE(
        after.IsOk() && after.GetSize() == shown.GetSize() &&
        std::equal(after.GetData(), after.GetData() + after.GetWidth() * after.GetHeight() * 3, shown.GetData()))
        << "the sketch on screen changed";

    EditAndClose(wxID_OK);
    EXPECT_TRUE(doc->IsModified());
    SaveScreenshot(frame, shot + "after_ok");
    if (c.paneRow)
    {
        EXPECT_EQ(PaneText(), c.paneText) << "the properties pane shows the project";
    }
    deskgui::ExpectSketchOfProject(frame, c.picture, before, true);
}

const RedrawCase kCases[] = {
    {"ProjectInfo", L"项目信息", CKxProjectInfoSheet::kIdTabs, L"标准横断面", &EditDeckWidth, L"断面轮廓/顶板宽度",
     L"12.5"},
    {"LongStag", L"纵向分段", CKxLongStagSheet::kIdTabs, L"边跨平立面", &EditSegments, nullptr, nullptr},
    {"StandardSection", L"箱梁断面", CKxStandardSectionSheet::kIdTab, L"标准横断面", &EditWebThickness, nullptr,
     nullptr},
    {"Pertain", L"附属构造", CKxPertainSheet::kIdTab, L"梁端人洞", &EditManholeWidth, nullptr, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Sheets, SheetRedraw, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<RedrawCase>& info) { return std::string(info.param.name); });
} // namespace
