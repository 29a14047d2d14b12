#include "CKgWndPeer.h"

#include <algorithm>

CKgInputTarget::~CKgInputTarget() = default;
CKgWndPeer::~CKgWndPeer() = default;

void CKgMemoryPeer::GetClientSize(int& width, int& height) const
{
    width = m_width;
    height = m_height;
}

bool CKgMemoryPeer::Refresh()
{
    ++m_refreshes;
    return true;
}

CPoint CKgMemoryPeer::ClientToScreen(CPoint pixel) const
{
    return CPoint(pixel.x + m_origin.x, pixel.y + m_origin.y);
}

CPoint CKgMemoryPeer::ScreenToClient(CPoint pixel) const
{
    return CPoint(pixel.x - m_origin.x, pixel.y - m_origin.y);
}

UINT CKgMemoryPeer::TrackMenu(const std::vector<CKgMenuItem>& popup, CPoint)
{
    m_lastMenu = popup;
    ++m_menus;
    return m_menuChoice;
}

bool CKgMemoryPeer::RunInputLoop(CKgInputTarget& target)
{
    while (!target.InputSignalled())
    {
        if (m_steps.empty())
            return false;
        auto step = std::move(m_steps.front());
        m_steps.pop_front();
        step();
    }
    return true;
}

int CKgMemoryPeer::RunEditDialog(CKgEditValueRequest& request)
{
    ++m_dialogs;
    return m_dialog ? m_dialog(request) : kIdCancel;
}

void CKgMemoryPeer::SetTimer(UINT id, UINT milliseconds)
{
    KillTimer(id);
    m_timers.emplace_back(id, milliseconds);
}

void CKgMemoryPeer::KillTimer(UINT id)
{
    std::erase_if(m_timers, [id](const auto& t) { return t.first == id; });
}

UINT CKgMemoryPeer::Timer(UINT id) const
{
    const auto it = std::find_if(m_timers.begin(), m_timers.end(), [id](const auto& t) { return t.first == id; });
    return it == m_timers.end() ? 0 : it->second;
}

void CKgMemoryPeer::Resize(int width, int height)
{
    m_width = width;
    m_height = height;
}
