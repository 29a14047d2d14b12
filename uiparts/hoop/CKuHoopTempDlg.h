#pragma once
// Takes a stirrup layout from the template file: shows the bar count,
// offers the file's leg counts for it and the layout of the chosen one; on
// OK the stirrups are left in the members. A window header: it includes
// wxWidgets.
#include "CKuCodeDialog.h"
#include "CKuHoopSet.h"
#include "CString.h"

class CKuChoiceCmb;
class wxTextCtrl;

class CKuHoopTempDlg : public CKuCodeDialog
{
public:
    enum
    {
        IDC_LEGS = 1002,
        IDC_LAYOUT = 1003,
        IDC_BARS = 1009
    };
    explicit CKuHoopTempDlg(wxWindow* parent);

    CString m_strXmlPath;
    int m_nPBCount = 0;
    int m_nHoopStart[CKuHoopSet::kMaxHoops] = {};
    int m_nHoopEnd[CKuHoopSet::kMaxHoops] = {};
    int m_nHoopCount = 0;
    int m_nChoose = -1;

    CKuChoiceCmb* GetLegsCombo() const { return m_legsCmb; }
    CKuChoiceCmb* GetLayoutCombo() const { return m_layoutCmb; }
    // Refills the layout list for the leg count chosen.
    void FillLayout();

protected:
    void BuildControls() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(bool saveAndValidate) override;
    void OnOK(wxCommandEvent& event);
    void OnLegsChange(wxCommandEvent& event);

private:
    CKuChoiceCmb* m_legsCmb = nullptr;
    CKuChoiceCmb* m_layoutCmb = nullptr;
    wxTextCtrl* m_barsEdit = nullptr;
};
