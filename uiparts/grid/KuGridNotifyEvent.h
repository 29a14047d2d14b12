#pragma once
// The one wxWidgets event type through which CKuGridCtrl notifies the window
// that owns it (its owner, else its parent), sent synchronously: handlers
// read the record and may set the answer the grid gets back. Window code
// only: this header includes wxWidgets.
#include "KuGridItem.h"

#include <wx/event.h>

class CKuGridNotifyEvent : public wxCommandEvent
{
public:
    CKuGridNotifyEvent(wxEventType type = wxEVT_NULL, int id = 0) : wxCommandEvent(type, id) {}

    const GV_NOTIFY& GetNotify() const { return m_notify; }
    void SetNotify(const GV_NOTIFY& notify) { m_notify = notify; }
    LRESULT GetResult() const { return m_result; }
    void SetResult(LRESULT result) { m_result = result; }

    wxEvent* Clone() const override { return new CKuGridNotifyEvent(*this); }

private:
    GV_NOTIFY m_notify;
    LRESULT m_result = 0;
};

wxDECLARE_EVENT(EVT_KU_GRID_NOTIFY, CKuGridNotifyEvent);
