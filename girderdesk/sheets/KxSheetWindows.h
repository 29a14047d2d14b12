#pragma once
// Controls placed in dialog units as the sheets' templates give them
// (DialogRect of WxDialogUnits.h), and a sketch window filling a frame of a
// page. A window header: it includes
// wxWidgets.
#include "CKgSketchWnd.h"
#include "CKgWxWindow.h"
#include "CString.h"
#include "WxDialogUnits.h"

#include <memory>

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
