#pragma once
// "名称：": asks for a name that none of the names in use has (exact,
// case-sensitive comparison). A window header.
#include "CKuIconDialog.h"
#include "CString.h"

#include <vector>

class wxTextCtrl;

class CKxInputNameDlg : public CKuIconDialog
{
public:
    enum
    {
        kIdName = 1002
    };
    static constexpr const wchar_t* kDuplicate = L"名称已经存在，请输入新的名称！";
    static constexpr const wchar_t* kDuplicateTitle = L"名称重复";

    explicit CKxInputNameDlg(wxWindow* parent);

    // Whether name equals one of the names in use, searched last to first.
    static bool IsInUse(const std::vector<CString>& names, const CString& name);

    std::vector<CString> m_names; // names in use, filled by the caller
    CString m_strName;            // the entered name after OK
    wxTextCtrl* NameEdit() const { return m_pName; }

private:
    void OnOk(wxCommandEvent& event);
    wxTextCtrl* m_pName = nullptr;
};
