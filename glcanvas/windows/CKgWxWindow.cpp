#include "CKgWxWindow.h"

#include "CKgGlCanvas.h"
#include "CKgWnd2d.h"
#include "CKgWnd3d.h"

#include <wx/window.h>

#include <map>

wxDEFINE_EVENT(KG_EVT_NOTIFY, CKgNotifyEvent);
wxDEFINE_EVENT(KG_EVT_MESSAGE, CKgNotifyEvent);

namespace
{
std::map<const wxWindow*, CKgWxWindow*>& Registry()
{
    static std::map<const wxWindow*, CKgWxWindow*> windows;
    return windows;
}
} // namespace

CKgWxWindow::CKgWxWindow(wxWindow* window, CWnd* parent) : m_window(window), m_parent(parent)
{
    Registry()[window] = this;
}

CKgWxWindow::~CKgWxWindow()
{
    const auto it = Registry().find(m_window);
    if (it != Registry().end() && it->second == this)
        Registry().erase(it);
}

CKgWxWindow* CKgWxWindow::Of(const wxWindow* window)
{
    const auto it = Registry().find(window);
    return it == Registry().end() ? nullptr : it->second;
}

CString CKgWxWindow::GetWindowText() const
{
    return m_window ? CString(m_window->GetLabel().wc_str()) : CString();
}

void CKgWxWindow::SetWindowText(const CString& text)
{
    if (m_window)
        m_window->SetLabel(wxString(text.GetString()));
}

UINT CKgWxWindow::GetDlgCtrlID() const
{
    return m_window ? static_cast<UINT>(m_window->GetId()) : 0;
}

INT_PTR CKgWxWindow::OnKgNotify(const KgNotifyRecord& record)
{
    if (!m_window)
        return 0;
    CKgNotifyEvent event(KG_EVT_NOTIFY, static_cast<int>(record.id), record);
    event.SetEventObject(m_window);
    m_window->ProcessWindowEventLocally(event);
    return event.Result();
}

INT_PTR CKgWxWindow::OnKgMessage(UINT message, UINT_PTR wParam, CWnd* lParam)
{
    if (!m_window)
        return 0;
    KgNotifyRecord record;
    record.from = lParam;
    record.code = static_cast<int>(message);
    record.data = reinterpret_cast<void*>(wParam);
    CKgNotifyEvent event(KG_EVT_MESSAGE, m_window->GetId(), record);
    event.SetEventObject(m_window);
    m_window->ProcessWindowEventLocally(event);
    return event.Result();
}

std::unique_ptr<CKgWndPeer> CKgWxWindow::CreatePeer(CWnd& child, const RECT& rect)
{
    if (!m_window)
        return nullptr;
    const wxRect area(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    const int id = static_cast<int>(child.GetDlgCtrlID());
    if (auto* view = dynamic_cast<CKgWnd2d*>(&child))
        return CKgGlCanvas::Make(m_window, area, id, view, nullptr);
    if (auto* view = dynamic_cast<CKgWnd3d*>(&child))
        return CKgGlCanvas::Make(m_window, area, id, nullptr, view);
    return nullptr;
}
