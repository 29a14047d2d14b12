// The descriptor-driven sheets as a user runs them on the default project:
// opened from the project tree (or, for the one without a tree entry, by its
// command), a value typed into a page's grid and confirmed, then OK hands
// the copy back, redraws the picture shown in the main view and marks the
// document modified; Cancel leaves the project and the picture as they were
// although the sheet's copy had taken the edit. And a dimension
// value edited in the main view's sketch, which redraws, refills the
// properties pane and marks the document modified.
#include "CGirderDeskApp.h"
#include "CGirderDeskDoc.h"
#include "CGirderDeskView.h"
#include "CItemView.h"
#include "CKgBlockRecord.h"
#include "CKgDatabase.h"
#include "CKgDimension.h"
#include "CKgEditValueDlg.h"
#include "CKgSketchItem.h"
#include "CKgSketchWnd.h"
#include "CKgWxWindow.h"
#include "CKxGridParamItem.h"
#include "CKxGridTabGrid.h"
#include "CKxGridTabPage.h"
#include "CKxGridTabSheet.h"
#include "CKxProject.h"
#include "CKxProjectFile.h"
#include "CKxZeroSheet.h"
#include "CMainFrame.h"
#include "COutputWnd.h"
#include "CPictView.h"
#include "CPropertiesWnd.h"
#include "DefaultDesk.h"
#include "GridPicks.h"
#include "GirderDeskIds.h"
#include "ModalDriver.h"
#include "RibbonClicks.h"
#include "Screenshot.h"
#include "ShownDesk.h"
#include "Simulate.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/combo.h>
#include <wx/glcanvas.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{
using deskgui::Settle;

// The descriptor sheet on screen; null when none.
CKxGridTabSheet* ShownSheet()
{
    for (wxWindow* top : wxTopLevelWindows)
        if (auto* sheet = dynamic_cast<CKxGridTabSheet*>(top); sheet && sheet->IsShownOnScreen())
            return sheet;
    return nullptr;
}

// The dimension text of the sketch item with that key; "(none)" without one.
std::wstring SketchText(CKgSketchWnd* sketch, const wchar_t* key)
{
    for (int i = 0; i < sketch->GetSketchItemCount(); ++i)
        if (sketch->GetSketchItem(i)->m_key == key)
        {
            const wchar_t* t = sketch->GetSketchItem(i)->m_dimension->DimText();
            return t ? t : L"";
        }
    return L"(none)";
}

class ParamSheets : public deskgui::DefaultDesk
{
protected:
    void SetUp() override
    {
        DefaultDesk::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_FALSE(doc->IsModified());
    }

    // drive runs inside the sheet's modal loop and must close it.
    static ModalDriver::Script SheetScript(std::function<void(CKxGridTabSheet&)> drive)
    {
        return [drive = std::move(drive)](wxDialog& shown)
        {
            auto* sheet = dynamic_cast<CKxGridTabSheet*>(&shown);
            ASSERT_NE(sheet, nullptr);
            drive(*sheet);
        };
    }
    static bool IsSheet(const wxDialog& shown) { return dynamic_cast<const CKxGridTabSheet*>(&shown) != nullptr; }
    // A double click on the project tree's entry; the sheet runs inside it.
    void OpenFromTree(const wchar_t* entry, std::function<void(CKxGridTabSheet&)> drive)
    {
        ModalDriver driver(SheetScript(std::move(drive)), IsSheet);
        DoubleClickLeaf(entry);
        if (HasFatalFailure())
            return;
        EXPECT_TRUE(WaitUntil([&] { return driver.Driven(); })) << "no sheet opened";
        Settle();
    }
    // The command sent as the menu does.
    void OpenByCommand(int id, std::function<void(CKxGridTabSheet&)> drive)
    {
        ModalDriver driver(SheetScript(std::move(drive)), IsSheet);
        wxCommandEvent command(wxEVT_MENU, id);
        frame->ProcessWindowEvent(command);
        EXPECT_TRUE(driver.Driven()) << "no sheet opened";
        Settle();
    }

    // Types text into a row of the page's grid and confirms it with Enter.
    static void Type(CKxGridTabPage* page, const wchar_t* row, const wchar_t* text)
    {
        CKxGridTabGrid* grid = page->Grid();
        wxPGProperty* property = grid->PropertyOf(grid->Rows().FindRow(row));
        ASSERT_NE(property, nullptr) << CString(row).ToUtf8();
        grid->EnsureVisible(property);
        grid->SelectProperty(property, true);
        Settle();
        auto* editor = dynamic_cast<wxTextCtrl*>(grid->GetEditorControl());
        ASSERT_NE(editor, nullptr);
        MovePointerOnto(editor);
        editor->SetFocus();
        editor->SelectAll();
        Settle();
        wxUIActionSimulator sim;
        sim.Text(wxString(text).utf8_str());
        Settle();
        sim.Char(WXK_RETURN);
        Settle();
    }
    // The text in the grid's open editor; "(none)" without one.
    static std::wstring EditorText(CKxGridTabPage* page)
    {
        auto* editor = dynamic_cast<wxTextCtrl*>(page->Grid()->GetEditorControl());
        return editor ? editor->GetValue().ToStdWstring() : L"(none)";
    }
    static std::wstring RowText(CKxGridTabPage* page, const wchar_t* row)
    {
        CKxGridTabGrid* grid = page->Grid();
        wxPGProperty* property = grid->PropertyOf(grid->Rows().FindRow(row));
        return property ? property->GetValueAsString().ToStdWstring() : L"(none)";
    }
    static void Press(wxDialog& sheet, int id)
    {
        auto* button = dynamic_cast<wxButton*>(sheet.FindWindow(id));
        ASSERT_NE(button, nullptr);
        ClickOn(button);
        Settle();
    }

    // The project as its file holds it: equal bytes, equal project.
    std::string ProjectBytes()
    {
        const std::filesystem::path file = env.folder / "snapshot.bxp";
        CKxProject copy = doc->Project();
        EXPECT_EQ(CKxProjectFile::WriteFile(CString::FromUtf8(file.string()), &copy), CKxProjectFile::FileOk);
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(ParamSheets, ZeroBlockValueTypedThenOkReachesTheProject)
{
    deskgui::ShownSketch before;
    ASSERT_NO_FATAL_FAILURE(before = deskgui::ShowPictureNow(frame, L"零号块构造"));
    frame->OutputPane()->CheckList()->Clear();
    OpenFromTree(L"墩顶零号块",
                 [](CKxGridTabSheet& sheet)
                 {
                     EXPECT_EQ(sheet.GetTitle(), L"零号块构造");
                     ASSERT_EQ(sheet.GetPageCount(), 1);
                     EXPECT_EQ(sheet.TabCtrl()->GetPageText(0), L"零号块");
                     CKxGridTabPage* page = sheet.GetPage(0);
                     EXPECT_TRUE(page->IsShownOnScreen());
                     ASSERT_NE(page->SketchWnd(), nullptr);
                     EXPECT_GT(page->SketchWnd()->Database()->GetEntityCount(), 0) << "the sketch is drawn";
                     EXPECT_EQ(SketchText(page->SketchWnd(), L"h0"), L"0.5") << "bound to the copy's values at once";
                     EXPECT_EQ(RowText(page, L"零号块轮廓/顶板厚度"), L"0.5");
                     MovePointerOff(&sheet);
                     EXPECT_TRUE(LooksLike("golden/zero_block_sheet.png", SaveScreenshot(&sheet, "opened")));
                     Type(page, L"零号块轮廓/顶板厚度", L"0.65");
                     EXPECT_EQ(RowText(page, L"零号块轮廓/顶板厚度"), L"0.65");
                     EXPECT_EQ(SketchText(page->SketchWnd(), L"h0"), L"0.65") << "redrawn with the copy's values";
                     SaveScreenshot(&sheet, "top_thickness_typed");
                     Press(sheet, wxID_OK);
                 });
    EXPECT_EQ(ShownSheet(), nullptr);
    EXPECT_DOUBLE_EQ(doc->Project().m_Contour.m_ZeroBlock.m_dTopThick, 0.65);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_GT(frame->OutputPane()->CheckList()->GetCount(), 0u) << "the check report is refilled";
    SaveScreenshot(frame, "zero_block_after_ok");
    deskgui::ExpectSketchOfProject(frame, L"零号块构造", before, true);
}

TEST_F(ParamSheets, AValueThatDoesNotReadKeepsTheSheetOpenWithTheRowSelected)
{
    const std::string before = ProjectBytes();
    bool mended = false;
    OpenFromTree(L"墩顶零号块",
                 [&](CKxGridTabSheet& sheet)
                 {
                     auto* zero = dynamic_cast<CKxZeroSheet*>(&sheet);
                     ASSERT_NE(zero, nullptr);
                     CKxGridTabPage* page = sheet.GetPage(0);
                     CKxGridTabGrid* grid = page->Grid();
                     wxPGProperty* thickness = grid->PropertyOf(grid->Rows().FindRow(L"零号块轮廓/顶板厚度"));
                     // Confirmed with Enter: refused, the text kept in its row.
                     Type(page, L"零号块轮廓/顶板厚度", L"abc");
                     EXPECT_EQ(EditorText(page), L"abc") << "what the user typed is lost";
                     EXPECT_EQ(grid->GetSelection(), thickness);
                     ASSERT_FALSE(sink.Messages().empty()) << "nothing was said";
                     EXPECT_EQ(sink.Messages().back().text, L"顶板厚度：“abc”不是数字，保留原值。");
                     EXPECT_DOUBLE_EQ(zero->m_objZeroBlock.m_dTopThick, 0.5);
                     SaveScreenshot(&sheet, "refused_row");
                     // Another row cannot be chosen while it holds the text.
                     grid->SelectProperty(grid->PropertyOf(grid->Rows().FindRow(L"零号块轮廓/底板厚度")), true);
                     Settle();
                     EXPECT_EQ(grid->GetSelection(), thickness);
                     // OK keeps the sheet open on it.
                     Press(sheet, wxID_OK);
                     EXPECT_TRUE(sheet.IsModal()) << "the sheet closed over a value that does not read";
                     EXPECT_TRUE(ProjectBytes() == before);
                     EXPECT_FALSE(doc->IsModified());
                     EXPECT_EQ(EditorText(page), L"abc");
                     EXPECT_EQ(grid->GetSelection(), thickness);
                     // Mended in its row without Enter: OK takes it.
                     auto* editor = dynamic_cast<wxTextCtrl*>(grid->GetEditorControl());
                     ASSERT_NE(editor, nullptr);
                     editor->SetFocus();
                     editor->SelectAll();
                     Settle();
                     wxUIActionSimulator().Text("0.7");
                     EXPECT_TRUE(WaitUntil([&] { return editor->GetValue() == "0.7"; }, std::chrono::seconds(10)));
                     Press(sheet, wxID_OK);
                     mended = !sheet.IsModal();
                     if (!mended)
                         Press(sheet, wxID_CANCEL);
                 });
    EXPECT_TRUE(mended) << "the mended sheet did not close";
    EXPECT_DOUBLE_EQ(doc->Project().m_Contour.m_ZeroBlock.m_dTopThick, mended ? 0.7 : 0.5);
    EXPECT_EQ(ProjectBytes() == before, !mended);
}

TEST_F(ParamSheets, ZeroBlockCancelLeavesTheProject)
{
    const std::string before = ProjectBytes();
    OpenFromTree(L"墩顶零号块",
                 [](CKxGridTabSheet& sheet)
                 {
                     auto* zero = dynamic_cast<CKxZeroSheet*>(&sheet);
                     ASSERT_NE(zero, nullptr);
                     CKxGridTabPage* page = sheet.GetPage(0);
                     const int hollow = page->SketchWnd()->Database()->GetEntityCount();
                     Type(page, L"零号块轮廓/顶板厚度", L"0.9");
                     EXPECT_DOUBLE_EQ(zero->m_objZeroBlock.m_dTopThick, 0.9) << "the copy takes the edit at once";
                     EXPECT_EQ(page->SketchWnd()->Database()->GetEntityCount(), hollow);
                     CKxGridTabGrid* grid = page->Grid();
                     grid->ChangePropertyValue(grid->PropertyOf(grid->Rows().FindRow(L"零号块轮廓/零号块类型")),
                                               wxString(L"实心截面"));
                     Settle();
                     EXPECT_EQ(zero->m_objZeroBlock.m_iZeroBlockType, 1);
                     EXPECT_NE(page->SketchWnd()->Database()->GetEntityCount(), hollow) << "the solid block drawn";
                     SaveScreenshot(&sheet, "solid_chosen");
                     Press(sheet, wxID_CANCEL);
                 });
    EXPECT_EQ(ShownSheet(), nullptr);
    EXPECT_EQ(doc->Project().m_Contour.m_ZeroBlock.m_iZeroBlockType, 0);
    EXPECT_TRUE(ProjectBytes() == before);
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(ParamSheets, ZeroBlockOkWithoutChangeStillMarksModified)
{
    const std::string before = ProjectBytes();
    OpenByCommand(kIdZeroBlockSheet, [](CKxGridTabSheet& sheet) { Press(sheet, wxID_OK); });
    EXPECT_TRUE(ProjectBytes() == before);
    EXPECT_TRUE(doc->IsModified());
}

// One sheet of the table: where it is opened, what it shows, and a value
// typed on one of its pages with the project field that takes it on OK.
struct SheetRow
{
    const char* name;
    const wchar_t* treeEntry; // null: opened by its command only
    int command;
    const wchar_t* title;
    std::vector<const wchar_t*> tabs;
    int page; // the page edited, -1 for none
    const wchar_t* row;
    const wchar_t* typed;
    double (*field)(const CKxProject&);
    double expected;
    const wchar_t* picture = nullptr; // shown in the main view, drawing the field; null: none
};

class EverySheet : public ParamSheets, public testing::WithParamInterface<SheetRow>
{
protected:
    void Open(std::function<void(CKxGridTabSheet&)> drive)
    {
        if (GetParam().treeEntry)
            OpenFromTree(GetParam().treeEntry, std::move(drive));
        else
            OpenByCommand(GetParam().command, std::move(drive));
    }
    // Checks what the sheet shows, types the row's value (its page chosen
    // first, then the first tab again, so the edit is on a page left), and
    // saves a screenshot of every page.
    static void ShowAndEdit(CKxGridTabSheet& sheet, const std::string& shot)
    {
        const SheetRow& r = GetParam();
        EXPECT_EQ(sheet.GetTitle(), wxString(r.title));
        ASSERT_EQ(sheet.GetPageCount(), static_cast<int>(r.tabs.size()));
        ASSERT_EQ(sheet.TabCtrl()->GetPageCount(), r.tabs.size());
        for (size_t i = 0; i < r.tabs.size(); ++i)
            EXPECT_EQ(sheet.TabCtrl()->GetPageText(i), wxString(r.tabs[i]));
        if (r.tabs.empty())
        {
            SaveScreenshot(&sheet, shot);
            return;
        }
        EXPECT_EQ(sheet.TabCtrl()->GetSelection(), 0);
        EXPECT_TRUE(sheet.GetPage(0)->IsShownOnScreen()) << "the first tab is shown at once";
        for (int i = static_cast<int>(r.tabs.size()) - 1; i >= 0; --i)
        {
            sheet.TabCtrl()->SetSelection(static_cast<size_t>(i));
            Settle();
            CKxGridTabPage* page = sheet.GetPage(i);
            EXPECT_TRUE(page->IsShownOnScreen());
            EXPECT_GT(page->Grid()->Rows().GetRowCount(), 0);
            ASSERT_NE(page->SketchWnd(), nullptr);
            EXPECT_GT(page->SketchWnd()->Database()->GetEntityCount(), 0) << "page " << i << " has a sketch";
            SaveScreenshot(&sheet, shot + "_page" + std::to_string(i));
            if (i == r.page)
            {
                Type(page, r.row, r.typed);
                EXPECT_EQ(RowText(page, r.row), std::wstring(r.typed));
                const CKxGridRows& rows = page->Grid()->Rows();
                const CString symbol = rows.GetRow(rows.FindRow(r.row)).item->m_strSymbol;
                if (!symbol.IsEmpty() && SketchText(page->SketchWnd(), symbol.GetString()) != L"(none)")
                {
                    EXPECT_EQ(SketchText(page->SketchWnd(), symbol.GetString()), std::wstring(r.typed))
                        << "its dimension shows the value typed";
                }
            }
        }
    }
};

TEST_P(EverySheet, OkHandsTheEditBack)
{
    const wchar_t* picture = GetParam().picture;
    deskgui::ShownSketch before;
    if (picture)
    {
        ASSERT_NO_FATAL_FAILURE(before = deskgui::ShowPictureNow(frame, picture));
        SaveScreenshot(frame, "picture_before_ok");
    }
    frame->OutputPane()->CheckList()->Clear();
    Open(
        [](CKxGridTabSheet& sheet)
        {
            ShowAndEdit(sheet, "ok");
            Press(sheet, wxID_OK);
        });
    EXPECT_EQ(ShownSheet(), nullptr);
    if (GetParam().field)
    {
        EXPECT_DOUBLE_EQ(GetParam().field(doc->Project()), GetParam().expected);
    }
    EXPECT_TRUE(doc->IsModified()) << "OK counts as a change";
    EXPECT_GT(frame->OutputPane()->CheckList()->GetCount(), 0u);
    if (picture)
    {
        SaveScreenshot(frame, "picture_after_ok");
        deskgui::ExpectSketchOfProject(frame, picture, before, true);
    }
}

TEST_P(EverySheet, CancelLeavesTheProject)
{
    const wchar_t* picture = GetParam().picture;
    deskgui::ShownSketch shown;
    if (picture)
    {
        ASSERT_NO_FATAL_FAILURE(shown = deskgui::ShowPictureNow(frame, picture));
    }
    const std::string before = ProjectBytes();
    Open(
        [](CKxGridTabSheet& sheet)
        {
            ShowAndEdit(sheet, "cancel");
            Press(sheet, wxID_CANCEL);
        });
    EXPECT_EQ(ShownSheet(), nullptr);
    EXPECT_TRUE(ProjectBytes() == before);
    EXPECT_FALSE(doc->IsModified());
    if (picture)
        deskgui::ExpectSketchOfProject(frame, picture, shown, false);
}

const SheetRow kSheets[] = {
    {"SideSpanCast",
     L"边跨现浇段",
     kIdSideCastSheet,
     L"边跨现浇段",
     {L"现浇段"},
     0,
     L"端横梁/横梁宽度",
     L"2.2",
     [](const CKxProject& p) { return p.m_Contour.m_SideSpanCast.m_dCrossBeamWidth; },
     2.2,
     L"边跨现浇段"},
    {"MidSpanDiaphragm",
     L"跨中横隔板",
     kIdMidSpanDiapSheet,
     L"跨中横隔板设置",
     {L"横隔板"},
     0,
     L"横隔板信息/跨中横隔板宽度",
     L"0.45",
     [](const CKxProject& p) { return p.m_Contour.m_MidSpanDiaphragm.m_dWidth; },
     0.45},
    {"SteelPublic",
     L"梁段等钢筋",
     kIdSteelPublicSheet,
     L"钢筋公用设置",
     {L"保护层", L"纵向钢筋", L"横向钢筋", L"其他钢筋"},
     0,
     L"通用/顶板顶层",
     L"0.045",
     [](const CKxProject& p) { return p.m_Steel.m_SteelGeneral.m_Protection.m_dTopSlabTopCover; },
     0.045,
     L"保护层"},
    {"SteelPublicPageLeft",
     L"梁段等钢筋",
     kIdSteelPublicSheet,
     L"钢筋公用设置",
     {L"保护层", L"纵向钢筋", L"横向钢筋", L"其他钢筋"},
     3,
     L"钢筋网信息/钢筋间距",
     L"0.15",
     [](const CKxProject& p) { return p.m_Steel.m_SteelGeneral.m_Fabric.m_dSpace; },
     0.15},
    {"SteelCast", nullptr, kIdSteelCastSheet, L"现浇段钢筋", {}, -1, nullptr, nullptr, nullptr, 0.0},
    {"SteelEnd",
     L"端横梁钢筋",
     kIdSteelEndSheet,
     L"端横梁钢筋设置",
     {L"端横梁"},
     0,
     L"支座钢筋网/钢筋间距",
     L"0.12",
     [](const CKxProject& p) { return p.m_Steel.m_SteelCross.m_SupportSteelNet.m_dSpace; },
     0.12,
     L"端横梁钢筋"},
    {"SteelMid",
     L"横隔板钢筋",
     kIdSteelMidSheet,
     L"跨中横隔板钢筋设置",
     {L"横隔板"},
     0,
     L"钢筋间距/竖筋间距",
     L"0.2",
     [](const CKxProject& p) { return p.m_Steel.m_DiaphragmSteel.m_dVertTransSpace; },
     0.2,
     L"横隔板钢筋"},
    {"SteelSet",
     L"支座钢筋网",
     kIdSteelSetSheet,
     L"零号块支座钢筋网设置",
     {L"钢筋网"},
     0,
     L"支座钢筋网/钢筋间距",
     L"0.12",
     [](const CKxProject& p) { return p.m_Steel.m_SupportSteelNet.m_dSpace; },
     0.12},
};

INSTANTIATE_TEST_SUITE_P(Sheets, EverySheet, testing::ValuesIn(kSheets),
                         [](const testing::TestParamInfo<SheetRow>& info) { return std::string(info.param.name); });

// Typed into a choice row (its drop-down's own field) and into a number row
// out of its range: each refused naming the row, what was typed and, for a
// number, the range; the text stays in the row.
TEST_F(ParamSheets, RefusalsNameTheTextTypedAndTheRange)
{
    // The refused text is still in the editor as Cancel closes the sheet:
    // the grid must not confirm it once its own part is destroyed (its
    // handlers would read rows that are gone).
    int changesWhileDestroyed = 0;
    OpenByCommand(kIdSteelPublicSheet,
                  [&](CKxGridTabSheet& sheet)
                  {
                      CKxGridTabPage* other = sheet.GetPage(3);
                      sheet.TabCtrl()->SetSelection(3);
                      Settle();
                      CKxGridTabGrid* grid = other->Grid();
                      wxPGProperty* grade = grid->PropertyOf(grid->Rows().FindRow(L"混凝土/混凝土标号"));
                      ASSERT_NE(grade, nullptr);
                      grid->EnsureVisible(grade);
                      grid->SelectProperty(grade, true);
                      Settle();
                      auto* combo = dynamic_cast<wxComboCtrl*>(grid->GetEditorControl());
                      ASSERT_NE(combo, nullptr);
                      ASSERT_NE(combo->GetTextCtrl(), nullptr);
                      combo->GetTextCtrl()->SetFocus();
                      combo->GetTextCtrl()->SelectAll();
                      Settle();
                      wxUIActionSimulator sim;
                      sim.Text("55x");
                      Settle();
                      sim.Char(WXK_RETURN);
                      Settle();
                      ASSERT_FALSE(sink.Messages().empty());
                      EXPECT_EQ(sink.Messages().back().text, L"混凝土标号：“55x”不是可选的值，保留原值。");
                      SaveScreenshot(&sheet, "refused_choice");

                      sheet.TabCtrl()->SetSelection(0);
                      Settle();
                      CKxGridTabPage* covers = sheet.GetPage(0);
                      Type(covers, L"通用/顶板顶层", L"-0.02");
                      ASSERT_FALSE(sink.Messages().empty());
                      EXPECT_EQ(sink.Messages().back().text, L"顶板顶层：“-0.02”不在范围(0,1000)内，保留原值。");
                      EXPECT_EQ(EditorText(covers), L"-0.02") << "what the user typed is lost";
                      SaveScreenshot(&sheet, "refused_range");
                      covers->Grid()->Bind(wxEVT_PG_CHANGING,
                                           [&](wxPropertyGridEvent& event)
                                           {
                                               if (!dynamic_cast<CKxGridTabGrid*>(event.GetEventObject()))
                                                   ++changesWhileDestroyed;
                                               event.Skip();
                                           });
                      Press(sheet, wxID_CANCEL);
                  });
    EXPECT_EQ(changesWhileDestroyed, 0) << "the grid's destruction confirmed the text left in the editor";
    EXPECT_FALSE(doc->IsModified());
}

// Every choice row of a sheet's grids: each option picked from its
// drop-down is the value its field holds, and nothing is refused.
struct ChoiceSheet
{
    const char* name;
    int command;
};

class ChoiceRowsOfEverySheet : public ParamSheets, public testing::WithParamInterface<ChoiceSheet>
{
};

TEST_P(ChoiceRowsOfEverySheet, TakeEachOptionPicked)
{
    int grids = 0;
    int picks = 0;
    std::vector<deskgui::PickFault> faults;
    ModalDriver driver(
        [&](wxDialog& sheet)
        {
            std::vector<CKxGridTabGrid*> found;
            deskgui::FindGrids(&sheet, found);
            grids = static_cast<int>(found.size());
            for (CKxGridTabGrid* grid : found)
            {
                deskgui::TurnToPage(grid);
                picks += deskgui::PickEveryOption(grid, faults);
            }
            SaveScreenshot(&sheet, "every_option_picked");
            Press(sheet, wxID_CANCEL);
        });
    wxCommandEvent command(wxEVT_MENU, GetParam().command);
    frame->ProcessWindowEvent(command);
    EXPECT_TRUE(driver.Driven()) << "no sheet opened";
    Settle();
    EXPECT_GT(grids, 0);
    EXPECT_GT(picks, 0) << "no choice row";
    for (const deskgui::PickFault& fault : faults)
        ADD_FAILURE() << fault.row << ": picked " << fault.option << ", holds " << fault.shown;
    for (const auto& message : sink.Messages())
        ADD_FAILURE() << "said: " << message.text.ToUtf8();
}

// The sheets whose grids hold choice rows (the side-span cast sheet and the
// tendon basic sheet's grid hold numbers only).
const ChoiceSheet kChoiceSheets[] = {
    {"StandardSection", kIdStandardSection}, {"ZeroBlock", kIdZeroBlockSheet},
    {"MidSpanDiaphragm", kIdMidSpanDiapSheet}, {"SteelPublic", kIdSteelPublicSheet},
    {"SteelEnd", kIdSteelEndSheet},          {"SteelMid", kIdSteelMidSheet},
    {"SteelSet", kIdSteelSetSheet},
};

INSTANTIATE_TEST_SUITE_P(Sheets, ChoiceRowsOfEverySheet, testing::ValuesIn(kChoiceSheets),
                         [](const testing::TestParamInfo<ChoiceSheet>& info) { return std::string(info.param.name); });

// The zero-block rebar command has no sheet and stays disabled.
TEST_F(ParamSheets, ZeroBlockRebarCommandStaysDisabled)
{
    wxUpdateUIEvent update(kIdZeroSteelSheet);
    update.SetEventObject(frame);
    frame->ProcessWindowEvent(update);
    EXPECT_TRUE(update.GetSetEnabled());
    EXPECT_FALSE(update.GetEnabled());
}

// The value dialog of the sketch answered: the text typed, OK.
void AnswerValueDialog(wxDialog& shown, const char* text)
{
    auto* dialog = dynamic_cast<CKgEditValueDlg*>(&shown);
    ASSERT_NE(dialog, nullptr);
    TypeInto(dialog->Edit(), text);
    dialog->EndModal(wxID_OK);
}

// The pixel of the dimension's text in the sketch's window (the view maps
// pixels to the world linearly); (-1, -1) without a dimension.
wxPoint PixelOf(CKgSketchWnd* sketch, const CKgDimension* dimension)
{
    if (!dimension)
        return wxPoint(-1, -1);
    const CKmPoint3d at = dimension->Text().TextPosition();
    const CKmPoint3d origin = sketch->GetViewPoint(CPoint(0, 0));
    const CKmPoint3d unit = sketch->GetViewPoint(CPoint(100, 100));
    return wxPoint(static_cast<int>((at.x - origin.x) / (unit.x - origin.x) * 100.0 + 0.5),
                   static_cast<int>((at.y - origin.y) / (unit.y - origin.y) * 100.0 + 0.5));
}

// The pixel of the dimension of the sketch item with that key.
wxPoint DimensionPixel(CKgSketchWnd* sketch, const wchar_t* key)
{
    const CKgDimension* dimension = nullptr;
    for (int i = 0; i < sketch->GetSketchItemCount(); ++i)
        if (sketch->GetSketchItem(i)->m_key == key)
            dimension = sketch->GetSketchItem(i)->m_dimension;
    return PixelOf(sketch, dimension);
}

// The dimension drawn in the sketch that shows this text, with or without a
// sketch item; null without one.
const CKgDimension* DrawnDimension(CKgSketchWnd* sketch, const wchar_t* text)
{
    const CKgBlockRecord* space = sketch->Database()->ModelSpace();
    for (int i = 0; i < space->GetEntityCount(); ++i)
        if (const auto* d = dynamic_cast<const CKgDimension*>(space->EntityAt(i)))
            if (d->DimText() && std::wstring(d->DimText()) == text)
                return d;
    return nullptr;
}

TEST_F(ParamSheets, DimensionValueEditedInTheSketchRedrawsAndMarksModified)
{
    // The standard section chosen in the picture pane: "W" shows the deck width.
    CPictView* pictures = frame->PicturePane();
    const wxTreeItemId picture = pictures->FindItem(L"标准横断面");
    ASSERT_TRUE(picture.IsOk());
    pictures->Tree()->EnsureVisible(picture);
    Settle();
    deskgui::ActivateItem(pictures->Tree(), picture);
    ASSERT_EQ(deskgui::MainView()->CurrentItem(), 3);
    CKgSketchWnd* sketch = deskgui::MainView()->SketchWnd();
    EXPECT_EQ(SketchText(sketch, L"W"), L"11.75");
    CKxGridTabGrid* grid = frame->PropertiesPane()->Grid();
    const int row = grid->Rows().FindRow(L"断面轮廓/顶板宽度");
    ASSERT_GE(row, 0);

    ASSERT_NE(DimensionPixel(sketch, L"W"), wxPoint(-1, -1));
    wxWindow* canvas = frame->ViewHost()->FindWindow(kIdSketchWnd);
    ASSERT_NE(canvas, nullptr);

    frame->OutputPane()->CheckList()->Clear();
    ModalDriver driver([](wxDialog& shown) { AnswerValueDialog(shown, "12.5"); });
    // Aimed when the view's layout and zoom are done: a late resize of the
    // window moves the text.
    wxPoint pixel;
    deskgui::Click(
        canvas, [&] { return canvas->ClientToScreen((pixel = DimensionPixel(sketch, L"W")) + wxSize(2, -2)); }, true);
    ASSERT_TRUE(WaitUntil([&] { return driver.Driven(); }))
        << "the sketch's value dialog did not open at " << pixel.x << "," << pixel.y;
    EXPECT_DOUBLE_EQ(doc->Project().m_Contour.m_BoxGriderSection.m_dTopWidth, 12.5);
    EXPECT_EQ(SketchText(sketch, L"W"), L"12.5") << "redrawn and bound again";
    EXPECT_EQ(grid->PropertyOf(row)->GetValueAsString(), L"12.5") << "the pane shows the field";
    EXPECT_TRUE(doc->IsModified());
    EXPECT_GT(frame->OutputPane()->CheckList()->GetCount(), 0u);
    SaveScreenshot(frame, "deck_width_edited");
}
// The standard section's cross slope is drawn as a dimension that edits no
// field: a double click on it in the main view opens no value dialog (one
// that changed only the dimension's text and marked the project modified).
TEST_F(ParamSheets, DimensionWithoutAFieldInTheMainSketchOffersNoEdit)
{
    deskgui::ShowPicture(frame, L"标准横断面");
    ASSERT_EQ(deskgui::MainView()->CurrentItem(), 3);
    CKgSketchWnd* sketch = deskgui::MainView()->SketchWnd();
    ASSERT_NE(DrawnDimension(sketch, L"i1%"), nullptr);
    wxWindow* canvas = frame->ViewHost()->FindWindow(kIdSketchWnd);
    ASSERT_NE(canvas, nullptr);

    struct Seen
    {
        std::shared_ptr<bool> doubleClicked = std::make_shared<bool>(false);
        wxWindow* host = nullptr;
        void On(CKgNotifyEvent& event)
        {
            event.Skip();
            if (event.Code() == kKgNotifyDoubleClick)
                host->CallAfter([seen = doubleClicked] { *seen = true; }); // after every handler
        }
    } seen{.host = frame->ViewHost()};
    frame->ViewHost()->Bind(KG_EVT_NOTIFY, &Seen::On, &seen, kIdSketchWnd);
    ModalDriver driver([](wxDialog& shown) { AnswerValueDialog(shown, "0.03"); });
    deskgui::Click(
        canvas,
        [&] { return canvas->ClientToScreen(PixelOf(sketch, DrawnDimension(sketch, L"i1%")) + wxSize(2, -2)); },
        true);
    const bool handled = WaitUntil([&] { return *seen.doubleClicked; });
    frame->ViewHost()->Unbind(KG_EVT_NOTIFY, &Seen::On, &seen, kIdSketchWnd);
    ASSERT_TRUE(handled) << "the double click did not reach the sketch";
    EXPECT_FALSE(driver.Driven()) << "a value dialog opened for a dimension that edits no field";
    EXPECT_NE(DrawnDimension(sketch, L"i1%"), nullptr) << "the slope's symbol is still shown";
    EXPECT_FALSE(doc->IsModified());
}

// The top slab's thickness edited through its dimension in the zero block
// sheet's sketch: the outline beside the rows is drawn again from the edited
// value, as a typed row draws it, and typing the old value back gives the
// old outline.
TEST_F(ParamSheets, ADimensionEditedInTheSheetRedrawsItsOutline)
{
    OpenFromTree(L"墩顶零号块",
                 [](CKxGridTabSheet& sheet)
                 {
                     CKxGridTabPage* page = sheet.GetPage(0);
                     CKgSketchWnd* sketch = page->SketchWnd();
                     ASSERT_NE(sketch, nullptr);
                     wxWindow* canvas = page->FindWindow(CKxGridTabPage::kIdSketch);
                     ASSERT_NE(canvas, nullptr);
                     const auto outline = [&] { return deskgui::ShownSketch::Of(sketch->Database()).boxes; };
                     // A typed value first: the outline of a thicker slab.
                     Type(page, L"零号块轮廓/顶板厚度", L"0.65");
                     const auto typed = outline();
                     ASSERT_NE(DimensionPixel(sketch, L"h0"), wxPoint(-1, -1));
                     ModalDriver value([](wxDialog& shown) { AnswerValueDialog(shown, "0.9"); });
                     deskgui::Click(
                         canvas, [&] { return canvas->ClientToScreen(DimensionPixel(sketch, L"h0") + wxSize(2, -2)); },
                         true);
                     ASSERT_TRUE(WaitUntil([&] { return value.Driven(); })) << "the sketch's value dialog did not open";
                     EXPECT_EQ(RowText(page, L"零号块轮廓/顶板厚度"), L"0.9");
                     const auto edited = outline();
                     EXPECT_NE(edited, typed) << "the outline still shows the thickness before the edit";
                     SaveScreenshot(&sheet, "top_thickness_0.9_from_the_sketch");
                     Type(page, L"零号块轮廓/顶板厚度", L"0.65");
                     EXPECT_EQ(outline(), typed) << "the old value typed back draws the old outline";
                     Type(page, L"零号块轮廓/顶板厚度", L"0.9");
                     EXPECT_EQ(outline(), edited) << "the typed value draws as the sketch's edit did";
                     Press(sheet, wxID_CANCEL);
                 });
    EXPECT_DOUBLE_EQ(doc->Project().m_Contour.m_ZeroBlock.m_dTopThick, 0.5);
}

// A row typed in the zero block sheet, then the same field edited through
// its dimension in the sheet's sketch: the rows show the dimension's value,
// and OK hands back that value, not the text typed before it.
TEST_F(ParamSheets, ADimensionEditedAfterTheRowIsTheValueOkHandsBack)
{
    OpenFromTree(L"墩顶零号块",
                 [](CKxGridTabSheet& sheet)
                 {
                     CKxGridTabPage* page = sheet.GetPage(0);
                     ASSERT_NE(page->SketchWnd(), nullptr);
                     Type(page, L"零号块轮廓/顶板厚度", L"0.65");
                     ASSERT_EQ(SketchText(page->SketchWnd(), L"h0"), L"0.65");
                     ASSERT_NE(DimensionPixel(page->SketchWnd(), L"h0"), wxPoint(-1, -1));
                     wxWindow* canvas = page->FindWindow(CKxGridTabPage::kIdSketch);
                     ASSERT_NE(canvas, nullptr);
                     ModalDriver value([](wxDialog& shown) { AnswerValueDialog(shown, "0.7"); });
                     wxPoint pixel;
                     deskgui::Click(
                         canvas,
                         [&]
                         {
                             pixel = DimensionPixel(page->SketchWnd(), L"h0");
                             return canvas->ClientToScreen(pixel + wxSize(2, -2));
                         },
                         true);
                     ASSERT_TRUE(WaitUntil([&] { return value.Driven(); }))
                         << "the sketch's value dialog did not open at " << pixel.x << "," << pixel.y;
                     EXPECT_EQ(SketchText(page->SketchWnd(), L"h0"), L"0.7");
                     EXPECT_EQ(RowText(page, L"零号块轮廓/顶板厚度"), L"0.7") << "the rows show the field";
                     SaveScreenshot(&sheet, "top_thickness_from_the_sketch");
                     Press(sheet, wxID_OK);
                 });
    EXPECT_EQ(ShownSheet(), nullptr);
    EXPECT_DOUBLE_EQ(doc->Project().m_Contour.m_ZeroBlock.m_dTopThick, 0.7);
}

// A dimension of a sheet's sketch double-clicked right after the sheet
// opened, before any row was typed: the value typed in its dialog goes into
// the row, the dimension shows it and OK hands it back.
struct FreshSketchEdit
{
    const char* name;
    const wchar_t* treeEntry;
    const wchar_t* row;
    const wchar_t* symbol;
    const char* typed;
    double (*field)(const CKxProject&);
    double expected;
};

class DimensionOfAFreshSheet : public ParamSheets, public testing::WithParamInterface<FreshSketchEdit>
{
};

TEST_P(DimensionOfAFreshSheet, TakesTheValueTypedInItsDialog)
{
    const FreshSketchEdit& r = GetParam();
    const std::wstring typed = wxString(r.typed).ToStdWstring();
    OpenFromTree(r.treeEntry,
                 [&](CKxGridTabSheet& sheet)
                 {
                     CKxGridTabPage* page = sheet.GetPage(0);
                     CKgSketchWnd* sketch = page->SketchWnd();
                     ASSERT_NE(sketch, nullptr);
                     wxWindow* canvas = page->FindWindow(CKxGridTabPage::kIdSketch);
                     ASSERT_NE(canvas, nullptr);
                     std::string keys;
                     for (int i = 0; i < sketch->GetSketchItemCount(); ++i)
                         keys += " " + CString(sketch->GetSketchItem(i)->m_key.c_str()).ToUtf8();
                     ASSERT_NE(DimensionPixel(sketch, r.symbol), wxPoint(-1, -1)) << "the sketch's dimensions:" << keys;
                     ModalDriver value([&](wxDialog& shown) { AnswerValueDialog(shown, r.typed); });
                     wxPoint pixel;
                     deskgui::Click(
                         canvas,
                         [&]
                         {
                             pixel = DimensionPixel(sketch, r.symbol);
                             return canvas->ClientToScreen(pixel + wxSize(2, -2));
                         },
                         true);
                     ASSERT_TRUE(WaitUntil([&] { return value.Driven(); }))
                         << "the sketch's value dialog did not open at " << pixel.x << "," << pixel.y;
                     SaveScreenshot(&sheet, std::string(r.name) + "_edited_in_the_fresh_sketch");
                     EXPECT_EQ(RowText(page, r.row), typed) << "the row does not show the dimension's value";
                     EXPECT_EQ(SketchText(sketch, r.symbol), typed);
                     Press(sheet, wxID_OK);
                 });
    EXPECT_EQ(ShownSheet(), nullptr);
    EXPECT_DOUBLE_EQ(r.field(doc->Project()), r.expected) << "the value typed in the dimension's dialog is lost";
    EXPECT_TRUE(doc->IsModified());
}

const FreshSketchEdit kFreshSketchEdits[] = {
    {"ZeroBlockTopSlab", L"墩顶零号块", L"零号块轮廓/顶板厚度", L"h0", "0.8",
     [](const CKxProject& p) { return p.m_Contour.m_ZeroBlock.m_dTopThick; }, 0.8},
    {"SideSpanArmThickening", L"边跨现浇段", L"悬臂信息/加厚高度", L"h2", "0.35",
     [](const CKxProject& p) { return p.m_Contour.m_SideSpanCast.m_dArmThickenHeigh; }, 0.35},
};

INSTANTIATE_TEST_SUITE_P(Sheets, DimensionOfAFreshSheet, testing::ValuesIn(kFreshSketchEdits),
                         [](const testing::TestParamInfo<FreshSketchEdit>& info) { return std::string(info.param.name); });
} // namespace
