#include "CKxSplashWnd.h"

#include "GirderDeskResources.h"

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/utils.h>

bool CKxSplashWnd::s_enabled = false;
CKxSplashWnd* CKxSplashWnd::s_instance = nullptr;

void CKxSplashWnd::EnableSplash(bool enable)
{
    s_enabled = enable;
}

void CKxSplashWnd::ShowSplash(wxWindow* parent)
{
    if (!s_enabled || s_instance)
        return;
    const wxBitmap bitmap = GirderDeskBitmap(314);
    if (!bitmap.IsOk())
        return;
    s_instance = new CKxSplashWnd(parent, bitmap);
    s_instance->Show();
    s_instance->SetSize(s_instance->GetRect());
    // Painted at once: the toolkit maps and paints a window only through its
    // events, and start-up runs before the event loop.
    for (int i = 0; i < 20 && s_instance; ++i)
    {
        wxYield();
        s_instance->Update();
        wxMilliSleep(10);
    }
}

void CKxSplashWnd::HideSplash()
{
    if (!s_instance)
        return;
    CKxSplashWnd* splash = s_instance;
    s_instance = nullptr;
    splash->m_timer.Stop();
    splash->Destroy();
    if (wxWindow* main = wxTheApp->GetTopWindow(); main && main != splash)
    {
        main->Refresh();
        main->Update();
    }
}

CKxSplashWnd::CKxSplashWnd(wxWindow* parent, const wxBitmap& bitmap)
    : wxFrame(parent, wxID_ANY, wxEmptyString, wxPoint(0, 0), bitmap.GetSize(),
              wxBORDER_NONE | wxFRAME_NO_TASKBAR | wxSTAY_ON_TOP | (parent ? wxFRAME_FLOAT_ON_PARENT : 0)),
      m_bitmap(bitmap), m_timer(this, 1)
{
    SetMinClientSize(bitmap.GetSize());
    SetClientSize(bitmap.GetSize());
    Centre();
    Bind(wxEVT_PAINT, &CKxSplashWnd::OnPaint, this);
    Bind(wxEVT_TIMER, [](wxTimerEvent&) { HideSplash(); });
    m_timer.StartOnce(2000);
}

CKxSplashWnd::~CKxSplashWnd()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void CKxSplashWnd::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.DrawBitmap(m_bitmap, 0, 0, false);
}
