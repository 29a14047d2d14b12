#pragma once
// "预应力参数说明": the read-only explanation of the tendon dialogs' plan
// offset h0 and segment numbers, closed by "关闭". A window header: it
// includes wxWidgets.
#include "CKuIconDialog.h"
#include "CString.h"

class CKxExplain : public CKuIconDialog
{
public:
    enum
    {
        kIdText = 1006
    };

    explicit CKxExplain(wxWindow* parent = nullptr);

    // The twenty lines joined by CR LF (none after the last).
    static CString ExplainText();

    CString m_strText;
};
