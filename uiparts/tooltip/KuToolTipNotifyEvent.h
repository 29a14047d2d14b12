#pragma once
// The display notification of the rich tooltip as a toolkit event, handled
// at once (synchronously) by the notify window. Window code only.
#include "KuToolTipInfo.h"

#include <wx/event.h>

class CKuToolTipNotifyEvent : public wxCommandEvent
{
public:
    CKuToolTipNotifyEvent(wxEventType type = wxEVT_NULL, KTNM_DISPLAY* notify = nullptr)
        : wxCommandEvent(type), m_notify(notify)
    {
    }
    wxEvent* Clone() const override { return new CKuToolTipNotifyEvent(*this); }
    // The record and cursor the receiver may change.
    KTNM_DISPLAY& GetNotify() const { return *m_notify; }

private:
    KTNM_DISPLAY* m_notify;
};

wxDECLARE_EVENT(EVT_KU_TOOLTIP_DISPLAY, CKuToolTipNotifyEvent);
