// "纵向分段" opened from GirderDesk's tree on the default project: "3*4"
// applied by "应用分段" gives four grid rows (the header and three segments
// of 4 m), one length then typed into its cell; OK hands the segments and
// a typed zero-block length to the project and marks it modified; Cancel
// after the same edits leaves the project as it was.
#include "CKuGridCtrl.h"
#include "CKxLongStagSheet.h"
#include "COutputWnd.h"
#include "KxBundleSegments.h"
#include "CKxProject.h"
#include "Screenshot.h"
#include "SheetDesk.h"
#include "StagedHostDrawing.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>

namespace
{
using sheetgui::TypeInto;
using sheetgui::WaitForWindow;

class LongStagSheet : public sheetgui::SheetDesk
{
protected:
    // Opens the sheet, types a zero-block length and "3*4" by 1080 (four
    // grid rows seen), then presses the button of id close; the question on
    // the tendons left without their segment gets answer (IDCANCEL: back to
    // the sheet, which is then cancelled).
    void EditAndClose(int close, int answer = IDYES)
    {
        OpenFromTree(L"纵向分段", CKxLongStagSheet::kIdTabs,
                     [&]
                     {
                         auto* tabs = WaitForWindow<wxNotebook>(CKxLongStagSheet::kIdTabs);
                         ASSERT_NE(tabs, nullptr) << "the sheet did not open";
                         wxDialog* sheet = SheetOf(tabs);
                         ASSERT_NE(sheet, nullptr);
                         EXPECT_EQ(sheet->GetTitle(), L"纵向分段");
                         EXPECT_EQ(tabs->GetPageText(0), L"基本构造");
                         EXPECT_EQ(tabs->GetPageText(1), L"悬浇分段");
                         auto* zero = dynamic_cast<wxTextCtrl*>(sheet->FindWindow(CKxLongStagSheet::kIdZeroBlock));
                         ASSERT_NE(zero, nullptr);
                         EXPECT_EQ(zero->GetValue(),
                                   wxString::Format("%.15g", m_before.m_Contour.m_LongitudinalStag.m_dZeroBlockLength));
                         // The end notch follows the start while the box is set.
                         auto* same = dynamic_cast<wxCheckBox*>(sheet->FindWindow(CKxLongStagSheet::kIdSameEnd));
                         auto* endWidth = sheet->FindWindow(CKxLongStagSheet::kIdEndWidth);
                         ASSERT_NE(same, nullptr);
                         ASSERT_NE(endWidth, nullptr);
                         EXPECT_EQ(same->GetValue(), !endWidth->IsEnabled());
                         TypeInto(zero, "13.5");
                         SaveScreenshot(sheet, close == wxID_OK ? "basic" : "basic_cancel");

                         sheetgui::ClickTab(tabs, 1);
                         ::Settle();
                         ASSERT_EQ(tabs->GetSelection(), 1);
                         auto* expression = WaitForWindow<wxTextCtrl>(CKxLongStagSheet::kIdExpression);
                         ASSERT_NE(expression, nullptr) << "page 2 not shown";
                         auto* grid = dynamic_cast<CKxLongStagSheet*>(sheet)->Grid();
                         ASSERT_NE(grid, nullptr);
                         EXPECT_EQ(grid->GetRowCount(), m_before.m_Contour.m_LongitudinalStag.m_iSegmentCount + 1);
                         TypeInto(expression, "3*4");
                         EXPECT_EQ(expression->GetValue(), "3*4");
                         ClickOn(sheet->FindWindow(CKxLongStagSheet::kIdApplySegments));
                         ASSERT_EQ(grid->GetRowCount(), 4) << "the header and three segments";
                         EXPECT_EQ(grid->GetItemText(0, 0), L"分段号");
                         EXPECT_EQ(grid->GetItemText(0, 1), L"分段长度");
                         for (int row = 1; row <= 3; ++row)
                         {
                             EXPECT_EQ(grid->GetItemText(row, 0), CString(std::to_wstring(row).c_str()));
                             EXPECT_EQ(grid->GetItemText(row, 1), L"4");
                         }
                         // Too many: refused with its message, the four rows kept.
                         TypeInto(expression, "15*2+15*2");
                         ClickOn(sheet->FindWindow(CKxLongStagSheet::kIdApplySegments));
                         ASSERT_FALSE(sink.Messages().empty());
                         EXPECT_EQ(sink.Messages().back().text, L"梁段数超过系统允许最大个数，请和软件开发商联系！");
                         EXPECT_EQ(sink.Messages().back().title, L"系统限制");
                         EXPECT_EQ(grid->GetRowCount(), 4);
                         TypeInto(expression, "3*4");
                         // The second length typed into its cell.
                         RECT cell;
                         ASSERT_TRUE(grid->GetCellRect(2, 1, &cell));
                         wxUIActionSimulator sim;
                         sim.MouseMove(grid->GetWxWindow()->ClientToScreen(
                             wxPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2)));
                         ::Settle();
                         sim.MouseClick();
                         ::Settle();
                         sim.Text("4.5");
                         ::Settle();
                         sim.Char(WXK_RETURN);
                         ::Settle();
                         EXPECT_TRUE(sheet->IsModal()) << "Enter ends the cell's edit only";
                         EXPECT_EQ(grid->GetItemText(2, 1), L"4.5");
                         SaveScreenshot(sheet, close == wxID_OK ? "segments" : "segments_cancel");
                         // OK: the tendons of segments 4 and on lose theirs, and
                         // the sheet asks first.
                         if (close == wxID_OK)
                             sink.QueueAnswer(answer);
                         ClickOn(sheet->FindWindow(close));
                         if (close == wxID_OK && answer == IDCANCEL)
                         {
                             EXPECT_TRUE(sheet->IsModal()) << "back to the sheet";
                             ClickOn(sheet->FindWindow(wxID_CANCEL));
                         }
                     });
    }

    void SetUp() override
    {
        sheetgui::SheetDesk::SetUp();
        m_before = Project();
    }
    CKxProject m_before;
};
} // namespace

TEST_F(LongStagSheet, ThreeTimesFourGivesThreeSegmentsOnOk)
{
    ASSERT_NE(m_before.m_Contour.m_LongitudinalStag.m_iSegmentCount, 3);
    EXPECT_FALSE(doc->IsModified());
    EditAndClose(wxID_OK);
    const CKxLongitudinalStag& stag = Project().m_Contour.m_LongitudinalStag;
    ASSERT_EQ(stag.m_iSegmentCount, 3);
    EXPECT_DOUBLE_EQ(stag.m_adSegmentLength[0], 4.0);
    EXPECT_DOUBLE_EQ(stag.m_adSegmentLength[1], 4.5) << "typed into its cell";
    EXPECT_DOUBLE_EQ(stag.m_adSegmentLength[2], 4.0);
    EXPECT_DOUBLE_EQ(stag.m_dZeroBlockLength, 13.5);
    EXPECT_DOUBLE_EQ(stag.m_dSideCastLength, m_before.m_Contour.m_LongitudinalStag.m_dSideCastLength);
    EXPECT_TRUE(doc->IsModified());

    // The question named the tendons left without their segment; "是" moved
    // them to the last segment, so the check report names none.
    ASSERT_FALSE(sink.Messages().empty());
    const CString& warning = sink.Messages().back().text;
    EXPECT_EQ(sink.Messages().back().title, CString(L"梁段划分"));
    EXPECT_NE(warning.Find(L"修改后共有3个梁段"), -1) << warning.ToUtf8();
    EXPECT_NE(warning.Find(L"悬浇顶板束"), -1) << warning.ToUtf8();
    EXPECT_NE(warning.Find(L"是：移到最后一个梁段（第3梁段）"), -1) << warning.ToUtf8();
    EXPECT_NE(warning.Find(L"否：从钢束表中删除"), -1) << warning.ToUtf8();
    const std::vector<KxBundleSegment> before = ListBundleSegments(m_before.m_Pretension);
    const std::vector<KxBundleSegment> after = ListBundleSegments(Project().m_Pretension);
    ASSERT_EQ(after.size(), before.size()) << "every tendon kept";
    ASSERT_FALSE(BundlesWithoutSegment(before, 3).empty());
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].segment, std::min(before[i].segment, 3)) << BundleSegmentText(before[i]).ToUtf8();
    wxListBox* report = frame->OutputPane()->CheckList();
    for (unsigned i = 0; i < report->GetCount(); ++i)
        EXPECT_EQ(report->GetString(i).Find(L"该梁段不存在"), wxNOT_FOUND) << report->GetString(i).utf8_string();
    SaveScreenshot(frame, "tendons_moved_to_the_last_segment");
}

TEST_F(LongStagSheet, TendonsWithoutTheirSegmentRemovedOnNo)
{
    EditAndClose(wxID_OK, IDNO);
    ASSERT_EQ(Project().m_Contour.m_LongitudinalStag.m_iSegmentCount, 3);
    const std::vector<KxBundleSegment> before = ListBundleSegments(m_before.m_Pretension);
    const std::vector<KxBundleSegment> after = ListBundleSegments(Project().m_Pretension);
    const std::size_t orphans = BundlesWithoutSegment(before, 3).size();
    ASSERT_GT(orphans, 0u);
    EXPECT_EQ(after.size(), before.size() - orphans);
    EXPECT_TRUE(BundlesWithoutSegment(after, 3).empty());
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(LongStagSheet, BackToTheSheetOnCancelOfTheQuestion)
{
    EditAndClose(wxID_OK, IDCANCEL);
    EXPECT_EQ(Project().m_Contour.m_LongitudinalStag.m_iSegmentCount, m_before.m_Contour.m_LongitudinalStag.m_iSegmentCount);
    EXPECT_EQ(ListBundleSegments(Project().m_Pretension).size(), ListBundleSegments(m_before.m_Pretension).size());
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(LongStagSheet, CancelLeavesTheProjectAsItWas)
{
    EditAndClose(wxID_CANCEL);
    const CKxLongitudinalStag& stag = Project().m_Contour.m_LongitudinalStag;
    const CKxLongitudinalStag& before = m_before.m_Contour.m_LongitudinalStag;
    EXPECT_EQ(stag.m_iSegmentCount, before.m_iSegmentCount);
    EXPECT_DOUBLE_EQ(stag.m_dZeroBlockLength, before.m_dZeroBlockLength);
    for (int i = 0; i < before.m_iSegmentCount; ++i)
        EXPECT_DOUBLE_EQ(stag.m_adSegmentLength[i], before.m_adSegmentLength[i]) << i;
    EXPECT_FALSE(doc->IsModified());
}

// The segmentation typed as an expression reaches the drawing: the saved
// project, drawn by the staged host (DM2, sections dimensioned), has fifteen
// cantilever segments of 3.5, 4 and 3.75 m where the default has fourteen,
// so sixteen sections instead of fifteen.
TEST_F(LongStagSheet, ExpressionSavedAndDrawnInTheHost)
{
    const sheetgui::StagedHostDrawing host(env.folder.path());
    const std::string before = host.DrawDm2("segments_dm2_default.dxf");

    OpenFromTree(L"纵向分段", CKxLongStagSheet::kIdTabs,
                 [&]
                 {
                     auto* tabs = WaitForWindow<wxNotebook>(CKxLongStagSheet::kIdTabs);
                     ASSERT_NE(tabs, nullptr);
                     wxDialog* sheet = SheetOf(tabs);
                     ASSERT_NE(sheet, nullptr);
                     sheetgui::ClickTab(tabs, 1);
                     auto* expression = WaitForWindow<wxTextCtrl>(CKxLongStagSheet::kIdExpression);
                     ASSERT_NE(expression, nullptr);
                     TypeInto(expression, "5*3.5+6*4+4*3.75");
                     ClickOn(sheet->FindWindow(CKxLongStagSheet::kIdApplySegments));
                     EXPECT_EQ(dynamic_cast<CKxLongStagSheet*>(sheet)->Grid()->GetRowCount(), 16);
                     SaveScreenshot(sheet, "fifteen");
                     ClickOn(sheet->FindWindow(wxID_OK));
                 });
    ASSERT_EQ(Project().m_Contour.m_LongitudinalStag.m_iSegmentCount, 15);
    frame->RunCommand(wxID_SAVE);
    EXPECT_FALSE(doc->IsModified());
    const std::string after = host.DrawDm2("segments_dm2_fifteen.dxf");
    ASSERT_GT(before.size(), 10000u);
    ASSERT_GT(after.size(), 10000u);
    EXPECT_EQ(sheetgui::StagedHostDrawing::CountSections(before), 15u);
    EXPECT_EQ(sheetgui::StagedHostDrawing::CountSections(after), 16u);
}
