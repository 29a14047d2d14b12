#include "KxSheetWindows.h"

#include "CKgDatabase.h"
#include "CKgGlCanvas.h"
#include "CKgWndPeer.h"
#include "CKxSystem.h"
#include "MessageSink.h"

#include <wx/window.h>

CKxSheetSketch::CKxSheetSketch() = default;

CKxSheetSketch::~CKxSheetSketch() = default;

bool CKxSheetSketch::Create(wxWindow* frame, UINT id)
{
    m_host = std::make_unique<CKgWxWindow>(frame);
    const wxSize size = frame->GetClientSize();
    RECT rect;
    rect.left = 0;
    rect.top = 0;
    rect.right = size.x;
    rect.bottom = size.y;
    if (!m_wnd.Create(0, rect, m_host.get(), id, nullptr))
    {
        ShowMessageBox(L"OpenGL窗口创建失败!", L"GirderDesk", MB_OK);
        return false;
    }
    m_created = true;
    // The first paint readies the view for the window's size: the drawing
    // is fitted to it then.
    if (auto* peer = dynamic_cast<CKgWxPeer*>(m_wnd.Peer()))
        if (wxWindow* canvas = peer->Canvas())
            canvas->Bind(wxEVT_PAINT,
                         [this, canvas](wxPaintEvent& event)
                         {
                             event.Skip();
                             if (m_fitted)
                                 return;
                             m_fitted = true;
                             canvas->CallAfter([this] { ZoomAll(); });
                         });
    return true;
}

bool CKxSheetSketch::LoadFonts()
{
    CKgDatabase* database = m_wnd.Database();
    if (!database)
    {
        ShowMessageBox(L"系统出现严重错误，请和软件开发商联系！", L"系统错误", MB_OK | MB_ICONINFORMATION);
        return false;
    }
    const CString fonts = CKxSystem::GetFontLocation();
    const CString first = fonts + L"/fsdb_e.shx";
    const CString second = fonts + L"/fsdb.shx";
    database->LoadFont(first.GetString(), second.GetString());
    return true;
}

void CKxSheetSketch::Repaint()
{
    if (m_created)
        m_wnd.Redraw();
}

void CKxSheetSketch::ZoomAll()
{
    if (!m_created)
        return;
    // The view takes the window's size on screen first: a window made on
    // the page shown at start can keep the size of its first paint.
    if (CKgWndPeer* peer = m_wnd.Peer())
    {
        int width = 0;
        int height = 0;
        peer->GetClientSize(width, height);
        m_wnd.OnSize(0, width, height);
    }
    m_wnd.ZoomAll();
    m_wnd.Redraw();
}
