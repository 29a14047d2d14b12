#pragma once
// The configuration grid: a property grid with a description area below the
// list and changed values in bold. It has no behaviour of its own; the
// dialog fills it from the rows of CKdParamGridModel. A window header.
#include <wx/propgrid/manager.h>

class CKdParamGridRow;
template <class Row>
class TKdParamRows;

class CKdParamGridCtrl : public wxPropertyGridManager
{
public:
    CKdParamGridCtrl(wxWindow* parent, wxWindowID id);

    // Replaces every property by one per row (categories for sub-groups);
    // each property keeps its row as client data.
    void ShowRows(TKdParamRows<CKdParamGridRow>& rows);
    static CKdParamGridRow* RowOf(wxPGProperty* property);
    // The property of the item named name (first found), or null.
    wxPGProperty* FindByLabel(const wxString& name) const;

private:
    int m_nNextName = 0;
};
