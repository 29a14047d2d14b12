#pragma once
// "配置管理": lists the drawing configurations of the configuration folder
// and copies ("新建", from the preset when none is selected), edits ("编辑",
// or a double click) or deletes ("删除") the selected one; closed with
// "关闭", its close box or Escape. EditConfig runs the editor library on one
// configuration file. A window header.
#include "CKuIconDialog.h"
#include "CKxCfgList.h"
#include "CString.h"

class wxListBox;

class CKxCfgManageDlg : public CKuIconDialog
{
public:
    enum
    {
        kIdList = 1000,
        kIdNew = 1001,
        kIdEdit = 1002,
        kIdDelete = 1003
    };

    // folder: the configuration folder (CKxSystem::GetConfigLocation).
    CKxCfgManageDlg(wxWindow* parent, const CString& folder);

    // Runs the editor on path (which becomes the file the editor ended on);
    // 1 when it ran, 0 when the library or its export is missing.
    static int EditConfig(wxWindow* parent, CString& path);

    CKxCfgList& List() { return m_list; }
    wxListBox* ListBox() const { return m_pList; }

protected:
    BOOL OnInitDialog() override;

private:
    void ShowList();
    void OnNewConfig(wxCommandEvent& event);
    void OnEditConfig(wxCommandEvent& event);
    void OnDeleteConfig(wxCommandEvent& event);

    CKxCfgList m_list;
    wxListBox* m_pList = nullptr;
};
