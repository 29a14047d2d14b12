#pragma once
// "另存配置": asks for the file name under which the configuration is saved
// in the editor's folder. OK keeps the dialog open until the name passes
// CDrawConfigEditor::CheckSaveAsName. A window header.
#include "CString.h"

#include <wx/dialog.h>

class wxTextCtrl;

class CDrawConfigSaveAs : public wxDialog
{
public:
    enum
    {
        kIdName = 11003,
        kIdType = 11004
    };

    CDrawConfigSaveAs(wxWindow* parent, const CString& folder, const wxIcon* icon, int nameCapacity);

    // The checked name (with its extension) after OK.
    const CString& GetFileName() const { return m_strFileName; }
    wxTextCtrl* NameEdit() const { return m_pName; }

private:
    void OnOk(wxCommandEvent& event);

    CString m_strFileName;
    CString m_strFolder;
    int m_nNameCapacity;
    wxTextCtrl* m_pName = nullptr;
};
