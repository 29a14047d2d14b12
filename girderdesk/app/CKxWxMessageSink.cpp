#include "CKxWxMessageSink.h"

#include "CKxSplashWnd.h"
#include "WxText.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/toplevel.h>

namespace
{
// A window that outlives the message's modal loop: never one being
// destroyed.
bool CanOwn(wxWindow* window)
{
    return window && !window->IsBeingDeleted() && window->IsShown();
}

wxWindow* Owner()
{
    if (wxWindow* active = wxGetActiveWindow())
        if (wxWindow* top = wxGetTopLevelParent(active); CanOwn(top))
            return top;
    wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    return CanOwn(top) ? top : nullptr;
}
} // namespace

int CKxWxMessageSink::Show(const CString& text, const CString& title, UINT type)
{
    // The splash closes itself by a timer that fires inside the message's
    // modal loop: it goes first, and never owns the message.
    CKxSplashWnd::HideSplash();
    long style = 0;
    switch (type & MB_TYPEMASK)
    {
    case MB_OKCANCEL:
        style = wxOK | wxCANCEL;
        break;
    case MB_YESNO:
        style = wxYES_NO;
        break;
    case MB_YESNOCANCEL:
        style = wxYES_NO | wxCANCEL;
        break;
    case MB_RETRYCANCEL:
        style = wxOK | wxCANCEL;
        break;
    default:
        style = wxOK;
        break;
    }
    switch (type & MB_ICONMASK)
    {
    case MB_ICONERROR:
        style |= wxICON_ERROR;
        break;
    case MB_ICONQUESTION:
        style |= wxICON_QUESTION;
        break;
    case MB_ICONWARNING:
        style |= wxICON_WARNING;
        break;
    case MB_ICONINFORMATION:
        style |= wxICON_INFORMATION;
        break;
    default:
        break;
    }
    if ((type & MB_DEFMASK) == MB_DEFBUTTON2)
        style |= wxNO_DEFAULT;
    wxMessageDialog dialog(Owner(), ToWx(text), ToWx(title), style | wxCENTRE);
    switch (dialog.ShowModal())
    {
    case wxID_YES:
        return IDYES;
    case wxID_NO:
        return IDNO;
    case wxID_CANCEL:
        return IDCANCEL;
    default:
        return (type & MB_TYPEMASK) == MB_RETRYCANCEL ? IDRETRY : IDOK;
    }
}
