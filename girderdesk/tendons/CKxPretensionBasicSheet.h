#pragma once
// "预筋基本信息": the project's strand specifications on two tabs, "常规"
// (diameter, default strand count, jacking stress, modulus in 10^5 MPa,
// working length) and "间距" (the tendon spacing list). It works on its own
// copy: the caller assigns the project's specifications to
// m_Specifications before DoModal and reads them back after OK; Cancel
// leaves the project alone. A window header.
#include "CKuIconDialog.h"
#include "CKxGridParamItem.h"
#include "CKxPretensionBasicData.h"
#include "CKxStrandSpecifications.h"

#include <wx/panel.h>

class CKxGridTabGrid;
class wxChoice;
class wxComboBox;
class wxNotebook;
class wxTextCtrl;

// Page "常规" over CKxPretensionBasicData.
class CKxPretensionBasicPage1 : public wxPanel
{
public:
    enum
    {
        kIdDiameter = 1015,
        kIdStress = 1016,
        kIdModulus = 1018,
        kIdCount = 1019,
        kIdWorkLen = 1010
    };

    CKxPretensionBasicPage1(wxWindow* parent, CKxStrandSpecifications* specifications);

    // The specifications' values into the controls.
    void OnInitDialog();
    // The controls' values checked and stored into the specifications; false
    // (specifications unchanged) after the message of the first fault.
    bool ValidateAndStore();

    wxChoice* Diameter() const { return m_pDiameter; }
    wxChoice* Count() const { return m_pCount; }
    wxComboBox* Stress() const { return m_pStress; }
    wxComboBox* Modulus() const { return m_pModulus; }
    wxTextCtrl* WorkLen() const { return m_pWorkLen; }

private:
    void DoDataExchange(bool saveAndValidate);

    CKxStrandSpecifications* m_pSpecifications;
    CKxPretensionBasicData m_data;
    wxChoice* m_pDiameter = nullptr;
    wxChoice* m_pCount = nullptr;
    wxComboBox* m_pStress = nullptr;
    wxComboBox* m_pModulus = nullptr;
    wxTextCtrl* m_pWorkLen = nullptr;
};

// Page "间距": the spacing list in a property grid; every confirmed edit
// goes into the specifications at once.
class CKxPretensionBasicPage2 : public wxPanel
{
public:
    enum
    {
        kIdGrid = 1025
    };

    CKxPretensionBasicPage2(wxWindow* parent, CKxStrandSpecifications* specifications);

    void OnInitDialog();
    CKxGridTabGrid* Grid() const { return m_pGrid; }

private:
    CKxStrandSpecifications* m_pSpecifications;
    CKxGridParamItem m_root;
    CKxGridTabGrid* m_pGrid = nullptr;
};

class CKxPretensionBasicSheet : public CKuIconDialog
{
public:
    enum
    {
        kIdTab = 1002
    };

    explicit CKxPretensionBasicSheet(wxWindow* parent);

    wxNotebook* Tabs() const { return m_pTabs; }
    CKxPretensionBasicPage1* Page1() const { return m_pPage1; }
    CKxPretensionBasicPage2* Page2() const { return m_pPage2; }

    // The sheet's own copy.
    CKxStrandSpecifications m_Specifications;

protected:
    BOOL OnInitDialog() override;

private:
    void OnOk(wxCommandEvent& event);

    wxNotebook* m_pTabs = nullptr;
    CKxPretensionBasicPage1* m_pPage1 = nullptr;
    CKxPretensionBasicPage2* m_pPage2 = nullptr;
};
