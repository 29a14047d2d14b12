#pragma once
// Folder picker: shows the toolkit's folder chooser with a title, opening at
// the stored starting folder, and hands back the chosen file-system folder.
// No wxWidgets in this header; the window is made inside DoModal.
#include "CString.h"
#include "WinTypes.h"

class wxWindow;

inline constexpr UINT BIF_RETURNONLYFSDIRS = 0x0001;
inline constexpr UINT BIF_EDITBOX = 0x0010;
inline constexpr UINT BIF_NEWDIALOGSTYLE = 0x0040;
inline constexpr UINT BIF_NONEWFOLDERBUTTON = 0x0200;

class CKuPathDialog
{
public:
    // Title "选择文件夹", no starting folder, flags BIF_EDITBOX | BIF_NEWDIALOGSTYLE.
    CKuPathDialog();
    CKuPathDialog(const CString& initPath, const CString& title, UINT flags);
    virtual ~CKuPathDialog() = default;
    CKuPathDialog(const CKuPathDialog&) = default;
    CKuPathDialog& operator=(const CKuPathDialog&) = default;

    void SetInitPath(const CString& path) { m_initPath = path; }
    void SetTitle(const CString& title) { m_title = title; }
    void SetFlagStyle(UINT flags) { m_flags = flags; }
    void SetParentHwnd(wxWindow* owner) { m_owner = owner; }

    const CString& GetInitPath() const { return m_initPath; }
    const CString& GetTitle() const { return m_title; }
    UINT GetFlagStyle() const { return m_flags; }
    // The last folder chosen.
    const CString& GetResult() const { return m_result; }
    // The title shown above the folders: the stored one, "Open" when empty.
    CString ShownTitle() const;

    // Nonzero when a file-system folder was chosen and written to path; 0
    // when cancelled or the choice is not a folder (path is then unchanged).
    int DoModal(CString& path);

protected:
    // Shows the toolkit's folder chooser (title above the folders, opening
    // at startFolder when not empty); true with the chosen folder, false
    // when cancelled.
    virtual bool ShowChooser(const CString& title, const CString& startFolder, UINT flags, CString& chosen);

private:
    UINT m_flags;
    CString m_title;
    CString m_initPath;
    CString m_result;
    wxWindow* m_owner = nullptr;
};
