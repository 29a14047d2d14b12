// The tendon table dialogs opened from the project tree of GirderDesk on the
// default project: cells typed and chosen as a user does, rows appended,
// OK writing the family back and marking the project, Cancel leaving it.
#include "CKgDatabase.h"
#include "CKgDimension.h"
#include "CKgSketchWnd.h"
#include "CKxBundleDlgs.h"
#include "CKxExplain.h"
#include "CKxProject.h"
#include "DeskDialogs.h"
#include "Screenshot.h"
#include "Simulate.h"

#include <wx/uiaction.h>

namespace
{
constexpr int kFirstRow = 2; // grid row of the first tendon

void ClickCell(CKxPretensionBundleDlg& dialog, int row, int col)
{
    ClickGridCell(dialog.Grid(), row, col);
}

void TypeInCell(CKxPretensionBundleDlg& dialog, int row, int col, const char* text)
{
    TypeInGridCell(dialog.Grid(), row, col, text);
}

int DimensionColour(CKxPretensionBundleDlg& dialog, bool vertical, const wchar_t* text)
{
    CKgDatabase* database = dialog.Preview(vertical)->Database();
    const CKgDimension* dimension = database ? database->GetDimensionByText(text) : nullptr;
    return dimension ? dimension->ColorIndex() : -1;
}

double AntiZH1(const CKxStrandBundle& bundle)
{
    double h0 = 0, h1 = 0, r1 = 0, a = 0, l1 = 0;
    bundle.GetVParamAntiZ(h0, h1, r1, a, l1);
    return h1;
}
} // namespace

using BundleDialogs = DeskDialogs;

// "悬浇顶板束": the first tendon's elevation h1 typed, a row appended with the
// next key, "abc" refused by name; OK writes the family and marks the project.
TEST_F(BundleDialogs, TopPlateEditedAndAppendedThenOk)
{
    const CKxTopStrandSheet before = Project().m_Pretension.m_TopStrandSheet;
    const int count = before.GetSize();
    ASSERT_GT(count, 2);
    int largest = 0;
    for (int i = 0; i < count; ++i)
        largest = std::max(largest, before.m_aBundle[i].GetBundleKey());
    EXPECT_FALSE(doc->IsModified());

    OpenFromTree<CKxTopBundleDlg>(
        L"悬浇顶板束",
        [&](CKxTopBundleDlg& dialog)
        {
            EXPECT_EQ(dialog.GetTitle(), L"悬浇顶板束");
            CKuGridCtrl* grid = dialog.Grid();
            ASSERT_NE(grid, nullptr);
            ASSERT_EQ(grid->GetRowCount(), count + 2);
            EXPECT_EQ(grid->GetItemText(1, 5), L"h1");
            EXPECT_EQ(grid->GetItemText(kFirstRow, 3), L"类型二");
            EXPECT_EQ(grid->GetItemText(kFirstRow, 5), L"0.07");

            // The h1 cell: the elevation preview draws the anti-Z shape with
            // its "h1" in colour 3.
            ClickCell(dialog, kFirstRow, 5);
            EXPECT_EQ(dialog.GetShownType(true), 1);
            EXPECT_EQ(DimensionColour(dialog, true, L"h1"), 3);
            EXPECT_NE(DimensionColour(dialog, true, L"R1"), 3);
            MovePointerOff(&dialog);
            EXPECT_TRUE(LooksLike("golden/top_bundle_h1.png", SaveScreenshot(&dialog, "top_bundle_h1")));
            TypeInCell(dialog, kFirstRow, 5, "0.09");
            EXPECT_EQ(grid->GetItemText(kFirstRow, 5), L"0.09");
            EXPECT_EQ(dialog.Table().GetCellText(0, 5), L"0.09");

            // Not a number: refused with a message naming it.
            TypeInCell(dialog, kFirstRow + 1, 6, "abc");
            ASSERT_FALSE(sink.Messages().empty());
            EXPECT_NE(std::wstring(sink.Messages().back().text.str()).find(L"abc"), std::wstring::npos)
                << sink.Messages().back().text.ToUtf8();
            EXPECT_EQ(grid->GetItemText(kFirstRow + 1, 6), L"8");
            EXPECT_EQ(dialog.Table().GetCellText(1, 6), L"8");

            // A radius below 0: refused naming the field and its range, the
            // former radius kept.
            TypeInCell(dialog, kFirstRow + 1, 6, "-8");
            ASSERT_FALSE(sink.Messages().empty());
            EXPECT_EQ(sink.Messages().back().text, CString(L"第2行R1：“-8”不在范围(0,10000]内，保留原值。"));
            EXPECT_EQ(dialog.Table().GetCellText(1, 6), L"8");
            SaveScreenshot(&dialog, "top_bundle_radius_refused");

            ClickOn(dialog.FindWindow(CKxPretensionBundleDlg::kIdAppend));
            ASSERT_EQ(grid->GetRowCount(), count + 3);
            EXPECT_EQ(dialog.Table().GetRowKey(count), std::max(1001, largest + 1));
            EXPECT_EQ(grid->GetItemText(count + 2, 0), CString::FromUtf8(std::to_string(count + 1)));
            TypeInCell(dialog, count + 2, 1, "9");
            SaveScreenshot(&dialog, "top_bundle");
            ClickOn(dialog.FindWindow(wxID_OK));
        });

    const CKxTopStrandSheet& after = Project().m_Pretension.m_TopStrandSheet;
    ASSERT_EQ(after.GetSize(), count + 1);
    EXPECT_DOUBLE_EQ(AntiZH1(after.m_aBundle[0]), 0.09);
    EXPECT_DOUBLE_EQ(AntiZH1(after.m_aBundle[1]), AntiZH1(before.m_aBundle[1]));
    EXPECT_EQ(after.m_aBundle[count].GetBundleKey(), std::max(1001, largest + 1));
    EXPECT_EQ(after.m_aBundle[count].GetBundleNum(), 9);
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(after.m_aBundle[i].GetBundleKey(), before.m_aBundle[i].GetBundleKey()) << i;
    EXPECT_TRUE(doc->IsModified());
}

// Cancel after typing and appending leaves the family and the document as
// they were.
TEST_F(BundleDialogs, TopPlateCancelLeavesTheFamily)
{
    const CKxTopStrandSheet before = Project().m_Pretension.m_TopStrandSheet;
    OpenFromTree<CKxTopBundleDlg>(L"悬浇顶板束",
                                  [&](CKxTopBundleDlg& dialog)
                                  {
                                      TypeInCell(dialog, kFirstRow, 5, "0.5");
                                      EXPECT_EQ(dialog.Table().GetCellText(0, 5), L"0.5");
                                      ClickOn(dialog.FindWindow(CKxPretensionBundleDlg::kIdAppend));
                                      // "说明" shows the explanation over the table.
                                      ModalDriver explain(
                                          [](wxDialog& shown)
                                          {
                                              EXPECT_EQ(shown.GetTitle(), L"预应力参数说明");
                                              SaveScreenshot(&shown, "explain");
                                              shown.EndModal(wxID_OK);
                                          },
                                          [](const wxDialog& shown)
                                          { return dynamic_cast<const CKxExplain*>(&shown) != nullptr; });
                                      ClickOn(dialog.FindWindow(CKxPretensionBundleDlg::kIdExplain));
                                      EXPECT_TRUE(WaitUntil([&] { return explain.Driven(); }))
                                          << "说明 showed no explanation";
                                      ClickOn(dialog.FindWindow(wxID_CANCEL));
                                  });
    const CKxTopStrandSheet& after = Project().m_Pretension.m_TopStrandSheet;
    ASSERT_EQ(after.GetSize(), before.GetSize());
    EXPECT_DOUBLE_EQ(AntiZH1(after.m_aBundle[0]), AntiZH1(before.m_aBundle[0]));
    EXPECT_FALSE(doc->IsModified());
}

// "导入" on a top-plate table: "no_top.xls" and an .xlsx name are refused by
// name with the table unchanged, "No" to the question imports nothing; the
// ten rows of "tendons.xls" replace the table's rows (as the ribbon's import
// replaces the tables), with the next keys and a message saying what was
// imported; OK stores them and redraws the pier-top section shown.
TEST_F(BundleDialogs, TopPlateImportReplacesTheRows)
{
    deskgui::ShowPicture(frame, L"墩顶断面");
    const deskgui::ShownSketch shown = deskgui::ShownSketch::Now();
    ASSERT_GT(shown.entities, 0);
    const CKxTopStrandSheet before = Project().m_Pretension.m_TopStrandSheet;
    const int count = before.GetSize();
    int largest = 0;
    for (int i = 0; i < count; ++i)
        largest = std::max(largest, before.m_aBundle[i].GetBundleKey());
    std::string workbook;
    CKxPretensionBundleDlg::s_promptImportFile = [&](CString& path)
    {
        path = CString::FromUtf8(workbook);
        return true;
    };
    const std::string folder = GIRDERDESK_WORKBOOKS;
    OpenFromTree<CKxTopBundleDlg>(
        L"悬浇顶板束",
        [&](CKxTopBundleDlg& dialog)
        {
            CKuGridCtrl* grid = dialog.Grid();
            auto import = [&](const std::string& name, int answer)
            {
                workbook = folder + "/" + name;
                sink.Clear();
                sink.QueueAnswer(answer);
                ClickOn(dialog.FindWindow(CKxPretensionBundleDlg::kIdImport));
                ASSERT_FALSE(sink.Messages().empty());
                EXPECT_EQ(sink.Messages().front().text, CString(L"预应力表格数据已经存在，是否仍然需要导入？"));
            };
            import("tendons.xls", IDNO);
            EXPECT_EQ(grid->GetRowCount(), count + 2);
            import("no_top.xls", IDYES);
            ASSERT_EQ(sink.Messages().size(), 2u);
            EXPECT_NE(std::wstring(sink.Messages().back().text.str()).find(L"悬浇顶板束"), std::wstring::npos)
                << sink.Messages().back().text.ToUtf8();
            EXPECT_EQ(grid->GetRowCount(), count + 2);
            import("tendons.xlsx", IDYES);
            ASSERT_EQ(sink.Messages().size(), 2u);
            EXPECT_NE(std::wstring(sink.Messages().back().text.str()).find(L"xls"), std::wstring::npos);
            EXPECT_EQ(grid->GetRowCount(), count + 2);

            import("tendons.xls", IDYES);
            ASSERT_EQ(sink.Messages().size(), 2u);
            EXPECT_EQ(sink.Messages().back().title, CString(L"导入完成"));
            EXPECT_NE(sink.Messages().back().text.Find(L"导入钢束10根"), -1) << sink.Messages().back().text.ToUtf8();
            ASSERT_EQ(grid->GetRowCount(), 10 + 2) << "exactly the worksheet's rows";
            EXPECT_EQ(grid->GetItemText(kFirstRow, 1), L"1");
            EXPECT_EQ(grid->GetItemText(kFirstRow + 9, 1), L"y");
            for (int i = 0; i < 10; ++i)
                EXPECT_EQ(dialog.Table().GetRowKey(i), std::max(1001, largest + 1) + i) << i;
            SaveScreenshot(&dialog, "top_imported");
            ClickOn(dialog.FindWindow(wxID_OK));
        });
    CKxPretensionBundleDlg::s_promptImportFile = nullptr;
    const CKxTopStrandSheet& after = Project().m_Pretension.m_TopStrandSheet;
    ASSERT_EQ(after.GetSize(), 10);
    EXPECT_EQ(after.m_aBundle[0].GetBundleNum(), 1);
    EXPECT_TRUE(after.m_aBundle[9].IsReserved());
    EXPECT_TRUE(doc->IsModified());
    const deskgui::ShownSketch redrawn = deskgui::ShownSketch::Now();
    EXPECT_NE(redrawn.entities, shown.entities) << "the imported tendons' ducts drawn";
    SaveScreenshot(frame, "top_imported_pier_top");
    deskgui::ShowPicture(frame, L"墩顶断面");
    EXPECT_TRUE(deskgui::ShownSketch::Now() == redrawn) << "as the picture chosen again draws it";
}

// A web row whose angle a° (column G), which its shape takes, is blank is
// refused naming the worksheet, the row and the column; the table keeps its
// rows.
TEST_F(BundleDialogs, WebImportRefusesABlankCellTheRowNeeds)
{
    const int count = Project().m_Pretension.m_WebStrandSheet.GetSize();
    ASSERT_GT(count, 0);
    CKxPretensionBundleDlg::s_promptImportFile = [](CString& path)
    {
        path = CString::FromUtf8(std::string(GIRDERDESK_WORKBOOKS) + "/blank_g.xls");
        return true;
    };
    OpenFromTree<CKxWebBundleDlg>(
        L"悬浇腹板束",
        [&](CKxWebBundleDlg& dialog)
        {
            sink.Clear();
            sink.QueueAnswer(IDYES);
            ClickOn(dialog.FindWindow(CKxPretensionBundleDlg::kIdImport));
            ASSERT_EQ(sink.Messages().size(), 2u);
            const CString& text = sink.Messages().back().text;
            EXPECT_EQ(sink.Messages().back().title, CString(L"导入错误"));
            for (const wchar_t* part : {L"“悬浇腹板束”", L"第7行", L"G列为空"})
                EXPECT_NE(text.Find(part), -1) << text.ToUtf8() << " lacks " << CString(part).ToUtf8();
            EXPECT_EQ(dialog.Grid()->GetRowCount(), count + 2);
            ClickOn(dialog.FindWindow(wxID_CANCEL));
        });
    CKxPretensionBundleDlg::s_promptImportFile = nullptr;
    EXPECT_EQ(Project().m_Pretension.m_WebStrandSheet.GetSize(), count);
}

namespace
{
struct FamilyCase
{
    const char* name;
    const wchar_t* leaf;
    const wchar_t* title;
    KxBundleKind kind;
    int (*size)(const CKxPretensionBundle& bundle);
    int columns;
};

void PrintTo(const FamilyCase& family, std::ostream* out)
{
    *out << family.name;
}

class FamilyDialogs : public DeskDialogs, public testing::WithParamInterface<FamilyCase>
{
};
} // namespace

// Each family's dialog opens from its leaf with its title, columns and one
// row per tendon; the first elevation parameter's cell of the first row
// draws its shape and turns that symbol's dimension to colour 3.
TEST_P(FamilyDialogs, OpensFromTheTreeWithItsRowsAndPreview)
{
    const FamilyCase& family = GetParam();
    const int count = family.size(Project().m_Pretension);
    ASSERT_GT(count, 0);
    OpenFromTree<CKxPretensionBundleDlg>(
        family.leaf,
        [&](CKxPretensionBundleDlg& dialog)
        {
            EXPECT_EQ(dialog.GetTitle(), family.title);
            EXPECT_EQ(dialog.Table().Family().kind, family.kind);
            CKuGridCtrl* grid = dialog.Grid();
            ASSERT_EQ(grid->GetColumnCount(), family.columns);
            ASSERT_EQ(grid->GetRowCount(), count + 2);
            const CString symbol = grid->GetItemText(1, 4);
            ClickCell(dialog, kFirstRow, 4);
            EXPECT_GE(dialog.GetShownType(true), 0);
            EXPECT_EQ(DimensionColour(dialog, true, symbol), 3) << symbol.ToUtf8();
            SaveScreenshot(&dialog, family.name);
            ClickOn(dialog.FindWindow(wxID_CANCEL));
        });
    EXPECT_EQ(family.size(Project().m_Pretension), count);
    EXPECT_FALSE(doc->IsModified());
}

// Every drop-down cell of the first row (segment, elevation type, plan
// type): each item chosen from the cell's list as a user chooses it (the
// list opened with the space bar, arrows to the item, Enter) is what the
// row then holds, and nothing is refused.
TEST_P(FamilyDialogs, EveryItemOfEveryDropDownIsTaken)
{
    OpenFromTree<CKxPretensionBundleDlg>(
        GetParam().leaf,
        [&](CKxPretensionBundleDlg& dialog)
        {
            CKuGridCtrl* grid = dialog.Grid();
            int picks = 0;
            for (int col = 1; col < dialog.Table().GetColumnCount(); ++col)
            {
                const std::vector<CString> items = dialog.Table().GetCellItems(col);
                for (std::size_t k = 0; k < items.size(); ++k)
                {
                    ClickCell(dialog, kFirstRow, col);
                    wxUIActionSimulator sim;
                    sim.Char(' ');
                    deskgui::Settle();
                    // From the top of the list down to item k.
                    for (std::size_t up = 0; up < items.size(); ++up)
                        sim.Char(WXK_UP);
                    for (std::size_t down = 0; down < k; ++down)
                        sim.Char(WXK_DOWN);
                    sim.Char(WXK_RETURN);
                    deskgui::Settle();
                    ++picks;
                    EXPECT_EQ(dialog.Table().GetCellText(0, col), items[k])
                        << "column " << grid->GetItemText(1, col).ToUtf8() << ", item " << items[k].ToUtf8();
                }
            }
            EXPECT_GT(picks, 0);
            for (const auto& message : sink.Messages())
                ADD_FAILURE() << "said: " << message.text.ToUtf8();
            SaveScreenshot(&dialog, std::string(GetParam().name) + "_every_item");
            ClickOn(dialog.FindWindow(wxID_CANCEL));
        });
}

INSTANTIATE_TEST_SUITE_P(
    Families, FamilyDialogs,
    testing::Values(
        FamilyCase{"top", L"悬浇顶板束", L"悬浇顶板束", KxBundleKind::Top,
                   [](const CKxPretensionBundle& b) { return b.m_TopStrandSheet.GetSize(); }, 15},
        FamilyCase{"web", L"悬浇腹板束", L"悬浇腹板束", KxBundleKind::Web,
                   [](const CKxPretensionBundle& b) { return b.m_WebStrandSheet.GetSize(); }, 10},
        FamilyCase{"side_top", L"边跨顶板束", L"现浇顶板束", KxBundleKind::SideT,
                   [](const CKxPretensionBundle& b) { return b.m_SideTStrandSheet.GetSize(); }, 20},
        FamilyCase{"side_bottom", L"边跨底板束", L"现浇底板束", KxBundleKind::SideB,
                   [](const CKxPretensionBundle& b) { return b.m_SideBStrandSheet.GetSize(); }, 21},
        FamilyCase{"mid_top", L"合拢顶板束", L"合拢顶板束", KxBundleKind::MidT,
                   [](const CKxPretensionBundle& b) { return b.m_MidTStrandSheet.GetSize(); }, 9},
        FamilyCase{"mid_bottom", L"合拢底板束", L"合拢底板束", KxBundleKind::MidB,
                   [](const CKxPretensionBundle& b) { return b.m_MidBStrandSheet.GetSize(); }, 13}),
    [](const testing::TestParamInfo<FamilyCase>& info) { return std::string(info.param.name); });
