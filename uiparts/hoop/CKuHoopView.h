#pragma once
// The stirrup section drawing of the layout dialog: bars at top and bottom,
// every second bar numbered, the stirrups in red and the selected one in
// green. A click near a stirrup's side selects its row in the parent's list
// (control 1001). A window header: it includes wxWidgets.
#include "CKuHoopSet.h"

#include <wx/window.h>

class wxDC;

class CKuHoopView : public wxWindow
{
public:
    CKuHoopView() = default;
    // Child with a client edge; takes the spacing from its client width.
    bool Create(wxWindow* parent, wxWindowID id, const wxRect& rect);

    // The dialog writes these, then repaints.
    CKuHoopSet m_set;
    int m_nSelHoop = -1;

    int GetSpacing() const { return m_nSpacing; }
    // Draws the picture onto dc over the client size.
    void Draw(wxDC& dc, const wxSize& client) const;

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    int m_nSpacing = 0;
};
