#pragma once
// "零号块构造": the zero block on one page, "零号块", over the sheet's own
// copy; a changed value redraws the sketch for the copy's block type and
// binds its dimensions to the copy. A window header.
#include "CKxGridTabPage.h"
#include "CKxGridTabSheet.h"
#include "CKxZeroBlock.h"

class wxCommandEvent;

class CKxZeroPage : public CKxGridTabPage
{
public:
    CKxZeroPage();

    void BuildParams() override;

    CKxZeroBlock* m_pZeroBlock = nullptr; // the sheet's copy

private:
    void OnValueChanged(wxCommandEvent& event);
};

class CKxZeroSheet : public CKxGridTabSheet
{
public:
    CKxZeroSheet();
    ~CKxZeroSheet() override;

    CString GetSheetTitle() const override { return L"零号块构造"; }
    CKxZeroPage* Page() const { return m_pPage; }

    CKxZeroBlock m_objZeroBlock;

private:
    CKxZeroPage* m_pPage;
};
