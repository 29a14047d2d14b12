#include "CKuErrorInfoDialog.h"

#include "CKuLibraryResources.h"
#include "ResourceTable.h"
#include "WxText.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/html/htmlwin.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>

namespace
{
wxBitmap LibraryImage(UINT id)
{
    KuLibraryResources();
    const CResourceTable* module = CResourceTable::Find(id, CResourceTable::Kind::Image);
    const std::string path = module ? module->ImagePath(id) : std::string();
    wxLogNull quiet;
    wxImage image;
    if (path.empty() || !image.LoadFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG))
        return wxBitmap(32, 32);
    return wxBitmap(image);
}

wxString EscapedHtml(const wxString& text)
{
    wxString out;
    for (wxUniChar c : text)
    {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

KuErrorInfo::Layout::Box BoxOf(const wxWindow* window)
{
    const wxRect r = window->GetRect();
    return {r.x, r.y, r.width, r.height};
}
} // namespace

CKuErrorInfoDialog::CKuErrorInfoDialog() : CKuCodeDialog(0u, 103u, nullptr, "提示:", wxSize(309, 133)) {}

void CKuErrorInfoDialog::BuildControls()
{
    m_frame = new wxStaticBox(this, IDC_FRAME, wxString::FromUTF8("提示:"), At(7, 7), Size(295, 93));
    m_icon = new wxStaticBitmap(this, IDC_ICON, LibraryImage(IDI_KU_MESSAGE), At(17, 25));
    m_code =
        new wxStaticText(this, IDC_CODE, wxString::FromUTF8("静态"), At(47, 28), Size(194, 11), wxST_NO_AUTORESIZE);
    m_description = new wxStaticText(this, IDC_DESCRIPTION, wxString::FromUTF8("静态"), At(47, 47), Size(248, 45),
                                     wxST_NO_AUTORESIZE);
    m_buttons[0] = new wxButton(this, IDC_DETAILS, wxString::FromUTF8("详细"), At(7, 110), Size(47, 16));
    m_buttons[3] = new wxButton(this, IDC_LEFT, wxString(), At(135, 110), Size(47, 16));
    m_buttons[2] = new wxButton(this, IDC_MIDDLE, wxString(), At(195, 110), Size(47, 16));
    m_buttons[1] = new wxButton(this, IDC_RIGHT, wxString(), At(255, 110), Size(47, 16));
    m_browser = new wxHtmlWindow(this, IDC_BROWSER, At(7, 7), Size(295, 94), wxHW_SCROLLBAR_AUTO | wxBORDER_SUNKEN);
    m_browser->Hide();
    Bind(wxEVT_BUTTON, &CKuErrorInfoDialog::OnDetails, this, IDC_DETAILS);
    Bind(wxEVT_BUTTON, &CKuErrorInfoDialog::OnAnswer, this, IDC_RIGHT, IDC_LEFT);
    Bind(wxEVT_SIZE, &CKuErrorInfoDialog::OnSize, this);
}

BOOL CKuErrorInfoDialog::OnInitDialog()
{
    CKuCodeDialog::OnInitDialog();
    if (m_hTitleIcon && m_hTitleIcon->IsOk())
        SetIcon(*m_hTitleIcon);
    SetWindowStyleFlag(GetWindowStyleFlag() & ~wxMAXIMIZE_BOX);
    SetTitle(ToWx(m_nTitleBrief ? m_strBriefTitle : m_strSoftName));

    const KuErrorInfo::AnswerButtons answers = KuErrorInfo::ButtonsOf(m_nStyle);
    const KuErrorInfo::AnswerButton* each[] = {&answers.right, &answers.middle, &answers.left};
    for (int i = 0; i < 3; ++i)
    {
        m_buttons[i + 1]->SetLabel(ToWx(each[i]->text));
        m_buttons[i + 1]->Show(each[i]->shown);
    }
    m_buttons[0]->Show(m_nDetails != 0);

    m_strCodeLine = KuErrorInfo::CodeLine(m_nErrorCode);
    m_strDescriptionLine = KuErrorInfo::DescriptionLine(m_strDescription);
    TransferDataToWindow();
    m_description->Wrap(m_description->GetSize().x);
    RecordLayout();
    return TRUE;
}

void CKuErrorInfoDialog::DoDataExchange(bool saveAndValidate)
{
    if (saveAndValidate || !m_code)
        return;
    m_code->SetLabel(ToWx(m_strCodeLine));
    m_description->SetLabel(ToWx(m_strDescriptionLine));
}

void CKuErrorInfoDialog::RecordLayout()
{
    KuErrorInfo::Layout::Box buttons[KuErrorInfo::Layout::kButtons];
    for (int i = 0; i < KuErrorInfo::Layout::kButtons; ++i)
        buttons[i] = BoxOf(m_buttons[i]);
    const wxSize client = GetClientSize();
    m_layout.Record(client.x, client.y, buttons, BoxOf(m_browser));
}

void CKuErrorInfoDialog::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (!m_layout.IsRecorded())
        return;
    KuErrorInfo::Layout::Box buttons[KuErrorInfo::Layout::kButtons];
    for (int i = 0; i < KuErrorInfo::Layout::kButtons; ++i)
        buttons[i] = BoxOf(m_buttons[i]);
    KuErrorInfo::Layout::Box page = BoxOf(m_browser);
    const wxSize client = GetClientSize();
    m_layout.Apply(client.x, client.y, buttons, page);
    for (int i = 0; i < KuErrorInfo::Layout::kButtons; ++i)
        m_buttons[i]->Move(buttons[i].x, buttons[i].y);
    m_browser->SetSize(std::max(page.width, 0), std::max(page.height, 0));
}

void CKuErrorInfoDialog::OnDetails(wxCommandEvent&)
{
    if (m_detailsView)
        return;
    m_detailsView = true;
    // 0 x 0 leaves the smallest window the toolkit allows.
    SetSize(std::max(m_nDetailsWidth, 1), std::max(m_nDetailsHeight, 1));

    m_shownPage = KuErrorInfo::DetailPage(m_strInfoPath, m_nErrorCode);
    m_browser->Show();
    {
        wxLogNull quiet; // a missing page is shown in the page itself
        if (!m_browser->LoadFile(wxFileName(ToWx(m_shownPage))))
            m_browser->SetPage("<html><body><p>" + EscapedHtml(wxString::FromUTF8("无法显示此页：")) +
                               EscapedHtml(ToWx(m_shownPage)) + "</p></body></html>");
    }
    m_code->Hide();
    m_description->Hide();
    m_buttons[0]->Hide();
    m_icon->Hide();
    m_frame->Hide();
    if (m_nResize)
    {
        SetWindowStyleFlag(GetWindowStyleFlag() | wxRESIZE_BORDER | wxMAXIMIZE_BOX);
        Refresh();
    }
}

void CKuErrorInfoDialog::OnAnswer(wxCommandEvent& event)
{
    const KuErrorInfo::AnswerButtons answers = KuErrorInfo::ButtonsOf(m_nStyle);
    const int id = event.GetId();
    const KuErrorInfo::AnswerButton& button =
        id == IDC_RIGHT ? answers.right : (id == IDC_MIDDLE ? answers.middle : answers.left);
    if (button.answer < 0)
        return;
    m_nResult = button.answer;
    EndModal(wxID_OK);
}

bool CKuErrorInfoDialog::PreTranslateMessage(wxKeyEvent& event)
{
    if (event.GetKeyCode() != WXK_ESCAPE)
        return CKuCodeDialog::PreTranslateMessage(event);
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        Close();
    return true;
}
