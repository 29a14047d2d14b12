#include "CKxStandardSectionSheet.h"

#include "CKxDepthPlatePage.h"
#include "CKxProject.h"
#include "CKxStandardSectPage.h"
#include "CKxWebThickPage.h"
#include "KxSheetWindows.h"
#include "MessageSink.h"

#include <wx/button.h>
#include <wx/notebook.h>

CKxStandardSectionSheet::CKxStandardSectionSheet(wxWindow* parent) : CKuIconDialog(128u, 336u, parent)
{
    CreateDialog(wxString(L"箱梁断面"));
    SetClientSize(ConvertDialogToPixels(wxSize(592, 307)));
    const wxRect tab = DialogRect(this, 6, 5, 580, 280);
    m_tab = new wxNotebook(this, kIdTab, tab.GetPosition(), tab.GetSize());
    m_depthPage = new CKxDepthPlatePage(m_tab, this, m_data);
    m_sectionPage = new CKxStandardSectPage(m_tab, this, &m_data.m_Section);
    m_webPage = new CKxWebThickPage(m_tab, this, m_data);
    m_tab->AddPage(m_depthPage, L"梁高底板", true);
    m_tab->AddPage(m_sectionPage, L"标准断面");
    m_tab->AddPage(m_webPage, L"腹板厚度");
    const wxRect ok = DialogRect(this, 475, 289, 50, 14);
    auto* okButton = new wxButton(this, wxID_OK, L"确定", ok.GetPosition(), ok.GetSize());
    okButton->SetDefault();
    const wxRect cancel = DialogRect(this, 535, 289, 50, 14);
    new wxButton(this, wxID_CANCEL, L"取消", cancel.GetPosition(), cancel.GetSize());
    m_tab->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CKxStandardSectionSheet::OnPageChanged, this);
    Bind(wxEVT_BUTTON, &CKxStandardSectionSheet::OnOk, this, wxID_OK);
}

CKxStandardSectionSheet::~CKxStandardSectionSheet() = default;

int CKxStandardSectionSheet::SetSheetData(CKxProject*& project)
{
    m_pProject = project;
    if (!project)
        return 1;
    m_data.SetSheetData(*project);
    m_depthPage->SetProject(project);
    m_sectionPage->SetProject(*project);
    m_webPage->SetProject(project);
    return 1;
}

int CKxStandardSectionSheet::GetSheetData(CKxProject*& project)
{
    if (project)
        m_data.GetSheetData(*project);
    return 1;
}

BOOL CKxStandardSectionSheet::OnInitDialog()
{
    CKuIconDialog::OnInitDialog();
    if (m_started)
        return TRUE;
    m_started = true;
    m_depthPage->Start();
    m_sectionPage->Start();
    m_webPage->Start();
    return TRUE;
}

void CKxStandardSectionSheet::OnPageChanged(wxBookCtrlEvent& event)
{
    event.Skip();
    if (event.GetSelection() == 2)
    {
        m_sectionPage->Commit();
        m_webPage->RefreshFromSection();
    }
}

void CKxStandardSectionSheet::OnOk(wxCommandEvent&)
{
    if (!m_depthPage->ReadControls(true))
        return;
    KxSheetMessage message;
    if (!m_data.CanClose(message))
    {
        ShowMessageBox(message.text, message.title, MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (!m_sectionPage->Commit())
    {
        m_tab->SetSelection(1);
        return;
    }
    if (!m_webPage->ReadBack())
        return;
    EndModal(wxID_OK);
}
