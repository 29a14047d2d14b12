#pragma once
// The property grid over a descriptor tree: one row per node, values edited
// as text (choices and listed integers picked from their options). Every
// confirmed edit goes into its field at once (a text the row refuses shows
// the former value again and is explained: the frame's status bar, or a tip
// beside the row in a sheet), the rows' enabled states follow their rules, and
// the owner receives EVT_KX_GRID_VALUE_CHANGED with the changed row at once.
// Selecting a row highlights the sketch dimension with its symbol.
#include "CKxGridRows.h"

#include <wx/propgrid/propgrid.h>

#include <memory>
#include <vector>

class CKgSketchWnd;
class CKxGridParamItem;
class wxRichToolTip;

// Sent synchronously to the grid's parent after an edit was stored: the id
// is the grid's, GetInt() the row index, GetClientData() its descriptor.
wxDECLARE_EVENT(EVT_KX_GRID_VALUE_CHANGED, wxCommandEvent);

class CKxGridTabGrid : public wxPropertyGrid
{
public:
    CKxGridTabGrid(wxWindow* parent, wxWindowID id);
    ~CKxGridTabGrid() override;

    // Appends the rows of parent's children (descriptors not owned: the tree
    // must outlive the rows), binds them to the sketch when one is set and
    // applies the rules.
    void BuildProperties(const CKxGridParamItem* parent);
    // Removes every row.
    void RemoveAll();
    // Writes back the rows the user changed; the number written.
    int ApplyValues() { return m_rows.ApplyValues(); }
    void RefreshValues();
    void UpdateEnabling();
    void AttachValuesToSketch() { m_rows.AttachValuesToSketch(); }

    // The sketch whose dimensions the rows bind and highlight; not owned.
    void SetSketchWnd(CKgSketchWnd* sketch) { m_rows.SetSketchWnd(sketch); }
    CKgSketchWnd* SketchWnd() const { return m_rows.SketchWnd(); }
    void SetValueScale(double scale) { m_rows.m_dValueScale = scale; }

    const CKxGridRows& Rows() const { return m_rows; }
    // The property of a row; null outside the rows.
    wxPGProperty* PropertyOf(int row) const;
    // The row a property shows; -1 for none.
    int RowOf(const wxPGProperty* property) const;

private:
    void OnChanged(wxPropertyGridEvent& event);
    void OnSelected(wxPropertyGridEvent& event);
    // Says why an edit was refused: in the frame's status bar, or in a tip
    // beside the property in a dialog (why empty: the status cleared).
    void ShowRefusal(wxPGProperty* property, const CString& why);
    void ShowRowTexts();
    void RedrawSketch();

    CKxGridRows m_rows;
    std::vector<wxPGProperty*> m_properties; // per row
    int m_selectedRow = -1;
    std::unique_ptr<wxRichToolTip> m_tip;
};
