#include "CKuRealEdit.h"
#include "WxText.h"

#include "KuPickerRules.h"

bool CKuRealEdit::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
{
    if (!wxTextCtrl::Create(parent, id, wxString(), pos, size))
        return false;
    Bind(wxEVT_CHAR, &CKuRealEdit::OnChar, this);
    return true;
}

void CKuRealEdit::OnChar(wxKeyEvent& event)
{
    const wxChar ch = event.GetUnicodeKey();
    if (ch == WXK_NONE)
    {
        event.Skip(); // arrows, Home, End: no character
        return;
    }
    long from = 0, to = 0;
    GetSelection(&from, &to);
    const CString text = FromWx(GetValue());
    if (KuPicker::RealEditAccepts(text, static_cast<int>(from), static_cast<int>(to), static_cast<wchar_t>(ch),
                                  m_nNegativeFlag))
        event.Skip();
}
