#include "CWnd.h"

#include "CKgWndPeer.h"

CWnd::~CWnd() = default;

void CWnd::Attach(const wchar_t* text, CWnd* parent, UINT id)
{
    m_text = text ? CString(text) : CString();
    m_parent = parent;
    m_id = id;
}

std::unique_ptr<CKgWndPeer> CWnd::CreatePeer(CWnd&, const RECT&)
{
    return nullptr;
}
