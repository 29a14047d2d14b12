#pragma once
// The picture pane "示意": the schematic pictures of the project by
// category; a double click on one asks the main view to draw it (and to fill
// the properties pane with its parameters), zoomed to its extents while the
// toolbar's zoom button is pressed.
#include <wx/panel.h>
#include <wx/treebase.h>

#include <functional>

class CViewTree;
class wxToolBar;
class wxTreeEvent;

class CPictView : public wxPanel
{
public:
    enum
    {
        kIdTree = 4,
        kIdSortButton = 144,
        kIdZoomAll = 143,
        kIdGroupByType = 145,
        kIdSortAlphabetic = 146,
        kIdSortByType = 147,
        kIdSortByAccess = 148,
    };

    CPictView(wxWindow* parent, wxWindowID id);

    CViewTree* Tree() const { return m_tree; }
    wxToolBar* ToolBar() const { return m_toolbar; }
    // The item of a picture's or category's text; invalid when none.
    wxTreeItemId FindItem(const wxString& text) const;
    // The picture chosen in the tree, as a double click chooses it.
    void ChooseItem(const wxTreeItemId& item);

    // Where a chosen picture goes: (picture number, zoom flag); set by the
    // main view.
    std::function<void(int picture, int zoom)> m_send;
    int m_nCurrSort = kIdGroupByType;
    int m_bZoomAll = 1;

private:
    void BuildPictureTree();
    void OnTreeDblClk(wxTreeEvent& event);
    void OnSort(int id);

    CViewTree* m_tree = nullptr;
    wxToolBar* m_toolbar = nullptr;
};
