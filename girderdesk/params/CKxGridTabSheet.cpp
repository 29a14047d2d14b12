#include "CKxGridTabSheet.h"

#include "CKxGridTabGrid.h"
#include "CKxGridTabPage.h"

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/sizer.h>

CKxGridTabSheet::CKxGridTabSheet(wxWindow* parent) : CKuIconDialog(128u, 347u, parent) {}

CKxGridTabSheet::~CKxGridTabSheet()
{
    DestroyPages();
}

void CKxGridTabSheet::DestroyPages()
{
    // Pages on the tab control go with it; the others were never shown.
    for (int i = 0; i < m_nPageCount; ++i)
    {
        if (m_pages[i] && !m_pages[i]->GetParent())
            delete m_pages[i];
        m_pages[i] = nullptr;
    }
    m_nPageCount = 0;
    if (m_pTab)
    {
        m_pTab->Destroy();
        m_pTab = nullptr;
    }
}

bool CKxGridTabSheet::AddPage(CKxGridTabPage* page, const CString& title)
{
    if (m_nPageCount >= kMaxPages)
    {
        delete page;
        return false;
    }
    m_pages[m_nPageCount] = page;
    m_titles[m_nPageCount] = title;
    ++m_nPageCount;
    return true;
}

CKxGridTabPage* CKxGridTabSheet::GetPage(int index) const
{
    return index >= 0 && index < m_nPageCount ? m_pages[index] : nullptr;
}

const CString& CKxGridTabSheet::GetPageTitle(int index) const
{
    static const CString none;
    return index >= 0 && index < m_nPageCount ? m_titles[index] : none;
}

int CKxGridTabSheet::DoModal()
{
    if (!BuildSheet())
        return wxID_CANCEL;
    return ShowModal();
}

bool CKxGridTabSheet::BuildSheet()
{
    if (m_pTab)
        return true;
    if (!CreateDialog(GetSheetTitle().str()))
        return false;
    m_pTab = new wxNotebook(this, kIdTab);
    m_pTab->SetMinSize(ConvertDialogToPixels(wxSize(580, 273)));
    for (int i = 0; i < m_nPageCount; ++i)
    {
        CKxGridTabPage* page = m_pages[i];
        page->m_pProject = m_pProject;
        page->BuildParams();
        page->CreatePage(m_pTab);
        m_pTab->AddPage(page, m_titles[i].str(), i == 0);
    }
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    auto* ok = new wxButton(this, wxID_OK, wxString(L"确定"));
    buttons->Add(ok, 0, wxRIGHT, 10);
    buttons->Add(new wxButton(this, wxID_CANCEL, wxString(L"取消")));
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(m_pTab, 1, wxEXPAND | wxALL, 6);
    top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    SetSizerAndFit(top);
    Bind(wxEVT_BUTTON, &CKxGridTabSheet::OnOk, this, wxID_OK);
    CentreOnScreen();
    return true;
}

void CKxGridTabSheet::OnOk(wxCommandEvent&)
{
    // A row whose editor holds a text it refuses keeps the sheet open on
    // its page; the rows store their edits at once.
    for (int i = 0; i < m_nPageCount; ++i)
        if (!m_pages[i]->Grid()->CommitEdit())
        {
            m_pTab->SetSelection(static_cast<size_t>(i));
            return;
        }
    EndModal(wxID_OK);
}
