#include "CPropertiesWnd.h"

#include "CKxGridTabGrid.h"

#include <wx/artprov.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>

CPropertiesWnd::CPropertiesWnd(wxWindow* parent, wxWindowID id) : wxPanel(parent, id)
{
    m_combo = new wxChoice(this, kIdObjectCombo);
    m_combo->Append(L"示意视图");
    m_combo->SetSelection(0);
    m_toolbar = new wxToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTB_HORIZONTAL | wxTB_FLAT);
    const wxSize icon(16, 16);
    m_toolbar->AddTool(kIdExpandAll, L"展开", wxArtProvider::GetBitmap(wxART_PLUS, wxART_TOOLBAR, icon), L"展开全部");
    m_toolbar->AddCheckTool(kIdSortAlphabetic, L"字母顺序",
                            wxArtProvider::GetBitmap(wxART_LIST_VIEW, wxART_TOOLBAR, icon), wxNullBitmap,
                            L"按字母顺序");
    m_toolbar->AddTool(kIdProperties, L"属性", wxArtProvider::GetBitmap(wxART_REPORT_VIEW, wxART_TOOLBAR, icon),
                       L"属性");
    m_toolbar->AddCheckTool(kIdZoomAll, L"充满", wxArtProvider::GetBitmap(wxART_FULL_SCREEN, wxART_TOOLBAR, icon),
                            wxNullBitmap, L"修改参数后充满显示");
    m_toolbar->ToggleTool(kIdZoomAll, true);
    m_toolbar->Realize();
    m_grid = new CKxGridTabGrid(this, kIdGrid);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_combo, 0, wxEXPAND);
    sizer->Add(m_toolbar, 0, wxEXPAND);
    sizer->Add(m_grid, 1, wxEXPAND);
    SetSizer(sizer);

    Bind(
        wxEVT_TOOL, [this](wxCommandEvent&) { m_grid->ExpandAll(); }, kIdExpandAll);
    Bind(
        wxEVT_TOOL,
        [this](wxCommandEvent&)
        {
            m_alphabetic = !m_alphabetic;
            m_grid->EnableCategories(!m_alphabetic);
            if (m_alphabetic)
                m_grid->Sort();
            m_toolbar->ToggleTool(kIdSortAlphabetic, m_alphabetic);
        },
        kIdSortAlphabetic);
    Bind(
        wxEVT_TOOL, [](wxCommandEvent&) {}, kIdProperties);
    Bind(
        wxEVT_TOOL,
        [this](wxCommandEvent&)
        {
            m_bZoomAll = !m_bZoomAll;
            m_toolbar->ToggleTool(kIdZoomAll, m_bZoomAll != 0);
        },
        kIdZoomAll);
    Bind(
        EVT_KX_GRID_VALUE_CHANGED,
        [this](wxCommandEvent&)
        {
            if (m_send)
                m_send(m_bZoomAll);
        },
        kIdGrid);
}

void CPropertiesWnd::SetSketchWnd(CKgSketchWnd* sketch)
{
    m_grid->SetSketchWnd(sketch);
}

void CPropertiesWnd::RebuildPropList()
{
    m_grid->RemoveAll();
    m_grid->BuildProperties(&m_root);
    m_grid->Refresh();
    m_grid->Update();
}
