#pragma once
// Page "腹板厚度" of the standard section sheet: the side-web and
// middle-web widths of every section in a grid, the width measure of
// inclined webs, and the sketch of the web widths.
#include "CKxDrawPertain.h"
#include "CKxStandardSectionData.h"
#include "KxSheetWindows.h"

#include <wx/panel.h>

#include <memory>

class CKuGridCtrl;
class CKxProject;
class wxChoice;

class CKxWebThickPage : public wxPanel
{
public:
    CKxWebThickPage(wxWindow* parent, const wxWindow* units, CKxStandardSectionData& data);
    ~CKxWebThickPage() override;

    // The caller's project, from which the sketch is drawn (not owned).
    void SetProject(const CKxProject* project) { m_pProject = project; }
    // Controls, grid, sketch and rows.
    void Start();
    // The tab was chosen: the width measure's list, the sketch and the
    // middle-web column follow the section.
    void RefreshFromSection();
    // On OK: the grid and the width measure into the web widths; false,
    // the bad cell named and selected and nothing taken, when one does not
    // read.
    bool ReadBack();

    CKuGridCtrl* Grid() const { return m_grid.get(); }
    CKxSheetSketch& Sketch() { return m_sketch; }

private:
    CKxStandardSectionData::Cells GridCells() const;
    void ShowCells(const CKxStandardSectionData::Cells& cells);
    void DrawWebs();

    CKxStandardSectionData& m_data;
    const wxWindow* m_units;
    const CKxProject* m_pProject = nullptr;
    wxChoice* m_measure = nullptr;
    wxWindow* m_gridFrame = nullptr;
    wxWindow* m_sketchFrame = nullptr;
    std::unique_ptr<CKuGridCtrl> m_grid;
    CKxSheetSketch m_sketch;
    CKxDrawPertain m_webs;
};
