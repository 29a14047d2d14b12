#pragma once
// The stirrup layout dialog ("断面箍筋"): the stirrups as a list (one row
// each, one column per bar) and as the section drawing; the context menu
// adds, modifies, deletes and orders them, "模版" takes a layout from the
// template file. Works on a copy of the set: OK keeps it. A window header:
// it includes wxWidgets.
#include "CKuCodeDialog.h"
#include "CKuHoopSet.h"

class CKuHoopView;
class wxListCtrl;
class wxListEvent;

class CKuHoopWndDlg : public CKuCodeDialog
{
public:
    enum
    {
        IDC_LIST = 1001,
        IDC_TEMPLATE = 1006,
        IDC_VIEW = 500
    };
    // Commands of the context menu.
    enum
    {
        ID_HOOP_ADD = 1,
        ID_HOOP_MODIFY = 2,
        ID_HOOP_DELETE = 3,
        ID_HOOP_SORT = 4
    };

    explicit CKuHoopWndDlg(wxWindow* parent = nullptr);

    CKuHoopSet m_set;
    // The section view's place in client pixels of the classic dialog font
    // (6 x 13); ViewPlace scales it to this dialog's font.
    wxRect m_rcView{wxPoint(22, 28), wxPoint(614, 334)};
    wxRect ViewPlace();

    wxListCtrl* GetList() const { return m_list; }
    CKuHoopView* GetView() const { return m_view; }

    // The commands; each asks what it needs through its own dialog or
    // message.
    void OnAddHoop();
    void OnModifyHoop();
    void OnDeleteHoop();
    void OnSortHoop();
    void OnTemplate();

    // Adds a stirrup as the add command does after its dialog: refused with
    // the duplicate message (existing row selected) or, when the set is
    // full, the full message. True when added.
    bool AddHoop(int start, int end);
    // Rewrites the selected stirrup as the modify command does after its
    // dialog; refused with the duplicate message.
    bool ModifyHoop(int row, int start, int end);
    // Removes a row without asking.
    void DeleteHoop(int row);
    // Replaces every stirrup by those given (template).
    void ReplaceHoops(const int* starts, const int* ends, int count);
    // The first selected row; -1 when none.
    int GetSelectedRow() const;

protected:
    void BuildControls() override;
    BOOL OnInitDialog() override;

private:
    void AppendRow(int start, int end);
    void WriteRow(int row, int start, int end);
    void RenumberRows();
    void SelectOnly(int row);
    void SyncView(int selected);
    void OnListChange(wxListEvent& event);
    void OnListActivated(wxListEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnTemplateButton(wxCommandEvent& event);

    wxListCtrl* m_list = nullptr;
    CKuHoopView* m_view = nullptr;
};
