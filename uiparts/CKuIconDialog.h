#pragma once
// Base of the program's dialogs and tabbed sheets: gives the dialog a caption
// icon from the resource tables (an id no table holds leaves it without
// one), paints that icon while the dialog is minimised, and appends a
// caption suffix. A window header: it includes wxWidgets.
#include "CPoint.h"
#include "CRect.h"
#include "CString.h"
#include "WinTypes.h"

#include <wx/dialog.h>
#include <wx/icon.h>

class CKuIconDialog : public wxDialog
{
public:
    explicit CKuIconDialog(UINT iconId);
    explicit CKuIconDialog(const wchar_t* iconName);
    CKuIconDialog(UINT iconId, UINT templateId, wxWindow* parent);
    CKuIconDialog(const wchar_t* iconName, UINT templateId, wxWindow* parent);
    CKuIconDialog(UINT iconId, const wchar_t* templateName, wxWindow* parent);
    CKuIconDialog(const wchar_t* iconName, const wchar_t* templateName, wxWindow* parent);
    ~CKuIconDialog() override;

    // Makes the window (once); the caption is the given text. DoModal makes
    // it when missing, runs OnInitDialog and shows the dialog modally.
    bool CreateDialog(const wxString& caption = wxString(), const wxSize& size = wxDefaultSize);
    int DoModal();

    // Passes every event on: swallows no key, so Enter and Esc keep their
    // dialog meaning. Derived dialogs call it from their overrides; true
    // would swallow the key.
    virtual bool PreTranslateMessage(wxKeyEvent& event);

    bool HasCaptionIcon() const { return m_icon.IsOk(); }
    const wxIcon& GetCaptionIcon() const { return m_icon; }
    UINT GetTemplateId() const { return m_templateId; }
    const CString& GetTitleSuffix() const { return m_titleSuffix; }

    // Top-left corner of the icon drawn centred in the client area of a
    // minimised dialog, rounded up: (37 x 37, 32 x 32) gives (3, 3).
    static CPoint MinimisedIconOrigin(CSize client, CSize icon);

protected:
    // Sets the caption icon and appends the suffix to the caption; TRUE.
    // Derived dialogs call it first from their own.
    virtual BOOL OnInitDialog();
    // Exchanges nothing; derived dialogs move their values here
    // (saveAndValidate: from the controls into the members).
    virtual void DoDataExchange(bool saveAndValidate);
    // With a suffix: the caption becomes text (or the current caption when
    // text is empty) followed by the suffix; without one nothing changes.
    void InitTitle(const CString& text);
    wxIcon OnQueryDragIcon() const { return m_icon; }

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

private:
    void LoadIcon(UINT iconId);
    void BindEvents();
    void OnPaint(wxPaintEvent& event);
    void OnInitDialogEvent(wxInitDialogEvent& event);
    void OnCharHook(wxKeyEvent& event);

    wxIcon m_icon;
    CString m_titleSuffix;
    UINT m_templateId = 0;
    wxWindow* m_parentWindow = nullptr;
};
