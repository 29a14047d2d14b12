#pragma once
// The property grid over a descriptor tree: one row per node, values edited
// as text (choices and listed integers picked from their options). Every
// confirmed edit goes into its field at once. A text the row refuses stays in
// the row's editor, marked, the row selected and the field unchanged, and is
// explained: in the frame's status bar, or in a message box over a sheet. The rows' enabled states follow their rules, and the owner receives
// EVT_KX_GRID_VALUE_CHANGED with the changed row at once.
// With a sketch set, each value row's field is bound to the dimension with
// its symbol, which shows it after every edit; selecting a row highlights it.
#include "CKxGridRows.h"

#include <wx/propgrid/propgrid.h>

#include <vector>

class CKgSketchWnd;
class CKxGridParamItem;

// Sent synchronously to the grid's parent after an edit was stored: the id
// is the grid's, GetInt() the row index, GetClientData() its descriptor;
// after an edit through the followed sketch (FollowSketchEdits) -1 and null.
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
    // Ends the edit in progress: false, the row selected and its text kept,
    // while the row refuses that text.
    bool CommitEdit();
    // Shows every field's current value.
    void RefreshValues();
    void UpdateEnabling();
    void AttachValuesToSketch() { m_rows.AttachValuesToSketch(); }
    // A value the user edits through a dimension of the sketch window
    // sketchId (whose toolkit parent is host) is in its field then: the rows
    // show the fields again and the owner is told as after a typed edit.
    void FollowSketchEdits(wxWindow* host, int sketchId);

    // The sketch whose dimensions the rows bind and highlight; not owned.
    void SetSketchWnd(CKgSketchWnd* sketch) { m_rows.SetSketchWnd(sketch); }
    CKgSketchWnd* SketchWnd() const { return m_rows.SketchWnd(); }
    void SetValueScale(double scale) { m_rows.m_dValueScale = scale; }

    const CKxGridRows& Rows() const { return m_rows; }
    // The property of a row; null outside the rows.
    wxPGProperty* PropertyOf(int row) const;
    // The row a property shows; -1 for none.
    int RowOf(const wxPGProperty* property) const;

protected:
    void DoShowPropertyError(wxPGProperty* property, const wxString& message) override;
    void DoHidePropertyError(wxPGProperty* property) override;

private:
    void OnChanging(wxPropertyGridEvent& event);
    void OnChanged(wxPropertyGridEvent& event);
    void OnSelected(wxPropertyGridEvent& event);
    // Says why an edit was refused: in the frame's status bar, or in a
    // message box over a dialog (why empty: the status cleared).
    void ShowRefusal(wxPGProperty* property, const CString& why);
    void ShowRowTexts();
    // EVT_KX_GRID_VALUE_CHANGED to the parent for row (-1: a sketch edit).
    void NotifyOwner(int row);
    void RedrawSketch();

    CKxGridRows m_rows;
    std::vector<wxPGProperty*> m_properties; // per row
    int m_selectedRow = -1;
};
