#pragma once
// "零号块构造": the zero block on one page, "零号块", over the sheet's own
// copy; a value changed in a row or through a sketch dimension redraws the
// sketch from the copy (the project with the copy's block) and binds its
// dimensions to the copy. A window header.
#include "CKxGridTabPage.h"
#include "CKxGridTabSheet.h"
#include "CKxProject.h"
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

    CKxProject m_drawn; // what the sketch draws: the project with the copy's block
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
