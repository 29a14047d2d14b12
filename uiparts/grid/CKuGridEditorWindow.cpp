// The in-place editors and the title tip over wxWidgets. The editors report
// keys, typing, choices and the loss of the focus to their handler; the
// focus loss is handled after the event, so that the editor never ends
// inside the toolkit's focus change. Windows are destroyed the wx way.
#include "CKuGridCtrl.h"
#include "KuGridWxKeys.h"
#include "KuGridWxWindows.h"
#include "KuWxDC.h"
#include "WxText.h"

#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/popupwin.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

namespace
{
wxRect ToWxRect(const CRect& r)
{
    return wxRect(r.left, r.top, r.Width() + 1, r.Height() + 1);
}

// What both editor windows share: the grid window, the handler, closing.
template <class Control>
class WxEditorBase : public CKuInPlaceWindow
{
public:
    explicit WxEditorBase(wxWindow* grid) : m_grid(grid) {}
    ~WxEditorBase() override
    {
        if (m_control)
            m_control->Destroy();
    }

    void SetFocus() override
    {
        if (m_control)
            m_control->SetFocus();
    }
    void Close() override
    {
        m_closed = true;
        if (!m_control)
            return;
        if (m_control->HasFocus() && m_grid)
            m_grid->SetFocus();
        m_control->Hide();
    }
    CRect GetRect() const override { return m_rect; }
    void SetRect(const CRect& rect) override
    {
        m_rect = rect;
        if (m_control)
            m_control->SetSize(ToWxRect(rect).GetLeft(), rect.top, rect.Width() + 1, wxDefaultCoord);
    }
    CSize GetTextExtent(const CString& text) const override
    {
        if (!m_control)
            return CSize(0, 0);
        const wxSize size = m_control->GetTextExtent(ToWx(text));
        return CSize(size.x, size.y);
    }

protected:
    virtual bool KeepsFocusWithoutWindow() const { return false; }
    void BindCommon()
    {
        m_control->Bind(wxEVT_KEY_DOWN,
                        [this](wxKeyEvent& event)
                        {
                            const UINT key = KuVirtualKey(event.GetKeyCode());
                            if (m_closed || !m_handler || !key || !m_handler->OnKeyDown(key, KuModifiers(event)))
                                event.Skip();
                        });
        m_control->Bind(wxEVT_KILL_FOCUS,
                        [this](wxFocusEvent& event)
                        {
                            event.Skip();
                            if (m_closed || m_popupShown)
                                return;
                            m_control->CallAfter(
                                [this]
                                {
                                    if (m_closed || !m_handler || m_popupShown)
                                        return;
                                    // The focus went to a part of the editor itself, or to the
                                    // list's popup (no window of ours has it then).
                                    wxWindow* focus = wxWindow::FindFocus();
                                    if (!focus && KeepsFocusWithoutWindow())
                                        return;
                                    for (wxWindow* w = focus; w; w = w->GetParent())
                                        if (w == m_control)
                                            return;
                                    m_handler->OnKillFocus();
                                });
                        });
    }

    wxWeakRef<wxWindow> m_grid;
    wxWeakRef<Control> m_control;
    CKuInPlaceWindowHandler* m_handler = nullptr;
    CRect m_rect;
    bool m_closed = false;
    bool m_popupShown = false;
};

class WxInPlaceEdit : public WxEditorBase<wxTextCtrl>
{
public:
    using WxEditorBase::WxEditorBase;

    bool Create(const CRect& rect, DWORD style, const LOGFONTW& font, const CStringArray*,
                CKuInPlaceWindowHandler* handler) override
    {
        if (!m_grid)
            return false;
        long wxStyle = wxTE_PROCESS_ENTER | wxTE_PROCESS_TAB | wxBORDER_SIMPLE;
        if (style & ES_RIGHT)
            wxStyle |= wxTE_RIGHT;
        else if (style & ES_CENTER)
            wxStyle |= wxTE_CENTRE;
        const wxRect r = ToWxRect(rect);
        m_control = new wxTextCtrl(m_grid, wxID_ANY, wxEmptyString, r.GetPosition(), r.GetSize(), wxStyle);
        m_control->SetFont(KuMakeWxFont(font));
        m_handler = handler;
        m_rect = rect;
        BindCommon();
        m_control->Bind(wxEVT_TEXT,
                        [this](wxCommandEvent&)
                        {
                            if (!m_closed && m_handler && !m_settingText)
                                m_handler->OnCharTyped();
                        });
        return true;
    }
    void SetText(const CString& text) override
    {
        m_settingText = true;
        m_control->ChangeValue(ToWx(text));
        m_settingText = false;
    }
    CString GetText() const override { return m_control ? FromWx(m_control->GetValue()) : CString(); }
    void SetSel(int from, int to) override { m_control->SetSelection(from < 0 ? -1 : from, to); }
    void TypeChar(wchar_t ch) override
    {
        long from = 0, to = 0;
        m_control->GetSelection(&from, &to);
        m_settingText = true;
        if (ch == L'\b')
        {
            if (from != to)
                m_control->Remove(from, to);
            else if (from > 0)
                m_control->Remove(from - 1, from);
        }
        else if (ch >= 32)
        {
            if (from != to)
                m_control->Remove(from, to);
            m_control->WriteText(wxString(static_cast<wxUniChar>(ch)));
        }
        m_settingText = false;
    }

private:
    bool m_settingText = false;
};

class WxInPlaceList : public WxEditorBase<wxComboBox>
{
public:
    using WxEditorBase::WxEditorBase;

    bool Create(const CRect& rect, DWORD, const LOGFONTW& font, const CStringArray* items,
                CKuInPlaceWindowHandler* handler) override
    {
        if (!m_grid)
            return false;
        wxArrayString choices;
        if (items)
            for (int i = 0; i < items->GetSize(); ++i)
                choices.Add(ToWx((*items)[i]));
        const wxRect r = ToWxRect(rect);
        m_control = new wxComboBox(m_grid, wxID_ANY, wxEmptyString, r.GetPosition(), wxSize(r.width, -1), choices,
                                   wxCB_READONLY);
        m_control->SetFont(KuMakeWxFont(font));
        m_handler = handler;
        m_rect = rect;
        BindCommon();
        m_control->Bind(wxEVT_COMBOBOX,
                        [this](wxCommandEvent& event)
                        {
                            if (!m_closed && m_handler)
                                m_handler->OnSelChange(event.GetSelection());
                        });
        m_control->Bind(wxEVT_COMBOBOX_DROPDOWN, [this](wxCommandEvent&) { m_popupShown = true; });
        m_control->Bind(wxEVT_COMBOBOX_CLOSEUP,
                        [this](wxCommandEvent&)
                        {
                            m_popupShown = false;
                            if (m_control && !m_closed)
                                m_control->SetFocus();
                        });
        return true;
    }
    void SetText(const CString& text) override
    {
        const int found = m_control->FindString(ToWx(text), true);
        m_control->SetSelection(found);
        m_text = text;
    }
    CString GetText() const override
    {
        if (!m_control)
            return m_text;
        const int sel = m_control->GetSelection();
        return sel != wxNOT_FOUND ? FromWx(m_control->GetString(sel)) : m_text;
    }
    void SetSel(int, int) override {}
    void TypeChar(wchar_t) override {}
    int GetCurSel() const override { return m_control ? m_control->GetSelection() : -1; }
    bool KeepsFocusWithoutWindow() const override { return true; }
    void SetCurSel(int index) override { m_control->SetSelection(index < 0 ? wxNOT_FOUND : index); }

private:
    CString m_text;
};

// The title tip: a borderless popup in the tooltip colours showing the
// text; a click or a move hides it and reaches the grid.
class WxTitleTip : public CKuTitleTipWindow
{
public:
    WxTitleTip(wxWindow* gridWindow, CKuGridCtrl* grid) : m_gridWindow(gridWindow), m_grid(grid)
    {
        m_popup = new wxPopupWindow(gridWindow, wxBORDER_SIMPLE);
        m_popup->SetBackgroundColour(wxColour(255, 255, 225));
        m_popup->Bind(wxEVT_PAINT,
                      [this](wxPaintEvent&)
                      {
                          wxPaintDC dc(m_popup);
                          dc.SetFont(m_font);
                          dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
                          dc.DrawText(" " + m_text + " ", 0, 0);
                      });
        m_popup->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) { Forward(event, true); });
        m_popup->Bind(wxEVT_MOTION, [this](wxMouseEvent& event) { Forward(event, false); });
    }
    ~WxTitleTip() override
    {
        if (m_popup)
            m_popup->Destroy();
    }

    CSize GetTextExtent(const CString& text, const LOGFONTW& font) const override
    {
        wxClientDC dc(m_gridWindow);
        dc.SetFont(KuMakeWxFont(font));
        const wxSize size = dc.GetTextExtent(ToWx(text));
        return CSize(size.x, size.y);
    }
    void Show(const CRect& screenRect, const CString& text, const LOGFONTW& font) override
    {
        if (!m_popup)
            return;
        m_text = ToWx(text);
        m_font = KuMakeWxFont(font);
        m_popup->SetSize(screenRect.left, screenRect.top, screenRect.Width(), screenRect.Height() + 1);
        m_popup->Show();
        m_popup->Refresh();
    }
    void Hide() override
    {
        if (m_popup && m_popup->IsShown())
            m_popup->Hide();
    }
    bool IsShown() const override { return m_popup && m_popup->IsShown(); }

private:
    void Forward(wxMouseEvent& event, bool press)
    {
        if (!m_gridWindow)
            return;
        const wxPoint p = m_gridWindow->ScreenToClient(m_popup->ClientToScreen(event.GetPosition()));
        UINT flags = KuModifiers(event);
        if (event.LeftIsDown())
            flags |= MK_LBUTTON;
        if (press)
        {
            Hide();
            m_gridWindow->SetFocus();
            m_grid->OnLButtonDown(flags, CPoint(p.x, p.y));
        }
        else
        {
            if (!wxRect(m_gridWindow->GetClientSize()).Contains(p))
                Hide();
            m_grid->OnMouseMove(flags, CPoint(p.x, p.y));
        }
    }

    wxWeakRef<wxWindow> m_gridWindow;
    CKuGridCtrl* m_grid;
    wxWeakRef<wxPopupWindow> m_popup;
    wxString m_text;
    wxFont m_font;
};
} // namespace

std::unique_ptr<CKuInPlaceWindow> KuMakeInPlaceWindow(wxWindow* gridWindow, bool list)
{
    if (list)
        return std::make_unique<WxInPlaceList>(gridWindow);
    return std::make_unique<WxInPlaceEdit>(gridWindow);
}

std::unique_ptr<CKuTitleTipWindow> KuMakeTitleTipWindow(wxWindow* gridWindow, CKuGridCtrl* grid)
{
    return std::make_unique<WxTitleTip>(gridWindow, grid);
}
