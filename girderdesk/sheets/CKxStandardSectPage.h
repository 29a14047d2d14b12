#pragma once
// Page "标准断面" of the standard section sheet: the section's parameters in
// the descriptor-driven grid beside the sketch of the section, whose
// dimensions carry the parameters' symbols.
#include "CGirderDeskDraw.h"
#include "CKxGridParamItem.h"
#include "CKxProject.h"
#include "KxSheetWindows.h"

#include <wx/panel.h>

class CKxBoxGriderSection;
class CKxGridTabGrid;

class CKxStandardSectPage : public wxPanel
{
public:
    // section: the sheet's copy the grid edits (not owned).
    CKxStandardSectPage(wxWindow* parent, const wxWindow* units, CKxBoxGriderSection* section);
    ~CKxStandardSectPage() override;

    // The project the sketch is drawn from (a private copy).
    void SetProject(const CKxProject& project) { m_project = project; }
    // Sketch window, grid and rows.
    void Start();
    // Ends an edit in progress and writes the rows into the section; false,
    // nothing written, while the row being edited refuses its text.
    bool Commit();

    CKxGridTabGrid* Grid() const { return m_grid; }
    CKxSheetSketch& Sketch() { return m_sketch; }

private:
    void DrawSection();
    void OnValueChanged(wxCommandEvent& event);

    const wxWindow* m_units;
    CKxBoxGriderSection* m_pSection;
    CKxProject m_project;
    CKxGridTabGrid* m_grid = nullptr;
    wxWindow* m_sketchFrame = nullptr;
    CKxSheetSketch m_sketch;
    CGirderDeskDraw m_draw;
    CKxGridParamItem m_root;
};
