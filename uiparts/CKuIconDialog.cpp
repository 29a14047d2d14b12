#include "CKuIconDialog.h"

#include "ResourceTable.h"

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/settings.h>

#include <cwchar>

namespace
{
// An icon name "#<id>" names the id; other names are in no table.
UINT IdOfName(const wchar_t* name)
{
    if (!name || name[0] != L'#')
        return 0;
    wchar_t* end = nullptr;
    const unsigned long id = std::wcstoul(name + 1, &end, 10);
    return (end && *end == 0) ? static_cast<UINT>(id) : 0;
}
} // namespace

CKuIconDialog::CKuIconDialog(UINT iconId)
{
    LoadIcon(iconId);
}

CKuIconDialog::CKuIconDialog(const wchar_t* iconName)
{
    LoadIcon(IdOfName(iconName));
}

CKuIconDialog::CKuIconDialog(UINT iconId, UINT templateId, wxWindow* parent)
    : m_templateId(templateId), m_parentWindow(parent)
{
    LoadIcon(iconId);
}

CKuIconDialog::CKuIconDialog(const wchar_t* iconName, UINT templateId, wxWindow* parent)
    : m_templateId(templateId), m_parentWindow(parent)
{
    LoadIcon(IdOfName(iconName));
}

CKuIconDialog::CKuIconDialog(UINT iconId, const wchar_t* templateName, wxWindow* parent)
    : m_templateId(IdOfName(templateName)), m_parentWindow(parent)
{
    LoadIcon(iconId);
}

CKuIconDialog::CKuIconDialog(const wchar_t* iconName, const wchar_t* templateName, wxWindow* parent)
    : m_templateId(IdOfName(templateName)), m_parentWindow(parent)
{
    LoadIcon(IdOfName(iconName));
}

CKuIconDialog::~CKuIconDialog() = default;

void CKuIconDialog::LoadIcon(UINT iconId)
{
    if (iconId == 0)
        return;
    const CResourceTable* module = CResourceTable::Find(iconId, CResourceTable::Kind::Image);
    if (!module)
        return;
    const std::string path = module->ImagePath(iconId);
    if (path.empty())
        return;
    wxLogNull quiet; // a damaged file leaves the dialog without an icon
    wxImage image;
    if (!image.LoadFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG))
        return;
    m_icon.CopyFromBitmap(wxBitmap(image));
}

bool CKuIconDialog::CreateDialog(const wxString& caption, const wxSize& size)
{
    if (GetHandle())
        return true;
    if (!wxDialog::Create(m_parentWindow, wxID_ANY, caption, wxDefaultPosition, size,
                          wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMINIMIZE_BOX))
        return false;
    BindEvents();
    return true;
}

void CKuIconDialog::BindEvents()
{
    Bind(wxEVT_PAINT, &CKuIconDialog::OnPaint, this);
    Bind(wxEVT_INIT_DIALOG, &CKuIconDialog::OnInitDialogEvent, this);
    Bind(wxEVT_CHAR_HOOK, &CKuIconDialog::OnCharHook, this);
}

int CKuIconDialog::DoModal()
{
    if (!CreateDialog())
        return wxID_CANCEL;
    return ShowModal();
}

void CKuIconDialog::OnInitDialogEvent(wxInitDialogEvent& event)
{
    OnInitDialog();
    event.Skip();
}

BOOL CKuIconDialog::OnInitDialog()
{
    if (m_icon.IsOk())
        SetIcon(m_icon);
    if (!m_titleSuffix.IsEmpty())
        SetTitle(GetTitle() + wxString::FromUTF8(m_titleSuffix.ToUtf8()));
    return TRUE;
}

void CKuIconDialog::DoDataExchange(bool) {}

bool CKuIconDialog::TransferDataToWindow()
{
    DoDataExchange(false);
    return wxDialog::TransferDataToWindow();
}

bool CKuIconDialog::TransferDataFromWindow()
{
    DoDataExchange(true);
    return wxDialog::TransferDataFromWindow();
}

void CKuIconDialog::InitTitle(const CString& text)
{
    if (m_titleSuffix.IsEmpty())
        return;
    const wxString base = text.IsEmpty() ? GetTitle() : wxString::FromUTF8(text.ToUtf8());
    SetTitle(base + wxString::FromUTF8(m_titleSuffix.ToUtf8()));
}

bool CKuIconDialog::PreTranslateMessage(wxKeyEvent&)
{
    return false;
}

void CKuIconDialog::OnCharHook(wxKeyEvent& event)
{
    if (!PreTranslateMessage(event))
        event.Skip();
}

CPoint CKuIconDialog::MinimisedIconOrigin(CSize client, CSize icon)
{
    return CPoint((client.cx - icon.cx + 1) / 2, (client.cy - icon.cy + 1) / 2);
}

void CKuIconDialog::OnPaint(wxPaintEvent& event)
{
    if (!m_icon.IsOk() || !IsIconized())
    {
        event.Skip();
        return;
    }
    wxPaintDC dc(this);
    const wxSize client = GetClientSize();
    const int iconW = wxSystemSettings::GetMetric(wxSYS_ICON_X, this);
    const int iconH = wxSystemSettings::GetMetric(wxSYS_ICON_Y, this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    const CPoint at = MinimisedIconOrigin(CSize(client.x, client.y), CSize(iconW > 0 ? iconW : 32, iconH > 0 ? iconH : 32));
    dc.DrawIcon(m_icon, at.x, at.y);
}
