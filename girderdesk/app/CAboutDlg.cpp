#include "CAboutDlg.h"

#include "GirderDeskResources.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

CAboutDlg::CAboutDlg(wxWindow* parent) : wxDialog(parent, 100, L"关于 GirderDesk")
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    const wxBitmap icon = GirderDeskBitmap(128);
    if (icon.IsOk())
        row->Add(new wxStaticBitmap(this, wxID_ANY, wxBitmap(icon.ConvertToImage().Scale(48, 48))), 0, wxALL, 10);
    auto* texts = new wxBoxSizer(wxVERTICAL);
    auto* banner = new wxStaticText(this, wxID_ANY, L"Brenmor变截面箱梁绘图系统");
    banner->SetFont(banner->GetFont().Bold().Larger());
    texts->Add(banner, 0, wxBOTTOM, 6);
    texts->Add(new wxStaticText(this, wxID_ANY, L"GirderDesk 1.0 版"), 0, wxBOTTOM, 4);
    texts->Add(new wxStaticText(this, wxID_ANY, L"版权所有 (C) Brenmor"), 0);
    row->Add(texts, 1, wxALL, 10);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(row, 1, wxEXPAND);
    column->Add(CreateStdDialogButtonSizer(wxOK), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(column);
    Centre();
}
