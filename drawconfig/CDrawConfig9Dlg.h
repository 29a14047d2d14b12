#pragma once
// "绘图参数配置": the configuration editor's dialog. A style list of the
// folder's files, a tree of configuration groups and the grid of the selected
// group, with OK, Cancel, defaults and save-as. Its behaviour lives in
// CDrawConfigEditor; the dialog mirrors it. A window header.
#include "CDrawConfigEditor.h"

#include <wx/dialog.h>
#include <wx/icon.h>
#include <wx/treebase.h>

class CKdParamGridCtrl;
class wxComboBox;
class wxPropertyGridEvent;
class wxTreeCtrl;

class CDrawConfig9Dlg : public wxDialog
{
public:
    enum
    {
        kIdDefault = 3,
        kIdGrid = 1025,
        kIdStyle = 11001,
        kIdSaveAs = 11002,
        kIdTree = 11004
    };

    // path: the configuration file; icon: the caller's (null: none);
    // nameCapacity: the caller's name buffer.
    CDrawConfig9Dlg(wxWindow* parent, const CString& path, const wxIcon* icon, int nameCapacity);
    ~CDrawConfig9Dlg() override;

    // Reads the file, fills the controls and runs the dialog modally.
    int DoModal();
    CDrawConfigEditor& Editor() { return m_editor; }

    wxComboBox* StyleList() const { return m_pStyle; }
    wxTreeCtrl* GroupTree() const { return m_pTree; }
    CKdParamGridCtrl* ParamGrid() const { return m_pGrid; }
    // The tree node of a group's name, or an invalid id.
    wxTreeItemId FindNode(const wxString& text) const;

private:
    void CreateControls();
    void OnInitDialog();
    void FillStyleList();
    void FillGroupTree();
    void ShowGroupItems();
    void OnBnClickedOk(wxCommandEvent& event);
    void OnBnClickedDefault(wxCommandEvent& event);
    void OnBnClickedSaveAs(wxCommandEvent& event);
    void OnCbnSelchangeStyle(wxCommandEvent& event);
    void OnTvnSelchangedGroup(wxTreeEvent& event);
    void OnPropertyChanging(wxPropertyGridEvent& event);
    void OnPropertyChanged(wxPropertyGridEvent& event);

    CDrawConfigEditor m_editor;
    wxIcon m_icon;
    wxComboBox* m_pStyle = nullptr;
    wxTreeCtrl* m_pTree = nullptr;
    CKdParamGridCtrl* m_pGrid = nullptr;
    std::vector<wxTreeItemId> m_nodes;
    // The tree is being filled: its selection events are the dialog's own.
    bool m_bFilling = false;
};
