#pragma once
// The one-page rebar sheets over their own copies: "端横梁钢筋设置" (page
// "端横梁"), "跨中横隔板钢筋设置" ("横隔板"), "零号块支座钢筋网设置"
// ("钢筋网"); and "现浇段钢筋", which has no page and no copy. A window
// header.
#include "CKxDiaphragmSteel.h"
#include "CKxGridTabPage.h"
#include "CKxGridTabSheet.h"
#include "CKxSteelCross.h"
#include "CKxSupportSteelNet.h"

// The rebar pages highlight the selected row's dimension in colour 3.
class CKxSteelEndPage : public CKxGridTabPage
{
public:
    CKxSteelEndPage() : CKxGridTabPage(23, 3) {}
    void BuildParams() override;
    CKxSteelCross* m_pSteelCross = nullptr;
};

class CKxSteelMidPage : public CKxGridTabPage
{
public:
    CKxSteelMidPage() : CKxGridTabPage(24, 3) {}
    void BuildParams() override;
    CKxDiaphragmSteel* m_pDiaphragmSteel = nullptr;
};

class CKxSteelSetPage : public CKxGridTabPage
{
public:
    CKxSteelSetPage() : CKxGridTabPage(25, 3) {}
    void BuildParams() override;
    CKxSupportSteelNet* m_pSupportSteelNet = nullptr;
};

class CKxSteelCastSheet : public CKxGridTabSheet
{
public:
    CString GetSheetTitle() const override { return L"现浇段钢筋"; }
};

class CKxSteelEndSheet : public CKxGridTabSheet
{
public:
    CKxSteelEndSheet();
    ~CKxSteelEndSheet() override;
    CString GetSheetTitle() const override { return L"端横梁钢筋设置"; }

    CKxSteelCross m_objSteelCross;
};

class CKxSteelMidSheet : public CKxGridTabSheet
{
public:
    CKxSteelMidSheet();
    ~CKxSteelMidSheet() override;
    CString GetSheetTitle() const override { return L"跨中横隔板钢筋设置"; }

    CKxDiaphragmSteel m_objDiaphragmSteel;
};

class CKxSteelSetSheet : public CKxGridTabSheet
{
public:
    CKxSteelSetSheet();
    ~CKxSteelSetSheet() override;
    CString GetSheetTitle() const override { return L"零号块支座钢筋网设置"; }

    CKxSupportSteelNet m_objSupportSteelNet;
};
