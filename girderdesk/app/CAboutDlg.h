#pragma once
// The About box: icon, product name, version and copyright line, OK.
#include <wx/dialog.h>

class CAboutDlg : public wxDialog
{
public:
    explicit CAboutDlg(wxWindow* parent);
};
