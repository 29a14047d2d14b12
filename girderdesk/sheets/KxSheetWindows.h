#pragma once
// What the wx sheets share: controls placed in dialog units as their
// templates give them, numbers shown in and read from edits, and a sketch
// window filling a frame of a page. A window header: it includes wxWidgets.
#include "CKgSketchWnd.h"
#include "CKgWxWindow.h"
#include "CString.h"

#include <wx/gdicmn.h>

#include <memory>

class wxTextCtrl;
class wxWindow;

// The rectangle x, y, w, h in dialog units of `units` (the dialog whose
// font sets them), in pixels.
wxRect DialogRect(const wxWindow* units, int x, int y, int w, int h);

// A number as the edits show it (up to fifteen significant digits).
CString EditNumberText(double value);
void SetEditNumber(wxTextCtrl* edit, double value);
// The number of an edit; false, and value untouched, when the text is none.
bool ReadEditNumber(const wxTextCtrl* edit, double& value);
// The prompt for an edit without a number; the edit takes the focus.
void PromptForNumber(wxTextCtrl* edit);

// A sketch window filling a frame window of a page.
class CKxSheetSketch
{
public:
    CKxSheetSketch();
    ~CKxSheetSketch();
    CKxSheetSketch(const CKxSheetSketch&) = delete;
    CKxSheetSketch& operator=(const CKxSheetSketch&) = delete;

    // Creates the window over the whole client area of frame with the id;
    // "OpenGL窗口创建失败!" and false when that fails.
    bool Create(wxWindow* frame, UINT id);
    bool IsCreated() const { return m_created; }
    CKgSketchWnd& Wnd() { return m_wnd; }
    // Loads the two shape fonts of the sketches; without a database the
    // system-error message and false.
    bool LoadFonts();
    // Repaints at once.
    void Repaint();
    // Fits the drawing to the window and repaints.
    void ZoomAll();

private:
    std::unique_ptr<CKgWxWindow> m_host;
    CKgSketchWnd m_wnd;
    bool m_created = false;
    bool m_fitted = false;
};
