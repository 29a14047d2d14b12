#pragma once
// The main view: its sketch window fills the frame's client area and shows
// the current project item. It handles the sketch commands, the data check,
// the project folder and the local configuration; the item commands come
// with the input sheets.
#include "CGirderDeskDraw.h"
#include "CParamItemBuilder.h"
#include "CString.h"

#include <wx/docview.h>

#include <memory>

class CKgDatabase;
class CKgSketchWnd;
class CKgWxWindow;
class CKxProject;
class CMainFrame;
class CPropertiesWnd;
class wxUpdateUIEvent;

class CGirderDeskView : public wxView
{
public:
    CGirderDeskView();
    ~CGirderDeskView() override;

    bool OnCreate(wxDocument* doc, long flags) override;
    void OnDraw(wxDC* dc) override {}
    bool OnClose(bool deleteWindow) override;
    // The document's news (CKxDeskHint): the sketch item drawn, or passed on
    // to the frame.
    void OnUpdate(wxView* sender, wxObject* hint) override;
    // The toolkit names the frame after the document alone ("a.bxp*"): the
    // frame keeps the program's name in its title.
    void OnChangeFilename() override;

    // The sketch-item call: item above 1 selects it; the current item is
    // drawn; a non-zero item rebuilds the properties pane's list, 0 binds its
    // rows to the redrawn sketch again; zoom non-zero zooms to the extents.
    void OnProjectItemChanged(int item, int zoom);
    // A value edited in the properties pane: redrawn as for item 0, then the
    // project is marked modified and the check report refilled.
    void OnPropertyValueChanged(int zoom);
    // A value edited in the sketch: the current item redrawn, the pane's
    // rows bound to it again and showing the fields, zoomed to the extents,
    // the project marked modified and the check report refilled.
    void OnSketchValueEdited();
    // The project changed outside the sketch and the pane (a tendon import, an
    // input sheet's OK): the pane's rows show the fields' values again, the
    // current item is redrawn without zooming and the rows bound to it, as
    // after a pane edit.
    void OnProjectDataChanged();
    // Marks the document modified when asked and refills the report.
    void NotifyProjectChanged(bool modified);

    CKgSketchWnd* SketchWnd() const { return m_sketchWnd.get(); }
    const CGirderDeskDraw& Draw() const { return m_draw; }
    int CurrentItem() const { return m_nCurrentItem; }
    CKxProject* Project() const { return m_pProject; }

private:
    void BindCommands();
    // The item commands of the input sheets (CGirderDeskViewSheets.cpp).
    void BindSheetCommands();
    void OnUpdatePathCommand(wxUpdateUIEvent& event);
    // The main frame the view lives in, and its properties pane; null before
    // the view has a frame.
    CMainFrame* Frame() const;
    CPropertiesWnd* PropertiesPane() const;
    CString DocumentPath() const;

    std::unique_ptr<CKgWxWindow> m_host;
    std::unique_ptr<CKgSketchWnd> m_sketchWnd;
    CKxProject* m_pProject = nullptr;
    CKgDatabase* m_pDatabase = nullptr;
    CGirderDeskDraw m_draw;
    CParamItemBuilder m_paramBuilder;
    int m_nCurrentItem = 0;
    wxDECLARE_DYNAMIC_CLASS(CGirderDeskView);
};

