#pragma once
// The host window's drawing file dialog (Open and Save As): the toolkit's
// generic file control with 打开/保存 and 取消, starting in a given folder.
// Whether the chosen file can be read or written is the caller's to find:
// the dialog only refuses a folder or an empty name.
#include <wx/dialog.h>

#include <filesystem>

class wxGenericFileCtrl;

namespace cadhost
{

class HostFileDialog : public wxDialog
{
public:
    HostFileDialog(wxWindow* parent, bool open, const std::filesystem::path& folder, const std::string& fileName);

    // The chosen path; a saved name without extension gets ".dxf".
    std::filesystem::path Path() const;
    wxGenericFileCtrl* FileCtrl() const { return m_files; }
    // The folder the dialog lists.
    std::filesystem::path Folder() const;

private:
    void OnOk();

    wxGenericFileCtrl* m_files = nullptr;
    bool m_open = true;
};

} // namespace cadhost
