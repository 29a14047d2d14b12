#pragma once
// The project tree pane "参数": the fixed tree of the project's parts; a
// double click on a leaf sends the leaf's command to the main window, whose
// view opens the item's sheet.
#include <wx/panel.h>
#include <wx/treectrl.h>

class CViewTree : public wxTreeCtrl
{
public:
    CViewTree(wxWindow* parent, wxWindowID id);
};

class CItemView : public wxPanel
{
public:
    explicit CItemView(wxWindow* parent, wxWindowID id = wxID_ANY);

    CViewTree* Tree() const { return m_tree; }
    // The item of a leaf's or group's text (the first in tree order).
    wxTreeItemId FindItem(const wxString& text) const;
    // The command id an item carries (0 for the root and the groups).
    static unsigned CommandOf(const wxTreeCtrl* tree, const wxTreeItemId& item);

private:
    void BuildTree();
    void OnTreeDblClk(wxTreeEvent& event);

    CViewTree* m_tree;
};
