#include "CMainFrame.h"

#include "CCadHostManager.h"
#include "CGirderDeskDoc.h"
#include "CGirderDeskView.h"
#include "CItemView.h"
#include "CKxDeskProfile.h"
#include "CKxHostLink.h"
#include "CKxPlatformCommand.h"
#include "CKxPretensionBundle.h"
#include "CKxProject.h"
#include "CKxSystem.h"
#include "COutputWnd.h"
#include "CPictView.h"
#include "CPropertiesWnd.h"
#include "GirderDeskIds.h"
#include "GirderDeskResources.h"
#include "KxBundleFamily.h"
#include "KxBundleImport.h"
#include "MessageSink.h"
#include "WxText.h"

#include <filesystem>
#include <wx/aui/dockart.h>
#include <wx/listbox.h>
#include <algorithm>

#include <wx/bmpbuttn.h>
#include <wx/display.h>
#include <wx/notebook.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/ribbon/art.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textdlg.h>
#include <wx/utils.h>


// One panel of a ribbon category and its buttons.
struct RibbonItem
{
    int id;
    const wchar_t* text;
    int image; // -1: a check box
    const wchar_t* prompt;
};

struct RibbonPanelDef
{
    const wchar_t* title;
    std::vector<RibbonItem> items;
};

namespace
{
// Button pictures of our own: a coloured tile per image index with the
// command's first character.
wxBitmap RibbonImage(int image, const wchar_t* text, int size)
{
    static const wxColour palette[] = {wxColour(46, 104, 178), wxColour(214, 120, 36), wxColour(64, 150, 88),
                                       wxColour(150, 70, 160), wxColour(190, 60, 60),  wxColour(40, 140, 150)};
    wxBitmap bitmap(size, size, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(wxColour(255, 255, 255)));
    dc.Clear();
    if (image < 0)
    {
        // A check box: ticked (-1) or empty (-2).
        const int box = size * 3 / 4;
        const int at = (size - box) / 2;
        dc.SetPen(wxPen(wxColour(70, 70, 70), 2));
        dc.SetBrush(wxBrush(wxColour(250, 250, 250)));
        dc.DrawRectangle(at, at, box, box);
        if (image == -1)
        {
            dc.SetPen(wxPen(wxColour(20, 110, 40), 4));
            dc.DrawLine(at + box / 5, at + box / 2, at + box * 2 / 5, at + box * 4 / 5);
            dc.DrawLine(at + box * 2 / 5, at + box * 4 / 5, at + box * 4 / 5, at + box / 5);
        }
    }
    else
    {
        const wxColour colour = palette[image % 6];
        dc.SetPen(wxPen(colour.ChangeLightness(70)));
        dc.SetBrush(wxBrush(colour));
        dc.DrawRoundedRectangle(1, 1, size - 2, size - 2, size / 6);
        dc.SetTextForeground(*wxWHITE);
        dc.SetFont(wxFont(wxFontInfo(size * 9 / 16).Bold()));
        const wxString glyph = wxString(text).Left(1);
        const wxSize extent = dc.GetTextExtent(glyph);
        dc.DrawText(glyph, (size - extent.x) / 2, (size - extent.y) / 2);
    }
    dc.SelectObject(wxNullBitmap);
    bitmap.SetMask(new wxMask(bitmap, wxColour(255, 255, 255)));
    return bitmap;
}

const std::vector<RibbonPanelDef>& DrawingCategory()
{
    static const std::vector<RibbonPanelDef> panels{
        {L"一般构造",
         {{32806, L"一般构造", 33, L"绘制变截面箱梁一般构造图\n一般构造"},
          {32849, L"施工断面", 34, L"绘制变截面箱梁施工缝处断面图，以便导入计算软件\n施工断面"},
          {kIdFixedScale, L"固定比例", -1, L"采用系统固定比例绘图，1个图形单位表示1米\n固定比例"},
          {kIdDimensionSections, L"标注尺寸", -1, L"绘制各施工缝断面时，标注断面尺寸\n标注尺寸"}}},
        {L"全部普通钢筋",
         {{32817, L"现浇段", 35, L"绘制变截面箱梁现浇段钢筋图\n现浇钢筋"},
          {32823, L"端横梁", 36, L"绘制变截面箱梁端横梁钢筋图\n端横梁钢筋"},
          {32824, L"零号块", 37, L"绘制变截面箱梁零号块钢筋图\n零号块钢筋"},
          {32825, L"合拢段", 38, L"绘制变截面箱梁合拢段钢筋图\n合拢段钢筋"},
          {32826, L"横隔板", 39, L"绘制变截面箱梁横隔板钢筋图\n横隔板钢筋"},
          {32827, L"梁段筋", 40, L"绘制变截面箱梁梁段钢筋图\n梁段钢筋"},
          {32839, L"全部钢筋", 41, L"绘制变截面箱梁全部钢筋图\n全部钢筋"}}},
        {L"全部预应力",
         {{32835, L"大样图", 42, L"绘制变截面箱预应力大样图\n预应力大样"},
          {32836, L"断面图", 43, L"绘制变截面箱预应力断面图\n预应力断面"},
          {32837, L"平立面", 44, L"绘制变截面箱预应力平立面图\n预应力平立面"},
          {32830, L"全部预应力", 45, L"绘制变截面箱预应力图\n预应力"}}},
        {L"预应力导入", {{32864, L"导入", 18, L"变截面箱预应力表格数据导入\n预应力"}}},
        {L"工具",
         {{kIdDataCheck, L"错误检查", 12, L"对当前项目进行数据检查\n数据检查"},
          {kIdOpenFolder, L"打开目录", 13, L"打开当前项目文件所在文件夹\n打开目录"}}},
        {L"帮助",
         {{kIdHelp, L"帮助", 14, L""},
          {32845, L"官网", 15, L"打开开发商官方网站\n官方网站"},
          {32846, L"社区", 16, L"登录Brenmor变截面箱梁软件使用技术讨论社区\n技术社区"},
          {kIdAbout, L"关于", 17, L"显示程序信息、版本号和版权信息\n关于"}}},
    };
    return panels;
}

const std::vector<RibbonPanelDef>& ViewCategory()
{
    static const std::vector<RibbonPanelDef> panels{
        {L"视图",
         {{kIdStatusBar, L"状态栏", -1, L"显示或隐藏状态栏\n切换状态栏"},
          {kIdCaptionBar, L"信息栏", -1, L"显示或隐藏标题栏\n切换标题栏"},
          {kIdToggleOutput, L"输出栏", -1, L"显示或隐藏输出栏\n输出栏控制"},
          {kIdToggleProperties, L"属性栏", -1, L"属性栏信息\n属性栏控制"},
          {kIdToggleTree, L"参数栏", -1, L"参数栏信息\n参数栏控制"},
          {kIdTogglePicture, L"示意栏", -1, L"示意栏信息\n示意栏控制"}}},
        {L"操作",
         {{kIdViewWait, L"静态", 0, L"窗口不处于任何操作状态"},
          {kIdViewPan, L"平移", 1, L""},
          {kIdViewZoom, L"缩放", 2, L""},
          {kIdViewWindow, L"窗口", 3, L""},
          {kIdViewZoomAll, L"充满", 4, L""}}},
        {L"配置",
         {{kIdConfigManage, L"管理", 5, L""},
          {kIdConfigEdit, L"编辑", 6, L""},
          {kIdLocalConfigCreate, L"本地", 7, L"生成和项目文件同名配置，以替代系统配置\n创建配置"},
          {kIdLocalConfigDelete, L"删除", 8, L"删除本地配置，恢复使用系统配置\n删除配置"}}},
        {L"平台",
         {{32842, L"欧特克", 9, L"在AutoCAD平台中输出变截面箱梁图纸\nAutoCAD平台"},
          {32841, L"中望", 10, L"在ZWCAD平台中输出变截面箱梁图纸\nZWCAD平台"},
          {32843, L"浩辰", 11, L"在VPCAD平台中输出变截面箱梁图纸\nVPCAD平台"}}},
        {L"选项",
         {{kIdHideWhileDrawing, L"出图时隐藏界面", -1, L"输出图纸时，自动最小化本界面以显示CAD界面"},
          {kIdDuctClearSpacing, L"孔道净距", 5,
           L"相邻两孔道外壁之间的最小净距（系统设置，各项目通用）\n孔道净距"}}},
    };
    return panels;
}

// The tool tip of a prompt "prompt\ntip" (the prompt when there is none).
wxString ToolTip(const wchar_t* prompt)
{
    const wxString text(prompt);
    const int lf = text.Find('\n');
    return lf == wxNOT_FOUND ? text : text.Mid(lf + 1) + L"：" + text.Left(lf);
}

constexpr const wchar_t* kReady = L"就绪";

// A panel at least as wide as its title: the ribbon cuts a title that is
// wider than the panel's buttons ("预应力导入" over one button).
void KeepTitleWhole(wxRibbonPanel* panel, wxWindow* content, const wxFont& labelFont)
{
    int width = 0;
    int height = 0;
    panel->GetTextExtent(panel->GetLabel(), &width, &height, nullptr, nullptr, &labelFont);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(content, 1, wxALIGN_CENTER_HORIZONTAL);
    sizer->Add(width + 12, 0);
    panel->SetSizer(sizer);
}
// The colour schemes of the looks 215-218 (primary, secondary, tertiary).
struct Scheme
{
    wxColour primary, secondary, tertiary;
};

Scheme SchemeOf(int look)
{
    switch (look)
    {
    case kIdLookBlack:
        return {wxColour(83, 83, 83), wxColour(200, 200, 200), wxColour(40, 40, 40)};
    case kIdLookSilver:
        return {wxColour(208, 212, 221), wxColour(232, 234, 238), wxColour(160, 166, 178)};
    case kIdLookAqua:
        return {wxColour(178, 222, 226), wxColour(226, 245, 246), wxColour(40, 150, 160)};
    default:
        return {wxColour(194, 216, 241), wxColour(232, 240, 250), wxColour(21, 66, 139)};
    }
}
} // namespace

CMainFrame::CMainFrame(wxDocManager* manager, const wxString& title)
    : wxDocParentFrame(manager, nullptr, wxID_ANY, title, wxDefaultPosition, wxSize(1200, 860))
{
    m_nAppLook = CKxDeskProfile::GetApplicationLook();
    if (const wxIcon icon = GirderDeskIcon(); icon.IsOk())
        SetIcon(icon);
    m_aui.SetManagedWindow(this);
    m_aui.SetFlags(wxAUI_MGR_DEFAULT | wxAUI_MGR_ALLOW_ACTIVE_PANE);
    // A sash wide enough to find and grab.
    m_aui.GetArtProvider()->SetMetric(wxAUI_DOCKART_SASH_SIZE, 8);

    m_ribbon = new wxRibbonBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                               wxRIBBON_BAR_FLOW_HORIZONTAL | wxRIBBON_BAR_SHOW_PAGE_LABELS |
                                   wxRIBBON_BAR_SHOW_PANEL_EXT_BUTTONS);
    m_ribbon->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    InitializeRibbon();

    CreateStatusBar(2);
    SetStatusText(kReady, 0);
    SetStatusText(L"Brenmor 变截面箱梁设计绘图系统", 1);

    CreateCaptionBar();
    m_viewHost = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(400, 300), wxBORDER_NONE);
    CreateDockingWindows();
    BuildMenu();

    m_aui.AddPane(m_ribbon, wxAuiPaneInfo()
                                .Name("ribbon")
                                .Top()
                                .Layer(10)
                                .CaptionVisible(false)
                                .PaneBorder(false)
                                .Floatable(false)
                                .Movable(false)
                                .Dockable(false)
                                .Resizable(false)
                                .BestSize(m_ribbon->GetBestSize())
                                .MinSize(m_ribbon->GetBestSize()));
    m_aui.AddPane(m_captionBar, wxAuiPaneInfo()
                                    .Name("caption")
                                    .Top()
                                    .Layer(9)
                                    .CaptionVisible(false)
                                    .PaneBorder(false)
                                    .Floatable(false)
                                    .Movable(false)
                                    .Dockable(false)
                                    .Resizable(false)
                                    .BestSize(m_captionBar->GetBestSize())
                                    .MinSize(m_captionBar->GetBestSize()));
    m_aui.AddPane(m_viewHost, wxAuiPaneInfo().Name("view").CenterPane().PaneBorder(false));
    m_aui.Update();
    // The manager sizes a dock once, from the frame's first size; the pane
    // 输出 gets its height once the frame has its own.
    CallAfter([this] { SizeOutputPane(); });

    OnApplicationLook(m_nAppLook);
    SyncRibbonToggles();
    BindHostCommands();

    // Options and panes.
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&)
        {
            m_bFixedScale = !m_bFixedScale;
            SyncRibbonToggles();
        },
        kIdFixedScale);
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&)
        {
            m_bDimensionSections = !m_bDimensionSections;
            SyncRibbonToggles();
        },
        kIdDimensionSections);
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&)
        {
            m_bHideWhileDrawing = !m_bHideWhileDrawing;
            SyncRibbonToggles();
        },
        kIdHideWhileDrawing);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { EditDuctClearSpacing(); }, kIdDuctClearSpacing);
    for (int id : {kIdToggleOutput, kIdToggleProperties, kIdToggleTree, kIdTogglePicture})
        Bind(
            wxEVT_MENU, [this, id](wxCommandEvent&) { TogglePane(id); }, id);
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&)
        {
            GetStatusBar()->Show(!GetStatusBar()->IsShown());
            SendSizeEvent();
            SyncRibbonToggles();
        },
        kIdStatusBar);
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&)
        {
            wxAuiPaneInfo& pane = m_aui.GetPane(m_captionBar);
            pane.Show(!pane.IsShown());
            m_aui.Update();
            SyncRibbonToggles();
        },
        kIdCaptionBar);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent& event) { OnApplicationLook(event.GetId()); }, kIdLookFirst, kIdLookLast);
    Bind(
        wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Check(event.GetId() == m_nAppLook); }, kIdLookFirst,
        kIdLookLast);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { ImportTendonTables(); }, kIdImportTendons);
    // The window's place and size are kept in the profile from one run to the next.
    RestorePlacement();
    m_normalRect = GetRect();
    Bind(wxEVT_SIZE,
         [this](wxSizeEvent& event)
         {
             if (!IsMaximized() && !IsIconized() && !IsFullScreen())
                 m_normalRect = GetRect();
             event.Skip();
         });
    Bind(wxEVT_MOVE,
         [this](wxMoveEvent& event)
         {
             if (!IsMaximized() && !IsIconized() && !IsFullScreen())
                 m_normalRect = GetRect();
             event.Skip();
         });
    Bind(wxEVT_CLOSE_WINDOW,
         [this](wxCloseEvent& event)
         {
             SavePlacement();
             event.Skip();
         });
    DragAcceptFiles(true);
    Bind(wxEVT_DROP_FILES,
         [this](wxDropFilesEvent& event)
         {
             if (event.GetNumberOfFiles() > 0)
                 if (auto* manager = dynamic_cast<CKxDocManager*>(GetDocumentManager()))
                     manager->OpenProject(FromWx(event.GetFiles()[0]));
         });
}

CMainFrame::~CMainFrame()
{
    m_drawTimer.Stop();
    // The plug-in no longer finds a current project.
    CKxSystem::SetCurrentProjectFile(L"NULL");
    m_aui.UnInit();
}

void CMainFrame::BuildMenu()
{
    // The application button's menu.
    auto* file = new wxMenu;
    file->Append(wxID_NEW, L"新建(&N)\tCtrl+N");
    file->Append(wxID_OPEN, L"打开(&O)...\tCtrl+O");
    file->Append(wxID_SAVE, L"保存(&S)\tCtrl+S");
    file->Append(wxID_SAVEAS, L"另存(&A)...");
    file->AppendSeparator();
    file->Append(wxID_CLOSE, L"关闭(&C)");
    file->AppendSeparator();
    auto* recent = new wxMenu;
    file->AppendSubMenu(recent, L"最近打开文档");
    file->AppendSeparator();
    file->Append(wxID_EXIT, L"退出(&X)");
    auto* looks = new wxMenu;
    looks->AppendRadioItem(kIdLookBlue, L"蓝色样式(&B)");
    looks->AppendRadioItem(kIdLookBlack, L"黑色经典(&L)");
    looks->AppendRadioItem(kIdLookSilver, L"银色样式(&S)");
    looks->AppendRadioItem(kIdLookAqua, L"碧波荡漾(&A)");
    auto* bar = new wxMenuBar;
    bar->Append(file, L"文件(&F)");
    bar->Append(looks, L"样式(&Y)");
    SetMenuBar(bar);
    if (wxFileHistory* history = GetDocumentManager()->GetFileHistory())
    {
        const std::vector<CString> files = CKxDeskProfile::GetRecentFiles();
        for (auto it = files.rbegin(); it != files.rend(); ++it)
            history->AddFileToHistory(wxString(it->str()));
        history->UseMenu(recent);
        history->AddFilesToMenu(recent);
    }
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, wxID_EXIT);
}

void CMainFrame::InitializeRibbon()
{
    AddDrawingCategory();
    AddViewCategory();
    m_ribbon->Bind(wxEVT_RIBBONBUTTONBAR_CLICKED,
                   [this](wxRibbonButtonBarEvent& event) { OnRibbonButton(event.GetId()); });
    m_ribbon->Realize();
}

void CMainFrame::AddDrawingCategory()
{
    AddCategory(L"系统", DrawingCategory());
}

wxRibbonPage* CMainFrame::AddCategory(const wchar_t* title, const std::vector<RibbonPanelDef>& panels)
{
    auto* page = new wxRibbonPage(m_ribbon, wxID_ANY, title);
    for (const RibbonPanelDef& def : panels)
    {
        auto* panel = new wxRibbonPanel(page, wxID_ANY, def.title, wxNullBitmap, wxDefaultPosition, wxDefaultSize,
                                        wxRIBBON_PANEL_NO_AUTO_MINIMISE);
        auto* buttons = new wxRibbonButtonBar(panel);
        for (const RibbonItem& item : def.items)
        {
            const wxBitmap picture = RibbonImage(item.image, item.text, 32);
            if (item.image < 0 || CKxPlatformCommand::PlatformOf(item.id) >= 0)
                buttons->AddToggleButton(item.id, item.text, picture, ToolTip(item.prompt));
            else
                buttons->AddButton(item.id, item.text, picture, ToolTip(item.prompt));
        }
        KeepTitleWhole(panel, buttons, m_ribbon->GetArtProvider()->GetFont(wxRIBBON_ART_PANEL_LABEL_FONT));
        m_buttonBars.push_back(buttons);
    }
    return page;
}

void CMainFrame::AddViewCategory()
{
    wxRibbonPage* page = AddCategory(L"视图", ViewCategory());
    // The look styles (menu 200).
    auto* panel = new wxRibbonPanel(page, wxID_ANY, L"样式", wxNullBitmap, wxDefaultPosition, wxDefaultSize,
                                    wxRIBBON_PANEL_NO_AUTO_MINIMISE);
    auto* buttons = new wxRibbonButtonBar(panel);
    buttons->AddDropdownButton(kIdStyleMenu, L"样式", RibbonImage(5, L"样", 32),
                               L"修改界面样式：从列表中选择一个界面样式");
    buttons->Bind(
        wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED,
        [this](wxRibbonButtonBarEvent& event)
        {
            wxMenu menu;
            menu.AppendRadioItem(kIdLookBlue, L"蓝色样式(&B)");
            menu.AppendRadioItem(kIdLookBlack, L"黑色经典(&L)");
            menu.AppendRadioItem(kIdLookSilver, L"银色样式(&S)");
            menu.AppendRadioItem(kIdLookAqua, L"碧波荡漾(&A)");
            if (menu.FindItem(m_nAppLook))
                menu.Check(m_nAppLook, true);
            event.PopupMenu(&menu);
        },
        kIdStyleMenu);
    KeepTitleWhole(panel, buttons, m_ribbon->GetArtProvider()->GetFont(wxRIBBON_ART_PANEL_LABEL_FONT));
}

void CMainFrame::OnRibbonButton(int id)
{
    RunCommand(id);
}

void CMainFrame::RunCommand(int id)
{
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(this);
    ProcessWindowEvent(command);
    if (id == kIdDataCheck)
        ShowCheckReport();
    SyncRibbonToggles();
}

void CMainFrame::ShowCheckReport()
{
    wxAuiPaneInfo& pane = m_aui.GetPane(m_output);
    if (!pane.IsShown())
    {
        pane.Show();
        m_aui.Update();
    }
    m_output->Tabs()->SetSelection(0);
}

void CMainFrame::RestorePlacement()
{
    const std::optional<CKxWindowPlacement> kept = CKxDeskProfile::GetWindowPlacement();
    if (!kept)
        return;
    // Only where a display still shows the title bar.
    if (wxDisplay::GetFromPoint(wxPoint(kept->x + kept->width / 2, kept->y + 8)) == wxNOT_FOUND)
        return;
    SetSize(kept->x, kept->y, kept->width, kept->height);
    if (kept->maximized)
        Maximize();
}

void CMainFrame::SizeOutputPane()
{
    wxAuiPaneInfo& pane = m_aui.GetPane(m_output);
    const int height = CKxDeskProfile::GetOutputPaneHeight().value_or(OutputPaneFirstHeight());
    // A minimum the dock must take, then the usual one again: the dock keeps
    // the height and the sash still moves.
    pane.MinSize(200, height);
    m_aui.Update();
    pane.MinSize(200, 100);
    m_aui.Update();
}

int CMainFrame::OutputPaneFirstHeight() const
{
    // Ten rows of a list (a line of text and the toolkit's padding), the
    // tabs above them and the pane's caption.
    const int line = m_output->CheckList()->GetCharHeight();
    return 10 * (line + 10) + 3 * line + 40;
}

void CMainFrame::SavePlacement()
{
    if (m_output && m_aui.GetPane(m_output).IsShown())
        CKxDeskProfile::SetOutputPaneHeight(m_output->GetSize().y);
    CKxWindowPlacement placement;
    // A maximised window keeps the size it had before.
    const wxRect rect = IsMaximized() || IsIconized() ? m_normalRect : GetRect();
    placement.x = rect.x;
    placement.y = rect.y;
    placement.width = rect.width;
    placement.height = rect.height;
    placement.maximized = IsMaximized();
    CKxDeskProfile::SetWindowPlacement(placement);
}

void CMainFrame::CreateCaptionBar()
{
    auto* bar = new wxPanel(this, kIdCaptionBar);
    bar->SetBackgroundColour(wxColour(255, 251, 214));
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    auto* options = new wxButton(bar, kIdOptions, L"选项...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    options->SetToolTip(L"单击此处查看其他选项");
    // The framework's ribbon customisation dialog has no counterpart here.
    options->Disable();
    auto* text = new wxStaticText(bar, wxID_ANY, L"这是标题栏，可在其中向用户显示消息。", wxDefaultPosition,
                                  wxDefaultSize, wxALIGN_LEFT | wxST_NO_AUTORESIZE);
    m_captionText = text;
    text->SetToolTip(L"重要事项：这是向用户显示的信息性消息。");
    sizer->Add(options, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    sizer->Add(text, 1, wxALIGN_CENTER_VERTICAL | wxLEFT, 8);
    bar->SetSizerAndFit(sizer);
    m_captionBar = bar;
}

void CMainFrame::CreateDockingWindows()
{
    m_picture = new CPictView(this, kIdPicturePane);
    m_tree = new CItemView(this, kIdTreePane);
    m_output = new COutputWnd(this, kIdOutputPane);
    m_properties = new CPropertiesWnd(this, kIdPropertiesPane);
    m_aui.AddPane(
        m_tree,
        wxAuiPaneInfo().Name("tree").Caption(L"参数").Left().Layer(1).Position(0).BestSize(220, 420).MinSize(120, 100));
    m_aui.AddPane(
        m_picture,
        wxAuiPaneInfo().Name("picture").Caption(L"示意").Left().Layer(1).Position(1).BestSize(220, 200).MinSize(120,
                                                                                                                100));
    m_aui.AddPane(m_output, wxAuiPaneInfo()
                                .Name("output")
                                .Caption(L"输出")
                                .Bottom()
                                .Layer(0)
                                .BestSize(400, CKxDeskProfile::GetOutputPaneHeight().value_or(OutputPaneFirstHeight()))
                                .MinSize(200, 100));
    m_aui.AddPane(
        m_properties,
        wxAuiPaneInfo().Name("properties").Caption(L"属性").Right().Layer(1).BestSize(220, 300).MinSize(120, 100));
}

wxWindow* CMainFrame::PaneOf(int command) const
{
    switch (command)
    {
    case kIdToggleOutput:
        return m_output;
    case kIdToggleProperties:
        return m_properties;
    case kIdToggleTree:
        return m_tree;
    case kIdTogglePicture:
        return m_picture;
    default:
        return nullptr;
    }
}

bool CMainFrame::IsPaneShown(int command)
{
    wxWindow* window = PaneOf(command);
    return window && m_aui.GetPane(window).IsShown();
}

void CMainFrame::TogglePane(int command)
{
    wxWindow* window = PaneOf(command);
    if (!window)
        return;
    wxAuiPaneInfo& pane = m_aui.GetPane(window);
    pane.Show(!pane.IsShown());
    m_aui.Update();
    if (pane.IsShown())
        window->SetFocus();
    SyncRibbonToggles();
}

void CMainFrame::SyncRibbonToggles()
{
    const std::pair<int, bool> states[] = {
        {kIdFixedScale, m_bFixedScale != 0},
        {kIdDimensionSections, m_bDimensionSections != 0},
        {kIdHideWhileDrawing, m_bHideWhileDrawing != 0},
        {kIdStatusBar, GetStatusBar() && GetStatusBar()->IsShown()},
        {kIdCaptionBar, m_captionBar && m_aui.GetPane(m_captionBar).IsShown()},
        {kIdToggleOutput, IsPaneShown(kIdToggleOutput)},
        {kIdToggleProperties, IsPaneShown(kIdToggleProperties)},
        {kIdToggleTree, IsPaneShown(kIdToggleTree)},
        {kIdTogglePicture, IsPaneShown(kIdTogglePicture)},
    };
    for (wxRibbonButtonBar* bar : m_buttonBars)
        for (const auto& [id, on] : states)
            if (bar->GetItemById(id))
            {
                bar->ToggleButton(id, on);
                if (auto known = m_toggleStates.find(id); known == m_toggleStates.end() || known->second != on)
                    bar->SetButtonIcon(id, RibbonImage(on ? -1 : -2, L"", 32));
            }
    for (const auto& [id, on] : states)
        m_toggleStates[id] = on;
    // The platform buttons keep their pictures and show the selected one pressed.
    for (wxRibbonButtonBar* bar : m_buttonBars)
        for (int id : {32842, 32841, 32843})
            if (bar->GetItemById(id))
                bar->ToggleButton(id, CKxPlatformCommand::PlatformOf(id) == g_nCadPlatform);
}

void CMainFrame::OnApplicationLook(int id)
{
    wxBusyCursor wait;
    m_nAppLook = id;
    const CKxLook look = CKxLook::FromId(id);
    if (look.style != CKxLook::NoStyle)
    {
        const Scheme scheme = SchemeOf(id);
        m_ribbon->GetArtProvider()->SetColourScheme(scheme.primary, scheme.secondary, scheme.tertiary);
    }
    m_ribbon->Refresh();
    Refresh();
    Update();
    CKxDeskProfile::SetApplicationLook(id);
}

void CMainFrame::OnProjectChanged(CKxProject* project)
{
    m_output->FillCheckReport(project);
    m_output->FillSummary(project);
}

void CMainFrame::UpdateTitle()
{
    if (wxDocument* doc = GetDocumentManager()->GetCurrentDocument())
        SetTitle(doc->GetUserReadableName() + (doc->IsModified() ? L"*" : L"") + L" - GirderDesk");
}

void CMainFrame::SetHosts(CCadHostManager* manager, CKxHostLink* link)
{
    m_hostManager = manager;
    m_hostLink = link;
    m_draw = link ? std::make_unique<CKxDrawCommands>(*link, *this) : nullptr;
    if (m_draw)
        m_draw->m_bHideWhileDrawing = m_bHideWhileDrawing != 0;
}

void CMainFrame::BindHostCommands()
{
    // No web addresses here: the two web pages stay disabled.
    for (wxRibbonButtonBar* bar : m_buttonBars)
        for (int id : {32845, 32846})
            if (bar->GetItemById(id))
                bar->EnableButton(id, false);
    for (int id : {32842, 32841, 32843})
        Bind(
            wxEVT_MENU,
            [this, id](wxCommandEvent&)
            {
                const int platform = CKxPlatformCommand::PlatformOf(id);
                if (!m_hostManager || !m_hostLink)
                {
                    g_nCadPlatform = platform;
                    return;
                }
                m_hostManager->SetProjectFolder(ProjectFolder());
                CKxPlatformCommand::Run(platform, *m_hostManager, *m_hostLink,
                                        [this](const std::vector<CString>& captions)
                                        { return m_chooseHost ? m_chooseHost(captions) : ChooseFromMenu(captions); });
            },
            id);
    for (const CKxDrawCommands::Command& command : CKxDrawCommands::Commands())
        Bind(
            wxEVT_MENU, [this, command](wxCommandEvent&) { RunDrawCommand(command.text, command.label); }, command.id);
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&)
        {
            RunDrawCommand(CKxDrawCommands::SectionsText(m_bFixedScale != 0, m_bDimensionSections != 0),
                           CKxDrawCommands::kSectionsLabel);
        },
        CKxDrawCommands::kSectionsId);
    m_drawTimer.Bind(wxEVT_TIMER,
                     [this](wxTimerEvent&)
                     {
                         if (!m_draw || !m_draw->PollSentCommand())
                             m_drawTimer.Stop();
                     });
}

int CMainFrame::ChooseFromMenu(const std::vector<CString>& captions)
{
    wxMenu menu;
    for (std::size_t i = 0; i < captions.size(); ++i)
        menu.Append(static_cast<int>(i + 1), ToWx(captions[i]));
    if (captions.empty())
        return 0;
    const int chosen = GetPopupMenuSelectionFromUser(menu, ScreenToClient(wxGetMousePosition()));
    return chosen >= 1 && chosen <= static_cast<int>(captions.size()) ? chosen : 0;
}

int CMainFrame::RunDrawCommand(const CString& text, const CString& label)
{
    if (!m_draw)
        return 0;
    m_draw->m_bHideWhileDrawing = m_bHideWhileDrawing != 0;
    const int sent = m_draw->RunDrawCommand(text, label);
    if (sent && m_draw->IsWaiting())
        m_drawTimer.Start(250);
    return sent;
}

bool CMainFrame::HasDocument()
{
    return GetDocumentManager()->GetCurrentDocument() != nullptr;
}

bool CMainFrame::HasPath()
{
    auto* doc = dynamic_cast<CGirderDeskDoc*>(GetDocumentManager()->GetCurrentDocument());
    return doc && !doc->Core().GetPathName().IsEmpty();
}

bool CMainFrame::DoFileSave()
{
    wxDocument* doc = GetDocumentManager()->GetCurrentDocument();
    return doc && doc->Save();
}

void CMainFrame::SetCaption(const CString& text)
{
    if (m_captionText)
    {
        m_captionText->SetLabel(ToWx(text));
        m_captionText->Refresh();
        m_captionText->Update();
    }
}

wxString CMainFrame::CaptionText() const
{
    return m_captionText ? m_captionText->GetLabel() : wxString();
}

void CMainFrame::Minimise()
{
    Iconize(true);
}

void CMainFrame::Unminimise()
{
    if (IsIconized())
        Iconize(false);
}

CString CMainFrame::ProjectFolder()
{
    auto* doc = dynamic_cast<CGirderDeskDoc*>(GetDocumentManager()->GetCurrentDocument());
    if (!doc || doc->Core().GetPathName().IsEmpty())
        return CString();
    return CString::FromUtf8(std::filesystem::path(doc->Core().GetPathName().ToUtf8()).parent_path().string());
}

void CMainFrame::ShowHostMessage(const CString& label, const CString& text)
{
    if (m_output)
        m_output->AddHostMessage(label, text);
    // Minimised for the drawing: back, so that the message is seen.
    if (IsIconized())
        Iconize(false);
}

bool CMainFrame::PromptDuctClearSpacing(CString& text)
{
    wxTextEntryDialog dialog(this, L"相邻两孔道外壁之间的最小净距（m）：", L"孔道净距", ToWx(text));
    if (dialog.ShowModal() != wxID_OK)
        return false;
    text = FromWx(dialog.GetValue());
    return true;
}

void CMainFrame::EditDuctClearSpacing()
{
    CString text = CKxDeskProfile::DuctClearSpacingText();
    if (!(m_promptDuctClearSpacing ? m_promptDuctClearSpacing(text) : PromptDuctClearSpacing(text)))
        return;
    if (!CKxDeskProfile::SetDuctClearSpacingText(text))
    {
        ShowMessageBox(L"孔道净距应为不小于0的数值（m）", L"孔道净距", MB_OK | MB_ICONINFORMATION);
        return;
    }
    // The check report names the ducts closer than the new spacing.
    if (auto* doc = dynamic_cast<CGirderDeskDoc*>(GetDocumentManager()->GetCurrentDocument()))
        m_output->FillCheckReport(&doc->Project());
}

bool CMainFrame::PromptImportFile(CString& path)
{
    wxFileDialog dialog(this, wxEmptyString, wxEmptyString, wxEmptyString,
                        L"预应力数据导入(最终)(*.xls)|*.xls;*.XLS", wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    path = FromWx(dialog.GetPath());
    return true;
}

void CMainFrame::ImportTendonTables()
{
    auto* doc = dynamic_cast<CGirderDeskDoc*>(GetDocumentManager()->GetCurrentDocument());
    if (!doc)
        return;
    CString path;
    if (!(m_promptImportFile ? m_promptImportFile(path) : PromptImportFile(path)))
        return;
    KxSheetMessage message;
    KxBundleImportCounts counts{};
    CKxProject& project = doc->Project();
    if (!ImportBundleWorkbook(path, project.m_Pretension, project.m_Contour.m_LongitudinalStag.m_iSegmentCount, message,
                              &counts))
    {
        ShowMessageBox(message.text, message.title, MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (auto* view = dynamic_cast<CGirderDeskView*>(doc->GetFirstView()))
        view->OnProjectDataChanged();
    else
    {
        doc->Modify(true);
        OnProjectChanged(&doc->Project());
    }
    ShowMessageBox(BundleImportSummary(counts), L"导入完成", MB_OK | MB_ICONINFORMATION);
}
