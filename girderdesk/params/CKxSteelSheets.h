#pragma once
// The one-page rebar sheets over their own copies: "端横梁钢筋设置" (page
// "端横梁"), "跨中横隔板钢筋设置" ("横隔板"), "零号块支座钢筋网设置"
// ("钢筋网"); and "现浇段钢筋", which has no page and no copy. The rebar
// pages highlight the selected row's dimension in colour 3. A window
// header.
#include "CKxDiaphragmSteel.h"
#include "CKxGridTabSheet.h"
#include "CKxSteelCross.h"
#include "CKxSupportSteelNet.h"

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
