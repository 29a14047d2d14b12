#pragma once
// Base of the library's drop-down lists: a read-only, unsorted wxComboBox
// whose list the pickers' rules reach through CKuComboItems. A window
// header: it includes wxWidgets.
#include "CKuComboItems.h"

#include <wx/combobox.h>

class CKuChoiceCmb : public wxComboBox
{
public:
    CKuChoiceCmb() = default;
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

protected:
    // The list as the rules see it, over this combo box.
    class Items : public CKuComboItems
    {
    public:
        explicit Items(wxComboBox& box) : m_box(box) {}
        void ResetContent() override;
        int AddString(const CString& text) override;
        int GetCount() const override;
        CString GetLBText(int index) const override;
        int SetCurSel(int index) override;
        int GetCurSel() const override;

    private:
        wxComboBox& m_box;
    };

    // Makes the combo handle its own selection changes: OnCbnSelchange runs
    // and the event does not reach the owner.
    void ConsumeSelectionChanges();
    virtual void OnCbnSelchange() {}

private:
    void OnSelectionEvent(wxCommandEvent& event);
};
