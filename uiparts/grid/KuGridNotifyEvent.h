#pragma once
// The one wxWidgets event type through which CKuGridCtrl notifies the window
// that owns it (its owner, else its parent), sent synchronously: handlers
// read the record and may set the answer the grid gets back. The click
// command after a button release comes queued, with the code 0. Window code
// only: this header includes wxWidgets.
#include "KuGridItem.h"

#include <wx/event.h>
#include <wx/gdicmn.h>

class CKuGridNotifyEvent : public wxCommandEvent
{
public:
    CKuGridNotifyEvent(wxEventType type = wxEVT_NULL, int id = 0) : wxCommandEvent(type, id) {}

    const GV_NOTIFY& GetNotify() const { return m_notify; }
    void SetNotify(const GV_NOTIFY& notify) { m_notify = notify; }
    // GN_COMBOSELCHANGE: the record with the chosen item's text.
    const GV_COMBONOTIFY& GetComboNotify() const { return m_combo; }
    void SetComboNotify(const GV_COMBONOTIFY& combo) { m_combo = combo; }
    CString GetComboText() const { return m_combo.data ? *reinterpret_cast<const CString*>(m_combo.data) : CString(); }
    // GN_CONTEXTMENU: the point in screen coordinates.
    wxPoint GetMenuPoint() const { return m_menuPoint; }
    void SetMenuPoint(const wxPoint& point) { m_menuPoint = point; }
    LRESULT GetResult() const { return m_result; }
    void SetResult(LRESULT result) { m_result = result; }

    wxEvent* Clone() const override { return new CKuGridNotifyEvent(*this); }

private:
    GV_NOTIFY m_notify;
    GV_COMBONOTIFY m_combo;
    wxPoint m_menuPoint;
    LRESULT m_result = 0;
};

wxDECLARE_EVENT(EVT_KU_GRID_NOTIFY, CKuGridNotifyEvent);
