#pragma once
// The three pages of the appurtenances sheet (附属构造): 排水通气 (air vent,
// weep hole, check hole, drip groove), 人洞设置 (girder-end and pier-top
// manholes) and 跨中人洞 (mid-span manholes). Their edits are bound to the
// sheet's copies; an edit that gets the focus shows its item in the page's
// sketch with its dimension highlighted.
#include "CGirderDeskDraw.h"
#include "CKxProject.h"
#include "KxPertainFocus.h"
#include "KxSheetWindows.h"

#include <wx/panel.h>

#include <array>
#include <vector>

class CKxPertainData;
class wxChoice;
class wxTextCtrl;

class CKxPertainPage : public wxPanel
{
public:
    // page: 1, 2 or 3 (the focus table's page).
    CKxPertainPage(wxWindow* parent, const wxWindow* units, CKxPertainData& data, int page);
    ~CKxPertainPage() override;

    // The project the sketch is drawn from (a private copy).
    void SetProject(const CKxProject& project) { m_project = project; }
    // Sketch window, then the page's values and rules.
    void Start();
    void FillControls();
    // Reads the controls into the copies; an edit without a number keeps
    // its value and, with prompt, is named to the user (false).
    bool ReadControls(bool prompt);

    CKxSheetSketch& Sketch() { return m_sketch; }
    const CKxPertainFocusTracker& Tracker() const { return m_tracker; }

protected:
    void Group(int id, const wchar_t* caption, int x, int y, int w, int h);
    void Note(const wchar_t* text, int x, int y, int w, int h);
    // A label of 41 units at x and its edit of 59 units 44 units further.
    wxTextCtrl* Edit(const wchar_t* label, int id, int x, int y, double* value, bool enabled = true);
    // "否"/"是" for a manhole record, enabling the edits of its sizes.
    void PresenceList(const wchar_t* label, int id, int x, int y, int manhole, std::vector<int> edits);
    // A manhole shape shown, not edited.
    void ShapeList(const wchar_t* label, int id, int x, int y, const int* shape);
    // A manhole's sizes in two columns, rows 19 units apart from y: width and
    // height, the chamfer's horizontal and vertical values, then the arc
    // radius and the ellipse's short axis (disabled); ids in that order.
    void ManholeSizes(CKxGirderChannels& hole, const std::array<int, 6>& ids, int y);
    void SketchFrame(int id);

    CKxPertainData& m_data;

private:
    struct BoundEdit
    {
        wxTextCtrl* edit;
        double* value;
    };
    struct Presence
    {
        wxChoice* list;
        int manhole;
        std::vector<int> edits;
    };
    struct Shape
    {
        wxChoice* list;
        const int* shape;
    };

    void ApplyPresence();
    void OnEditFocus(int editId);

    const wxWindow* m_units;
    CKxProject m_project;
    std::vector<BoundEdit> m_edits;
    std::vector<Presence> m_presence;
    std::vector<Shape> m_shapes;
    wxWindow* m_frame = nullptr;
    CKxSheetSketch m_sketch;
    CGirderDeskDraw m_draw;
    CKxPertainFocusTracker m_tracker;
};

// Page 排水通气.
class CKxDrainagePage : public CKxPertainPage
{
public:
    CKxDrainagePage(wxWindow* parent, const wxWindow* units, CKxPertainData& data);
};

// Page 人洞设置.
class CKxChannelsPage : public CKxPertainPage
{
public:
    CKxChannelsPage(wxWindow* parent, const wxWindow* units, CKxPertainData& data);
};

// Page 跨中人洞.
class CKxMidSpanChannelsPage : public CKxPertainPage
{
public:
    CKxMidSpanChannelsPage(wxWindow* parent, const wxWindow* units, CKxPertainData& data);
};
