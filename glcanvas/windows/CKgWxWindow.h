#pragma once
// A CWnd over a window of the toolkit: its label, id and parent are the wx
// window's; the notifications and messages of the view windows reach it as a
// CKgNotifyEvent processed at once by the wx window; view windows created
// with it as parent become wxGLCanvas children of it.
#include "CWnd.h"

#include <wx/event.h>

class wxWindow;

// Notification of a view window (code 1025 to 1028 and the data pointer of
// the record), or a message (its number as code, the sender as window).
class CKgNotifyEvent : public wxCommandEvent
{
public:
    CKgNotifyEvent(wxEventType type, int id, const KgNotifyRecord& record) : wxCommandEvent(type, id), m_record(record)
    {
    }
    wxEvent* Clone() const override { return new CKgNotifyEvent(*this); }

    int Code() const { return m_record.code; }
    void* Data() const { return m_record.data; }
    CWnd* From() const { return m_record.from; }
    const KgNotifyRecord& Record() const { return m_record; }
    // What the handler answers to the sender (0 unless set).
    void SetResult(INT_PTR result) { m_result = result; }
    INT_PTR Result() const { return m_result; }

private:
    KgNotifyRecord m_record;
    INT_PTR m_result = 0;
};

wxDECLARE_EVENT(KG_EVT_NOTIFY, CKgNotifyEvent);
wxDECLARE_EVENT(KG_EVT_MESSAGE, CKgNotifyEvent);

class CKgWxWindow : public CWnd
{
public:
    // The wx window is not owned; parent is the CWnd of its parent (may be null).
    explicit CKgWxWindow(wxWindow* window, CWnd* parent = nullptr);
    ~CKgWxWindow() override;

    wxWindow* Window() const { return m_window; }
    CString GetWindowText() const override;
    void SetWindowText(const CString& text) override;
    UINT GetDlgCtrlID() const override;
    CWnd* GetParent() const override { return m_parent; }
    INT_PTR OnKgNotify(const KgNotifyRecord& record) override;
    INT_PTR OnKgMessage(UINT message, UINT_PTR wParam, CWnd* lParam) override;
    std::unique_ptr<CKgWndPeer> CreatePeer(CWnd& child, const RECT& rect) override;

    // The CWnd of a wx window made by this class; null for others.
    static CKgWxWindow* Of(const wxWindow* window);

private:
    wxWindow* m_window;
    CWnd* m_parent;
};
