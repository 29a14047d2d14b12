#include "CKxFileDialog.h"

#include "CKgDatabase.h"
#include "CKgSketchWnd.h"
#include "CKgWxWindow.h"
#include "CKxProjectDocument.h"
#include "CKxSystem.h"
#include "GirderDeskIds.h"
#include "KxSketchFonts.h"
#include "GirderDeskResources.h"
#include "MessageSink.h"
#include "WxText.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/generic/filectrlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <filesystem>

namespace
{
// "text|pattern||" -> "text|pattern".
wxString Wildcard(const CString& filter)
{
    wxString text(filter.str());
    while (text.EndsWith("|"))
        text.RemoveLast();
    return text;
}

const int kPreviewWidth = 440;
const int kPreviewHeight = 380;
} // namespace

CKxFileDialog::CKxFileDialog(bool open, const CString& defaultExtension, const CString& fileName, long flags,
                             const CString& filter, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, open ? L"打开" : L"另存为", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_flags((open ? wxFD_OPEN | wxFD_FILE_MUST_EXIST : wxFD_SAVE | wxFD_OVERWRITE_PROMPT) | flags),
      m_defaultExtension(defaultExtension)
{
    if (const wxIcon icon = GirderDeskIcon(); icon.IsOk())
        SetIcon(icon);
    const CString current = CKxSystem::GetCurrentProjectFile();
    wxString folder = wxGetCwd();
    if (!CKxSystem::IsNoProjectFile(current))
        folder = wxFileName(ToWx(current)).GetPath();
    m_files = new wxGenericFileCtrl(this, wxID_ANY, folder, ToWx(fileName), Wildcard(filter),
                                    open ? wxFC_OPEN : wxFC_SAVE, wxDefaultPosition, wxSize(520, kPreviewHeight));
    m_previewPanel =
        new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(kPreviewWidth, kPreviewHeight), wxBORDER_SUNKEN);
    m_previewPanel->SetMinSize(wxSize(kPreviewWidth, kPreviewHeight));

    m_previewNote = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(kPreviewWidth, -1),
                                     wxST_NO_AUTORESIZE);
    m_previewNote->SetForegroundColour(*wxRED);

    auto* preview = new wxBoxSizer(wxVERTICAL);
    preview->Add(m_previewPanel, 1, wxEXPAND);
    preview->Add(m_previewNote, 0, wxEXPAND | wxTOP, 4);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_files, 1, wxEXPAND | wxALL, 6);
    row->Add(preview, 0, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 6);
    auto* buttons = new wxStdDialogButtonSizer();
    auto* ok = new wxButton(this, wxID_OK, open ? L"打开(&O)" : L"保存(&S)");
    ok->SetDefault();
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, L"取消"));
    buttons->Realize();
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(row, 1, wxEXPAND);
    column->Add(buttons, 0, wxEXPAND | wxALL, 6);
    SetSizerAndFit(column);
    Centre();

    // The preview window once the dialog is made.
    CreatePreviewWindow(m_previewPanel);
    Bind(wxEVT_FILECTRL_SELECTIONCHANGED, &CKxFileDialog::OnSelectionChanged, this);
    Bind(wxEVT_FILECTRL_FOLDERCHANGED,
         [this](wxFileCtrlEvent& event)
         {
             OnFileNameChange(FromWx(event.GetDirectory()));
             event.Skip();
         });
    Bind(wxEVT_FILECTRL_FILEACTIVATED, [this](wxFileCtrlEvent&) { OnOk(); });
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
}

CKxFileDialog::~CKxFileDialog()
{
    m_preview.AttachWindow(nullptr);
    m_previewWnd.reset();
    m_previewHost.reset();
}

void CKxFileDialog::SetDirectory(const CString& folder)
{
    m_files->SetDirectory(ToWx(folder));
}

void CKxFileDialog::CreatePreviewWindow(wxWindow* panel)
{
    m_previewHost = std::make_unique<CKgWxWindow>(panel);
    auto window = std::make_unique<CKgSketchWnd>();
    const wxSize size = panel->GetClientSize();
    RECT rect;
    rect.left = 0;
    rect.top = 0;
    rect.right = size.x;
    rect.bottom = size.y;
    if (!window->Create(0, rect, m_previewHost.get(), kIdPreviewWnd, nullptr))
    {
        AfxMessageBox(L"OpenGL窗口创建失败!");
        return;
    }
    window->SetAutoZoomInputRedraw(1);
    window->SetSketchType(CKgEnum::SketchMeasure);
    window->SetAllowSingleSelect(0);
    window->SetSelectAddMode(1);
    CKgDatabase* database = window->Database();
    if (!database)
    {
        ShowMessageBox(L"系统出现严重错误，请和软件开发商联系！", L"系统错误", MB_OK | MB_ICONINFORMATION);
        return;
    }
    LoadSketchFonts(*database);
    m_previewWnd = std::move(window);
    m_preview.AttachWindow(m_previewWnd.get());
}

void CKxFileDialog::OnSelectionChanged(wxFileCtrlEvent& event)
{
    const wxArrayString files = event.GetFiles();
    wxString path = event.GetDirectory();
    if (!files.empty() && !files[0].empty())
        path = wxFileName(event.GetDirectory(), files[0]).GetFullPath();
    OnFileNameChange(FromWx(path));
    event.Skip();
}

void CKxFileDialog::OnFileNameChange(const CString& path)
{
    m_preview.OnFileNameChange(path);
    m_previewNote->SetLabel(ToWx(m_preview.FailureText()));
}

wxString CKxFileDialog::PreviewNote() const
{
    return m_previewNote->GetLabel();
}

void CKxFileDialog::OnOk()
{
    const CString path = GetPathName();
    if (path.IsEmpty() || std::filesystem::is_directory(path.ToUtf8()))
        return;
    const bool exists = std::filesystem::exists(path.ToUtf8());
    if ((m_flags & wxFD_FILE_MUST_EXIST) && !exists)
    {
        ShowMessageBox(path + L"\n文件不存在。", GetTitle().ToStdWstring(), MB_OK | MB_ICONINFORMATION);
        return;
    }
    if ((m_flags & wxFD_OVERWRITE_PROMPT) && exists &&
        ShowMessageBox(path + L" 已存在。\n要替换它吗？", GetTitle().ToStdWstring(), MB_YESNO | MB_ICONQUESTION) !=
            IDYES)
        return;
    EndModal(wxID_OK);
}

CString CKxFileDialog::GetPathName() const
{
    CString path = FromWx(m_files->GetPath());
    if (!path.IsEmpty() && !m_defaultExtension.IsEmpty() && (m_flags & wxFD_SAVE) &&
        std::filesystem::path(path.ToUtf8()).extension().empty())
        path += L"." + m_defaultExtension;
    return path;
}

bool CKxFileDialog::PromptFileName(CString& path, bool open, wxWindow* parent)
{
    CKxFileDialog dialog(open, CKxProjectDocument::kExtension, CString(), 0, CKxProjectDocument::kFilter, parent);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    path = dialog.GetPathName();
    return !path.IsEmpty();
}
