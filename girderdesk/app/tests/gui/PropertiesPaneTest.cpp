// The picture and properties panes as a user drives them on the default
// project: "标准横断面" chosen in the picture pane draws the section and
// fills the grid; 12.5 typed into "顶板宽度" redraws the sketch with W 12.5,
// marks the project modified and refills the check report; the saved
// project draws in the staged CAD host with its 12.5 m deck. The picture
// numbers and zoom flags the pane sends, and the empty pane of a picture
// without parameters.
#include "CGirderDeskApp.h"
#include "CGirderDeskDoc.h"
#include "CGirderDeskView.h"
#include "CItemView.h"
#include "COutputReport.h"
#include "CKgDimension.h"
#include "CKgSketchItem.h"
#include "CKgSketchWnd.h"
#include "CKxGridTabGrid.h"
#include "CKxProject.h"
#include "CKxProjectFile.h"
#include "CMainFrame.h"
#include "COutputWnd.h"
#include "CPictView.h"
#include "CPropertiesWnd.h"
#include "DeskTestEnv.h"
#include "GridPicks.h"
#include "Process.h"
#include "RibbonClicks.h"
#include "Screenshot.h"
#include "ShownDesk.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <wx/combo.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <fstream>
#include <tuple>

namespace
{
using deskgui::Settle;

class PropertiesPane : public testing::Test
{
protected:
    void SetUp() override
    {
        path = deskgui::WriteDefaultProject(env.folder / "default.bxp");
        ASSERT_FALSE(HasFailure());
        ASSERT_TRUE(desk.Open(wxString(path.str())));
        frame = desk.frame;
        deskgui::ShowFrame(frame);
        doc = dynamic_cast<CGirderDeskDoc*>(desk.manager->GetCurrentDocument());
        ASSERT_NE(doc, nullptr);
        ASSERT_NE(deskgui::MainView(), nullptr);
        pictures = frame->PicturePane();
        properties = frame->PropertiesPane();
        grid = properties->Grid();
    }
    void TearDown() override
    {
        if (desk.manager)
            desk.manager->Clear(true);
        if (frame)
            frame->Destroy();
        Settle();
    }
    int m_shift = 0;
    // A double click on a picture's text in the pane's tree.
    void DoubleClick(const wchar_t* text)
    {
        const wxTreeItemId item = pictures->FindItem(text);
        ASSERT_TRUE(item.IsOk()) << CString(text).ToUtf8();
        wxRect rect;
        wxTreeCtrl* tree = pictures->Tree();
        tree->EnsureVisible(item);
        Settle();
        ASSERT_TRUE(tree->GetBoundingRect(item, rect, true));
        // Done when the tree has reported the item activated.
        bool activated = false;
        const auto seen = [&activated](wxTreeEvent& event)
        {
            activated = true;
            event.Skip();
        };
        tree->Bind(wxEVT_TREE_ITEM_ACTIVATED, seen);
        // Each double click lands a few pixels beside the last one: presses
        // at one spot follow each other as a triple click, which activates
        // nothing.
        m_shift = m_shift > 0 ? -8 : 8;
        deskgui::Click(tree->ClientToScreen(rect.GetPosition() + wxSize(rect.width / 2 + m_shift, rect.height / 2)),
                       true);
        EXPECT_TRUE(WaitUntil([&activated] { return activated; })) << "no activation of " << CString(text).ToUtf8();
        tree->Unbind(wxEVT_TREE_ITEM_ACTIVATED, seen);
    }
    // The text field of the open editor (a combo's own field for choices).
    wxTextCtrl* EditorField() const
    {
        wxWindow* editor = grid->GetEditorControl();
        if (auto* combo = dynamic_cast<wxComboCtrl*>(editor))
            return combo->GetTextCtrl();
        return dynamic_cast<wxTextCtrl*>(editor);
    }
    // Types text into a row's editor and confirms it with Enter.
    void Type(const wchar_t* row, const wchar_t* text)
    {
        wxPGProperty* property = grid->PropertyOf(grid->Rows().FindRow(row));
        ASSERT_NE(property, nullptr);
        grid->EnsureVisible(property);
        grid->SelectProperty(property, true);
        Settle();
        wxTextCtrl* editor = EditorField();
        ASSERT_NE(editor, nullptr);
        editor->SetFocus();
        editor->SelectAll();
        Settle();
        wxUIActionSimulator sim;
        sim.Text(wxString(text).utf8_str());
        Settle();
        sim.Char(WXK_RETURN);
        Settle();
    }
    // Pixels of the sketch in a screenshot of the frame that are not its
    // black ground.
    long SketchStrokes(const wxImage& shot) const
    {
        const wxRect area = frame->ViewHost()->GetScreenRect();
        const wxPoint corner = area.GetPosition() - frame->GetScreenRect().GetPosition();
        long strokes = 0;
        for (int y = corner.y; y < corner.y + area.height && y < shot.GetHeight(); ++y)
            for (int x = corner.x; x < corner.x + area.width && x < shot.GetWidth(); ++x)
                strokes += shot.GetRed(x, y) > 40 || shot.GetGreen(x, y) > 40 || shot.GetBlue(x, y) > 40;
        return strokes;
    }
    std::wstring SketchText(const wchar_t* key) const
    {
        CKgSketchWnd* sketch = deskgui::MainView()->SketchWnd();
        for (int i = 0; i < sketch->GetSketchItemCount(); ++i)
            if (sketch->GetSketchItem(i)->m_key == key)
            {
                const wchar_t* t = sketch->GetSketchItem(i)->m_dimension->DimText();
                return t ? t : L"";
            }
        return L"(none)";
    }
    std::wstring RowText(const wchar_t* row) const
    {
        return grid->PropertyOf(grid->Rows().FindRow(row))->GetValueAsString().ToStdWstring();
    }

    DeskTestEnv env;
    CString path;
    CKxDeskWindows desk;
    CMainFrame* frame = nullptr;
    CGirderDeskDoc* doc = nullptr;
    CPictView* pictures = nullptr;
    CPropertiesWnd* properties = nullptr;
    CKxGridTabGrid* grid = nullptr;
};

TEST_F(PropertiesPane, TopWidthTypedInThePaneRedrawsMarksAndRefillsTheReport)
{
    EXPECT_EQ(grid->Rows().GetRowCount(), 0) << "the grid starts empty";
    DoubleClick(L"标准横断面");
    EXPECT_EQ(deskgui::MainView()->CurrentItem(), 3);
    EXPECT_EQ(deskgui::MainView()->Draw().Scale(), 50.0);
    ASSERT_GT(grid->Rows().GetRowCount(), 20);
    EXPECT_EQ(RowText(L"断面轮廓/顶板宽度"), L"11.75");
    EXPECT_EQ(SketchText(L"W"), L"11.75") << "a dimension shows the row's number";
    EXPECT_FALSE(doc->IsModified());
    // The screenshot reads the GL canvas: the section's strokes are there.
    EXPECT_GT(SketchStrokes(SaveScreenshot(frame, "section_chosen")), 2000);

    frame->OutputPane()->CheckList()->Clear();
    Type(L"断面轮廓/顶板宽度", L"12.5");
    EXPECT_DOUBLE_EQ(doc->Project().m_Contour.m_BoxGriderSection.m_dTopWidth, 12.5);
    EXPECT_EQ(RowText(L"断面轮廓/顶板宽度"), L"12.5");
    EXPECT_EQ(SketchText(L"W"), L"12.5") << "the sketch redrawn with the new value";
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(frame->OutputPane()->CheckList()->GetCount(), COutputReport::CheckReport(doc->Project()).size())
        << "the check report refilled";
    SaveScreenshot(frame, "top_width_typed");

    // Not wholly a number: refused, the former value shown again, and the
    // status bar says why.
    Type(L"断面轮廓/顶板宽度", L"12abc");
    EXPECT_DOUBLE_EQ(doc->Project().m_Contour.m_BoxGriderSection.m_dTopWidth, 12.5);
    EXPECT_EQ(RowText(L"断面轮廓/顶板宽度"), L"12.5");
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), L"顶板宽度：“12abc”不是数字，保留原值。");
    SaveScreenshot(frame, "refused_cell");

    // Saved, the project draws in the host with its 12.5 m deck (sections dimensioned).
    frame->RunCommand(wxID_SAVE);
    EXPECT_FALSE(doc->IsModified());
    const std::filesystem::path program = env.folder / "host";
    std::filesystem::create_directory(program);
    std::ofstream(program / "acad.rx", std::ios::binary) << GIRDERDESK_STAGE "/Plugin/girderplot_64X.so\r\n";
    const char* out = std::getenv("BOXGIRDER_TEST_OUT");
    const std::filesystem::path dxf = std::filesystem::path(out ? out : env.folder.path().string()) / "dxf";
    std::filesystem::create_directories(dxf);
    const std::string drawing = (dxf / "desk_dm2_deck_12_5.dxf").string();
    std::filesystem::remove(drawing);
    const CProcess::StartResult run =
        CProcess::Start(CString::FromUtf8(GIRDERDESK_STAGE "/cadhost"),
                        {L"-o", CString::FromUtf8(drawing), L"DM2", L"Y"}, CString::FromUtf8(program.string()));
    ASSERT_TRUE(run.ok());
    EXPECT_EQ(CProcess::Wait(run.pid), 0);
    const std::string drawn = ReadFileBytes(drawing);
    EXPECT_GT(drawn.size(), 10000u);
    EXPECT_NE(drawn.find("\n1250\n"), std::string::npos) << "the deck width in centimetres, " << drawing;
    EXPECT_EQ(drawn.find("\n1175\n"), std::string::npos) << "the former deck width";
}

// A text a row refuses: the field keeps its value, the text stays in the
// row's editor and the status bar says why.
struct RefusedCell
{
    const char* name;
    const wchar_t* row;
    const wchar_t* typed;
    const wchar_t* said;
    bool kept; // the typed text stays in the editor (a choice's list shows its own)
};

class RefusedCells : public PropertiesPane, public testing::WithParamInterface<RefusedCell>
{
};

TEST_P(RefusedCells, KeepTheValueAndSayWhy)
{
    DoubleClick(L"标准横断面");
    ASSERT_GT(grid->Rows().GetRowCount(), 20);
    const auto section = [this]
    {
        const CKxBoxGriderSection& s = doc->Project().m_Contour.m_BoxGriderSection;
        return std::make_tuple(s.m_dTopWidth, s.m_iBoxCount, s.m_dTopThick);
    };
    const auto before = section();
    const std::wstring shown = RowText(GetParam().row);
    Type(GetParam().row, GetParam().typed);
    EXPECT_EQ(section(), before);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(RowText(GetParam().row), shown);
    ASSERT_NE(EditorField(), nullptr);
    if (GetParam().kept)
    {
        EXPECT_EQ(EditorField()->GetValue(), GetParam().typed) << "what the user typed is lost";
    }
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), GetParam().said);
    SaveScreenshot(frame, std::string("refused_") + GetParam().name);

    // Another picture chosen meanwhile drops the text with the rows.
    DoubleClick(L"边跨平立面");
    EXPECT_EQ(deskgui::MainView()->CurrentItem(), 2);
    EXPECT_GT(grid->Rows().GetRowCount(), 0);
    EXPECT_EQ(section(), before);
    EXPECT_FALSE(doc->IsModified());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RefusedCells,
    testing::Values(RefusedCell{"Letters", L"断面轮廓/顶板宽度", L"abc", L"顶板宽度：“abc”不是数字，保留原值。", true},
                    RefusedCell{"NoCells", L"断面轮廓/箱室个数", L"0", L"箱室个数：“0”不是可选的值，保留原值。", false},
                    RefusedCell{"NumberAndText", L"断面轮廓/顶板厚度", L"1.5x", L"顶板厚度：“1.5x”不是数字，保留原值。", true}),
    [](const testing::TestParamInfo<RefusedCell>& info) { return info.param.name; });

// Every choice row of a picture's parameters (the pictures whose lists hold
// choice rows): each option picked from its drop-down is what the project
// then holds, and the status bar refuses nothing.
struct ChoicePicture
{
    const char* name;
    const wchar_t* picture;
};

class ChoiceRowsOfEveryPicture : public PropertiesPane, public testing::WithParamInterface<ChoicePicture>
{
};

TEST_P(ChoiceRowsOfEveryPicture, TakeEachOptionPicked)
{
    DoubleClick(GetParam().picture);
    ASSERT_GT(grid->Rows().GetRowCount(), 0);
    std::vector<deskgui::PickFault> faults;
    const int picks = deskgui::PickEveryOption(grid, faults);
    EXPECT_GT(picks, 0) << "no choice row";
    for (const deskgui::PickFault& fault : faults)
        ADD_FAILURE() << fault.row << ": picked " << fault.option << ", holds " << fault.shown;
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0).Find(L"保留原值"), wxNOT_FOUND)
        << frame->GetStatusBar()->GetStatusText(0).utf8_string();
    EXPECT_TRUE(doc->IsModified());
    SaveScreenshot(frame, "every_option_picked");
}

INSTANTIATE_TEST_SUITE_P(Pictures, ChoiceRowsOfEveryPicture,
                         testing::Values(ChoicePicture{"StandardSection", L"标准横断面"},
                                         ChoicePicture{"ZeroBlock", L"零号块构造"}, ChoicePicture{"Covers", L"保护层"},
                                         ChoicePicture{"LongitudinalBars", L"纵向钢筋"},
                                         ChoicePicture{"TransverseBars", L"横向钢筋"},
                                         ChoicePicture{"AuxiliaryBars", L"附属钢筋"},
                                         ChoicePicture{"EndCrossBeamBars", L"端横梁钢筋"},
                                         ChoicePicture{"DiaphragmBars", L"横隔板钢筋"}),
                         [](const testing::TestParamInfo<ChoicePicture>& info) { return info.param.name; });

TEST_F(PropertiesPane, PicturesSendTheirNumbersAndZoomFlags)
{
    std::vector<std::pair<int, int>> sent;
    pictures->m_send = [&sent](int picture, int zoom) { sent.emplace_back(picture, zoom); };
    DoubleClick(L"墩顶断面");
    wxCommandEvent toggle(wxEVT_TOOL, CPictView::kIdZoomAll);
    pictures->GetEventHandler()->ProcessEvent(toggle);
    EXPECT_FALSE(pictures->ToolBar()->GetToolState(CPictView::kIdZoomAll)) << "button 143 released";
    DoubleClick(L"墩顶断面");
    DoubleClick(L"示意视图");
    EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{11, 1}, {11, 0}, {0, 0}}));
}

TEST_F(PropertiesPane, PicturesWithoutParametersEmptyThePaneAndTheRootKeepsTheItem)
{
    DoubleClick(L"纵向钢筋");
    EXPECT_EQ(deskgui::MainView()->CurrentItem(), 20);
    ASSERT_GT(grid->Rows().GetRowCount(), 0);
    DoubleClick(L"墩顶断面");
    EXPECT_EQ(deskgui::MainView()->CurrentItem(), 11);
    EXPECT_EQ(grid->Rows().GetRowCount(), 0);
    EXPECT_EQ(grid->GetRoot()->GetChildCount(), 0u);
    SaveScreenshot(frame, "pier_top_tendons");
    DoubleClick(L"示意视图");
    EXPECT_EQ(deskgui::MainView()->CurrentItem(), 11) << "the root redraws the current item";
    EXPECT_FALSE(doc->IsModified());
}

} // namespace
