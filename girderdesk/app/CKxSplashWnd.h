#pragma once
// The splash picture shown while GirderDesk starts: a borderless window with
// picture 314, centred, that closes itself 2 s after the event loop runs.
#include <wx/frame.h>
#include <wx/timer.h>

class CKxSplashWnd : public wxFrame
{
public:
    static void EnableSplash(bool enable);
    // Nothing when disabled, when one is shown already or without picture.
    static void ShowSplash(wxWindow* parent);
    static void HideSplash();
    static CKxSplashWnd* Instance() { return s_instance; }

private:
    CKxSplashWnd(wxWindow* parent, const wxBitmap& bitmap);
    ~CKxSplashWnd() override;
    void OnPaint(wxPaintEvent& event);

    wxBitmap m_bitmap;
    wxTimer m_timer;
    static bool s_enabled;
    static CKxSplashWnd* s_instance;
};
