// The standard section sheet (标准断面) as a user drives it from the main
// window: the depth law given as an equation (a bad one refused by name),
// two cells on the section page bring the middle-web column to the web page,
// two width cells typed; OK hands everything to the project and marks the
// document modified, Cancel leaves both as they were.
#include "CGirderDeskApp.h"
#include "CGirderDeskDoc.h"
#include "CItemView.h"
#include "CKgBlockRecord.h"
#include "CKgDatabase.h"
#include "CKgDimension.h"
#include "CKuGridCtrl.h"
#include "CKxDepthPlatePage.h"
#include "CKxGridTabGrid.h"
#include "CKxPertainPages.h"
#include "CKxPertainSheet.h"
#include "CKxProject.h"
#include "CKxStandardSectPage.h"
#include "CKxStandardSectionSheet.h"
#include "CKxWebThickPage.h"
#include "CMainFrame.h"
#include "DefaultDesk.h"
#include "GirderDeskIds.h"
#include "Screenshot.h"
#include "Simulate.h"
#include "StagedHostDrawing.h"

#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/combo.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The sheet on screen; null when none.
template <class T>
T* ShownDialog()
{
    for (wxWindow* top : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<T*>(top); dialog && dialog->IsShownOnScreen())
            return dialog;
    return nullptr;
}

template <class T>
T* WaitForDialog()
{
    T* dialog = nullptr;
    WaitUntil([&] { return (dialog = ShownDialog<T>()) != nullptr; });
    return dialog;
}

// Clicks a cell of the grid and types text into it, ended by Enter.
void TypeIntoCell(CKuGridCtrl* grid, int row, int col, const char* text)
{
    RECT rect;
    ASSERT_TRUE(grid->GetCellRect(row, col, &rect));
    wxWindow* window = grid->GetWxWindow();
    ClickAt(window->ClientToScreen(wxPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2)));
    Settle();
    wxUIActionSimulator sim;
    sim.Text(text);
    Settle();
    sim.Char(WXK_RETURN);
    Settle();
}

void ChooseTab(wxNotebook* tab, int page)
{
    tab->SetSelection(static_cast<size_t>(page));
    Settle();
}

using SectionSheets = deskgui::DefaultDesk;

// The colour of the last dimension with that text in the sketch; -1 when none.
int DimensionColour(CKgSketchWnd& sketch, const wchar_t* text)
{
    const CKgBlockRecord* model = sketch.Database() ? sketch.Database()->ModelSpace() : nullptr;
    for (int i = model ? model->GetEntityCount() - 1 : -1; i >= 0; --i)
        if (auto* dimension = dynamic_cast<CKgDimension*>(model->EntityAt(i)))
            if (std::wstring(dimension->DimText()) == text)
                return dimension->ColorIndex();
    return -1;
}

// A list entry picked as a user picks it.
void Pick(wxChoice* list, int entry)
{
    list->SetSelection(entry);
    wxCommandEvent event(wxEVT_CHOICE, list->GetId());
    event.SetInt(entry);
    event.SetEventObject(list);
    list->GetEventHandler()->ProcessEvent(event);
    Settle();
}

// Clicks into an edit: it takes the focus.
void ClickInto(wxTextCtrl* edit)
{
    ClickOn(edit);
    Settle();
}

// The appurtenances edited on all three pages: the girder-end manhole set
// to 否, the air vent's diameter typed, the mid-span width typed; the
// sketches follow the focus.
void EditPertain(CKxPertainSheet* sheet)
{
    wxNotebook* tab = sheet->Tab();
    ASSERT_EQ(tab->GetPageCount(), 3u);
    EXPECT_EQ(tab->GetPageText(0), L"排水通气");
    EXPECT_EQ(tab->GetPageText(1), L"人洞设置");
    EXPECT_EQ(tab->GetPageText(2), L"跨中人洞");
    CKxPertainPage* drainage = sheet->Page(0);
    const auto edit = [](wxWindow* page, int id) { return dynamic_cast<wxTextCtrl*>(page->FindWindow(id)); };
    ASSERT_NE(edit(drainage, 1103), nullptr);
    // The first edit has the focus as the sheet opens: its item is drawn.
    EXPECT_EQ(drainage->Tracker().LastItem(), 15);

    // Focus moves: 1103 draws item 15 with "D" highlighted, 1104 moves the
    // highlight to "h" on the same drawing, 1105 draws item 16.
    CKgSketchWnd& sketch = drainage->Sketch().Wnd();
    ClickInto(edit(drainage, 1103));
    EXPECT_EQ(drainage->Tracker().LastItem(), 15);
    EXPECT_EQ(DimensionColour(sketch, L"D"), sketch.GetAcitveSketchItemColor());
    EXPECT_EQ(DimensionColour(sketch, L"h"), sketch.GetRestoreSketchItemColor());
    TypeInto(edit(drainage, 1103), "0.12");
    SaveScreenshot(sheet, "pertain_drainage_D");
    const int entities = sketch.Database()->ModelSpace()->GetEntityCount();
    ClickInto(edit(drainage, 1104));
    EXPECT_EQ(drainage->Tracker().LastItem(), 15);
    EXPECT_EQ(sketch.Database()->ModelSpace()->GetEntityCount(), entities);
    EXPECT_EQ(DimensionColour(sketch, L"h"), sketch.GetAcitveSketchItemColor());
    EXPECT_EQ(DimensionColour(sketch, L"D"), sketch.GetRestoreSketchItemColor());
    ClickInto(edit(drainage, 1105));
    EXPECT_EQ(drainage->Tracker().LastItem(), 16);
    EXPECT_EQ(DimensionColour(sketch, L"d"), sketch.GetAcitveSketchItemColor());
    SaveScreenshot(sheet, "pertain_drainage_d");

    // Page 2: the girder-end manholes set to 否 keep their values.
    tab->SetSelection(1);
    Settle();
    CKxPertainPage* channels = sheet->Page(1);
    auto* presence = dynamic_cast<wxChoice*>(channels->FindWindow(1013));
    ASSERT_NE(presence, nullptr);
    EXPECT_EQ(presence->GetStringSelection(), L"是");
    auto* shape = dynamic_cast<wxChoice*>(channels->FindWindow(1016));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->GetStringSelection(), L"折线倒角");
    EXPECT_FALSE(shape->IsEnabled());
    const wxString width = edit(channels, 1053)->GetValue();
    ClickInto(edit(channels, 1053));
    EXPECT_EQ(channels->Tracker().LastItem(), 8);
    EXPECT_EQ(DimensionColour(channels->Sketch().Wnd(), L"W"), channels->Sketch().Wnd().GetAcitveSketchItemColor());
    Pick(presence, 0);
    for (int id : {1053, 1058, 1111, 1112})
        EXPECT_FALSE(edit(channels, id)->IsEnabled()) << id;
    for (int id : {1114, 1115, 1116, 1044})
        EXPECT_TRUE(edit(channels, id)->IsEnabled()) << id;
    EXPECT_FALSE(edit(channels, 1113)->IsEnabled());
    EXPECT_EQ(edit(channels, 1053)->GetValue(), width);
    SaveScreenshot(sheet, "pertain_channels");

    // Page 3: the mid-span width.
    tab->SetSelection(2);
    Settle();
    CKxPertainPage* midSpan = sheet->Page(2);
    ClickInto(edit(midSpan, 1012));
    EXPECT_EQ(midSpan->Tracker().LastItem(), 10);
    TypeInto(edit(midSpan, 1011), "1.25");
    SaveScreenshot(sheet, "pertain_mid_span");
}

// Page 2: "箱室个数" set to 2 in the grid's editor (screenshot shot); page 3
// then shows the middle-web column for the 15 sections of the default project.
void ChooseTwoCells(CKxStandardSectionSheet* sheet, const char* shot)
{
    wxNotebook* tab = sheet->Tab();
    ChooseTab(tab, 1);
    CKxGridTabGrid* grid = sheet->SectionPage()->Grid();
    wxPGProperty* cells = nullptr;
    for (wxPropertyGridIterator it = grid->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it)
        if ((*it)->GetLabel() == L"箱室个数")
            cells = *it;
    ASSERT_NE(cells, nullptr);
    grid->SelectProperty(cells, true);
    Settle();
    // The listed value's editor: a combo box with its own edit.
    auto* combo = dynamic_cast<wxComboCtrl*>(grid->GetEditorControl());
    ASSERT_NE(combo, nullptr);
    wxTextCtrl* editor = combo->GetTextCtrl();
    ASSERT_NE(editor, nullptr);
    TypeInto(editor, "2");
    wxUIActionSimulator().Char(WXK_RETURN);
    Settle();
    EXPECT_EQ(sheet->Data().m_Section.m_iBoxCount, 2);
    SaveScreenshot(sheet, shot);
    // Page 3: the middle-web column.
    ChooseTab(tab, 2);
    CKuGridCtrl* webs = sheet->WebPage()->Grid();
    ASSERT_NE(webs, nullptr);
    ASSERT_EQ(webs->GetColumnCount(), 4);
    EXPECT_EQ(webs->GetItemText(0, 3), CString(L"中腹板宽"));
    EXPECT_EQ(webs->GetRowCount(), 1 + 15) << "the header and 15 sections of 14 segments";
    EXPECT_EQ(webs->GetItemText(1, 1), CString(L"------"));
}

// Two cells chosen on the section page, the middle-web column, two widths
// and the depth equation.
void EditSection(CKxStandardSectionSheet* sheet, CRecordingMessageSink& sink)
{
    SaveScreenshot(sheet, "section_opened");
    // Page 1: the depth law becomes an equation; a bad one is refused by name.
    auto* equationLaw = dynamic_cast<wxRadioButton*>(wxWindow::FindWindowById(1033, sheet->DepthPlatePage()));
    ASSERT_NE(equationLaw, nullptr);
    ClickOn(equationLaw);
    Settle();
    auto* equation = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowById(1053, sheet->DepthPlatePage()));
    ASSERT_NE(equation, nullptr);
    EXPECT_TRUE(equation->IsEnabled());
    EXPECT_FALSE(wxWindow::FindWindowById(1048, sheet->DepthPlatePage())->IsEnabled());
    TypeInto(equation, "y=0.0029482*x^abc+3");
    EXPECT_EQ(equation->GetValue(), L"y=0.0029482*x^abc+3");
    SaveScreenshot(sheet, "section_depth_page");
    sink.Clear();
    ClickOn(sheet->FindWindow(wxID_OK));
    Settle();
    ASSERT_TRUE(sheet->IsModal()) << "a bad equation closes nothing";
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_NE(sink.Messages()[0].text.str().find(L"梁高方程"), std::wstring::npos) << sink.Messages()[0].text.str();
    TypeInto(equation, "y=0.0029482*x^1.8+3");

    ASSERT_NO_FATAL_FAILURE(ChooseTwoCells(sheet, "section_section_page"));

    // Page 3: two widths typed.
    CKuGridCtrl* webs = sheet->WebPage()->Grid();
    ASSERT_NE(webs, nullptr);
    TypeIntoCell(webs, 2, 2, "0.75");
    TypeIntoCell(webs, 3, 3, "0.55");
    EXPECT_EQ(webs->GetItemText(2, 2), CString(L"0.75"));
    EXPECT_EQ(webs->GetItemText(3, 3), CString(L"0.55"));
    SaveScreenshot(sheet, "section_web_page");
}

// A polyline of the drawing's model space on the structure layer: its box
// and whether it is closed.
struct StructureOutline
{
    bool closed = false;
    double left = 1e300, right = -1e300, bottom = 1e300, top = -1e300;

    bool Holds(const StructureOutline& inner) const
    {
        return inner.left >= left && inner.right <= right && inner.bottom >= bottom && inner.top <= top;
    }
};

// The polylines of the ENTITIES section of a DXF text on "KW-结构": each
// section's outline (open) and its cells (closed).
std::vector<StructureOutline> StructureOutlines(const std::string& drawing)
{
    std::vector<std::pair<int, std::string>> pairs;
    std::istringstream in(drawing);
    std::string code, value;
    while (std::getline(in, code) && std::getline(in, value))
    {
        if (!value.empty() && value.back() == '\r')
            value.pop_back();
        pairs.emplace_back(std::stoi(code), value);
    }
    std::vector<StructureOutline> outlines;
    bool inEntities = false, inPolyline = false, onLayer = false;
    StructureOutline current;
    const auto finish = [&]
    {
        if (inPolyline && onLayer)
            outlines.push_back(current);
        inPolyline = false;
    };
    for (size_t i = 0; i < pairs.size(); ++i)
    {
        const auto& [c, v] = pairs[i];
        if (c == 2 && v == "ENTITIES" && i > 0 && pairs[i - 1].second == "SECTION")
            inEntities = true;
        if (!inEntities)
            continue;
        if (c == 0)
        {
            finish();
            if (v == "ENDSEC")
                break;
            inPolyline = v == "LWPOLYLINE";
            onLayer = false;
            current = StructureOutline();
        }
        else if (inPolyline && c == 8)
            onLayer = v == "KW-结构";
        else if (inPolyline && c == 70)
            current.closed = (std::stoi(v) & 1) != 0;
        else if (inPolyline && c == 10)
        {
            current.left = std::min(current.left, std::stod(v));
            current.right = std::max(current.right, std::stod(v));
        }
        else if (inPolyline && c == 20)
        {
            current.bottom = std::min(current.bottom, std::stod(v));
            current.top = std::max(current.top, std::stod(v));
        }
    }
    return outlines;
}

// The cells of each section (its closed outlines inside its outline), left
// to right; a section per open outline.
std::vector<std::vector<StructureOutline>> CellsPerSection(const std::string& drawing)
{
    const std::vector<StructureOutline> outlines = StructureOutlines(drawing);
    std::vector<std::vector<StructureOutline>> sections;
    for (const StructureOutline& outline : outlines)
    {
        if (outline.closed)
            continue;
        std::vector<StructureOutline>& cells = sections.emplace_back();
        for (const StructureOutline& cell : outlines)
            if (cell.closed && outline.Holds(cell))
                cells.push_back(cell);
        std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a.left < b.left; });
    }
    return sections;
}
} // namespace

TEST_F(SectionSheets, StandardSectionTreeLeafSendsItsCommand)
{
    CViewTree* tree = frame->TreePane()->Tree();
    const wxTreeItemId leaf = frame->TreePane()->FindItem(L"箱梁断面");
    ASSERT_TRUE(leaf.IsOk());
    EXPECT_EQ(CItemView::CommandOf(tree, leaf), unsigned(kIdStandardSection));
}

TEST_F(SectionSheets, StandardSectionOkHandsTheEditsToTheProject)
{
    ASSERT_FALSE(doc->IsModified());
    const CKxWebWidth before = Project().m_Contour.m_WebWidth;
    RunCommand(kIdStandardSection,
               [&]
               {
                   auto* sheet = WaitForDialog<CKxStandardSectionSheet>();
                   ASSERT_NE(sheet, nullptr) << "the sheet did not open";
                   sheet->Move(20, 20);
                   Settle();
                   EXPECT_EQ(sheet->GetTitle(), L"箱梁断面");
                   EditSection(sheet, sink);
                   ClickOn(sheet->FindWindow(wxID_OK));
               });
    EXPECT_TRUE(doc->IsModified());
    const CKxProject& project = Project();
    EXPECT_EQ(project.m_Contour.m_BeamDepth.m_iEquationMode, 0);
    EXPECT_DOUBLE_EQ(project.m_Contour.m_BeamDepth.m_dCoef, 0.0029482);
    EXPECT_DOUBLE_EQ(project.m_Contour.m_BeamDepth.m_dPower, 1.8);
    EXPECT_DOUBLE_EQ(project.m_Contour.m_BeamDepth.m_dConst, 3.0);
    EXPECT_EQ(project.m_Contour.m_BoxGriderSection.m_iBoxCount, 2);
    EXPECT_DOUBLE_EQ(project.m_Contour.m_WebWidth.SideThick(1, -1), 0.75);
    EXPECT_DOUBLE_EQ(project.m_Contour.m_WebWidth.m_adMidThick[2], 0.55);
    EXPECT_DOUBLE_EQ(project.m_Contour.m_WebWidth.SideThick(0, -1), before.SideThick(0, -1));
}

TEST_F(SectionSheets, StandardSectionCancelLeavesTheProject)
{
    const CKxProject before = Project();
    RunCommand(kIdStandardSection,
               [&]
               {
                   auto* sheet = WaitForDialog<CKxStandardSectionSheet>();
                   ASSERT_NE(sheet, nullptr) << "the sheet did not open";
                   sheet->Move(20, 20);
                   Settle();
                   EditSection(sheet, sink);
                   ClickOn(sheet->FindWindow(wxID_CANCEL));
               });
    EXPECT_FALSE(doc->IsModified());
    const CKxProject& project = Project();
    EXPECT_EQ(project.m_Contour.m_BeamDepth.m_iEquationMode, before.m_Contour.m_BeamDepth.m_iEquationMode);
    EXPECT_EQ(project.m_Contour.m_BoxGriderSection.m_iBoxCount, before.m_Contour.m_BoxGriderSection.m_iBoxCount);
    EXPECT_DOUBLE_EQ(project.m_Contour.m_WebWidth.SideThick(1, -1), before.m_Contour.m_WebWidth.SideThick(1, -1));
    EXPECT_DOUBLE_EQ(project.m_Contour.m_WebWidth.m_adMidThick[2], before.m_Contour.m_WebWidth.m_adMidThick[2]);
}

// Two cells chosen on the sheet reach the drawing: the saved project, drawn
// by the staged host (DM2, sections dimensioned), has its 15 sections with
// two cells each, side by side on either side of the middle web, where the
// default has one.
TEST_F(SectionSheets, TwoCellsSavedAndDrawnInTheHost)
{
    const sheetgui::StagedHostDrawing host(env.folder.path());
    const std::string before = host.DrawDm2("section_dm2_one_cell.dxf");
    RunCommand(kIdStandardSection,
               [&]
               {
                   auto* sheet = WaitForDialog<CKxStandardSectionSheet>();
                   ASSERT_NE(sheet, nullptr) << "the sheet did not open";
                   sheet->Move(20, 20);
                   Settle();
                   ChooseTwoCells(sheet, "section_two_cells");
                   SaveScreenshot(sheet, "section_two_cells_webs");
                   ClickOn(sheet->FindWindow(wxID_OK));
               });
    ASSERT_EQ(Project().m_Contour.m_BoxGriderSection.m_iBoxCount, 2);
    frame->RunCommand(wxID_SAVE);
    EXPECT_FALSE(doc->IsModified());
    const std::string after = host.DrawDm2("section_dm2_two_cells.dxf");
    ASSERT_GT(before.size(), 10000u);
    ASSERT_GT(after.size(), 10000u);
    EXPECT_EQ(sheetgui::StagedHostDrawing::CountSections(after), 15u);

    const auto oneCell = CellsPerSection(before);
    ASSERT_EQ(oneCell.size(), 15u);
    for (const auto& cells : oneCell)
        EXPECT_EQ(cells.size(), 1u);
    const auto twoCells = CellsPerSection(after);
    ASSERT_EQ(twoCells.size(), 15u);
    for (size_t i = 0; i < twoCells.size(); ++i)
    {
        const auto& cells = twoCells[i];
        ASSERT_EQ(cells.size(), 2u) << "section " << i + 1;
        // The middle web between them, on the centre line.
        EXPECT_LT(cells[0].right, 0.0) << "section " << i + 1;
        EXPECT_GT(cells[1].left, 0.0) << "section " << i + 1;
        EXPECT_NEAR(cells[0].right, -cells[1].left, 1e-3) << "section " << i + 1;
    }
}

TEST_F(SectionSheets, PertainTreeLeafSendsItsCommand)
{
    CViewTree* tree = frame->TreePane()->Tree();
    const wxTreeItemId leaf = frame->TreePane()->FindItem(L"附属构造");
    ASSERT_TRUE(leaf.IsOk());
    EXPECT_EQ(CItemView::CommandOf(tree, leaf), unsigned(kIdPertain));
}

TEST_F(SectionSheets, PertainOkHandsTheEditsToTheProject)
{
    const CKxProject before = Project();
    RunCommand(kIdPertain,
               [&]
               {
                   auto* sheet = WaitForDialog<CKxPertainSheet>();
                   ASSERT_NE(sheet, nullptr) << "the sheet did not open";
                   sheet->Move(20, 20);
                   Settle();
                   EXPECT_EQ(sheet->GetTitle(), L"附属构造");
                   EditPertain(sheet);
                   ClickOn(sheet->FindWindow(wxID_OK));
               });
    EXPECT_TRUE(doc->IsModified());
    const CKxContour& now = Project().m_Contour;
    const CKxContour& was = before.m_Contour;
    EXPECT_DOUBLE_EQ(now.m_AirVent.m_dDiameter, 0.12);
    EXPECT_DOUBLE_EQ(now.m_AirVent.m_dDistance, was.m_AirVent.m_dDistance);
    EXPECT_EQ(now.m_GirderChannels[0].m_iExist, 0);
    EXPECT_DOUBLE_EQ(now.m_GirderChannels[0].m_dWidth, was.m_GirderChannels[0].m_dWidth);
    EXPECT_DOUBLE_EQ(now.m_GirderChannels[0].m_dChopHeigh, was.m_GirderChannels[0].m_dChopHeigh);
    EXPECT_DOUBLE_EQ(now.m_GirderChannels[0].m_dStyle2Rise, was.m_GirderChannels[0].m_dStyle2Rise);
    EXPECT_EQ(now.m_GirderChannels[1].m_iExist, was.m_GirderChannels[1].m_iExist);
    EXPECT_DOUBLE_EQ(now.m_GirderChannels[2].m_dWidth, 1.25);
}

TEST_F(SectionSheets, PertainCancelLeavesTheProject)
{
    const CKxProject before = Project();
    RunCommand(kIdPertain,
               [&]
               {
                   auto* sheet = WaitForDialog<CKxPertainSheet>();
                   ASSERT_NE(sheet, nullptr) << "the sheet did not open";
                   sheet->Move(20, 20);
                   Settle();
                   EditPertain(sheet);
                   ClickOn(sheet->FindWindow(wxID_CANCEL));
               });
    EXPECT_FALSE(doc->IsModified());
    const CKxContour& now = Project().m_Contour;
    const CKxContour& was = before.m_Contour;
    EXPECT_DOUBLE_EQ(now.m_AirVent.m_dDiameter, was.m_AirVent.m_dDiameter);
    EXPECT_EQ(now.m_GirderChannels[0].m_iExist, was.m_GirderChannels[0].m_iExist);
    EXPECT_DOUBLE_EQ(now.m_GirderChannels[2].m_dWidth, was.m_GirderChannels[2].m_dWidth);
}
