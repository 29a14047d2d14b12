#pragma once
// Asks for the start and end bar of one stirrup ("增加箍筋", or "修改箍筋"
// when modifying); OK only with the start before the end. A window header:
// it includes wxWidgets.
#include "CKuCodeDialog.h"

class CKuChoiceCmb;

class CKuHoopAddDlg : public CKuCodeDialog
{
public:
    enum
    {
        IDC_START = 1002,
        IDC_END = 1003
    };
    explicit CKuHoopAddDlg(wxWindow* parent);

    int m_nModify = 0;
    int m_nStart = 0; // 0-based bars
    int m_nEnd = 0;
    int m_nPBCount = 0;

    CKuChoiceCmb* GetStartCombo() const { return m_startCmb; }
    CKuChoiceCmb* GetEndCombo() const { return m_endCmb; }

protected:
    void BuildControls() override;
    BOOL OnInitDialog() override;
    void OnOK(wxCommandEvent& event);

private:
    CKuChoiceCmb* m_startCmb = nullptr;
    CKuChoiceCmb* m_endCmb = nullptr;
};
