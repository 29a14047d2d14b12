#pragma once
// A CKuGridDC over a wxWidgets device context (a window's paint context or a
// memory context on a bitmap). Window code only: this header includes
// wxWidgets.
#include "CKuGridDC.h"

#include <wx/dc.h>
#include <wx/font.h>

#include <memory>

// The wxWidgets font that stands for a font description: face "System" or
// no face is the toolkit's default face; a positive height (cell height)
// gives three quarters of it as pixel size, a negative one its size.
wxFont KuMakeWxFont(const LOGFONTW& font);
wxColour KuWxColour(COLORREF colour);

// clip: the area being painted (the paint event's update box, or the whole
// bitmap).
std::unique_ptr<CKuGridDC> KuMakeGridDC(wxDC& dc, const CRect& clip);

// A context over a printer's page (or a bitmap standing for one) of page
// pixels: the grid's print steps map their units onto it.
std::unique_ptr<CKuGridDC> KuMakePrintDC(wxDC& dc, wxSize page);
