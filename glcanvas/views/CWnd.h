#pragma once
// A window as the view classes see it, free of any GUI toolkit: its text, its
// control id, its parent, and the two ways a window hears from another one
// (a child's notification and a plain message). The window target implements
// it over the toolkit's windows; a window without one lives in memory only.
#include "CRect.h"
#include "WinTypes.h"

#include <CString.h>

#include <memory>

class CWnd;
class CKgWndPeer;

// A window's notification to its parent: the sender, its control id, the
// code and one pointer of data (the header of a WM_NOTIFY record and the
// pointer that follows it).
struct KgNotifyRecord
{
    CWnd* from = nullptr;
    UINT id = 0;
    int code = 0;
    void* data = nullptr;
};

// Creation data of the framework; nothing of it is used here.
struct CCreateContext;

class CWnd
{
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    virtual ~CWnd();

    virtual CString GetWindowText() const { return m_text; }
    virtual void SetWindowText(const CString& text) { m_text = text; }
    virtual UINT GetDlgCtrlID() const { return m_id; }
    virtual CWnd* GetParent() const { return m_parent; }
    // The notification of a child; 0 unless the window handles it.
    virtual INT_PTR OnKgNotify(const KgNotifyRecord& record) { return 0; }
    // A message sent to this window (message number and two parameters).
    virtual INT_PTR OnKgMessage(UINT message, UINT_PTR wParam, CWnd* lParam) { return 0; }
    // The toolkit's side of a new child window over the rectangle (client
    // pixels of this window); null makes the child a window in memory.
    virtual std::unique_ptr<CKgWndPeer> CreatePeer(CWnd& child, const RECT& rect);

protected:
    // Text, id and parent as the framework's creation sets them.
    void Attach(const wchar_t* text, CWnd* parent, UINT id);

private:
    CString m_text;
    UINT m_id = 0;
    CWnd* m_parent = nullptr;
};
