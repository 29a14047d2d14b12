#pragma once
// Test utility: a parent window that gives its view children an in-memory
// peer over an OSMesa surface and records their notifications, and a mutual
// that records the view's messages.
#include "CKgMutual.h"
#include "CKgWndPeer.h"
#include "CWnd.h"
#include "OffscreenSurface.h"

#include <memory>
#include <vector>

class HarnessParent : public CWnd
{
public:
    explicit HarnessParent(int width = 400, int height = 320, int memoryMode = 0)
        : m_surface(width, height), m_memoryMode(memoryMode)
    {
    }
    std::unique_ptr<CKgWndPeer> CreatePeer(CWnd&, const RECT& rect) override
    {
        auto peer =
            std::make_unique<CKgMemoryPeer>(rect.right - rect.left, rect.bottom - rect.top, &m_surface, m_memoryMode);
        peer->SetFocusFlag(true);
        m_peer = peer.get();
        return peer;
    }
    INT_PTR OnKgNotify(const KgNotifyRecord& record) override;
    INT_PTR OnKgMessage(UINT message, UINT_PTR wParam, CWnd* lParam) override;

    // Codes of the notifications received, in order.
    std::vector<int> Codes() const;
    int Count(int code) const;

    OffscreenSurface m_surface;
    int m_memoryMode;
    CKgMemoryPeer* m_peer = nullptr;
    std::vector<KgNotifyRecord> m_notes;
    // Sizes of the changed lists of 1026, world points of 1028, screen points of 1027.
    std::vector<int> m_changedSizes;
    std::vector<CKmPoint3d> m_doubleClicks;
    std::vector<CPoint> m_menuPoints;
    std::vector<UINT> m_messages;
};

class RecordingMutual : public CKgMutual
{
public:
    void KgPrintf(const CString& text) override { m_texts.push_back(text); }
    bool Printed(const CString& text) const;
    std::vector<CString> m_texts;
};

// A window of 400 × 320 pixels (1.25 world units per pixel) at the origin.
inline RECT HarnessRect(int width = 400, int height = 320)
{
    RECT r;
    r.right = width;
    r.bottom = height;
    return r;
}
