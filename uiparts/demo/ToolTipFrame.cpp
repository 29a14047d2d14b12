#include "ToolTipFrame.h"

#include "CKuToolTip.h"

#include <wx/button.h>
#include <wx/panel.h>

namespace
{
// The balloon's text: bold, a colour, a rule and an inline icon.
const wchar_t* const kBalloonText = L"<b>预应力钢束</b><br>"
                                    L"<ct=0x0000C0>红色</ct>的说明文字，<cti=1>深蓝</cti><br>"
                                    L"<hr=100%><br>"
                                    L"<icon=128 cx=16 cy=16> 图标<t>制表之后";
} // namespace

ToolTipFrame::ToolTipFrame(const wxPoint& position)
    : wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("UiParts — 提示"), position, wxDefaultSize)
{
    m_panel = new wxPanel(this);
    m_balloonButton = new wxButton(m_panel, wxID_ANY, wxString::FromUTF8("气球提示"), wxPoint(20, 20), wxSize(120, 32));
    m_plainButton = new wxButton(m_panel, wxID_ANY, wxString::FromUTF8("普通提示"), wxPoint(20, 80), wxSize(120, 32));
    SetClientSize(wxSize(420, 320));

    m_balloon = std::make_unique<CKuToolTip>();
    m_balloon->Create(m_panel, TRUE);
    m_balloon->SetEffectBk(KTE_DIAGSHADE, 10);
    m_balloon->SetGradientColors(RGB(255, 255, 255), RGB(255, 240, 190), RGB(240, 190, 110));
    m_balloon->AddTool(m_balloonButton, CString(kBalloonText), 128u, CSize(32, 32));

    m_plain = std::make_unique<CKuToolTip>();
    m_plain->Create(m_panel, FALSE);
    m_plain->SetStyles(0);
    m_plain->AddTool(m_plainButton, CString(L"普通提示：<b>纯色</b>方框"));

    auto relayMouse = [this](wxMouseEvent& event)
    {
        m_balloon->RelayEvent(event);
        m_plain->RelayEvent(event);
        event.Skip();
    };
    auto relayKey = [this](wxKeyEvent& event)
    {
        m_balloon->RelayEvent(event);
        m_plain->RelayEvent(event);
        event.Skip();
    };
    for (wxWindow* window : {static_cast<wxWindow*>(m_panel), static_cast<wxWindow*>(m_balloonButton),
                             static_cast<wxWindow*>(m_plainButton)})
    {
        window->Bind(wxEVT_MOTION, relayMouse);
        window->Bind(wxEVT_LEFT_DOWN, relayMouse);
        window->Bind(wxEVT_LEFT_DCLICK, relayMouse);
        window->Bind(wxEVT_RIGHT_DOWN, relayMouse);
        window->Bind(wxEVT_MIDDLE_DOWN, relayMouse);
        window->Bind(wxEVT_KEY_DOWN, relayKey);
    }
}

// The tooltips go first: their popups are children of the panel.
ToolTipFrame::~ToolTipFrame()
{
    m_balloon.reset();
    m_plain.reset();
}
