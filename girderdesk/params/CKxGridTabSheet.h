#pragma once
// A modal sheet of descriptor-driven pages, one tab each, over a private
// copy of one project part that the concrete sheet holds: every edit goes
// into the copy at once, OK applies every page's rows (also those of tabs
// never opened) and closes; the owner hands the copy back only then, so
// Cancel discards the edits. A window header.
#include "CKuIconDialog.h"
#include "CString.h"

class CKxGridTabPage;
class CKxProject;
class wxNotebook;

class CKxGridTabSheet : public CKuIconDialog
{
public:
    enum
    {
        kIdTab = 1165,
        kMaxPages = 10
    };

    explicit CKxGridTabSheet(wxWindow* parent = nullptr);
    ~CKxGridTabSheet() override;

    // Makes the window with its tabs and pages (the project set by then)
    // and runs it modally: wxID_OK or wxID_CANCEL.
    int DoModal();

    // The window caption. Base: "未命名".
    virtual CString GetSheetTitle() const { return L"未命名"; }

    int GetPageCount() const { return m_nPageCount; }
    CKxGridTabPage* GetPage(int index) const;
    const CString& GetPageTitle(int index) const;
    wxNotebook* TabCtrl() const { return m_pTab; }

    CKxProject* m_pProject = nullptr; // not owned; set by the owner before DoModal

protected:
    // Registers a page made with new (the sheet owns it) under its tab
    // caption; false, and the page deleted, past the tenth.
    bool AddPage(CKxGridTabPage* page, const CString& title);
    // Destroys the pages (before a concrete sheet's copy goes).
    void DestroyPages();

private:
    bool BuildSheet();
    void OnOk(wxCommandEvent& event);

    CKxGridTabPage* m_pages[kMaxPages] = {};
    CString m_titles[kMaxPages];
    int m_nPageCount = 0;
    wxNotebook* m_pTab = nullptr;
};
