#pragma once
// The toolkit windows of the grid's in-place editors (a wxTextCtrl, a
// read-only wxComboBox) and of its title tip (a wxPopupWindow). Window code
// only.
#include "CKuInPlaceWindow.h"

#include <memory>

class wxWindow;
class CKuGridCtrl;

std::unique_ptr<CKuInPlaceWindow> KuMakeInPlaceWindow(wxWindow* gridWindow, bool list);
std::unique_ptr<CKuTitleTipWindow> KuMakeTitleTipWindow(wxWindow* gridWindow, CKuGridCtrl* grid);
