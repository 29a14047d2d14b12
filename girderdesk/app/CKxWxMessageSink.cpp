#include "CKxWxMessageSink.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/toplevel.h>

namespace
{
wxWindow* Owner()
{
    wxWindow* active = wxGetActiveWindow();
    if (active)
        return wxGetTopLevelParent(active);
    wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    return top && top->IsShown() ? top : nullptr;
}
} // namespace

int CKxWxMessageSink::Show(const CString& text, const CString& title, UINT type)
{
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
    wxMessageDialog dialog(Owner(), wxString(text.str()), wxString(title.str()), style | wxCENTRE);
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
