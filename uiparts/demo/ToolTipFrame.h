#pragma once
// The gallery's rich tooltips: a frame with two buttons, one with a balloon
// tip (mark-up text, icon, anchor, shadow and a diagonal-shade texture) and
// one with a plain box. The frame relays its mouse and key events to both.
// A window header: it includes wxWidgets.
#include <wx/frame.h>

#include <memory>

class CKuToolTip;
class wxButton;
class wxPanel;

class ToolTipFrame : public wxFrame
{
public:
    explicit ToolTipFrame(const wxPoint& position);
    ~ToolTipFrame() override;

    wxButton* BalloonButton() const { return m_balloonButton; }
    wxButton* PlainButton() const { return m_plainButton; }
    CKuToolTip& Balloon() { return *m_balloon; }
    CKuToolTip& Plain() { return *m_plain; }

private:
    wxPanel* m_panel = nullptr;
    wxButton* m_balloonButton = nullptr;
    wxButton* m_plainButton = nullptr;
    std::unique_ptr<CKuToolTip> m_balloon;
    std::unique_ptr<CKuToolTip> m_plain;
};
