#pragma once
// "钢筋公用设置": the general rebar settings on four pages ("保护层",
// "纵向钢筋", "横向钢筋", "其他钢筋") over the sheet's own copy; OK applies
// the rows of all four, also of tabs never opened. A window header.
#include "CKxGridTabPage.h"
#include "CKxGridTabSheet.h"
#include "CKxSteelGeneral.h"

// The rebar pages highlight the selected row's dimension in colour 3.
class CKxSteelProtectPage : public CKxGridTabPage
{
public:
    CKxSteelProtectPage() : CKxGridTabPage(19, 3) {}
    void BuildParams() override;
    CKxSteelProtection* m_pProtection = nullptr;
};

class CKxSteelLongitudinalPage : public CKxGridTabPage
{
public:
    CKxSteelLongitudinalPage() : CKxGridTabPage(20, 3) {}
    void BuildParams() override;
    CKxLongitudinalSteel* m_pLongitudinal = nullptr;
};

class CKxSteelTransversePage : public CKxGridTabPage
{
public:
    CKxSteelTransversePage() : CKxGridTabPage(21, 3) {}
    void BuildParams() override;
    CKxTransverseSteel* m_pTransverse = nullptr;
};

// Seven parts of the copy: fabric, stirrups, auxiliary bars, concrete,
// check-hole bars, chop bars and cantilever thickening bars.
class CKxSteelPertainPage : public CKxGridTabPage
{
public:
    CKxSteelPertainPage() : CKxGridTabPage(22, 3) {}
    void BuildParams() override;
    CKxSteelGeneral* m_pGeneral = nullptr;
};

class CKxSteelPublicSheet : public CKxGridTabSheet
{
public:
    CKxSteelPublicSheet();
    ~CKxSteelPublicSheet() override;

    CString GetSheetTitle() const override { return L"钢筋公用设置"; }

    CKxSteelGeneral m_objSteelGeneral;
};
