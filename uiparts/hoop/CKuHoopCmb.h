#pragma once
// The stirrup field of an input dialog: the dialog fills the list with its
// own choices; choosing the first item opens the stirrup layout dialog and,
// on OK, keeps its stirrups and names the first item "用户定义(<legs>)". A
// window header: it includes wxWidgets.
#include "CKuChoiceCmb.h"
#include "CKuHoopSet.h"

class CKuHoopCmb : public CKuChoiceCmb
{
public:
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

    // Refused (false) outside 1-50.
    bool SetPBCount(int count) { return m_set.SetPBCount(count); }
    int GetPBCount() const { return m_set.GetPBCount(); }
    void SetPBStatus(const int* states) { m_set.SetPBStatus(states); }
    void GetPBStatus(int* states) const { m_set.GetPBStatus(states); }
    // Refused (false) for more than 10 stirrups.
    bool SetHoop(const int* starts, const int* ends, int count) { return m_set.SetHoop(starts, ends, count); }
    void GetHoop(int* starts, int* ends, int& count) const { m_set.GetHoop(starts, ends, count); }
    void SetXmlPath(const CString& path) { m_set.SetXmlPath(path); }
    CString GetXmlPath() const { return m_set.GetXmlPath(); }

    const CKuHoopSet& GetSet() const { return m_set; }

protected:
    void OnCbnSelchange() override;
    // Runs the layout dialog modally; wxID_OK keeps its stirrups.
    virtual int RunLayoutDialog(class CKuHoopWndDlg& dialog);

private:
    CKuHoopSet m_set;
};
