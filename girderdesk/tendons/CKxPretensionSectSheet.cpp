#include "CKxPretensionSectSheet.h"

#include "CKgCircle.h"
#include "CKgDatabase.h"
#include "CKgSketchWnd.h"
#include "CKgWxWindow.h"
#include "CKuGridCtrl.h"
#include "CKxDrawPretensionSectView.h"
#include "CKxProject.h"
#include "CKxSystem.h"
#include "KuGridNotifyEvent.h"
#include "MessageSink.h"
#include "WxText.h"

#include <wx/button.h>
#include <wx/display.h>
#include <wx/notebook.h>
#include <wx/sizer.h>

#include <algorithm>

namespace
{
// WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, both scroll bars.
constexpr DWORD kGridStyle = 0x40000000 | 0x10000000 | 0x00800000 | 0x00010000 | 0x00100000 | 0x00200000;
constexpr UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
constexpr COLORREF kEditable = RGB(255, 255, 224);
constexpr COLORREF kReadOnly = RGB(172, 168, 153);
constexpr int kFixedRows = 2;
constexpr int kRowHeight = 20;
constexpr int kDuctNormal = 1;
constexpr int kDuctSelected[2] = {3, 4};

// The sheet's template in dialog units; the grids' height on the page.
constexpr int kSheetWidth = 568;
constexpr int kSheetHeight = 365;
constexpr int kGridHeight = 136;

wxSize FittedSize(wxWindow* window, int width, int height)
{
    const wxSize full = window->ConvertDialogToPixels(wxSize(width, height));
    const int index = wxDisplay::GetFromWindow(window);
    const wxRect screen = wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
    const double fit = std::min(1.0, std::min((screen.width - 40.0) / full.x, (screen.height - 60.0) / full.y));
    return wxSize(static_cast<int>(full.x * fit), static_cast<int>(full.y * fit));
}
} // namespace

CKxPretensionSectPage::CKxPretensionSectPage(int page)
    : m_iPage(page), m_pView(std::make_unique<GirderPlotScene::CKxDrawPretensionSectView>()),
      m_grids{CKxSectKeyGrid(GetKeyPages()[page].grids[0], true), CKxSectKeyGrid(GetKeyPages()[page].grids[1], true)}
{
}

CKxPretensionSectPage::~CKxPretensionSectPage()
{
    for (auto& grid : m_pGrids)
        if (grid)
            grid->DestroyWindow();
    m_sketch.reset();
    m_host.reset();
}

void CKxPretensionSectPage::Create(wxWindow* parent, const CKxProject* project, CKxStrandKeySheet* keys)
{
    wxPanel::Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxCLIP_CHILDREN);
    m_pProject = project;
    m_pKeys = keys;
    const bool middleWeb = project && project->m_Contour.m_BoxGriderSection.m_iBoxCount > 1;
    for (int side = 0; side < 2; ++side)
        m_grids[side] = CKxSectKeyGrid(GetKeyPages()[m_iPage].grids[side], middleWeb);

    auto* column = new wxBoxSizer(wxVERTICAL);
    m_host = std::make_unique<CKgWxWindow>(this);
    auto sketch = std::make_unique<CKgSketchWnd>();
    if (sketch->Create(0, RECT{0, 0, 100, 100}, m_host.get(), kIdSketch, nullptr))
    {
        m_sketch = std::move(sketch);
        if (CKgDatabase* database = m_sketch->Database())
        {
            const CString fonts = CKxSystem::GetFontLocation();
            database->LoadFont((fonts + L"/fsdb_e.shx").str().c_str(), (fonts + L"/fsdb.shx").str().c_str());
            m_pView->AttachDatabase(database);
            m_pView->InitDocumentCondition();
            database->SetCurByLayer();
            InitPreview();
        }
        else
            ShowMessageBox(L"系统出现严重错误，请和软件开发商联系！", L"系统错误", MB_OK | MB_ICONINFORMATION);
        if (wxWindow* canvas = FindWindow(kIdSketch))
        {
            column->Add(canvas, 1, wxEXPAND | wxALL, 4);
            // The section fills the sketch whatever its size.
            canvas->Bind(wxEVT_SIZE,
                         [this](wxSizeEvent& event)
                         {
                             event.Skip();
                             if (m_sketch && m_sketch->Database())
                                 CallAfter([this] { m_sketch->ZoomAll(); });
                         });
        }
    }
    auto* grids = new wxBoxSizer(wxHORIZONTAL);
    const int gridHeight = ConvertDialogToPixels(wxSize(0, kGridHeight)).y;
    for (int side = 0; side < 2; ++side)
    {
        CreateGrid(side);
        if (wxWindow* window = m_pGrids[side]->GetWxWindow())
        {
            window->SetMinSize(wxSize(100, std::min(gridHeight, 240)));
            grids->Add(window, 1, wxEXPAND | (side == 0 ? wxRIGHT : wxLEFT), 4);
        }
    }
    column->Add(grids, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 4);
    SetSizer(column);

    for (int side = 0; side < 2; ++side)
    {
        m_grids[side].Load(project ? project->m_Pretension : CKxPretensionBundle(), *m_pKeys);
        FillGrid(side);
    }
    Bind(EVT_KU_GRID_NOTIFY, &CKxPretensionSectPage::OnGridNotify, this);
    Draw();
}

void CKxPretensionSectPage::CreateGrid(int side)
{
    auto grid = std::make_unique<CKuGridCtrl>();
    grid->Create(RECT{0, 0, 100, 100}, this, side == 0 ? kIdLeftGrid : kIdRightGrid, kGridStyle);
    grid->SetEditable(TRUE);
    grid->EnableDragAndDrop(TRUE);
    grid->EnableTitleTips(TRUE);
    grid->SetTextBkColor(kEditable);
    grid->SetRowResize(FALSE);
    grid->SetColumnResize(FALSE);
    grid->SetRowCount(kFixedRows);
    grid->SetColumnCount(1 + kPlaceCount);
    grid->SetFixedRowCount(kFixedRows);
    grid->SetFixedColumnCount(1);
    const bool middleWeb = m_grids[side].HasMiddleWeb();
    grid->SetColumnWidth(0, 40);
    for (int place = 0; place < kPlaceCount; ++place)
    {
        const bool shown = place != kPlaceMiddleWeb || middleWeb;
        grid->SetColumnWidth(place + 1, shown ? 80 : 0);
        grid->SetItemText(1, place + 1, shown ? KeyPlaceTitle(place) : CString());
    }
    for (int row = 0; row < kFixedRows; ++row)
        for (int col = 0; col <= kPlaceCount; ++col)
            grid->SetItemFormat(row, col, kCentred);
    grid->SetItemText(0, 0, L"编号");
    grid->SetFixedCellCombine(0, 0, 1, 0);
    grid->SetItemText(0, 1, m_grids[side].Layout().caption);
    grid->SetFixedCellCombine(0, 1, 0, kPlaceCount - 1);
    m_pGrids[side] = std::move(grid);
}

void CKxPretensionSectPage::FillGrid(int side)
{
    CKuGridCtrl& grid = *m_pGrids[side];
    const CKxSectKeyGrid& keys = m_grids[side];
    grid.SetRowCount(keys.GetRowCount() + kFixedRows);
    for (int row = 0; row < keys.GetRowCount(); ++row)
    {
        const int gridRow = row + kFixedRows;
        grid.SetRowHeight(gridRow, kRowHeight);
        grid.SetItemText(gridRow, 0, keys.GetCode(row));
        grid.SetItemFormat(gridRow, 0, kCentred);
        for (int place = 0; place < kPlaceCount; ++place)
        {
            grid.SetItemText(gridRow, place + 1, keys.GetText(row, place));
            grid.SetItemFormat(gridRow, place + 1, kCentred);
            if (keys.IsReadOnly(place))
            {
                grid.SetReadOnly(gridRow, place + 1);
                grid.SetItemBkColour(gridRow, place + 1, kReadOnly);
                grid.SetItemFgColour(gridRow, place + 1, kReadOnly);
            }
        }
    }
    grid.ForceResetScrollBars();
}

void CKxPretensionSectPage::Draw()
{
    if (!m_sketch || !m_sketch->Database())
        return;
    m_sketch->RemoveAllEntAndItem();
    m_pView->Draw();
    m_sketch->ZoomAll();
    for (int side = 0; side < 2; ++side)
        for (int row = 0; row < m_grids[side].GetRowCount(); ++row)
            for (int place = 0; place < kPlaceCount; ++place)
                ShowDucts(side, row, place);
    RedrawSketch();
}

void CKxPretensionSectPage::ColourDucts(int side, int row, int place, int colour)
{
    const auto& ducts = m_pView->m_aDuct;
    for (int i = 0; i < ducts.GetSize(); ++i)
        if (ducts[i].m_pCircle && ducts[i].m_iItem1 == side && ducts[i].m_iItem2 == row && ducts[i].m_iItem3 == place)
            ducts[i].m_pCircle->SetColorIndex(colour);
}

void CKxPretensionSectPage::ShowDucts(int side, int row, int place)
{
    const CString text = m_grids[side].GetText(row, place);
    const bool shown = text == L"y" || text == L"Y";
    const auto& ducts = m_pView->m_aDuct;
    for (int i = 0; i < ducts.GetSize(); ++i)
        if (ducts[i].m_pCircle && ducts[i].m_iItem1 == side && ducts[i].m_iItem2 == row && ducts[i].m_iItem3 == place)
            ducts[i].m_pCircle->SetVisible(shown);
}

void CKxPretensionSectPage::ZoomSketch()
{
    if (!m_sketch || !m_sketch->Database())
        return;
    // A page laid out while hidden left its view at the first size.
    if (wxWindow* canvas = FindWindow(kIdSketch))
        canvas->SendSizeEvent();
    m_sketch->ZoomAll();
    RedrawSketch();
}

void CKxPretensionSectPage::RedrawSketch()
{
    if (wxWindow* canvas = FindWindow(kIdSketch))
    {
        canvas->Refresh();
        canvas->Update();
    }
}

void CKxPretensionSectPage::OnGridNotify(CKuGridNotifyEvent& event)
{
    const GV_NOTIFY& notify = event.GetNotify();
    const int side = event.GetId() == kIdRightGrid ? 1 : 0;
    const int row = notify.row - kFixedRows;
    const int place = notify.column - 1;
    if (row < 0 || row >= m_grids[side].GetRowCount() || place < 0 || place >= kPlaceCount)
        return;
    if (notify.hdr.code == GN_SELCHANGED)
    {
        if (m_iLastRow[side] >= 0)
            ColourDucts(side, m_iLastRow[side], m_iLastPlace[side], kDuctNormal);
        ColourDucts(side, row, place, kDuctSelected[side]);
        m_iLastRow[side] = row;
        m_iLastPlace[side] = place;
        RedrawSketch();
    }
    else if (notify.hdr.code == GN_ENDLABELEDIT)
    {
        m_grids[side].SetText(row, place, m_pGrids[side]->GetItemText(notify.row, notify.column));
        ShowDucts(side, row, place);
        RedrawSketch();
    }
}

void CKxPretensionSectPage::CollectKeys(int side, CKxStrandKeySheet& keys) const
{
    m_grids[side].CollectKeys(keys);
}

bool CKxPretPierTopPage::InitPreview()
{
    if (!m_pProject)
        return true;
    auto* project = const_cast<CKxProject*>(m_pProject);
    m_pTopSheet = &project->m_Pretension.m_TopStrandSheet;
    m_pWebSheet = &project->m_Pretension.m_WebStrandSheet;
    PreviewView().m_ppTopSheet = &m_pTopSheet;
    PreviewView().m_ppWebSheet = &m_pWebSheet;
    PreviewView().InitPierTop(m_pProject);
    return true;
}

bool CKxPretBeamEndPage::InitPreview()
{
    if (!m_pProject)
        return true;
    auto* project = const_cast<CKxProject*>(m_pProject);
    m_pSideTSheet = &project->m_Pretension.m_SideTStrandSheet;
    m_pSideBSheet = &project->m_Pretension.m_SideBStrandSheet;
    PreviewView().m_ppSideTSheet = &m_pSideTSheet;
    PreviewView().m_ppSideBSheet = &m_pSideBSheet;
    PreviewView().InitBeamEnd(m_pProject);
    return true;
}

bool CKxPretMidSpanPage::InitPreview()
{
    if (!m_pProject)
        return true;
    auto* project = const_cast<CKxProject*>(m_pProject);
    m_pMidTSheet = &project->m_Pretension.m_MidTStrandSheet;
    m_pMidBSheet = &project->m_Pretension.m_MidBStrandSheet;
    PreviewView().m_ppMidTSheet = &m_pMidTSheet;
    PreviewView().m_ppMidBSheet = &m_pMidBSheet;
    PreviewView().InitSpanMid(m_pProject);
    return true;
}

CKxPretensionSectSheet::CKxPretensionSectSheet(wxWindow* parent) : CKuIconDialog(128u, 103u, parent)
{
    CreateDialog(wxString(L"钢束断面布置"));
    SetWindowStyleFlag(GetWindowStyleFlag() | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLIP_CHILDREN);
    m_pTabs = new wxNotebook(this, kIdTabs);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    auto* ok = new wxButton(this, wxID_OK, wxString(L"确定"));
    ok->SetDefault();
    buttons->Add(ok, 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CANCEL, wxString(L"取消")));
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(m_pTabs, 1, wxEXPAND | wxALL, 6);
    top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizer(top);
    SetClientSize(FittedSize(this, kSheetWidth, kSheetHeight));
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
}

CKxPretensionSectSheet::~CKxPretensionSectSheet() = default;

BOOL CKxPretensionSectSheet::OnInitDialog()
{
    CKuIconDialog::OnInitDialog();
    m_pages = {new CKxPretPierTopPage, new CKxPretBeamEndPage, new CKxPretMidSpanPage};
    for (int page = 0; page < 3; ++page)
    {
        m_pages[page]->Create(m_pTabs, m_pProject, &m_KeySheet);
        m_pTabs->AddPage(m_pages[page], ToWx(GetKeyPages()[page].tab), page == 0);
    }
    Layout();
    // A page's sketch fits its section once the page shows.
    m_pTabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED,
                  [this](wxBookCtrlEvent& event)
                  {
                      event.Skip();
                      const int page = event.GetSelection();
                      if (page >= 0 && page < 3 && m_pages[page])
                          CallAfter([this, page] { m_pages[page]->ZoomSketch(); });
                  });
    return TRUE;
}

void CKxPretensionSectSheet::OnOk()
{
    m_KeySheet.ParamClear();
    for (CKxPretensionSectPage* page : m_pages)
        if (page)
            for (int side = 0; side < 2; ++side)
                page->CollectKeys(side, m_KeySheet);
    EndModal(wxID_OK);
}
