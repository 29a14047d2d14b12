#pragma once
// The properties pane "属性": the parameters of the picture last chosen, in
// a descriptor grid whose rows edit the document's project in place. The
// main view fills the root and rebuilds the list; a stored edit asks the
// view to redraw, mark the project modified and refill the check report.
#include "CKxGridParamItem.h"

#include <wx/panel.h>

#include <functional>

class CKgSketchWnd;
class CKxGridTabGrid;
class wxChoice;
class wxToolBar;

class CPropertiesWnd : public wxPanel
{
public:
    enum
    {
        kIdObjectCombo = 1,
        kIdGrid = 2,
        kIdExpandAll = 154,
        kIdSortAlphabetic = 151,
        kIdProperties = 152,
        kIdZoomAll = 153,
    };

    CPropertiesWnd(wxWindow* parent, wxWindowID id);

    // The grid labels and highlights this sketch window's dimensions.
    void SetSketchWnd(CKgSketchWnd* sketch);
    // All rows removed and built anew from the root, shown at once.
    void RebuildPropList();

    CKxGridTabGrid* Grid() const { return m_grid; }
    wxToolBar* ToolBar() const { return m_toolbar; }

    // The parameters of the current picture; the main view fills it.
    CKxGridParamItem m_root;
    int m_bZoomAll = 1;
    // Where a stored edit goes (the zoom flag); set by the main view.
    std::function<void(int zoom)> m_send;

private:
    wxChoice* m_combo = nullptr;
    wxToolBar* m_toolbar = nullptr;
    CKxGridTabGrid* m_grid = nullptr;
    bool m_alphabetic = false;
};
