#pragma once
// The one conversion between the platform's wide string and the toolkit's:
// both hold wide characters, so the text passes unchanged. A window header:
// it includes wxWidgets.
#include "CString.h"

#include <wx/string.h>

inline wxString ToWx(const CString& text)
{
    return wxString(text.str());
}

inline CString FromWx(const wxString& text)
{
    return CString(text.ToStdWstring());
}
