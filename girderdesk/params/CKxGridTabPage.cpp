#include "CKxGridTabPage.h"

#include "CGirderDeskDraw.h"
#include "CKgDatabase.h"
#include "CKgSketchWnd.h"
#include "CKgWxWindow.h"
#include "CKxGridTabGrid.h"
#include "KxSketchFonts.h"
#include "MessageSink.h"

#include <wx/glcanvas.h>
#include <wx/sizer.h>

CKxGridTabPage::CKxGridTabPage(int item, int activeColour)
    : m_draw(std::make_unique<CGirderDeskDraw>()), m_nItem(item), m_nActiveColour(activeColour)
{
}

CKxGridTabPage::~CKxGridTabPage()
{
    // The grid's rows point at the sketch, the drawing at its window.
    if (m_pGrid)
        m_pGrid->SetSketchWnd(nullptr);
    m_draw->AttachSketchWnd(nullptr, false);
    m_sketch.reset();
    m_host.reset();
}

bool CKxGridTabPage::CreatePage(wxWindow* parent)
{
    if (!wxPanel::Create(parent, wxID_ANY))
        return false;
    // The grid's place (194 dialog units wide) beside the sketch's (350).
    m_pGrid = new CKxGridTabGrid(this, kIdGrid);
    m_pGrid->SetMinSize(parent->ConvertDialogToPixels(wxSize(194, 200)));
    m_pSketchHost = new wxPanel(this, wxID_ANY);
    m_pSketchHost->SetMinSize(parent->ConvertDialogToPixels(wxSize(350, 200)));
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(m_pGrid, 194, wxEXPAND | wxALL, 4);
    sizer->Add(m_pSketchHost, 350, wxEXPAND | wxALL, 4);
    SetSizer(sizer);

    // The rows before the sketch exists; bound to its dimensions once drawn.
    m_pGrid->BuildProperties(&m_root);
    // Captions take 45 % of the grid whatever its width.
    m_pGrid->Bind(wxEVT_SIZE,
                  [grid = m_pGrid](wxSizeEvent& event)
                  {
                      event.Skip();
                      grid->CallAfter([grid] { grid->SetSplitterPosition(grid->GetClientSize().x * 45 / 100); });
                  });
    CreateSketch(m_pSketchHost);
    DrawSketch();
    m_pGrid->FollowSketchEdits(m_pSketchHost, kIdSketch);
    if (m_sketch)
    {
        m_sketch->ZoomAll();
        m_pGrid->SetSketchWnd(m_sketch.get());
        // A dimension with a row shows and edits its field from the start.
        m_pGrid->AttachValuesToSketch();
        m_sketch->Redraw();
    }
    return true;
}

void CKxGridTabPage::CreateSketch(wxWindow* host)
{
    m_host = std::make_unique<CKgWxWindow>(host);
    auto sketch = std::make_unique<CKgSketchWnd>();
    const wxSize size = host->GetClientSize();
    RECT rect;
    rect.left = 0;
    rect.top = 0;
    rect.right = size.x;
    rect.bottom = size.y;
    if (!sketch->Create(0, rect, m_host.get(), kIdSketch, nullptr))
        return;
    sketch->SetSketchType(CKgEnum::SketchValue);
    if (m_nActiveColour > 0)
        sketch->SetAcitveSketchItemColor(static_cast<CKgEnum::Color>(m_nActiveColour));
    m_sketch = std::move(sketch);
    InitSketch();
    // The sketch fills its place.
    host->Bind(wxEVT_SIZE,
               [this, host](wxSizeEvent& event)
               {
                   if (auto* canvas = host->FindWindow(kIdSketch))
                       canvas->SetSize(host->GetClientSize());
                   if (m_sketch)
                       m_sketch->ZoomAll();
                   event.Skip();
               });
}

int CKxGridTabPage::InitSketch()
{
    m_draw->AttachSketchWnd(m_sketch.get(), true);
    m_draw->m_pProject = m_pProject;
    m_draw->InitDrawCondition();
    return 1;
}

void CKxGridTabPage::DrawSketch()
{
    CKgDatabase* database = m_sketch ? m_sketch->Database() : nullptr;
    if (!database)
    {
        ShowMessageBox(L"系统出现严重错误，请和软件开发商联系！", L"系统错误", MB_OK | MB_ICONINFORMATION);
        return;
    }
    LoadSketchFonts(*database);
    m_draw->DrawPageItem(CKmPoint3d(0, 0, 0), m_nItem);
    m_sketch->ZoomAll();
}
