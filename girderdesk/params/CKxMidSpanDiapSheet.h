#pragma once
// "跨中横隔板设置": the mid-span diaphragm on one page, "横隔板", over the
// sheet's own copy. A window header.
#include "CKxGridTabSheet.h"
#include "CKxMidSpanDiaphragm.h"

class CKxMidSpanDiapSheet : public CKxGridTabSheet
{
public:
    CKxMidSpanDiapSheet();
    ~CKxMidSpanDiapSheet() override;

    CString GetSheetTitle() const override { return L"跨中横隔板设置"; }

    CKxMidSpanDiaphragm m_objMidSpanDiaphragm;
};
