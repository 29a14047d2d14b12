#pragma once
// Page "梁高底板" of the standard section sheet: the depth law and the
// bottom-slab law with their controls, and the sketch of the girder soffit
// they give. The values live in the sheet's CKxStandardSectionData.
#include "CKxDrawBeamCurve.h"
#include "KxSheetWindows.h"

#include <wx/panel.h>

#include <map>

class CKxProject;
class CKxStandardSectionData;
class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxTextCtrl;

class CKxDepthPlatePage : public wxPanel
{
public:
    // units: the dialog whose font sets the dialog units.
    CKxDepthPlatePage(wxWindow* parent, const wxWindow* units, CKxStandardSectionData& data);
    ~CKxDepthPlatePage() override;

    // The caller's project, from which the sketch is drawn (not owned).
    void SetProject(const CKxProject* project) { m_pProject = project; }
    // Controls filled and enabled, the sketch window made and drawn.
    void Start();
    void FillControls();
    // Reads the controls into the values; an edit without a number keeps
    // its value and, with prompt, is named to the user (false).
    bool ReadControls(bool prompt);
    void DrawSketch();

    CKxSheetSketch& Sketch() { return m_sketch; }

private:
    wxTextCtrl* AddEdit(int id, int x, int y, int w);
    void AddLabel(int id, const wchar_t* text, int x, int y, int w);
    void EnableDepth();
    void EnablePlate();
    void EnableVaryLength();
    void Show(int id, bool enabled, bool visible = true);

    void OnDepthLaw(wxCommandEvent& event);
    void OnPlateLaw(wxCommandEvent& event);
    void OnPosition(wxCommandEvent& event);
    void OnPowerSame(wxCommandEvent& event);
    void OnDepthPowerText(wxCommandEvent& event);
    void OnEditLeft(wxFocusEvent& event);

    CKxStandardSectionData& m_data;
    const wxWindow* m_units;
    const CKxProject* m_pProject = nullptr;
    std::map<int, wxTextCtrl*> m_edits;
    wxRadioButton* m_depthLaw[3] = {};
    wxRadioButton* m_plateLaw[3] = {};
    wxChoice* m_start = nullptr;
    wxChoice* m_position = nullptr;
    wxCheckBox* m_powerSame = nullptr;
    wxWindow* m_frame = nullptr;
    CKxSheetSketch m_sketch;
    CKxDrawBeamCurve m_curve;
    bool m_filling = false;
};
