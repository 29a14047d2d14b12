#include "CKuPathDialog.h"

#include <wx/dirdlg.h>

#include <filesystem>

CKuPathDialog::CKuPathDialog() : m_flags(BIF_EDITBOX | BIF_NEWDIALOGSTYLE), m_title(L"选择文件夹") {}

CKuPathDialog::CKuPathDialog(const CString& initPath, const CString& title, UINT flags)
    : m_flags(flags), m_title(title), m_initPath(initPath)
{
}

CString CKuPathDialog::ShownTitle() const
{
    return m_title.IsEmpty() ? CString(L"Open") : m_title;
}

int CKuPathDialog::DoModal(CString& path)
{
    // A stored folder that does not exist opens the chooser at its default.
    std::error_code ec;
    const std::string start = m_initPath.ToUtf8();
    const bool startExists = !start.empty() && std::filesystem::is_directory(start, ec);
    CString chosen;
    if (!ShowChooser(ShownTitle(), startExists ? m_initPath : CString(), m_flags, chosen))
        return 0;
    const std::string folder = chosen.ToUtf8();
    if (folder.empty() || !std::filesystem::is_directory(folder, ec))
        return 0;
    m_result = chosen;
    path = m_result;
    return 1;
}

bool CKuPathDialog::ShowChooser(const CString& title, const CString& startFolder, UINT flags, CString& chosen)
{
    long style = wxDD_DEFAULT_STYLE & ~wxDD_NEW_DIR_BUTTON;
    if ((flags & BIF_NEWDIALOGSTYLE) && !(flags & BIF_NONEWFOLDERBUTTON))
        style |= wxDD_NEW_DIR_BUTTON;
    else
        style |= wxDD_DIR_MUST_EXIST;
    wxDirDialog dialog(m_owner, wxString::FromUTF8(title.ToUtf8()), wxString::FromUTF8(startFolder.ToUtf8()), style);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    chosen = CString::FromUtf8(dialog.GetPath().utf8_string());
    return true;
}
