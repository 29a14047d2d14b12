#pragma once
// The value edit dialog of the sketch windows, "修改数据": one edit field
// (id 13000) in a group "新值：", OK and Cancel. The caller sets icon, value
// and caption, runs DoModal and reads the value after wxID_OK.
#include <CString.h>

#include <wx/dialog.h>

class wxIcon;
class wxTextCtrl;

class CKgEditValueDlg : public wxDialog
{
public:
    static constexpr int kDialogId = 13003;
    static constexpr int kEditId = 13000;

    explicit CKgEditValueDlg(wxWindow* parent);

    // wxID_OK or wxID_CANCEL.
    int DoModal();
    wxTextCtrl* Edit() const { return m_edit; }

    const wxIcon* m_hIcon = nullptr;
    CString m_strValue;
    CString m_strCaption;

private:
    void OnInitDialog();

    wxTextCtrl* m_edit = nullptr;
};
