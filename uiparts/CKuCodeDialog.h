#pragma once
// A dialog whose template is built in code: caption and client size in
// dialog units are given at construction, derived dialogs place their
// controls in BuildControls with At/Size (dialog units converted by wx).
// A window header: it includes wxWidgets.
#include "CKuIconDialog.h"
#include "WxDialogUnits.h"

class CKuCodeDialog : public CKuIconDialog
{
public:
    CKuCodeDialog(UINT iconId, UINT templateId, wxWindow* parent, const char* captionUtf8, wxSize templateSize);

    // Makes the window and its controls (once).
    bool CreateControls();
    // CreateControls, then modal.
    int DoModal();

protected:
    virtual void BuildControls() = 0;
    wxPoint At(int x, int y) const { return WxDialogUnits(this).At(x, y); }
    wxSize Size(int width, int height) const { return WxDialogUnits(this).Size(width, height); }
    // A control width in dialog units with the toolkit's natural height.
    wxSize Width(int width) const { return WxDialogUnits(this).Width(width); }

private:
    wxString m_caption;
    wxSize m_templateSize;
    bool m_built = false;
};
