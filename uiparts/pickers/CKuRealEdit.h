#pragma once
// An edit for real numbers: digits, one point and a leading sign; a refused
// character is dropped silently, anything else is typed as usual. A window
// header: it includes wxWidgets.
#include <wx/textctrl.h>

class CKuRealEdit : public wxTextCtrl
{
public:
    // negativeFlag 1 allows a leading "-", any other value refuses it.
    explicit CKuRealEdit(int negativeFlag = 1) : m_nNegativeFlag(negativeFlag) {}
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);
    void SetNegativeFlag(int flag) { m_nNegativeFlag = flag; }
    int GetNegativeFlag() const { return m_nNegativeFlag; }

protected:
    void OnChar(wxKeyEvent& event);

private:
    int m_nNegativeFlag;
};
