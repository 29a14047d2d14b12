#include "CKxPertainSheet.h"

#include "CKxPertainPages.h"
#include "CKxProject.h"

#include <wx/button.h>
#include <wx/notebook.h>

CKxPertainSheet::CKxPertainSheet(wxWindow* parent) : CKuIconDialog(128u, 337u, parent)
{
    CreateDialog(wxString(L"附属构造"));
    SetClientSize(ConvertDialogToPixels(wxSize(589, 307)));
    const wxRect tab = DialogRect(this, 6, 5, 577, 280);
    m_tab = new wxNotebook(this, kIdTab, tab.GetPosition(), tab.GetSize(), wxNB_MULTILINE);
    m_pages[0] = new CKxDrainagePage(m_tab, this, m_data);
    m_pages[1] = new CKxChannelsPage(m_tab, this, m_data);
    m_pages[2] = new CKxMidSpanChannelsPage(m_tab, this, m_data);
    m_tab->AddPage(m_pages[0], L"排水通气", true);
    m_tab->AddPage(m_pages[1], L"人洞设置");
    m_tab->AddPage(m_pages[2], L"跨中人洞");
    const wxRect ok = DialogRect(this, 473, 289, 50, 14);
    auto* okButton = new wxButton(this, wxID_OK, L"确定", ok.GetPosition(), ok.GetSize());
    okButton->SetDefault();
    const wxRect cancel = DialogRect(this, 533, 289, 50, 14);
    new wxButton(this, wxID_CANCEL, L"取消", cancel.GetPosition(), cancel.GetSize());
    Bind(wxEVT_BUTTON, &CKxPertainSheet::OnOk, this, wxID_OK);
}

CKxPertainSheet::~CKxPertainSheet() = default;

int CKxPertainSheet::SetSheetData(CKxProject*& project)
{
    if (!project)
        return 1;
    m_data.SetSheetData(*project);
    // Page 1 keeps the default project of its construction.
    m_pages[1]->SetProject(*project);
    m_pages[2]->SetProject(*project);
    return 1;
}

int CKxPertainSheet::GetSheetData(CKxProject*& project)
{
    if (project)
        m_data.GetSheetData(*project);
    return 1;
}

BOOL CKxPertainSheet::OnInitDialog()
{
    CKuIconDialog::OnInitDialog();
    if (m_started)
        return TRUE;
    m_started = true;
    for (CKxPertainPage* page : m_pages)
        page->Start();
    return TRUE;
}

void CKxPertainSheet::OnOk(wxCommandEvent&)
{
    for (int i = 0; i < kPageCount; ++i)
    {
        if (!m_pages[i]->ReadControls(false))
        {
            m_tab->SetSelection(static_cast<size_t>(i));
            m_pages[i]->ReadControls(true);
            return;
        }
    }
    EndModal(wxID_OK);
}
