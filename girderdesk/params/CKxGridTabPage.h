#pragma once
// A page of a descriptor-driven sheet: the grid of a descriptor list (over
// the sheet's private copy of a project part) beside the sketch of that
// part. Made in two steps: the sheet builds the list first (BuildParams),
// then CreatePage makes the grid, its rows, the sketch and its drawing.
// A window header.
#include "CKxGridParamItem.h"

#include <wx/panel.h>

#include <memory>

class CGirderDeskDraw;
class CKgSketchWnd;
class CKgWxWindow;
class CKxGridTabGrid;
class CKxProject;

class CKxGridTabPage : public wxPanel
{
public:
    enum
    {
        kIdGrid = 1025,
        kIdSketch = 1026
    };

    // item: the sketch item the page draws; activeColour: the sketch's colour
    // of the dimension of the selected row (0 keeps the window's default).
    explicit CKxGridTabPage(int item, int activeColour = 0);
    ~CKxGridTabPage() override;

    // The page window as a child of parent (the sheet's tab control).
    bool CreatePage(wxWindow* parent);

    // Fills m_root with the page's list. Base: nothing.
    virtual void BuildParams() {}
    // Prepares the drawing once the sketch window exists; 1.
    virtual int InitSketch();
    // Draws the page's sketch from the project; without a drawing database
    // the system error message and nothing drawn.
    virtual void DrawSketch();

    CKxGridTabGrid* Grid() const { return m_pGrid; }
    CKgSketchWnd* SketchWnd() const { return m_sketch.get(); }
    int Item() const { return m_nItem; }

    CKxProject* m_pProject = nullptr; // not owned; set by the sheet
    CKxGridParamItem m_root;

protected:
    // The drawing of the page's sketch (over the project, not the copy).
    std::unique_ptr<CGirderDeskDraw> m_draw;

private:
    void CreateSketch(wxWindow* host);

    int m_nItem;
    int m_nActiveColour;
    CKxGridTabGrid* m_pGrid = nullptr;
    wxWindow* m_pSketchHost = nullptr;
    std::unique_ptr<CKgWxWindow> m_host;
    std::unique_ptr<CKgSketchWnd> m_sketch;
};
