#include "HostFileDialog.h"

#include <wx/button.h>
#include <wx/generic/filectrlg.h>
#include <wx/msgdlg.h>
// The generic box after the header it builds on.
#include <wx/generic/msgdlgg.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace cadhost
{

namespace
{
constexpr const wchar_t* kDxfFilter = L"DXF图形 (*.dxf)|*.dxf;*.DXF|所有文件|*";
}

HostFileDialog::HostFileDialog(wxWindow* parent, bool open, const std::filesystem::path& folder,
                               const std::string& fileName)
    : wxDialog(parent, wxID_ANY, open ? L"打开图形" : L"图形另存为", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_open(open)
{
    m_files = new wxGenericFileCtrl(this, wxID_ANY, wxString::FromUTF8(folder.string()), wxString::FromUTF8(fileName),
                                    kDxfFilter, open ? wxFC_OPEN : wxFC_SAVE, wxDefaultPosition, wxSize(560, 380));
    auto* buttons = new wxStdDialogButtonSizer();
    auto* ok = new wxButton(this, wxID_OK, open ? L"打开(&O)" : L"保存(&S)");
    ok->SetDefault();
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, L"取消"));
    buttons->Realize();
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_files, 1, wxEXPAND | wxALL, 6);
    column->Add(buttons, 0, wxEXPAND | wxALL, 6);
    SetSizerAndFit(column);
    Centre();
    // The name field takes the keys, its text selected, as a user expects.
    Bind(wxEVT_INIT_DIALOG,
         [this](wxInitDialogEvent& event)
         {
             event.Skip();
             for (wxWindow* child : m_files->GetChildren())
                 if (auto* name = dynamic_cast<wxTextCtrl*>(child))
                 {
                     name->SetFocus();
                     name->SelectAll();
                 }
         });
    Bind(wxEVT_FILECTRL_FILEACTIVATED, [this](wxFileCtrlEvent&) { OnOk(); });
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
}

std::filesystem::path HostFileDialog::Path() const
{
    std::filesystem::path path(m_files->GetPath().utf8_string());
    if (!m_open && !path.empty() && !path.has_extension())
        path += ".dxf";
    return path;
}

std::filesystem::path HostFileDialog::Folder() const
{
    return std::filesystem::path(m_files->GetFileList()->GetDir().utf8_string());
}

void HostFileDialog::OnOk()
{
    const std::filesystem::path path = Path();
    std::error_code error;
    if (path.filename().empty() || std::filesystem::is_directory(path, error))
        return;
    if (!m_open && std::filesystem::exists(path, error))
    {
        wxGenericMessageDialog ask(this, wxString::FromUTF8(path.string()) + L" 已存在。\n要替换它吗？", GetTitle(),
                                   wxYES_NO | wxICON_QUESTION);
        if (ask.ShowModal() != wxID_YES)
            return;
    }
    EndModal(wxID_OK);
}

} // namespace cadhost
