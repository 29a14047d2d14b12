// "绘图参数" opened from GirderDesk's tree on the default project (style
// "缺省" among the configuration files): a scale "2:100" refused on OK with
// the field named and the project untouched, then "1:75" and grouping
// accepted; Cancel and an unchanged OK keep every setting. The explanation
// dialog of the tendon dialogs shows its text and closes with "关闭".
#include "CKxDrawConfigSheet.h"
#include "CKxExplain.h"
#include "CKxProject.h"
#include "CKxSystem.h"
#include "Screenshot.h"
#include "SheetDesk.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>

#include <filesystem>
#include <fstream>

namespace
{
using sheetgui::WaitForWindow;
using Sheet = CKxDrawConfigSheet;

constexpr int kSegmentScale = 7; // "钢筋构造：梁段图"

bool SameSettings(const CKxProject& a, const CKxProject& b)
{
    const CKxDrawControl& x = a.m_General.m_DrawControl;
    const CKxDrawControl& y = b.m_General.m_DrawControl;
    if (x.m_strDrawStyle != y.m_strDrawStyle || x.m_iFramePathMode != y.m_iFramePathMode ||
        x.m_strFrameFile != y.m_strFrameFile || x.m_iGroup != y.m_iGroup)
        return false;
    for (auto scale : CKxDrawScale::Scales)
        if (a.m_General.m_DrawScale.*scale != b.m_General.m_DrawScale.*scale)
            return false;
    return true;
}

// Types text into an editable combo as a user does.
void TypeIntoCombo(wxComboBox* combo, const char* text)
{
    MovePointerOnto(combo);
    combo->SetFocus();
    combo->SelectAll();
    ::Settle();
    wxUIActionSimulator sim;
    sim.Text(text);
    ::Settle();
}

class DrawConfigSheet : public sheetgui::SheetDesk
{
protected:
    void SetUp() override
    {
        m_previousLocation = CKxSystem::GetDefaultLocation();
        const std::filesystem::path config = env.folder / "install" / "Config";
        std::filesystem::create_directories(config);
        for (const char* name : {"缺省.xml", "桥梁.xml", "abc.xml"})
            std::ofstream(config / std::filesystem::u8path(name)) << "<Config/>\n";
        CKxSystem::SetDefaultLocation(CString::FromUtf8((env.folder / "install").string()));
        sheetgui::SheetDesk::SetUp();
        m_before = Project();
    }
    void TearDown() override
    {
        sheetgui::SheetDesk::TearDown();
        CKxSystem::SetDefaultLocation(m_previousLocation);
    }

    // Opens the sheet and runs drive with it and its two pages.
    void Open(std::function<void(wxDialog*, wxWindow*, wxWindow*)> drive)
    {
        OpenFromTree(L"绘图参数", Sheet::kIdTabs,
                     [&]
                     {
                         auto* tabs = WaitForWindow<wxNotebook>(Sheet::kIdTabs);
                         ASSERT_NE(tabs, nullptr);
                         wxDialog* sheet = SheetOf(tabs);
                         ASSERT_NE(sheet, nullptr);
                         EXPECT_EQ(sheet->GetTitle(), L"绘图参数");
                         EXPECT_EQ(tabs->GetPageText(0), L"系统控制");
                         EXPECT_EQ(tabs->GetPageText(1), L"绘图比例");
                         drive(sheet, tabs->GetPage(0), tabs->GetPage(1));
                     });
    }

    static wxComboBox* Scale(wxWindow* page, int index)
    {
        return dynamic_cast<wxComboBox*>(page->FindWindow(Sheet::ScaleIds[index]));
    }

    CKxProject m_before;
    CString m_previousLocation;
};
} // namespace

TEST_F(DrawConfigSheet, BadScaleRefusedByNameThenAGoodOneAccepted)
{
    Open(
        [&](wxDialog* sheet, wxWindow* control, wxWindow* scales)
        {
            auto* style = dynamic_cast<wxChoice*>(control->FindWindow(Sheet::kIdStyle));
            ASSERT_NE(style, nullptr);
            ASSERT_EQ(style->GetCount(), 3u);
            EXPECT_EQ(style->GetString(0), L"abc");
            EXPECT_EQ(style->GetStringSelection(), L"缺省");
            auto* group = dynamic_cast<wxCheckBox*>(control->FindWindow(Sheet::kIdGroup));
            ASSERT_NE(group, nullptr);
            const bool grouped = group->GetValue();
            ClickOn(group);
            EXPECT_NE(group->GetValue(), grouped);
            SaveScreenshot(sheet, "control");

            auto* tabs = dynamic_cast<wxNotebook*>(sheet->FindWindow(Sheet::kIdTabs));
            sheetgui::ClickTab(tabs, 1);
            ASSERT_EQ(tabs->GetSelection(), 1);
            wxComboBox* segment = Scale(scales, kSegmentScale);
            ASSERT_NE(segment, nullptr);
            EXPECT_EQ(segment->GetValue(), "1:50");
            EXPECT_EQ(Scale(scales, 0)->GetValue(), "1:200");
            TypeIntoCombo(segment, "2:100");
            ClickOn(sheet->FindWindow(wxID_OK));
            EXPECT_TRUE(sheet->IsModal()) << "a bad scale keeps the sheet open";
            ASSERT_FALSE(sink.Messages().empty());
            const CString& text = sink.Messages().back().text;
            EXPECT_NE(text.Find(L"钢筋构造：梁段图"), -1) << text.ToUtf8();
            EXPECT_NE(text.Find(L"2:100"), -1) << text.ToUtf8();
            EXPECT_TRUE(SameSettings(Project(), m_before)) << "the project untouched";
            EXPECT_FALSE(doc->IsModified());
            EXPECT_EQ(segment->GetValue(), "2:100") << "the text kept to mend";
            TypeIntoCombo(segment, "1:75");
            SaveScreenshot(sheet, "scales");
            ClickOn(sheet->FindWindow(wxID_OK));
        });
    const CKxProject& project = Project();
    EXPECT_DOUBLE_EQ(project.m_General.m_DrawScale.m_dSteelSegment, 75.0);
    EXPECT_NE(project.m_General.m_DrawControl.m_iGroup, m_before.m_General.m_DrawControl.m_iGroup);
    EXPECT_EQ(project.m_General.m_DrawControl.m_strDrawStyle, L"缺省");
    EXPECT_DOUBLE_EQ(project.m_General.m_DrawScale.m_dGeneralFacade, m_before.m_General.m_DrawScale.m_dGeneralFacade);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(DrawConfigSheet, CancelAndAnUnchangedOkKeepEverySetting)
{
    Open(
        [&](wxDialog* sheet, wxWindow*, wxWindow* scales)
        {
            sheetgui::ClickTab(dynamic_cast<wxNotebook*>(sheet->FindWindow(Sheet::kIdTabs)), 1);
            TypeIntoCombo(Scale(scales, 0), "1:150");
            ClickOn(sheet->FindWindow(wxID_CANCEL));
        });
    EXPECT_TRUE(SameSettings(Project(), m_before));
    EXPECT_FALSE(doc->IsModified());

    // A style name that no file matches stays on an unchanged OK.
    Project().m_General.m_DrawControl.m_strDrawStyle = L"旧样式";
    m_before = Project();
    Open(
        [&](wxDialog* sheet, wxWindow* control, wxWindow*)
        {
            auto* style = dynamic_cast<wxChoice*>(control->FindWindow(Sheet::kIdStyle));
            ASSERT_NE(style, nullptr);
            EXPECT_EQ(style->GetSelection(), wxNOT_FOUND);
            ClickOn(sheet->FindWindow(wxID_OK));
        });
    EXPECT_TRUE(SameSettings(Project(), m_before));
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(DrawConfigSheet, ExplanationShowsItsTextAndCloses)
{
    CKxExplain explain;
    bool closed = false;
    const int code = ModalDriver::Run(
        [&explain] { return explain.DoModal(); },
        [&](wxDialog&)
        {
            auto* text = dynamic_cast<wxTextCtrl*>(explain.FindWindow(CKxExplain::kIdText));
            ASSERT_NE(text, nullptr);
            explain.Move(20, 20);
            ::Settle();
            EXPECT_EQ(explain.GetTitle(), L"预应力参数说明");
            EXPECT_FALSE(text->IsEditable());
            EXPECT_EQ(text->GetNumberOfLines(), 20);
            EXPECT_EQ(text->GetLineText(1).Trim(false), L"平弯参数h0说明");
            SaveScreenshot(&explain, "explain");
            ClickOn(explain.FindWindow(wxID_OK));
            closed = !explain.IsModal();
        });
    EXPECT_EQ(code, wxID_OK);
    EXPECT_TRUE(closed);
    const CString text = CKxExplain::ExplainText();
    EXPECT_EQ(text.Left(61), CString(std::wstring(61, L'*').c_str()));
    EXPECT_EQ(text.Right(4), L"\r\n  ");
}
