#pragma once
// The coded message dialog: an icon, "错误编码：<code>", the description and
// one to three answer buttons; "详细" turns it into a page of the detail
// HTML file for the code (one way), resizable when allowed. Built by
// CKuErrorInfoShow::ShowError. A window header: it includes wxWidgets.
#include "CKuCodeDialog.h"
#include "CKuErrorInfoShow.h"
#include "KuErrorInfoRules.h"

class wxButton;
class wxHtmlWindow;
class wxStaticBitmap;
class wxStaticBox;
class wxStaticText;

class CKuErrorInfoDialog : public CKuCodeDialog
{
public:
    // Control ids of the dialog.
    enum
    {
        IDC_DETAILS = 3,
        IDC_CODE = 1001,
        IDC_DESCRIPTION = 1002,
        IDC_ICON = 1004,
        IDC_RIGHT = 1005,
        IDC_MIDDLE = 1006,
        IDC_LEFT = 1007,
        IDC_FRAME = 1008,
        IDC_BROWSER = 1009
    };

    CKuErrorInfoDialog();

    HICON m_hTitleIcon = nullptr;
    int m_nErrorCode = 0;
    CString m_strDescription;
    CString m_strSoftName;
    CString m_strBriefTitle;
    CString m_strInfoPath;
    int m_nTitleBrief = 1;
    int m_nDetails = 1;
    int m_nResize = 1;
    CString m_strCodeLine;
    CString m_strDescriptionLine;
    int m_nStyle = 0;
    // The answer of the button pressed; -1 until one is.
    int m_nResult = -1;
    int m_nDetailsWidth = 0;
    int m_nDetailsHeight = 0;

    // The detail page shown by the details view; empty before.
    const CString& GetShownPage() const { return m_shownPage; }
    bool IsDetailsView() const { return m_detailsView; }
    wxHtmlWindow* GetBrowser() const { return m_browser; }

    // Escape ends the dialog without an answer (it has no cancel button).
    bool PreTranslateMessage(wxKeyEvent& event) override;

protected:
    void BuildControls() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(bool saveAndValidate) override;

private:
    void OnDetails(wxCommandEvent& event);
    void OnAnswer(wxCommandEvent& event);
    void OnSize(wxSizeEvent& event);
    void RecordLayout();

    wxStaticBox* m_frame = nullptr;
    wxStaticBitmap* m_icon = nullptr;
    wxStaticText* m_code = nullptr;
    wxStaticText* m_description = nullptr;
    wxButton* m_buttons[KuErrorInfo::Layout::kButtons] = {}; // details, right, middle, left
    wxHtmlWindow* m_browser = nullptr;
    KuErrorInfo::Layout m_layout;
    CString m_shownPage;
    bool m_detailsView = false;
};
